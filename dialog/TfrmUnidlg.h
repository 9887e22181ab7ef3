#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;

namespace diskotar {

class OdkazLabel;
class PrechodovyPanel;
class TNOtevreneDialogy;
class TNPopupText;
class TNStrankaDialogu;
struct TNProstrediDialogu;

// The universal dialog: one window class for every dialog of the program, opened on
// one page by name through TNOtevreneDialogy::UniDialog. The title band, the button
// bar, Save and Close and the edit commands are the same for every page; what
// differs comes from the page (TNStrankaDialogu).
class TfrmUnidlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int VyskaNadpisu = 56;
    static constexpr int VyskaTlacitek = 36;

    TfrmUnidlg(TNOtevreneDialogy& dialogy, std::string_view stranka, int32_t index, int32_t druh,
               int32_t slot = -1);
    ~TfrmUnidlg() override;

    TNProstrediDialogu& Prostredi() const;
    const std::string& NazevStranky() const { return m_nazevStranky; }
    int32_t Index() const { return m_index; }
    int32_t Druh() const { return m_druh; }
    int32_t Slot() const { return m_slot; }
    bool Ulozeno() const { return m_ulozeno; }
    bool Zavira() const { return m_zavira; }
    TNStrankaDialogu* Stranka() const { return m_stranka; }
    // The menu "Kontakty" of the dialog's main menu, which page "Adresar" fills.
    QMenu* MenuKontakty() const { return m_mnuKontakty; }
    QPushButton* TlacitkoUlozit() const { return m_btnUlozit; }

    // The set-up before showing: page, caption, title band, size, the page's own
    // opening, the button bar and the position. False when the page cannot be opened.
    bool AktivujDialog();

    void NastavNadpis(const QString& nadpis, const QString& podnadpis, bool zobrazit);
    void NastavTlacitka(bool zobrazit);
    // The four menus of the dialog: shown and enabled, or hidden and disabled.
    void NastavMenu(bool zobrazit);
    // A menu item's enabled and visible states go together.
    static void NastavJednuPolozkuMenu(QAction* polozka, bool zapnout);
    // Gives the text pop-up menu to the text controls under koren (the page's
    // controls get it when the page is created).
    void NastavTextovePopupMenu(QWidget* koren);

    // Whether a page of that name can be opened (its commands stay disabled until then).
    bool MaStranku(std::string_view stranka) const;
    // A nested dialog; the same registry, so the same count of open dialogs.
    bool UniDialog(std::string_view stranka, QWidget* vlastnik, int32_t index, int32_t druh);

    void btnUlozitClick();
    // Close by the button, "Zavřít toto okno", Esc and the window frame.
    void btnZavritClick();
    void pBottom0Resize();

    void mnuOProgramuClick();
    void mnuKontaktNaVyrobceClick();
    void mnuHomepageClick();
    void mnuDiskusniForumClick();
    void mnuUzivatelskaPriruckaClick() {}

public slots:
    // Enter (the default button) and Esc, and anyone who calls them, take the
    // dialog's own Save and Close paths.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void VytvorNadpis();
    void VytvorTlacitka();
    void VytvorMenu();
    void Vycentruj();

    TNOtevreneDialogy& m_dialogy;
    std::string m_nazevStranky;
    int32_t m_index;
    int32_t m_druh;
    int32_t m_slot;
    bool m_zavira = false;
    bool m_ulozeno = false;
    bool m_aktivovano = false;
    TNStrankaDialogu* m_stranka = nullptr;

    QMenuBar* m_menu = nullptr;
    QMenu* m_mnuSoubor = nullptr;
    QMenu* m_mnuUpravy = nullptr;
    QMenu* m_mnuKontakty = nullptr;
    QMenu* m_mnuNapoveda = nullptr;
    QAction* m_mnuOProgramu = nullptr;
    QAction* m_mnuKontaktNaVyrobce = nullptr;
    PrechodovyPanel* m_pNadpis = nullptr;
    QLabel* m_labelNadpis = nullptr;
    QLabel* m_labelNadpisStin = nullptr;
    QLabel* m_labelSubNadpis = nullptr;
    QLabel* m_labelSubNadpisStin = nullptr;
    QStackedWidget* m_gUni = nullptr;
    QWidget* m_pBottom = nullptr;
    PrechodovyPanel* m_pBottom0 = nullptr;
    OdkazLabel* m_labelNapoveda = nullptr;
    QPushButton* m_btnUlozit = nullptr;
    QPushButton* m_btnZavrit = nullptr;
    TNPopupText* m_popupText = nullptr;
};

}  // namespace diskotar
