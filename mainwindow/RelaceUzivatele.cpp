#include "mainwindow/RelaceUzivatele.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "dialog/NazvyStranek.h"
#include "mainwindow/PrikazyKontaktu.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/TNProstredi.h"
#include "settings/KliceNastaveni.h"
#include "settings/ZaznamRegistru.h"

namespace diskotar {

namespace {

std::filesystem::path SlozkaNastaveni(const TNProstredi& p) {
    return p.Slozky.SouborNastaveni(p.JmenoUzivatele()).parent_path();
}

void Zavolej(const std::function<void()>& f) {
    if (f) {
        f();
    }
}

}  // namespace

RelaceUzivatele::RelaceUzivatele(TNProstredi& p, PrikazySouboru& soubor, PrikazyKontaktu& kontakty,
                                 PrikazyZalozek& zalozky, OtevreniStranky otevri, TNOknoRelace okno)
    : m_p(p),
      m_soubor(soubor),
      m_kontakty(kontakty),
      m_zalozky(zalozky),
      m_otevri(std::move(otevri)),
      m_okno(std::move(okno)) {}

bool RelaceUzivatele::Zacni() {
    const int aktualni = m_p.Uzivatele.AktualniUzivatel();
    if (aktualni >= 0 && !m_p.Uzivatele.Uzivatel(aktualni).PrihlasovatAutomaticky) {
        return false;
    }
    NactiSouboryUzivatele();
    m_prihlasen = true;
    DalsiSpusteni();
    return true;
}

void RelaceUzivatele::DalsiSpusteni() {
    m_behZapocten = true;
    m_p.Setup.Nastav(nastaveni::PocetSpusteni,
                     static_cast<int64_t>(m_p.Setup.Vrat(nastaveni::PocetSpusteni)) + 1);
}

void RelaceUzivatele::Odhlasit() {
    // A changed database: Yes saves it (asking for a file where it has none), No drops the
    // changes, Cancel keeps the user logged in. A save that did not happen keeps him too.
    bool odmitnuto = false;
    if (!m_soubor.ZeptejSeNaUlozeni("Databáze byla změněna.\nPřejete si soubor uložit?", &odmitnuto) ||
        (m_p.Db.Zmenena && !odmitnuto)) {
        return;
    }
    UlozVse();
    // From here until the next login nothing of this user is shown or written: the
    // catalogue leaves the window with the changes a No dropped, and a program ended now
    // saves nobody's files.
    m_prihlasen = false;
    m_p.Db.Vyprazdni();
    m_zalozky.PouzijSloupce();
    PrihlasUzivatele();
}

void RelaceUzivatele::PrihlasUzivatele() {
    // Closing the page without logging in has ended the program.
    if (!m_otevri(stranka::Login, m_p.Uzivatele.AktualniUzivatel(), 0)) {
        return;
    }
    NactiVse();
    m_prihlasen = true;
    // A start that waited for the login counts its run for the user who logged in.
    if (!m_behZapocten) {
        DalsiSpusteni();
    }
}

void RelaceUzivatele::UlozVse() {
    Zavolej(m_okno.UlozNastaveniOkna);
    m_kontakty.UlozZmenene();
    UlozNastaveni(true);
    Zavolej(m_okno.PoUlozeni);
}

void RelaceUzivatele::UlozNastaveni(bool sRegistrem) {
    if (sRegistrem && m_p.Platforma.Registr) {
        UlozDoRegistru(m_p.Setup, *m_p.Platforma.Registr, m_p.Slozky, m_p.JmenoUzivatele());
    }
    m_p.Setup.Uloz(m_p.Slozky.ZajistiSlozku(SlozkaNastaveni(m_p)));
}

void RelaceUzivatele::NactiVse() {
    m_p.Slozky.NactiFlashDisk();
    Zavolej(m_okno.PoZmene);
    // The store still holds the previous user's values.
    m_p.Setup.Vymaz();
    m_p.Setup.NastavVychozi();
    m_p.Setup.Nastav(nastaveni::Homepage, TNString::ZUtf8(m_p.Global.AdresaProduktu));
    NactiSouboryUzivatele();
}

void RelaceUzivatele::NactiSouboryUzivatele() {
    m_p.Setup.Nacti(SlozkaNastaveni(m_p));
    m_p.Slozky.NactiReferenta();
    if (m_p.Platforma.Registr) {
        ZjistiCestySouboru(m_p.Setup, *m_p.Platforma.Registr, m_p.Slozky, m_p.JmenoUzivatele());
    }
    // The samples of a first run are added while the database opens.
    m_p.Kontakty.NactiSoubor(m_p.HodnotyKontaktu_.SouborKontakty(), true);
    // A database given to the program opens in place of the last one; the previous
    // catalogue has been asked about already (there is none at start, a logout asks).
    m_soubor.OtevriDatabazi(
        std::exchange(m_p.PredanySoubor, std::nullopt).value_or(m_p.HodnotyDatabaze_.SouborMediaList()));
    Zavolej(m_okno.PoNacteni);
}

}  // namespace diskotar
