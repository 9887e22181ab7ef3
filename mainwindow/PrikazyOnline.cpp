/*
 * Connects the online session, the sending of records and the automatic update with the window's
 * settings, accounts and catalogue. Callbacks from the workers copy what they bring and queue it
 * to the window's thread through NaHlavnimVlakne, where that data is changed. Spust starts the
 * session; Tik then hands it fresh settings and picks one record at a time, Odesli sends it on the
 * session's side, and the queued outcome frees the next turn. The update runs on a thread of its
 * own, and DokonciAktualizaci stops the workers before finishing it.
 */
#include "mainwindow/PrikazyOnline.h"

#include <utility>

#include "core/Cp1250.h"
#include "mainwindow/Pracovnici.h"
#include "mainwindow/TNProstredi.h"
#include "platform/IZpravy.h"
#include "sluzby/Aktualizace.h"
#include "sluzby/Odesilani.h"
#include "sluzby/TOnline.h"
#include "sluzby/Vyhledani.h"

namespace diskotar {

PrikazyOnline::PrikazyOnline(TNProstredi& p, PracovniciOkna& pracovnici, TNVystupOnline vystup)
    : m_p(p),
      m_pracovnici(pracovnici),
      m_vystup(std::move(vystup)),
      m_odesilani(std::make_unique<TNOdesilani>()) {
    // A lookup's outcome tells about the server as much as the session's own requests.
    m_pracovnici.Vyhledavani().PriOdpovedi(
        [this](bool odpovezeno) { NaHlavnimVlakne([this, odpovezeno] { PouzijSpojeni(odpovezeno); }); });
}

// Stopping comes first because the update's thread uses m_aktualizace through a plain pointer and
// the session reaches m_kOdeslani; both members must outlive them.
PrikazyOnline::~PrikazyOnline() {
    Ukonci();
}

void PrikazyOnline::NaHlavnimVlakne(std::function<void()> f) {
    m_pracovnici.NaHlavnimVlakne(std::move(f));
}

// A session that has failed still counts, since its object stays until Ukonci.
bool PrikazyOnline::Bezi() const noexcept {
    return m_pracovnici.Relace() != nullptr;
}

void PrikazyOnline::Spust() {
    OznamServer(NastaveniSluzby(m_p.Setup));
    // The factory is called only while no session exists. A later Spust starts the existing one
    // again, and changed settings reach it through Tik.
    m_pracovnici.SpustRelaci(
        [this] { return std::make_unique<TOnline>(VychoziStav(), NastaveniSluzby(m_p.Setup), Udalosti()); });
}

void PrikazyOnline::OznamServer(const TNNastaveniSluzby& nastaveni) {
    const bool bezServeru = nastaveni.Zaklad.empty();
    // Tik comes here every time, so the window is told only when the answer changes.
    if (m_bezServeru == bezServeru) {
        return;
    }
    m_bezServeru = bezServeru;
    if (m_vystup.BezServeru) {
        m_vystup.BezServeru(bezServeru);
    }
}

void PrikazyOnline::PouzijSpojeni(bool odpovezeno) {
    m_p.Global.Online = odpovezeno;
    if (m_vystup.Online) {
        m_vystup.Online(odpovezeno);
    }
    // A missing answer also asks the session to log in again, which is how the online state can
    // recover.
    if (TOnline* relace = m_pracovnici.Relace(); relace != nullptr && !odpovezeno) {
        relace->PrihlaseniChteno = true;
    }
}

// Collects the starting values once, on the thread that creates the session, so the session need
// not read the settings itself.
TNStavOnline PrikazyOnline::VychoziStav() const {
    TNStavOnline stav;
    stav.IDInstalace = m_p.Uzivatele.IdInstalace;
    stav.TokenInstalace = std::string(m_p.Setup.Vrat(nastaveni::TokenInstalace).Pohled());
    stav.NovinkyID = m_p.Setup.Vrat(nastaveni::Novinky_ID);
    stav.NovinkyCas = m_p.Setup.Vrat(nastaveni::Novinky_Cas);
    stav.Verze = m_p.Global.VerzeCislo();
    return stav;
}

// The lambdas capture their arguments by value: a queued call runs after the callback has
// returned, when a reference to its argument could be dangling.
TNUdalostiOnline PrikazyOnline::Udalosti() {
    TNUdalostiOnline u;
    u.Akce = [this](const std::string& text) {
        NaHlavnimVlakne([this, text] {
            if (m_vystup.Akce) {
                m_vystup.Akce(text);
            }
        });
    };
    // Unlike PouzijSpojeni this asks for no login, as the report comes from the session itself.
    u.Online = [this](bool pripojeno) {
        NaHlavnimVlakne([this, pripojeno] {
            m_p.Global.Online = pripojeno;
            if (m_vystup.Online) {
                m_vystup.Online(pripojeno);
            }
        });
    };
    // Kept with the accounts and written to their file when the program ends.
    u.IDInstalace = [this](int32_t id) { NaHlavnimVlakne([this, id] { m_p.Uzivatele.IdInstalace = id; }); };
    u.TokenInstalace = [this](const std::string& ulozeny) {
        NaHlavnimVlakne([this, ulozeny] { m_p.Setup.Nastav(nastaveni::TokenInstalace, TNString(ulozeny)); });
    };
    u.Homepage = [this](const std::string& adresa) {
        NaHlavnimVlakne([this, adresa] { m_p.Setup.NastavZkraceny(nastaveni::Homepage, TNString(adresa)); });
    };
    u.NovaVerze = [this](int32_t verze) { NaHlavnimVlakne([this, verze] { PouzijNovouVerzi(verze); }); };
    u.Novinky = [this](const TNNovinky& novinky) {
        NaHlavnimVlakne([this, novinky] { PouzijNovinky(novinky); });
    };
    u.Narozeniny = [this] { NaHlavnimVlakne([this] { OznamNarozeniny(); }); };
    // The exception among these events: the request is made right in the calling thread, and
    // Odesli queues just its outcome.
    u.Odesilani = [this](const std::atomic<bool>* preruseni) { Odesli(preruseni); };
    return u;
}

void PrikazyOnline::OznamNarozeniny() {
    // The flag is set only when there is a handler to call; after that, further reports are
    // ignored.
    if (!m_narozeninyOznameny && m_vystup.Narozeniny) {
        m_narozeninyOznameny = true;
        m_vystup.Narozeniny();
    }
}

void PrikazyOnline::Tik() {
    TOnline* relace = m_pracovnici.Relace();
    if (relace == nullptr) {
        return;
    }
    const TNNastaveniSluzby nastaveni = NastaveniSluzby(m_p.Setup);
    OznamServer(nastaveni);
    relace->NastavNastaveni(nastaveni);
    if (relace->Selhal()) {
        relace->Spust();
    }
    m_odesilani->Tik();
    // Zacni stands last so that it is not called while a record is under way or sending is not
    // allowed. Once it has returned true, Dokonceno must follow: at once when no record is found,
    // otherwise in the queued part of Odesli.
    if (m_odesilaSe || !relace->OdesilaniPovoleno.load() || !m_odesilani->Zacni()) {
        return;
    }
    // Picked here, on the thread that changes the catalogue, so the worker never reads it.
    const TNSpojeniSluzby spojeni{
        nastaveni, m_p.Uzivatele.IdInstalace, m_p.Global.VerzeCislo(),
        TNTokenInstalace::Rozeber(m_p.Setup.Vrat(nastaveni::TokenInstalace).Pohled())
            .Pro(m_p.Uzivatele.IdInstalace)};
    // Records the server refused during this run are passed over, otherwise the same one could be
    // picked again and again.
    std::optional<TNOdesilanyZaznam> k =
        VyberKOdeslani(m_p.Db, spojeni, [this](int32_t id) { return m_odmitnute.count(id) > 0; });
    if (!k) {
        m_odesilani->Dokonceno();
        return;
    }
    m_odesilaSe = true;
    // The lock guards the pointer handed over to the session's thread. m_odesilaSe needs none,
    // being used on the window's thread alone.
    std::lock_guard zamek(m_zamekOdeslani);
    m_kOdeslani = std::make_unique<TNOdesilanyZaznam>(std::move(*k));
}

void PrikazyOnline::Odesli(const std::atomic<bool>* preruseni) {
    std::unique_ptr<TNOdesilanyZaznam> k;
    {
        std::lock_guard zamek(m_zamekOdeslani);
        // Moving empties the shared pointer, so a second call finds nothing to send. The lock ends
        // before the request, and Tik never waits for the network.
        k = std::move(m_kOdeslani);
    }
    if (!k) {
        return;
    }
    bool odpovezeno = false;
    const std::optional<int32_t> id = PosliZaznam(*k, &odpovezeno, preruseni);
    const int64_t ted = SekundyOd1970();
    const bool preruseno = preruseni != nullptr && preruseni->load();
    NaHlavnimVlakne([this, idZaznamu = k->ID, id, odpovezeno, preruseno, ted] {
        // An interrupted request says nothing about the server, so the online state is left alone.
        if (!preruseno) {
            PouzijSpojeni(odpovezeno);
        }
        const bool zmeneno = m_p.Db.PouzijOdpovedOdeslani(idZaznamu, id, ted).Zmeneno;
        // An answer without an ID is a refusal and bars the record for this run. Without any
        // answer it is not barred and can be picked later.
        if (!id && odpovezeno) {
            m_odmitnute.insert(idZaznamu);
        }
        m_odesilaSe = false;
        m_odesilani->Dokonceno();
        if (zmeneno && m_vystup.ZaznamOdeslan) {
            m_vystup.ZaznamOdeslan();
        }
    });
}

// Ends all the window's workers, the search and the record lookup included, not just the session.
// It may run twice, as after DokonciAktualizaci the destructor calls it again.
void PrikazyOnline::Ukonci() {
    m_pracovnici.Ukonci();
}

std::unique_ptr<TNAktualizace> PrikazyOnline::NovaAktualizace() {
    const TNNastaveniSluzby n = NastaveniSluzby(m_p.Setup);
    std::string klic(m_p.Setup.Vrat(nastaveni::AktualizaceVerejnyKlic).Pohled());
    if (klic.empty()) {
        klic = nastaveni::AktualizaceVerejnyKlic.Vychozi;
    }
    // The last argument is the flag that PracovniciOkna::Ukonci raises before it joins the
    // update's thread, letting a running download end early.
    auto a = std::make_unique<TNAktualizace>(m_p.Platforma.SlozkaProgramu, n.Zaklad, m_p.Global.VerzeCislo(),
                                             klic, m_pracovnici.KonecAktualizace());
    a->Proxy = n.Proxy;
    TNUdalostiAktualizace& u = a->Udalosti;
    u.Chyba = [this](const std::string& text) {
        NaHlavnimVlakne([this, text] {
            m_p.Zpravy().Zobraz(text, TNAktualizace::TitulekChyby, TNIkona::Chyba, TNTlacitka::OK);
        });
    };
    u.NovaVerze = [this] { NaHlavnimVlakne([this] { TfrmMain_UpozorniNaNovouVerzi(); }); };
    u.Stazeno = [this] {
        NaHlavnimVlakne([this] {
            Oznam(TNString::ZUtf8(TNAktualizace::TextStazeno),
                  TNString::ZUtf8(TNAktualizace::TextStazenoNapoveda), 6);
        });
    };
    u.ZnackaStahovani = [this](bool stahuje) {
        NaHlavnimVlakne([this, stahuje] {
            if (m_vystup.StahovaniAktualizace) {
                m_vystup.StahovaniAktualizace(stahuje);
            }
        });
    };
    // The installation runs on the window's own thread at the end: no queue is needed.
    u.Instalace = [this](bool probiha) {
        if (m_vystup.InstalaceAktualizace) {
            m_vystup.InstalaceAktualizace(probiha);
        }
    };
    return a;
}

void PrikazyOnline::SpustAktualizaci() {
    if (m_aktualizace) {
        return;
    }
    // The member is set before the thread starts and is not replaced afterwards, so the plain
    // pointer in the lambda stays valid until the thread is joined.
    m_aktualizace = NovaAktualizace();
    m_pracovnici.SpustAktualizaci([a = m_aktualizace.get()] {
        // An exception leaving a thread's function would end the whole program through
        // std::terminate.
        try {
            (void)a->ZkontrolujAktualizaci();
        } catch (const std::exception&) {
            // The download resumes at the next start; nothing half-done is installed.
        }
    });
}

void PrikazyOnline::DokonciAktualizaci() {
    // Joins the download's thread first, so that the update object is no longer used from two
    // threads.
    Ukonci();
    // A download finished in an earlier run is installed too: the state lives in its file.
    if (!m_aktualizace) {
        m_aktualizace = NovaAktualizace();
    }
    (void)m_aktualizace->DokonciAktualizaci();
}

void PrikazyOnline::InformaceOStazeneAktualizaci() {
    m_p.Zpravy().Zobraz(
        "Soubory nové verze programu byly staženy.\nProgram bude aktualizován při svém ukončení; po "
        "novém spuštění již poběží nová verze.",
        "Automatická aktualizace", TNIkona::Informace, TNTlacitka::OK);
}

// Parts are optional and each one received is stored by itself; a missing part keeps its earlier
// value.
void PrikazyOnline::PouzijNovinky(const TNNovinky& n) {
    if (n.ID) {
        m_p.Setup.Nastav(nastaveni::Novinky_ID, *n.ID);
    }
    if (n.Cas) {
        m_p.Setup.Nastav(nastaveni::Novinky_Cas, *n.Cas);
    }
    if (n.Nadpis) {
        m_p.Setup.NastavZkraceny(nastaveni::Novinky_Nadpis, TNString(*n.Nadpis));
    }
    if (n.Text) {
        m_p.Setup.NastavZkraceny(nastaveni::Novinky_Text, TNString(*n.Text));
    }
    if (n.Odkaz) {
        m_p.Setup.NastavZkraceny(nastaveni::Novinky_Odkaz, TNString(*n.Odkaz));
    }
    // The dereferences below rely on this check. An incomplete item is stored but not announced.
    if (!n.Uplne()) {
        return;
    }
    Oznam(TNString(*n.Nadpis), TNString(*n.Text), 4);
}

void PrikazyOnline::PouzijNovouVerzi(int32_t) {
    // A download starts only when it is permitted, none was made in this run and the program is
    // not closing; in other cases the user just gets the notice.
    if (m_p.Setup.Vrat(nastaveni::PovolitAutomatickouAktualizaci) && !m_aktualizace && !m_p.Konec) {
        SpustAktualizaci();
        return;
    }
    TfrmMain_UpozorniNaNovouVerzi();
}

void PrikazyOnline::TfrmMain_UpozorniNaNovouVerzi() {
    // Both the session and the update can lead here, and the flag keeps it to one notice.
    if (m_novaVerzeOznamena) {
        return;
    }
    m_novaVerzeOznamena = true;
    Oznam(TNString::ZUtf8("Na internetu je pro Vás zdarma k dispozici aktualizace aplikace. Stahujte ZDE."),
          TNString::ZUtf8("Kliknutím otevřete domovskou www stránku programu"), 0);
}

// typ is 0 for a new version, 4 for news and 6 for a downloaded update. A negative index means
// there is no entry to show.
void PrikazyOnline::Oznam(const TNString& titulek, const TNString& text, int32_t typ) {
    const int32_t i = m_p.Global.Informace.PridejInformaci(titulek, text, true, 0, typ);
    if (i >= 0 && m_vystup.ZobrazInformaci) {
        m_vystup.ZobrazInformaci(i);
    }
}

void PrikazyOnline::PrepniAutomatickouAktualizaci() {
    const bool zapnuto = !m_p.Setup.Vrat(nastaveni::PovolitAutomatickouAktualizaci);
    // Only the setting changes here; a download already running goes on.
    m_p.Setup.Nastav(nastaveni::PovolitAutomatickouAktualizaci, zapnuto);
    m_p.Zpravy().Zobraz(
        "Změna v nastavení Automatické aktualizace se projeví až po restartu aplikace.\nProto nyní "
        "doporučujeme "
        "program vypnout a znovu spustit.",
        "Automatická aktualizace", TNIkona::Varovani, TNTlacitka::OK);
}

}  // namespace diskotar
