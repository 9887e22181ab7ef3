// The menus, the tool bar and the pop-up menus of the main window.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "dialog/PrikazyUprav.h"
#include "dialog/Stranky.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/IkonyNastroju.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"

namespace diskotar {

namespace {

// Commands that open a page of the universal dialog; each is enabled once its page exists.
struct TNPrikazStranky {
    // Key of the command in m_akce, so it has to match, letter for letter, the name that
    // VytvorMenu gives to pridej. A row with another spelling is passed over in silence.
    const char* Akce;
    // Name handed to JeStrankaRegistrovana. Several rows may share one page: the audio, video and
    // book commands all depend on ZaznamAudioVideoKniha.
    const char* Stranka;
};
// A command in the menu bar and its twin in a pop-up menu are two separate actions with their own
// enabled states, so each needs its own row. For example, mnuDBNovyZaznam and pmnuDBNovyZaznam
// both name PridatZaznam. A command that has no row here is left as ZapniPrikazyStranek finds it.
constexpr TNPrikazStranky PrikazyStranek[] = {
    {"mnuDBPrehledPujcek", "Pujcky"},
    {"mnuDBKategorie", "Kategorie"},
    {"mnuDBKlicovaSlova", "KlicovaSlova"},
    {"mnuDBVlastnosti", "VlastnostiDatabaze"},
    {"mnuAdresarKontaktu", "Adresar"},
    {"mnuPridatNovyKontakt", "NovyKontakt"},
    {"mnuUpravitSkupinyKontaktu", "SkupinyKontaktu"},
    {"mnuNastavitAutomatickeZalohovaniDB", "AutomatickeZalohovani"},
    {"mnuNastavitAutomatickeZalohovaniKontaktu", "AutomatickeZalohovani"},
    {"mnuLogin", "Login"},
    {"mnuProxyServer", "Proxy"},
    {"mnuOProgramu", "OProgramu"},
    {"mnuKontaktNaVyrobce", "KontaktNaVyrobce"},
    {"mnuDoporucit", "DoporucitProgram"},
    {"pmnuDoporucit", "DoporucitProgram"},
    {"mnuNastaveniSloupcu", "Sloupce"},
    {"pmnuNastaveniSloupcu", "Sloupce"},
    {"mnuDBNovyZaznam", "PridatZaznam"},
    {"pmnuDBNovyZaznam", "PridatZaznam"},
    {"mnuDBNovyAudio", "ZaznamAudioVideoKniha"},
    {"mnuDBNovyVideo", "ZaznamAudioVideoKniha"},
    {"mnuDBNovyKniha", "ZaznamAudioVideoKniha"},
};

}  // namespace

// Finds something only after VytvorMenu has filled m_akce. Callers test the result for null, so a
// mistyped name shows up as a command that does nothing, not as a crash.
QAction* TfrmMain::Akce(const char* jmeno) const {
    // A lookup with find leaves the map as it is, whereas the index operator would insert an empty
    // entry for an unknown name.
    const auto it = m_akce.find(jmeno);
    return it == m_akce.end() ? nullptr : it->second;
}

// Switches the page commands on or off by asking, for each row of the table, whether its page is
// registered at this moment. It writes both states, so a repeated call brings the actions up to
// date. Each real change makes the action emit changed, which the tool bar and sidebar buttons
// listen to.
void TfrmMain::ZapniPrikazyStranek() {
    for (const auto& prikaz : PrikazyStranek) {
        if (QAction* a = Akce(prikaz.Akce)) {
            a->setEnabled(JeStrankaRegistrovana(prikaz.Stranka));
        }
    }
    // The online commands and the update switch arrive with the online services.
    for (const char* jmeno : {"mnuPovolitAutomatickouAktualizaci"}) {
        if (QAction* a = Akce(jmeno)) {
            a->setEnabled(false);
        }
    }
}

// Has to run before VytvorNastroje, VytvorSidebar and NastavZkratky. They look their actions up by
// name and skip those they don't find, so with the order reversed the buttons would stay
// unconnected and the shortcuts unset, with no error reported. It should run only once, because a
// second run would append every menu to the menu bar again.
void TfrmMain::VytvorMenu() {
    // Builds one command from start to finish: the action, its optional shortcut, its handler, its
    // place and its entry in m_akce. It returns the action so that the caller can go on to set an
    // icon or wrap it in zaskrtavaci.
    const auto pridej = [this](QMenu* menu, const char* jmeno, const char* titulek, QKeySequence zkratka,
                               auto obsluha) {
        // The window is the parent and deletes the action. Adding an action to a menu doesn't hand
        // over ownership.
        auto* a = new QAction(Qs(titulek), this);
        a->setObjectName(Qs(jmeno));
        // An empty sequence, written as {} in the calls, means no shortcut at this point.
        // NastavZkratky gives some of these commands one later.
        if (!zkratka.isEmpty()) {
            a->setShortcut(zkratka);
        }
        // The signal carries the checked state, but the handlers take no argument and so drop it.
        // For a checkable action Qt flips the check mark before it emits triggered, so a handler
        // that reads the action sees the new state.
        connect(a, &QAction::triggered, this, obsluha);
        if (menu) {
            menu->addAction(a);
        } else {
            // A shortcut works only while its action belongs to some widget. A command without a
            // menu, such as mnuSouborOtevritMenu, is therefore attached to the window itself;
            // otherwise its keys would do nothing.
            addAction(a);
        }
        // Names must be unique. A second action under the same name would take over the entry,
        // while the first stayed in its menu, out of reach of Akce and of the enabling rules.
        m_akce[jmeno] = a;
        return a;
    };
    // Makes an action checkable and gives it a starting state. setChecked emits toggled but not
    // triggered, so no handler runs while the menus are being built.
    const auto zaskrtavaci = [](QAction* a, bool zapnuto) {
        a->setCheckable(true);
        a->setChecked(zapnuto);
        return a;
    };

    QMenuBar* lista = menuBar();
    lista->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* soubor = lista->addMenu(Qs("&Soubor"));
    soubor->setObjectName(QStringLiteral("mnuSoubor"));
    pridej(soubor, "mnuNovy", "Nová databáze", {}, [this] {
        mnuNovyClick();
    })->setIcon(IkonaNastroje(TNIkonaNastroje::NovySoubor));
    pridej(soubor, "mnuOtevrit", "Otevřít...", QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        mnuOtevritClick();
    })->setIcon(IkonaNastroje(TNIkonaNastroje::Otevrit));
    pridej(soubor, "mnuUlozit", "Uložit", QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        mnuUlozitClick();
    })->setIcon(IkonaNastroje(TNIkonaNastroje::Ulozit));
    pridej(soubor, "mnuUlozitJako", "Uložit jako...", QKeySequence(Qt::CTRL | Qt::Key_D),
           [this] { mnuUlozitJakoClick(); });
    soubor->addSeparator();
    // The starting check marks in this method are fixed values set at construction; nothing here
    // reads the settings.
    zaskrtavaci(pridej(soubor, "mnuFlashDisk", "Tato instalace je umístěna na přenosném flash disku...", {},
                       [this] { mnuFlashDiskClick(); }),
                false);
    pridej(soubor, "mnuAktualniSouborDatabaze", "Cesta aktuálního souboru databáze...", {},
           [this] { mnuAktualniSouborDatabazeClick(); });
    soubor->addSeparator();
    pridej(soubor, "mnuKonec", "Konec", {}, [this] { mnuKonecClick(); });
    // The menu itself answers Ctrl+N by opening.
    pridej(nullptr, "mnuSouborOtevritMenu", "Soubor", QKeySequence(Qt::CTRL | Qt::Key_N),
           [this, soubor] { menuBar()->setActiveAction(soubor->menuAction()); });

    QMenu* upravy = lista->addMenu(Qs("Ú&pravy"));
    upravy->setObjectName(QStringLiteral("mnuUpravy"));
    // The argument is the case number in PrikazUprav, 0 to 6 in the order of this menu: undo,
    // copy, cut, paste, delete, select all, copy all. A number changed here must be changed in
    // that switch too.
    pridej(upravy, "mnuZpet", "Zpět", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { PrikazUprav(0); });
    upravy->addSeparator();
    pridej(upravy, "mnuKopirovat", "Kopírovat", QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        PrikazUprav(1);
    })->setIcon(IkonaNastroje(TNIkonaNastroje::Kopirovat));
    pridej(upravy, "mnuVyjmout", "Vyjmout", QKeySequence(Qt::CTRL | Qt::Key_X), [this] {
        PrikazUprav(2);
    })->setIcon(IkonaNastroje(TNIkonaNastroje::Vyjmout));
    pridej(upravy, "mnuVlozit", "Vložit", QKeySequence(Qt::CTRL | Qt::Key_V), [this] {
        PrikazUprav(3);
    })->setIcon(IkonaNastroje(TNIkonaNastroje::Vlozit));
    pridej(upravy, "mnuOdstranit", "Odstranit", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] {
        PrikazUprav(4);
    })->setIcon(IkonaNastroje(TNIkonaNastroje::Odstranit));
    upravy->addSeparator();
    pridej(upravy, "mnuVybratVse", "Vybrat vše", QKeySequence(Qt::CTRL | Qt::Key_A),
           [this] { PrikazUprav(5); });
    pridej(upravy, "mnuKopirovatVse", "Kopírovat vše", QKeySequence(Qt::CTRL | Qt::Key_B),
           [this] { PrikazUprav(6); });

    QMenu* zobrazit = lista->addMenu(Qs("&Zobrazit"));
    zobrazit->setObjectName(QStringLiteral("mnuZobrazit"));
    // An action group is exclusive by default, so checking one display mode clears the one checked
    // before. The window owns the group.
    auto* rezimy = new QActionGroup(this);
    for (auto [jmeno, titulek, rezim] :
         {std::tuple{"mnuZobrZakladni", "Základní s náhledy", 0},
          std::tuple{"mnuZobrBezNahledu", "Bez náhledů", 1}, std::tuple{"mnuZobrPujcovna", "Půjčovna", 2},
          std::tuple{"mnuZobrVlastni", "Vlastní", 3}}) {
        // The init-capture copies the mode number into the handler, so each action keeps its own
        // value after the loop has moved on. For mnuZobrPujcovna rezim is 2: its click calls
        // NastavRezimZobrazeni(2), and because 2 is not 0 it starts unchecked. Only
        // mnuZobrZakladni starts checked.
        QAction* a = zaskrtavaci(
            pridej(zobrazit, jmeno, titulek, {}, [this, r = rezim] { NastavRezimZobrazeni(r); }), rezim == 0);
        rezimy->addAction(a);
    }
    zobrazit->addSeparator();
    pridej(zobrazit, "mnuNastaveniSloupcu", "Sloupce...", {}, [this] { mnuNastaveniSloupcuClick(); });
    zobrazit->addSeparator();
    // This command and the next one get their shortcuts in NastavZkratky, not here.
    pridej(zobrazit, "mnuDalsiZalozku", "Další záložku", {}, [this] { mnuDalsiZalozkuClick(); });
    pridej(zobrazit, "mnuPredchoziZalozku", "Předchozí záložku", {}, [this] { mnuPredchoziZalozkuClick(); });
    zobrazit->addSeparator();
    zaskrtavaci(pridej(zobrazit, "mnuZobrNahled", "Náhled záznamu", {}, [this] { mnuZobrNahledClick(); }),
                true);
    QMenu* sidebar = zobrazit->addMenu(Qs("Postranní panel"));
    sidebar->setObjectName(QStringLiteral("mnuSidebar"));
    // A second exclusive group, separate from the display modes, so that choosing a sidebar
    // position doesn't clear the chosen mode.
    auto* pozice = new QActionGroup(this);
    for (auto [jmeno, titulek, hodnota] :
         {std::tuple{"mnuSidebarSkryt", "Skrýt", 0}, std::tuple{"mnuSidebarVlevo", "Vlevo", 4},
          std::tuple{"mnuSidebarVpravo", "Vpravo", 2}}) {
        // The values 0, 4 and 2 are not positions in the menu; they go to mnuSidebarClick as they
        // stand. The item with 4, on the left, starts checked, which agrees with VytvorPlochu
        // putting the sidebar into the left pane of the splitter.
        QAction* a = zaskrtavaci(
            pridej(sidebar, jmeno, titulek, {}, [this, h = hodnota] { mnuSidebarClick(h); }), hodnota == 4);
        pozice->addAction(a);
    }
    zaskrtavaci(pridej(zobrazit, "mnuZobrazitStavovyRadek", "Stavový řádek", {},
                       [this] { mnuZobrazitStavovyRadekClick(); }),
                true);

    QMenu* databaze = lista->addMenu(Qs("&Databáze"));
    databaze->setObjectName(QStringLiteral("mnuDatabaze"));
    pridej(databaze, "mnuDBNovyZaznam", "Přidat nový záznam...", QKeySequence(Qt::Key_F2), [this] {
        mnuDBNovyZaznamClick();
    })->setIcon(IkonaNastroje(TNIkonaNastroje::NovyZaznam));
    QMenu* primo = databaze->addMenu(Qs("Přidat nový záznam přímo"));
    primo->setObjectName(QStringLiteral("mnuDBNovyPrimo"));
    // The three direct commands share one handler and differ only in the number: 1 for audio, 2
    // for video, 3 for a book. The sidebar buttons carry the same numbers in their tag property.
    pridej(primo, "mnuDBNovyAudio", "Audio...", {}, [this] { mnuDBNovyAudioClick(1); });
    pridej(primo, "mnuDBNovyVideo", "Video...", {}, [this] { mnuDBNovyAudioClick(2); });
    pridej(primo, "mnuDBNovyKniha", "Kniha...", {}, [this] { mnuDBNovyAudioClick(3); });
    pridej(databaze, "mnuDBUpravitZaznam", "Upravit záznam / Detail...", {},
           [this] { mnuDBUpravitZaznamClick(); });
    pridej(databaze, "mnuDBDuplikovatZaznam", "Duplikovat záznam...", {},
           [this] { mnuDBDuplikovatZaznamClick(); });
    pridej(databaze, "mnuDBVymazatZaznam", "Vymazat záznam...", {}, [this] { mnuDBVymazatZaznamClick(); });
    pridej(databaze, "mnuDBObnovitZaznam", "Obnovit vymazaný záznam...", {},
           [this] { mnuDBObnovitZaznamClick(); });
    databaze->addSeparator();
    pridej(databaze, "mnuDBPrehledPujcek", "Přehled půjček...", {}, [this] { UniDialog("Pujcky", 0, 0); });
    pridej(databaze, "mnuDBPujcitVratit", "Půjčit / Vrátit...", {}, [] {});
    databaze->addSeparator();
    pridej(databaze, "mnuDBKategorie", "Kategorie...", {}, [this] { UniDialog("Kategorie", 0, 0); });
    pridej(databaze, "mnuDBKlicovaSlova", "Klíčová slova...", {},
           [this] { UniDialog("KlicovaSlova", 0, 0); });
    databaze->addSeparator();
    pridej(databaze, "mnuDBVlastnosti", "Vlastnosti...", {},
           [this] { UniDialog("VlastnostiDatabaze", 0, 0); });

    QMenu* kontakty = lista->addMenu(Qs("&Kontakty"));
    kontakty->setObjectName(QStringLiteral("mnuKontakty"));
    pridej(kontakty, "mnuAdresarKontaktu", "Adresář kontaktů...", QKeySequence(Qt::Key_F5), [this] {
        UniDialog("Adresar", -1, -1);
    })->setIcon(IkonaNastroje(TNIkonaNastroje::Kontakty));
    QMenu* souborKontaktu = kontakty->addMenu(Qs("Soubor kontaktů"));
    souborKontaktu->setObjectName(QStringLiteral("mnuSouborKontaktu"));
    pridej(souborKontaktu, "mnuSouborKontaktuNovy", "Nový...", {}, [this] { mnuSouborKontaktuNovyClick(); });
    pridej(souborKontaktu, "mnuSouborKontaktuOtevrit", "Otevřít...", {},
           [this] { mnuSouborKontaktuOtevritClick(); });
    pridej(souborKontaktu, "mnuSouborKontaktuUlozit", "Uložit", {},
           [this] { mnuSouborKontaktuUlozitClick(); });
    pridej(souborKontaktu, "mnuSouborKontaktuUlozitJako", "Uložit jako...", {},
           [this] { mnuSouborKontaktuUlozitJakoClick(); });
    souborKontaktu->addSeparator();
    pridej(souborKontaktu, "mnuCestaKontaktu", "Cesta aktuálního souboru kontaktů...", {},
           [this] { mnuCestaKontaktuClick(); });
    kontakty->addSeparator();
    pridej(kontakty, "mnuPridatNovyKontakt", "Přidat nový kontakt...", {},
           [this] { UniDialog("NovyKontakt", -1, 0); });
    pridej(kontakty, "mnuUpravitSkupinyKontaktu", "Upravit skupiny kontaktů...", {},
           [this] { UniDialog("SkupinyKontaktu", 0, 0); });

    QMenu* zalohovani = lista->addMenu(Qs("Zá&lohování"));
    zalohovani->setObjectName(QStringLiteral("mnuZalohovani"));
    pridej(zalohovani, "mnuZalohovatDB", "Jednorázově zálohovat databázi Diskotar...", {},
           [this] { mnuZalohovatDBClick(); });
    pridej(zalohovani, "mnuObnovitDB", "Obnovit databázi Diskotar ze zálohy...", {},
           [this] { mnuObnovitDBClick(); });
    zaskrtavaci(
        pridej(zalohovani, "mnuPovolitAutomatickeZalohovaniDB", "Povolit automatické zálohování DB Diskotar",
               {}, [this] { mnuPovolitAutomatickeZalohovaniDBClick(); }),
        false);
    // Both backup settings commands open the same page and differ in the index: 0 here for the
    // database, 1 below for the contacts. They also share one page name in PrikazyStranek, so they
    // are enabled together.
    pridej(zalohovani, "mnuNastavitAutomatickeZalohovaniDB",
           "Nastavení automatického zálohování DB Diskotar...", {},
           [this] { UniDialog("AutomatickeZalohovani", 0, 0); });
    zalohovani->addSeparator();
    pridej(zalohovani, "mnuZalohovatKontakty", "Jednorázově zálohovat databázi kontaktů...", {},
           [this] { mnuZalohovatKontaktyClick(); });
    pridej(zalohovani, "mnuObnovitKontakty", "Obnovit databázi kontaktů ze zálohy...", {},
           [this] { mnuObnovitKontaktyClick(); });
    zaskrtavaci(pridej(zalohovani, "mnuPovolitAutomatickeZalohovaniKontaktu",
                       "Povolit automatické zálohování kontaktů", {},
                       [this] { mnuPovolitAutomatickeZalohovaniKontaktuClick(); }),
                false);
    pridej(zalohovani, "mnuNastavitAutomatickeZalohovaniKontaktu",
           "Nastavení automatického zálohování kontaktů...", {},
           [this] { UniDialog("AutomatickeZalohovani", 1, 0); });

    QMenu* nastaveni = lista->addMenu(Qs("&Nastavení"));
    nastaveni->setObjectName(QStringLiteral("mnuNastaveni"));
    pridej(nastaveni, "mnuLogin", "Odhlásit / Přihlásit uživatele...", QKeySequence(Qt::Key_F9),
           [this] { UniDialog("Login", 0, 0); });
    pridej(nastaveni, "mnuProxyServer", "Proxy server...", {}, [this] { UniDialog("Proxy", 0, 0); });
    nastaveni->addSeparator();
    zaskrtavaci(pridej(nastaveni, "mnuPovolitZvuk", "Povolit zvuk", {}, [this] { mnuPovolitZvukClick(); }),
                true);
    zaskrtavaci(pridej(nastaveni, "mnuZobrDoporucit", "Zobrazovat odkaz Doporučit program známému", {},
                       [this] { mnuZobrDoporucitClick(); }),
                true);
    zaskrtavaci(
        pridej(nastaveni, "mnuPovolitAutomatickouAktualizaci", "Povolit automatickou aktualizaci", {}, [] {}),
        false);

    QMenu* napoveda = lista->addMenu(Qs("Nápo&věda"));
    napoveda->setObjectName(QStringLiteral("mnuNapoveda"));
    QAction* prirucka = pridej(napoveda, "mnuUzivatelskaPrirucka", "Uživatelská příručka...",
                               QKeySequence(Qt::Key_F1), [] {});
    prirucka->setVisible(false);
    QAction* dotazy = pridej(napoveda, "mnuCastoKladeneDotazy", "Často kladené dotazy...",
                             QKeySequence(Qt::CTRL | Qt::Key_F1), [] {});
    dotazy->setVisible(false);
    pridej(napoveda, "mnuOProgramu", "O programu...", QKeySequence(Qt::SHIFT | Qt::Key_F1),
           [this] { UniDialog("OProgramu", 0, 0); });
    pridej(napoveda, "mnuKontaktNaVyrobce", "Kontakt na výrobce programu...",
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), [this] { UniDialog("KontaktNaVyrobce", 0, 0); });
    pridej(napoveda, "mnuHomepage", "Domovská www stránka programu...", QKeySequence(Qt::CTRL | Qt::Key_H),
           [this] { mnuHomepageClick(); });
    napoveda->addSeparator();
    pridej(napoveda, "mnuDoporucit", "Doporučit program známému...", {},
           [this] { UniDialog("DoporucitProgram", 0, 0); });

    // Pop-up menus.
    m_popupMediaList = new QMenu(this);
    m_popupMediaList->setObjectName(QStringLiteral("popupMediaList"));
    // The pop-up entries repeat commands of the menu bar under names with the prefix pmnu and call
    // the same handlers. They are given no shortcut on purpose of uniqueness: if two active
    // actions held the same keys, Qt would treat the press as ambiguous and trigger neither.
    pridej(m_popupMediaList, "pmnuDBNovyZaznam", "Přidat nový záznam...", {},
           [this] { mnuDBNovyZaznamClick(); });
    pridej(m_popupMediaList, "pmnuDBUpravitZaznam", "Upravit záznam / Detail...", {},
           [this] { mnuDBUpravitZaznamClick(); });
    pridej(m_popupMediaList, "pmnuDBDuplikovatZaznam", "Duplikovat záznam...", {},
           [this] { mnuDBDuplikovatZaznamClick(); });
    pridej(m_popupMediaList, "pmnuDBVymazatZaznam", "Vymazat záznam...", {},
           [this] { mnuDBVymazatZaznamClick(); });
    pridej(m_popupMediaList, "pmnuDBObnovitZaznam", "Obnovit vymazaný záznam...", {},
           [this] { mnuDBObnovitZaznamClick(); });
    pridej(m_popupMediaList, "pmnuDBPujcitVratit", "Půjčit / Vrátit...", {}, [] {});

    // Opened by a right click on the list header, which VytvorSeznam connects. The handler there
    // reads the member only at the click, so the menu merely has to exist by then.
    m_popupSloupce = new QMenu(this);
    m_popupSloupce->setObjectName(QStringLiteral("popupSloupce"));
    pridej(m_popupSloupce, "pmnuObnovitSloupce", "Obnovit výchozí nastavení sloupců", {},
           [this] { pmnuObnovitSloupceClick(); });
    pridej(m_popupSloupce, "pmnuNastaveniSloupcu", "Nastavení sloupců...", {},
           [this] { mnuNastaveniSloupcuClick(); });

    // Opened by a right click on the recommendation link, connected in VytvorPlochu.
    m_popupDoporuceni = new QMenu(this);
    m_popupDoporuceni->setObjectName(QStringLiteral("popupDoporuceni"));
    pridej(m_popupDoporuceni, "pmnuDoporucit", "Doporučit program známému...", {},
           [this] { UniDialog("DoporucitProgram", 0, 0); });
    // Runs the same handler as the checkable mnuZobrDoporucit. This action is not checkable
    // itself, and triggering it does not flip the other action's check mark, so the handler is
    // reached with that mark either already changed or still as it was.
    pridej(m_popupDoporuceni, "pmnuSkrytDoporuceni", "Skrýt", {}, [this] { mnuZobrDoporucitClick(); });

    // Must come last: it finds the commands through m_akce, and one added after this call would
    // keep its default enabled state.
    ZapniPrikazyStranek();
}

