#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLabel;

namespace diskotar {

class OdkazLabel;

// Page 1 "OProgramu": the product with its version, what it is for, and a link to its
// home page. The page has no Save.
class StrankaOProgramu : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaOProgramu(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::OProgramu; }
    int Cislo() const override { return 1; }
    QSize VelikostNavrhu() const override { return {429, 286}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;

    void label0HomepageClick();

private:
    QLabel* m_label1Nadpis;
    QLabel* m_label1NadpisStin;
    QLabel* m_label1Verze;
    OdkazLabel* m_label0Homepage;
};

}  // namespace diskotar
