/*
 * Runs queued jobs one after another on a single thread, in the order they were added. The queue,
 * the end flag and the running job's cancel flag share one lock, which is released while a job
 * runs. Ending sets every cancel flag, then joins.
 */
#include "sluzby/Pracovnik.h"

#include <exception>

namespace diskotar {

TNPracovnik::TNPracovnik(Dorucovatel dorucovatel) : m_dorucovatel(std::move(dorucovatel)) {}

TNPracovnik::~TNPracovnik() {
    Ukonci();
}

void TNPracovnik::Spust() {
    if (m_vlakno.joinable()) {
        return;
    }
    {
        std::lock_guard zamek(m_zamek);
        m_konec = false;
    }
    m_vlakno = std::thread([this] { Smycka(); });
}

void TNPracovnik::Ukonci() {
    {
        std::lock_guard zamek(m_zamek);
        m_konec = true;
        for (Uloha& u : m_fronta) {
            u.Zruseni->store(true);
        }
        m_fronta.clear();
        if (m_bezi) {
            m_bezi->store(true);
        }
    }
    m_probud.notify_all();
    // The join must come after m_zamek is released: Smycka takes that lock once more when its job
    // ends.
    if (m_vlakno.joinable()) {
        m_vlakno.join();
    }
}

void TNPracovnik::Pridej(TNZruseni zruseni, std::function<void()> prace) {
    {
        std::lock_guard zamek(m_zamek);
        m_fronta.push_back({std::move(zruseni), std::move(prace)});
    }
    m_probud.notify_one();
}

void TNPracovnik::Smycka() {
    while (true) {
        Uloha u;
        {
            std::unique_lock zamek(m_zamek);
            m_probud.wait(zamek, [this] { return m_konec || !m_fronta.empty(); });
            if (m_konec) {
                return;
            }
            u = std::move(m_fronta.front());
            m_fronta.pop_front();
            // Set under the same lock as the pop, so Ukonci finds a job either in the queue or
            // here.
            m_bezi = u.Zruseni;
        }
        if (!u.Zruseni->load()) {
            try {
                u.Prace();
            } catch (const std::exception&) {
                // A job that failed delivers nothing; the one who asked sees no answer.
            }
        }
        std::lock_guard zamek(m_zamek);
        m_bezi.reset();
    }
}

}  // namespace diskotar
