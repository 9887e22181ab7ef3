#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/PlochaOkna.h"
#include "mainwindow/StavbaPrikazu.h"
#include "mainwindow/TabulkaPrikazu.h"

class QAction;
class QPushButton;
class QTimer;

namespace diskotar {

class JedinaInstance;
class PracovniciOkna;
class PrikazyKontaktu;
class PrikazyOnline;
class PrikazySouboru;
class PrikazyZalozek;
class PrikazyZaznamu;
class PrikazyZobrazeni;
class RelaceUzivatele;
class TNOtevreneDialogy;
class TNPopupText;
class TNProstredi;
struct TNProstrediDialogu;
class TZvuk;
class ZavreniProgramu;

// The one main window: it lays out the record list of the open catalogue with its
// sidebar, tabs, information and status bars, builds its menus, tool bar and sidebar
// from the command table and wires them to the command groups and the user session.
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
    void AktivujNastaveni();
    void UlozHodnotyNastaveni();
    // Restores, raises and activates the window (a second start asked for it).
    void ZobrazNaPopredi();
    // A database a later start was given: the window comes forward and runs "Otevřít..."
    // on it from its own loop, once no modal window is open; before a login, the login's
    // load opens it.
    void OtevriPredanySoubor(const std::filesystem::path& cesta);
    // What later starts ask of this one through the single instance.
    void PrijimejPozadavky(JedinaInstance& instance);

    // --- the universal dialog ---
    bool UniDialog(const std::string& stranka, int32_t index, int32_t druh);
    TNOtevreneDialogy& Dialogy() const { return *m_dialogy; }
    TNProstrediDialogu& ProstrediDialogu() const { return *m_prostrediDialogu; }

    // --- the command groups ---
    PrikazySouboru& Soubor() const { return *m_soubor; }
    PrikazyKontaktu& Kontakty() const { return *m_kontakty; }
    PrikazyZalozek& Zalozky() const { return *m_zalozky; }
    PrikazyZaznamu& Zaznamy() const { return *m_zaznamy; }
    PrikazyZobrazeni& Zobrazeni() const { return *m_zobrazeni; }
    PrikazyOnline& Online() const { return *m_online; }
    ZavreniProgramu& Zavreni() const { return *m_zavreni; }
    RelaceUzivatele& Relace() const { return *m_relace; }
    PracovniciOkna& Pracovnici() const { return *m_pracovnici; }
    // The columns of the display mode into the header, then the current tab.
    void PouzijSloupce();

    // The action of a command by its designed name; null for an unknown name.
    QAction* Akce(const char* jmeno) const;
    // Every command's enabled and checked state from its rules.
    void AktualizujPrikazy();

protected:
    void closeEvent(QCloseEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    void VytvorSkupinyPrikazu();
    void VytvorPrikazy();
    void PropojPlochu();

    void PouzijSidebar();
    void PouzijStavovyRadek();
    void PouzijOknoZNastaveni();
    void PouzijDoporuceni();
    void PouzijZvuk();
    void ZobrazNahled();
    void AktualizujStav();
    void AktualizujTitulek();
    // After the list's row changed: commands, preview and status follow it.
    void PoZmeneRadku();
    void NastavStatusSekce(const std::string& text, int32_t sekce);
    void AktivujSekci(int32_t index);
    void labelInfoClick(int32_t typ, int32_t hodnota);

    void NactiFlashDisk();
    void FormClose();
    void timerStartTimer();
    void timerHodinyTimer();
    void timerHesloTimer();
    void OtevriCekajiciSoubor();

    TNProstredi& m_p;
    std::unique_ptr<TNProstrediDialogu> m_prostrediDialogu;
    std::unique_ptr<TNOtevreneDialogy> m_dialogy;
    TNPlochaOkna m_o;

    // Outlives the command groups, whose hooks its workers call until it stops them.
    std::unique_ptr<PracovniciOkna> m_pracovnici;
    std::unique_ptr<PrikazyZalozek> m_zalozky;
    std::unique_ptr<PrikazyZaznamu> m_zaznamy;
    std::unique_ptr<PrikazySouboru> m_soubor;
    std::unique_ptr<PrikazyKontaktu> m_kontakty;
    std::unique_ptr<PrikazyZobrazeni> m_zobrazeni;
    std::unique_ptr<PrikazyOnline> m_online;
    std::unique_ptr<ZavreniProgramu> m_zavreni;
    std::unique_ptr<RelaceUzivatele> m_relace;
    std::unique_ptr<TZvuk> m_zvuk;

    std::vector<TNRadekPrikazu> m_prikazy;
    TNPrikazyOkna m_akce;
    TNPopupText* m_popupText = nullptr;
    QPushButton* m_btnPujcitVratit = nullptr;

    QTimer* m_timerStart = nullptr;
    QTimer* m_timerHodiny = nullptr;
    QTimer* m_timerHeslo = nullptr;
    QTimer* m_timerPrihlaseni = nullptr;
    bool m_zavreno = false;
};

}  // namespace diskotar