// Gives further commands their shortcuts once the actions exist. setShortcut replaces whatever the
// action had, so for the commands named here this method has the last word over pridej.
void TfrmMain::NastavZkratky() {
    const auto nastav = [this](const char* jmeno, QKeySequence zkratka) {
        if (QAction* a = Akce(jmeno)) {
            a->setShortcut(zkratka);
            // The keys work wherever the focus is within the main window, but not while another
            // top-level window is active.
            a->setShortcutContext(Qt::WindowShortcut);
        }
    };
    nastav("mnuPridatNovyKontakt", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    nastav("mnuDalsiZalozku", QKeySequence(Qt::CTRL | Qt::Key_Tab));
    // Qt reports the Tab key pressed with Shift as Key_Backtab, so the backward step names that
    // key while the forward one uses Key_Tab.
    nastav("mnuPredchoziZalozku", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab));
    // The keypad modifier ties the shortcut to the digit on the numeric keypad. The digits 1, 2
    // and 3 are also the numbers that these commands pass to mnuDBNovyAudioClick.
    nastav("mnuDBNovyAudio",
           QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_1)));
    nastav("mnuDBNovyVideo",
           QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_2)));
    nastav("mnuDBNovyKniha",
           QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_3)));
    // Key_Return is the main Enter key; the one on the numeric keypad is Key_Enter and is not
    // covered.
    nastav("mnuDBVlastnosti", QKeySequence(Qt::ALT | Qt::Key_Return));
}

