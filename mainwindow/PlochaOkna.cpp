/*
 * Builds the widget tree of the main window and returns pointers to its parts in a TNPlochaOkna;
 * it connects no signals. VytvorPlochuOkna lays out the window from top to bottom and calls
 * VytvorNastroje and VytvorSidebar on the way. The widgets belong to their Qt parents, so the
 * returned pointers are valid only as long as the window's central widget lives. PridejNavigaci
 * comes afterwards and adds buttons to the sidebar layout made here.
 */
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "gui/OdkazLabel.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/PlochaOkna.h"
#include "mainwindow/informace/InformacniPruh.h"
#include "mainwindow/informace/StavovyRadek.h"
#include "mainwindow/seznam/PlochaSeznamu.h"

namespace diskotar {

namespace {

// Used both for the window's background and as the upper colour of the sidebar boxes, so that the
// two blend.
const QColor Pozadi(0xEF, 0xEB, 0xD7);

// A box of the sidebar: the heading with its gradient and shadowed caption, and the body.
QWidget* Box(QWidget* rodic, const char* jmeno, const char* jmenoNadpisu, const char* nadpis,
             StinovanyNadpis** popisek, QWidget** telo, const char* jmenoTela) {
    auto* box = new QWidget(rodic);
    box->setObjectName(Qs(jmeno));
    auto* sloupec = new QVBoxLayout(box);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    auto* hlava = new PrechodovyPanel(QColor(0xF1, 0xF3, 0xF5), QColor(0x7B, 0xA2, 0xE7), 0, box);
    hlava->setFixedHeight(24);
    auto* radek = new QHBoxLayout(hlava);
    radek->setContentsMargins(8, 0, 4, 0);
    auto* text = new StinovanyNadpis(Qt::black, Qt::white, hlava);
    text->setObjectName(Qs(jmenoNadpisu));
    // font() gives a copy, so the bold version has to be set back on the heading.
    QFont f = text->font();
    f.setBold(true);
    text->setFont(f);
    text->NastavText(Qs(nadpis));
    radek->addWidget(text);
    sloupec->addWidget(hlava);
    // The body gets no layout here; the caller puts its own on the widget returned through telo.
    auto* obsah = new PrechodovyPanel(Pozadi, QColor(0xDE, 0xD9, 0xBC), 0, box);
    obsah->setObjectName(Qs(jmenoTela));
    sloupec->addWidget(obsah);
    // The heading is optional: the search and filter boxes pass null for it. telo is written in
    // every case and must not be null.
    if (popisek) {
        *popisek = text;
    }
    *telo = obsah;
    return box;
}

QPushButton* NavigacniTlacitko(QWidget* rodic, const char* jmeno, const char* titulek) {
    auto* b = new QPushButton(Qs(titulek), rodic);
    b->setObjectName(Qs(jmeno));
    b->setFlat(true);
    b->setFixedHeight(24);
    b->setCursor(Qt::PointingHandCursor);
    // The style sheet takes over the button's drawing, so the look of the normal, hovered and
    // disabled states has to be given here.
    b->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; text-align: left; padding-left: 6px; font-weight: bold; color: black; "
        "background: transparent; }"
        "QPushButton:hover { color: navy; text-decoration: underline; }"
        "QPushButton:disabled { color: #C0C0C0; }"));
    return b;
}

