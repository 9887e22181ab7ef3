#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace diskotar {

class PracovniciOkna;
class TNAktualizace;
class TNOdesilani;
class TNProstredi;
class TNString;
class TOnline;
struct TNNastaveniSluzby;
struct TNNovinky;
struct TNStavOnline;
struct TNUdalostiOnline;
struct TNOdesilanyZaznam;

// What the online session shows in the window, on the window's own thread.
struct TNVystupOnline {
    std::function<void(const std::string& text)> Akce;   // the status bar's action field, "" clears
    std::function<void(bool pripojeno)> Online;          // the status bar's online field
    std::function<void(bool bezServeru)> BezServeru;     // no service server is set: the online field says so
    std::function<void(int32_t index)> ZobrazInformaci;  // an entry just posted to the information bar
    std::function<void()> Narozeniny;                    // the birthday reminder of the address book
    std::function<void()> ZaznamOdeslan;             // an uploaded record changed: the list shows it again
    std::function<void(bool)> StahovaniAktualizace;  // the update marker of the online field
    std::function<void(bool)> InstalaceAktualizace;  // true: caption and hourglass of the installation
};

// The window's side of the online services: what the session worker and the update download
// do (the window's PracovniciOkna owns and runs them), the answers they bring applied on the
// window's thread, the new-version and news entries of the information bar, and the
// automatic-update switch of the menu.
class PrikazyOnline {
public:
    // The workers' results are queued to the window's thread through pracovnici.
    PrikazyOnline(TNProstredi& p, PracovniciOkna& pracovnici, TNVystupOnline vystup);
    ~PrikazyOnline();
    PrikazyOnline(const PrikazyOnline&) = delete;
    PrikazyOnline& operator=(const PrikazyOnline&) = delete;

    // The start timer: the session starts unless it runs.
    void Spust();
    // The clock timer, once a second: a failed worker starts again, the next requests take the
    // current settings (a saved proxy page, another user's settings), and about every 15 seconds
    // of a connected session the next record to upload is picked for the worker.
    void Tik();
    // Closing: ends the requests in progress and waits for the session and the update download.
    void Ukonci();
    // At the very end, after every file is saved: installs a completely downloaded update.
    void DokonciAktualizaci();
    // The click on the entry "update downloaded".
    void InformaceOStazeneAktualizaci();
    [[nodiscard]] bool Bezi() const noexcept;

    // Today's birthdays of the address book, once per run: at the start, so that they show
    // without a connection too, or else at the first login.
    void OznamNarozeniny();

    // "Povolit automatickou aktualizaci": flips the setting; it takes effect at the next start.
    void PrepniAutomatickouAktualizaci();

    // The entry "a new version can be downloaded", once per run.
    void TfrmMain_UpozorniNaNovouVerzi();

    // The outcome of any request to the service server, on the window's thread: a failure shows
    // "Nepřipojeno" and has the session log in anew (every 15 seconds until it succeeds), so a
    // server that went away is noticed; an answer shows "Připojeno".
    void PouzijSpojeni(bool odpovezeno);

    // What the worker hands over, applied on the window's thread (public for the tests).
    void PouzijNovinky(const TNNovinky& novinky);
    void PouzijNovouVerzi(int32_t verze);

private:
    // Posts an entry of the information bar (one of its type at most) and shows it.
    void Oznam(const TNString& titulek, const TNString& text, int32_t typ);
    // Runs f on the window's thread, or not at all once the window is gone.
    void NaHlavnimVlakne(std::function<void()> f);

    TNStavOnline VychoziStav() const;
    // Tells the status bar whether a service server is set, when that changes.
    void OznamServer(const TNNastaveniSluzby& nastaveni);
    TNUdalostiOnline Udalosti();
    void SpustAktualizaci();
    // The worker's part of one upload: the request picked on the main thread, its answer
    // handed back to the main thread.
    void Odesli(const std::atomic<bool>* preruseni);
    std::unique_ptr<TNAktualizace> NovaAktualizace();

    TNProstredi& m_p;
    PracovniciOkna& m_pracovnici;
    TNVystupOnline m_vystup;

    std::unique_ptr<TNOdesilani> m_odesilani;
    std::mutex m_zamekOdeslani;
    std::unique_ptr<TNOdesilanyZaznam> m_kOdeslani;  // under m_zamekOdeslani
    bool m_odesilaSe = false;
    // Records the server answered without an ID this run: they wait for the next run, so one
    // record the server will not take cannot hold up every record after it.
    std::set<int32_t> m_odmitnute;

    std::unique_ptr<TNAktualizace> m_aktualizace;
    bool m_novaVerzeOznamena = false;
    bool m_narozeninyOznameny = false;
    std::optional<bool> m_bezServeru;
};

}  // namespace diskotar
