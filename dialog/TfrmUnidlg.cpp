/*
 * Provides the modal window around one page: menu bar, title band, the page itself and the button
 * bar. The constructor builds the empty frame, AktivujDialog then creates the page by name and
 * sizes the window, and the first showEvent lets the page load its data. Save and Close, whether
 * from the buttons, the menu, the keyboard or the window frame, meet in btnUlozitClick and
 * btnZavritClick, which ask the page and then end the modal loop. The flags m_ulozeno and m_zavira
 * record how the dialog ended and stop a second pass from repeating the work.
 */
#include "dialog/TfrmUnidlg.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialog/NazvyStranek.h"
#include "dialog/PrikazyUprav.h"
#include "dialog/Stranky.h"
#include "dialog/TNOtevreneDialogy.h"
#include "dialog/TNPopupText.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TNStrankaDialogu.h"
#include "gui/OdkazLabel.h"
#include "gui/PrechodovyPanel.h"
#include "gui/Prikaz.h"
#include "gui/TextQt.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

const QColor BarvaPozadi(239, 235, 215);
const QColor NadpisNahore(127, 157, 185);
constexpr int KrokuNadpisu = 50;
const QColor TlacitkaNahore(246, 244, 235);
const QColor TlacitkaDole(222, 217, 188);
constexpr int VyskaTlacitka = 25;

QFont Pismo(int pixelu, bool tucne) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelu);
    f.setBold(tucne);
    return f;
}

// The labels ignore the mouse, so clicks on the texts reach the title panel beneath them.
QLabel* Nadpis(QWidget* rodic, const char* jmeno, int pixelu, const QColor& barva) {
    auto* l = new QLabel(rodic);
    l->setObjectName(jmeno);
    l->setFont(Pismo(pixelu, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, barva);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// An environment without a registry of its own falls back to the program's table. Opening a page
// and testing whether it exists both go through here, so they agree.
const TNRegistrStranek& Registr(const TNProstrediDialogu& p) {
    return p.Stranky ? *p.Stranky : StrankyProgramu();
}

}  // namespace

// Builds the frame without the page. Creating the page can fail, and AktivujDialog can report that
// with its result, which a constructor cannot.
TfrmUnidlg::TfrmUnidlg(TNOtevreneDialogy& dialogy, std::string_view stranka, int32_t index, int32_t druh,
                       int32_t slot)
    : QDialog(nullptr),
      m_dialogy(dialogy),
      m_nazevStranky(stranka),
      m_index(index),
      m_druh(druh),
      m_slot(slot) {
    setObjectName("frmUnidlg");
    setFont(Pismo(11, false));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, BarvaPozadi);
    setPalette(paleta);
    setAutoFillBackground(true);
    // A fixed dialog frame with the system menu only: no minimise, no maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // No margins and no spacing: AktivujDialog adds up the heights of the parts to get the fixed
    // window height, and any gap here would make that sum too small.
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->setSpacing(0);

    VytvorMenu();
    rozvrzeni->setMenuBar(m_menu);
    VytvorNadpis();
    rozvrzeni->addWidget(m_pNadpis);
    m_gUni = new QStackedWidget(this);
    m_gUni->setObjectName("gUni");
    rozvrzeni->addWidget(m_gUni);
    VytvorTlacitka();
    rozvrzeni->addWidget(m_pBottom);

    // The hook is looked up when the search is chosen, so one set after the dialog was built still
    // works, and an empty one does nothing.
    m_popupText = new TNPopupText(this, Prostredi().Zpravy, [this](const QString& text) {
        if (Prostredi().VyhledatNaWebu) {
            Prostredi().VyhledatNaWebu(text);
        }
    });
    // Needs the menus from VytvorMenu. The bar stays hidden until NastavNadpis learns whether the
    // page wants it.
    NastavMenu(false);
}

