/*
 * Shows one loan in a form, lets the user enter or change it, and writes it back to the loan list.
 * Everything passes through the working loan kept in the database: Otevri looks the loan up by its
 * ID and copies it there, Aktivuj prepares a new one when none was found and fills the fields, and
 * UlozAktivniPujcku reads the fields back and copies the result into the list. Otevri must run
 * before Aktivuj, because the position it stores in m_pozice decides between a new and an existing
 * loan. The dates reach the working loan earlier than the other fields, on every change of a date
 * or click on the returned box. Closing the page resets the working loan.
 */
#include "dialog/pujcky/StrankaPujcka.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <string>

#include "catalogue/TNMediaList.h"
#include "catalogue/TNMediaPujcky.h"
#include "contacts/TNKontakty.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/CiselnePole.h"
#include "gui/MezePoli.h"
#include "gui/OmezeniTextu.h"
#include "gui/RadekCastky.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace {

using namespace formular;

// The one-line texts of a loan hold what the file's texts with a one-byte length hold.
int Text8() {
    // Worked out on the first call and then kept, so building the many fields does not repeat it.
    // The limit of Nazev stands for the other texts too.
    static const int mez = MezTextu(&TNMediaPujcka::Nazev);
    return mez;
}
constexpr int SirkaVpravo = 205;

// The filtered numeric fields in the order of StrankaPujcka::CiselnaPole.
constexpr TNDefiniceCisla RodinaCisel[] = {
    {"edit21Pujcovne", "Půjčovné", 0, 99999, 5, TNZobrazeniCisla::Cislo},
    {"edit21PujcovneHalere", "Půjčovné - haléře", 0, 99, 2, TNZobrazeniCisla::DveCislice},
    {"edit21Splaceno", "Splaceno", 0, 99999, 5, TNZobrazeniCisla::Cislo},
    {"edit21SplacenoHalere", "Splaceno - haléře", 0, 99, 2, TNZobrazeniCisla::DveCislice},
    {"edit21RokVydani", "Rok vydání", 0, 9999, 4, TNZobrazeniCisla::NulaPrazdna},
};

// Types other than 1 to 3 get the neutral heading. The constructor passes 0 and so starts with it;
// ZobrazAktivniPujcku sets the one that fits the loan.
const char* NadpisTypu(int32_t typ) {
    switch (typ) {
        case 1:
            return " Půjčené audio:";
        case 2:
            return " Půjčené video:";
        case 3:
            return " Půjčená kniha:";
        default:
            return " Půjčené médium:";
    }
}

// Only types 2 and 3 have a caption of their own. Audio (1) shares the default with unknown types.
const char* PopisekAutora(int32_t typ) {
    switch (typ) {
        case 2:
            return "Režie:";
        case 3:
            return "Autor:";
        default:
            return "Interpret:";
    }
}

// The selector limits the colours to labels. Each call replaces the label's whole style sheet, so
// both colours must be given every time, with "transparent" where no background is wanted.
void Barvy(QLabel& popisek, const char* popredi, const char* pozadi) {
    popisek.setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; }")
                              .arg(QLatin1String(popredi), QLatin1String(pozadi)));
}

}  // namespace

// The ceiling is taken from the field Pujcovne, yet both amount rows, Pujcovne and Splaceno, are
// built with it.
const int64_t StrankaPujcka::MaxCastka = MezCisla(&TNMediaPujcka::Pujcovne);

// Qt's default tab order follows the creation of the widgets, so the left panel comes before the
// right one.
StrankaPujcka::StrankaPujcka(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::Pujcka);
    VytvorLevyPanel();
    VytvorPravyPanel();
}

