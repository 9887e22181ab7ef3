#pragma once

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;

namespace diskotar {

class InformacniPruh;
class OknoHledani;
class PrechodovyPanel;
class PlochaSeznamu;
class StavovyRadek;
class StinovanyNadpis;
class THledani;
class TNOtevreneDialogy;
struct TNProstrediDialogu;
class TNPopupText;
class TNProstredi;
class TZvuk;
class OdkazLabel;

// The one main window: the record list of the open catalogue with its sidebar, tabs,
// filter and search, the information and status bars, and the commands of the menus.
// Start-up reads everything in the designed order; closing saves everything.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The objects must outlive the window. The constructor runs the whole start-up:
    // settings, users, contacts and the last database are loaded when it returns.
    explicit TfrmMain(TNProstredi& prostredi, QWidget* rodic = nullptr);
    ~TfrmMain() override;

    TNProstredi& Prostredi() const { return m_p; }

    // --- start-up and shutdown ---
    void DokonciInicializaciProgramu();
    void AktivujNastaveni();
    void UlozHodnotyNastaveni();
    bool UlozVse();
    bool NactiVse();
    // Restores, raises and activates the window (a second start asked for it).
    void ZobrazNaPopredi();

    // --- the universal dialog ---
    bool UniDialog(const std::string& stranka, int32_t index, int32_t druh);
    TNOtevreneDialogy& Dialogy() const { return *m_dialogy; }
    TNProstrediDialogu& ProstrediDialogu() const { return *m_prostrediDialogu; }

    // --- tabs, filter, search ---
    void ZobrazZalozku(int32_t zalozka);
    void NastavNadpisZalozky(int32_t zalozka);
    void PouzijSloupce();
    void ZobrazNahled();
    void AktualizujPrikazy();
    void AktualizujStav();
    // The catalogue changed outside the current view: rebuild and show the current tab.
    void ObnovPohled();
    THledani* Hledani() const { return m_hledani.get(); }

    // --- status bar ---
    void NastavStatusSekce(const std::string& text, int32_t sekce);
    void AktivujSekci(int32_t index);

    // The control of a designed name, for the commands that act by name.
    QAction* Akce(const char* jmeno) const;

