/*
 * Builds the list of the window's commands: where each sits, its caption, its handler, its
 * shortcuts, and the rules that say when it is enabled or checked. Rows are written as chains on
 * Radek and appended to one vector, whose order decides the order of menu items and tool bar
 * buttons. Handlers only forward to the command groups passed in, while the rules ask the
 * settings, the page register or the record list when they are called. The pop-up rows come last
 * because they are copied from rows already in the vector.
 */
#include "mainwindow/TabulkaPrikazu.h"

#include <QApplication>
#include <algorithm>
#include <string_view>
#include <tuple>

#include "dialog/NazvyStranek.h"
#include "dialog/PrikazyUprav.h"
#include "dialog/Stranky.h"
#include "mainwindow/PrikazyKontaktu.h"
#include "mainwindow/PrikazyOnline.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/PrikazyZaznamu.h"
#include "mainwindow/PrikazyZobrazeni.h"
#include "mainwindow/RezimyOkna.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/ZavreniProgramu.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

namespace {

using I = TNIkonaNastroje;
using M = TNMisto;

// One row, written as a chain: Radek(place, name, caption, handler).Zkratka(...)...
struct Radek {
    TNRadekPrikazu r;

    // A row may be made without a handler; Obsluha is then an empty function.
    Radek(M misto, const char* jmeno, const char* titulek, std::function<void()> obsluha = {}) {
        r.Misto = misto;
        r.Prikaz.Jmeno = jmeno;
        r.Prikaz.Titulek = titulek;
        r.Prikaz.Obsluha = std::move(obsluha);
    }
    Radek(M misto, TNPrikaz prikaz) {
        r.Misto = misto;
        r.Prikaz = std::move(prikaz);
    }
    // The setters work on rvalues and return the same object, so a chain runs on one temporary
    // from start to end. The reference they return dies with the full expression: hand the chain
    // to pridej or return it by value, but don't keep it in a reference variable.
    Radek&& Zkratka(QKeySequence zkratka, QList<QKeySequence> dalsi = {}) && {
        r.Prikaz.Zkratka = std::move(zkratka);
        r.Prikaz.DalsiZkratky = std::move(dalsi);
        return std::move(*this);
    }
    Radek&& Ikona(I ikona) && {
        r.Prikaz.Ikona = ikona;
        return std::move(*this);
    }
    Radek&& Povoleno(std::function<bool()> pravidlo) && {
        r.Prikaz.Povoleno = std::move(pravidlo);
        return std::move(*this);
    }
    // With volba 0 the item is checked by its rule alone. Rows sharing another number are put into
    // one exclusive action group when the menus are built.
    Radek&& Zaskrtnuto(std::function<bool()> pravidlo, int32_t volba = 0) && {
        r.Prikaz.Zaskrtnuto = std::move(pravidlo);
        r.Volba = volba;
        return std::move(*this);
    }
    Radek&& Oddelovac() && {
        r.Prikaz.OddelovacPred = true;
        return std::move(*this);
    }
    Radek&& Skryty() && {
        r.Prikaz.Skryty = true;
        return std::move(*this);
    }
    // The button's icon is taken from the command, so a row with a tool bar button normally sets
    // Ikona as well. With oddelovac a vertical line is drawn before the button.
    Radek&& Nastroj(const char* jmeno, const char* napoveda, bool oddelovac = false) && {
        r.Nastroj = jmeno;
        r.NapovedaNastroje = napoveda;
        r.OddelovacNastroju = oddelovac;
        return std::move(*this);
    }
    // poradi is the button's position in the sidebar and is independent of where the row stands in
    // the table.
    Radek&& Navigace(const char* jmeno, const char* titulek, int32_t poradi) && {
        r.Navigace = jmeno;
        r.TitulekNavigace = titulek;
        r.PoradiNavigace = poradi;
        return std::move(*this);
    }
};

// A command that opens a page is enabled once the program has the page.
std::function<bool()> Stranka(const char* stranka) {
    // The lambda keeps the pointer and not the text, so the name must be a literal or a constant
    // that lives as long as the rule. The page register is asked at each call, which lets a page
    // registered later still enable its command.
    return [stranka] { return JeStrankaRegistrovana(stranka); };
}

QKeySequence Zkratka(QKeyCombination kombinace) {
    return QKeySequence(kombinace);
}

// The keypad modifier is part of the shortcut, which keeps Ctrl+1 on the main row of digits from
// matching it.
QKeySequence CtrlNumerickaKlavesa(Qt::Key klavesa) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, klavesa));
}

}  // namespace

