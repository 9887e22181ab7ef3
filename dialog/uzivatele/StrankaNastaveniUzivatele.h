#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLineEdit;
class QTabWidget;

namespace diskotar {

// Page 29 "NastaveniUzivatele": one change of the account chosen on the login page per
// tab: its password, its hint text, its name, or the account itself deleted. Each
// change asks for the account's password first; a successful one is written to the
// users file at once.
class StrankaNastaveniUzivatele : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaNastaveniUzivatele(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::NastaveniUzivatele; }
    int Cislo() const override { return 29; }
    QSize VelikostNavrhu() const override { return {409, 177}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;

private:
    bool UlozZmenu();

    QTabWidget* m_pagec29 = nullptr;
    QLineEdit* m_edit29aHeslo = nullptr;
    QLineEdit* m_edit29aNoveHeslo1 = nullptr;
    QLineEdit* m_edit29aNoveHeslo2 = nullptr;
    QLineEdit* m_edit29bNavodnyText = nullptr;
    QLineEdit* m_edit29bHeslo = nullptr;
    QLineEdit* m_edit29cJmeno = nullptr;
    QLineEdit* m_edit29cHeslo = nullptr;
    QLineEdit* m_edit29dHeslo = nullptr;
};

}  // namespace diskotar
