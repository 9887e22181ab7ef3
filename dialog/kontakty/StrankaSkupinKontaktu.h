/*
 * Ties a list of groups, their edit fields and the move, add and delete buttons to one working
 * copy, with the list row as the index into it. Otevri has to succeed before the other methods
 * touch the copy, and Aktivuj then brings the fields in line with the selected row.
 */
#pragma once

#include <cstdint>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace diskotar {

class TNKontakty;
class TNSkupinyKontaktu;

// Page 8 "SkupinyKontaktu": the contact groups, edited on the address book's working
// copy of them; Save puts the copy back, Close drops it.
class StrankaSkupinKontaktu : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaSkupinKontaktu(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::SkupinyKontaktu; }
    int Cislo() const override { return 8; }
    QSize VelikostNavrhu() const override { return {401, 294}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;
    TNPoUlozeni PoUlozeni() const override { return TNPoUlozeni::UlozitKontakty; }
    void PoZavreni(bool ulozeno) override;

    void VypisSeznamSkupinKontaktuDoListboxu(int vyber);
    void list8SkupinyClick();
    void edit8NazevChange();
    void edit8PopisChange();
    // False when a group is selected and its name field is empty; the focus is then back in that
    // field.
    bool edit8NazevExit();
    void btn8NovaSkupinaClick();
    void btn8VysClick();
    void btn8NizClick();
    void btn8SmazatClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    TNSkupinyKontaktu& Kopie() const;
    // Selected row as a valid index into the copy, or -1.
    int Radek() const;
    void Posun(int o);

    // Set by Otevri when no working copy could be made; blocks saving.
    bool m_kopieSelhala = false;
    // True while the code itself fills the list or moves its selection, so the row handler stays
    // quiet.
    bool m_plni = false;
    QListWidget* m_list8Skupiny = nullptr;
    QLineEdit* m_edit8Nazev = nullptr;
    QLineEdit* m_edit8Popis = nullptr;
    QLineEdit* m_edit8NovaSkupina = nullptr;
    QPushButton* m_btn8Vys = nullptr;
    QPushButton* m_btn8Niz = nullptr;
    QPushButton* m_btn8Smazat = nullptr;
};

}  // namespace diskotar
