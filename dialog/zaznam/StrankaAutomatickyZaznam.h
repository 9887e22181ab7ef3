#pragma once

#include "dialog/TNStrankaDialogu.h"

class QPlainTextEdit;

namespace diskotar {

// Page 22 "AutomatickyZaznam": the summary of the record the online lookup found, opened by
// the record editor. "Použít" tells the editor to take the found values over.
class StrankaAutomatickyZaznam : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaAutomatickyZaznam(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return "AutomatickyZaznam"; }
    int Cislo() const override { return 22; }
    QSize VelikostNavrhu() const override { return {637, 409}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;

private:
    QPlainTextEdit* m_memo22Text;
};

}  // namespace diskotar
