/*
 * Builds the parts of the record form that differ by kind, for audio, film and book, and carries
 * their values between widgets and record. Each class places its widgets at fixed coordinates in
 * the constructor, Zobraz fills them from the record's part, and Uloz reads them back into it.
 * Edits stay in the widgets until Uloz is called. A new field therefore needs a line in all three
 * places, or it is shown without being stored or stored without being shown.
 */
#include "dialog/zaznam/PoleDruhu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdint>
#include <tuple>

#include "catalogue/TNMediaAudio.h"
#include "catalogue/TNMediaKniha.h"
#include "catalogue/TNMediaVideo.h"
#include "core/TNCommon.h"
#include "dialog/Formular.h"
#include "gui/CiselnePole.h"
#include "gui/MezePoli.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"

namespace diskotar {

namespace {

using namespace formular;

// Handed to Memo for the audio description; the one-line texts take their limit from Text8.
constexpr int MaxPopis = 32000;

// The one-line texts of the kind parts hold what the file's texts with a one-byte length hold.
int Text8() {
    // Distributor is the measure for the audio and book texts too. The limit is worked out at the
    // first call and then reused, so a change to that member's capacity moves the limit of the
    // other fields with it.
    static const int mez = MezTextu(&TNMediaVideo::Distributor);
    return mez;
}

TNString Text(const QLineEdit* e) {
    return ZQStringSNahradou(e->text(), '?');
}

// setText leaves the cursor at the end, where a long text would show its tail; moving it to 0
// shows the beginning.
void Zobraz(QLineEdit* e, const TNString& t) {
    e->setText(NaQString(t));
    e->setCursorPosition(0);
}

// An index outside the items falls back to 0. With the four items of "Norma obrazu", a stored 4
// shows as "VYBERTE", and a following Uloz stores 0.
void Zobraz(QComboBox* c, int32_t i) {
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
}

// The free numeric fields keep only their digits at Save; an empty one is 0.
int32_t Cislo(const QLineEdit* e) {
    const int64_t h = TNCommon::CisloZTextu(e->text().toStdString());
    // The number is parsed in 64 bits so that a large one can be cut to the maximum instead of
    // wrapping to a negative: 3000000000 becomes 2147483647.
    return h > INT32_MAX ? INT32_MAX : static_cast<int32_t>(h);
}

// An edit with the ">" button that opens its address.
QLineEdit* EditSAdresou(QWidget* r, const char* jmeno, const char* tlacitko, int x, int y, int sirka,
                        const OtevreniAdresyPole& otevri) {
    // The field and its button together take exactly sirka pixels. With x 100 and sirka 300 the
    // field runs from 100 to 376 and the button from 378 to 400, so the right edge lines up with
    // that of a plain field.
    QLineEdit* e = Edit(r, jmeno, x, y, sirka - 24, Text8());
    QPushButton* b = Tlacitko(r, tlacitko, ">", x + sirka - 22, y, 22, 21);
    b->setToolTip(Qs("Přejít na zadanou www stránku"));
    // otevri is copied into the lambda, because the reference need not outlive the constructor
    // that passed it. It receives the field itself, so the address is the one that stands there at
    // the click.
    QObject::connect(b, &QPushButton::clicked, b, [e, otevri] { otevri(*e); });
    return e;
}

// The left column of the "Film" and "Kniha" tabs: labelled text fields one under
// another, some with the button that opens their address.
struct SloupecPoli {
    // Labels start here and are 94 wide, ending at 102, two pixels before the fields at XPole.
    static constexpr int X = 8;
    static constexpr int XPole = 104;
    QWidget* Zalozka;
    // Only a reference, so the column is a local helper of a constructor and must not be kept
    // longer than the callback it was given.
    const OtevreniAdresyPole& Otevri;
    int Sirka;
    int Krok;
    // Top of the next free row. Both row methods use it and then move it down by Krok, and a
    // caller may move it as well to leave room for something else.
    int Y;

