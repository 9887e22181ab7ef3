#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QPushButton;

namespace diskotar {

// Page 5 "PridatZaznam": the kind of a new record. Each of the three buttons hands its
// kind to the new-record command (VysledekDialogu.DruhZaznamu) and closes the dialog;
// the page has no Save.
class StrankaPridatZaznam : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaPridatZaznam(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::PridatZaznam; }
    int Cislo() const override { return 5; }
    QSize VelikostNavrhu() const override { return {483, 149}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;

    void btn5Zaznam1Click();

private:
    QPushButton* m_btn5Zaznam1 = nullptr;
};

}  // namespace diskotar
