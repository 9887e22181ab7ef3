// The layout of the main window: work area, sidebar with its three boxes, the list
// area with its heading, tab strip and recommendation link.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "gui/OdkazLabel.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/informace/InformacniPruh.h"
#include "mainwindow/informace/StavovyRadek.h"
#include "mainwindow/seznam/HlavickaSeznamu.h"
#include "mainwindow/seznam/PanelNahledu.h"
#include "mainwindow/seznam/PlochaSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"

namespace diskotar {

namespace {

// Shared by the central widget and by the start of the gradient in the sidebar boxes, so that both
// keep the same tone.
const QColor Pozadi(0xEF, 0xEB, 0xD7);

// A box of the sidebar: the heading with its gradient and shadowed caption, and the body.
QWidget* Box(QWidget* rodic, const char* jmeno, const char* jmenoNadpisu, const char* nadpis,
             StinovanyNadpis** popisek, QWidget** telo, const char* jmenoTela) {
    // The box is returned for the caller to place. Its caption and body come back through the
    // pointers: popisek may be null when the caption never changes, but telo is written without a
    // test and must be valid.
    auto* box = new QWidget(rodic);
    box->setObjectName(Qs(jmeno));
    auto* sloupec = new QVBoxLayout(box);
    // Without margins and spacing the heading and the body touch and look like one piece.
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    auto* hlava = new PrechodovyPanel(QColor(0xF1, 0xF3, 0xF5), QColor(0x7B, 0xA2, 0xE7), 0, box);
    hlava->setFixedHeight(24);
    auto* radek = new QHBoxLayout(hlava);
    radek->setContentsMargins(8, 0, 4, 0);
    auto* text = new StinovanyNadpis(Qt::black, Qt::white, hlava);
    text->setObjectName(Qs(jmenoNadpisu));
    QFont f = text->font();
    f.setBold(true);
    text->setFont(f);
    text->NastavText(Qs(nadpis));
    radek->addWidget(text);
    sloupec->addWidget(hlava);
    // The body is returned without a layout; the caller installs one and fills it.
    auto* obsah = new PrechodovyPanel(Pozadi, QColor(0xDE, 0xD9, 0xBC), 0, box);
    obsah->setObjectName(Qs(jmenoTela));
    sloupec->addWidget(obsah);
    // Only the first sidebar box asks for its caption, which starts empty and is kept in
    // m_label2Menu. The search and filter boxes pass null.
    if (popisek) {
        *popisek = text;
    }
    *telo = obsah;
    return box;
}

// Creates a button that looks like a link. It isn't connected to anything here; the nav helper in
// VytvorSidebar does that.
QPushButton* NavigacniTlacitko(QWidget* rodic, const char* jmeno, const char* titulek) {
    auto* b = new QPushButton(Qs(titulek), rodic);
    b->setObjectName(Qs(jmeno));
    b->setFlat(true);
    b->setFixedHeight(24);
    b->setCursor(Qt::PointingHandCursor);
    // The style fixes the text colour to black, so the disabled state needs a rule of its own.
    // Without it a disabled button would look the same as an enabled one.
    b->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; text-align: left; padding-left: 6px; font-weight: bold; color: black; "
        "background: transparent; }"
        "QPushButton:hover { color: navy; text-decoration: underline; }"
        "QPushButton:disabled { color: #C0C0C0; }"));
    return b;
}

}  // namespace

