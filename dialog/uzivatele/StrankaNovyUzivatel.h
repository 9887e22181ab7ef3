#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLineEdit;

namespace diskotar {

// Page 28 "NovyUzivatel": a new local account. Save creates it (the users file is
// written at once, so that the account outlives a crash) and closes the page.
class StrankaNovyUzivatel : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaNovyUzivatel(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::NovyUzivatel; }
    int Cislo() const override { return 28; }
    QSize VelikostNavrhu() const override { return {393, 277}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    void Aktivuj() override;
    bool Uloz() override;

private:
    QLineEdit* m_edit28Uzivatel = nullptr;
    QLineEdit* m_edit28Heslo1 = nullptr;
    QLineEdit* m_edit28Heslo2 = nullptr;
    QLineEdit* m_edit28Jmeno = nullptr;
    QLineEdit* m_edit28NavodnyText = nullptr;
};

}  // namespace diskotar
