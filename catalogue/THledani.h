#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "core/TNString.h"

namespace diskotar {

class TNMediaList;

// What the search thread reports. Every call comes ON THE SEARCH THREAD; the
// window forwards each one to the main thread with a queued call and must not
// wait for the main thread inside it (ZacatekHledani and PrubehHledani run
// while the catalogue is locked for reading).
class IPrijemceHledani {
public:
    virtual ~IPrijemceHledani() = default;
    // A search starts over maximum records.
    virtual void ZacatekHledani(int32_t maximum) = 0;
    // The search reached the record at pozice; about 100 calls per search, the
    // last with the maximum.
    virtual void PrubehHledani(int32_t pozice) = 0;
    // The IDs of the hits, sorted; apply them with PouzijVysledek on the main thread.
    virtual void KonecHledani(std::vector<int32_t> ids) = 0;
    // The search failed (the thread ends and asks for a restart); nothing was found.
    virtual void ChybaHledani() {}
};

// The search thread. The main thread starts it (Spust), asks for searches
// (Pozadej) and stops it (Zastav, also on destruction). The thread waits for a
// request, searches the catalogue under its shared lock and reports through
// the receiver; the main thread applies the hits.
//
// A request made while a search runs is not lost: the state goes back to
// "requested" and the thread starts the new search as soon as the running one
// has delivered. The newest text and choice win over earlier waiting ones.
class THledani {
public:
    enum : int { Necinny = 0, Pozadano = 1, Bezi = 2 };

    THledani(const TNMediaList& db, IPrijemceHledani& prijemce) : m_db(db), m_prijemce(prijemce) {}
    ~THledani();
    THledani(const THledani&) = delete;
    THledani& operator=(const THledani&) = delete;

    // Starts the thread unless it runs; a thread that has ended (stopped or
    // failed) is joined first and the restart request cleared. False when no
    // thread can be created (a restart is then requested again).
    bool Spust();
    // Sets the stop flag and wakes the thread without waiting for it, so that
    // the window can raise the flag early and join later. A running search
    // finishes (it cannot be cancelled) but delivers nothing.
    void PozadejZastaveni();
    // PozadejZastaveni, then waits for the thread to end.
    void Zastav();
    // Main thread: a search for text in the fields of choice pole (comboKdeHledat).
    void Pozadej(TNString text, int32_t pole);

    int Stav() const noexcept { return m_stav.load(); }
    // The thread ended through an error; the window's clock timer calls Spust.
    bool ChceRestart() const noexcept { return m_chceRestart.load(); }
    bool BeziVlakno() const noexcept { return m_bezi.load(); }

private:
    void Smycka();

    const TNMediaList& m_db;
    IPrijemceHledani& m_prijemce;

    std::mutex m_mutex;  // guards m_text and m_pole, and orders wake-ups
    std::condition_variable m_podminka;
    TNString m_text;
    int32_t m_pole = 0;

    std::atomic<int> m_stav{Necinny};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_chceRestart{false};
    std::atomic<bool> m_bezi{false};
    std::thread m_vlakno;  // last, so that it starts after the state it uses exists
};

}  // namespace diskotar
