#include "mainwindow/PrikazyOnline.h"

#include <QMetaObject>
#include <QObject>
#include <utility>

#include "core/Cp1250.h"
#include "mainwindow/TNProstredi.h"
#include "platform/IZpravy.h"
#include "sluzby/TOnline.h"

namespace diskotar {

PrikazyOnline::PrikazyOnline(TNProstredi& p, QObject& kontext, TNVystupOnline vystup)
    : m_p(p), m_kontext(kontext), m_vystup(std::move(vystup)) {}

PrikazyOnline::~PrikazyOnline() {
    Ukonci();
}

void PrikazyOnline::NaHlavnimVlakne(std::function<void()> f) {
    QMetaObject::invokeMethod(&m_kontext, std::move(f), Qt::QueuedConnection);
}

void PrikazyOnline::Spust() {
    if (m_online) {
        m_online->Spust();
        return;
    }
    TNStavOnline stav;
    stav.IDInstalace = m_p.Uzivatele.IdInstalace;
    stav.NovinkyID = m_p.Setup.Vrat(nastaveni::Novinky_ID);
    stav.NovinkyCas = m_p.Setup.Vrat(nastaveni::Novinky_Cas);
    stav.Verze = m_p.Global.VerzeCislo();

    TNUdalostiOnline u;
    u.Akce = [this](const std::string& text) {
        NaHlavnimVlakne([this, text] {
            if (m_vystup.Akce) {
                m_vystup.Akce(text);
            }
        });
    };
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
    u.Homepage = [this](const std::string& adresa) {
        NaHlavnimVlakne([this, adresa] { m_p.Setup.Nastav(nastaveni::Homepage, TNString(adresa)); });
    };
    u.NovaVerze = [this](int32_t verze) { NaHlavnimVlakne([this, verze] { PouzijNovouVerzi(verze); }); };
    u.Novinky = [this](const TNNovinky& novinky) {
        NaHlavnimVlakne([this, novinky] { PouzijNovinky(novinky); });
    };
    u.Narozeniny = [this] { NaHlavnimVlakne([this] { OznamNarozeniny(); }); };
    m_online = std::make_unique<TOnline>(stav, NastaveniSluzby(m_p.Setup), std::move(u));
    m_online->Spust();
}

void PrikazyOnline::OznamNarozeniny() {
    if (!m_narozeninyOznameny && m_vystup.Narozeniny) {
        m_narozeninyOznameny = true;
        m_vystup.Narozeniny();
    }
}

void PrikazyOnline::Tik() {
    if (!m_online) {
        return;
    }
    m_online->NastavNastaveni(NastaveniSluzby(m_p.Setup));
    if (m_online->Selhal()) {
        m_online->Spust();
    }
}

void PrikazyOnline::Ukonci() {
    if (m_online) {
        m_online->Ukonci();
        m_online.reset();
    }
}

void PrikazyOnline::PouzijNovinky(const TNNovinky& n) {
    if (n.ID) {
        m_p.Setup.Nastav(nastaveni::Novinky_ID, *n.ID);
    }
    if (n.Cas) {
        m_p.Setup.Nastav(nastaveni::Novinky_Cas, *n.Cas);
    }
    if (n.Nadpis) {
        m_p.Setup.Nastav(nastaveni::Novinky_Nadpis, TNString(*n.Nadpis));
    }
    if (n.Text) {
        m_p.Setup.Nastav(nastaveni::Novinky_Text, TNString(*n.Text));
    }
    if (n.Odkaz) {
        m_p.Setup.Nastav(nastaveni::Novinky_Odkaz, TNString(*n.Odkaz));
    }
    if (!n.Uplne()) {
        return;
    }
    const int32_t i =
        m_p.Global.Informace.PridejInformaci(TNString(*n.Nadpis), TNString(*n.Text), true, 0, 4);
    if (i >= 0 && m_vystup.ZobrazInformaci) {
        m_vystup.ZobrazInformaci(i);
    }
}

void PrikazyOnline::PouzijNovouVerzi(int32_t) {
    TfrmMain_UpozorniNaNovouVerzi();
}

void PrikazyOnline::TfrmMain_UpozorniNaNovouVerzi() {
    if (m_novaVerzeOznamena) {
        return;
    }
    m_novaVerzeOznamena = true;
    const int32_t i = m_p.Global.Informace.PridejInformaci(
        TNString::ZUtf8("Na internetu je pro Vás zdarma k dispozici aktualizace aplikace. Stahujte ZDE."),
        TNString::ZUtf8("Kliknutím otevřete domovskou www stránku programu"), true, 0, 0);
    if (i >= 0 && m_vystup.ZobrazInformaci) {
        m_vystup.ZobrazInformaci(i);
    }
}

void PrikazyOnline::PrepniAutomatickouAktualizaci() {
    const bool zapnuto = !m_p.Setup.Vrat(nastaveni::PovolitAutomatickouAktualizaci);
    m_p.Setup.Nastav(nastaveni::PovolitAutomatickouAktualizaci, zapnuto);
    m_p.Zpravy().Zobraz(
        "Změna v nastavení Automatické aktualizace se projeví až po restartu aplikace.\nProto nyní "
        "doporučujeme "
        "program vypnout a znovu spustit.",
        "Automatická aktualizace", TNIkona::Varovani, TNTlacitka::OK);
}

}  // namespace diskotar
