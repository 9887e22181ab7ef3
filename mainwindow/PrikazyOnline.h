#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QObject;

namespace diskotar {

class TNProstredi;
class TOnline;
struct TNNovinky;

// What the online session shows in the window, on the window's own thread.
struct TNVystupOnline {
    std::function<void(const std::string& text)> Akce;   // the status bar's action field, "" clears
    std::function<void(bool pripojeno)> Online;          // the status bar's online field
    std::function<void(int32_t index)> ZobrazInformaci;  // an entry just posted to the information bar
    std::function<void()> Narozeniny;                    // the birthday reminder of the address book
};

// The window's side of the online services: the session worker started with the window and
// stopped at closing, the answers it brings applied on the window's thread, the new-version
// and news entries of the information bar, and the automatic-update switch of the menu.
class PrikazyOnline {
public:
    // kontext is the window: the worker's results are queued to its thread and dropped with it.
    PrikazyOnline(TNProstredi& p, QObject& kontext, TNVystupOnline vystup);
    ~PrikazyOnline();
    PrikazyOnline(const PrikazyOnline&) = delete;
    PrikazyOnline& operator=(const PrikazyOnline&) = delete;

    // The start timer: the session starts unless it runs.
    void Spust();
    // The clock timer, once a second: a failed worker starts again, and the next requests take
    // the current settings (a saved proxy page, another user's settings).
    void Tik();
    // Closing: ends a request in progress and waits for the worker.
    void Ukonci();
    [[nodiscard]] bool Bezi() const noexcept { return m_online != nullptr; }

    // Today's birthdays of the address book, once per run: at the start, so that they show
    // without a connection too, or else at the first login.
    void OznamNarozeniny();

    // "Povolit automatickou aktualizaci": flips the setting; it takes effect at the next start.
    void PrepniAutomatickouAktualizaci();

    // The entry "a new version can be downloaded", once per run.
    void TfrmMain_UpozorniNaNovouVerzi();

    // What the worker hands over, applied on the window's thread (public for the tests).
    void PouzijNovinky(const TNNovinky& novinky);
    void PouzijNovouVerzi(int32_t verze);

private:
    // Runs f on the window's thread, or not at all once the window is gone.
    void NaHlavnimVlakne(std::function<void()> f);

    TNProstredi& m_p;
    QObject& m_kontext;
    TNVystupOnline m_vystup;
    std::unique_ptr<TOnline> m_online;
    bool m_novaVerzeOznamena = false;
    bool m_narozeninyOznameny = false;
};

}  // namespace diskotar
