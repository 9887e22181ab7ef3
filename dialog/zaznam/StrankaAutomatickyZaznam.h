#pragma once

#include "dialog/TNStrankaDialogu.h"
#include "sluzby/Pracovnik.h"

class QPlainTextEdit;
class QPushButton;

namespace diskotar {

struct TNOdpovedVyhledani;

// Page 22 "AutomatickyZaznam": the record editor's online lookup and the summary of the record
// it found. The request runs off the window's thread: meanwhile the page says that it asks the
// server and offers "Zrušit"; closing the page abandons the request and its late answer.
// "Použít" tells the editor to take the found values over.
class StrankaAutomatickyZaznam : public TNStrankaDialogu {
    Q_OBJECT
public:
    static constexpr const char* TextDotazu = "Dotazuji se serveru…";

    explicit StrankaAutomatickyZaznam(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return "AutomatickyZaznam"; }
    int Cislo() const override { return 22; }
    QSize VelikostNavrhu() const override { return {637, 409}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;
    void PoZavreni(bool ulozeno) override;

    // Whether the page still waits for the server.
    bool Dotazuje() const { return m_zruseni != nullptr; }

private:
    void Zobraz();
    void Hotovo(TNOdpovedVyhledani odpoved);
    void Zrus();

    QPlainTextEdit* m_memo22Text;
    TNZruseni m_zruseni;
};

}  // namespace diskotar
