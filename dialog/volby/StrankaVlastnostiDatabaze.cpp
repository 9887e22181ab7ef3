#include "dialog/volby/StrankaVlastnostiDatabaze.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>

#include "catalogue/TNMediaList.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

using namespace formular;

constexpr int PoleX = 112;
constexpr int SirkaPole = 213;
// The name and the owner are stored behind a one-byte length, the note within the
// note's own limit.
constexpr int MaxNazvu = 255;
constexpr int MaxPoznamky = 1024;

// Makes an empty label in the value column and gives it an object name; NactiVlastnostiDatabaze
// supplies the text on each activation.
QLabel* Hodnota(QWidget* rodic, const char* jmeno, int y) {
    QLabel* l = Popisek(rodic, "", PoleX, y, SirkaPole);
    l->setObjectName(jmeno);
    return l;
}

TNString Text(const QLineEdit& pole) {
    // The fields refuse whatever the file could not hold, so nothing is replaced here.
    return ZQStringSNahradou(pole.text(), '?');
}

}  // namespace

StrankaVlastnostiDatabaze::StrankaVlastnostiDatabaze(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pVlastnostiDatabaze");
    Popisek(this, "Název databáze:", 8, 10);
    m_edit9Nazev = Edit(this, "edit9Nazev", PoleX, 10, SirkaPole, MaxNazvu);
    Popisek(this, "Jméno vlastníka:", 8, 37);
    m_edit9Jmeno = Edit(this, "edit9Jmeno", PoleX, 37, SirkaPole, MaxNazvu);

    Popisek(this, "Ochrana heslem:", 8, 70);
    m_check9ChranitHeslem =
        Zaskrtavatko(this, "check9ChranitHeslem", "Chránit přístup do databáze heslem", PoleX, 70, SirkaPole);
    m_btn9NastavitHeslo = Tlacitko(this, "btn9NastavitHeslo", "Nastavit heslo", PoleX, 95, 100, 23);
    // The button ends at 112 + 100 = 212, and this box starts 10 pixels further, at 222. Its width
    // of 103 takes it to 325, the right edge of the fields above (112 + 213). A change to PoleX or
    // SirkaPole needs this sum checked again.
    m_check9PamatovatHeslo =
        Zaskrtavatko(this, "check9PamatovatHeslo", "Pamatovat heslo", PoleX + 110, 96, 103);

    Popisek(this, "Poznámka:", 8, 130);
    m_memo9Poznamka = Memo(this, "memo9Poznamka", PoleX, 130, SirkaPole, 120, MaxPoznamky);

    auto* cara = new QLabel(this);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    cara->setGeometry(8, 262, 317, 2);
    Popisek(this, "Vytvořeno:", 8, 270);
    m_label9Vytvoreno = Hodnota(this, "label9Vytvoreno", 270);
    Popisek(this, "Aplikací:", 8, 292);
    m_label9Aplikace = Hodnota(this, "label9Aplikace", 292);
    Popisek(this, "Počet záznamů:", 8, 314);
    m_label9PocetZaznamu = Hodnota(this, "label9PocetZaznamu", 314);
    Popisek(this, "Soubor:", 8, 343);
    m_edit9CestaSouboru = Edit(this, "edit9CestaSouboru", PoleX, 343, SirkaPole);
    // Read-only rather than disabled, so a path longer than the field can still be scrolled,
    // selected and copied.
    m_edit9CestaSouboru->setReadOnly(true);

    // Toggled covers the mouse and the Space key alike.
    connect(m_check9ChranitHeslem, &QCheckBox::toggled, this,
            &StrankaVlastnostiDatabaze::check9ChranitHeslemClick);
    connect(m_btn9NastavitHeslo, &QPushButton::clicked, this,
            &StrankaVlastnostiDatabaze::btn9NastavitHesloClick);
}

