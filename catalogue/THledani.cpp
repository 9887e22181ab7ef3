#include "catalogue/THledani.h"

#include <chrono>
#include <shared_mutex>
#include <system_error>
#include <utility>

#include "catalogue/Hledani.h"
#include "catalogue/TNMediaList.h"

namespace diskotar {

THledani::~THledani() {
    Zastav();
}

bool THledani::Spust() {
    if (m_vlakno.joinable()) {
        if (m_bezi.load()) {
            return true;
        }
        m_vlakno.join();
    }
    m_stop.store(false);
    m_chceRestart.store(false);
    m_bezi.store(true);
    try {
        m_vlakno = std::thread(&THledani::Smycka, this);
    } catch (const std::system_error&) {
        m_bezi.store(false);
        m_chceRestart.store(true);
        return false;
    }
    return true;
}

void THledani::PozadejZastaveni() {
    {
        // Under the mutex, so that the thread cannot miss the wake-up between
        // testing the flag and starting to wait.
        std::lock_guard<std::mutex> zamek(m_mutex);
        m_stop.store(true);
    }
    m_podminka.notify_all();
}

void THledani::Zastav() {
    PozadejZastaveni();
    if (m_vlakno.joinable()) {
        m_vlakno.join();
    }
}

void THledani::Pozadej(TNString text, int32_t pole) {
    {
        std::lock_guard<std::mutex> zamek(m_mutex);
        m_text = std::move(text);
        m_pole = pole;
        m_stav.store(Pozadano);
    }
    m_podminka.notify_all();
}

void THledani::Smycka() {
    bool selhalo = false;
    try {
        for (;;) {
            TNString text;
            int32_t pole = 0;
            {
                std::unique_lock<std::mutex> zamek(m_mutex);
                // The designed 100 ms poll; a request or the stop flag wakes it at once.
                m_podminka.wait_for(zamek, std::chrono::milliseconds(100),
                                    [this] { return m_stop.load() || m_stav.load() == Pozadano; });
                if (m_stop.load()) {
                    break;
                }
                if (m_stav.load() != Pozadano) {
                    continue;
                }
                text = m_text;
                pole = m_pole;
                m_stav.store(Bezi);
            }

            std::vector<int32_t> ids;
            {
                std::shared_lock<std::shared_mutex> cteni(m_db.Zamek);
                const int32_t maximum = m_db.Pocet();
                m_prijemce.ZacatekHledani(maximum);
                ids = NajdiZaznamy(m_db, text, pole,
                                   [this](int32_t pozice) { m_prijemce.PrubehHledani(pozice); });
                m_prijemce.PrubehHledani(maximum);
            }
            // Back to idle unless a new request came meanwhile; that one runs next.
            int bezi = Bezi;
            m_stav.compare_exchange_strong(bezi, Necinny);
            if (m_stop.load()) {
                break;
            }
            m_prijemce.KonecHledani(std::move(ids));
        }
    } catch (...) {
        // Out of memory or a failing receiver: the request is dropped, the thread
        // ends and the window's clock timer starts a new one.
        int bezi = Bezi;
        m_stav.compare_exchange_strong(bezi, Necinny);
        selhalo = true;
        try {
            m_prijemce.ChybaHledani();
        } catch (...) {
            // Nothing more can be reported from here.
        }
    }
    // Ended before the restart request is seen, so that Spust joins this thread
    // instead of taking it for a running one.
    m_bezi.store(false);
    if (selhalo) {
        m_chceRestart.store(true);
    }
}

}  // namespace diskotar