// The page is a child widget and is deleted by the base class after this body, so it can still use
// its controls and the dialog here. It is also told when Otevri failed, with false, since
// m_stranka is set before that call.
TfrmUnidlg::~TfrmUnidlg() {
    if (m_stranka) {
        m_stranka->PoZavreni(m_ulozeno);
    }
}

TNProstrediDialogu& TfrmUnidlg::Prostredi() const {
    return m_dialogy.Prostredi();
}

void TfrmUnidlg::VytvorNadpis() {
    m_pNadpis = new PrechodovyPanel(NadpisNahore, BarvaPozadi, KrokuNadpisu, this);
    m_pNadpis->setObjectName("pNadpis");
    m_pNadpis->setFixedHeight(VyskaNadpisu);
    // The shadows first, so that the texts lie on top of them.
    m_labelNadpisStin = Nadpis(m_pNadpis, "labelNadpisStin", 19, Qt::black);
    m_labelNadpis = Nadpis(m_pNadpis, "labelNadpis", 19, Qt::white);
    m_labelSubNadpisStin = Nadpis(m_pNadpis, "labelSubNadpisStin", 12, QColor(128, 128, 128));
    m_labelSubNadpis = Nadpis(m_pNadpis, "labelSubNadpis", 12, Qt::white);
    // The four labels are in no layout; eventFilter places them whenever the band is resized, so
    // the filter goes on after they exist.
    m_pNadpis->installEventFilter(this);
}

void TfrmUnidlg::VytvorTlacitka() {
    m_pBottom = new QWidget(this);
    m_pBottom->setObjectName("pBottom");
    auto* vnitrni = new QVBoxLayout(m_pBottom);
    vnitrni->setContentsMargins(0, 0, 0, 0);
    m_pBottom0 = new PrechodovyPanel(TlacitkaNahore, TlacitkaDole, 0, m_pBottom);
    m_pBottom0->setObjectName("pBottom0");
    m_pBottom0->NastavHorniLinku(true);
    vnitrni->addWidget(m_pBottom0);

    m_labelNapoveda = new OdkazLabel(QString(), m_pBottom0);
    m_labelNapoveda->setObjectName("labelNapoveda");
    m_labelNapoveda->setGeometry(8, 10, 60, 16);

    const auto tlacitko = [this](const char* jmeno) {
        auto* b = new QPushButton(m_pBottom0);
        b->setObjectName(jmeno);
        b->setFont(Pismo(11, true));
        b->setFixedHeight(VyskaTlacitka);
        return b;
    };
    m_btnUlozit = tlacitko("btnUlozit");
    // Enter presses Save unless the focus is on another button that takes Enter itself.
    m_btnUlozit->setDefault(true);
    m_btnZavrit = tlacitko("btnZavrit");
    connect(m_btnUlozit, &QPushButton::clicked, this, &TfrmUnidlg::btnUlozitClick);
    connect(m_btnZavrit, &QPushButton::clicked, this, &TfrmUnidlg::btnZavritClick);
    // Installed last because a resize leads to pBottom0Resize, which uses both buttons.
    m_pBottom0->installEventFilter(this);
}

