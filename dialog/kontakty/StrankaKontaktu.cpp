/*
 * Edits one contact through a working copy, AktivniKontakt in the address book, so the stored
 * contact stays unchanged until saving. The dialog's index decides between a new contact and an
 * existing one. Otevri copies an existing contact into the working copy, and Aktivuj blanks it for
 * a new one and fills the controls. Saving takes the same way back: controls to working copy, a
 * check of the required name, then the copy is appended or written over the old contact. The line
 * edits are tied to the record's fields by a table of object names.
 */
#include "dialog/kontakty/StrankaKontaktu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "contacts/TNKontakty.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace {

using namespace formular;

// The limit a line edit gets from the pole helpers unless another is passed.
constexpr int Text8 = 255;
// Texts with a two-byte length on file; a line edit still keeps them to one line's worth.
constexpr int Text16 = 2048;
constexpr int PoznamkaMax = 65535;
// Kept outside VytvorObecne so that its helper can use it as the default width.
constexpr int SirkaObecne = 196;

// The contact's texts shown in line edits: the control and the field.
struct TNTextKontaktu {
    // Has to equal the object name given to the line edit when it is created, as findChild looks
    // it up by this text.
    const char* Jmeno;
    // A pointer to member, so one loop can read and another can write any of the fields.
    TNString TNKontakt::*Pole;
};

// Both directions go through this table. A new text field needs a control and a row here; a name
// with no matching control is passed over without a message, and its field keeps its value.
constexpr TNTextKontaktu TextyKontaktu[] = {
    {"edit7CeleJmeno", &TNKontakt::CeleJmeno},
    {"edit7MobilniTelefon", &TNKontakt::MobilniTelefon},
    {"edit7MobilniTelefon2", &TNKontakt::MobilniTelefon2},
    {"edit7MobilniTelefon3", &TNKontakt::MobilniTelefon3},
    {"edit7Email", &TNKontakt::Email},
    {"edit7Email2", &TNKontakt::Email2},
    {"edit7MobilniEmail", &TNKontakt::MobilniEmail},
    {"edit7Internet", &TNKontakt::Internet},
    {"edit7ICQ", &TNKontakt::ICQ},
    {"edit7Skype", &TNKontakt::Skype},
    {"edit7KrestniJmeno", &TNKontakt::KrestniJmeno},
    {"edit7DruheJmeno", &TNKontakt::DruheJmeno},
    {"edit7Prijmeni", &TNKontakt::Prijmeni},
    {"edit7TitulyPred", &TNKontakt::TitulyPred},
    {"edit7TitulyZa", &TNKontakt::TitulyZa},
    {"edit7Ulice", &TNKontakt::Ulice},
    {"edit7PSC", &TNKontakt::PSC},
    {"edit7Obec", &TNKontakt::Obec},
    {"edit7Okres", &TNKontakt::Okres},
    {"edit7Kraj", &TNKontakt::Kraj},
    {"edit7Stat", &TNKontakt::Stat},
    {"edit7PevnaLinka", &TNKontakt::PevnaLinka},
    {"edit7Firma", &TNKontakt::Firma},
    {"edit7Pozice", &TNKontakt::Pozice},
    {"edit7Obor", &TNKontakt::Obor},
    {"edit7TelefonFirmy", &TNKontakt::TelefonFirmy},
    {"edit7InternetFirmy", &TNKontakt::InternetFirmy},
    {"edit7CisloPrukazu", &TNKontakt::CisloPrukazu},
    {"edit7BankovniSpojeni", &TNKontakt::BankovniSpojeni},
    {"edit7Pomocne1", &TNKontakt::Pomocne1},
    {"edit7Pomocne2", &TNKontakt::Pomocne2},
    {"edit7Pomocne3", &TNKontakt::Pomocne3},
};

}  // namespace

