#pragma once

#include <vector>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace diskotar {

struct TNPripravaImportu;

// Page 37 "Import": what the file read by the import command will add, the likely duplicates
// (skipped unless the user adds them anyway), the mapping of a CSV file's columns to the
// record's fields with its first rows, the values changed to fit and what is left out.
// "Importovat" adds the records in one catalogue operation.
class StrankaImportu : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaImportu(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Import; }
    int Cislo() const override { return 37; }
    QSize VelikostNavrhu() const override;
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    bool Uloz() override;
    TNPoUlozeni PoUlozeni() const override { return TNPoUlozeni::UlozitNastaveni; }

private:
    TNPripravaImportu& Import() const;
    void SestavMapovani();
    // The file read again with the mapping the combo boxes show.
    void ZmenaMapovani();
    // The counts and lists shown, for the batch read and the duplicates found in it.
    void Obnov();

    QLabel* m_label37Soubor;
    QLabel* m_label37Pocty;
    QLabel* m_label37Duplicity;
    QRadioButton* m_radio37Preskocit;
    QRadioButton* m_radio37Pridat;
    QGroupBox* m_group37Mapovani;
    QComboBox* m_combo37Druh;
    QTableWidget* m_table37Mapovani;
    std::vector<QComboBox*> m_pole;
    QLabel* m_label37Zmeneno;
    QListWidget* m_list37Preskoceno;
    std::vector<bool> m_duplikaty;  // found once per reading: the choice only changes the counts
};

}  // namespace diskotar
