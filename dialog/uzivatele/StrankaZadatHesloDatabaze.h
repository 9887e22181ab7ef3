#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QLineEdit;

namespace diskotar {

// Page 12 "ZadatHesloDatabaze": the password of a protected database that an open
// found without the right one. "OK" checks it and opens the file again; leaving the
// page otherwise is confirmed first, and the caller then gives up the open.
class StrankaZadatHesloDatabaze : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaZadatHesloDatabaze(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::ZadatHesloDatabaze; }
    int Cislo() const override { return 12; }
    QSize VelikostNavrhu() const override { return {313, 113}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;
    bool PovolitZavreni() override;

private:
    QLineEdit* m_edit12Heslo = nullptr;
    QCheckBox* m_check12PamatovatHeslo = nullptr;
};

}  // namespace diskotar
