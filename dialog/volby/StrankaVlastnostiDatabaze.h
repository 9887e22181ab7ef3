#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace diskotar {

// Page 9 "VlastnostiDatabaze": the name, owner, protection and note of the open
// database, with what the file tells about itself. The password is set on its own
// page, opened from here; Save stores the rest and marks the catalogue changed.
class StrankaVlastnostiDatabaze : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaVlastnostiDatabaze(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::VlastnostiDatabaze; }
    int Cislo() const override { return 9; }
    QSize VelikostNavrhu() const override { return {333, 377}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void Aktivuj() override;
    bool Uloz() override;

    // "Nastavit heslo" and "Pamatovat heslo" only while the protection is checked.
    void check9ChranitHeslemClick();
    void btn9NastavitHesloClick();

private:
    void NactiVlastnostiDatabaze();
    bool UlozVlastnostiDatabaze();

    QLineEdit* m_edit9Nazev;
    QLineEdit* m_edit9Jmeno;
    QCheckBox* m_check9ChranitHeslem;
    QPushButton* m_btn9NastavitHeslo;
    QCheckBox* m_check9PamatovatHeslo;
    QPlainTextEdit* m_memo9Poznamka;
    QLabel* m_label9Vytvoreno;
    QLabel* m_label9Aplikace;
    QLabel* m_label9PocetZaznamu;
    QLineEdit* m_edit9CestaSouboru;
};

}  // namespace diskotar
