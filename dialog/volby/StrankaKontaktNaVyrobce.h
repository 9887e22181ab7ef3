#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLabel;

namespace diskotar {

class OdkazLabel;

// Page 4 "KontaktNaVyrobce": the maker with its logo, what it offers and a link to its
// web site. The page has no Save.
class StrankaKontaktNaVyrobce : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaKontaktNaVyrobce(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::KontaktNaVyrobce; }
    int Cislo() const override { return 4; }
    QSize VelikostNavrhu() const override { return {445, 169}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;

    void label4HomepageClick();

private:
    QLabel* m_label4Vyrobce;
    OdkazLabel* m_label4Homepage;
};

}  // namespace diskotar