// Runs after VytvorMenu, whose actions the buttons drive, and before VytvorPlochu, which puts the
// finished panel at the top of the window.
void TfrmMain::VytvorNastroje() {
    // Created without a parent. It gets one when VytvorPlochu adds it to the layout of the central
    // area, and from then on it is deleted together with that area.
    m_pFast = new PrechodovyPanel(QColor(0xDD, 0xD9, 0xBC), QColor(0xEF, 0xEB, 0xD7));
    m_pFast->setObjectName(QStringLiteral("pFast"));
    m_pFast->NastavHorniLinku(true);
    // The margins take 3 pixels at the top and 3 at the bottom, which leaves 32 - 6 = 26 for the
    // content. The buttons, 24 high, and the separators, 22 high, both fit; a larger button needs
    // a higher panel.
    m_pFast->setFixedHeight(32);
    auto* radek = new QHBoxLayout(m_pFast);
    radek->setContentsMargins(6, 3, 6, 3);
    radek->setSpacing(2);
    // Creates a button that stands for an existing command. The texts and the icon belong to the
    // button, while the behaviour and the enabled state come from the action.
    const auto tlacitko = [&](const char* jmeno, const char* akce, const char* napoveda,
                              TNIkonaNastroje ikona) {
        auto* b = new QToolButton(m_pFast);
        b->setObjectName(Qs(jmeno));
        b->setAutoRaise(true);
        b->setFixedSize(24, 24);
        b->setIcon(IkonaNastroje(ikona));
        b->setIconSize(QSize(20, 20));
        b->setToolTip(Qs(napoveda));
        if (QAction* a = Akce(akce)) {
            // The click is passed on to the action, so the menu item and the button run one
            // handler. Using setDefaultAction instead would replace the button's tooltip and icon
            // with those of the action.
            connect(b, &QToolButton::clicked, a, &QAction::trigger);
            // The changed signal comes with any change of the action, not just of its enabled
            // state; copying the state again does no harm. The button is the context object, so
            // the connection ends with it.
            connect(a, &QAction::changed, b, [b, a] { b->setEnabled(a->isEnabled()); });
            // The first copy has to be made by hand, because ZapniPrikazyStranek changed the
            // actions before this connection existed.
            b->setEnabled(a->isEnabled());
        }
        radek->addWidget(b);
    };
    const auto oddelovac = [&] {
        auto* cara = new QFrame(m_pFast);
        cara->setFrameShape(QFrame::VLine);
        cara->setFrameShadow(QFrame::Sunken);
        cara->setFixedHeight(22);
        radek->addSpacing(3);
        radek->addWidget(cara);
        radek->addSpacing(3);
    };
    tlacitko("btnNovy", "mnuNovy", "Nový soubor databáze", TNIkonaNastroje::NovySoubor);
    tlacitko("btnOtevrit", "mnuOtevrit", "Otevřít soubor databáze", TNIkonaNastroje::Otevrit);
    tlacitko("btnUlozit", "mnuUlozit", "Uložit soubor databáze", TNIkonaNastroje::Ulozit);
    oddelovac();
    tlacitko("btnKopirovat", "mnuKopirovat", "Kopírovat", TNIkonaNastroje::Kopirovat);
    tlacitko("btnVyjmout", "mnuVyjmout", "Vyjmout", TNIkonaNastroje::Vyjmout);
    tlacitko("btnVlozit", "mnuVlozit", "Vložit", TNIkonaNastroje::Vlozit);
    tlacitko("btnOdstranit", "mnuOdstranit", "Odstranit", TNIkonaNastroje::Odstranit);
    oddelovac();
    tlacitko("btnNovyZaznam", "mnuDBNovyZaznam", "Přidat nový záznam do databáze",
             TNIkonaNastroje::NovyZaznam);
    tlacitko("btnAdresarKontaktu", "mnuAdresarKontaktu", "Adresář kontaktů", TNIkonaNastroje::Kontakty);
    oddelovac();
    tlacitko("btnNapoveda", "mnuUzivatelskaPrirucka", "Uživatelská příručka", TNIkonaNastroje::Napoveda);
    // Takes up the remaining width, so the buttons stay together on the left when the window
    // grows.
    radek->addStretch(1);
}

// Carries out an editing command on whichever widget has the focus, so one set of menu items
// serves all fields. The numbers come from the Edit menu in VytvorMenu.
void TfrmMain::PrikazUprav(int prikaz) {
    // This is null when no widget of the application has the focus, and it is passed on unchanged.
    // A click on a tool button doesn't disturb it, because QToolButton accepts focus only from the
    // Tab key by default.
    QWidget* ovladac = QApplication::focusWidget();
    switch (prikaz) {
        case 0:
            PrikazyUprav::Zpet(ovladac);
            break;
        case 1:
            PrikazyUprav::Kopirovat(ovladac);
            break;
        case 2:
            PrikazyUprav::Vyjmout(ovladac);
            break;
        case 3:
            PrikazyUprav::Vlozit(ovladac);
            break;
        case 4:
            PrikazyUprav::Odstranit(ovladac);
            break;
        case 5:
            PrikazyUprav::VybratVse(ovladac);
            break;
        case 6:
            PrikazyUprav::KopirovatVse(ovladac);
            break;
        // A number outside 0 to 6 is ignored.
        default:
            break;
    }
}

}  // namespace diskotar