    // --- handlers of the menus ---
    void mnuNovyClick();
    void mnuOtevritClick();
    bool mnuUlozitClick();
    bool mnuUlozitJakoClick();
    void mnuFlashDiskClick();
    void mnuAktualniSouborDatabazeClick();
    void mnuKonecClick();
    void mnuZobrZakladniClick() { NastavRezimZobrazeni(0); }
    void mnuZobrBezNahleduClick() { NastavRezimZobrazeni(1); }
    void mnuZobrPujcovnaClick() { NastavRezimZobrazeni(2); }
    void mnuZobrVlastniClick() { NastavRezimZobrazeni(3); }
    void mnuNastaveniSloupcuClick();
    void pmnuObnovitSloupceClick();
    void mnuDalsiZalozkuClick();
    void mnuPredchoziZalozkuClick();
    void mnuZobrNahledClick();
    void mnuSidebarClick(int32_t pozice);
    void mnuZobrazitStavovyRadekClick();
    void mnuDBNovyZaznamClick();
    void mnuDBNovyAudioClick(int32_t typ);
    void mnuDBUpravitZaznamClick();
    void mnuDBDuplikovatZaznamClick();
    void mnuDBVymazatZaznamClick();
    void mnuDBObnovitZaznamClick();
    void mnuPovolitZvukClick();
    void mnuZobrDoporucitClick();
    void mnuHomepageClick();
    void mnuZalohovatDBClick();
    void mnuObnovitDBClick();
    void mnuPovolitAutomatickeZalohovaniDBClick();
    void mnuPovolitAutomatickeZalohovaniKontaktuClick();
    void mnuZalohovatKontaktyClick();
    void mnuObnovitKontaktyClick();
    bool mnuSouborKontaktuUlozitClick();
    bool mnuSouborKontaktuUlozitJakoClick();
    void mnuSouborKontaktuNovyClick();
    void mnuSouborKontaktuOtevritClick();
    void mnuCestaKontaktuClick();
    void btnNajitClick();
    void header2SeznamSectionClick(int32_t sloupec);
    void header2SeznamSectionResize(const std::vector<int32_t>& sirky);
    void header2SeznamResize(int32_t sirka);
    void list2SeznamClick();
    void list2SeznamDblClick();
    void list2SeznamKontext(const QPoint& bod);
    void labelInfoClick(int32_t typ, int32_t hodnota);
    void btnZrusitFiltrClick();
    void comboFiltrChange();
    void comboFiltrPujceneChange();

protected:
    void closeEvent(QCloseEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    // Construction in parts (one file each).
    void VytvorMenu();
    void VytvorNastroje();
    void VytvorPlochu();
    void VytvorSidebar();
    void VytvorSeznam();
    void NastavZkratky();

    void NastavRezimZobrazeni(int32_t rezim);
    void PouzijSidebar();
    void PouzijStavovyRadek();
    void PouzijOknoZNastaveni();
    void PouzijDoporuceni();
    void AktualizujTitulek();
    void ZapniPrikazyStranek();
    bool FormCloseQuery();
    void FormClose();
    bool UlozPriZavreni(bool databaze);
    // Yes saves, No goes on, Cancel stops: false when the command must stop.
    // A No sets *odmitnuto when given (the exit command remembers it).
    bool ZeptejSeNaUlozeniDatabaze(const char* text, bool* odmitnuto = nullptr);
    bool ZeptejSeNaUlozeniKontaktu(bool* odmitnuto = nullptr);
    // The settings file, and with sRegistrem the registry record of the file paths.
    void UlozNastaveniARegistr(bool sRegistrem);
    void UlozZmeneneKontakty();
    void NactiFlashDisk();
    // The settings, file paths, contacts and database of the current user, then the
    // settings applied and the timers started (start-up and after a login).
    void NactiSouboryUzivatele();
    // Opens a database as the current file, under the hourglass and the catalogue's lock.
    void OtevriDatabazi(const std::filesystem::path& cesta);
    void timerStartTimer();
    void timerHodinyTimer();
    void timerHesloTimer();
    void SpustHledani();
    void VyberZaznamy(bool vcetneAktualniho, std::vector<int32_t>& indexy) const;
    int32_t AktualniIndexZaznamu() const;
    void editHledatChange();
    void PrikazUprav(int prikaz);

    TNProstredi& m_p;
    std::unique_ptr<TNOtevreneDialogy> m_dialogy;
    std::unique_ptr<TNProstrediDialogu> m_prostrediDialogu;
    std::unique_ptr<THledani> m_hledani;
    std::unique_ptr<class PrijemceHledani> m_prijemceHledani;
    std::unique_ptr<TZvuk> m_zvuk;

    std::map<std::string, QAction*> m_akce;
    QMenu* m_popupMediaList = nullptr;
    QMenu* m_popupSloupce = nullptr;
    QMenu* m_popupDoporuceni = nullptr;
    TNPopupText* m_popupText = nullptr;

    PrechodovyPanel* m_pFast = nullptr;
    InformacniPruh* m_pInfo = nullptr;
    QStackedWidget* m_gPlocha = nullptr;
    QSplitter* m_splitSidebar = nullptr;
    QWidget* m_pSidebar = nullptr;
    QWidget* m_p2Plocha2 = nullptr;
    QWidget* m_p2Plocha1 = nullptr;
    StinovanyNadpis* m_label2Menu = nullptr;
    StinovanyNadpis* m_label2Nadpis = nullptr;
    QPushButton* m_btnUpravitZaznam = nullptr;
    QPushButton* m_btnPujcitVratit = nullptr;
    QLineEdit* m_editHledat = nullptr;
    QComboBox* m_comboKdeHledat = nullptr;
    QPushButton* m_btnNajit = nullptr;
    QComboBox* m_comboFiltr = nullptr;
    QComboBox* m_comboFiltrPujcene = nullptr;
    PlochaSeznamu* m_plocha = nullptr;
    QProgressBar* m_progresHledani = nullptr;
    QTabBar* m_tabset2Zalozky = nullptr;
    QWidget* m_p2Doporucit = nullptr;
    StavovyRadek* m_pBottom = nullptr;

    QTimer* m_timerStart = nullptr;
    QTimer* m_timerHodiny = nullptr;
    QTimer* m_timerHeslo = nullptr;

    bool m_zmenaZalozkyProgramem = false;
    bool m_neukladatDatabazi = false;
    bool m_neukladatKontakty = false;
    bool m_zavreniPovoleno = false;
    bool m_zavreno = false;
    int32_t m_maximumHledani = 0;
};

}  // namespace diskotar
