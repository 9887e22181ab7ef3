#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sluzby/Pozadavek.h"
#include "sluzby/Sluzby.h"

namespace diskotar {

// The news items of one answer, each only when the answer had it. Texts as the server sent
// them (Windows-1250).
struct TNNovinky {
    std::optional<int32_t> ID;
    std::optional<int32_t> Cas;
    std::optional<std::string> Nadpis;
    std::optional<std::string> Text;
    std::optional<std::string> Odkaz;

    // An information-bar entry needs all five.
    [[nodiscard]] bool Uplne() const noexcept { return ID && Cas && Nadpis && Text && Odkaz; }
};

// What the session does to the rest of the program. Every hook is called on the worker's
// thread; the window posts the ones that touch its widgets or the settings to its own thread.
// An empty hook does nothing.
struct TNUdalostiOnline {
    std::function<void(const std::string& akce)> Akce;  // the status bar's action field (UTF-8), "" clears
    std::function<void(bool pripojeno)> Online;
    std::function<void(int32_t id)> IDInstalace;
    std::function<void(const std::string& ulozeny)> TokenInstalace;  // TNTokenInstalace::Zapis of a new one
    std::function<void(int32_t verze)> NovaVerze;  // the server has a higher version than ours
    std::function<void(const std::string& adresa)> Homepage;
    std::function<void(const TNNovinky& novinky)> Novinky;
    std::function<void()> Narozeniny;
    // One pass of the record upload, on the worker; preruseni is set when the program closes.
    std::function<void(const std::atomic<bool>* preruseni)> Odesilani;
};

// What the session remembers between requests: taken from the settings at its start and kept
// up to date from the answers, so the worker never reads the settings store.
struct TNStavOnline {
    int32_t IDInstalace = -1;
    int32_t NovinkyID = -1;
    int32_t NovinkyCas = -1;
    int32_t Verze = 0;           // major * 100 + minor
    std::string TokenInstalace;  // the setting as stored ("ID:TOKEN"), empty when none
};

// The background session with the service: logs in (again every 15 seconds until it succeeds),
// fetches the news, and then serves the uploads and the birthday reminder.
class TOnline {
public:
    using Hodiny = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds IntervalPrihlaseni{15'000};
    static constexpr std::chrono::milliseconds Pauza{100};

    // pozadavek and hodiny default to the real requests and the steady clock.
    TOnline(TNStavOnline stav, TNNastaveniSluzby nastaveni, TNUdalostiOnline udalosti,
            TNPozadavek pozadavek = {}, Hodiny hodiny = {});
    ~TOnline();
    TOnline(const TOnline&) = delete;
    TOnline& operator=(const TOnline&) = delete;

    // Starts the worker's loop (TOnline_Execute) unless it runs; after a failure it starts anew.
    void Spust();
    // Sets the closing flag, ends a request in progress and waits for the worker.
    void Ukonci();
    // An error escaped the loop and ended the worker; the clock timer then starts it again.
    [[nodiscard]] bool Selhal() const noexcept { return m_selhal.load(); }
    // The settings of the next requests (after the proxy page is saved, or another user logs in).
    void NastavNastaveni(TNNastaveniSluzby nastaveni);

    // One pass of the loop without the pause; false once closing is set. Tests drive it directly.
    bool Krok();
    void PrihlasKServeru();
    void NactiNovinky();

    std::atomic<bool> PrihlaseniChteno{true};
    std::atomic<bool> OdesilaniPovoleno{false};
    std::atomic<bool> NarozeninyChteny{false};

private:
    void TOnline_Execute();
    TNNastaveniSluzby Nastaveni() const;
    std::string Posli(const std::string& url, TNWebData& polozky);

    TNStavOnline m_stav;  // worker only
    mutable std::mutex m_zamek;
    TNNastaveniSluzby m_nastaveni;  // under m_zamek
    TNUdalostiOnline m_udalosti;
    TNPozadavek m_pozadavek;
    Hodiny m_hodiny;

    // The login timer: a failed login sets it, and when it runs out login is wanted again.
    bool m_casovacPrihlaseni = false;
    std::chrono::steady_clock::time_point m_prihlaseniZa{};

    std::atomic<bool> m_konec{false};
    std::atomic<bool> m_selhal{false};
    std::condition_variable m_probud;
    std::mutex m_zamekSpanku;
    std::thread m_vlakno;
};

}  // namespace diskotar