// Builds the window from the outside in: a column with the tool bar, the work area and the status
// bar, and inside the work area a splitter with the sidebar and the list. It needs m_pFast from
// VytvorNastroje and the actions from VytvorMenu, and it calls VytvorSidebar and VytvorSeznam at
// the points where their parent widgets are ready.
void TfrmMain::VytvorPlochu() {
    auto* stred = new QWidget(this);
    stred->setObjectName(QStringLiteral("pHlavni"));
    // A child widget doesn't paint its own background by default; without this the palette colour
    // set below would have no effect.
    stred->setAutoFillBackground(true);
    QPalette paleta = stred->palette();
    paleta.setColor(QPalette::Window, Pozadi);
    stred->setPalette(paleta);
    auto* sloupec = new QVBoxLayout(stred);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    // Adding the tool bar to this layout also gives it its parent, as it was created without one.
    sloupec->addWidget(m_pFast);

    auto* pPlocha = new QWidget(stred);
    pPlocha->setObjectName(QStringLiteral("pPlocha"));
    auto* plocha = new QVBoxLayout(pPlocha);
    plocha->setContentsMargins(6, 6, 6, 6);
    plocha->setSpacing(0);
    m_pInfo = new InformacniPruh(m_p.Global.Informace, pPlocha);
    connect(m_pInfo, &InformacniPruh::informaceKliknuta, this,
            [this](int32_t typ, int32_t hodnota) { labelInfoClick(typ, hodnota); });
    plocha->addWidget(m_pInfo);

    m_gPlocha = new QStackedWidget(pPlocha);
    m_gPlocha->setObjectName(QStringLiteral("gPlocha"));
    auto* stranka = new QWidget(m_gPlocha);
    stranka->setObjectName(QStringLiteral("Diskotar"));
    auto* strankaRozvrzeni = new QVBoxLayout(stranka);
    strankaRozvrzeni->setContentsMargins(0, 0, 0, 0);
    m_splitSidebar = new QSplitter(Qt::Horizontal, stranka);
    m_splitSidebar->setObjectName(QStringLiteral("splitSidebar"));
    m_splitSidebar->setHandleWidth(5);
    // The panes are resized during the drag, so splitterMoved arrives repeatedly and the handler
    // at the end of this method stores the width each time.
    m_splitSidebar->setOpaqueResize(true);
    // Keeps the user from dragging a pane down to nothing, so the sidebar stops at its minimum
    // width.
    m_splitSidebar->setChildrenCollapsible(false);
    strankaRozvrzeni->addWidget(m_splitSidebar);
    m_gPlocha->addWidget(stranka);
    // The stretch factor 1 gives the spare height to the list area; the information bar above
    // keeps its own height.
    plocha->addWidget(m_gPlocha, 1);
    sloupec->addWidget(pPlocha, 1);

    // Called only now because the sidebar takes m_splitSidebar as its parent.
    VytvorSidebar();

    m_p2Plocha2 = new QWidget(m_splitSidebar);
    m_p2Plocha2->setObjectName(QStringLiteral("p2Plocha2"));
    auto* seznamSloupec = new QVBoxLayout(m_p2Plocha2);
    seznamSloupec->setContentsMargins(0, 0, 0, 0);
    seznamSloupec->setSpacing(0);
    auto* p2Nadpis = new PrechodovyPanel(QColor(0xF1, 0xF3, 0xF5), QColor(0x7B, 0xA2, 0xE7), 0, m_p2Plocha2);
    p2Nadpis->setObjectName(QStringLiteral("p2Nadpis"));
    p2Nadpis->setFixedHeight(32);
    auto* nadpisRadek = new QHBoxLayout(p2Nadpis);
    nadpisRadek->setContentsMargins(10, 0, 10, 0);
    m_label2Nadpis = new StinovanyNadpis(Qt::black, Qt::white, p2Nadpis);
    m_label2Nadpis->setObjectName(QStringLiteral("label2Nadpis"));
    QFont nadpisPismo(QStringLiteral("Arial"));
    // The size is in pixels, like the fixed height of 32 of the heading, so the two keep their
    // proportion whatever the font resolution is.
    nadpisPismo.setPixelSize(16);
    nadpisPismo.setBold(true);
    m_label2Nadpis->setFont(nadpisPismo);
    m_label2Nadpis->NastavText(Qs("Moje filmy, hudba a knihy"));
    nadpisRadek->addWidget(m_label2Nadpis, 1);
    seznamSloupec->addWidget(p2Nadpis);

    m_p2Plocha1 = new QWidget(m_p2Plocha2);
    m_p2Plocha1->setObjectName(QStringLiteral("p2Plocha1"));
    auto* vnitrni = new QVBoxLayout(m_p2Plocha1);
    vnitrni->setContentsMargins(0, 0, 0, 0);
    vnitrni->setSpacing(0);
    seznamSloupec->addWidget(m_p2Plocha1, 1);
    // Needs both m_p2Plocha1 and its layout, since VytvorSeznam adds the list through
    // m_p2Plocha1->layout().
    VytvorSeznam();

    // The progress of a running search lies over the list.
    m_progresHledani = new QProgressBar(m_p2Plocha1);
    m_progresHledani->setObjectName(QStringLiteral("progresHledani"));
    m_progresHledani->setTextVisible(false);
    // The bar is in no layout, so its place is set by hand: 20 pixels from the left and from the
    // top, 18 high. Its width is 0 for now, so it needs a real width as well as show() before
    // anything can be seen. It was created after the list and therefore lies above it.
    m_progresHledani->setGeometry(20, 20, 0, 18);
    m_progresHledani->hide();

    auto* spodek = new QWidget(m_p2Plocha2);
    auto* spodekRadek = new QHBoxLayout(spodek);
    spodekRadek->setContentsMargins(0, 0, 0, 0);
    spodekRadek->setSpacing(0);
    m_tabset2Zalozky = new QTabBar(spodek);
    m_tabset2Zalozky->setObjectName(QStringLiteral("tabset2Zalozky"));
    // The tabs point downwards, because the strip sits below the list.
    m_tabset2Zalozky->setShape(QTabBar::RoundedSouth);
    m_tabset2Zalozky->setDrawBase(false);
    m_tabset2Zalozky->setExpanding(false);
    // The order is the numbering passed to ZobrazZalozku: 0 database, 1 wish list, 2 deleted, 3
    // search. The tabs are added before the signal is connected, because the first addTab already
    // makes tab 0 current and would otherwise load a list in the middle of construction.
    for (const char* titulek : {" Databáze ", " Seznam přání ", " Smazané ", " Hledání "}) {
        m_tabset2Zalozky->addTab(Qs(titulek));
    }
    connect(m_tabset2Zalozky, &QTabBar::currentChanged, this, [this](int zalozka) {
        // While m_zmenaZalozkyProgramem is set, a tab switched by the program doesn't display the
        // list again. QTabBar reports -1 when it has no current tab, which the second test drops.
        if (!m_zmenaZalozkyProgramem && zalozka >= 0) {
            ZobrazZalozku(zalozka);
        }
    });
    spodekRadek->addWidget(m_tabset2Zalozky);
    spodekRadek->addStretch(1);
    auto* doporucit = new PrechodovyPanel(QColor(0xFF, 0xFD, 0xB9), Qt::white, 0, spodek);
    m_p2Doporucit = doporucit;
    m_p2Doporucit->setObjectName(QStringLiteral("p2Doporucit"));
    m_p2Doporucit->setFixedWidth(154);
    auto* odkazRadek = new QHBoxLayout(m_p2Doporucit);
    odkazRadek->setContentsMargins(0, 0, 0, 0);
    auto* odkaz = new OdkazLabel(Qs("Doporučit program známému"), m_p2Doporucit);
    odkaz->setObjectName(QStringLiteral("label2doporucit"));
    odkaz->setAlignment(Qt::AlignCenter);
    // With this policy a right click arrives as the signal connected below, instead of opening the
    // label's own menu.
    odkaz->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(odkaz, &OdkazLabel::kliknuto, this, [this] {
        // The link has no enabled look of its own here, so the state of the command is checked at
        // the click.
        if (QAction* a = Akce("mnuDoporucit"); a && a->isEnabled()) {
            a->trigger();
        }
    });
    // The signal gives the point relative to the label, while popup expects screen coordinates,
    // hence the conversion.
    connect(odkaz, &QWidget::customContextMenuRequested, this,
            [this, odkaz](const QPoint& bod) { m_popupDoporuceni->popup(odkaz->mapToGlobal(bod)); });
    odkazRadek->addWidget(odkaz);
    spodekRadek->addWidget(m_p2Doporucit);
    seznamSloupec->addWidget(spodek);

    // Creating a widget with the splitter as its parent already inserts it, and addWidget on such
    // a widget moves it to the end. After this call the order is list, sidebar; after the next it
    // is sidebar, list. So index 0 is the sidebar on the left, which the stretch factors below
    // rely on.
    m_splitSidebar->addWidget(m_pSidebar);
    m_splitSidebar->addWidget(m_p2Plocha2);
    // When the window is widened, the list takes the extra width and the sidebar keeps its own.
    m_splitSidebar->setStretchFactor(0, 0);
    m_splitSidebar->setStretchFactor(1, 1);
    connect(m_splitSidebar, &QSplitter::splitterMoved, this, [this] {
        // The sidebar keeps at least 30 pixels; its width is remembered at once.
        const int sirka = std::max(30, m_pSidebar->width());
        m_p.Setup.Nastav(nastaveni::SirkaSidebaru, sirka);
    });

    m_pBottom = new StavovyRadek(stred);
    sloupec->addWidget(m_pBottom);
    // The window takes ownership of the central widget and with it of everything built above.
    setCentralWidget(stred);
}

