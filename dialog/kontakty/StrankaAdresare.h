/*
 * Declares the address book page together with the state that links its list to the contacts. A
 * row of the list is translated through the index into a position in the address book, and that
 * position is what the page hands over. The handlers are public methods named after the controls
 * they serve, and they share the chosen row, the chosen contact and the filling flag.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QAction;
class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;

namespace diskotar {

class ModelKontaktu;
class TNIndexyKontaktu;
class TNKontakty;

// Page 30 "Adresar": the address book filtered by contact groups, with new, edit and
// delete, and the picker of the loan page: Save ("OK") hands the chosen contact back
// as the dialog's chosen contact.
class StrankaAdresare : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaAdresare(TfrmUnidlg& dialog);
    // Defined in the .cpp file, where TNIndexyKontaktu is a complete type; unique_ptr needs that
    // to delete it.
    ~StrankaAdresare() override;

    std::string_view Nazev() const override { return stranka::Adresar; }
    int Cislo() const override { return 30; }
    QSize VelikostNavrhu() const override { return {745, 433}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    bool ZobrazitNadpis() const override { return false; }
    bool ZobrazitHlavniMenu() const override { return true; }
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;

    // The contact index chosen in the list, -1 when none.
    int32_t VybranyKontakt() const { return m_vybrany; }

    void NactiAdresar();
    void combo30SkupinyChange(int pozice);
    void chlist30SkupinyClick();
    void btn30UpravitSkupinyClick();
    void btn30VybratVsechnySkupinyClick();
    void btn30NevybratZadnouSkupinuClick();
    void VyberRychlyKontakt();
    void NastavKontaktniPolozky();
    void mnuPridatNovyKontaktClick();
    void mnuUpravitKontaktClick();
    void mnuVymazatKontaktClick();
    void mnuPotvrditKontaktClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    TNKontakty& K() const;
    void Zaskrtni(bool hodnota);
    void ZobrazVyberVSeznamu();

    // Rebuilt in place. The model holds a reference to this object, so replacing it would leave
    // the model with a dangling one.
    std::unique_ptr<TNIndexyKontaktu> m_index;
    // Position in the address book, not in the filtered list; -1 when nothing is chosen.
    int32_t m_vybrany = -1;
    // Row in the filtered list, kept over a reload so that the choice can be restored.
    int m_radek = -1;
    // True while code sets the checklist, so that itemChanged is ignored.
    bool m_plni = false;

    // Null until Otevri creates it.
    ModelKontaktu* m_model = nullptr;
    QComboBox* m_combo30Skupiny = nullptr;
    QLabel* m_label30Skupiny = nullptr;
    QListWidget* m_chlist30Skupiny = nullptr;
    QLabel* m_label30Kontakty = nullptr;
    QListView* m_list30Kontakty = nullptr;
    QPushButton* m_btn30UpravitKontakt = nullptr;
    QPushButton* m_btn30VymazatKontakt = nullptr;
    QMenu* m_popupAdresar = nullptr;
    QAction* m_mnuUpravitKontakt = nullptr;
    QAction* m_mnuVymazatKontakt = nullptr;
    QAction* m_mnuPotvrditKontakt = nullptr;
    QAction* m_pmnuUpravitKontakt = nullptr;
    QAction* m_pmnuVymazatKontakt = nullptr;
};

}  // namespace diskotar
