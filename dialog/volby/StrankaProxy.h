#pragma once

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace diskotar {

// Page 2 "Proxy": the proxy server of every request, its connection test and its detection, and
// the service server those requests go to.
class StrankaProxy : public TNStrankaDialogu {
    Q_OBJECT
public:
    explicit StrankaProxy(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Proxy; }
    int Cislo() const override { return 2; }
    QSize VelikostNavrhu() const override { return {341, 330}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void Aktivuj() override;
    bool Uloz() override;
    TNPoUlozeni PoUlozeni() const override { return TNPoUlozeni::UlozitNastaveni; }

    void checkPouzivatProxyClick();
    void btnNastaveniProxyClick();
    void btnAutoProxyClick();

private:
    void NactiNastaveniProxy();
    void UlozNastaveniProxy();
    // The service base of the server typed on the page (unless the environment overrides it).
    std::string Zaklad() const;
    // Tells the user that no server is set; true when it is set.
    bool ServerNastaven(const std::string& zaklad) const;

    QCheckBox* m_checkPouzivatProxy;
    QLabel* m_labelProxyHost;
    QLineEdit* m_editProxyHost;
    QLabel* m_labelProxyPort;
    QLineEdit* m_editProxyPort;
    QCheckBox* m_checkPouzivatOvereniProxy;
    QLabel* m_labelProxyUser;
    QLineEdit* m_editProxyUser;
    QLabel* m_labelProxyPass;
    QLineEdit* m_editProxyPass;
    QPushButton* m_btnNastaveniProxy;
    QPushButton* m_btnAutoProxy;
    QLineEdit* m_editSluzbaServer;
};

}  // namespace diskotar