// Needs o.splitSidebar to exist already, as it becomes the parent of the sidebar. Fills in the
// pointers to the controls of the three boxes.
void VytvorSidebar(TNPlochaOkna& o) {
    o.pSidebar = new QWidget(o.splitSidebar);
    o.pSidebar->setObjectName(QStringLiteral("pSidebar"));
    o.pSidebar->setMinimumWidth(30);
    auto* sloupec = new QVBoxLayout(o.pSidebar);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(5);

    // Each call of Box points this at the body of the new box. The widgets of a box must therefore
    // be created after its own call and before the next one.
    QWidget* telo = nullptr;
    // The caption starts empty, and the heading is kept in o.label2Menu so that its text can be
    // set later.
    sloupec->addWidget(Box(o.pSidebar, "p2Menu0", "label2Menu", "", &o.label2Menu, &telo, "p2Menu1"));
    o.Navigace = new QVBoxLayout(telo);
    o.Navigace->setContentsMargins(4, 4, 4, 4);
    o.Navigace->setSpacing(0);

    sloupec->addWidget(Box(o.pSidebar, "pHledani", "labelHledani", "Hledání", nullptr, &telo, "pHledani0"));
    auto* hledani = new QVBoxLayout(telo);
    hledani->setContentsMargins(8, 8, 8, 8);
    hledani->setSpacing(5);
    o.editHledat = new QLineEdit(telo);
    o.editHledat->setObjectName(QStringLiteral("editHledat"));
    o.editHledat->setMaxLength(512);
    hledani->addWidget(o.editHledat);
    o.comboKdeHledat = new QComboBox(telo);
    o.comboKdeHledat->setObjectName(QStringLiteral("comboKdeHledat"));
    // The order of the entries fixes their indexes, from 0 for all items to 7 for the country of
    // origin. An entry inserted in the middle would shift those after it for any code that goes by
    // index.
    for (const char* polozka : {"Všechny položky", "Název", "Původní název", "Interpret / Režie / Autor",
                                "Popis", "Poznámka", "Jazyk", "Země původu"}) {
        o.comboKdeHledat->addItem(Qs(polozka));
    }
    hledani->addWidget(o.comboKdeHledat);
    // Created without a parent; addLayout below hands it to the box's layout. The stretch at its
    // start pushes the buttons to the right.
    auto* hledaniTlacitka = new QHBoxLayout;
    hledaniTlacitka->addStretch(1);
    auto* rozsirene = new QPushButton(Qs("Rozšířené"), telo);
    rozsirene->setObjectName(QStringLiteral("btnRozsireneHledani"));
    rozsirene->hide();
    rozsirene->setEnabled(false);
    hledaniTlacitka->addWidget(rozsirene);
    o.btnNajit = new QPushButton(Qs("Najít"), telo);
    o.btnNajit->setObjectName(QStringLiteral("btnNajit"));
    hledaniTlacitka->addWidget(o.btnNajit);
    hledani->addLayout(hledaniTlacitka);

    sloupec->addWidget(Box(o.pSidebar, "pFiltr", "labelFiltr", "Filtr", nullptr, &telo, "pFiltr0"));
    auto* filtr = new QVBoxLayout(telo);
    filtr->setContentsMargins(8, 8, 8, 8);
    filtr->setSpacing(5);
    o.comboFiltr = new QComboBox(telo);
    o.comboFiltr->setObjectName(QStringLiteral("comboFiltr"));
    // Index 0 means no filter, followed by 1 for audio, 2 for video and 3 for books.
    for (const char* polozka : {"Žádný filtr", "Audio", "Video", "Knihy"}) {
        o.comboFiltr->addItem(Qs(polozka));
    }
    filtr->addWidget(o.comboFiltr);
    o.comboFiltrPujcene = new QComboBox(telo);
    o.comboFiltrPujcene->setObjectName(QStringLiteral("comboFiltrPujcene"));
    // A second choice beside the kind of medium, with index 0 again as the one that leaves nothing
    // out.
    for (const char* polozka : {"Půjčené i nepůjčené", "Jen nepůjčené", "Jen půjčené"}) {
        o.comboFiltrPujcene->addItem(Qs(polozka));
    }
    filtr->addWidget(o.comboFiltrPujcene);
    auto* filtrTlacitka = new QHBoxLayout;
    filtrTlacitka->addStretch(1);
    auto* rozsirenyFiltr = new QPushButton(Qs("Rozšířený"), telo);
    rozsirenyFiltr->setObjectName(QStringLiteral("btnRozsirenyFiltr"));
    rozsirenyFiltr->hide();
    rozsirenyFiltr->setEnabled(false);
    filtrTlacitka->addWidget(rozsirenyFiltr);
    o.btnZrusitFiltr = new QPushButton(Qs("Zrušit filtr"), telo);
    o.btnZrusitFiltr->setObjectName(QStringLiteral("btnZrusitFiltr"));
    filtrTlacitka->addWidget(o.btnZrusitFiltr);
    filtr->addLayout(filtrTlacitka);

    // The stretch takes the spare height, so the boxes stay together at the top instead of
    // spreading over the sidebar.
    sloupec->addStretch(1);
}

void VytvorNastroje(TNPlochaOkna& o) {
    // Has no parent yet; it gets one when VytvorPlochuOkna adds it to the layout of the central
    // widget.
    o.pFast = new PrechodovyPanel(QColor(0xDD, 0xD9, 0xBC), QColor(0xEF, 0xEB, 0xD7));
    o.pFast->setObjectName(QStringLiteral("pFast"));
    o.pFast->NastavHorniLinku(true);
    o.pFast->setFixedHeight(32);
    // The row is left empty here. Belonging to pFast, it can be reached later through that panel's
    // layout().
    auto* radek = new QHBoxLayout(o.pFast);
    radek->setContentsMargins(6, 3, 6, 3);
    radek->setSpacing(2);
}

}  // namespace

