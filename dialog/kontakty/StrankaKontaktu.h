#pragma once

#include <cstdint>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace diskotar {

class TNKontakty;

// Page 7 "NovyKontakt": one contact of the address book, new (index not a contact
// index) or edited. The page works on the address book's active contact and stores
// it on Save; the groups it belongs to are the checked groups of the checklist.
class StrankaKontaktu : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaKontaktu(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::NovyKontakt; }
    int Cislo() const override { return 7; }
    QSize VelikostNavrhu() const override { return {597, 374}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;
    TNPoUlozeni PoUlozeni() const override { return TNPoUlozeni::UlozitKontakty; }

    void ZobrazAktivniKontakt();
    void UlozAktivniKontakt();
    bool UlozitNovyKontakt();
    void VypisSeznamSkupinKontaktu();
    void ZaskrtejSkupinyKontaktu();
    void btn7UpravitSkupinyClick();
    void btn7VseClick();
    void btn7NicClick();
    void btn7PrejitNaWWWClick();
    void btn7PrejitNaWWWFirmyClick();

private:
    TNKontakty& K() const;
    bool JeNovy() const;
    void OtevriAdresu(QLineEdit& pole);
    void Zaskrtni(bool hodnota);
    void VytvorObecne(QWidget* z);
    void VytvorAdresy(QWidget* z);

    QTabWidget* m_pagec7Kontakt = nullptr;
    QListWidget* m_checklist7Skupiny = nullptr;
    QComboBox* m_combo7Pohlavi = nullptr;
    QDateEdit* m_date7DatumNarozeni = nullptr;
    QCheckBox* m_check7Upozornovat = nullptr;
    QPlainTextEdit* m_memo7Poznamka = nullptr;
    QLineEdit* m_edit7CeleJmeno = nullptr;
    QLineEdit* m_edit7Internet = nullptr;
    QLineEdit* m_edit7InternetFirmy = nullptr;
};

}  // namespace diskotar
