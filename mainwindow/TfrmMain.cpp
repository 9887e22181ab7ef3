// Start-up, layout and wiring, applying and collecting the settings, and shutdown of the
// main window.
#include "mainwindow/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>

#include "dialog/NazvyStranek.h"
#include "dialog/PrikazyUprav.h"
#include "dialog/TNOtevreneDialogy.h"
#include "dialog/TNPopupText.h"
#include "dialog/TNProstrediDialogu.h"
#include "gui/OdkazLabel.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/Pracovnici.h"
#include "mainwindow/PrikazyKontaktu.h"
#include "mainwindow/PrikazyOnline.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/PrikazyZaznamu.h"
#include "mainwindow/PrikazyZobrazeni.h"
#include "mainwindow/RelaceUzivatele.h"
#include "mainwindow/RezimyOkna.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/ZavreniProgramu.h"
#include "mainwindow/informace/InformacniPruh.h"
#include "mainwindow/informace/StavovyRadek.h"
#include "mainwindow/seznam/HlavickaSeznamu.h"
#include "mainwindow/seznam/PanelNahledu.h"
#include "mainwindow/seznam/PlochaSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "platform/qt/CestyQt.h"
#include "platform/qt/JedinaInstance.h"
#include "platform/qt/Prohlizec.h"
#include "platform/qt/TZvuk.h"
#include "settings/HesloDatabaze.h"
#include "settings/KliceNastaveni.h"
#include "sluzby/Aktualizace.h"
#include "sluzby/Odesilani.h"
#include "sluzby/Vyhledani.h"