// Captions start at x and fields at xe. A field of width se ends at 104 + 190 = 294, which leaves
// 20 pixels before the right panel at 314.
void StrankaPujcka::VytvorLevyPanel() {
    constexpr int x = 8, xe = 104, se = 190;
    m_nav21Typ = Nadpis(this, NadpisTypu(0), x, 6, 280);
    m_nav21Typ->setObjectName("nav21Typ");
    Popisek(this, "Kód:", x, 30, 94);
    m_edit21Kod = Edit(this, "edit21Kod", xe, 30, se, Text8());
    Popisek(this, "Název:", x, 56, 94);
    m_edit21Nazev = Edit(this, "edit21Nazev", xe, 56, se, Text8());
    Popisek(this, "Originální:", x, 82, 94);
    m_edit21PuvodniNazev = Edit(this, "edit21PuvodniNazev", xe, 82, se, Text8());
    m_edit21PuvodniNazev->setToolTip(Qs("Originální název / Původní název"));
    m_label21Interpret = Popisek(this, PopisekAutora(0), x, 108, 94);
    m_label21Interpret->setObjectName("label21Interpret");
    m_edit21Interpret = Edit(this, "edit21Interpret", xe, 108, se, Text8());

    IZpravy& zpravy = Prostredi().Zpravy;
    // The index i picks both the definition in RodinaCisel and the slot in m_cisla, so the enum
    // and the table must keep the same order. A swapped entry would give a field the name and
    // range of another.
    const auto cislo = [&](CiselnaPole i, int x0, int y, int sirka) {
        QLineEdit* e = Edit(this, RodinaCisel[i].Jmeno, x0, y, sirka, RodinaCisel[i].Cislic);
        e->setAlignment(Qt::AlignRight);
        m_cisla[static_cast<size_t>(i)] = new CiselnePole(*e, RodinaCisel[i], zpravy);
    };
    Popisek(this, "Rok vydání:", x, 134, 94);
    cislo(RokVydani, xe, 134, 50);

    Nadpis(this, " Půjčka:", x, 164, 200);
    Popisek(this, "Půjčeno dne:", x, 186, 94);
    m_date21PujcenoDne = Datum(this, "date21PujcenoDne", xe, 186);
    Popisek(this, "Má vrátit dne:", x, 212, 94);
    m_date21MaVratitDne = Datum(this, "date21MaVratitDne", xe, 212);
    m_check21Vraceno = Zaskrtavatko(this, "check21Vraceno", "Vráceno", xe, 238, 90);
    m_label21VracenoDne = Popisek(this, "Vráceno dne:", x, 262, 94);
    m_date21VracenoDne = Datum(this, "date21VracenoDne", xe, 262);

    // An amount takes two neighbouring slots: the crowns at the given index and the hellers right
    // after it. For Pujcovne that is entries 0 and 1 of RodinaCisel, for Splaceno 2 and 3. Placing
    // another field between a pair would break this.
    const auto castka = [&](const char* popisek, CiselnaPole koruny, int y) {
        auto* radek = new RadekCastky(*this, popisek, {x, 94, xe, y}, RodinaCisel[koruny],
                                      RodinaCisel[koruny + 1], MaxCastka, zpravy);
        m_cisla[static_cast<size_t>(koruny)] = &radek->Koruny();
        m_cisla[static_cast<size_t>(koruny + 1)] = &radek->Halere();
        return radek;
    };
    m_pujcovne = castka("Půjčovné:", Pujcovne, 292);
    m_splaceno = castka("Splaceno:", Splaceno, 318);
    QPushButton* vse = Tlacitko(this, "btn21SplacenoVse", "Splaceno vše", xe + 120, 316, 84, 24);
    vse->setToolTip(Qs("Nastaví položku Splaceno shodně s položkou Půjčovné"));

    m_label21Pujceno = new QLabel(this);
    m_label21Pujceno->setObjectName("label21Pujceno");
    m_label21Pujceno->setGeometry(x, 352, 100, 22);
    m_label21Pujceno->setAlignment(Qt::AlignCenter);
    QFont tucne = m_label21Pujceno->font();
    tucne.setBold(true);
    m_label21Pujceno->setFont(tucne);
    m_label21PujcovniMoralka2 = Popisek(this, "Půjčovní morálka:", x, 378, 110);
    m_label21PujcovniMoralka2->setObjectName("label21PujcovniMoralka2");
    m_label21PujcovniMoralka = Popisek(this, "", x + 112, 378, 180);
    m_label21PujcovniMoralka->setObjectName("label21PujcovniMoralka");
    m_label21PujcovniMoralka->setFont(tucne);

    // The signal clicked comes from the user's action and not from setChecked, so filling the form
    // does not run the handler. ZobrazAktivniPujcku calls it itself for that reason.
    connect(m_check21Vraceno, &QCheckBox::clicked, this, &StrankaPujcka::check21VracenoClick);
    // Unlike clicked, dateChanged also fires when code sets the date, so code that fills these
    // fields has to block their signals. The flag is set before the handler runs, because the
    // handler reads it to choose the status label.
    for (QDateEdit* d : {m_date21PujcenoDne, m_date21MaVratitDne, m_date21VracenoDne}) {
        connect(d, &QDateEdit::dateChanged, this, [this] {
            m_datumZmeneno = true;
            check21VracenoClick();
        });
    }
    connect(vse, &QPushButton::clicked, this, &StrankaPujcka::btn21SplacenoVseClick);
}

