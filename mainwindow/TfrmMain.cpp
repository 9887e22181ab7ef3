// Start-up, applying and collecting the settings, and shutdown of the main window.
#include "mainwindow/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>

#include "catalogue/THledani.h"
#include "dialog/PrikazyUprav.h"
#include "dialog/Stranky.h"
#include "dialog/TNOtevreneDialogy.h"
#include "dialog/TNPopupText.h"
#include "dialog/TNProstrediDialogu.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/PrijemceHledani.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/informace/InformacniPruh.h"
#include "mainwindow/informace/StavovyRadek.h"
#include "mainwindow/seznam/PlochaSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "platform/Prohlizec.h"
#include "platform/TZvuk.h"
#include "settings/DialogySouboru.h"
#include "settings/ZaznamRegistru.h"

namespace diskotar {

namespace {

std::filesystem::path SlozkaNastaveni(const TNProstredi& p) {
    return p.Slozky.SouborNastaveni(p.JmenoUzivatele()).parent_path();
}

}  // namespace

TfrmMain::TfrmMain(TNProstredi& prostredi, QWidget* rodic) : QMainWindow(rodic), m_p(prostredi) {
    // 1. The form with its controls, menus and timers (all timers disabled).
    setObjectName(QStringLiteral("frmMain"));
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    setFont(pismo);

    m_prostrediDialogu = std::make_unique<TNProstrediDialogu>(m_p.Db, m_p.Setup, m_p.Zpravy());
    m_prostrediDialogu->HlavniOkno = this;
    m_prostrediDialogu->PresypaciHodiny = m_p.Platforma.Hodiny;
    m_prostrediDialogu->AdresaFora = m_p.Global.AdresaFora;
    m_prostrediDialogu->VyhledatNaWebu = [this](const QString& text) {
        m_p.OtevriWebovouStranku(AdresaVyhledavani(ZQStringSNahradou(text, ' ').Pohled()), false);
    };
    m_prostrediDialogu->OtevriAdresu = [this](const std::string& adresa, bool referent) {
        m_p.OtevriWebovouStranku(adresa, referent);
    };
    m_prostrediDialogu->UlozNastaveni = [this] {
        UlozHodnotyNastaveni();
        UlozNastaveniARegistr(false);
    };
    m_prostrediDialogu->UlozKontaktyPokudZmeneny = [this] { UlozZmeneneKontakty(); };
    m_prostrediDialogu->UkonciProgram = [this] { close(); };
    // 2. No dialog is open yet.
    m_dialogy = std::make_unique<TNOtevreneDialogy>(*m_prostrediDialogu);

    VytvorMenu();
    VytvorNastroje();
    VytvorPlochu();

    m_timerStart = new QTimer(this);
    m_timerStart->setObjectName(QStringLiteral("timerStart"));
    m_timerStart->setSingleShot(true);
    m_timerStart->setInterval(5);
    connect(m_timerStart, &QTimer::timeout, this, [this] { timerStartTimer(); });
    m_timerHodiny = new QTimer(this);
    m_timerHodiny->setObjectName(QStringLiteral("timerHodiny"));
    m_timerHodiny->setInterval(1000);
    connect(m_timerHodiny, &QTimer::timeout, this, [this] { timerHodinyTimer(); });
    m_timerHeslo = new QTimer(this);
    m_timerHeslo->setObjectName(QStringLiteral("timerHeslo"));
    m_timerHeslo->setSingleShot(true);
    m_timerHeslo->setInterval(5);
    connect(m_timerHeslo, &QTimer::timeout, this, [this] { timerHesloTimer(); });

    // The database operations reach back into the window through these hooks.
    m_p.Databaze.NaplanujZadaniHesla = [this] { m_timerHeslo->start(); };
    m_p.Databaze.VyprazdniSeznam = [this] { m_plocha->Seznam()->Naplnit(0); };
    m_p.Databaze.PouzijSloupce = [this] { PouzijSloupce(); };
    m_p.Databaze.OdskrtniAutomatickeZalohovani = [this] {
        Akce("mnuPovolitAutomatickeZalohovaniDB")->setChecked(false);
    };
    m_p.Kontakty.OdskrtniAutomatickeZalohovani = [this] {
        Akce("mnuPovolitAutomatickeZalohovaniKontaktu")->setChecked(false);
    };

    // 4. The text pop-up menu on every edit-like control; 5. the run-time shortcuts.
    m_popupText = new TNPopupText(this, m_p.Zpravy(), m_prostrediDialogu->VyhledatNaWebu);
    m_popupText->setObjectName(QStringLiteral("popupText"));
    PrikazyUprav::NastavTextovePopupMenu(this, m_popupText);
    NastavZkratky();

    // 6.–8. Version, product folder, caption and sidebar heading.
    AktualizujTitulek();

    // 9. The product's page on the maker's server.
    m_p.Setup.Nastav(nastaveni::Homepage, TNString(m_p.Global.AdresaProduktu));

    // 10. Status bar.
    NastavStatusSekce("Připraven", 0);
    m_pBottom->NastavAkci(QString(), false, -1);
    m_pBottom->NastavVerzi(true, m_p.Global.VerzeHlavni, m_p.Global.VerzeVedlejsi);
    m_pBottom->NastavOnline(false, true);

    // 11. The one section of the window.
    m_p.Global.PridejSekci(TNGlobal::NazevAplikace, "Diskotar", "fastDiskotar");
    AktivujSekci(0);

    // 12. No message is shown.
    m_pInfo->SkryjInformace();

    // 13. Portable installation.
    NactiFlashDisk();

    // 14.–19. The accounts, then the settings, contacts and database of the current user,
    // the settings applied and the timers started.
    m_p.Uzivatele.ZajistiUcty(m_p.Slozky.ZajistiSlozku(m_p.Slozky.SlozkaUctu()));
    NactiSouboryUzivatele();

    // 21. One more run.
    m_p.Setup.Nastav(nastaveni::PocetSpusteni,
                     static_cast<int64_t>(m_p.Setup.Vrat(nastaveni::PocetSpusteni)) + 1);
}

TfrmMain::~TfrmMain() {
    m_p.Konec = true;
    if (m_hledani) {
        m_hledani->Zastav();
    }
    if (m_zvuk) {
        m_zvuk->Zastav();
    }
}

void TfrmMain::AktualizujTitulek() {
    setWindowTitle(Qs(m_p.Global.TitulekOkna(m_p.JmenoUzivatele()).c_str()));
    m_label2Menu->NastavText(Qs(m_p.Global.TitulekProduktu(false).c_str()));
}

void TfrmMain::DokonciInicializaciProgramu() {
    AktivujNastaveni();
    m_timerStart->start();
    m_timerHodiny->start();
}

void TfrmMain::AktivujNastaveni() {
    TNSetup& s = m_p.Setup;
    m_gPlocha->setCurrentIndex(0);
    PouzijStavovyRadek();
    PouzijSidebar();
    PouzijOknoZNastaveni();
    Akce("mnuPovolitZvuk")->setChecked(s.Vrat(nastaveni::PovolitZvuk));
    if (m_zvuk) {
        m_zvuk->NastavPovoleno(s.Vrat(nastaveni::PovolitZvuk));
    }
    PouzijDoporuceni();
    AktualizujTitulek();
    Akce("mnuPovolitAutomatickouAktualizaci")->setChecked(s.Vrat(nastaveni::PovolitAutomatickouAktualizaci));
    int32_t rezim = s.Vrat(nastaveni::TypZobrazeniSloupcu);
    if (rezim < 0 || rezim > 3) {
        rezim = 0;
    }
    NastavRezimZobrazeni(rezim);
    Akce("mnuPovolitAutomatickeZalohovaniDB")->setChecked(s.Vrat(nastaveni::PovolitZalohovaniMediaListu));
    Akce("mnuPovolitAutomatickeZalohovaniKontaktu")->setChecked(s.Vrat(nastaveni::PovolitZalohovaniKontaktu));
    Akce("mnuZobrNahled")->setChecked(s.Vrat(nastaveni::ZobrazitNahled));
    m_plocha->NastavVyskuNahledu(s.Vrat(nastaveni::VyskaNahledu));
    ZobrazNahled();
    m_editHledat->clear();
    editHledatChange();
    m_comboKdeHledat->setCurrentIndex(0);
    m_comboFiltr->setCurrentIndex(0);
    m_comboFiltrPujcene->setCurrentIndex(0);
}

void TfrmMain::PouzijStavovyRadek() {
    const bool zobrazit = m_p.Setup.Vrat(nastaveni::ZobrazovatStavovyRadek);
    Akce("mnuZobrazitStavovyRadek")->setChecked(zobrazit);
    m_pBottom->Zobraz(zobrazit);
}

void TfrmMain::PouzijSidebar() {
    int32_t pozice = m_p.Setup.Vrat(nastaveni::PoziceSidebaru2);
    const int32_t sirka = std::max(30, m_p.Setup.Vrat(nastaveni::SirkaSidebaru));
    Akce("mnuSidebarSkryt")->setChecked(pozice == 0);
    Akce("mnuSidebarVlevo")->setChecked(pozice == 4);
    Akce("mnuSidebarVpravo")->setChecked(pozice == 2);
    if (pozice == 0) {
        m_pSidebar->hide();
        return;
    }
    m_pSidebar->show();
    const int index = pozice == 2 ? 1 : 0;
    if (m_splitSidebar->indexOf(m_pSidebar) != index) {
        m_splitSidebar->insertWidget(index, m_pSidebar);
    }
    const int celkem = std::max(m_splitSidebar->width(), sirka + 100);
    QList<int> velikosti = index == 0 ? QList<int>{sirka, celkem - sirka} : QList<int>{celkem - sirka, sirka};
    m_splitSidebar->setSizes(velikosti);
    m_splitSidebar->setStretchFactor(index, 0);
    m_splitSidebar->setStretchFactor(1 - index, 1);
}

void TfrmMain::PouzijOknoZNastaveni() {
    const TNSetup& s = m_p.Setup;
    const int sirka = std::max(200, s.Vrat(nastaveni::SirkaOkna));
    const int vyska = std::max(150, s.Vrat(nastaveni::VyskaOkna));
    const int x = s.Vrat(nastaveni::OknoX);
    const int y = s.Vrat(nastaveni::OknoY);
    resize(sirka, vyska);
    if (x == -1 && y == -1) {
        if (const QScreen* obrazovka = screen()) {
            const QRect prace = obrazovka->availableGeometry();
            move(prace.left() + prace.width() / 2 - sirka / 2, prace.top() + prace.height() / 2 - vyska / 2);
        }
    } else {
        move(x, y);
    }
    if (s.Vrat(nastaveni::Maximalizovano)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TfrmMain::PouzijDoporuceni() {
    const bool zobrazit = m_p.Setup.Vrat(nastaveni::ZobrazovatOdkazDoporucitProgramZnamemu);
    Akce("mnuZobrDoporucit")->setChecked(zobrazit);
    m_p2Doporucit->setVisible(zobrazit);
    m_p2Doporucit->setEnabled(zobrazit);
}

void TfrmMain::UlozHodnotyNastaveni() {
    TNSetup& s = m_p.Setup;
    const bool maximalizovano = isMaximized();
    s.Nastav(nastaveni::Maximalizovano, maximalizovano);
    // The normal bounds are remembered, also for a maximised window.
    const QRect okno = maximalizovano ? normalGeometry() : geometry();
    const QRect ramec = maximalizovano ? okno : frameGeometry();
    s.Nastav(nastaveni::OknoX, ramec.left());
    s.Nastav(nastaveni::OknoY, ramec.top());
    s.Nastav(nastaveni::SirkaOkna, okno.width());
    s.Nastav(nastaveni::VyskaOkna, okno.height());
    // The sort column has always gone to the file under the switch code.
    s.Nastav(nastaveni::TrideniKontaktu.SKodem(TypNastaveni::Bool), m_p.Kontakty.Trideni);
    s.Nastav(nastaveni::TriditKontaktySestupne, m_p.Kontakty.Sestupne);
    s.Nastav(nastaveni::VlozeneHesloDB, TNString());
    if (!s.Vrat(nastaveni::PamatovatHesloDB)) {
        s.Nastav(nastaveni::ZapamatovaneHesloDB, TNString());
    }
    s.Nastav(nastaveni::VyskaNahledu, m_plocha->VyskaNahledu());
}

bool TfrmMain::UlozVse() {
    UlozHodnotyNastaveni();
    UlozZmeneneKontakty();
    if (m_p.Db.Zmenena && m_p.Db.SouborDatabaze.Delka() > 3) {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Databaze.UlozDatabazi(std::filesystem::path(m_p.Db.SouborDatabaze.Utf8()), true, true);
    }
    UlozNastaveniARegistr(true);
    m_pInfo->SkryjInformace();
    return true;
}

void TfrmMain::UlozNastaveniARegistr(bool sRegistrem) {
    if (sRegistrem && m_p.Platforma.Registr) {
        UlozDoRegistru(m_p.Setup, *m_p.Platforma.Registr, m_p.Slozky, m_p.JmenoUzivatele());
    }
    m_p.Setup.Uloz(m_p.Slozky.ZajistiSlozku(SlozkaNastaveni(m_p)));
}

void TfrmMain::UlozZmeneneKontakty() {
    if (m_p.Kontakty.Zmeneno) {
        m_p.Kontakty.UlozSoubor(m_p.HodnotyKontaktu_.SouborKontakty(), true);
    }
}

void TfrmMain::OtevriDatabazi(const std::filesystem::path& cesta) {
    TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
    std::unique_lock zamek(m_p.Db.Zamek);
    m_p.Databaze.OtevriDatabazi(cesta, true);
}

bool TfrmMain::NactiVse() {
    NactiFlashDisk();
    // The store still holds the previous user's values.
    m_p.Setup.Vymaz();
    m_p.Setup.NastavVychozi();
    m_p.Setup.Nastav(nastaveni::Homepage, TNString(m_p.Global.AdresaProduktu));
    NactiSouboryUzivatele();
    return true;
}

void TfrmMain::NactiFlashDisk() {
    m_p.Slozky.NactiFlashDisk();
    Akce("mnuFlashDisk")->setChecked(m_p.Slozky.Prenosna());
}

void TfrmMain::NactiSouboryUzivatele() {
    m_p.Setup.Nacti(SlozkaNastaveni(m_p));
    m_p.Slozky.NactiReferenta();
    if (m_p.Platforma.Registr) {
        ZjistiCestySouboru(m_p.Setup, *m_p.Platforma.Registr, m_p.Slozky, m_p.JmenoUzivatele());
    }
    // The samples of a first run are added while the database opens.
    m_p.Kontakty.NactiSoubor(m_p.HodnotyKontaktu_.SouborKontakty(), true);
    OtevriDatabazi(m_p.HodnotyDatabaze_.SouborMediaList());
    DokonciInicializaciProgramu();
}

void TfrmMain::ZobrazNaPopredi() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TfrmMain::showEvent(QShowEvent* udalost) {
    QMainWindow::showEvent(udalost);
    // The list receives the focus when the window comes up on its page.
    if (m_gPlocha->currentIndex() == 0) {
        m_plocha->Seznam()->setFocus();
    }
}

void TfrmMain::changeEvent(QEvent* udalost) {
    QMainWindow::changeEvent(udalost);
    if (udalost->type() == QEvent::ActivationChange && isActiveWindow() && m_gPlocha->currentIndex() == 0 &&
        !QApplication::focusWidget()) {
        m_plocha->Seznam()->setFocus();
    }
}

// --- closing ---

bool TfrmMain::ZeptejSeNaUlozeniDatabaze(const char* text, bool* odmitnuto) {
    if (!m_p.Db.Zmenena) {
        return true;
    }
    switch (m_p.Zpravy().Zobraz(text, "Uložení databáze", TNIkona::Otaznik, TNTlacitka::AnoNeZrusit)) {
        case TNOdpoved::Ano:
            mnuUlozitClick();
            return true;
        case TNOdpoved::Zrusit:
            return false;
        default:
            if (odmitnuto) {
                *odmitnuto = true;
            }
            return true;
    }
}

bool TfrmMain::ZeptejSeNaUlozeniKontaktu(bool* odmitnuto) {
    if (!m_p.Kontakty.Zmeneno) {
        return true;
    }
    switch (m_p.Zpravy().Zobraz("Kontakty byly změněny.\nPřejete si soubor uložit?", "Uložení kontaktů",
                                TNIkona::Otaznik, TNTlacitka::AnoNeZrusit)) {
        case TNOdpoved::Ano:
            mnuSouborKontaktuUlozitClick();
            return true;
        case TNOdpoved::Zrusit:
            return false;
        default:
            if (odmitnuto) {
                *odmitnuto = true;
            }
            return true;
    }
}

void TfrmMain::mnuKonecClick() {
    if (!ZeptejSeNaUlozeniDatabaze("Databáze byla změněna.\nPřejete si soubor uložit?",
                                   &m_neukladatDatabazi) ||
        !ZeptejSeNaUlozeniKontaktu(&m_neukladatKontakty)) {
        return;
    }
    close();
}

// Step 1 (database) or 2 (contacts) of the close query; false refuses closing.
bool TfrmMain::UlozPriZavreni(bool databaze) {
    const bool zmeneno = databaze ? m_p.Db.Zmenena : m_p.Kontakty.Zmeneno;
    const bool odmitnuto = databaze ? m_neukladatDatabazi : m_neukladatKontakty;
    if (!zmeneno || odmitnuto) {
        return true;
    }
    const KlicTextu& klic = databaze ? nastaveni::SouborMediaList : nastaveni::SouborKontakty;
    std::filesystem::path cesta =
        databaze ? m_p.HodnotyDatabaze_.SouborMediaList() : m_p.HodnotyKontaktu_.SouborKontakty();
    const std::string nazevSouboru = databaze ? m_p.Db.SouborDatabaze.Utf8() : cesta.string();
    if (nazevSouboru.size() <= 3) {
        const TNOdpoved odpoved =
            databaze ? m_p.Zpravy().Zobraz("Databáze není uložena.\nPřejete si ji uložit do souboru?",
                                           "Neuloženo", TNIkona::Otaznik, TNTlacitka::AnoNeZrusit)
                     : m_p.Zpravy().Zobraz("Kontakty nejsou uloženy.\nPřejete si soubor uložit?",
                                           "Uložení kontaktů", TNIkona::Otaznik, TNTlacitka::AnoNeZrusit);
        if (odpoved == TNOdpoved::Ne) {
            return true;
        }
        if (odpoved == TNOdpoved::Zrusit) {
            return false;
        }
        TNDotazNaSoubor dotaz;
        dotaz.Titulek = databaze ? "Uložit databázi jako..." : "Uložit kontakty jako...";
        dotaz.Filtr = databaze ? "Kavilon Diskotar|*.dtb" : "Kontakty|*.dat";
        dotaz.VychoziPripona = databaze ? "dtb" : "dat";
        dotaz.NazevSouboru = cesta.filename().string();
        if (m_p.Platforma.Dialogy) {
            if (auto volba =
                    UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor)) {
                cesta = volba->Cesta;
                m_p.Setup.Nastav(klic, TNString::ZUtf8(cesta.string()));
            }
        }
    }
    bool ulozeno = false;
    {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        ulozeno =
            databaze ? m_p.Databaze.UlozDatabazi(cesta, true, true) : m_p.Kontakty.UlozSoubor(cesta, true);
    }
    if (ulozeno) {
        return true;
    }
    const char* text =
        databaze
            ? "Při ukládání datového souboru došlo k chybě a ukončením programu může dojít ke ztrátě dat!\n"
              "Opravdu si přejete program ukončit bez uložení?\nDoporučujeme zvolit NE a poté v menu Soubor "
              "příkaz Uložit jako..."
            : "Při ukládání souboru kontaktů došlo k chybě a ukončením programu může dojít ke ztrátě dat!\n"
              "Opravdu si přejete program ukončit bez uložení?\nDoporučujeme zvolit NE a poté v menu "
              "Kontakty "
              "příkaz Soubor kontaktů - Uložit jako...";
    return m_p.Zpravy().Zobraz(text, "Ukončit program?", TNIkona::Varovani, TNTlacitka::AnoNe) ==
           TNOdpoved::Ano;
}

bool TfrmMain::FormCloseQuery() {
    if (!UlozPriZavreni(true)) {
        return false;
    }
    if (!UlozPriZavreni(false)) {
        return false;
    }
    if (!m_p.Setup.Vrat(nastaveni::NezobrazovatViteZe) && JeStrankaRegistrovana("ViteZe")) {
        UniDialog("ViteZe", 0, 0);
    }
    return true;
}

void TfrmMain::FormClose() {
    m_p.Konec = true;
    if (m_hledani) {
        m_hledani->Zastav();
    }
    m_p.Uzivatele.UlozUzivatele(m_p.Slozky.ZajistiSlozku(m_p.Slozky.SlozkaUctu()));
    UlozHodnotyNastaveni();
    UlozNastaveniARegistr(true);
    if (m_p.Kontakty.Zmeneno && !m_neukladatKontakty) {
        const std::filesystem::path cesta = m_p.HodnotyKontaktu_.SouborKontakty();
        if (cesta.native().size() > 3) {
            m_p.Kontakty.UlozSoubor(cesta, true);
        }
    }
}

void TfrmMain::closeEvent(QCloseEvent* udalost) {
    if (m_zavreno) {
        udalost->accept();
        return;
    }
    if (!FormCloseQuery()) {
        // A refused close also forgets the answers of the exit command.
        m_neukladatDatabazi = false;
        m_neukladatKontakty = false;
        udalost->ignore();
        return;
    }
    FormClose();
    m_zavreno = true;
    udalost->accept();
}

// --- timers ---

void TfrmMain::timerStartTimer() {
    if (!m_zvuk) {
        m_zvuk = std::make_unique<TZvuk>(m_p.Platforma.SlozkaProgramu);
        m_zvuk->Spust();
    }
    m_zvuk->NastavPovoleno(m_p.Setup.Vrat(nastaveni::PovolitZvuk));
    m_pInfo->NastavPozadavekZvuku([this](int slot) {
        if (m_zvuk) {
            m_zvuk->Pozadej(slot);
        }
    });
    if (!m_hledani) {
        SpustHledani();
    }
}

void TfrmMain::timerHodinyTimer() {
    if (m_hledani && m_hledani->ChceRestart()) {
        m_hledani.reset();
        SpustHledani();
    }
}

void TfrmMain::timerHesloTimer() {
    // The password page arrives with the user and password pages; until then the
    // protected database stays closed and a new one takes its place.
    if (JeStrankaRegistrovana("ZadatHesloDatabaze")) {
        UniDialog("ZadatHesloDatabaze", 0, 0);
        if (!m_p.Databaze.CekaNaHeslo()) {
            return;
        }
    }
    std::unique_lock zamek(m_p.Db.Zamek);
    m_p.Setup.Nastav(nastaveni::SouborMediaList, TNString());
    m_p.Db.NovaDatabaze();
    zamek.unlock();
    PouzijSloupce();
}

}  // namespace diskotar
