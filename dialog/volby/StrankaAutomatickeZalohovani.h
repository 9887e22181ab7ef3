#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace diskotar {

struct KlicPrepinace;
struct KlicTextu;

// Page 16 "AutomatickeZalohovani": the switch and the folder of the automatic backup of
// the database (index 0) or of the address book (index 1).
class StrankaAutomatickeZalohovani : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaAutomatickeZalohovani(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::AutomatickeZalohovani; }
    int Cislo() const override { return 16; }
    QSize VelikostNavrhu() const override { return {353, 73}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;

    void btn16SlozkaClick();

private:
    bool UlozAutomatickeZalohovani();

    const KlicPrepinace* m_povolit = nullptr;
    const KlicTextu* m_slozka = nullptr;
    QCheckBox* m_check16Povolit;
    QLineEdit* m_diredit16Slozka;
    QPushButton* m_btn16Slozka;
};

}  // namespace diskotar