    // The order of calls is the order on the tab. Starting at Y 8 with Krok 26, the rows come out
    // at 8, 34, 60 and so on.
    QLineEdit* Radek(const char* popisek, const char* jmeno) {
        Popisek(Zalozka, popisek, X, Y, 94);
        QLineEdit* e = Edit(Zalozka, jmeno, XPole, Y, Sirka, Text8());
        Y += Krok;
        return e;
    }
    QLineEdit* RadekSAdresou(const char* popisek, const char* jmeno, const char* tlacitko) {
        Popisek(Zalozka, popisek, X, Y, 94);
        QLineEdit* e = EditSAdresou(Zalozka, jmeno, tlacitko, XPole, Y, Sirka, Otevri);
        Y += Krok;
        return e;
    }
};

}  // namespace

// The tab is the parent of this object too, so the object goes away together with the tab.
PoleAudia::PoleAudia(QWidget* z, const OtevreniAdresyPole& otevri) : QObject(z) {
    Popisek(z, "Vydavatel:", 8, 8, 90);
    m_edit15AudioVydavatel = Edit(z, "edit15AudioVydavatel", 100, 8, 300, Text8());
    Popisek(z, "Www stránky:", 8, 34, 90);
    m_edit15AudioWwwStrankyVydavatele = EditSAdresou(z, "edit15AudioWwwStrankyVydavatele",
                                                     "btn15AudioWwwStrankyVydavatele", 100, 34, 300, otevri);
    Popisek(z, "Kód OSA:", 8, 60, 90);
    m_edit15AudioOSA = Edit(z, "edit15AudioOSA", 100, 60, 300, Text8());
    m_check15AudioOchranaProtiKopirovani =
        Zaskrtavatko(z, "check15AudioOchranaProtiKopirovani", "Ochrana proti kopírování", 100, 86, 300);
    Popisek(z, "Popis:", 8, 112, 90);
    m_memo15AudioPopis = Memo(z, "memo15AudioPopis", 100, 112, 436, 176, MaxPopis);
}

// The description comes as a separate argument, not from the audio part, and Uloz does not store
// it there either.
void PoleAudia::Zobraz(const TNMediaAudio& a, const TNString& popis) {
    // The qualification is needed: inside the class the plain name Zobraz finds the member
    // function, which hides the free overloads for fields and combos.
    diskotar::Zobraz(m_edit15AudioVydavatel, a.Vydavatel);
    diskotar::Zobraz(m_edit15AudioWwwStrankyVydavatele, a.WwwStrankyVydavatele);
    diskotar::Zobraz(m_edit15AudioOSA, a.OSA);
    m_check15AudioOchranaProtiKopirovani->setChecked(a.OchranaProtiKopirovani);
    NastavTextMemo(*m_memo15AudioPopis, popis);
}

// Overwrites just the members that have a widget on the tab; the rest of the audio part keeps its
// values.
void PoleAudia::Uloz(TNMediaAudio& a) const {
    a.Vydavatel = Text(m_edit15AudioVydavatel);
    a.WwwStrankyVydavatele = Text(m_edit15AudioWwwStrankyVydavatele);
    a.OSA = Text(m_edit15AudioOSA);
    a.OchranaProtiKopirovani = m_check15AudioOchranaProtiKopirovani->isChecked();
}

PoleFilmu::PoleFilmu(QWidget* z, const OtevreniAdresyPole& otevri) : QObject(z) {
    // Fields 166 wide, rows 26 apart, starting at 8. The fields end at 270, short of the right
    // column at 292, and the tenth row lies at 8 + 9 * 26 = 242.
    SloupecPoli sloupec{z, otevri, 166, 26, 8};
    m_edit15VideoDistributor = sloupec.Radek("Distributor:", "edit15VideoDistributor");
    m_edit15VideoWwwStrankyDistributora = sloupec.RadekSAdresou(
        "Www distributora:", "edit15VideoWwwStrankyDistributora", "btn15VideoWwwStrankyDistributora");
    m_edit15VideoProducent = sloupec.Radek("Producent:", "edit15VideoProducent");
    m_edit15VideoNamet = sloupec.Radek("Námět:", "edit15VideoNamet");
    m_edit15VideoScenar = sloupec.Radek("Scénář:", "edit15VideoScenar");
    m_edit15VideoKamera = sloupec.Radek("Kamera:", "edit15VideoKamera");
    m_edit15VideoHudba = sloupec.Radek("Hudba:", "edit15VideoHudba");
    m_edit15VideoZvuk = sloupec.Radek("Zvuk:", "edit15VideoZvuk");
    m_edit15VideoWwwStrankyIMDB =
        sloupec.RadekSAdresou("IMDB.com:", "edit15VideoWwwStrankyIMDB", "btn15VideoWwwStrankyIMDB");
    m_edit15VideoOSA = sloupec.Radek("Kód OSA:", "edit15VideoOSA");

    // The right column is placed by hand with the same step of 26, so its rows stand level with
    // those on the left. Its combos end at 392 + 144 = 536.
    constexpr int x2 = 292, xe2 = 392, se2 = 144;
    Popisek(z, "Délka (minuty):", x2, 8, 98);
    // Five characters allow 99999 at most, far below the point where Cislo would cut the number.
    m_edit15VideoDelka = Edit(z, "edit15VideoDelka", xe2, 8, 60, 5);
    m_check15VideoOchranaProtiKopirovani =
        Zaskrtavatko(z, "check15VideoOchranaProtiKopirovani", "Ochrana proti kopírování", x2, 34, 240);
    m_check15VideoBarevny = Zaskrtavatko(z, "check15VideoBarevny", "Video je barevné", x2, 60, 240);
    m_check15VideoObsahujeMenu = Zaskrtavatko(z, "check15VideoObsahujeMenu", "Obsahuje menu", x2, 86, 240);
    Popisek(z, "Norma obrazu:", x2, 112, 98);
    // The position of an item is the value kept in the record, here as in the other combos of the
    // kind tabs. Inserting or reordering texts would change what stored records mean.
    m_combo15VideoNormaObrazu =
        Vyber(z, "combo15VideoNormaObrazu", {"VYBERTE", "PAL", "SECAM", "Jiný"}, xe2, 112, se2);
    Popisek(z, "Formát obrazu:", x2, 138, 98);
    m_combo15VideoFormatObrazu =
        Vyber(z, "combo15VideoFormatObrazu", {"VYBERTE", "4:3", "16:9", "16:10", "Jiný"}, xe2, 138, se2);
    Popisek(z, "Kvalita obrazu:", x2, 164, 98);
    // Item i stands for (11 - i) * 10 percent: 1 is 100% and 10 is 10%.
    m_combo15VideoKvalitaObrazu = Vyber(
        z, "combo15VideoKvalitaObrazu",
        {"VYBERTE", "100%", "90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%", "10%"}, xe2, 164, se2);
}

void PoleFilmu::Zobraz(const TNMediaVideo& v) {
    diskotar::Zobraz(m_edit15VideoDistributor, v.Distributor);
    diskotar::Zobraz(m_edit15VideoWwwStrankyDistributora, v.WwwStrankyDistributora);
    diskotar::Zobraz(m_edit15VideoProducent, v.Producent);
    diskotar::Zobraz(m_edit15VideoNamet, v.Namet);
    diskotar::Zobraz(m_edit15VideoScenar, v.Scenar);
    diskotar::Zobraz(m_edit15VideoKamera, v.Kamera);
    diskotar::Zobraz(m_edit15VideoHudba, v.Hudba);
    diskotar::Zobraz(m_edit15VideoZvuk, v.Zvuk);
    diskotar::Zobraz(m_edit15VideoWwwStrankyIMDB, v.WwwStrankyIMDB);
    diskotar::Zobraz(m_edit15VideoOSA, v.OSA);
    m_check15VideoOchranaProtiKopirovani->setChecked(v.OchranaProtiKopirovani);
    // A zero length is shown as "0". Clearing the field gives the same result, since Cislo reads
    // an empty text as 0.
    m_edit15VideoDelka->setText(QString::number(v.Delka));
    m_check15VideoBarevny->setChecked(v.Barevny);
    m_check15VideoObsahujeMenu->setChecked(v.ObsahujeMenu);
    diskotar::Zobraz(m_combo15VideoNormaObrazu, v.NormaObrazu);
    diskotar::Zobraz(m_combo15VideoFormatObrazu, v.FormatObrazu);
    diskotar::Zobraz(m_combo15VideoKvalitaObrazu, v.KvalitaObrazu);
}

// The cast is not touched here: EditorPostav writes its changes into the video part at once, so v
// should be that same part and not a fresh one.
void PoleFilmu::Uloz(TNMediaVideo& v) const {
    v.Distributor = Text(m_edit15VideoDistributor);
    v.WwwStrankyDistributora = Text(m_edit15VideoWwwStrankyDistributora);
    v.Producent = Text(m_edit15VideoProducent);
    v.Namet = Text(m_edit15VideoNamet);
    v.Scenar = Text(m_edit15VideoScenar);
    v.Kamera = Text(m_edit15VideoKamera);
    v.Hudba = Text(m_edit15VideoHudba);
    v.Zvuk = Text(m_edit15VideoZvuk);
    v.WwwStrankyIMDB = Text(m_edit15VideoWwwStrankyIMDB);
    v.OSA = Text(m_edit15VideoOSA);
    v.OchranaProtiKopirovani = m_check15VideoOchranaProtiKopirovani->isChecked();
    v.Delka = Cislo(m_edit15VideoDelka);
    v.Barevny = m_check15VideoBarevny->isChecked();
    v.ObsahujeMenu = m_check15VideoObsahujeMenu->isChecked();
    // Once Zobraz has run, the combos have a current item, so the index is a list position and not
    // Qt's -1.
    v.NormaObrazu = m_combo15VideoNormaObrazu->currentIndex();
    v.FormatObrazu = m_combo15VideoFormatObrazu->currentIndex();
    v.KvalitaObrazu = m_combo15VideoKvalitaObrazu->currentIndex();
}

PoleKnihy::PoleKnihy(QWidget* z, const OtevreniAdresyPole& otevri, IZpravy& zpravy) : QObject(z) {
    // The book has more rows than the film, hence the smaller step of 22 and the start at 4. The
    // first heading lies at 4, the author's rows at 26 to 92, the second heading at 118 and the
    // last row, ISBN, at 228.
    SloupecPoli sloupec{z, otevri, 168, 22, 4};
    const int x = SloupecPoli::X, xe = SloupecPoli::XPole, k = sloupec.Krok;
    // A reference, so that the headings and the date placed by hand and the rows made by sloupec
    // move one shared position. With a copy the two would drift apart and the rows would overlap.
    int& y = sloupec.Y;
    Nadpis(z, " Autor knihy:", x, y, 264);
    y += k;
    m_edit15KnihaWwwStrankyAutora =
        sloupec.RadekSAdresou("Www stránky:", "edit15KnihaWwwStrankyAutora", "btn15KnihaWwwStrankyAutora");
    m_edit15KnihaNarodnostAutora = sloupec.Radek("Národnost:", "edit15KnihaNarodnostAutora");
    Popisek(z, "Datum narození:", x, y, 94);
    m_date15KnihaDatumNarozeniAutora = Datum(z, "date15KnihaDatumNarozeniAutora", xe, y);
    y += k;
    m_edit15KnihaMistoNarozeniAutora = sloupec.Radek("Místo narození:", "edit15KnihaMistoNarozeniAutora");
    y += 4;
    Nadpis(z, " Překlad, ilustrace, nakladatelství:", x, y, 264);
    y += k;
    m_edit15KnihaPrekladatel = sloupec.Radek("Překladatel:", "edit15KnihaPrekladatel");
    m_edit15KnihaIlustrator = sloupec.Radek("Ilistrátor:", "edit15KnihaIlustrator");
    m_edit15KnihaNakladatelstvi = sloupec.Radek("Nakladatelství:", "edit15KnihaNakladatelstvi");
    m_edit15KnihaWwwStrankyNakladatelstvi = sloupec.RadekSAdresou(
        "Www stránky:", "edit15KnihaWwwStrankyNakladatelstvi", "btn15KnihaWwwStrankyNakladatelstvi");
    m_edit15KnihaISBN = sloupec.Radek("ISBN:", "edit15KnihaISBN");

    constexpr int x2 = 282, xe2 = 402, se2 = 136;
    int y2 = 4;
    // Places the label, returns its row and moves y2 to the next one. It is called inside the
    // argument list of the field beside it, so both get the same height: the first call returns 4,
    // the second 26. Call it once per row; a second call would skip one.
    const auto vpravo = [&](const char* popisek) {
        Popisek(z, popisek, x2, y2, 118);
        const int r = y2;
        y2 += k;
        return r;
    };
    m_combo15KnihaTypKnihy =
        Vyber(z, "combo15KnihaTypKnihy",
              {"VYBERTE", "Povídkova kniha", "Román", "Novela", "Pohádková kniha", "Kniha humoru",
               "Báje a pověsti", "Kniha fotografií", "Odborná kniha", "Encyklopedie", "Jazykový slovník",
               "Výkladový slovník", "Učebnice", "Zpěvník", "Časopis", "Noviny", "Ostatní"},
              xe2, vpravo("Typ knihy:"), se2);
    m_edit15KnihaCisloVydani = Edit(z, "edit15KnihaCisloVydani", xe2, vpravo("Číslo vydání:"), 60, 6);
    m_date15KnihaDatumVydaniOriginalu =
        Datum(z, "date15KnihaDatumVydaniOriginalu", xe2, vpravo("Datum vydání originálu:"));
    m_edit15KnihaFormatKnihy = Edit(z, "edit15KnihaFormatKnihy", xe2, vpravo("Formát knihy:"), se2, Text8());
    m_edit15KnihaPocetStran = Edit(z, "edit15KnihaPocetStran", xe2, vpravo("Počet stran:"), 60, 6);
    m_edit15KnihaPocetSvazku = Edit(z, "edit15KnihaPocetSvazku", xe2, vpravo("Počet svazků:"), 60, 6);
    m_combo15KnihaDesky =
        Vyber(z, "combo15KnihaDesky", {"VYBERTE", "Tvrdé", "Měkké", "Jiné"}, xe2, vpravo("Desky:"), se2);
    m_combo15KnihaVazba =
        Vyber(z, "combo15KnihaVazba", {"VYBERTE", "Vázaná", "Lepená", "Brožovaná", "Sešívaná", "Jiná"}, xe2,
              vpravo("Vazba:"), se2);
    m_combo15KnihaPapir =
        Vyber(z, "combo15KnihaPapir",
              {"VYBERTE", "Obyčejný bílý", "Lesklý", "Křídový", "Recyklovaný", "Novinový", "Jiný"}, xe2,
              vpravo("Druh papíru:"), se2);
    // Not a yes/no flag: a stored 1 means "NE" and 2 means "ANO", while 0 is no choice. The values
    // from 3 up tell where the pictures are and whether they are in colour.
    m_combo15KnihaObrazky =
        Vyber(z, "combo15KnihaObrazky",
              {"VYBERTE", "NE", "ANO", "Po celém obsahu, barevné", "Po celém obsahu, černobílé",
               "Uprostřed, barevné", "Uprostřed, černobílé", "Jinde, barevné", "Jinde, černobílé"},
              xe2, vpravo("Obrázky:"), se2);
    m_combo15KnihaStavKnihy =
        Vyber(z, "combo15KnihaStavKnihy",
              {"VYBERTE", "Kniha je nová", "Výborný stav", "Dobrý stav", "Ucházející stav", "Špatný stav",
               "Velmi špatný stav", "Salátové vydání", "Chybí stránky", "Chybí obálka", "Jiný stav"},
              xe2, vpravo("Stav knihy:"), se2);
    // Eleven rows of 22 from 4 bring y2 to 246, so the check boxes lie at 248 and 270, two in a
    // row.
    y2 += 2;
    m_check15KnihaPapirovaObalka =
        Zaskrtavatko(z, "check15KnihaPapirovaObalka", "Papírová obálka", x2, y2, 128);
    m_check15KnihaZalozka = Zaskrtavatko(z, "check15KnihaZalozka", "Záložka", x2 + 132, y2, 120);
    y2 += k;
    m_check15KnihaVicesvazkovaKniha =
        Zaskrtavatko(z, "check15KnihaVicesvazkovaKniha", "Vícesvazková kniha", x2, y2, 128);
    m_check15KnihaBarevna = Zaskrtavatko(z, "check15KnihaBarevna", "Kniha je barevná", x2 + 132, y2, 124);

    // Edition, pages and volumes are held in fewer bytes than the fields let the user type.
    for (auto [pole, nazev, clen] :
         {std::tuple{m_edit15KnihaCisloVydani, "Číslo vydání", &TNMediaKniha::CisloVydani},
          std::tuple{m_edit15KnihaPocetStran, "Počet stran", &TNMediaKniha::PocetStran},
          std::tuple{m_edit15KnihaPocetSvazku, "Počet svazků", &TNMediaKniha::PocetSvazku}}) {
        // The maximum is derived from the member itself, so it follows a change of the member. The
        // tuples of the list must have one common type, so a number held in a different type would
        // need its own call.
        HlidejMaximum(*pole, nazev, MezCisla(clen), zpravy);
    }
}

// Widgets and members do not always share a name: the translator field shows JmenoPrekladatele,
// the pictures combo ObsahujeObrazky and the colour box KnihaJeBarevna. Uloz has to use the same
// pairs.
void PoleKnihy::Zobraz(const TNMediaKniha& k) {
    diskotar::Zobraz(m_combo15KnihaTypKnihy, k.TypKnihy);
    diskotar::Zobraz(m_edit15KnihaWwwStrankyAutora, k.WwwStrankyAutora);
    diskotar::Zobraz(m_edit15KnihaNarodnostAutora, k.NarodnostAutora);
    NastavDatum(*m_date15KnihaDatumNarozeniAutora, k.DatumNarozeniAutora);
    diskotar::Zobraz(m_edit15KnihaMistoNarozeniAutora, k.MistoNarozeniAutora);
    diskotar::Zobraz(m_edit15KnihaPrekladatel, k.JmenoPrekladatele);
    diskotar::Zobraz(m_edit15KnihaIlustrator, k.JmenoIlustratora);
    diskotar::Zobraz(m_edit15KnihaNakladatelstvi, k.Nakladatelstvi);
    diskotar::Zobraz(m_edit15KnihaWwwStrankyNakladatelstvi, k.WwwStrankyNakladatelstvi);
    diskotar::Zobraz(m_edit15KnihaISBN, k.ISBN);
    m_edit15KnihaCisloVydani->setText(QString::number(k.CisloVydani));
    NastavDatum(*m_date15KnihaDatumVydaniOriginalu, k.DatumVydaniOriginalu);
    diskotar::Zobraz(m_edit15KnihaFormatKnihy, k.FormatKnihy);
    m_edit15KnihaPocetStran->setText(QString::number(k.PocetStran));
    diskotar::Zobraz(m_combo15KnihaDesky, k.Desky);
    diskotar::Zobraz(m_combo15KnihaVazba, k.Vazba);
    diskotar::Zobraz(m_combo15KnihaPapir, k.Papir);
    m_check15KnihaPapirovaObalka->setChecked(k.PapirovaObalka);
    m_check15KnihaZalozka->setChecked(k.Zalozka);
    m_check15KnihaVicesvazkovaKniha->setChecked(k.ViceSvazkovaKniha);
    m_edit15KnihaPocetSvazku->setText(QString::number(k.PocetSvazku));
    diskotar::Zobraz(m_combo15KnihaObrazky, k.ObsahujeObrazky);
    m_check15KnihaBarevna->setChecked(k.KnihaJeBarevna);
    diskotar::Zobraz(m_combo15KnihaStavKnihy, k.StavKnihy);
}

void PoleKnihy::Uloz(TNMediaKniha& k) const {
    k.TypKnihy = m_combo15KnihaTypKnihy->currentIndex();
    k.WwwStrankyAutora = Text(m_edit15KnihaWwwStrankyAutora);
    k.NarodnostAutora = Text(m_edit15KnihaNarodnostAutora);
    // The date already in k goes in next to the widget, so k is read here as well as written and
    // must arrive with the record's present values.
    k.DatumNarozeniAutora = VratDatum(*m_date15KnihaDatumNarozeniAutora, k.DatumNarozeniAutora);
    k.MistoNarozeniAutora = Text(m_edit15KnihaMistoNarozeniAutora);
    k.JmenoPrekladatele = Text(m_edit15KnihaPrekladatel);
    k.JmenoIlustratora = Text(m_edit15KnihaIlustrator);
    k.Nakladatelstvi = Text(m_edit15KnihaNakladatelstvi);
    k.WwwStrankyNakladatelstvi = Text(m_edit15KnihaWwwStrankyNakladatelstvi);
    k.ISBN = Text(m_edit15KnihaISBN);
    // Six characters give 999999 at most, so Cislo does not cut anything here. The lower maximum
    // of the member is the business of HlidejMaximum, set up in the constructor.
    k.CisloVydani = Cislo(m_edit15KnihaCisloVydani);
    k.DatumVydaniOriginalu = VratDatum(*m_date15KnihaDatumVydaniOriginalu, k.DatumVydaniOriginalu);
    k.FormatKnihy = Text(m_edit15KnihaFormatKnihy);
    k.PocetStran = Cislo(m_edit15KnihaPocetStran);
    k.Desky = m_combo15KnihaDesky->currentIndex();
    k.Vazba = m_combo15KnihaVazba->currentIndex();
    k.Papir = m_combo15KnihaPapir->currentIndex();
    k.PapirovaObalka = m_check15KnihaPapirovaObalka->isChecked();
    k.Zalozka = m_check15KnihaZalozka->isChecked();
    k.ViceSvazkovaKniha = m_check15KnihaVicesvazkovaKniha->isChecked();
    k.PocetSvazku = Cislo(m_edit15KnihaPocetSvazku);
    k.ObsahujeObrazky = m_combo15KnihaObrazky->currentIndex();
    k.KnihaJeBarevna = m_check15KnihaBarevna->isChecked();
    k.StavKnihy = m_combo15KnihaStavKnihy->currentIndex();
}

}  // namespace diskotar
