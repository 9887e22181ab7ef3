#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QTabWidget;

namespace diskotar {

struct TNStatistika;

// Page 36 "Statistika": the figures of the open database as charts and numbers, read-only.
// They are computed once when the page opens, so each opening shows the database as it is then.
class StrankaStatistiky : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaStatistiky(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Statistika; }
    int Cislo() const override { return 36; }
    QSize VelikostNavrhu() const override { return {640, 430}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;

private:
    void Sestav(const TNStatistika& s);

    QTabWidget* m_tab36Statistika;
};

}  // namespace diskotar
