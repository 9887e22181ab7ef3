#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLabel;
class QRadioButton;

namespace diskotar {

struct TNPripravaExportu;

// Page 38 "Export": the records the export command chose (the current tab, or the selected
// records), the format to write them in, and "Exportovat...", which asks for the file and
// writes it with a progress bar that can stop it.
class StrankaExportu : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaExportu(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Export; }
    int Cislo() const override { return 38; }
    QSize VelikostNavrhu() const override { return {520, 230}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    bool Uloz() override;
    TNPoUlozeni PoUlozeni() const override { return TNPoUlozeni::UlozitNastaveni; }

private:
    TNPripravaExportu& Export() const;

    QLabel* m_label38Zaznamy;
    QRadioButton* m_radio38Csv;
    QRadioButton* m_radio38Json;
    QRadioButton* m_radio38Html;
};

}  // namespace diskotar