void TfrmUnidlg::VytvorMenu() {
    m_menu = new QMenuBar(this);
    m_menu->setObjectName("JvMainMenu1");
    const auto menu = [this](const char* jmeno, const char* text) {
        QMenu* m = m_menu->addMenu(Qs(text));
        m->setObjectName(jmeno);
        // The menu and its entry in the bar are two objects, so the entry gets a name of its own:
        // "mnuSoubor" gives "mnuSouborPolozka".
        m->menuAction()->setObjectName(QString::fromLatin1(jmeno) + QStringLiteral("Polozka"));
        return m;
    };
    const auto polozka = [this](QMenu* m, const char* jmeno, const char* text, const QKeySequence& zkratka,
                                void (TfrmUnidlg::*obsluha)()) {
        QAction* a = m->addAction(Qs(text));
        a->setObjectName(jmeno);
        a->setShortcut(zkratka);
        connect(a, &QAction::triggered, this, obsluha);
        return a;
    };

    m_mnuSoubor = menu("mnuSoubor", "Soubor");
    polozka(m_mnuSoubor, "mnuZavritOkno", "Zavřít toto okno", {}, &TfrmUnidlg::btnZavritClick);

    m_mnuUpravy = menu("mnuUpravy", "Úpravy");
    // The lambda asks for the focused control when it is called. At this point the dialog has no
    // page yet, so a control taken now would be null.
    for (const TNPrikaz& prikaz : PrikazyUprav::MenuUpravy([this] { return focusWidget(); })) {
        if (prikaz.OddelovacPred) {
            m_mnuUpravy->addSeparator();
        }
        m_mnuUpravy->addAction(VytvorAkci(prikaz, this, false));
        if (std::string_view(prikaz.Jmeno) == "mnuZpet") {
            // Redo is part of the dialog's design but never offered.
            QAction* opakovat = m_mnuUpravy->addAction(Qs("Opakovat"));
            opakovat->setObjectName("mnuOpakovat");
            opakovat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
            NastavJednuPolozkuMenu(opakovat, false);
        }
    }

    // Its items come with the address book page.
    m_mnuKontakty = menu("mnuKontakty", "Kontakty");

    m_mnuNapoveda = menu("mnuNapoveda", "Nápověda");
    m_mnuOProgramu = polozka(m_mnuNapoveda, "mnuOProgramu", "O programu...",
                             QKeySequence(Qt::SHIFT | Qt::Key_F1), &TfrmUnidlg::mnuOProgramuClick);
    QAction* prirucka = polozka(m_mnuNapoveda, "mnuUzivatelskaPrirucka", "Uživatelská příručka...",
                                QKeySequence(Qt::Key_F1), &TfrmUnidlg::mnuUzivatelskaPriruckaClick);
    NastavJednuPolozkuMenu(prirucka, false);
    m_mnuKontaktNaVyrobce =
        polozka(m_mnuNapoveda, "mnuKontaktNaVyrobce", "Kontakt na výrobce programu...",
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), &TfrmUnidlg::mnuKontaktNaVyrobceClick);
    m_mnuNapoveda->addSeparator();
    polozka(m_mnuNapoveda, "mnuHomepage", "Domovská www stránka...", {}, &TfrmUnidlg::mnuHomepageClick);
    polozka(m_mnuNapoveda, "mnuDiskusniForum", "Diskusní fórum...", {}, &TfrmUnidlg::mnuDiskusniForumClick);
}

// Disabling as well as hiding matters: a disabled action does not react to its shortcut, so Ctrl+O
// for redo and F1 for the manual stay without effect.
void TfrmUnidlg::NastavJednuPolozkuMenu(QAction* polozka, bool zapnout) {
    if (polozka) {
        polozka->setEnabled(zapnout);
        polozka->setVisible(zapnout);
    }
}

void TfrmUnidlg::NastavMenu(bool zobrazit) {
    for (QMenu* m : {m_mnuSoubor, m_mnuUpravy, m_mnuKontakty, m_mnuNapoveda}) {
        NastavJednuPolozkuMenu(m->menuAction(), zobrazit);
    }
    // Commands of pages the program does not have yet stay visible but disabled.
    m_mnuOProgramu->setEnabled(MaStranku(stranka::OProgramu));
    m_mnuKontaktNaVyrobce->setEnabled(MaStranku(stranka::KontaktNaVyrobce));
    // AktivujDialog later reads whether the bar is hidden to work out the window height, so this
    // must be settled before then.
    m_menu->setVisible(zobrazit);
}