// Creates the list with its header and preview and connects their signals to the window. The
// widgets only report what happened; the handlers of the window do the work.
void TfrmMain::VytvorSeznam() {
    m_plocha = new PlochaSeznamu(m_p2Plocha1);
    m_p2Plocha1->layout()->addWidget(m_plocha);
    // The list gets the addresses of objects held by the environment, which must outlive the
    // window.
    m_plocha->NastavDatabazi(&m_p.Db, &m_p.Databaze);
    SeznamZaznamu* seznam = m_plocha->Seznam();
    connect(seznam, &SeznamZaznamu::Kliknuti, this, [this] { list2SeznamClick(); });
    // The list's own requests for a new, edited or deleted record end in the same handlers as the
    // menu commands.
    connect(seznam, &SeznamZaznamu::NovyZaznam, this, [this] { mnuDBNovyZaznamClick(); });
    connect(seznam, &SeznamZaznamu::UpravitZaznam, this, [this] { mnuDBUpravitZaznamClick(); });
    connect(seznam, &SeznamZaznamu::VymazatZaznam, this, [this] { mnuDBVymazatZaznamClick(); });
    connect(seznam, &SeznamZaznamu::KontextoveMenu, this,
            [this](const QPoint& bod) { list2SeznamKontext(bod); });
    connect(seznam, &SeznamZaznamu::StavZmenen, this, [this] { AktualizujStav(); });
    HlavickaSeznamu* hlavicka = m_plocha->Hlavicka();
    connect(hlavicka, &HlavickaSeznamu::SloupecKliknut, this,
            [this](int sloupec) { header2SeznamSectionClick(sloupec); });
    // The widths arrive as a Qt list of int and are copied into the standard vector that the
    // handler takes.
    connect(hlavicka, &HlavickaSeznamu::SirkyZmeneny, this, [this](const QList<int>& sirky) {
        header2SeznamSectionResize(std::vector<int32_t>(sirky.begin(), sirky.end()));
    });
    connect(hlavicka, &HlavickaSeznamu::VelikostZmenena, this,
            [this](int sirka) { header2SeznamResize(sirka); });
    // The point is relative to the header and is converted to screen coordinates for the pop-up
    // menu.
    connect(hlavicka, &QWidget::customContextMenuRequested, this,
            [this, hlavicka](const QPoint& bod) { m_popupSloupce->popup(hlavicka->mapToGlobal(bod)); });
    // The height is passed to the settings with every change, so nothing needs to be collected
    // from the preview later.
    connect(m_plocha, &PlochaSeznamu::VyskaNahleduZmenena, this,
            [this](int vyska) { m_p.Setup.Nastav(nastaveni::VyskaNahledu, vyska); });
    connect(m_plocha->Nahled(), &PanelNahledu::OdkazKliknut, this, [this](const QString& adresa) {
        // The address is copied into a std::string within the same expression, while the temporary
        // that holds the converted text still exists.
        m_p.OtevriWebovouStranku(std::string(ZQStringSNahradou(adresa, ' ').Pohled()), false);
    });
}