void StrankaPujcka::VytvorPravyPanel() {
    constexpr int x = 314, xe = 396;
    Nadpis(this, " Půjčující:", x, 6, 200);
    // Width and limit have defaults, so only the fields that differ pass their own, such as PSC
    // with 60 pixels and 6 characters.
    const auto pole = [&](const char* popisek, const char* jmeno, int y, int sirka = SirkaVpravo,
                          int limit = Text8()) {
        Popisek(this, popisek, x, y, 80);
        return Edit(this, jmeno, xe, y, sirka, limit);
    };
    m_edit21CeleJmeno = pole("Celé jméno:", "edit21CeleJmeno", 30);
    m_edit21Ulice = pole("Ulice:", "edit21Ulice", 56);
    m_edit21PSC = pole("PSČ:", "edit21PSC", 82, 60, 6);
    m_edit21Obec = pole("Místo:", "edit21Obec", 108);
    m_edit21Okres = pole("Okres:", "edit21Okres", 134);
    m_edit21Kraj = pole("Kraj:", "edit21Kraj", 160);
    m_edit21Stat = pole("Stát:", "edit21Stat", 186);
    m_edit21PevnaLinka = pole("Pevná linka:", "edit21PevnaLinka", 212);
    m_edit21CisloPrukazu = pole("Průkaz:", "edit21CisloPrukazu", 238);
    m_edit21CisloPrukazu->setToolTip(Qs("Číslo průkazu"));
    m_edit21Telefon = pole("Telefon:", "edit21Telefon", 264);
    // The field is 34 pixels narrower to make room for the button: it ends at 396 + 171 = 567, and
    // the button runs from 571 to 601, level with the right edge of the other fields.
    m_edit21Email = pole("E-mail:", "edit21Email", 290, SirkaVpravo - 34);
    QPushButton* email = Tlacitko(this, "btn21Email", ">>", xe + SirkaVpravo - 30, 290, 30, 21);
    Popisek(this, "Poznámka:", x, 316, 80);
    // The note may have several lines but keeps to the same limit as the one-line texts.
    m_memo21Poznamka = Memo(this, "memo21Poznamka", xe, 316, SirkaVpravo, 48, Text8());
    QPushButton* najit =
        Tlacitko(this, "btn21NajitVAdresariKontaktu", "Najít v adresáři kontaktů", xe, 372, SirkaVpravo, 25);
    connect(email, &QPushButton::clicked, this, &StrankaPujcka::btn21EmailClick);
    connect(najit, &QPushButton::clicked, this, &StrankaPujcka::btn21NajitVAdresariKontaktuClick);
}

