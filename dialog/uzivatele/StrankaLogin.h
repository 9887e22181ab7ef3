#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace diskotar {

class OdkazLabel;
class TNUzivatele;

// Page 27 "Login": the accounts, the password and the two switches of the chosen one.
// Save ("Přihlásit") makes the account current and writes the users file; the caller
// then loads everything for it. Leaving the page any other way ends the program.
class StrankaLogin : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaLogin(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Login; }
    int Cislo() const override { return 27; }
    QSize VelikostNavrhu() const override { return {425, 229}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;
    bool ZavreniUkonciProgram() const override { return true; }

    // The account list in order, the given account chosen.
    void NactiLogin(int vybrany);
    void combo27UzivatelChange();
    void label27PridatUzivateleClick();
    void label27ZmenitNastaveniClick();

private:
    TNUzivatele* Uzivatele() const;

    QComboBox* m_combo27Uzivatel = nullptr;
    QLineEdit* m_edit27Heslo = nullptr;
    QCheckBox* m_check27PamatovatHeslo = nullptr;
    QCheckBox* m_check27Autologin = nullptr;
};

}  // namespace diskotar
