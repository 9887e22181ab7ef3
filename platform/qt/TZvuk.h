#pragma once

#include <QByteArray>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Wav.h"

namespace diskotar {

class VystupZvukuQt;

// The sound thread: ten sound slots, of which slot 0 holds "Sounds/info.wav" from the
// shipped-data folder. Every 100 ms it takes the requested slot and plays it, when the slot
// holds a sound and both the slot and sound as a whole are enabled. Requests are single
// atomic values, so asking for a sound never waits; two requests within one period give
// one sound, and a new sound cuts the one playing.
class TZvuk {
public:
    static constexpr int PocetSlotu = 10;
    static constexpr std::chrono::milliseconds Perioda{100};
    // A notification sound is a few hundred kilobytes at most; a larger file is not one,
    // and is not read into memory.
    static constexpr std::uintmax_t NejvetsiSoubor = 16u << 20;

    // How a sound is played; called on the sound thread. The default plays it through
    // VystupZvukuQt, a replacement lets the tests see what would be played.
    using TNPrehravani = std::function<void(int slot, const TNFormatWav& format, const QByteArray& pcm)>;

    explicit TZvuk(std::filesystem::path slozkaDodanychDat, TNPrehravani prehravani = {});
    ~TZvuk();
    TZvuk(const TZvuk&) = delete;
    TZvuk& operator=(const TZvuk&) = delete;

    // Starts the thread, which first loads slot 0. Call from the main thread; a running
    // thread is left as it is. Requests made before the start are dropped.
    void Spust();
    // Ends the thread without waiting for the period to run out, and frees the slots.
    // The owner calls it (or destroys the object) before the application object goes,
    // because the default output is a Qt thread.
    void Zastav();
    bool Bezi() const noexcept { return m_bezi.load(); }

    void NastavPovoleno(bool povoleno) noexcept { m_povoleno.store(povoleno); }
    bool Povoleno() const noexcept { return m_povoleno.load(); }
    // Slots out of range are ignored.
    void PovolSlot(int slot, bool povoleno) noexcept;

    // Asks for a slot to be played at the next tick; ignored while the thread does not run.
    void Pozadej(int slot) noexcept;
    // The slot waiting for the next tick, -1 for none.
    int Pozadavek() const noexcept { return m_pozadavek.load(); }

private:
    struct TNSlot {
        TNFormatWav Format;
        QByteArray Pcm;  // empty: no sound in the slot
    };

    void Smycka();
    static TNSlot NactiSlot(const std::filesystem::path& soubor);

    const std::filesystem::path m_slozkaDodanychDat;
    TNPrehravani m_prehravani;
    std::unique_ptr<VystupZvukuQt> m_vystup;  // only when no replacement was given

    std::atomic<bool> m_povoleno{true};
    std::array<std::atomic<bool>, PocetSlotu> m_povolenySlot;
    std::atomic<int> m_pozadavek{-1};
    std::atomic<bool> m_bezi{false};

    std::mutex m_zamek;
    std::condition_variable m_probud;
    bool m_ukoncit = false;  // guarded by m_zamek
    std::thread m_vlakno;
};

}  // namespace diskotar
