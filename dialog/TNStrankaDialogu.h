#pragma once

#include <cstdint>
#include <string_view>

#include <QSize>
#include <QString>
#include <QWidget>

namespace diskotar {

class TfrmUnidlg;
struct TNProstrediDialogu;

// Window caption and the two lines of the title band of a page.
struct TNNadpisyStranky {
    QString TitulekOkna;
    QString Nadpis;
    QString Podnadpis;
};

// The button bar as the page wants it; the dialog fills in the defaults first.
struct TNTlacitkaDialogu {
    QString ZavritTitulek;
    QString ZavritNapoveda;
    int ZavritSirka = 93;
    QString UlozitTitulek;
    QString UlozitNapoveda;
    int UlozitSirka = 93;
    bool UlozitZobrazeno = true;
};

// What the dialog does after a successful save of the page, before it closes.
enum class TNPoUlozeni {
    Nic,
    UlozitNastaveni,  // the settings file is written
    UlozitKontakty,   // the address book is saved when it changed
};

// One page of the universal dialog. The dialog asks the page for everything that
// differs between pages, so a new page is one class and one line in Stranky.cpp.
class TNStrankaDialogu : public QWidget {
    Q_OBJECT
public:
    explicit TNStrankaDialogu(TfrmUnidlg& dialog);
    ~TNStrankaDialogu() override;

    virtual std::string_view Nazev() const = 0;
    // The digit group every control of the page carries in its name.
    virtual int Cislo() const = 0;
    // Client size of the page, before the title band and the button bar are added.
    virtual QSize VelikostNavrhu() const = 0;
    virtual TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const = 0;
    virtual bool ZobrazitNadpis() const { return true; }
    // Single frame and the main menu of the dialog (page "Adresar").
    virtual bool ZobrazitHlavniMenu() const { return false; }
    // titulekOkna is the caption as already set, for hints that name it.
    virtual void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const;

    // The page's part of the set-up before the dialog is shown; false when the page
    // cannot be opened (the dialog reports it and is never shown).
    virtual bool Otevri() { return true; }
    // Runs once, when the dialog is first shown: loading and the initial focus.
    virtual void Aktivuj() {}
    // The save step; false keeps the dialog open (the page has said why and focused
    // the field concerned).
    virtual bool Uloz() { return true; }
    virtual TNPoUlozeni PoUlozeni() const { return TNPoUlozeni::Nic; }
    // Asked before every close that is not after a save; false keeps the dialog open.
    virtual bool PovolitZavreni() { return true; }
    // Runs once, when the dialog is done and about to be destroyed, whether it was saved
    // or closed (or never shown); the page lets go of what it held for the user.
    virtual void PoZavreni(bool ulozeno) { (void)ulozeno; }
    // Closing the page without saving ends the program (page "Login").
    virtual bool ZavreniUkonciProgram() const { return false; }

protected:
    TfrmUnidlg& Dialog() const { return m_dialog; }
    TNProstrediDialogu& Prostredi() const;

private:
    TfrmUnidlg& m_dialog;
};

}  // namespace diskotar