// Builds the three tabs. The line edits end up as descendants of the page, which is why findChild
// on the page finds them whatever tab they are on.
StrankaKontaktu::StrankaKontaktu(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::NovyKontakt);
    m_pagec7Kontakt = new QTabWidget(this);
    m_pagec7Kontakt->setObjectName("pagec7Kontakt");
    m_pagec7Kontakt->setGeometry(4, 4, 589, 366);
    auto zalozka = [this](const char* jmeno, const char* titulek) {
        // Made without a parent; addTab hands it to the tab widget, which then owns it.
        auto* z = new QWidget;
        z->setObjectName(jmeno);
        m_pagec7Kontakt->addTab(z, Qs(titulek));
        return z;
    };
    VytvorObecne(zalozka("tab7Obecne", "Obecné"));
    VytvorAdresy(zalozka("tab7Adresy", "Poštovní adresy a ostatní informace"));
    QWidget* poznamky = zalozka("tab7Poznamky", "Poznámky");
    Popisek(poznamky, "Poznámky:", 8, 6, 200);
    m_memo7Poznamka = Memo(poznamky, "memo7Poznamka", 8, 28, 567, 300, PoznamkaMax);
}

void StrankaKontaktu::VytvorObecne(QWidget* z) {
    constexpr int x = 8, xe = 110, se = SirkaObecne;
    // Adds a label, unless popisek is null, and a line edit in the common column. The returned
    // pointer is kept only for the edits used later by name.
    const auto pole = [&](const char* popisek, const char* jmeno, int y, int sirka = SirkaObecne,
                          int limit = Text8) {
        if (popisek) {
            Popisek(z, popisek, x, y, 100);
        }
        return Edit(z, jmeno, xe, y, sirka, limit);
    };
    m_edit7CeleJmeno = pole("Celé jméno:", "edit7CeleJmeno", 8, se, Text16);
    pole("Telefon 1:", "edit7MobilniTelefon", 34);
    pole("Telefon 2:", "edit7MobilniTelefon2", 60);
    pole("Telefon 3:", "edit7MobilniTelefon3", 86);
    pole("E-mail 1:", "edit7Email", 112);
    pole("E-mail 2:", "edit7Email2", 138);
    pole("Mobilní e-mail:", "edit7MobilniEmail", 164);
    m_edit7Internet = pole("Www stránky:", "edit7Internet", 190, se - 40, Text16);
    // The edit gives up 40 units for the button: it spans 110 to 266, the button starts at 110 +
    // 196 - 36 = 270 and ends at 306, level with the full-width edits.
    QPushButton* www = Tlacitko(z, "btn7PrejitNaWWW", ">>>", xe + se - 36, 190, 36, 21);
    www->setToolTip(Qs("Přejít na zadanou www stránku"));
    pole("ICQ / Skype:", "edit7ICQ", 216, 96);
    // Shares the row with the edit before it: that one ends at 206, this one spans 210 to 306.
    Edit(z, "edit7Skype", xe + 100, 216, se - 100, Text8);
    Popisek(z, "Pohlaví:", x, 242, 100);
    // The position in this list is the value stored in Pohlavi: 0 "Vyberte", 1 "Žena", 2 "Muž".
    // Reordering the items would change the meaning of stored contacts.
    m_combo7Pohlavi = Vyber(z, "combo7Pohlavi", {"Vyberte", "Žena", "Muž"}, xe, 242, 100);
    Popisek(z, "Datum narození:", x, 268, 100);
    m_date7DatumNarozeni = Datum(z, "date7DatumNarozeni", xe, 268);
    m_check7Upozornovat = Zaskrtavatko(z, "check7Upozornovat", "Upozorňovat na narozeniny", xe, 294, 196);

    Nadpis(z, " Skupiny:", 322, 6, 200);
    m_checklist7Skupiny = Seznam(z, "checklist7Skupiny", 322, 28, 253, 260);
    QPushButton* vse = Tlacitko(z, "btn7Vse", "Vše", 322, 294, 56, 24);
    QPushButton* nic = Tlacitko(z, "btn7Nic", "Nic", 382, 294, 56, 24);
    QPushButton* upravit = Tlacitko(z, "btn7UpravitSkupiny", "Upravit skupiny", 455, 294, 120, 24);
    connect(www, &QPushButton::clicked, this, &StrankaKontaktu::btn7PrejitNaWWWClick);
    connect(vse, &QPushButton::clicked, this, &StrankaKontaktu::btn7VseClick);
    connect(nic, &QPushButton::clicked, this, &StrankaKontaktu::btn7NicClick);
    connect(upravit, &QPushButton::clicked, this, &StrankaKontaktu::btn7UpravitSkupinyClick);
}