// The method is const, but the reference it returns is writable and points to the single working
// loan in the database, not to a copy owned by the page.
TNMediaPujcka& StrankaPujcka::Pracovni() const {
    return Prostredi().Db.Pujcky.PracovniPujcka;
}

// The dialog's Druh serves here as the position of the catalogue record being lent. A value
// outside the list gives -1, which callers take as "no record".
int32_t StrankaPujcka::IndexZaznamu() const {
    const int32_t druh = Dialog().Druh();
    return druh >= 0 && druh < Prostredi().Db.Pocet() ? druh : -1;
}

// The index is a loan's ID, not its position in the list. An ID that is not found means a new
// loan, the same test as in Otevri.
TNNadpisyStranky StrankaPujcka::Nadpisy(int32_t index, int32_t) const {
    if (Prostredi().Db.Pujcky.NajdiPodleID(index) < 0) {
        return {Qs("Nová půjčka"), Qs("Nová půjčka"), Qs("Vyplňte údaje pro přidání nové půjčky")};
    }
    return {Qs("Upravit půjčku"), Qs("Upravit půjčku"), Qs("Upravte údaje půjčky, které chcete změnit")};
}

// A negative position is not a failure: it marks a new loan, which Aktivuj prepares. The page
// therefore opens in both cases.
bool StrankaPujcka::Otevri() {
    TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    m_pozice = pujcky.NajdiPodleID(Dialog().Index());
    if (m_pozice >= 0) {
        Pracovni().Kopiruj(pujcky.Polozky[static_cast<size_t>(m_pozice)], true);
    }
    return true;
}

void StrankaPujcka::Aktivuj() {
    // For an existing loan the working copy was already filled by Otevri, and resetting it here
    // would lose that data.
    if (m_pozice < 0) {
        TNMediaPujcka& p = Pracovni();
        p.Obnov();
        // The new loan takes over the description and the lending fee from the record. Without a
        // valid record it stays as Obnov left it, and the user types the title by hand.
        if (const int32_t i = IndexZaznamu(); i >= 0) {
            const TNMediaItem& z = Prostredi().Db.Zaznamy[static_cast<size_t>(i)];
            p.Typ = z.Typ;
            p.Kod = z.Kod;
            p.Nazev = z.Nazev;
            p.PuvodniNazev = z.PuvodniNazev;
            p.Interpret = z.Interpret;
            p.DatumVydani = z.DatumVydani;
            p.Pujcovne = z.Pujcovne;
        }
    }
    ZobrazAktivniPujcku();
    m_edit21CeleJmeno->setFocus();
    // Cleared after the fields are filled; from here on only a change of a date sets it again.
    m_datumZmeneno = false;
}