TNPlochaOkna VytvorPlochuOkna(QMainWindow& okno, TNFrontaInformaci& informace) {
    TNPlochaOkna o;
    VytvorNastroje(o);
    auto* stred = new QWidget(&okno);
    stred->setObjectName(QStringLiteral("pHlavni"));
    // A plain child widget does not paint its palette's background by itself; without this the
    // colour set below would not show.
    stred->setAutoFillBackground(true);
    QPalette paleta = stred->palette();
    paleta.setColor(QPalette::Window, Pozadi);
    stred->setPalette(paleta);
    auto* sloupec = new QVBoxLayout(stred);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    sloupec->addWidget(o.pFast);

    auto* pPlocha = new QWidget(stred);
    pPlocha->setObjectName(QStringLiteral("pPlocha"));
    auto* plocha = new QVBoxLayout(pPlocha);
    plocha->setContentsMargins(6, 6, 6, 6);
    plocha->setSpacing(0);
    o.pInfo = new InformacniPruh(informace, pPlocha);
    plocha->addWidget(o.pInfo);

    // The stack starts with a single page, the one holding the splitter, which is therefore the
    // current page.
    o.gPlocha = new QStackedWidget(pPlocha);
    o.gPlocha->setObjectName(QStringLiteral("gPlocha"));
    auto* stranka = new QWidget(o.gPlocha);
    stranka->setObjectName(QStringLiteral("Diskotar"));
    auto* strankaRozvrzeni = new QVBoxLayout(stranka);
    strankaRozvrzeni->setContentsMargins(0, 0, 0, 0);
    o.splitSidebar = new QSplitter(Qt::Horizontal, stranka);
    o.splitSidebar->setObjectName(QStringLiteral("splitSidebar"));
    o.splitSidebar->setHandleWidth(5);
    o.splitSidebar->setOpaqueResize(true);
    // Dragging the handle stops at a pane's minimum width, 30 pixels for the sidebar, instead of
    // hiding the pane.
    o.splitSidebar->setChildrenCollapsible(false);
    strankaRozvrzeni->addWidget(o.splitSidebar);
    o.gPlocha->addWidget(stranka);
    // The stretch of 1 gives the page the spare height, while the information strip above keeps
    // its own.
    plocha->addWidget(o.gPlocha, 1);
    sloupec->addWidget(pPlocha, 1);

    // Has to follow the creation of the splitter, whose pointer it reads from o.
    VytvorSidebar(o);

    o.p2Plocha2 = new QWidget(o.splitSidebar);
    o.p2Plocha2->setObjectName(QStringLiteral("p2Plocha2"));
    auto* seznamSloupec = new QVBoxLayout(o.p2Plocha2);
    seznamSloupec->setContentsMargins(0, 0, 0, 0);
    seznamSloupec->setSpacing(0);
    auto* p2Nadpis = new PrechodovyPanel(QColor(0xF1, 0xF3, 0xF5), QColor(0x7B, 0xA2, 0xE7), 0, o.p2Plocha2);
    p2Nadpis->setObjectName(QStringLiteral("p2Nadpis"));
    p2Nadpis->setFixedHeight(32);
    auto* nadpisRadek = new QHBoxLayout(p2Nadpis);
    nadpisRadek->setContentsMargins(10, 0, 10, 0);
    o.label2Nadpis = new StinovanyNadpis(Qt::black, Qt::white, p2Nadpis);
    o.label2Nadpis->setObjectName(QStringLiteral("label2Nadpis"));
    QFont nadpisPismo(QStringLiteral("Arial"));
    // The size is in pixels because the strip around the heading has a fixed height of 32 pixels;
    // a size in points would grow with the screen resolution.
    nadpisPismo.setPixelSize(16);
    nadpisPismo.setBold(true);
    o.label2Nadpis->setFont(nadpisPismo);
    o.label2Nadpis->NastavText(Qs("Moje filmy, hudba a knihy"));
    nadpisRadek->addWidget(o.label2Nadpis, 1);
    seznamSloupec->addWidget(p2Nadpis);

    o.p2Plocha1 = new QWidget(o.p2Plocha2);
    o.p2Plocha1->setObjectName(QStringLiteral("p2Plocha1"));
    auto* vnitrni = new QVBoxLayout(o.p2Plocha1);
    vnitrni->setContentsMargins(0, 0, 0, 0);
    vnitrni->setSpacing(0);
    seznamSloupec->addWidget(o.p2Plocha1, 1);
    o.Plocha = new PlochaSeznamu(o.p2Plocha1);
    vnitrni->addWidget(o.Plocha);

    // The progress of a running search lies over the list.
    o.progresHledani = new QProgressBar(o.p2Plocha1);
    o.progresHledani->setObjectName(QStringLiteral("progresHledani"));
    o.progresHledani->setTextVisible(false);
    // The bar is in no layout, so its place is set by hand. As a child created after the list it
    // is stacked above it. It starts with a width of 0, so showing it is not enough: it also needs
    // a width.
    o.progresHledani->setGeometry(20, 20, 0, 18);
    o.progresHledani->hide();

    auto* spodek = new QWidget(o.p2Plocha2);
    auto* spodekRadek = new QHBoxLayout(spodek);
    spodekRadek->setContentsMargins(0, 0, 0, 0);
    spodekRadek->setSpacing(0);
    o.tabset2Zalozky = new QTabBar(spodek);
    o.tabset2Zalozky->setObjectName(QStringLiteral("tabset2Zalozky"));
    // The tabs sit under the list, so their rounded side faces down.
    o.tabset2Zalozky->setShape(QTabBar::RoundedSouth);
    o.tabset2Zalozky->setDrawBase(false);
    o.tabset2Zalozky->setExpanding(false);
    // The tab indexes follow this order: 0 is the database, 1 the wish list, 2 the deleted records
    // and 3 the search. Code that switches by index depends on it.
    for (const char* titulek : {" Databáze ", " Seznam přání ", " Smazané ", " Hledání "}) {
        o.tabset2Zalozky->addTab(Qs(titulek));
    }
    spodekRadek->addWidget(o.tabset2Zalozky);
    // Takes the free width between the tabs and the link, which keeps the link's panel at the
    // right edge.
    spodekRadek->addStretch(1);
    o.p2Doporucit = new PrechodovyPanel(QColor(0xFF, 0xFD, 0xB9), Qt::white, 0, spodek);
    o.p2Doporucit->setObjectName(QStringLiteral("p2Doporucit"));
    o.p2Doporucit->setFixedWidth(154);
    auto* odkazRadek = new QHBoxLayout(o.p2Doporucit);
    odkazRadek->setContentsMargins(0, 0, 0, 0);
    o.label2doporucit = new OdkazLabel(Qs("Doporučit program známému"), o.p2Doporucit);
    o.label2doporucit->setObjectName(QStringLiteral("label2doporucit"));
    o.label2doporucit->setAlignment(Qt::AlignCenter);
    // With this policy a right click only emits customContextMenuRequested, leaving the menu to
    // whoever connects to that signal.
    o.label2doporucit->setContextMenuPolicy(Qt::CustomContextMenu);
    odkazRadek->addWidget(o.label2doporucit);
    spodekRadek->addWidget(o.p2Doporucit);
    seznamSloupec->addWidget(spodek);

    // The order of these two calls makes the sidebar pane 0 and the list pane 1, which the stretch
    // factors rely on. With factors 0 and 1 a wider window gives its extra width to the list, and
    // the sidebar keeps its own.
    o.splitSidebar->addWidget(o.pSidebar);
    o.splitSidebar->addWidget(o.p2Plocha2);
    o.splitSidebar->setStretchFactor(0, 0);
    o.splitSidebar->setStretchFactor(1, 1);

    o.pBottom = new StavovyRadek(stred);
    // Added last to the column, so it ends up at the bottom of the window.
    sloupec->addWidget(o.pBottom);
    // The window takes ownership of stred and with it of the whole tree; a central widget it had
    // before is deleted.
    okno.setCentralWidget(stred);
    return o;
}

// The parent widget of the layout is the body of the first sidebar box, so the button belongs to
// that box. Buttons appear from top to bottom in the order of the calls. The structure must come
// from VytvorPlochuOkna, because Navigace is used without a check for null.
QPushButton* PridejNavigaci(const TNPlochaOkna& plocha, const char* jmeno, const char* titulek) {
    QPushButton* b = NavigacniTlacitko(plocha.Navigace->parentWidget(), jmeno, titulek);
    plocha.Navigace->addWidget(b);
    return b;
}

}  // namespace diskotar
