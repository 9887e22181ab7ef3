#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLineEdit;

namespace diskotar {

// Page 11 "NastavitHesloDatabaze": sets or clears the open database's password; the
// page has no Save, its two buttons act.
class StrankaNastavitHesloDatabaze : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaNastavitHesloDatabaze(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::NastavitHesloDatabaze; }
    int Cislo() const override { return 11; }
    QSize VelikostNavrhu() const override { return {389, 273}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    void Aktivuj() override;

    void btn11ZmenitHesloClick();
    void btn11VymazatHesloClick();

private:
    QLineEdit* m_edit11StareHeslo = nullptr;
    QLineEdit* m_edit11NoveHeslo = nullptr;
    QLineEdit* m_edit11NoveHesloZnovu = nullptr;
};

}  // namespace diskotar