// The menu is settled here too, since by now the page is known and can be asked. The band needs
// the consent of both the page and the user's setting ZobrazovatRozsirenyTitulek; either one alone
// can hide it.
void TfrmUnidlg::NastavNadpis(const QString& nadpis, const QString& podnadpis, bool zobrazit) {
    NastavMenu(m_stranka && m_stranka->ZobrazitHlavniMenu());
    m_labelNadpis->setText(nadpis);
    m_labelNadpisStin->setText(nadpis);
    m_labelSubNadpis->setText(podnadpis);
    m_labelSubNadpisStin->setText(podnadpis);
    const bool videt = zobrazit && Prostredi().Setup.Vrat(nastaveni::ZobrazovatRozsirenyTitulek);
    m_pNadpis->setVisible(videt);
    m_pNadpis->setEnabled(videt);
}

// Builds default texts and widths, lets the page change them, then applies the result to the
// buttons. The window caption must be set beforehand because it becomes part of the hints: caption
// "Login" gives "Zavře okno Login bez uložení změn".
void TfrmUnidlg::NastavTlacitka(bool zobrazit) {
    const QString titulek = windowTitle();
    TNTlacitkaDialogu t;
    t.ZavritTitulek = Qs("Zavřít");
    t.ZavritNapoveda = Qs("Zavře okno ") + titulek + Qs(" bez uložení změn");
    t.UlozitTitulek = Qs("Uložit");
    t.UlozitNapoveda = Qs("Uloží provedené změny a zavře okno ") + titulek;
    if (m_stranka) {
        m_stranka->UpravTlacitka(t, titulek);
    }

    m_btnZavrit->setText(t.ZavritTitulek);
    m_btnZavrit->setToolTip(t.ZavritNapoveda);
    m_btnZavrit->setFixedWidth(t.ZavritSirka);
    m_btnZavrit->setVisible(true);
    m_btnZavrit->setEnabled(true);
    m_btnUlozit->setText(t.UlozitTitulek);
    m_btnUlozit->setToolTip(t.UlozitNapoveda);
    m_btnUlozit->setFixedWidth(t.UlozitSirka);
    m_btnUlozit->setVisible(t.UlozitZobrazeno);
    // Not just cosmetic: btnUlozitClick checks the enabled state, so a page without a Save button
    // cannot be saved through accept either.
    m_btnUlozit->setEnabled(t.UlozitZobrazeno);

    m_labelNapoveda->setText(QString());
    m_labelNapoveda->setToolTip(Qs("Zobrazí nápovědu k tomuto tématu [F1]"));

    m_pBottom0->setFixedHeight(VyskaTlacitek);
    m_pBottom->setFixedHeight(VyskaTlacitek);
    m_pBottom->setVisible(zobrazit);
    m_pBottom->setEnabled(zobrazit);
    // Called directly because new button widths alone cause no resize of the bar, and the buttons
    // would keep their old positions.
    pBottom0Resize();
}

// Aligns the buttons from the right edge. With a bar 398 wide and both buttons 93 wide, Close goes
// to x = 398 - 93 - 5 = 300 and Save to 300 - 93 - 3 = 204. A bar 35 high puts both at y = (35 -
// 25) / 2 + 1 = 6.
void TfrmUnidlg::pBottom0Resize() {
    m_pBottom->setFixedHeight(m_pBottom0->height());
    const int y = (m_pBottom0->height() - VyskaTlacitka) / 2 + 1;
    const int zavritX = m_pBottom0->width() - m_btnZavrit->width() - 5;
    m_btnZavrit->move(zavritX, y);
    m_btnUlozit->move(zavritX - m_btnUlozit->width() - 3, y);
}

void TfrmUnidlg::NastavTextovePopupMenu(QWidget* koren) {
    PrikazyUprav::NastavTextovePopupMenu(koren, m_popupText);
}

