/*
 * Keeps the program in touch with the service server from a background thread. The loop pauses,
 * then Krok does whatever is due: a login, an upload and the birthday notice, in that order. An
 * accepted login is what allows the other two, and the news are fetched within the login as well.
 * Other threads steer it through flags and NastavNastaveni, while m_stav has no lock and is used
 * by the login code. Results leave through the hooks in m_udalosti, which run on the thread that
 * calls Krok.
 */
#include "sluzby/TOnline.h"

#include <exception>
#include <utility>

#include "online/TNWeb.h"
#include "online/TNWebData.h"
#include "sluzby/Spojeni.h"

namespace diskotar {

namespace {

constexpr std::string_view CisloProduktu = "4";
constexpr std::string_view PredponaAplikace = "diskotar1";

// A hook that was not set is skipped, so callers may fill in just the events they need.
template <typename... A, typename F>
void Vyvolej(const F& hook, A&&... argumenty) {
    if (hook) {
        hook(std::forward<A>(argumenty)...);
    }
}

// A missing item gives none, which differs from an item whose number is 0; the login code relies
// on this to leave absent values alone.
std::optional<int32_t> Cislo(const TNWebData& polozky, std::string_view nazev) {
    const int i = polozky.NajdiPolozku(nazev);
    return i < 0 ? std::nullopt : std::optional<int32_t>(polozky.Polozka(i).Cislo);
}

std::optional<std::string> Text(const TNWebData& polozky, std::string_view nazev) {
    const int i = polozky.NajdiPolozku(nazev);
    return i < 0 ? std::nullopt : std::optional<std::string>(polozky.Polozka(i).Hodnota);
}

}  // namespace

TOnline::TOnline(TNStavOnline stav, TNNastaveniSluzby nastaveni, TNUdalostiOnline udalosti,
                 TNPozadavek pozadavek, Hodiny hodiny)
    : m_stav(stav),
      m_nastaveni(std::move(nastaveni)),
      m_udalosti(std::move(udalosti)),
      m_pozadavek(NeboWeb(std::move(pozadavek))),
      m_hodiny(std::move(hodiny)) {
    if (!m_hodiny) {
        // A steady clock keeps the login retry on time even when the system time is changed. A
        // clock passed in replaces it.
        m_hodiny = [] { return std::chrono::steady_clock::now(); };
    }
}

TOnline::~TOnline() {
    Ukonci();
}

void TOnline::Spust() {
    if (m_vlakno.joinable()) {
        if (!m_selhal.load()) {
            return;
        }
        // A thread that ended by an exception is still joinable, and assigning a new thread over a
        // joinable one would end the program.
        m_vlakno.join();
    }
    m_selhal = false;
    m_konec = false;
    m_vlakno = std::thread([this] { TOnline_Execute(); });
}

void TOnline::Ukonci() {
    {
        // The flag is set under the sleep lock so that it cannot change between the loop's check
        // and its falling asleep, where the notification would be lost. Requests get the same
        // flag, so one in progress ends too.
        std::lock_guard zamek(m_zamekSpanku);
        m_konec = true;
    }
    m_probud.notify_all();
    if (m_vlakno.joinable()) {
        m_vlakno.join();
    }
}

void TOnline::NastavNastaveni(TNNastaveniSluzby nastaveni) {
    std::lock_guard zamek(m_zamek);
    m_nastaveni = std::move(nastaveni);
}

TNNastaveniSluzby TOnline::Nastaveni() const {
    std::lock_guard zamek(m_zamek);
    return m_nastaveni;
}

std::string TOnline::Posli(const std::string& url, TNWebData& polozky) {
    // A copy is taken so that m_zamek is not held during the request, and NastavNastaveni does not
    // have to wait for the network.
    const TNNastaveniSluzby n = Nastaveni();
    TNOdpovedSluzby odpoved = m_pozadavek(url, n.Proxy, &m_konec);
    polozky = std::move(odpoved.Polozky);
    return std::move(odpoved.Text);
}

void TOnline::TOnline_Execute() {
    try {
        while (true) {
            {
                std::unique_lock zamek(m_zamekSpanku);
                // The pause comes before each step, the first included. Ukonci cuts it short, and
                // Krok then sees the flag and returns false.
                m_probud.wait_for(zamek, Pauza, [this] { return m_konec.load(); });
            }
            if (!Krok()) {
                return;
            }
        }
    } catch (const std::exception&) {
        // An exception leaving the thread function would end the whole program. It stops just this
        // loop, and the next Spust starts a new one.
        m_selhal = true;
    }
}

bool TOnline::Krok() {
    if (m_konec.load()) {
        return false;
    }
    // The retry timer only raises the flag, so a retry takes the same path as a login asked for
    // from outside.
    if (m_casovacPrihlaseni && m_hodiny() >= m_prihlaseniZa) {
        m_casovacPrihlaseni = false;
        PrihlaseniChteno = true;
    }
    if (PrihlaseniChteno.load()) {
        PrihlasKServeru();
    }
    // A login accepted just above allows an upload in this same step. The end flag is read again
    // because the login may have taken long.
    if (OdesilaniPovoleno.load() && !m_konec.load() && m_udalosti.Odesilani) {
        m_udalosti.Odesilani(&m_konec);
    }
    // The request is cleared before the hook runs, so one made during the hook is kept for the
    // next step.
    if (NarozeninyChteny.exchange(false)) {
        Vyvolej(m_udalosti.Narozeniny);
    }
    return true;
}

void TOnline::PrihlasKServeru() {
    Vyvolej(m_udalosti.Akce, std::string("Přihlašuji se k serveru..."));
    // Uploads stay off unless this login is accepted; a failed attempt therefore stops them until
    // a later one succeeds.
    OdesilaniPovoleno = false;
    const TNNastaveniSluzby n = Nastaveni();
    // The installation the stored secret belongs to; without one, the server makes a new one.
    const TNTokenInstalace token = TNTokenInstalace::Rozeber(m_stav.TokenInstalace);
    // The ID stored with the secret wins, so that the two sent belong together: with "12:abc"
    // stored and IDInstalace 7, the request carries 12 and "abc".
    const std::string id = std::to_string(token.IDInstalace > 0 ? token.IDInstalace : m_stav.IDInstalace);
    const std::string verze = std::to_string(m_stav.Verze);
    TNWebData polozky;
    // Without a service server nothing is sent; a server set later is tried at the next attempt.
    const std::string odpoved = n.Zaklad.empty() ? std::string()
                                                 : Posli(AdresaSkriptu(n.Zaklad, "login.php",
                                                                       {{"appid", CisloProduktu},
                                                                        {"appprefix", PredponaAplikace},
                                                                        {"idinst", id},
                                                                        {"verze", verze},
                                                                        {"sul", n.Sul}}) +
                                                             ParametrTokenu(token.Token),
                                                         polozky);
    if (odpoved.empty()) {
        Vyvolej(m_udalosti.Online, false);
    } else {
        // An answer without "Login" raises no Online event and counts as not accepted. The ID,
        // version, homepage and news below are handled even when the login is refused.
        if (const auto login = Cislo(polozky, "Login")) {
            const bool pripojeno = *login == 1;
            Vyvolej(m_udalosti.Online, pripojeno);
            if (pripojeno) {
                PrihlaseniChteno = false;
                OdesilaniPovoleno = true;
                NarozeninyChteny = true;
            }
        }
        // An installation ID is positive; the parser reads a sign as no number at all (0).
        if (const auto idInstalace = Cislo(polozky, "IDInstalace"); idInstalace && *idInstalace > 0) {
            // Stored before the token and the news, because the token is written with this ID and
            // NactiNovinky sends it.
            m_stav.IDInstalace = *idInstalace;
            Vyvolej(m_udalosti.IDInstalace, *idInstalace);
            // An older server sends none, and a known installation keeps the one it has.
            if (const auto novy = Text(polozky, "Token"); novy && !novy->empty()) {
                m_stav.TokenInstalace = TNTokenInstalace{*idInstalace, *novy}.Zapis();
                Vyvolej(m_udalosti.TokenInstalace, m_stav.TokenInstalace);
            }
        }
        if (const auto novaVerze = Cislo(polozky, "Verze"); novaVerze && *novaVerze > m_stav.Verze) {
            Vyvolej(m_udalosti.NovaVerze, *novaVerze);
        }
        if (const auto homepage = Text(polozky, "Homepage")) {
            Vyvolej(m_udalosti.Homepage, *homepage);
        }
        NactiNovinky();
    }
    Vyvolej(m_udalosti.Akce, std::string());
    // A login that was not accepted has left the flag up. It is lowered and the timer set,
    // otherwise Krok would try again after each pause instead of after IntervalPrihlaseni.
    if (PrihlaseniChteno.load()) {
        PrihlaseniChteno = false;
        m_casovacPrihlaseni = true;
        m_prihlaseniZa = m_hodiny() + IntervalPrihlaseni;
    }
}

void TOnline::NactiNovinky() {
    const TNNastaveniSluzby n = Nastaveni();
    const std::string id = std::to_string(m_stav.IDInstalace);
    const std::string verze = std::to_string(m_stav.Verze);
    const std::string cas = std::to_string(m_stav.NovinkyCas);
    const std::string posledni = std::to_string(m_stav.NovinkyID);
    TNWebData polozky;
    const std::string odpoved = Posli(
        AdresaSkriptu(
            n.Zaklad, "novinky.php",
            {{"appid", CisloProduktu}, {"idinst", id}, {"verze", verze}, {"cas", cas}, {"id", posledni}}),
        polozky);
    // No answer leaves NovinkyID and NovinkyCas as they were, so the next login asks from the same
    // point.
    if (odpoved.empty()) {
        return;
    }
    TNNovinky novinky{Cislo(polozky, "Novinky_ID"), Cislo(polozky, "Novinky_Cas"),
                      Text(polozky, "Novinky_Nadpis"), Text(polozky, "Novinky_Text"),
                      Text(polozky, "Novinky_Odkaz")};
    // The ID and the time are taken separately, each only when sent. With an ID of 31 and no time,
    // the next request carries id 31 and the old time.
    if (novinky.ID) {
        m_stav.NovinkyID = *novinky.ID;
    }
    if (novinky.Cas) {
        m_stav.NovinkyCas = *novinky.Cas;
    }
    // One item is enough to report news; an answer with none of the five raises no event.
    if (novinky.ID || novinky.Cas || novinky.Nadpis || novinky.Text || novinky.Odkaz) {
        Vyvolej(m_udalosti.Novinky, novinky);
    }
}

}  // namespace diskotar
