#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace diskotar {

// Page 32 "SMTPAuth": the login to the outgoing mail server, opened from the e-mail account.
class StrankaSMTPAuth : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaSMTPAuth(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::SMTPAuth; }
    int Cislo() const override { return 32; }
    QSize VelikostNavrhu() const override { return {325, 161}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void Aktivuj() override;
    bool Uloz() override;

    void check32SMTPAuthClick();

private:
    // The constructor creates these widgets with the page as their parent and sets all six
    // pointers.
    QCheckBox* m_check32SMTPAuth;
    QLabel* m_label32UzivatelskeJmeno;
    QLineEdit* m_edit32UzivatelskeJmeno;
    QLabel* m_label32Heslo;
    QLineEdit* m_edit32Heslo;
    QCheckBox* m_check32PamatovatHeslo;
};

}  // namespace diskotar