void StrankaKontaktu::VytvorAdresy(QWidget* z) {
    const auto pole = [&](int x, const char* popisek, const char* jmeno, int y, int sirka,
                          int limit = Text8) {
        Popisek(z, popisek, x, y, 100);
        return Edit(z, jmeno, x + 102, y, sirka, limit);
    };
    constexpr int se = 180;
    pole(8, "Křestní jméno:", "edit7KrestniJmeno", 8, se);
    pole(8, "Druhé jméno:", "edit7DruheJmeno", 34, se);
    pole(8, "Příjmení:", "edit7Prijmeni", 60, se);
    pole(8, "Tituly před:", "edit7TitulyPred", 86, se);
    pole(8, "Tituly za:", "edit7TitulyZa", 112, se);
    pole(8, "Ulice:", "edit7Ulice", 138, se);
    pole(8, "PSČ / Obec:", "edit7PSC", 164, 52);
    // The two edits fill the width of one: the first spans 110 to 162, this one 166 to 290, and
    // 290 is also 110 + 180.
    Edit(z, "edit7Obec", 8 + 102 + 56, 164, se - 56, Text8);
    pole(8, "Okres:", "edit7Okres", 190, se);
    pole(8, "Kraj:", "edit7Kraj", 216, se);
    pole(8, "Stát:", "edit7Stat", 242, se);
    pole(8, "Pevná linka:", "edit7PevnaLinka", 268, se);

    constexpr int xp = 300, sp = 170;
    pole(xp, "Firma:", "edit7Firma", 8, sp);
    pole(xp, "Pozice:", "edit7Pozice", 34, sp);
    pole(xp, "Obor:", "edit7Obor", 60, sp);
    pole(xp, "Telefon:", "edit7TelefonFirmy", 86, sp);
    m_edit7InternetFirmy = pole(xp, "Internet:", "edit7InternetFirmy", 112, sp - 40, Text16);
    // Ends level with the column: 300 + 102 + 170 - 36 = 536, plus its width of 36 gives 572,
    // which is 402 + 170.
    QPushButton* www = Tlacitko(z, "btn7PrejitNaWWWFirmy", ">>>", xp + 102 + sp - 36, 112, 36, 21);
    www->setToolTip(Qs("Přejít na zadanou www stránku"));
    pole(xp, "Číslo průkazu:", "edit7CisloPrukazu", 138, sp);
    pole(xp, "Bankovní spojení:", "edit7BankovniSpojeni", 164, sp);
    pole(xp, "Pomocné 1:", "edit7Pomocne1", 190, sp);
    pole(xp, "Pomocné 2:", "edit7Pomocne2", 216, sp);
    pole(xp, "Pomocné 3:", "edit7Pomocne3", 242, sp);
    connect(www, &QPushButton::clicked, this, &StrankaKontaktu::btn7PrejitNaWWWFirmyClick);
}

TNKontakty& StrankaKontaktu::K() const {
    return *Prostredi().Kontakty;
}

// With 40 contacts, indexes 0 to 39 edit an existing contact, while -1 or 40 means a new one. The
// test for a missing address book has to stay first, because K() dereferences it.
bool StrankaKontaktu::JeNovy() const {
    const int32_t index = Dialog().Index();
    return !Prostredi().Kontakty || index < 0 || index >= K().Pocet();
}