// The lambdas capture the command groups and the settings by reference, so these must outlive the
// actions built from the returned rows.
std::vector<TNRadekPrikazu> TabulkaPrikazu(const TNSkupinyPrikazu& s) {
    TNProstredi& p = s.P;
    TNSetup& setup = p.Setup;
    PrikazySouboru& soubor = s.Soubor;
    PrikazyKontaktu& kontakty = s.Kontakty;
    PrikazyZalozek& zalozky = s.Zalozky;
    PrikazyZaznamu& zaznamy = s.Zaznamy;
    PrikazyZobrazeni& zobrazeni = s.Zobrazeni;
    // A local copy, which the page handlers copy again. Capturing it by reference would leave them
    // with a dangling one once this function returns.
    const OtevreniStranky otevri = s.Otevri;
    // A command that opens a page, enabled once the program has the page.
    const auto naStranku = [otevri](M misto, const char* jmeno, const char* titulek, const char* nazev,
                                    int32_t index = 0, int32_t druh = 0) {
        // The same name opens the page and decides whether the command is enabled, so the two
        // cannot drift apart. The return type is deduced as a plain Radek, so the row is moved out
        // of the temporary before that dies.
        return Radek(misto, jmeno, titulek, [otevri, nazev, index, druh] { otevri(nazev, index, druh); })
            .Povoleno(Stranka(nazev));
    };
    // Reads the switch anew at each call, so a check mark follows the setting whoever changed it.
    // The key is captured by reference and therefore has to be a lasting object, like the
    // constants in nastaveni.
    const auto zapnuto = [&setup](const KlicPrepinace& klic) {
        return [&setup, &klic] { return setup.Vrat(klic); };
    };
    const auto vybran = [&zaznamy] { return zaznamy.JeVybranZaznam(); };
    // For commands that open a page about the selected record: without a selection, or without the
    // page, they stay disabled.
    const auto vybranAStranka = [&zaznamy](const char* nazev) {
        return [&zaznamy, nazev] { return zaznamy.JeVybranZaznam() && JeStrankaRegistrovana(nazev); };
    };
    const auto kos = [&zaznamy] { return zaznamy.JeKosZobrazen(); };
    // Gives the handler that sets a display mode and the rule that recognises it, as a pair, so
    // both are bound to the same r. The rule goes through RezimZobrazeni and not the raw number,
    // so a stored value outside the four modes, such as 7, checks the basic mode.
    const auto rezim = [&zobrazeni, &setup](TNRezimZobrazeni r) {
        return std::pair{[&zobrazeni, r] { zobrazeni.NastavRezim(r); },
                         [&setup, r] { return RezimZobrazeni(setup) == r; }};
    };
    // The same pair for the sidebar, but here the rule compares the stored number directly. There
    // is no fallback: a stored 2 checks the item on the right, while a stored 1 matches none of
    // the three places.
    const auto sidebar = [&zobrazeni, &setup](TNPoziceSidebaru pozice) {
        return std::pair{[&zobrazeni, pozice] { zobrazeni.NastavSidebar(pozice); },
                         [&setup, pozice] {
                             return setup.Vrat(nastaveni::PoziceSidebaru2) == static_cast<int32_t>(pozice);
                         }};
    };
    // Any number but 0 would do, as long as no other set of radio items in the table uses it.
    constexpr int32_t VolbaSidebaru = 1;

    std::vector<TNRadekPrikazu> t;
    // Moves the finished row out of the chain's temporary while that is still alive. The order of
    // these calls is the order of the table.
    const auto pridej = [&t](Radek&& radek) { t.push_back(std::move(radek.r)); };

    // Soubor
    pridej(Radek(M::Soubor, "mnuNovy", "&Nová databáze", [&soubor] { soubor.Novy(); })
               .Ikona(I::NovySoubor)
               .Nastroj("btnNovy", "Nový soubor databáze"));
    pridej(Radek(M::Soubor, "mnuOtevrit", "&Otevřít...", [&soubor] { soubor.Otevrit(); })
               .Zkratka(Zkratka(Qt::CTRL | Qt::Key_O))
               .Ikona(I::Otevrit)
               .Nastroj("btnOtevrit", "Otevřít soubor databáze"));
    pridej(Radek(M::Soubor, "mnuUlozit", "&Uložit", [&soubor] { soubor.Ulozit(); })
               .Zkratka(Zkratka(Qt::CTRL | Qt::Key_S))
               .Ikona(I::Ulozit)
               .Nastroj("btnUlozit", "Uložit soubor databáze"));
    pridej(Radek(M::Soubor, "mnuUlozitJako", "Uložit &jako...", [&soubor] {
               soubor.UlozitJako();
           }).Zkratka(Zkratka(Qt::CTRL | Qt::Key_D)));
    // The separator belongs to the row below it: it is drawn before this item, so moving the row
    // moves the line too.
    pridej(Radek(M::Soubor, "mnuTisk", "T&isk...", [&soubor] { soubor.Tisk(); })
               .Zkratka(Zkratka(Qt::CTRL | Qt::Key_P))
               .Oddelovac());
    pridej(Radek(M::Soubor, "mnuNahledTisku", "Ná&hled tisku...", [&soubor] { soubor.NahledTisku(); }));
    pridej(
        Radek(M::Soubor, "mnuExportPdf", "&Exportovat do PDF...", [&soubor] { soubor.ExportovatDoPdf(); }));
    pridej(
        Radek(M::Soubor, "mnuImportovat", "I&mportovat...", [&soubor] { soubor.Importovat(); }).Oddelovac());
    pridej(Radek(M::Soubor, "mnuExportovat", "E&xportovat...", [&soubor] { soubor.Exportovat(); }));
    // The check mark shows what Slozky reports about the installation and not a switch in the
    // settings, unlike the check items built with zapnuto.
    pridej(Radek(M::Soubor, "mnuFlashDisk", "&Tato instalace je umístěna na přenosném flash disku...",
                 [&soubor] { soubor.PrepniFlashDisk(); })
               .Zaskrtnuto([&p] { return p.Slozky.Prenosna(); })
               .Oddelovac());
    pridej(Radek(M::Soubor, "mnuAktualniSouborDatabaze", "&Cesta aktuálního souboru databáze...",
                 [&soubor] { soubor.UkazCestu(); }));
    // The init capture binds a reference to the Zavreni member itself, so the lambda does not hold
    // on to s.
    pridej(Radek(M::Soubor, "mnuKonec", "&Konec", [&zavreni = s.Zavreni] { zavreni.Konec(); }).Oddelovac());
    // The menu itself answers Ctrl+N by opening.
    pridej(Radek(M::Okno, "mnuSouborOtevritMenu", "Soubor", s.OtevriMenuSoubor)
               .Zkratka(Zkratka(Qt::CTRL | Qt::Key_N)));

    // Úpravy: the commands shared with the universal dialog, acting on the focused control.
    constexpr std::tuple<std::string_view, const char*, const char*> NastrojeUprav[] = {
        {"mnuKopirovat", "btnKopirovat", "Kopírovat"},
        {"mnuVyjmout", "btnVyjmout", "Vyjmout"},
        {"mnuVlozit", "btnVlozit", "Vložit"},
        {"mnuOdstranit", "btnOdstranit", "Odstranit"},
    };
    // A function is passed rather than a widget, because the focused control is not known while
    // the table is being built and changes afterwards.
    for (TNPrikaz& prikaz : PrikazyUprav::MenuUpravy([] { return QApplication::focusWidget(); })) {
        Radek radek(M::Upravy, std::move(prikaz));
        for (const auto& [akce, tlacitko, napoveda] : NastrojeUprav) {
            // The name is read from the row, since prikaz has already been moved from. A command
            // that matches no entry gets no tool bar button, and the buttons follow the order of
            // MenuUpravy, not that of NastrojeUprav.
            if (akce == radek.r.Prikaz.Jmeno) {
                // std::move is only a cast here: Nastroj writes into radek itself and its result
                // is dropped, so the row is still whole when it is appended below. The last
                // argument is true just for mnuKopirovat, which puts a line before that button.
                std::move(radek).Nastroj(tlacitko, napoveda, akce == "mnuKopirovat");
            }
        }
        pridej(std::move(radek));
    }

    // Zobrazit. The display modes are check items (one of them checked by its rule), the
    // sidebar's places radio items.
    for (auto [jmeno, titulek, r] :
         {std::tuple{"mnuZobrZakladni", "&Základní s náhledy", TNRezimZobrazeni::Zakladni},
          std::tuple{"mnuZobrBezNahledu", "&Bez náhledů", TNRezimZobrazeni::BezNahledu},
          std::tuple{"mnuZobrPujcovna", "&Půjčovna", TNRezimZobrazeni::Pujcovna},
          std::tuple{"mnuZobrVlastni", "&Vlastní", TNRezimZobrazeni::Vlastni}}) {
        auto [obsluha, zaskrtnuto] = rezim(r);
        // No group number is given, so these four items are in no action group; that just one is
        // checked comes from the rules, as the setting yields one mode at a time.
        pridej(Radek(M::Zobrazit, jmeno, titulek, obsluha).Zaskrtnuto(zaskrtnuto));
    }
    pridej(Radek(M::Zobrazit, "mnuNastaveniSloupcu", "&Sloupce...",
                 [&zobrazeni] { zobrazeni.NastaveniSloupcu(); })
               .Povoleno(Stranka(stranka::Sloupce))
               .Oddelovac());
    pridej(Radek(M::Zobrazit, "mnuDalsiZalozku", "&Další záložku", [&zalozky] { zalozky.DalsiZalozka(); })
               .Zkratka(Zkratka(Qt::CTRL | Qt::Key_Tab))
               .Oddelovac());
    // Shift+Tab reaches the widgets as Backtab, but a shortcut of Backtab is never matched
    // (and reads "Ctrl+Shift+Backtab" in the menu); Qt matches the press as Ctrl+Shift+Tab.
    pridej(Radek(M::Zobrazit, "mnuPredchoziZalozku", "Př&edchozí záložku", [&zalozky] {
               zalozky.PredchoziZalozka();
           }).Zkratka(Zkratka(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)));
    pridej(Radek(M::Zobrazit, "mnuZobrNahled", "&Náhled záznamu", [&zobrazeni] { zobrazeni.PrepniNahled(); })
               .Zaskrtnuto(zapnuto(nastaveni::ZobrazitNahled))
               .Oddelovac());
    // The first of these rows also creates the submenu, which fixes its place in Zobrazit: after
    // the record preview and before the status bar item. Moving the loop would move the submenu.
    for (auto [jmeno, titulek, pozice] :
         {std::tuple{"mnuSidebarSkryt", "&Skrýt", TNPoziceSidebaru::Skryty},
          std::tuple{"mnuSidebarVlevo", "&Vlevo", TNPoziceSidebaru::Vlevo},
          std::tuple{"mnuSidebarVpravo", "V&pravo", TNPoziceSidebaru::Vpravo}}) {
        auto [obsluha, zaskrtnuto] = sidebar(pozice);
        // The shared number puts the three places into one exclusive group.
        pridej(Radek(M::Sidebar, jmeno, titulek, obsluha).Zaskrtnuto(zaskrtnuto, VolbaSidebaru));
    }
    pridej(Radek(M::Zobrazit, "mnuZobrazitStavovyRadek", "S&tavový řádek", [&zobrazeni] {
               zobrazeni.PrepniStavovyRadek();
           }).Zaskrtnuto(zapnuto(nastaveni::ZobrazovatStavovyRadek)));

    // Databáze
    pridej(
        Radek(M::Databaze, "mnuDBNovyZaznam", "&Přidat nový záznam...", [&zaznamy] { zaznamy.NovyZaznam(); })
            .Zkratka(Zkratka(Qt::Key_F2))
            .Ikona(I::NovyZaznam)
            .Povoleno(Stranka(stranka::PridatZaznam))
            .Nastroj("btnNovyZaznam", "Přidat nový záznam do databáze", true));
    // With NumLock off the keypad's 1, 2 and 3 report End, Down and PageDown: the same
    // keys under the user's fingers, so they add a record just as well.
    pridej(Radek(M::DatabazePrimo, "mnuDBNovyAudio", "&Audio...",
                 [&zaznamy] { zaznamy.NovyZaznamPrimo(TypAudio); })
               .Zkratka(CtrlNumerickaKlavesa(Qt::Key_1), {CtrlNumerickaKlavesa(Qt::Key_End)})
               .Povoleno(Stranka(stranka::ZaznamAudioVideoKniha))
               .Navigace("btnPridatAudio", "Přidat nové Audio", 1));
    pridej(Radek(M::DatabazePrimo, "mnuDBNovyVideo", "&Video...",
                 [&zaznamy] { zaznamy.NovyZaznamPrimo(TypVideo); })
               .Zkratka(CtrlNumerickaKlavesa(Qt::Key_2), {CtrlNumerickaKlavesa(Qt::Key_Down)})
               .Povoleno(Stranka(stranka::ZaznamAudioVideoKniha))
               .Navigace("btnPridatVideo", "Přidat nové Video", 2));
    pridej(Radek(M::DatabazePrimo, "mnuDBNovyKniha", "&Kniha...",
                 [&zaznamy] { zaznamy.NovyZaznamPrimo(TypKniha); })
               .Zkratka(CtrlNumerickaKlavesa(Qt::Key_3), {CtrlNumerickaKlavesa(Qt::Key_PageDown)})
               .Povoleno(Stranka(stranka::ZaznamAudioVideoKniha))
               .Navigace("btnPridatKnihu", "Přidat novou Knihu", 3));
    // Needs a selected record as well as the page. The sidebar button mirrors the enabled state of
    // the action, so it goes grey together with the menu item.
    pridej(Radek(M::Databaze, "mnuDBUpravitZaznam", "&Upravit záznam / Detail...",
                 [&zaznamy] { zaznamy.Upravit(); })
               .Povoleno(vybranAStranka(stranka::ZaznamAudioVideoKniha))
               .Navigace("btnUpravitZaznam", "Upravit záznam / Detail", 4));
    pridej(Radek(M::Databaze, "mnuDBDuplikovatZaznam", "&Duplikovat záznam...", [&zaznamy] {
               zaznamy.Duplikovat();
           }).Povoleno(vybran));
    pridej(Radek(M::Databaze, "mnuDBVymazatZaznam", "&Vymazat záznam...", [&zaznamy] {
               zaznamy.Vymazat();
           }).Povoleno(vybran));
    // Depends on the bin being shown and not on a selection, so the rule differs from its
    // neighbours.
    pridej(Radek(M::Databaze, "mnuDBObnovitZaznam", "&Obnovit vymazaný záznam...", [&zaznamy] {
               zaznamy.Obnovit();
           }).Povoleno(kos));
    pridej(Radek(M::Databaze, "mnuDBPrehledPujcek", "Př&ehled půjček...",
                 [&zaznamy] { zaznamy.PrehledPujcek(); })
               .Povoleno(Stranka(stranka::Pujcky))
               .Oddelovac()
               .Navigace("btnPrehledPujcek", "Přehled půjček", 6));
    // Menu and sidebar order differ here: the loans overview stands above this item in the menu,
    // but its sidebar number is 6 against 5 here, so in the sidebar this button comes first.
    pridej(
        Radek(M::Databaze, "mnuDBPujcitVratit", "Půjči&t / Vrátit...", [&zaznamy] { zaznamy.PujcitVratit(); })
            .Povoleno(vybranAStranka(stranka::Pujcka))
            .Navigace("btnPujcitVratit", "Půjčit / Vrátit", 5));
    pridej(Radek(M::Databaze, "mnuDBKartaZaznamu", "Vytisknout ka&rtu záznamu...", [&zaznamy] {
               zaznamy.VytisknoutKartu();
           }).Povoleno(vybran));
    pridej(naStranku(M::Databaze, "mnuDBKategorie", "&Kategorie...", stranka::Kategorie).Oddelovac());
    pridej(naStranku(M::Databaze, "mnuDBKlicovaSlova", "K&líčová slova...", stranka::KlicovaSlova));
    pridej(naStranku(M::Databaze, "mnuDBStatistika", "Stat&istika...", stranka::Statistika).Oddelovac());
    // Alt+Enter by either Enter key: the keypad's is Key_Enter, the main one Key_Return.
    pridej(Radek(M::Databaze, "mnuDBVlastnosti", "Vla&stnosti...", [&soubor] { soubor.Vlastnosti(); })
               .Zkratka(Zkratka(Qt::ALT | Qt::Key_Enter), {Zkratka(Qt::ALT | Qt::Key_Return)})
               .Povoleno(Stranka(stranka::VlastnostiDatabaze))
               .Oddelovac());

    // Kontakty
    pridej(naStranku(M::Kontakty, "mnuAdresarKontaktu", "&Adresář kontaktů...", stranka::Adresar, -1, -1)
               .Zkratka(Zkratka(Qt::Key_F5))
               .Ikona(I::Kontakty)
               .Nastroj("btnAdresarKontaktu", "Adresář kontaktů")
               .Navigace("btnAdresarKontaktu", "Adresář kontaktů", 7));
    // The first row of this place creates the contacts file submenu, so it lands between the
    // address book and the item for a new contact.
    pridej(Radek(M::SouborKontaktu, "mnuSouborKontaktuNovy", "&Nový...", [&kontakty] { kontakty.Novy(); }));
    pridej(Radek(M::SouborKontaktu, "mnuSouborKontaktuOtevrit", "&Otevřít...",
                 [&kontakty] { kontakty.Otevrit(); }));
    pridej(
        Radek(M::SouborKontaktu, "mnuSouborKontaktuUlozit", "&Uložit", [&kontakty] { kontakty.Ulozit(); }));
    pridej(Radek(M::SouborKontaktu, "mnuSouborKontaktuUlozitJako", "Uložit &jako...",
                 [&kontakty] { kontakty.UlozitJako(); }));
    pridej(Radek(M::SouborKontaktu, "mnuCestaKontaktu", "&Cesta aktuálního souboru kontaktů...", [&kontakty] {
               kontakty.UkazCestu();
           }).Oddelovac());
    // The two numbers reach the page opener unchanged. They differ from the address book's pair of
    // -1 and -1 in the last one, which is 0 here.
    pridej(
        naStranku(M::Kontakty, "mnuPridatNovyKontakt", "&Přidat nový kontakt...", stranka::NovyKontakt, -1, 0)
            .Zkratka(Zkratka(Qt::CTRL | Qt::SHIFT | Qt::Key_N))
            .Oddelovac());
    pridej(naStranku(M::Kontakty, "mnuUpravitSkupinyKontaktu", "&Upravit skupiny kontaktů...",
                     stranka::SkupinyKontaktu));

    // Zálohování
    pridej(Radek(M::Zalohovani, "mnuZalohovatDB", "&Jednorázově zálohovat databázi Diskotar...",
                 [&soubor] { soubor.Zalohovat(); }));
    pridej(Radek(M::Zalohovani, "mnuObnovitDB", "&Obnovit databázi Diskotar ze zálohy...",
                 [&soubor] { soubor.ObnovitZeZalohy(); }));
    pridej(Radek(M::Zalohovani, "mnuPovolitAutomatickeZalohovaniDB",
                 "&Povolit automatické zálohování DB Diskotar",
                 [&soubor] { soubor.PrepniAutomatickeZalohovani(); })
               .Zaskrtnuto(zapnuto(nastaveni::PovolitZalohovaniMediaListu)));
    // Both backup settings commands open the same page; the index tells them apart, 0 for the
    // database here and 1 for the contacts below.
    pridej(naStranku(M::Zalohovani, "mnuNastavitAutomatickeZalohovaniDB",
                     "&Nastavení automatického zálohování DB Diskotar...", stranka::AutomatickeZalohovani,
                     0));
    pridej(Radek(M::Zalohovani, "mnuZalohovatKontakty", "Jednorázově zálohovat databázi &kontaktů...",
                 [&kontakty] { kontakty.Zalohovat(); })
               .Oddelovac());
    pridej(Radek(M::Zalohovani, "mnuObnovitKontakty", "Obnovit databázi kon&taktů ze zálohy...",
                 [&kontakty] { kontakty.ObnovitZeZalohy(); }));
    pridej(Radek(M::Zalohovani, "mnuPovolitAutomatickeZalohovaniKontaktu",
                 "Po&volit automatické zálohování kontaktů",
                 [&kontakty] { kontakty.PrepniAutomatickeZalohovani(); })
               .Zaskrtnuto(zapnuto(nastaveni::PovolitZalohovaniKontaktu)));
    pridej(naStranku(M::Zalohovani, "mnuNastavitAutomatickeZalohovaniKontaktu",
                     "N&astavení automatického zálohování kontaktů...", stranka::AutomatickeZalohovani, 1));

    // Nastavení
    pridej(Radek(M::Nastaveni, "mnuLogin", "&Odhlásit / Přihlásit uživatele...", s.Odhlasit)
               .Povoleno(Stranka(stranka::Login))
               .Zkratka(Zkratka(Qt::Key_F9)));
    pridej(naStranku(M::Nastaveni, "mnuProxyServer", "&Proxy server...", stranka::Proxy));
    pridej(naStranku(M::Nastaveni, "mnuEmailovyUcet", "&E-mailový účet...", stranka::EmailovyUcet));
    pridej(Radek(M::Nastaveni, "mnuPovolitZvuk", "Povolit &zvuk", [&zobrazeni] { zobrazeni.PrepniZvuk(); })
               .Zaskrtnuto(zapnuto(nastaveni::PovolitZvuk))
               .Oddelovac());
    pridej(
        Radek(M::Nastaveni, "mnuZobrDoporucit", "Zobrazovat odkaz &Doporučit program známému", [&zobrazeni] {
            zobrazeni.PrepniDoporuceni();
        }).Zaskrtnuto(zapnuto(nastaveni::ZobrazovatOdkazDoporucitProgramZnamemu)));
    // The init capture refers to the Online member directly, as the row for ending the program
    // does with Zavreni.
    pridej(Radek(M::Nastaveni, "mnuPovolitAutomatickouAktualizaci", "Povolit &automatickou aktualizaci",
                 [&online = s.Online] { online.PrepniAutomatickouAktualizaci(); })
               .Zaskrtnuto(zapnuto(nastaveni::PovolitAutomatickouAktualizaci)));

    // Nápověda
    pridej(Radek(M::Napoveda, "mnuUzivatelskaPrirucka", "&Uživatelská příručka...")
               .Zkratka(Zkratka(Qt::Key_F1))
               .Ikona(I::Napoveda)
               .Skryty()
               .Nastroj("btnNapoveda", "Uživatelská příručka", true));
    pridej(Radek(M::Napoveda, "mnuCastoKladeneDotazy", "Často kladené &dotazy...")
               .Zkratka(Zkratka(Qt::CTRL | Qt::Key_F1))
               .Skryty());
    pridej(naStranku(M::Napoveda, "mnuOProgramu", "&O programu...", stranka::OProgramu)
               .Zkratka(Zkratka(Qt::SHIFT | Qt::Key_F1)));
    pridej(naStranku(M::Napoveda, "mnuKontaktNaVyrobce", "&Kontakt na výrobce programu...",
                     stranka::KontaktNaVyrobce)
               .Zkratka(Zkratka(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)));
    // The address is read from the settings at the moment of the click, so a changed setting takes
    // effect without rebuilding the table. The view is copied into a string of its own for the
    // call, and true asks for the referrer code.
    pridej(Radek(M::Napoveda, "mnuHomepage", "Domovská &www stránka programu...", [&p] {
               p.OtevriWebovouStranku(std::string(p.Setup.Vrat(nastaveni::Homepage).Pohled()), true);
           }).Zkratka(Zkratka(Qt::CTRL | Qt::Key_H)));
    pridej(naStranku(M::Napoveda, "mnuDoporucit", "Doporučit program &známému...", stranka::DoporucitProgram)
               .Oddelovac());

    // The pop-up menus repeat commands of the menu bar in actions of their own.
    const auto kopie = [&t](M misto, const char* jmeno, std::string_view vzor,
                            const char* titulek = nullptr) {
        // vzor must name a row that is already in t, because the result is used without comparing
        // it to the end. That is why the pop-up rows stand after the menu bar's, and why renaming
        // a command means changing its name here too.
        const auto radek = std::find_if(t.begin(), t.end(),
                                        [vzor](const TNRadekPrikazu& r) { return r.Prikaz.Jmeno == vzor; });
        Radek novy(misto, jmeno, titulek ? titulek : radek->Prikaz.Titulek, radek->Prikaz.Obsluha);
        // Only the caption, the handler and the enabling rule are carried over. The shortcut must
        // stay behind: two actions with the same key in one window are ambiguous to Qt, and
        // neither would be triggered. The check rule, icon and separator are not copied either.
        novy.r.Prikaz.Povoleno = radek->Prikaz.Povoleno;
        return novy;
    };
    // The copies need names of their own, since the actions are later stored in a map by name and
    // a second action with the same name would not get in.
    for (auto [jmeno, vzor] : {std::pair{"pmnuDBNovyZaznam", "mnuDBNovyZaznam"},
                               std::pair{"pmnuDBUpravitZaznam", "mnuDBUpravitZaznam"},
                               std::pair{"pmnuDBDuplikovatZaznam", "mnuDBDuplikovatZaznam"},
                               std::pair{"pmnuDBVymazatZaznam", "mnuDBVymazatZaznam"},
                               std::pair{"pmnuDBObnovitZaznam", "mnuDBObnovitZaznam"},
                               std::pair{"pmnuDBPujcitVratit", "mnuDBPujcitVratit"},
                               std::pair{"pmnuDBKartaZaznamu", "mnuDBKartaZaznamu"}}) {
        pridej(kopie(M::PopupMediaList, jmeno, vzor));
    }
    pridej(Radek(M::PopupSloupce, "pmnuObnovitSloupce", "&Obnovit výchozí nastavení sloupců",
                 [&zobrazeni] { zobrazeni.ObnovitSloupce(); }));
    // Same command under a longer caption: "&Sloupce..." in the menu Zobrazit reads "&Nastavení
    // sloupců..." in this pop-up.
    pridej(kopie(M::PopupSloupce, "pmnuNastaveniSloupcu", "mnuNastaveniSloupcu", "&Nastavení sloupců..."));
    pridej(kopie(M::PopupDoporuceni, "pmnuDoporucit", "mnuDoporucit"));
    // The original is a check item that toggles the link. As the copy has no check rule, it
    // appears as a plain command, and its caption names what the toggle does while the link is
    // shown.
    pridej(kopie(M::PopupDoporuceni, "pmnuSkrytDoporuceni", "mnuZobrDoporucit", "&Skrýt"));
    return t;
}

}  // namespace diskotar
