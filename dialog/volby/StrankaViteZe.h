#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;

namespace diskotar {

// Page 33 "ViteZe", shown when the program ends: an invitation to pass the free program
// on. Its check box stores at once whether the page is shown again; no Save.
class StrankaViteZe : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaViteZe(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::ViteZe; }
    int Cislo() const override { return 33; }
    QSize VelikostNavrhu() const override { return {541, 369}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    void Aktivuj() override;

    void check33JizNezobrazovatClick();

private:
    QCheckBox* m_check33JizNezobrazovat;
};

}  // namespace diskotar