TNNadpisyStranky StrankaKontaktu::Nadpisy(int32_t, int32_t) const {
    if (JeNovy()) {
        return {Qs("Přidat nový kontakt do adresáře"), Qs("Nový kontakt"),
                Qs("Vyplňte údaje pro vytvoření nového kontaktu")};
    }
    return {Qs("Upravit kontakt"), Qs("Upravit kontakt"), Qs("Upravte údaje kontaktu, které chcete změnit")};
}

void StrankaKontaktu::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.ZavritSirka = 69;
    tlacitka.UlozitSirka = 69;
}

// Fails without an address book. Only an existing contact is copied here; a new one gets its blank
// record in Aktivuj.
bool StrankaKontaktu::Otevri() {
    if (!Prostredi().Kontakty) {
        return false;
    }
    if (!JeNovy()) {
        K().AktivniKontakt = K().Kontakty[static_cast<size_t>(Dialog().Index())];
    }
    return true;
}

// The working copy has to be ready before the controls are filled from it, and the group rows have
// to exist before they can be ticked.
void StrankaKontaktu::Aktivuj() {
    m_pagec7Kontakt->setCurrentIndex(0);
    if (JeNovy()) {
        K().AktivniKontakt = TNKontakt();
    }
    ZobrazAktivniKontakt();
    VypisSeznamSkupinKontaktu();
    ZaskrtejSkupinyKontaktu();
    m_edit7CeleJmeno->setFocus();
}

void StrankaKontaktu::ZobrazAktivniKontakt() {
    const TNKontakt& k = K().AktivniKontakt;
    for (const TNTextKontaktu& t : TextyKontaktu) {
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(t.Jmeno))) {
            ZobrazText(*e, k.*(t.Pole));
        }
    }
    // A stored value beyond the list, for example 7, is shown as "Vyberte" and becomes 0 when the
    // contact is saved.
    m_combo7Pohlavi->setCurrentIndex(k.Pohlavi < m_combo7Pohlavi->count() ? k.Pohlavi : 0);
    NastavDatum(*m_date7DatumNarozeni, k.DatumNarozeni);
    m_check7Upozornovat->setChecked(k.Upozornovat);
    NastavTextMemo(*m_memo7Poznamka, k.Poznamka);
}

// The reverse of ZobrazAktivniKontakt, with the groups added. It changes only the working copy.
void StrankaKontaktu::UlozAktivniKontakt() {
    TNKontakt& k = K().AktivniKontakt;
    for (const TNTextKontaktu& t : TextyKontaktu) {
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(t.Jmeno))) {
            k.*(t.Pole) = TextPole(*e);
        }
    }
    // With no item current the index is -1, which would turn into 255 in the unsigned byte, so it
    // is stored as 0.
    k.Pohlavi =
        static_cast<uint8_t>(m_combo7Pohlavi->currentIndex() < 0 ? 0 : m_combo7Pohlavi->currentIndex());
    k.DatumNarozeni = VratDatum(*m_date7DatumNarozeni, k.DatumNarozeni);
    k.Upozornovat = m_check7Upozornovat->isChecked();
    k.Poznamka = TextMemo(*m_memo7Poznamka);
    const TNSkupinyKontaktu& skupiny = K().Skupiny;
    // The list is built anew from the ticks, so the ID of a group that no longer exists drops out.
    // Row i stands for group i because VypisSeznamSkupinKontaktu fills the rows in that order.
    k.Skupiny.clear();
    for (int i = 0; i < m_checklist7Skupiny->count() && i < skupiny.Pocet(); ++i) {
        if (m_checklist7Skupiny->item(i)->checkState() == Qt::Checked) {
            // The group's ID is stored, not its row, so the link holds when groups are added or
            // reordered.
            k.Skupiny.push_back(skupiny.Skupiny[static_cast<size_t>(i)].ID);
        }
    }
}

