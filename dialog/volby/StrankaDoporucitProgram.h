/*
 * Declares a page whose Save button sends instead of merely storing: Uloz passes straight to
 * OdesliDoporucujiciEmail, which works on the boxes that Aktivuj filled from the settings.
 */
#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace diskotar {

// Page 13 "DoporucitProgram": a recommendation to a friend, sent through the maker's server.
class StrankaDoporucitProgram : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaDoporucitProgram(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::DoporucitProgram; }
    int Cislo() const override { return 13; }
    QSize VelikostNavrhu() const override { return {481, 369}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    void Aktivuj() override;
    bool Uloz() override;

    void btn13VychoziTextClick();

private:
    bool OdesliDoporucujiciEmail();

    // The constructor creates all four widgets and sets these pointers, so they carry no initial
    // value here.
    QLineEdit* m_edit13VasEmail;
    QLineEdit* m_edit13EmailZnameho;
    QPlainTextEdit* m_memo13Text;
    QPushButton* m_btn13VychoziText;
};

}  // namespace diskotar