TNNadpisyStranky StrankaVlastnostiDatabaze::Nadpisy(int32_t, int32_t) const {
    return {Qs("Vlastnosti databáze"), Qs("Vlastnosti databáze"),
            Qs("Zde můžete nastavit vlastnosti Vaší databáze")};
}

void StrankaVlastnostiDatabaze::Aktivuj() {
    NactiVlastnostiDatabaze();
    // Needed after loading because toggled is emitted only on a change: if the box already shows
    // the stored value, nothing else would set the state of the button and the remember box.
    check9ChranitHeslemClick();
    m_edit9Nazev->setFocus();
}

void StrankaVlastnostiDatabaze::NactiVlastnostiDatabaze() {
    const TNMediaList& db = Prostredi().Db;
    m_edit9Nazev->setText(NaQString(db.NazevDatabaze));
    m_edit9Jmeno->setText(NaQString(db.Vlastnik));
    m_check9ChranitHeslem->setChecked(db.ChranenaHeslem);
    m_check9PamatovatHeslo->setChecked(Prostredi().Setup.Vrat(nastaveni::PamatovatHesloDB));
    NastavTextMemo(*m_memo9Poznamka, db.PoznamkaDatabaze);
    const TNDatumCas& v = db.Vytvorena;
    char vytvoreno[48];
    // Day and month are written without padding, the rest with zeros, so 5 March 2008 at 7:04:09
    // gives "5.3.2008 07:04:09". The braces in unsigned{...} reject a narrowing conversion at
    // compile time, which keeps the arguments matched to %u, and snprintf cuts the text at the
    // buffer's size instead of writing past it.
    std::snprintf(vytvoreno, sizeof vytvoreno, "%u.%u.%04u %02u:%02u:%02u", unsigned{v.Den},
                  unsigned{v.Mesic}, unsigned{v.Rok}, unsigned{v.Hodina}, unsigned{v.Minuta},
                  unsigned{v.Sekunda});
    m_label9Vytvoreno->setText(QString::fromLatin1(vytvoreno));
    m_label9Aplikace->setText(NaQString(db.Aplikace));
    m_label9PocetZaznamu->setText(QString::number(db.Pocet()));
    m_edit9CestaSouboru->setText(NaQString(db.SouborDatabaze));
    // setText leaves the cursor at the end, which would scroll a long path to its tail; position 0
    // shows its beginning.
    m_edit9CestaSouboru->setCursorPosition(0);
}

void StrankaVlastnostiDatabaze::check9ChranitHeslemClick() {
    const bool chranit = m_check9ChranitHeslem->isChecked();
    // The password page comes with the accounts; until then its button stays off.
    m_btn9NastavitHeslo->setEnabled(chranit && Dialog().MaStranku(stranka::NastavitHesloDatabaze));
    m_check9PamatovatHeslo->setEnabled(chranit);
}

void StrankaVlastnostiDatabaze::btn9NastavitHesloClick() {
    if (m_btn9NastavitHeslo->isEnabled()) {
        Dialog().UniDialog(stranka::NastavitHesloDatabaze, &Dialog(), 0, 0);
    }
}

bool StrankaVlastnostiDatabaze::Uloz() {
    return UlozVlastnostiDatabaze();
}

// Copies the widgets into the catalogue object without validation, as the fields limit their own
// length, and so returns true in every case.
bool StrankaVlastnostiDatabaze::UlozVlastnostiDatabaze() {
    TNMediaList& db = Prostredi().Db;
    db.NazevDatabaze = Text(*m_edit9Nazev);
    db.Vlastnik = Text(*m_edit9Jmeno);
    db.ChranenaHeslem = m_check9ChranitHeslem->isChecked();
    db.PoznamkaDatabaze = TextMemo(*m_memo9Poznamka);
    Prostredi().Setup.Nastav(nastaveni::PamatovatHesloDB, m_check9PamatovatHeslo->isChecked());
    // Comes after all the assignments, so the catalogue is told of the change once the new values
    // are in place.
    db.NastavZmeny(false, true);
    return true;
}

}  // namespace diskotar
