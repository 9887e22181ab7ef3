/*
 * Loads a notification sound and plays it on request from a thread of its own. Callers leave a
 * slot number in an atomic; Smycka takes it at the next tick and hands the samples to the
 * replacement function or to the Qt output. Spust and Zastav bracket the thread's life, and the
 * mutex guards the end flag alone.
 */
#include "platform/qt/TZvuk.h"

#include <fstream>
#include <span>
#include <system_error>
#include <utility>

#include "platform/qt/VystupZvukuQt.h"

namespace diskotar {

TZvuk::TZvuk(std::filesystem::path slozkaDodanychDat, TNPrehravani prehravani)
    : m_slozkaDodanychDat(std::move(slozkaDodanychDat)), m_prehravani(std::move(prehravani)) {
    // The class gives this array no initial value, so the slots are enabled here, before a thread
    // can read them.
    for (auto& povolen : m_povolenySlot) {
        povolen.store(true);
    }
}

TZvuk::~TZvuk() {
    Zastav();
}

void TZvuk::Spust() {
    if (m_vlakno.joinable()) {
        return;
    }
    if (!m_prehravani) {
        m_vystup = std::make_unique<VystupZvukuQt>();
    }
    {
        std::lock_guard zamek(m_zamek);
        // The flag is still set after an earlier Zastav; left so, a restarted thread would end at
        // its first wait.
        m_ukoncit = false;
    }
    m_pozadavek.store(-1);
    m_bezi.store(true);
    m_vlakno = std::thread(&TZvuk::Smycka, this);
}

void TZvuk::Zastav() {
    if (!m_vlakno.joinable()) {
        return;
    }
    {
        // Set under the lock, so the change cannot fall between the thread's test of the flag and
        // its sleep, where the notification would be lost.
        std::lock_guard zamek(m_zamek);
        m_ukoncit = true;
    }
    m_probud.notify_all();
    m_vlakno.join();
    m_bezi.store(false);
    m_pozadavek.store(-1);
    // The output goes only after the thread that hands it sounds has ended.
    m_vystup.reset();
}

void TZvuk::PovolSlot(int slot, bool povoleno) noexcept {
    if (slot >= 0 && slot < PocetSlotu) {
        m_povolenySlot[static_cast<size_t>(slot)].store(povoleno);
    }
}

void TZvuk::Pozadej(int slot) noexcept {
    if (m_bezi.load()) {
        m_pozadavek.store(slot);
    }
}

TZvuk::TNSlot TZvuk::NactiSlot(const std::filesystem::path& soubor) {
    std::error_code chyba;
    const std::uintmax_t velikost = std::filesystem::file_size(soubor, chyba);
    if (chyba || velikost == 0 || velikost > NejvetsiSoubor) {
        return {};
    }
    std::ifstream vstup(soubor, std::ios::binary);
    QByteArray obsah(static_cast<qsizetype>(velikost), Qt::Uninitialized);
    if (!vstup.read(obsah.data(), obsah.size())) {
        return {};  // shorter than it said, or unreadable: silence
    }
    const auto bajty =
        std::span(reinterpret_cast<const uint8_t*>(obsah.constData()), static_cast<size_t>(obsah.size()));
    const std::optional<TNWav> wav = NactiWav(bajty);
    if (!wav) {
        return {};
    }
    TNSlot slot;
    slot.Format = wav->Format;
    slot.Pcm =
        QByteArray(reinterpret_cast<const char*>(wav->Data.data()), static_cast<qsizetype>(wav->Data.size()));
    return slot;
}

void TZvuk::Smycka() {
    // The slots belong to this thread alone: loaded here, read here, freed when it ends.
    std::array<TNSlot, PocetSlotu> sloty;
    sloty[0] = NactiSlot(m_slozkaDodanychDat / "Sounds" / "info.wav");

    std::unique_lock zamek(m_zamek);
    while (!m_probud.wait_for(zamek, Perioda, [this] { return m_ukoncit; })) {
        // Taking and clearing the request is one step, so a request made meanwhile
        // waits for the next tick instead of being cleared unseen.
        const int slot = m_pozadavek.exchange(-1);
        // Pozadej stores whatever number it gets, so the range is checked here: 12 is taken and
        // dropped like -1.
        if (slot < 0 || slot >= PocetSlotu) {
            continue;
        }
        const TNSlot& zvuk = sloty[static_cast<size_t>(slot)];
        if (zvuk.Pcm.isEmpty() || !m_povoleno.load() || !m_povolenySlot[static_cast<size_t>(slot)].load()) {
            continue;
        }
        // Unlocked while playing, so Zastav can set the flag meanwhile; the next wait tests it
        // before sleeping.
        zamek.unlock();
        if (m_prehravani) {
            m_prehravani(slot, zvuk.Format, zvuk.Pcm);
        } else {
            m_vystup->Prehraj(zvuk.Format, zvuk.Pcm);
        }
        zamek.lock();
    }
}

}  // namespace diskotar