// Starts with every group unticked; ZaskrtejSkupinyKontaktu only adds ticks and relies on this.
void StrankaKontaktu::VypisSeznamSkupinKontaktu() {
    m_checklist7Skupiny->clear();
    for (const TNSkupinaKontaktu& s : K().Skupiny.Skupiny) {
        auto* polozka = new QListWidgetItem(NaQString(s.Nazev), m_checklist7Skupiny);
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        polozka->setCheckState(Qt::Unchecked);
    }
}

// Turns the contact's group IDs into rows. With groups of IDs 4, 7 and 9, a contact in group 7
// gets row 1 ticked. An ID that matches no group is skipped.
void StrankaKontaktu::ZaskrtejSkupinyKontaktu() {
    const TNSkupinyKontaktu& skupiny = K().Skupiny;
    for (const int32_t id : K().AktivniKontakt.Skupiny) {
        const int32_t pozice = skupiny.NajdiSkupinu(id);
        if (pozice >= 0 && pozice < m_checklist7Skupiny->count()) {
            m_checklist7Skupiny->item(pozice)->setCheckState(Qt::Checked);
        }
    }
}

void StrankaKontaktu::Zaskrtni(bool hodnota) {
    for (int i = 0; i < m_checklist7Skupiny->count(); ++i) {
        m_checklist7Skupiny->item(i)->setCheckState(hodnota ? Qt::Checked : Qt::Unchecked);
    }
}

void StrankaKontaktu::btn7VseClick() {
    Zaskrtni(true);
}

void StrankaKontaktu::btn7NicClick() {
    Zaskrtni(false);
}

void StrankaKontaktu::btn7UpravitSkupinyClick() {
    Dialog().UniDialog(stranka::SkupinyKontaktu, &Dialog(), 0, 0);
    // The rows stand for positions in the group list, so they are made again after the groups may
    // have changed, and before anything is ticked.
    VypisSeznamSkupinKontaktu();
    ZaskrtejSkupinyKontaktu();
}

// Serves both web address buttons. An empty field brings an error message and gets the focus.
void StrankaKontaktu::OtevriAdresu(QLineEdit& pole) {
    if (pole.text().isEmpty()) {
        Prostredi().Zpravy.Chyba("Adresa www stránek není vyplněna!");
        pole.setFocus();
        return;
    }
    // The function that opens an address is optional; when it is not set, the click does nothing.
    if (Prostredi().OtevriAdresu) {
        Prostredi().OtevriAdresu(std::string(TextPole(pole).Pohled()), false);
    }
}

void StrankaKontaktu::btn7PrejitNaWWWClick() {
    OtevriAdresu(*m_edit7Internet);
}

void StrankaKontaktu::btn7PrejitNaWWWFirmyClick() {
    OtevriAdresu(*m_edit7InternetFirmy);
}

bool StrankaKontaktu::Uloz() {
    return UlozitNovyKontakt();
}

// Returns true only when the contact is stored. The controls are read first, so the check below
// sees what is on the screen.
bool StrankaKontaktu::UlozitNovyKontakt() {
    UlozAktivniKontakt();
    TNKontakty& k = K();
    if (k.AktivniKontakt.CeleJmeno.Prazdny()) {
        Prostredi().Zpravy.Chyba(
            "Není vyplněna položka \"Celé jméno!\"\nTato položka je povinná.\nVyplňte ji a opakujte uložení "
            "kontaktu.");
        // The name is on the first tab, which has to be shown before the edit can usefully take
        // the focus.
        m_pagec7Kontakt->setCurrentIndex(0);
        m_edit7CeleJmeno->setFocus();
        return false;
    }
    if (JeNovy()) {
        // A negative result means the contact was not added. The user gets a message and false is
        // returned, with the entered values still in the controls.
        if (k.UlozAktivniJakoNovy() < 0) {
            Prostredi().Zpravy.Chyba(
                "Kontakt se nepodařilo přidat!\nNedostatek paměti.\nUkončete některé programy a akci "
                "opakujte.");
            return false;
        }
    } else if (!k.UlozAktivniDo(Dialog().Index())) {
        return false;
    }
    return true;
}

}  // namespace diskotar
