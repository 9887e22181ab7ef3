#pragma once

#include <cstdint>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLabel;

namespace diskotar {

// Page 10 "Narozeniny": a contact of the address book has a birthday today. Index is
// the contact's index; any other index does not open the page.
class StrankaNarozenin : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaNarozenin(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Narozeniny; }
    int Cislo() const override { return 10; }
    QSize VelikostNavrhu() const override { return {393, 217}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;

    void btn10UpravitKontaktClick();

private:
    void Zobraz();

    QLabel* m_label10CeleJmeno = nullptr;
    QLabel* m_label10Dnes = nullptr;
};

}  // namespace diskotar