// p refers to the working loan itself, so anything that writes to that loan while the fields are
// being filled also changes the values still to be shown.
void StrankaPujcka::ZobrazAktivniPujcku() {
    const TNMediaPujcka& p = Pracovni();
    m_nav21Typ->setText(Qs(NadpisTypu(p.Typ)));
    m_label21Interpret->setText(Qs(PopisekAutora(p.Typ)));
    ZobrazText(*m_edit21Kod, p.Kod);
    ZobrazText(*m_edit21Nazev, p.Nazev);
    ZobrazText(*m_edit21PuvodniNazev, p.PuvodniNazev);
    ZobrazText(*m_edit21Interpret, p.Interpret);
    m_cisla[RokVydani]->NastavHodnotu(p.DatumVydani.Rok);
    {
        // Without the blockers, setting the first date would run check21VracenoClick, which reads
        // all three editors into the working loan. The due and return dates of the loan would be
        // overwritten by what the editors still held, before they were ever shown.
        const QSignalBlocker a(m_date21PujcenoDne);
        const QSignalBlocker b(m_date21MaVratitDne);
        const QSignalBlocker c(m_date21VracenoDne);
        NastavDatum(*m_date21PujcenoDne, p.PujcenoDne);
        NastavDatum(*m_date21MaVratitDne, p.MaVratitDne);
        NastavDatum(*m_date21VracenoDne, p.VracenoDne);
    }
    m_check21Vraceno->setChecked(p.Vraceno);
    m_pujcovne->Zobraz(p.Pujcovne);
    m_splaceno->Zobraz(p.Splaceno);
    ZobrazText(*m_edit21CeleJmeno, p.CeleJmeno);
    ZobrazText(*m_edit21Ulice, p.Ulice);
    ZobrazText(*m_edit21PSC, p.PSC);
    ZobrazText(*m_edit21Obec, p.Obec);
    ZobrazText(*m_edit21Okres, p.Okres);
    ZobrazText(*m_edit21Kraj, p.Kraj);
    ZobrazText(*m_edit21Stat, p.Stat);
    ZobrazText(*m_edit21PevnaLinka, p.PevnaLinka);
    ZobrazText(*m_edit21CisloPrukazu, p.CisloPrukazu);
    ZobrazText(*m_edit21Telefon, p.Telefon);
    ZobrazText(*m_edit21Email, p.Email);
    NastavTextMemo(*m_memo21Poznamka, p.Poznamka);
    // Called last, when the dates and the box already hold the loan's values, since it reads them
    // back from the widgets.
    check21VracenoClick();
}

// Besides refreshing the labels, this stores the three dates in the working loan, so the
// comparisons below use what the editors show. The state of the box is only read here; it is
// stored on saving.
void StrankaPujcka::check21VracenoClick() {
    TNMediaPujcka& p = Pracovni();
    p.PujcenoDne = VratDatum(*m_date21PujcenoDne, p.PujcenoDne);
    p.MaVratitDne = VratDatum(*m_date21MaVratitDne, p.MaVratitDne);
    p.VracenoDne = VratDatum(*m_date21VracenoDne, p.VracenoDne);
    const bool vraceno = m_check21Vraceno->isChecked();

    // Returning on the due date itself still counts as good. Due on the 10th and returned on the
    // 10th compares as 0 and gives DOBRÁ; returned on the 11th it is negative and gives ŠPATNÁ.
    const bool dobra = p.MaVratitDne.Porovnej(p.VracenoDne) >= 0;
    m_label21PujcovniMoralka->setText(dobra ? Qs("DOBRÁ") : Qs("ŠPATNÁ, vráceno pozdě"));
    Barvy(*m_label21PujcovniMoralka, dobra ? "#008000" : "#800000", "transparent");
    // The result above is worked out for loans still out as well, but the return date can be
    // edited and the rating seen only when the box is ticked.
    m_date21VracenoDne->setEnabled(vraceno);
    m_label21PujcovniMoralka2->setVisible(vraceno);
    m_label21PujcovniMoralka->setVisible(vraceno);

    // The status has three outcomes: returned is green, lent is red, and otherwise the label is
    // hidden. The red one needs a date changed by the user and a due date not before the lending
    // date.
    if (vraceno) {
        m_label21Pujceno->setText(Qs("VRÁCENO"));
        Barvy(*m_label21Pujceno, "black", "#00FF00");
        m_label21Pujceno->setVisible(true);
    } else if (m_datumZmeneno && p.MaVratitDne.Porovnej(p.PujcenoDne) >= 0) {
        m_label21Pujceno->setText(Qs("PŮJČENO"));
        Barvy(*m_label21Pujceno, "white", "#FF0000");
        m_label21Pujceno->setVisible(true);
    } else {
        m_label21Pujceno->setVisible(false);
    }
}

// Crowns and hellers are copied as separate fields, so 120 and 50 arrive as 120 and 50 without any
// conversion. Only the form changes; the working loan gets the amount on saving.
void StrankaPujcka::btn21SplacenoVseClick() {
    m_cisla[Splaceno]->NastavHodnotu(m_cisla[Pujcovne]->Hodnota());
    m_cisla[SplacenoHalere]->NastavHodnotu(m_cisla[PujcovneHalere]->Hodnota());
}

