#pragma once

#include <cstdint>
#include <string_view>

#include "dialog/TNStrankaDialogu.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace diskotar {

class TNCiselnik;
class TNMediaList;

// What one page of the code-list family has of its own. Texts are UTF-8; the
// object names of the delete, move and sort buttons follow from the number
// (btn26Smazat, btn26Vys, btn26Niz, btn26PodleAbecedy).
struct TNClenCiselniku {
    std::string_view Nazev;
    int Cislo;
    const char* TitulekOkna;
    const char* Nadpis;
    const char* Podnadpis;

    // Object names.
    const char* Seznam;
    const char* Pole;
    const char* NovePole;
    const char* Pridat;

    const char* Hlavicka;
    const char* PopisekPole;
    const char* PopisekNovehoPole;
    const char* TextPridat;
    const char* TextSmazat;

    // Messages, each shown in an error box "Chyba". The three about memory get the
    // common advice appended.
    const char* PrazdnyNazev;
    const char* PrazdnyNovyNazev;
    const char* PridaniSelhalo;
    const char* VytvoreniSelhalo;
    const char* UlozeniSelhalo;

    // The list itself and the working copy that the page edits.
    TNCiselnik& (*Ciselnik)(TNMediaList& db);
    TNCiselnik& (*Pracovni)(TNMediaList& db);
};

// The five members of the family, registered under their names in Stranky.cpp.
namespace ciselniky {
extern const TNClenCiselniku Kategorie;      // page 26
extern const TNClenCiselniku KlicovaSlova;   // page 25
extern const TNClenCiselniku SeznamRegionu;  // page 18
extern const TNClenCiselniku SeznamZvuku;    // page 19
extern const TNClenCiselniku SeznamTitulku;  // page 20
}  // namespace ciselniky

// A code-list editor page: one list, a field renaming the selected entry, a field
// and button adding one, and buttons deleting, moving and sorting. The page edits
// the catalogue's working copy of its list; Save copies it over the list, Close
// leaves the list as it was.
//
// The handlers are the same on every page; on page 26 VypisSeznamDoListboxu is
// VypisSeznamKategoriiDoListboxu, SeznamClick list26KategorieClick, NazevChange
// edit26KategorieChange, PridatClick btn26NovaKategorieClick and so on.
class StrankaCiselniku : public TNStrankaDialogu {
    Q_OBJECT
public:
    static constexpr int MaxDelkaNazvu = 64;
    static constexpr int VyskaRadku = 17;

    StrankaCiselniku(TfrmUnidlg& dialog, const TNClenCiselniku& clen);
    ~StrankaCiselniku() override;

    std::string_view Nazev() const override { return m_clen.Nazev; }
    int Cislo() const override { return m_clen.Cislo; }
    QSize VelikostNavrhu() const override { return {401, 294}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;

    // Lists the working copy and selects the row vyber, or keeps the selection when
    // vyber is negative: 0 when there was none, the last row when it is past the end.
    void VypisSeznamDoListboxu(int vyber = -1);
    void SeznamClick();
    void SeznamExit();
    void NazevChange();
    void NazevExit();
    void PridatClick();
    void SmazatClick();
    void VysClick();
    void NizClick();
    void PodleAbecedyClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    TNCiselnik& Pracovni() const;
    void Posun(int o);

    const TNClenCiselniku& m_clen;
    QListWidget* m_seznam = nullptr;
    QLineEdit* m_pole = nullptr;
    QLineEdit* m_novePole = nullptr;
    QPushButton* m_btnPridat = nullptr;
    QPushButton* m_btnSmazat = nullptr;
    QPushButton* m_btnVys = nullptr;
    QPushButton* m_btnNiz = nullptr;
    QPushButton* m_btnPodleAbecedy = nullptr;
    bool m_kopieSelhala = false;
    // Set while the page itself fills the name field, which is not the user renaming.
    bool m_zobrazuje = false;
};

}  // namespace diskotar