// Call once, before exec. On false, TNOtevreneDialogy::UniDialog shows the error message and never
// runs the dialog. A second call is refused, as a dialog keeps one page for its whole life.
bool TfrmUnidlg::AktivujDialog() {
    if (m_stranka) {
        return false;
    }
    const TovarnaStranky* tovarna = Registr(Prostredi()).Najdi(m_nazevStranky);
    // Covers an unknown name and also a registered but empty factory, whose call would throw
    // std::bad_function_call.
    if (!tovarna || !*tovarna) {
        return false;
    }
    std::unique_ptr<TNStrankaDialogu> stranka = (*tovarna)(*this);
    if (!stranka) {
        return false;
    }
    // Ownership passes to Qt here: addWidget makes the page a child of the stack, which deletes
    // it. Keeping the unique_ptr as well would delete it twice.
    m_stranka = stranka.release();
    m_gUni->addWidget(m_stranka);
    m_gUni->setCurrentWidget(m_stranka);
    NastavTextovePopupMenu(m_stranka);

    const TNNadpisyStranky nadpisy = m_stranka->Nadpisy(m_index, m_druh);
    // Comes before NastavTlacitka, which reads the caption back through windowTitle.
    setWindowTitle(nadpisy.TitulekOkna);
    NastavNadpis(nadpisy.Nadpis, nadpisy.Podnadpis, m_stranka->ZobrazitNadpis());
    const QSize klient = m_stranka->VelikostNavrhu();
    m_stranka->setFixedSize(klient);
    m_gUni->setFixedSize(klient);
    // The page is already inside the dialog, with its captions and final size. The buttons are set
    // up afterwards, so UpravTlacitka can take account of what Otevri has loaded.
    if (!m_stranka->Otevri()) {
        return false;
    }

    NastavTlacitka(true);

    int vyska = klient.height();
    // The window is not shown yet, so isVisible would be false for every part. isHidden tells
    // whether the part itself was hidden on purpose.
    if (!m_pNadpis->isHidden()) {
        vyska += VyskaNadpisu;
    }
    if (!m_pBottom->isHidden()) {
        vyska += VyskaTlacitek;
    }
    // The platform's menu bar lies inside the window, not above its client area.
    if (!m_menu->isHidden()) {
        vyska += m_menu->sizeHint().height();
    }
    setFixedSize(klient.width(), vyska);
    Vycentruj();
    return true;
}

// Example: a main window at x = 100 and 1000 wide with a dialog 398 wide gives 100 + 500 - 199 =
// 401. Without a main window the position is left to Qt and the desktop.
void TfrmUnidlg::Vycentruj() {
    const QWidget* hlavni = Prostredi().HlavniOkno;
    if (!hlavni) {
        return;
    }
    const QRect h = hlavni->frameGeometry();
    move(h.x() + h.width() / 2 - width() / 2, h.y() + h.height() / 2 - height() / 2);
}

bool TfrmUnidlg::MaStranku(std::string_view stranka) const {
    return Registr(Prostredi()).Obsahuje(stranka);
}

// Nested dialogs go through the shared TNOtevreneDialogy, so they count towards its limit. Without
// a given owner, the new dialog stays above this one.
bool TfrmUnidlg::UniDialog(std::string_view stranka, QWidget* vlastnik, int32_t index, int32_t druh) {
    return m_dialogy.UniDialog(stranka, vlastnik ? vlastnik : this, index, druh);
}

// Order matters: the page saves first, then the follow-up hook writes what the page changed, and
// m_ulozeno is set last. When Uloz refuses, no hook runs, no flag changes and the user can correct
// the entry and try again.
void TfrmUnidlg::btnUlozitClick() {
    // A hidden Save button saves nothing, whoever asks.
    if (!m_stranka || m_ulozeno || m_zavira || !m_btnUlozit->isEnabled()) {
        return;
    }
    if (!m_stranka->Uloz()) {
        return;
    }
    switch (m_stranka->PoUlozeni()) {
        case TNPoUlozeni::UlozitNastaveni:
            if (Prostredi().UlozNastaveni) {
                Prostredi().UlozNastaveni();
            }
            break;
        case TNPoUlozeni::UlozitKontakty:
            if (Prostredi().UlozKontaktyPokudZmeneny) {
                Prostredi().UlozKontaktyPokudZmeneny();
            }
            break;
        case TNPoUlozeni::Nic:
            break;
    }
    m_ulozeno = true;
    // Calls the base directly; accept is overridden to come back to this method.
    QDialog::done(QDialog::Accepted);
}

