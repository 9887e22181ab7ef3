#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QObject;

namespace diskotar {

class TNPracovnik;
class TNVyhledavani;
class TOnline;

// The one owner of the window's workers: the online session, the automatic update's download
// and the worker of the record lookup. It starts each, and stops them all before anything their
// results are queued to goes away. Requests go in as atomics (the session's flags, the closing
// flag) or queued jobs; every result comes back as a queued call on the window's thread and is
// dropped once the window is gone. The command groups say what the workers do.
class PracovniciOkna {
public:
    explicit PracovniciOkna(QObject& okno);
    ~PracovniciOkna();
    PracovniciOkna(const PracovniciOkna&) = delete;
    PracovniciOkna& operator=(const PracovniciOkna&) = delete;

    // The start timer: the lookup's worker.
    void Spust();
    // Closing: every request in progress ends, every worker is waited for.
    void Ukonci();

    // Runs f later on the window's thread, or not at all once the window is gone; any thread.
    void NaHlavnimVlakne(std::function<void()> f) const;

    // The record lookup of the editor.
    TNVyhledavani& Vyhledavani() { return *m_vyhledavani; }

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
    std::atomic<bool> m_konecAktualizace{false};
    std::thread m_vlaknoAktualizace;
};

}  // namespace diskotar
