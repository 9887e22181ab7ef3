#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace diskotar {

// Page 31 "EmailovyUcet": the user's mail account and its test e-mail.
class StrankaEmailovyUcet : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaEmailovyUcet(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::EmailovyUcet; }
    int Cislo() const override { return 31; }
    QSize VelikostNavrhu() const override { return {505, 293}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void Aktivuj() override;
    bool Uloz() override;

    // Works with unsaved box values, except for the SMTP login, which comes from the settings.
    void btn31TestClick();
    void btn31SMTPAuthClick();

private:
    void NactiEmailovyUcet();
    void UlozEmailovyUcet();

    QLineEdit* m_edit31Jmeno;
    QLineEdit* m_edit31Email;
    QLineEdit* m_edit31Username;
    QLineEdit* m_edit31Pass;
    QCheckBox* m_check31SavePass;
    QLineEdit* m_edit31Smtp;
    QLineEdit* m_edit31SmtpPort;
    QLineEdit* m_edit31Organizace;
    QLineEdit* m_edit31EmailProOdpoved;
    QPushButton* m_btn31Test;
    QPushButton* m_btn31SMTPAuth;
};

}  // namespace diskotar
