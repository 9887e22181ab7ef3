#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QObject;

namespace diskotar {

class IPrijemceHledani;
class THledani;
class TNMediaList;
class TNPracovnik;
class TNVyhledavani;
class TOnline;

// What the search thread's reports do on the window's thread: a search starts over so many
// records, has reached a record (-1: it failed and found nothing), found the records of these
// IDs.
struct TNVysledkyHledani {
    std::function<void(int32_t maximum)> Zacatek;
    std::function<void(int32_t pozice)> Prubeh;
    std::function<void(std::vector<int32_t> ids)> Konec;
};

// The one owner of the window's workers: the online session, the automatic update's download,
// the worker of the record lookup and the search thread of the record list. It starts each, and stops them
// all before anything their results are queued to goes away. Requests go in as atomics (the session's flags,
// the closing flag) or queued jobs; every result comes back as a queued call on the window's thread and is
// dropped once the window is gone. The command groups say what the workers do.
class PracovniciOkna {
public:
    explicit PracovniciOkna(QObject& okno);
    ~PracovniciOkna();
    PracovniciOkna(const PracovniciOkna&) = delete;
    PracovniciOkna& operator=(const PracovniciOkna&) = delete;

    // The start timer: the lookup's worker and the search thread.
    void Spust();
    // Closing: every request in progress ends, every worker is waited for.
    void Ukonci();

    // Runs f later on the window's thread, or not at all once the window is gone; any thread.
    void NaHlavnimVlakne(std::function<void()> f) const;

    // The record lookup of the editor.
    TNVyhledavani& Vyhledavani() { return *m_vyhledavani; }

    // The search over the catalogue, set once by the tabs' group before the start timer.
    void NastavHledani(const TNMediaList& db, TNVysledkyHledani vysledky);
    // Starts the search thread unless it runs (the start timer, or a search asked for before
    // it); never after Ukonci.
    void SpustHledani();
    // The clock timer: a search thread that failed is started anew.
    void HlidejHledani();
    // Null until the search thread was first started.
    [[nodiscard]] THledani* Hledani() const { return m_hledani.get(); }

    // The online session, made by its command group: started unless it runs, started anew
    // after a failure. Null until then and after Ukonci.
    void SpustRelaci(const std::function<std::unique_ptr<TOnline>()>& vytvor);
    [[nodiscard]] TOnline* Relace() const { return m_relace.get(); }

    // The update's check and download, once per run on a thread of its own; the flag ends it.
    void SpustAktualizaci(std::function<void()> prace);
    [[nodiscard]] const std::atomic<bool>* KonecAktualizace() const { return &m_konecAktualizace; }

private:
    QObject& m_okno;
    std::unique_ptr<TNPracovnik> m_pracovnik;
    std::unique_ptr<TNVyhledavani> m_vyhledavani;
    std::unique_ptr<TOnline> m_relace;
    const TNMediaList* m_db = nullptr;
    std::unique_ptr<IPrijemceHledani> m_prijemceHledani;
    // After the receiver, which it reports to until it is stopped.
    std::unique_ptr<THledani> m_hledani;
    bool m_ukonceno = false;
    std::atomic<bool> m_konecAktualizace{false};
    std::thread m_vlaknoAktualizace;
};

}  // namespace diskotar