void StrankaPujcka::btn21NajitVAdresariKontaktuClick() {
    TNProstrediDialogu& pr = Prostredi();
    // The address book page hands its choice back through this shared field. Resetting it first
    // keeps an earlier choice from being taken when the user picks nobody this time.
    pr.VysledekDialogu.VybranyKontakt = -1;
    Dialog().UniDialog(stranka::Adresar, &Dialog(), -1, -1);
    const int32_t k = pr.VysledekDialogu.VybranyKontakt;
    // Covers a missing contact list, no choice (-1) and an index beyond the list. The fields then
    // stay as they were.
    if (!pr.Kontakty || k < 0 || k >= pr.Kontakty->Pocet()) {
        return;
    }
    // The contact overwrites what was typed in these fields, even with empty texts, while the note
    // is left alone. The loan has one Telefon field besides the fixed line, and it receives the
    // contact's mobile number.
    const TNKontakt& c = pr.Kontakty->Kontakty[static_cast<size_t>(k)];
    ZobrazText(*m_edit21CeleJmeno, c.CeleJmeno);
    ZobrazText(*m_edit21Ulice, c.Ulice);
    ZobrazText(*m_edit21PSC, c.PSC);
    ZobrazText(*m_edit21Obec, c.Obec);
    ZobrazText(*m_edit21Okres, c.Okres);
    ZobrazText(*m_edit21Kraj, c.Kraj);
    ZobrazText(*m_edit21Stat, c.Stat);
    ZobrazText(*m_edit21PevnaLinka, c.PevnaLinka);
    ZobrazText(*m_edit21CisloPrukazu, c.CisloPrukazu);
    ZobrazText(*m_edit21Telefon, c.MobilniTelefon);
    ZobrazText(*m_edit21Email, c.Email);
}

// The address is taken from the field as it stands, so it need not be saved first. If no hook for
// opening addresses is set, the click has no effect.
void StrankaPujcka::btn21EmailClick() {
    if (m_edit21Email->text().isEmpty()) {
        Prostredi().Zpravy.Chyba("Zadejte e-mailovou adresu!");
        m_edit21Email->setFocus();
        return;
    }
    // A mailto address has no blank after the colon; the browser hook lets only
    // web and mail addresses through.
    if (Prostredi().OtevriAdresu) {
        Prostredi().OtevriAdresu("mailto:" + m_edit21Email->text().trimmed().toStdString(), false);
    }
}

bool StrankaPujcka::Uloz() {
    return UlozAktivniPujcku();
}

