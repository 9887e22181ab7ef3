#pragma once

#include <array>
#include <cstdint>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace diskotar {

class CiselnePole;
class RadekCastky;
struct TNMediaPujcka;

// Page 21 "Pujcka": one loan, new or edited. Index is the loan's ID (an ID no loan
// has means a new loan), kind the catalogue index of the record being lent or -1.
// The page edits the loans' working loan and copies it into the loan on Save; the
// records that link to the loan follow its returned state.
class StrankaPujcka : public TNStrankaDialogu {
    Q_OBJECT
public:
    // The most the database keeps of the fee and of the amount paid, in hellers.
    static const int64_t MaxCastka;

    explicit StrankaPujcka(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Pujcka; }
    int Cislo() const override { return 21; }
    QSize VelikostNavrhu() const override { return {609, 405}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;
    void PoZavreni(bool ulozeno) override;

    // Position of the edited loan in the collection; -1 for a new loan.
    int32_t Pozice() const { return m_pozice; }

    void ZobrazAktivniPujcku();
    bool UlozAktivniPujcku();
    void check21VracenoClick();
    void btn21SplacenoVseClick();
    void btn21NajitVAdresariKontaktuClick();
    void btn21EmailClick();

private:
    enum CiselnaPole { Pujcovne, PujcovneHalere, Splaceno, SplacenoHalere, RokVydani, PocetCiselnych };

    // The catalogue index the page was opened for, -1 when none.
    int32_t IndexZaznamu() const;
    TNMediaPujcka& Pracovni() const;
    void VytvorLevyPanel();
    void VytvorPravyPanel();

    int32_t m_pozice = -1;
    bool m_datumZmeneno = false;
    std::array<CiselnePole*, PocetCiselnych> m_cisla{};
    RadekCastky* m_pujcovne = nullptr;
    RadekCastky* m_splaceno = nullptr;

    QLabel* m_nav21Typ = nullptr;
    QLabel* m_label21Interpret = nullptr;
    QLineEdit* m_edit21Kod = nullptr;
    QLineEdit* m_edit21Nazev = nullptr;
    QLineEdit* m_edit21PuvodniNazev = nullptr;
    QLineEdit* m_edit21Interpret = nullptr;
    QDateEdit* m_date21PujcenoDne = nullptr;
    QDateEdit* m_date21MaVratitDne = nullptr;
    QCheckBox* m_check21Vraceno = nullptr;
    QLabel* m_label21VracenoDne = nullptr;
    QDateEdit* m_date21VracenoDne = nullptr;
    QLabel* m_label21Pujceno = nullptr;
    QLabel* m_label21PujcovniMoralka2 = nullptr;
    QLabel* m_label21PujcovniMoralka = nullptr;

    QLineEdit* m_edit21CeleJmeno = nullptr;
    QLineEdit* m_edit21Ulice = nullptr;
    QLineEdit* m_edit21PSC = nullptr;
    QLineEdit* m_edit21Obec = nullptr;
    QLineEdit* m_edit21Okres = nullptr;
    QLineEdit* m_edit21Kraj = nullptr;
    QLineEdit* m_edit21Stat = nullptr;
    QLineEdit* m_edit21PevnaLinka = nullptr;
    QLineEdit* m_edit21CisloPrukazu = nullptr;
    QLineEdit* m_edit21Telefon = nullptr;
    QLineEdit* m_edit21Email = nullptr;
    QPlainTextEdit* m_memo21Poznamka = nullptr;
};

}  // namespace diskotar