namespace diskotar {

namespace {

// A timer of the window, stopped until started.
QTimer* Casovac(QObject& okno, const char* jmeno, int interval, bool jednou, std::function<void()> obsluha) {
    // The window is the timer's parent and deletes it, so the members keep plain pointers. No
    // timer runs before someone calls start() on it.
    auto* casovac = new QTimer(&okno);
    casovac->setObjectName(Qs(jmeno));
    casovac->setSingleShot(jednou);
    casovac->setInterval(interval);
    // The window is also the context of the connection, so the handler, which captures the window,
    // is not called once the window is destroyed.
    QObject::connect(casovac, &QTimer::timeout, &okno, std::move(obsluha));
    return casovac;
}

}  // namespace

// Builds the window in an order that later steps depend on: the dialogs' environment, the
// controls, the command groups, the command table, the signals and the timers. The session of the
// current user is begun last, because the callbacks given to m_relace apply settings to the
// controls and start the timers, so all of those must exist by then.
TfrmMain::TfrmMain(TNProstredi& prostredi, QWidget* rodic) : QMainWindow(rodic), m_p(prostredi) {
    // 1. The form with its controls, menus and timers (all timers disabled).
    setObjectName(QStringLiteral("frmMain"));
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    setFont(pismo);

    // This object is filled in before most of the members it refers to exist. The callbacks
    // capture only this and read the members when they are called, so they may be set here but
    // must not be called before the constructor has created those members.
    m_prostrediDialogu = std::make_unique<TNProstrediDialogu>(m_p.Db, m_p.Setup, m_p.Zpravy());
    m_prostrediDialogu->HlavniOkno = this;
    m_prostrediDialogu->PresypaciHodiny = m_p.Platforma.Hodiny;
    m_prostrediDialogu->AdresaFora = m_p.Global.AdresaFora;
    TNOProduktu& produkt = m_prostrediDialogu->Produkt;
    produkt.Nazev = TNGlobal::NazevAplikace;
    produkt.Titulek = m_p.Global.TitulekProduktu(true) + " " + TNGlobal::Edice;
    produkt.Verze = m_p.Global.VerzeText();
    produkt.Vyrobce = TNGlobal::Vyrobce;
    produkt.RadekVyrobce = TNGlobal::RadekVyrobce;
    produkt.AdresaVyrobce = m_p.Global.AdresaVyrobce;
    m_prostrediDialogu->VyhledatNaWebu = [this](const QString& text) {
        m_p.OtevriWebovouStranku(AdresaVyhledavani(ZQStringSNahradou(text, ' ').Pohled()), false);
    };
    m_prostrediDialogu->OtevriAdresu = [this](const std::string& adresa, bool referent) {
        m_p.OtevriWebovouStranku(adresa, referent);
    };
    m_prostrediDialogu->Databaze = &m_p.Databaze;
    m_prostrediDialogu->Kontakty = &m_p.Kontakty;
    m_prostrediDialogu->DialogySouboru = m_p.Platforma.Dialogy;
    m_prostrediDialogu->OtevriSoubor = [](const std::filesystem::path& soubor) { OtevriSoubor(soubor); };
    m_prostrediDialogu->IDInstalace = [this] { return m_p.Uzivatele.IdInstalace; };
    m_pracovnici = std::make_unique<PracovniciOkna>(*this);
    // This is a pointer into m_pracovnici, so the workers have to be created first and must not be
    // replaced while dialogs can still use it.
    m_prostrediDialogu->Vyhledavani = &m_pracovnici->Vyhledavani();
    // The value is put together at each call, so a dialog gets the settings and installation ID as
    // they are at that moment, not as they were at start-up.
    m_prostrediDialogu->SpojeniSluzby = [this] {
        return TNSpojeniSluzby{NastaveniSluzby(m_p.Setup), m_p.Uzivatele.IdInstalace,
                               m_p.Global.VerzeCislo()};
    };
    m_prostrediDialogu->UlozNastaveni = [this] {
        // The window's own values have to be in Setup before m_relace saves the settings,
        // otherwise the old bounds and sort order would be saved. FormClose keeps the same order.
        UlozHodnotyNastaveni();
        m_relace->UlozNastaveni(false);
    };
    m_prostrediDialogu->UlozKontaktyPokudZmeneny = [this] { m_kontakty->UlozZmenene(); };
    // Ending the program from a dialog goes through closeEvent, so the questions and the saving
    // are the same as when the user closes the window.
    m_prostrediDialogu->UkonciProgram = [this] { close(); };
    m_prostrediDialogu->Uzivatele = &m_p.Uzivatele;
    m_prostrediDialogu->SlozkaUzivatelu = [this] {
        return m_p.Slozky.ZajistiSlozku(m_p.Slozky.SlozkaUctu());
    };
    // 2. No dialog is open yet.
    m_dialogy = std::make_unique<TNOtevreneDialogy>(*m_prostrediDialogu);

    // The command groups receive pointers to these controls, so the layout has to be built before
    // VytvorSkupinyPrikazu runs.
    m_o = VytvorPlochuOkna(*this, m_p.Global.Informace);
    m_o.Plocha->NastavDatabazi(&m_p.Db, &m_p.Databaze);
    // The groups come before the table, because VytvorPrikazy dereferences every one of them to
    // build its rows.
    VytvorSkupinyPrikazu();
    VytvorPrikazy();
    PropojPlochu();

    // Five milliseconds, once: the work starts from the event loop just after the code that called
    // start() has returned, not in the middle of it. The password and login timers below work the
    // same way; only timerHodiny repeats, once a second.
    m_timerStart = Casovac(*this, "timerStart", 5, true, [this] { timerStartTimer(); });
    m_timerHodiny = Casovac(*this, "timerHodiny", 1000, false, [this] { timerHodinyTimer(); });
    m_timerHeslo = Casovac(*this, "timerHeslo", 5, true, [this] { timerHesloTimer(); });
    m_timerPrihlaseni = Casovac(*this, "timerPrihlaseni", 5, true, [this] { m_relace->PrihlasUzivatele(); });

    // A backup that failed has switched its setting off; the check mark follows.
    m_p.Kontakty.OdskrtniAutomatickeZalohovani = [this] { AktualizujPrikazy(); };

    // 4. The text pop-up menu on every edit-like control.
    m_popupText = new TNPopupText(this, m_p.Zpravy(), m_prostrediDialogu->VyhledatNaWebu);
    m_popupText->setObjectName(QStringLiteral("popupText"));
    PrikazyUprav::NastavTextovePopupMenu(this, m_popupText);

    // 6.–8. Version, product folder, caption and sidebar heading.
    AktualizujTitulek();

    // 9. The product's page on the maker's server.
    m_p.Setup.Nastav(nastaveni::Homepage, TNString::ZUtf8(m_p.Global.AdresaProduktu));

    // 10. Status bar.
    NastavStatusSekce("Připraven", 0);
    m_o.pBottom->NastavAkci(QString(), false, -1);
    m_o.pBottom->NastavVerzi(true, m_p.Global.VerzeHlavni, m_p.Global.VerzeVedlejsi);
    m_o.pBottom->NastavOnline(false, true);

    // 11. The one section of the window.
    m_p.Global.PridejSekci(TNGlobal::NazevAplikace, "Diskotar", "fastDiskotar");
    // The section has to be added first, because AktivujSekci checks the index against the number
    // of sections.
    AktivujSekci(0);

    // 12. No message is shown.
    m_o.pInfo->SkryjInformace();

    // 13. Portable installation.
    NactiFlashDisk();

    // 14.–21. The accounts, then the settings, contacts and database of the current user,
    // the settings applied, the timers started and the run counted. An account that does not log in by
    // itself shows nothing of its files before the login page has let someone in.
    m_p.Uzivatele.ZajistiUcty(m_p.Slozky.ZajistiSlozku(m_p.Slozky.SlozkaUctu()));
    if (!m_relace->Zacni()) {
        // The window waits in its default place and size, the login page over it.
        PouzijOknoZNastaveni();
        // The login page is opened from the event loop, after this constructor has returned, so it
        // does not run over a half-built window.
        m_timerPrihlaseni->start();
    }
}

// Creates the groups of commands and joins them to the window through callbacks. The order
// matters: m_zalozky is dereferenced by the groups for records, files, view and session, and
// m_soubor and m_kontakty by those for closing and session. A group moved above one it takes would
// dereference an empty pointer.
void TfrmMain::VytvorSkupinyPrikazu() {
    // The groups that open pages share this one way to do it, so each of their pages passes
    // through UniDialog and the main window is activated again afterwards.
    const OtevreniStranky otevri = [this](const std::string& stranka, int32_t index, int32_t druh) {
        return UniDialog(stranka, index, druh);
    };
    TNOvladaceZalozek ovladace;
    ovladace.Zalozky = m_o.tabset2Zalozky;
    ovladace.Nadpis = m_o.label2Nadpis;
    ovladace.Plocha = m_o.Plocha;
    ovladace.PodProgresem = m_o.p2Plocha1;
    ovladace.Progres = m_o.progresHledani;
    ovladace.Hledat = m_o.editHledat;
    ovladace.KdeHledat = m_o.comboKdeHledat;
    ovladace.Najit = m_o.btnNajit;
    ovladace.Filtr = m_o.comboFiltr;
    ovladace.FiltrPujcene = m_o.comboFiltrPujcene;
    m_zalozky = std::make_unique<PrikazyZalozek>(m_p, ovladace, *m_pracovnici, [this] { PoZmeneRadku(); });
    m_zaznamy = std::make_unique<PrikazyZaznamu>(m_p, *m_o.Plocha->Seznam(), *m_zalozky, otevri,
                                                 m_prostrediDialogu->VysledekDialogu);
    // The last callback only starts m_timerHeslo, so the password page opens after the running
    // command has returned. That timer is created later in the constructor; the lambda reads the
    // pointer when called, so this is fine as long as no file is opened before then.
    m_soubor = std::make_unique<PrikazySouboru>(
        m_p, *m_zalozky, otevri, [this] { AktualizujStav(); }, [this] { AktualizujPrikazy(); },
        [this] { m_timerHeslo->start(); });
    m_soubor->NastavImport(m_prostrediDialogu.get(), [this](int32_t i) { m_o.pInfo->ZobrazInformaci(i); });
    m_kontakty = std::make_unique<PrikazyKontaktu>(m_p, otevri);
    TNRozvrzeniOkna rozvrzeni;
    rozvrzeni.Sidebar = [this] { PouzijSidebar(); };
    rozvrzeni.StavovyRadek = [this] { PouzijStavovyRadek(); };
    rozvrzeni.Doporuceni = [this] { PouzijDoporuceni(); };
    rozvrzeni.Nahled = [this] { ZobrazNahled(); };
    rozvrzeni.Zvuk = [this] { PouzijZvuk(); };
    m_zobrazeni = std::make_unique<PrikazyZobrazeni>(m_p, *m_zalozky, otevri, std::move(rozvrzeni));
    TNVystupOnline vystup;
    vystup.Akce = [this](const std::string& text) {
        // An empty text makes the second argument false, which gives the same call as the one the
        // constructor uses to start with no action shown.
        m_o.pBottom->NastavAkci(QString::fromStdString(text), !text.empty(), -1);
    };
    vystup.Online = [this](bool pripojeno) { m_o.pBottom->NastavOnline(pripojeno, true); };
    vystup.BezServeru = [this](bool bezServeru) { m_o.pBottom->NastavBezServeru(bezServeru); };
    vystup.ZobrazInformaci = [this](int32_t index) { m_o.pInfo->ZobrazInformaci(index); };
    vystup.Narozeniny = [this] {
        // A negative result means there is nothing to show; 0 is a valid index and is shown.
        if (const int32_t narozeniny = m_kontakty->OznamNarozeniny(); narozeniny >= 0) {
            m_o.pInfo->ZobrazInformaci(narozeniny);
        }
    };
    vystup.ZaznamOdeslan = [this] { m_zalozky->ObnovPohled(); };
    vystup.StahovaniAktualizace = [this](bool stahuje) { m_o.pBottom->NastavStahovaniAktualizace(stahuje); };
    vystup.InstalaceAktualizace = [this](bool probiha) {
        IPresypaciHodiny* hodiny = m_p.Platforma.Hodiny;
        if (probiha) {
            if (hodiny != nullptr) {
                hodiny->Zobraz();
            }
            setWindowTitle(QString::fromUtf8(TNAktualizace::TitulekInstalace));
            return;
        }
        // The usual caption is computed again rather than remembered from before the installation,
        // so it fits the user who is current now.
        AktualizujTitulek();
        if (hodiny != nullptr) {
            hodiny->Skryj();
        }
    };
    m_online = std::make_unique<PrikazyOnline>(m_p, *m_pracovnici, std::move(vystup));
    // The callback calls close(), so a request from this group to close comes back to it through
    // closeEvent and DotazPriZavreni.
    m_zavreni = std::make_unique<ZavreniProgramu>(m_p, *m_soubor, *m_kontakty, otevri, [this] { close(); });
    TNOknoRelace okno;
    okno.UlozNastaveniOkna = [this] { UlozHodnotyNastaveni(); };
    // The settings are applied before the timers start, so the first tick already finds the window
    // set up for this user. The callback may run again for another user: start() on a running
    // timer just restarts it, and timerStartTimer creates the sound only once.
    okno.PoNacteni = [this] {
        AktivujNastaveni();
        m_timerStart->start();
        m_timerHodiny->start();
    };
    okno.PoUlozeni = [this] { m_o.pInfo->SkryjInformace(); };
    okno.PoZmene = [this] { AktualizujPrikazy(); };
    m_relace =
        std::make_unique<RelaceUzivatele>(m_p, *m_soubor, *m_kontakty, *m_zalozky, otevri, std::move(okno));
}

// Looks an action up by its object name and returns nullptr for an unknown one. Callers that use
// the result without a check rely on that name being in the command table.
QAction* TfrmMain::Akce(const char* jmeno) const {
    const auto it = m_akce.Akce.find(std::string_view(jmeno));
    return it == m_akce.Akce.end() ? nullptr : it->second;
}

// Evaluates the rules of every command again. Row i of m_prikazy belongs to AkceRadku[i], so the
// table must not gain, lose or reorder rows unless the actions are built again from it.
void TfrmMain::AktualizujPrikazy() {
    for (size_t i = 0; i < m_prikazy.size(); ++i) {
        PouzijPravidla(m_prikazy[i].Prikaz, *m_akce.AkceRadku[i]);
    }
}

void TfrmMain::VytvorPrikazy() {
    const OtevreniStranky otevri = [this](const std::string& stranka, int32_t index, int32_t druh) {
        return UniDialog(stranka, index, druh);
    };
    // The braces fill TNSkupinyPrikazu by position, so the order here must follow its members. The
    // structure is a temporary that ends with this statement: handlers kept in the rows may hold
    // the groups it refers to, but not a reference to the structure itself.
    m_prikazy = TabulkaPrikazu(
        {m_p, *m_soubor, *m_kontakty, *m_zalozky, *m_zaznamy, *m_zobrazeni, *m_zavreni, *m_online, otevri,
         [this] { menuBar()->setActiveAction(m_akce.Menu.at(TNMisto::Soubor)->menuAction()); },
         [this] { m_relace->Odhlasit(); }});
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    m_akce = PostavPrikazy(*this, m_o, m_prikazy, [this] { AktualizujPrikazy(); });
    // The lending button's caption names the kind of the current record.
    m_btnPujcitVratit = m_o.pSidebar->findChild<QPushButton*>(QStringLiteral("btnPujcitVratit"));
}

void TfrmMain::PropojPlochu() {
    connect(m_o.pInfo, &InformacniPruh::InformaceKliknuta, this,
            [this](int32_t typ, int32_t hodnota) { labelInfoClick(typ, hodnota); });
    connect(m_o.btnZrusitFiltr, &QPushButton::clicked, this, [this] { m_zalozky->ZrusFiltr(); });
    connect(m_o.label2doporucit, &OdkazLabel::Kliknuto, this, [this] {
        // The link goes through the menu's action, so it runs the same handler and does nothing
        // while the command is disabled.
        if (QAction* a = Akce("mnuDoporucit"); a && a->isEnabled()) {
            a->trigger();
        }
    });
    connect(m_o.label2doporucit, &QWidget::customContextMenuRequested, this, [this](const QPoint& bod) {
        // The signal gives the point in the label's coordinates, while popup() expects screen
        // coordinates. The same holds for the list header below; the list's own KontextoveMenu
        // point is passed on unchanged, so it must already be a screen position.
        m_akce.Menu.at(TNMisto::PopupDoporuceni)->popup(m_o.label2doporucit->mapToGlobal(bod));
    });
    connect(m_o.splitSidebar, &QSplitter::splitterMoved, this, [this] {
        // The sidebar keeps at least 30 pixels; its width is remembered at once.
        m_p.Setup.Nastav(nastaveni::SirkaSidebaru, std::max(30, m_o.pSidebar->width()));
    });
    SeznamZaznamu* seznam = m_o.Plocha->Seznam();
    connect(seznam, &SeznamZaznamu::Kliknuti, this, [this] { PoZmeneRadku(); });
    connect(seznam, &SeznamZaznamu::NovyZaznam, this, [this] { m_zaznamy->NovyZaznam(); });
    connect(seznam, &SeznamZaznamu::UpravitZaznam, this, [this] { m_zaznamy->Upravit(); });
    connect(seznam, &SeznamZaznamu::VymazatZaznam, this, [this] { m_zaznamy->Vymazat(); });
    connect(seznam, &SeznamZaznamu::KontextoveMenu, this, [this](const QPoint& bod) {
        // The actions and the lending caption are brought up to date before the menu opens, so
        // that its items fit the row it was opened on.
        PoZmeneRadku();
        m_akce.Menu.at(TNMisto::PopupMediaList)->popup(bod);
    });
    connect(seznam, &SeznamZaznamu::StavZmenen, this, [this] { AktualizujStav(); });
    HlavickaSeznamu* hlavicka = m_o.Plocha->Hlavicka();
    connect(hlavicka, &QWidget::customContextMenuRequested, this, [this, hlavicka](const QPoint& bod) {
        m_akce.Menu.at(TNMisto::PopupSloupce)->popup(hlavicka->mapToGlobal(bod));
    });
    connect(m_o.Plocha, &PlochaSeznamu::VyskaNahleduZmenena, this,
            [this](int vyska) { m_p.Setup.Nastav(nastaveni::VyskaNahledu, vyska); });
    connect(m_o.Plocha->Nahled(), &PanelNahledu::OdkazKliknut, this, [this](const QString& adresa) {
        m_p.OtevriWebovouStranku(std::string(ZQStringSNahradou(adresa, ' ').Pohled()), false);
    });
}

TfrmMain::~TfrmMain() {
    // After a normal close, closeEvent has already set this flag and stopped the workers, so
    // Ukonci has to bear being called a second time.
    m_p.Konec = true;
    // Before anything the worker's results are queued to goes away.
    m_pracovnici->Ukonci();
    if (m_zvuk) {
        m_zvuk->Zastav();
    }
}

void TfrmMain::PouzijSloupce() {
    m_zalozky->PouzijSloupce();
}

void TfrmMain::AktualizujTitulek() {
    setWindowTitle(Qs(m_p.Global.TitulekOkna(m_p.JmenoUzivatele()).c_str()));
    m_o.label2Menu->NastavText(Qs(m_p.Global.TitulekProduktu(false).c_str()));
}

// Applies the loaded settings to the whole window. PouzijZvuk does nothing here on the first run,
// because the sound is created later by timerStartTimer, which applies that setting itself. The
// commands come last, so their rules see the state left by the steps before.
void TfrmMain::AktivujNastaveni() {
    m_o.gPlocha->setCurrentIndex(0);
    PouzijStavovyRadek();
    PouzijSidebar();
    PouzijOknoZNastaveni();
    PouzijZvuk();
    PouzijDoporuceni();
    AktualizujTitulek();
    m_zobrazeni->NastavRezim(RezimZobrazeni(m_p.Setup));
    m_o.Plocha->NastavVyskuNahledu(m_p.Setup.Vrat(nastaveni::VyskaNahledu));
    ZobrazNahled();
    m_zalozky->VychoziVolby();
    AktualizujPrikazy();
}

void TfrmMain::PouzijStavovyRadek() {
    m_o.pBottom->Zobraz(m_p.Setup.Vrat(nastaveni::ZobrazovatStavovyRadek));
}

void TfrmMain::PouzijSidebar() {
    const auto pozice = static_cast<TNPoziceSidebaru>(m_p.Setup.Vrat(nastaveni::PoziceSidebaru2));
    // A stored width below 30 is raised, so a value of 5 gives 30 and the sidebar cannot come back
    // too narrow to grab.
    const int32_t sirka = std::max(30, m_p.Setup.Vrat(nastaveni::SirkaSidebaru));
    if (pozice == TNPoziceSidebaru::Skryty) {
        m_o.pSidebar->hide();
        return;
    }
    m_o.pSidebar->show();
    const int index = pozice == TNPoziceSidebaru::Vpravo ? 1 : 0;
    QSplitter* rozdeleni = m_o.splitSidebar;
    // insertWidget moves a widget that is already in the splitter, so the sidebar changes sides
    // without being created again. It is skipped when the side is already right.
    if (rozdeleni->indexOf(m_o.pSidebar) != index) {
        rozdeleni->insertWidget(index, m_o.pSidebar);
    }
    // Before the first layout the splitter may be narrower than the sidebar. The total is
    // therefore at least the sidebar plus 100, which keeps the other size positive: with a
    // splitter of 50 and a sidebar of 200 the total is 300 and the sizes are 200 and 100. At a
    // width of 1000 with the sidebar on the right they are 800 and 200.
    const int celkem = std::max(rozdeleni->width(), sirka + 100);
    rozdeleni->setSizes(index == 0 ? QList<int>{sirka, celkem - sirka} : QList<int>{celkem - sirka, sirka});
    // A resize of the window goes to the list, and the sidebar keeps its width. The index 1 -
    // index relies on the splitter holding just these two widgets.
    rozdeleni->setStretchFactor(index, 0);
    rozdeleni->setStretchFactor(1 - index, 1);
}

// Places the window by the stored bounds, never smaller than 200 by 150.
void TfrmMain::PouzijOknoZNastaveni() {
    const TNSetup& s = m_p.Setup;
    const int sirka = std::max(200, s.Vrat(nastaveni::SirkaOkna));
    const int vyska = std::max(150, s.Vrat(nastaveni::VyskaOkna));
    const int x = s.Vrat(nastaveni::OknoX);
    const int y = s.Vrat(nastaveni::OknoY);
    // The bounds are the inner ones (without the frame), as UlozHodnotyNastaveni stores them.
    QPoint roh(x, y);
    // Only -1 in both coordinates stands for "no place stored"; a single -1 is a real position.
    // The window is then centred in the work area: 800 by 600 in an area of 1920 by 1040 starting
    // at 0, 0 gets the corner 560, 220.
    if (x == -1 && y == -1) {
        if (const QScreen* obrazovka = screen()) {
            const QRect prace = obrazovka->availableGeometry();
            roh = QPoint(prace.left() + prace.width() / 2 - sirka / 2,
                         prace.top() + prace.height() / 2 - vyska / 2);
        }
    }
    setGeometry(QRect(roh, QSize(sirka, vyska)));
    // The normal bounds are set first, so that leaving the maximised state returns the window to
    // them.
    if (s.Vrat(nastaveni::Maximalizovano)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TfrmMain::PouzijDoporuceni() {
    const bool zobrazit = m_p.Setup.Vrat(nastaveni::ZobrazovatOdkazDoporucitProgramZnamemu);
    m_o.p2Doporucit->setVisible(zobrazit);
    m_o.p2Doporucit->setEnabled(zobrazit);
}

void TfrmMain::PouzijZvuk() {
    // The sound does not exist until timerStartTimer has run; until then the setting is simply
    // left for that timer to apply.
    if (m_zvuk) {
        m_zvuk->NastavPovoleno(m_p.Setup.Vrat(nastaveni::PovolitZvuk));
    }
}

void TfrmMain::ZobrazNahled() {
    m_o.Plocha->NastavZobrazitNahled(m_p.Setup.Vrat(nastaveni::ZobrazitNahled));
    // The call is needed even with the preview switched off, because its result is the caption of
    // the lending action for the current record.
    const QString pujcka = m_o.Plocha->ZobrazNahled();
    // The menu items name the same action as the button, word for word.
    m_btnPujcitVratit->setText(pujcka);
    // This name and the next must stay in the command table, as their actions are used without a
    // check.
    Akce("mnuDBPujcitVratit")->setText(SKlavesou(pujcka, u't'));
    Akce("pmnuDBPujcitVratit")->setText(SKlavesou(pujcka, u't'));
}

void TfrmMain::AktualizujStav() {
    m_o.pBottom->NastavText(m_o.Plocha->Seznam()->TextStavu());
}

// The common follow-up when the current row changes, used by the list's signals and by m_zalozky.
// A new way of changing the row should end here too, or the commands, preview and status bar would
// still describe the previous record.
void TfrmMain::PoZmeneRadku() {
    AktualizujPrikazy();
    ZobrazNahled();
    AktualizujStav();
}

void TfrmMain::NastavStatusSekce(const std::string& text, int32_t sekce) {
    m_o.pBottom->NastavStatusSekce(Qs(text.c_str()), sekce, m_p.Global.AktivniSekce);
}

void TfrmMain::AktivujSekci(int32_t index) {
    // -1 asks for the section remembered in the settings. That number may no longer fit, so the
    // range check comes after it: with one section, a stored 3 becomes 0. The corrected index is
    // what is written back below.
    if (index == -1) {
        index = m_p.Setup.Vrat(nastaveni::PosledniSekce);
    }
    if (index < 0 || index >= static_cast<int32_t>(m_p.Global.Sekce.size())) {
        index = 0;
    }
    m_p.Global.AktivniSekce = index;
    m_o.gPlocha->setCurrentIndex(0);
    m_p.Setup.Nastav(nastaveni::PosledniSekce, index);
    m_o.pBottom->NastavText(m_o.pBottom->StatusSekce(index));
}

// The action of a clicked message of the information bar, by its type.
void TfrmMain::labelInfoClick(int32_t typ, int32_t hodnota) {
    // The value that comes with the message matters only for type 1, where it is the index handed
    // to the birthday page. Types not listed here do nothing when clicked.
    switch (typ) {
        case 0:
            m_p.OtevriWebovouStranku(std::string(m_p.Setup.Vrat(nastaveni::Homepage).Pohled()), true);
            break;
        case 1:
            UniDialog(stranka::Narozeniny, hodnota, 0);
            break;
        case 4:
            m_p.OtevriWebovouStranku(std::string(m_p.Setup.Vrat(nastaveni::Novinky_Odkaz).Pohled()), true);
            break;
        case 6:
            m_online->InformaceOStazeneAktualizaci();
            break;
        default:
            break;
    }
}

// Opens a page through the shared dialogs and returns their answer whether it was saved. The
// window is activated again whatever the answer.
bool TfrmMain::UniDialog(const std::string& stranka, int32_t index, int32_t druh) {
    const bool ulozeno = m_dialogy->UniDialog(stranka, this, index, druh);
    activateWindow();
    return ulozeno;
}

// Collects the window's state into Setup only. Storing it is the task of m_relace->UlozNastaveni,
// which callers run afterwards.
void TfrmMain::UlozHodnotyNastaveni() {
    TNSetup& s = m_p.Setup;
    const bool maximalizovano = isMaximized();
    s.Nastav(nastaveni::Maximalizovano, maximalizovano);
    // The normal bounds are remembered, also for a maximised window, and in both cases
    // the inner ones: a maximised window knows no frame of its normal bounds, and a corner
    // taken once with the frame and once without would move the window by the title bar
    // at every start.
    const QRect okno = maximalizovano ? normalGeometry() : geometry();
    s.Nastav(nastaveni::OknoX, okno.left());
    s.Nastav(nastaveni::OknoY, okno.top());
    s.Nastav(nastaveni::SirkaOkna, okno.width());
    s.Nastav(nastaveni::VyskaOkna, okno.height());
    // Written as a switch, as the contacts list has only two orders.
    s.Nastav(nastaveni::TrideniKontaktu.SKodem(TypNastaveni::Bool), m_p.Kontakty.Trideni);
    s.Nastav(nastaveni::TriditKontaktySestupne, m_p.Kontakty.Sestupne);
    ZapomenHeslaDatabaze(s);
    s.Nastav(nastaveni::VyskaNahledu, m_o.Plocha->VyskaNahledu());
}

void TfrmMain::NactiFlashDisk() {
    m_p.Slozky.NactiFlashDisk();
    AktualizujPrikazy();
}

void TfrmMain::ZobrazNaPopredi() {
    // Only the minimised flag is cleared, so a window that was maximised before it was minimised
    // comes back maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TfrmMain::OtevriPredanySoubor(const std::filesystem::path& cesta) {
    // There is one place for a waiting file: a second request that arrives before the first is
    // opened replaces it.
    m_p.PredanySoubor = cesta;
    ZobrazNaPopredi();
    // Not from the socket's handler: the open may ask its question.
    QTimer::singleShot(0, this, [this] { OtevriCekajiciSoubor(); });
}

void TfrmMain::PrijimejPozadavky(JedinaInstance& instance) {
    connect(&instance, &JedinaInstance::pozadavekNaZobrazeni, this, &TfrmMain::ZobrazNaPopredi);
    connect(&instance, &JedinaInstance::pozadavekNaOtevreni, this,
            [this](const QString& soubor) { OtevriPredanySoubor(CestaZQString(soubor)); });
}

void TfrmMain::OtevriCekajiciSoubor() {
    // While nobody is logged in, the path is left in PredanySoubor, so it is not lost and a later
    // call can still open it.
    if (!m_p.PredanySoubor || !m_relace->JePrihlasen() || m_zavreno) {
        return;
    }
    // A dialog open over the window may be working on the current catalogue.
    if (QApplication::activeModalWidget() != nullptr) {
        // Tries again every 200 ms until the dialog is gone. Several requests may leave several
        // such calls waiting; the first to get through takes the file and the others find nothing
        // and return.
        QTimer::singleShot(200, this, [this] { OtevriCekajiciSoubor(); });
        return;
    }
    // The path is taken out before the file is opened. Opening may ask a question, which lets
    // other events run, and a waiting call must not find the same file again.
    m_soubor->OtevritSoubor(*std::exchange(m_p.PredanySoubor, std::nullopt));
    AktualizujPrikazy();
    AktualizujStav();
}

void TfrmMain::showEvent(QShowEvent* udalost) {
    QMainWindow::showEvent(udalost);
    // The list receives the focus when the window comes up on its page.
    if (m_o.gPlocha->currentIndex() == 0) {
        m_o.Plocha->Seznam()->setFocus();
    }
}

void TfrmMain::changeEvent(QEvent* udalost) {
    QMainWindow::changeEvent(udalost);
    // The event comes both when the window gains and when it loses activation, hence the test of
    // isActiveWindow(). The list gets the focus only if no widget has it, so returning to the
    // program does not take the cursor out of an edit field.
    if (udalost->type() == QEvent::ActivationChange && isActiveWindow() && m_o.gPlocha->currentIndex() == 0 &&
        !QApplication::focusWidget()) {
        m_o.Plocha->Seznam()->setFocus();
    }
}

// --- closing ---

void TfrmMain::FormClose() {
    m_p.Konec = true;
    // The workers are stopped before anything is written, so they do not change the data while it
    // is being saved.
    m_pracovnici->Ukonci();
    m_p.Uzivatele.UlozUzivatele(m_p.Slozky.ZajistiSlozku(m_p.Slozky.SlozkaUctu()));
    UlozHodnotyNastaveni();
    m_relace->UlozNastaveni(true);
    // Contacts are written only if they have changed and the user has not chosen, when asked at
    // closing, to leave them unsaved.
    if (m_p.Kontakty.Zmeneno && !m_zavreni->NeukladatKontakty()) {
        const std::filesystem::path cesta = m_p.HodnotyKontaktu_.SouborKontakty();
        // A path of three characters or fewer cannot name a file in a folder: it is empty or at
        // most a drive root such as C:\, so nothing is written.
        if (cesta.native().size() > 3) {
            m_p.Kontakty.UlozSoubor(cesta, true);
        }
    }
    // This comes last, after the accounts, settings and contacts have been written.
    m_online->DokonciAktualizaci();
}

void TfrmMain::closeEvent(QCloseEvent* udalost) {
    // A repeated close after a finished one is accepted at once, without asking or saving again.
    if (m_zavreno) {
        udalost->accept();
        return;
    }
    if (!m_relace->JePrihlasen()) {
        // Nobody is logged in: there is nothing to ask about and no one's files to write.
        m_p.Konec = true;
        m_pracovnici->Ukonci();
        m_zavreno = true;
        udalost->accept();
        return;
    }
    // Refusing here leaves everything as it was: the workers are still running and nothing has
    // been written, so the user can go on working.
    if (!m_zavreni->DotazPriZavreni()) {
        udalost->ignore();
        return;
    }
    FormClose();
    m_zavreno = true;
    udalost->accept();
}

// --- timers ---

void TfrmMain::timerStartTimer() {
    // The timer is started after each loading of a user's data, but the sound is created only the
    // first time.
    if (!m_zvuk) {
        m_zvuk = std::make_unique<TZvuk>(m_p.Common.SlozkaDodanychDat());
        m_zvuk->Spust();
    }
    // Applied here because AktivujNastaveni ran before the sound existed on the first start.
    PouzijZvuk();
    m_o.pInfo->NastavPozadavekZvuku([this](int slot) {
        if (m_zvuk) {
            m_zvuk->Pozadej(slot);
        }
    });
    m_online->Spust();
    m_pracovnici->Spust();
    m_online->OznamNarozeniny();
}

void TfrmMain::timerHodinyTimer() {
    m_pracovnici->HlidejHledani();
    m_online->Tik();
}

void TfrmMain::timerHesloTimer() {
    // The wait may have ended between the start of the timer and its tick; then no page is opened.
    if (!m_p.Databaze.CekaNaHeslo()) {
        return;
    }
    UniDialog(stranka::ZadatHesloDatabaze, 0, 0);
    // Without the password the protected file stays as it is, and so does its path. With
    // it the page has opened the file (and shown what went wrong); either way another
    // catalogue is shown now.
    m_p.Databaze.ZrusCekaniNaHeslo();
    // The list is emptied before the columns, commands and status text are renewed, so that those
    // are worked out from the new state and not from the previous catalogue.
    m_zalozky->VyprazdniSeznam();
    PouzijSloupce();
    AktualizujPrikazy();
    AktualizujStav();
}

}  // namespace diskotar