// Fills three boxes from top to bottom: commands, search and filter. It runs after VytvorMenu,
// because the command buttons take their enabled state from the actions.
void TfrmMain::VytvorSidebar() {
    m_pSidebar = new QWidget(m_splitSidebar);
    m_pSidebar->setObjectName(QStringLiteral("pSidebar"));
    m_pSidebar->setMinimumWidth(30);
    auto* sloupec = new QVBoxLayout(m_pSidebar);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(5);

    // One variable serves all three boxes, and each call of Box points it to the new body. Widgets
    // for a box must therefore be created before the next call.
    QWidget* telo = nullptr;
    sloupec->addWidget(Box(m_pSidebar, "p2Menu0", "label2Menu", "", &m_label2Menu, &telo, "p2Menu1"));
    auto* menu = new QVBoxLayout(telo);
    menu->setContentsMargins(4, 4, 4, 4);
    menu->setSpacing(0);
    // Captures telo by reference, so it may be used only until the search box is created. After
    // that a new button would get the search body as its parent while being added to the menu
    // layout.
    const auto nav = [&](const char* jmeno, const char* titulek, auto obsluha) {
        QPushButton* b = NavigacniTlacitko(telo, jmeno, titulek);
        connect(b, &QPushButton::clicked, this, obsluha);
        menu->addWidget(b);
        return b;
    };
    // Makes a click handler for a command name. The action is looked up at the click, and a
    // missing or disabled one is ignored. Only the pointer to the name is kept, so the name has to
    // be a string literal or live equally long.
    const auto podleAkce = [this](const char* akce) {
        return [this, akce] {
            if (QAction* a = Akce(akce); a && a->isEnabled()) {
                a->trigger();
            }
        };
    };
    QPushButton* audio = nav("btnPridatAudio", "Přidat nové Audio", podleAkce("mnuDBNovyAudio"));
    QPushButton* video = nav("btnPridatVideo", "Přidat nové Video", podleAkce("mnuDBNovyVideo"));
    QPushButton* kniha = nav("btnPridatKnihu", "Přidat novou Knihu", podleAkce("mnuDBNovyKniha"));
    audio->setProperty("tag", 1);
    video->setProperty("tag", 2);
    kniha->setProperty("tag", 3);
    // This button and the next are kept in members and are not in the loop below, so nothing here
    // ties their enabled state to their commands.
    m_btnUpravitZaznam = nav("btnUpravitZaznam", "Upravit záznam / Detail", podleAkce("mnuDBUpravitZaznam"));
    m_btnPujcitVratit = nav("btnPujcitVratit", "Půjčit / Vrátit", podleAkce("mnuDBPujcitVratit"));
    QPushButton* prehled = nav("btnPrehledPujcek", "Přehled půjček", podleAkce("mnuDBPrehledPujcek"));
    QPushButton* adresar = nav("btnAdresarKontaktu", "Adresář kontaktů", podleAkce("mnuAdresarKontaktu"));
    // Buttons follow the enabled state of their command.
    for (auto [b, akce] : {std::pair{audio, "mnuDBNovyAudio"}, std::pair{video, "mnuDBNovyVideo"},
                           std::pair{kniha, "mnuDBNovyKniha"}, std::pair{prehled, "mnuDBPrehledPujcek"},
                           std::pair{adresar, "mnuAdresarKontaktu"}}) {
        if (QAction* a = Akce(akce)) {
            // The present state is copied first, since the signal reports only later changes.
            b->setEnabled(a->isEnabled());
            connect(a, &QAction::changed, b, [b, a] { b->setEnabled(a->isEnabled()); });
        }
    }

    // From here on telo is the body of the search box.
    sloupec->addWidget(Box(m_pSidebar, "pHledani", "labelHledani", "Hledání", nullptr, &telo, "pHledani0"));
    auto* hledani = new QVBoxLayout(telo);
    hledani->setContentsMargins(8, 8, 8, 8);
    hledani->setSpacing(5);
    m_editHledat = new QLineEdit(telo);
    m_editHledat->setObjectName(QStringLiteral("editHledat"));
    // Longer text, typed or pasted, is cut at 512 characters.
    m_editHledat->setMaxLength(512);
    hledani->addWidget(m_editHledat);
    m_comboKdeHledat = new QComboBox(telo);
    m_comboKdeHledat->setObjectName(QStringLiteral("comboKdeHledat"));
    for (const char* polozka : {"Všechny položky", "Název", "Původní název", "Interpret / Režie / Autor",
                                "Popis", "Poznámka", "Jazyk", "Země původu"}) {
        // The items carry no data, so only their position tells them apart: 0 is all items, 1 the
        // title, 7 the country of origin. An item inserted in the middle would shift those after
        // it.
        m_comboKdeHledat->addItem(Qs(polozka));
    }
    hledani->addWidget(m_comboKdeHledat);
    auto* hledaniTlacitka = new QHBoxLayout;
    hledaniTlacitka->addStretch(1);
    auto* rozsirene = new QPushButton(Qs("Rozšířené"), telo);
    rozsirene->setObjectName(QStringLiteral("btnRozsireneHledani"));
    rozsirene->hide();
    rozsirene->setEnabled(false);
    hledaniTlacitka->addWidget(rozsirene);
    m_btnNajit = new QPushButton(Qs("Najít"), telo);
    m_btnNajit->setObjectName(QStringLiteral("btnNajit"));
    hledaniTlacitka->addWidget(m_btnNajit);
    hledani->addLayout(hledaniTlacitka);
    // textChanged is also emitted when the program sets the text, so editHledatChange runs then
    // too.
    connect(m_editHledat, &QLineEdit::textChanged, this, [this] { editHledatChange(); });
    // The Enter key in the field and the button start the search through the same handler.
    connect(m_editHledat, &QLineEdit::returnPressed, this, [this] { btnNajitClick(); });
    connect(m_btnNajit, &QPushButton::clicked, this, [this] { btnNajitClick(); });

    sloupec->addWidget(Box(m_pSidebar, "pFiltr", "labelFiltr", "Filtr", nullptr, &telo, "pFiltr0"));
    auto* filtr = new QVBoxLayout(telo);
    filtr->setContentsMargins(8, 8, 8, 8);
    filtr->setSpacing(5);
    m_comboFiltr = new QComboBox(telo);
    m_comboFiltr->setObjectName(QStringLiteral("comboFiltr"));
    for (const char* polozka : {"Žádný filtr", "Audio", "Video", "Knihy"}) {
        // Position 0 means no filter; 1, 2 and 3 are audio, video and books, in the same order as
        // the numbers of the commands that add a record directly.
        m_comboFiltr->addItem(Qs(polozka));
    }
    filtr->addWidget(m_comboFiltr);
    m_comboFiltrPujcene = new QComboBox(telo);
    m_comboFiltrPujcene->setObjectName(QStringLiteral("comboFiltrPujcene"));
    for (const char* polozka : {"Půjčené i nepůjčené", "Jen nepůjčené", "Jen půjčené"}) {
        // Told apart by position as well: 0 for both, 1 for records not lent, 2 for lent ones.
        m_comboFiltrPujcene->addItem(Qs(polozka));
    }
    filtr->addWidget(m_comboFiltrPujcene);
    auto* filtrTlacitka = new QHBoxLayout;
    filtrTlacitka->addStretch(1);
    auto* rozsirenyFiltr = new QPushButton(Qs("Rozšířený"), telo);
    rozsirenyFiltr->setObjectName(QStringLiteral("btnRozsirenyFiltr"));
    rozsirenyFiltr->hide();
    rozsirenyFiltr->setEnabled(false);
    filtrTlacitka->addWidget(rozsirenyFiltr);
    auto* zrusit = new QPushButton(Qs("Zrušit filtr"), telo);
    zrusit->setObjectName(QStringLiteral("btnZrusitFiltr"));
    filtrTlacitka->addWidget(zrusit);
    filtr->addLayout(filtrTlacitka);
    // activated comes only from a choice made by the user, even when the same item is picked
    // again. Setting the index from code doesn't emit it, so the program can change both combo
    // boxes without starting these handlers.
    connect(m_comboFiltr, &QComboBox::activated, this, [this](int) { comboFiltrChange(); });
    connect(m_comboFiltrPujcene, &QComboBox::activated, this, [this](int) { comboFiltrPujceneChange(); });
    connect(zrusit, &QPushButton::clicked, this, [this] { btnZrusitFiltrClick(); });

    // Pushes the boxes to the top when the sidebar is taller than they are.
    sloupec->addStretch(1);
}

}  // namespace diskotar