// All checks come before the fields are read into the working loan, and the list is touched last.
// A refused value therefore leaves the stored loan unchanged, and the user can correct it and save
// again.
bool StrankaPujcka::UlozAktivniPujcku() {
    TNMediaList& db = Prostredi().Db;
    IZpravy& zpravy = Prostredi().Zpravy;
    const int32_t zaznam = IndexZaznamu();
    // Runs first, because the numeric fields are read further down; if the focused one cannot be
    // left, saving stops.
    if (!OpustPoleSFokusem(m_cisla, Dialog().focusWidget())) {
        return false;
    }
    if (m_edit21Nazev->text().isEmpty()) {
        zpravy.Chyba("Zadejte název půjčovaného média!");
        // When the loan belongs to a catalogue record, the emptied title is filled in again from
        // it, so the user can simply save once more.
        if (zaznam >= 0) {
            ZobrazText(*m_edit21Nazev, db.Zaznamy[static_cast<size_t>(zaznam)].Nazev);
        }
        m_edit21Nazev->setFocus();
        return false;
    }
    if (m_edit21CeleJmeno->text().isEmpty()) {
        zpravy.Chyba("Zadejte jméno půjčujícího!");
        m_edit21CeleJmeno->setFocus();
        return false;
    }
    for (const RadekCastky* castka : {m_pujcovne, m_splaceno}) {
        // An empty text means the amount is in order; otherwise it is the message to show. The
        // first faulty row stops the saving and its crowns field gets the focus.
        const std::string zprava = castka->Kontrola();
        if (!zprava.empty()) {
            zpravy.Chyba(zprava);
            castka->Koruny().Pole().setFocus();
            return false;
        }
    }

    TNMediaPujcka& p = Pracovni();
    p.Kod = TextPole(*m_edit21Kod);
    p.Nazev = TextPole(*m_edit21Nazev);
    p.PuvodniNazev = TextPole(*m_edit21PuvodniNazev);
    p.Interpret = TextPole(*m_edit21Interpret);
    // The field allows 0 to 9999, which fits into 16 bits, so the cast loses nothing. Only the
    // year is replaced; the other parts of the release date stay as loaded.
    p.DatumVydani.Rok = static_cast<uint16_t>(m_cisla[RokVydani]->Hodnota());
    p.PujcenoDne = VratDatum(*m_date21PujcenoDne, p.PujcenoDne);
    p.MaVratitDne = VratDatum(*m_date21MaVratitDne, p.MaVratitDne);
    p.VracenoDne = VratDatum(*m_date21VracenoDne, p.VracenoDne);
    p.Vraceno = m_check21Vraceno->isChecked();
    p.Pujcovne = static_cast<int32_t>(m_pujcovne->Castka(p.Pujcovne));
    p.Splaceno = static_cast<int32_t>(m_splaceno->Castka(p.Splaceno));
    p.CeleJmeno = TextPole(*m_edit21CeleJmeno);
    p.Ulice = TextPole(*m_edit21Ulice);
    p.PSC = TextPole(*m_edit21PSC);
    p.Obec = TextPole(*m_edit21Obec);
    p.Okres = TextPole(*m_edit21Okres);
    p.Kraj = TextPole(*m_edit21Kraj);
    p.Stat = TextPole(*m_edit21Stat);
    p.PevnaLinka = TextPole(*m_edit21PevnaLinka);
    p.CisloPrukazu = TextPole(*m_edit21CisloPrukazu);
    p.Telefon = TextPole(*m_edit21Telefon);
    p.Email = TextPole(*m_edit21Email);
    p.Poznamka = TextMemo(*m_memo21Poznamka);

    TNMediaPujcky& pujcky = db.Pujcky;
    // Adds an entry for a new loan, and also when the remembered position no longer lies in the
    // list. The new position is kept in m_pozice, so another save from the same page updates that
    // entry instead of adding a second one. If adding fails, m_pozice is negative and the next
    // attempt adds again.
    if (m_pozice < 0 || m_pozice >= pujcky.Pocet()) {
        m_pozice = pujcky.Pridej();
        if (m_pozice < 0) {
            zpravy.Chyba(
                "Půjčku se nepodařilo uložit do databáze!\nProgram pravděpodobně nemá dostatek "
                "paměti.\nUkončete "
                "některé aplikace a opakujte akci. Případně restartujte počítač.");
            return false;
        }
    }
    // The reference is taken only now, after Pridej may have extended the list and m_pozice is
    // known to be valid.
    TNMediaPujcka& cil = pujcky.Polozky[static_cast<size_t>(m_pozice)];
    cil.Kopiruj(p, false);
    // Needs the finished entry, so it follows the copy. The record index may be -1 here, for a
    // loan opened without a valid catalogue record.
    db.PouzijPujcku(zaznam, cil);
    // Reached only when the loan has been written, so a refused or failed save does not set the
    // flag.
    pujcky.NastavZmeny(true);
    return true;
}

void StrankaPujcka::PoZavreni(bool) {
    // The working loan is a scratch copy; nothing of a closed page stays in it.
    Pracovni().Obnov();
}

}  // namespace diskotar
