#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace diskotar {

// The cancel flag of one job, shared by the one who asked and the worker: set, it ends the
// job's request within a fraction of a second, and its late result is dropped.
using TNZruseni = std::shared_ptr<std::atomic<bool>>;

// The worker thread of the requests a user waits for (the record lookup): jobs run one after
// another off the window's thread, and each result goes back through the deliverer its owner
// gives, which runs it on the owner's thread (the window queues it to its own).
class TNPracovnik {
public:
    // Runs a function later on the owner's thread; called from the worker.
    using Dorucovatel = std::function<void(std::function<void()>)>;

    explicit TNPracovnik(Dorucovatel dorucovatel);
    ~TNPracovnik();
    TNPracovnik(const TNPracovnik&) = delete;
    TNPracovnik& operator=(const TNPracovnik&) = delete;

    // Starts the thread unless it runs; jobs queued before wait for it.
    void Spust();
    // Cancels every job, the running one included, and waits for the thread.
    void Ukonci();

    // Queues prace; its result goes to hotovo on the owner's thread unless the returned flag
    // was set by then (the owner sets it on its own thread, so no late result slips through).
    template <class V>
    TNZruseni Zarad(std::function<V(const std::atomic<bool>& zruseno)> prace, std::function<void(V)> hotovo) {
        auto zruseni = std::make_shared<std::atomic<bool>>(false);
        Pridej(zruseni, [this, zruseni, prace = std::move(prace), hotovo = std::move(hotovo)]() mutable {
            auto vysledek = std::make_shared<V>(prace(*zruseni));
            m_dorucovatel([zruseni, hotovo = std::move(hotovo), vysledek] {
                if (!zruseni->load()) {
                    hotovo(std::move(*vysledek));
                }
            });
        });
        return zruseni;
    }

private:
    struct Uloha {
        TNZruseni Zruseni;
        std::function<void()> Prace;
    };
    void Pridej(TNZruseni zruseni, std::function<void()> prace);
    void Smycka();

    Dorucovatel m_dorucovatel;
    std::mutex m_zamek;
    std::condition_variable m_probud;
    std::deque<Uloha> m_fronta;  // under m_zamek
    TNZruseni m_bezi;            // under m_zamek: the job in progress
    bool m_konec = false;        // under m_zamek
    std::thread m_vlakno;
};

}  // namespace diskotar
