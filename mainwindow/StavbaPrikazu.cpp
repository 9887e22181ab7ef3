/*
 * Turns the rows of the command table into a window's menus, actions and buttons. The menus of the
 * bar and the pop-ups come first, then one QAction per row, put into the menu of its place or on
 * the window itself, and last the tool bar and sidebar buttons, which find their action by row
 * number. A button runs no handler of its own: it triggers the action, so a command acts alike
 * from menu, shortcut and button. Qt parents under okno own the widgets and actions; the returned
 * struct only points to them.
 */
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/StavbaPrikazu.h"

namespace diskotar {

namespace {

// The menus by place: the designed object name, the caption, and the menu a submenu
// opens from (the menu bar for the others).
struct TNMenuOkna {
    TNMisto Misto;
    const char* Jmeno;
    const char* Titulek;
    std::optional<TNMisto> Rodic;
};

// Entries without a parent appear in the menu bar in this order. The place of a submenu is decided
// by the command table instead, and its parent must be a menu that exists before the submenu's
// first command comes.
constexpr TNMenuOkna MenuOkna[] = {
    {TNMisto::Soubor, "mnuSoubor", "&Soubor", std::nullopt},
    {TNMisto::Upravy, "mnuUpravy", "Ú&pravy", std::nullopt},
    {TNMisto::Zobrazit, "mnuZobrazit", "&Zobrazit", std::nullopt},
    {TNMisto::Databaze, "mnuDatabaze", "&Databáze", std::nullopt},
    {TNMisto::Kontakty, "mnuKontakty", "&Kontakty", std::nullopt},
    {TNMisto::Zalohovani, "mnuZalohovani", "Zá&lohování", std::nullopt},
    {TNMisto::Nastaveni, "mnuNastaveni", "&Nastavení", std::nullopt},
    {TNMisto::Napoveda, "mnuNapoveda", "Nápo&věda", std::nullopt},
    {TNMisto::Sidebar, "mnuSidebar", "P&ostranní panel", TNMisto::Zobrazit},
    {TNMisto::DatabazePrimo, "mnuDBNovyPrimo", "Přidat nový záznam pří&mo", TNMisto::Databaze},
    {TNMisto::SouborKontaktu, "mnuSouborKontaktu", "&Soubor kontaktů", TNMisto::Kontakty},
};

// Buttons follow the enabled state of their command.
void Sleduj(QWidget* tlacitko, QAction* akce) {
    // The changed signal reports later changes only, so the starting state has to be copied by
    // hand.
    tlacitko->setEnabled(akce->isEnabled());
    QObject::connect(akce, &QAction::changed, tlacitko,
                     [tlacitko, akce] { tlacitko->setEnabled(akce->isEnabled()); });
}

}  // namespace

TNPrikazyOkna PostavPrikazy(QMainWindow& okno, const TNPlochaOkna& plocha,
                            const std::vector<TNRadekPrikazu>& tabulka,
                            const std::function<void()>& poProvedeni) {
    TNPrikazyOkna vysledek;
    std::map<TNMisto, QMenu*>& menuMist = vysledek.Menu;
    QMenuBar* lista = okno.menuBar();
    // The menu bar's menus exist in their order from the start; a submenu joins its
    // menu where its first command comes.
    for (const TNMenuOkna& m : MenuOkna) {
        if (!m.Rodic) {
            QMenu* menu = lista->addMenu(Qs(m.Titulek));
            menu->setObjectName(Qs(m.Jmeno));
            menuMist[m.Misto] = menu;
        }
    }
    for (auto [misto, jmeno] : {std::pair{TNMisto::PopupMediaList, "popupMediaList"},
                                std::pair{TNMisto::PopupSloupce, "popupSloupce"},
                                std::pair{TNMisto::PopupDoporuceni, "popupDoporuceni"}}) {
        auto* menu = new QMenu(&okno);
        menu->setObjectName(Qs(jmeno));
        menuMist[misto] = menu;
    }
    // Finds the menu of a place and creates a submenu on first use. A place with no entry in
    // MenuOkna, such as TNMisto::Okno, gives nullptr.
    const auto menuMista = [&menuMist](TNMisto misto) -> QMenu* {
        if (const auto it = menuMist.find(misto); it != menuMist.end()) {
            return it->second;
        }
        const auto m = std::find_if(std::begin(MenuOkna), std::end(MenuOkna),
                                    [misto](const TNMenuOkna& x) { return x.Misto == misto; });
        if (m == std::end(MenuOkna)) {
            return nullptr;
        }
        // Only submenus get this far, as the other entries are already in the map; that is why
        // Rodic may be dereferenced. A parent not yet in the map would make at() throw.
        QMenu* podmenu = menuMist.at(*m->Rodic)->addMenu(Qs(m->Titulek));
        podmenu->setObjectName(Qs(m->Jmeno));
        menuMist[misto] = podmenu;
        return podmenu;
    };

    std::map<int32_t, QActionGroup*> volby;
    for (const TNRadekPrikazu& radek : tabulka) {
        QAction* akce = VytvorAkci(radek.Prikaz, &okno, true, poProvedeni);
        if (radek.Volba != 0) {
            // The first row with a given number gets a null pointer here; taking it by reference
            // stores the new group for the rows that follow. A QActionGroup is exclusive by
            // default, so checking one action unchecks the others.
            QActionGroup*& skupina = volby[radek.Volba];
            if (!skupina) {
                skupina = new QActionGroup(&okno);
            }
            skupina->addAction(akce);
        }
        if (QMenu* menu = menuMista(radek.Misto)) {
            if (radek.Prikaz.OddelovacPred) {
                menu->addSeparator();
            }
            menu->addAction(akce);
        } else {
            // Without a menu the action must still belong to a widget, or its shortcut would not
            // work.
            okno.addAction(akce);
        }
        // One action is pushed for each row, with no exceptions, because the loops below use the
        // row number as the index.
        vysledek.AkceRadku.push_back(akce);
        vysledek.Akce.emplace(radek.Prikaz.Jmeno, akce);
    }

    // The tool bar: a button for each command that has one, in the table's order.
    auto* radekNastroju = static_cast<QHBoxLayout*>(plocha.pFast->layout());
    // Pairs of the wanted position and the row number. Sorting compares the position first and
    // falls back to the table's order when two are equal.
    std::vector<std::pair<int32_t, size_t>> navigace;
    for (size_t i = 0; i < tabulka.size(); ++i) {
        const TNRadekPrikazu& radek = tabulka[i];
        if (radek.Navigace) {
            navigace.emplace_back(radek.PoradiNavigace, i);
        }
        if (!radek.Nastroj) {
            continue;
        }
        if (radek.OddelovacNastroju) {
            auto* cara = new QFrame(plocha.pFast);
            cara->setFrameShape(QFrame::VLine);
            cara->setFrameShadow(QFrame::Sunken);
            cara->setFixedHeight(22);
            radekNastroju->addSpacing(3);
            radekNastroju->addWidget(cara);
            radekNastroju->addSpacing(3);
        }
        QAction* akce = vysledek.AkceRadku[i];
        auto* b = new QToolButton(plocha.pFast);
        b->setObjectName(Qs(radek.Nastroj));
        b->setAutoRaise(true);
        b->setFixedSize(24, 24);
        b->setIcon(akce->icon());
        b->setIconSize(QSize(20, 20));
        b->setToolTip(Qs(radek.NapovedaNastroje));
        QObject::connect(b, &QToolButton::clicked, akce, &QAction::trigger);
        Sleduj(b, akce);
        radekNastroju->addWidget(b);
    }
    radekNastroju->addStretch(1);

    // The sidebar's navigation buttons, in their own order.
    std::sort(navigace.begin(), navigace.end());
    for (const auto& [poradi, i] : navigace) {
        QAction* akce = vysledek.AkceRadku[i];
        QPushButton* b = PridejNavigaci(plocha, tabulka[i].Navigace, tabulka[i].TitulekNavigace);
        // The action is the context object, so the connection ends with it and the lambda cannot
        // reach a deleted action.
        QObject::connect(b, &QPushButton::clicked, akce, [akce] {
            if (akce->isEnabled()) {
                akce->trigger();
            }
        });
        Sleduj(b, akce);
    }
    return vysledek;
}

}  // namespace diskotar