void TfrmUnidlg::btnZavritClick() {
    // Once the dialog has been saved or is closing, another request just repeats the same result.
    // The page is not asked again and the program is not ended twice.
    if (m_ulozeno) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    if (m_zavira) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    if (m_stranka && m_stranka->ZavreniUkonciProgram()) {
        // Set before the hook runs: ending the program may close windows and come back here
        // through reject, which then takes the short way above. The modal loop is also told to
        // finish before the hook is called.
        m_zavira = true;
        QDialog::done(QDialog::Rejected);
        if (Prostredi().UkonciProgram) {
            Prostredi().UkonciProgram();
        }
        return;
    }
    if (m_stranka && !m_stranka->PovolitZavreni()) {
        return;
    }
    // Set after the page has agreed. A refusal leaves the flag clear, so the next attempt asks the
    // page again.
    m_zavira = true;
    QDialog::done(QDialog::Rejected);
}

// The base version would close the dialog as accepted without saving the page.
void TfrmUnidlg::accept() {
    btnUlozitClick();
}

// Qt sends both Escape and the frame's close button here, so they get the same questions as the
// Close button. If the page refuses, the dialog stays visible and Qt ignores the close event.
void TfrmUnidlg::reject() {
    btnZavritClick();
}

void TfrmUnidlg::showEvent(QShowEvent* udalost) {
    QDialog::showEvent(udalost);
    // Once only: after a nested dialog the page keeps the user's unsaved edits, and
    // the handlers that open nested dialogs refresh what those changed.
    if (!m_aktivovano && m_stranka) {
        // Set before the call, so that a further show event raised while the page is loading does
        // not start the loading again.
        m_aktivovano = true;
        m_stranka->Aktivuj();
    }
}

// Stands in for a layout in the two panels. Each shadow lies one pixel right of and below its
// text, the main title at (12, 7) and its shadow at (13, 8). The event is passed on to the base,
// so the panels still handle their own resize.
bool TfrmUnidlg::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::Resize) {
        if (objekt == m_pBottom0) {
            pBottom0Resize();
        } else if (objekt == m_pNadpis) {
            // The text keeps 12 pixels free on the left and runs to the right edge: a band 398
            // wide gives 386.
            const int sirka = m_pNadpis->width() - 12;
            m_labelNadpisStin->setGeometry(13, 8, sirka, 24);
            m_labelNadpis->setGeometry(12, 7, sirka, 24);
            m_labelSubNadpisStin->setGeometry(13, 34, sirka, 16);
            m_labelSubNadpis->setGeometry(12, 33, sirka, 16);
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TfrmUnidlg::mnuOProgramuClick() {
    // The about page shows this menu command too if it has a menu, and must not open a second copy
    // of itself on top.
    if (m_nazevStranky != stranka::OProgramu) {
        UniDialog(stranka::OProgramu, this, 0, 0);
    }
}

void TfrmUnidlg::mnuKontaktNaVyrobceClick() {
    UniDialog(stranka::KontaktNaVyrobce, this, 0, 0);
}

void TfrmUnidlg::mnuHomepageClick() {
    if (Prostredi().OtevriAdresu) {
        // Addresses travel as model texts (Windows-1250), like the main window's.
        Prostredi().OtevriAdresu(std::string(Prostredi().Setup.Vrat(nastaveni::Homepage).Pohled()), true);
    }
}

void TfrmUnidlg::mnuDiskusniForumClick() {
    // An empty forum address counts as no forum: the command does nothing and the browser is not
    // started.
    if (Prostredi().OtevriAdresu && !Prostredi().AdresaFora.empty()) {
        Prostredi().OtevriAdresu(Prostredi().AdresaFora, true);
    }
}

}  // namespace diskotar
