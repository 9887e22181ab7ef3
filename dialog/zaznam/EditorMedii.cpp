/*
 * Edits the media of an audio or video record on one tab and the tracks of the selected medium on
 * another. SMedii picks the list that belongs to the kind and runs a generic step on it, so the
 * rest is written once for both. Field changes are stored at once by the zapis lambdas, while
 * m_nacita keeps loading from being taken for editing. Lists are rebuilt with signals blocked; the
 * caller then runs ZobrazMedium, which fills the medium's fields and goes on to the tracks and
 * listStopyClick. The track fields come from the tables below, each leaving a closure in
 * m_poleStopy that shows its value.
 */
#include "dialog/zaznam/EditorMedii.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <type_traits>

#include "catalogue/TNCiselnik.h"
#include "dialog/Formular.h"
#include "dialog/zaznam/CisloPodseznamu.h"
#include "dialog/zaznam/DelegatPodseznamu.h"
#include "dialog/zaznam/PrvkyPodseznamu.h"
#include "dialog/zaznam/TNKontextEditoru.h"
#include "gui/MezePoli.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"

namespace diskotar {

using namespace formular;

namespace {

// These are the numbers of choices requested for the combo boxes. A combo's index is stored in the
// record as it stands, so the order of the choices is part of the data, and a stored value past
// the count shows as no choice.
constexpr int32_t PocetTypuMedia = 13;
constexpr int32_t PocetTypuStopy = 14;
constexpr int32_t PocetFormatuObrazu = 5;
// What the file holds of a track's numbers (one byte for minutes, two for the number).

enum class TNDruhPole { Text, Cislo, Sekundy, TypStopy, FormatObrazu, Memo };

// The object names of one kind; the video kind's names follow its own designers'.
struct TNJmenaMedii {
    const char* ComboMedium;
    const char* ComboMedium2;
    const char* ComboTyp;
    const char* EditOznaceni;
    const char* EditNazev;
    const char* MemoObsah;
    const char* BtnMediaPridat;
    const char* BtnMediaSmazat;
    const char* BtnMediaVys;
    const char* BtnMediaNiz;
    const char* ListStopy;
    const char* BtnStopyPridat;
    const char* BtnStopySmazat;
    const char* BtnStopyVys;
    const char* BtnStopyNiz;
};

// The names are matched to the members by position. They are all plain strings, so two swapped
// entries would still compile and give the controls each other's names; keep the order of
// TNJmenaMedii.
constexpr TNJmenaMedii JmenaAudio{
    "combo15AudioMedium",    "combo15AudioMedium2",   "combo15AudioMediaTyp",  "edit15AudioMediaOznaceni",
    "edit15AudioMediaNazev", "memo15AudioMediaObsah", "btn15AudioMediaPridat", "btn15AudioMediaSmazat",
    "btn15AudioMediaVys",    "btn15AudioMediaNiz",    "list15AudioStopy",      "btn15AudioStopyPridat",
    "btn15AudioStopySmazat", "btn15AudioStopyVys",    "btn15AudioStopyNiz"};
constexpr TNJmenaMedii JmenaVideo{
    "combo15VideoMedium",     "combo15VideoMedium2",    "combo15VideoMediumTyp",  "edit15VideoMediumOznaceni",
    "edit15VideoMediumNazev", "memo15VideoMediumObsah", "btn15VideoMediumPridat", "btn15VideoMediumSmazat",
    "btn15VideoMediumVys",    "btn15VideoMediumNiz",    "list15VideoStopy",       "btn15VideoStopyPridat",
    "btn15VideoStopySmazat",  "btn15VideoStopyVys",     "btn15VideoStopyNiz"};

// Where the track fields start on tab "Stopy": right of the list and its buttons.
constexpr int XPopisku = 186;
// A field of full width ends at 281 + 255 = 536, the right edge that the tables below also use
// when they work out the width of a shorter field.
constexpr int XPole = 281;
constexpr int SirkaPole = 255;
constexpr int XDruhy = 370;

}  // namespace

// One track field: its control, label and unit, what it edits and how.
template <class Stopa>
struct TNDefPoleStopy {
    // The type stands outside the unnamed namespace because the signature of
    // EditorMedii::VytvorPoleStop names it.
    const char* Jmeno = nullptr;
    const char* Popisek = nullptr;
    TNDruhPole Druh = TNDruhPole::Text;
    // Text serves the kinds Text and Memo, Cislo the remaining ones. VytvorPoleStop uses the
    // pointer that Druh calls for without checking it, so an entry must set the matching one.
    TNString Stopa::*Text = nullptr;
    int32_t Stopa::*Cislo = nullptr;
    const char* Polozka = nullptr;  // a number's name in the messages
    // The left edge of the label, not of the control: the control starts at X + SirkaPopisku, by
    // default 186 + 95 = 281.
    int X = XPopisku;
    int Y = 0;
    int SirkaPopisku = XPole - XPopisku;
    int Sirka = SirkaPole;
    const char* Jednotka = nullptr;
    // A unit with another field right after it gets exactly this room, whatever the font.
    int SirkaJednotky = 0;
};

namespace {

using A = TNMediaAudioStopa;
using V = TNMediaVideoStopa;
using D = TNDruhPole;

// Six-digit numbers in a narrow box, the second field of a row at XDruhy.
constexpr int SirkaCisla = 50;

// Builds the table on the first call and keeps it for the rest of the run. The minutes and seconds
// share a row and their positions depend on each other: the minutes' box covers 281 to 325, the
// colon starts 4 pixels later at 329 and is 6 wide, so it ends at 335, which is XPole + 54, where
// the seconds begin. Changing one of these numbers means changing the others. The order of the
// entries is also the order in which the controls are created.
const std::vector<TNDefPoleStopy<A>>& PoleAudio() {
    static const std::vector<TNDefPoleStopy<A>> p{
        {.Jmeno = "edit15AudioStopyCislo",
         .Popisek = "Číslo stopy:",
         .Druh = D::Cislo,
         .Cislo = &A::Cislo,
         .Polozka = "Číslo stopy",
         .Y = 36,
         .Sirka = SirkaCisla},
        {.Jmeno = "combo15AudioStopyTyp",
         .Popisek = "Typ stopy:",
         .Druh = D::TypStopy,
         .Cislo = &A::TypStopy,
         .X = XDruhy,
         .Y = 36,
         .SirkaPopisku = 60,
         .Sirka = 536 - XDruhy - 60},
        {.Jmeno = "edit15AudioStopyNazev", .Popisek = "Název:", .Text = &A::Nazev, .Y = 60},
        {.Jmeno = "edit15AudioStopyInterpret", .Popisek = "Interpret:", .Text = &A::Interpret, .Y = 84},
        {.Jmeno = "edit15AudioStopyHudba", .Popisek = "Hudba:", .Text = &A::Hudba, .Y = 108},
        {.Jmeno = "edit15AudioStopyText", .Popisek = "Text:", .Text = &A::Text, .Y = 132},
        {.Jmeno = "edit15AudioStopyDelkaMinuty",
         .Popisek = "Délka:",
         .Druh = D::Cislo,
         .Cislo = &A::DelkaMinuty,
         .Polozka = "Délka stopy - minuty",
         .Y = 156,
         .Sirka = 44,
         .Jednotka = ":",
         .SirkaJednotky = 6},
        {.Jmeno = "edit15AudioStopyDelkaSekundy",
         .Druh = D::Sekundy,
         .Cislo = &A::DelkaSekundy,
         .Polozka = "Délka stopy - sekundy",
         .X = XPole + 54,
         .Y = 156,
         .SirkaPopisku = 0,
         .Sirka = 24},
        {.Jmeno = "edit15AudioStopyDatovyTok",
         .Popisek = "Datový tok:",
         .Druh = D::Cislo,
         .Cislo = &A::DatovyTok,
         .Polozka = "Datový tok",
         .X = XDruhy,
         .Y = 156,
         .SirkaPopisku = 66,
         .Sirka = SirkaCisla,
         .Jednotka = "kbps"},
        {.Jmeno = "edit15AudioStopyKomprese", .Popisek = "Komprese:", .Text = &A::Komprese, .Y = 180},
        {.Jmeno = "edit15AudioStopyVelikostSouboru",
         .Popisek = "Velikost souboru:",
         .Druh = D::Cislo,
         .Cislo = &A::VelikostSouboru,
         .Polozka = "Velikost souboru",
         .Y = 204,
         .Sirka = SirkaCisla,
         .Jednotka = "MB"},
        {.Jmeno = "memo15AudioStopyPopis", .Popisek = "Popis:", .Druh = D::Memo, .Text = &A::Popis, .Y = 228},
    };
    return p;
}

// The unit behind the length gets 370 - 281 - 40 - 4 - 1 = 44 pixels: it starts at 325 and ends at
// 369, one pixel before the label of the picture format at XDruhy. The box for the resolution
// starts at 386 + 56 = 442 and is 76 wide, so its unit starts at 522 and has 14 pixels left before
// the edge at 536.
const std::vector<TNDefPoleStopy<V>>& PoleVideo() {
    static const std::vector<TNDefPoleStopy<V>> p{
        {.Jmeno = "combo15VideoStopyTyp",
         .Popisek = "Typ:",
         .Druh = D::TypStopy,
         .Cislo = &V::TypStopy,
         .Y = 36},
        {.Jmeno = "edit15VideoStopyNazev", .Popisek = "Název:", .Text = &V::Nazev, .Y = 60},
        {.Jmeno = "edit15VideoStopyDelka",
         .Popisek = "Délka:",
         .Druh = D::Cislo,
         .Cislo = &V::Delka,
         .Polozka = "Délka stopy",
         .Y = 84,
         .Sirka = 40,
         .Jednotka = "minut",
         .SirkaJednotky = XDruhy - XPole - 40 - 4 - 1},
        {.Jmeno = "combo15VideoStopyFormatObrazu",
         .Popisek = "Formát obrazu:",
         .Druh = D::FormatObrazu,
         .Cislo = &V::FormatObrazu,
         .X = XDruhy,
         .Y = 84,
         .SirkaPopisku = 80,
         .Sirka = 536 - XDruhy - 80},
        {.Jmeno = "edit15VideoStopyKomprese", .Popisek = "Komprese:", .Text = &V::Komprese, .Y = 108},
        {.Jmeno = "edit15VideoStopyDatovyTok",
         .Popisek = "Datový tok:",
         .Druh = D::Cislo,
         .Cislo = &V::DatovyTok,
         .Polozka = "Datový tok",
         .Y = 132,
         .Sirka = SirkaCisla,
         .Jednotka = "kbps"},
        {.Jmeno = "edit15VideoStopyKompreseZvuku",
         .Popisek = "Komprese zvuku:",
         .Text = &V::KompreseZvuku,
         .Y = 156},
        {.Jmeno = "edit15VideoStopyDatovyTokZvuku",
         .Popisek = "Datový tok:",
         .Druh = D::Cislo,
         .Cislo = &V::DatovyTokZvuku,
         .Polozka = "Datový tok zvuku",
         .Y = 180,
         .Sirka = SirkaCisla,
         .Jednotka = "kbps"},
        {.Jmeno = "edit15VideoStopyVelikostSouboru",
         .Popisek = "Velikost souboru:",
         .Druh = D::Cislo,
         .Cislo = &V::VelikostSouboru,
         .Polozka = "Velikost souboru",
         .Y = 204,
         .Sirka = SirkaCisla,
         .Jednotka = "MBytů"},
        {.Jmeno = "edit15VideoStopyRozliseni",
         .Popisek = "Rozlišení:",
         .Text = &V::Rozliseni,
         .X = XDruhy + 16,
         .Y = 204,
         .SirkaPopisku = 56,
         .Sirka = 536 - XDruhy - 16 - 56 - 18,
         .Jednotka = "px"},
        {.Jmeno = "memo15VideoStopyPopis", .Popisek = "Popis:", .Druh = D::Memo, .Text = &V::Popis, .Y = 228},
    };
    return p;
}

// Builds a medium's line for both combo boxes from its position counted from 1, its marking or, if
// that is empty, its name, and the type in brackets. Position 0 marked "CD 1" gives "1) CD 1"
// followed by the type; a medium with neither text keeps just the number and the type.
QString TextMedia(int32_t n, const TNString& oznaceni, const TNString& nazev, int32_t typ) {
    QString text = QStringLiteral("%1)").arg(n + 1);
    if (!oznaceni.Prazdny()) {
        text += QChar(' ') + NaQString(oznaceni);
    } else if (!nazev.Prazdny()) {
        text += QChar(' ') + NaQString(nazev);
    }
    const std::string_view nazevTypu = moznosti::TypMedia(typ);
    if (!nazevTypu.empty()) {
        // The length is passed along because a string_view need not end with a zero.
        text += QStringLiteral(" [") +
                QString::fromUtf8(nazevTypu.data(), static_cast<qsizetype>(nazevTypu.size())) + QChar(']');
    }
    return text;
}

}  // namespace

// Runs f on the media list of this editor's kind and returns false, without calling f, when the
// record has no such part. The body of f is compiled for both list types, so it may use only what
// audio and video media have in common, or must branch with if constexpr. The list can be changed
// through it even though the method is const.
template <class F>
bool EditorMedii::SMedii(F&& f) const {
    TNMediaItem& z = m_k.Zaznam();
    if (m_druh == TNDruhMedii::Audio) {
        if (TNMediaAudio* a = z.UpravAudio()) {
            f(a->Media);
            return true;
        }
    } else if (TNMediaVideo* v = z.UpravVideo()) {
        f(v->Media);
        return true;
    }
    return false;
}

// Finds the selected track afresh from the two current selections and returns null when there is
// no medium, no current row or no such track. The pointer leads into the medium's own list, so use
// it at once and do not keep it while tracks are added, removed or moved.
template <class Stopa>
Stopa* EditorMedii::VybranaStopa() const {
    Stopa* stopa = nullptr;
    const int32_t m = VybraneMedium();
    const int32_t t = m_listStopy->currentRow();
    SMedii([&](auto& media) {
        using Stopy = std::decay_t<decltype(media[0].Stopy.Polozky)>;
        // The lambda is compiled for audio and video lists alike; without this test the assignment
        // below would not compile for the kind whose tracks are not of type Stopa. The decltype
        // above is not evaluated, so an empty list does no harm there.
        if constexpr (std::is_same_v<typename Stopy::value_type, Stopa>) {
            if (m >= 0 && m < media.Pocet() && t >= 0 && t < media[m].Stopy.Pocet()) {
                stopa = &media[m].Stopy[t];
            }
        }
    });
    return stopa;
}

// Creates the controls of the track tab from a table. Each entry gets two closures: one stores the
// control's content in the selected track, the other, kept in m_poleStopy, shows the track's value
// or a blank one. They copy the member pointer out of the entry and look up the track each time
// they run, so neither depends on the entry or on the track selected now.
template <class Stopa>
void EditorMedii::VytvorPoleStop(const std::vector<TNDefPoleStopy<Stopa>>& definice) {
    IZpravy& zpravy = m_k.Prostredi.Zpravy;
    for (const TNDefPoleStopy<Stopa>& d : definice) {
        if (d.Popisek != nullptr) {
            Popisek(m_tabStopy, d.Popisek, d.X, d.Y, d.SirkaPopisku);
        }
        const int x = d.X + d.SirkaPopisku;
        // The unit is created with no width and sized here: either to the room the table reserves,
        // so that it cannot run into the next field, or to its text.
        if (d.Jednotka != nullptr) {
            QLabel* jednotka = Popisek(m_tabStopy, d.Jednotka, x + d.Sirka + 4, d.Y, 0);
            if (d.SirkaJednotky > 0) {
                jednotka->resize(d.SirkaJednotky, jednotka->height());
                jednotka->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                jednotka->resize(jednotka->sizeHint().width(), jednotka->height());
            }
        }
        // Every change goes into the selected track at once; the list shows the names.
        auto zapis = [this](auto krok) {
            // listStopyClick sets the flag while it fills the fields; the changes it causes must
            // not be stored.
            if (m_nacita) {
                return;
            }
            if (Stopa* s = VybranaStopa<Stopa>()) {
                krok(*s);
                // The whole list is written again after a change in whichever field, since the
                // name shown there may be the one that changed.
                VypisSeznamStopDoListboxu();
            }
        };
        switch (d.Druh) {
            case TNDruhPole::Text: {
                QLineEdit* e = Edit(m_tabStopy, d.Jmeno, x, d.Y, d.Sirka);
                connect(e, &QLineEdit::textChanged, this, [zapis, e, clen = d.Text] {
                    zapis([&](Stopa& s) { s.*clen = ZQStringSNahradou(e->text(), '?'); });
                });
                m_poleStopy.push_back({[this, e, clen = d.Text] {
                    const Stopa* s = VybranaStopa<Stopa>();
                    e->setText(s != nullptr ? NaQString(s->*clen) : QString());
                }});
                break;
            }
            case TNDruhPole::Memo: {
                // The height is what remains above the bottom margin: at Y = 228 it is 296 - 6 -
                // 228 = 62, so the memo ends at 290.
                QPlainTextEdit* m = Memo(m_tabStopy, d.Jmeno, x, d.Y, d.Sirka, 296 - 6 - d.Y, 32000);
                connect(m, &QPlainTextEdit::textChanged, this,
                        [zapis, m, clen = d.Text] { zapis([&](Stopa& s) { s.*clen = TextMemo(*m); }); });
                m_poleStopy.push_back({[this, m, clen = d.Text] {
                    const Stopa* s = VybranaStopa<Stopa>();
                    NastavTextMemo(*m, s != nullptr ? s->*clen : TNString());
                }});
                break;
            }
            case TNDruhPole::Cislo:
            case TNDruhPole::Sekundy: {
                QLineEdit* e = Edit(m_tabStopy, d.Jmeno, x, d.Y, d.Sirka);
                const bool sekundy = d.Druh == TNDruhPole::Sekundy;
                auto* cislo =
                    new CisloPodseznamu(*e, {d.Polozka, MezCisla(d.Cislo), sekundy ? 2 : 6, sekundy}, zpravy);
                cislo->PriZmene = [zapis, clen = d.Cislo](int32_t h) {
                    zapis([&](Stopa& s) { s.*clen = h; });
                };
                m_poleStopy.push_back({[this, cislo, clen = d.Cislo] {
                    const Stopa* s = VybranaStopa<Stopa>();
                    cislo->Zobraz(s != nullptr ? s->*clen : 0);
                }});
                break;
            }
            case TNDruhPole::TypStopy:
            case TNDruhPole::FormatObrazu: {
                QComboBox* c = Vyber(m_tabStopy, d.Jmeno,
                                     d.Druh == TNDruhPole::TypStopy
                                         ? PolozkyMoznosti(moznosti::TypStopy, PocetTypuStopy)
                                         : PolozkyMoznosti(moznosti::FormatObrazu, PocetFormatuObrazu),
                                     x, d.Y, d.Sirka);
                connect(c, &QComboBox::currentIndexChanged, this, [zapis, clen = d.Cislo](int i) {
                    // An index of -1 means that nothing is chosen; it must not replace the number
                    // in the record.
                    if (i >= 0) {
                        zapis([&](Stopa& s) { s.*clen = i; });
                    }
                });
                m_poleStopy.push_back({[this, c, clen = d.Cislo] {
                    const Stopa* s = VybranaStopa<Stopa>();
                    // An index the list does not have (a damaged file) shows as no choice.
                    c->setCurrentIndex(s != nullptr ? s->*clen : 0);
                }});
                break;
            }
        }
    }
}

// Builds both tabs for one kind of media. The controls are created first, then connected, and the
// blank state is shown last, because ZobrazMedium reaches the medium's fields, the track list and
// the closures in m_poleStopy.
EditorMedii::EditorMedii(TNKontextEditoru& k, QWidget* tabMedia, QWidget* tabStopy, TNDruhMedii druh)
    : QObject(tabMedia), m_k(k), m_druh(druh), m_tabMedia(tabMedia), m_tabStopy(tabStopy) {
    const TNJmenaMedii& j = druh == TNDruhMedii::Audio ? JmenaAudio : JmenaVideo;

    // Tab "Média": the medium list and the fields on the left, the buttons on the right.
    Popisek(tabMedia, "Médium:", 8, 8, 70);
    m_comboMedium = Vyber(tabMedia, j.ComboMedium, {}, 78, 8, 285);
    Popisek(tabMedia, "Typ:", 8, 44, 70);
    m_comboTyp =
        Vyber(tabMedia, j.ComboTyp, PolozkyMoznosti(moznosti::TypMedia, PocetTypuMedia), 78, 44, 285);
    Popisek(tabMedia, "Označení:", 8, 72, 70);
    m_editOznaceni = Edit(tabMedia, j.EditOznaceni, 78, 72, 285);
    m_editOznaceni->setToolTip(Qs("Např. CD 1, DISK 2 apod."));
    Popisek(tabMedia, "Název:", 8, 100, 70);
    m_editNazev = Edit(tabMedia, j.EditNazev, 78, 100, 285);
    Popisek(tabMedia, "Obsah:", 8, 128, 70);
    m_memoObsah = Memo(tabMedia, j.MemoObsah, 78, 128, 285, 160, 255);
    m_btnMediaPridat = Tlacitko(tabMedia, j.BtnMediaPridat, "Přidat médium", 380, 8, 156);
    m_btnMediaSmazat = Tlacitko(tabMedia, j.BtnMediaSmazat, "Smazat médium", 380, 38, 156);
    m_btnMediaSmazat->setToolTip(Qs("Vymazat vybrané médium"));
    m_btnMediaVys = Tlacitko(tabMedia, j.BtnMediaVys, "Posunout výš", 380, 68, 156);
    m_btnMediaNiz = Tlacitko(tabMedia, j.BtnMediaNiz, "Posunout níž", 380, 98, 156);

    // Tab "Stopy": the same medium list on top, the tracks on the left, their fields right.
    Popisek(tabStopy, "Médium:", 8, 8, 70);
    m_comboMedium2 = Vyber(tabStopy, j.ComboMedium2, {}, 78, 8, 458);
    m_listStopy = Seznam(tabStopy, j.ListStopy, 8, 36, 170, 196);
    m_listStopy->setItemDelegate(new DelegatPodseznamu(*m_listStopy, 22, {TNSloupecPodseznamu{}}));
    m_btnStopyPridat = Tlacitko(tabStopy, j.BtnStopyPridat, "Přidat stopu", 8, 238, 84);
    m_btnStopySmazat = Tlacitko(tabStopy, j.BtnStopySmazat, "Smazat stopu", 94, 238, 84);
    m_btnStopyVys = Tlacitko(tabStopy, j.BtnStopyVys, "O řádek výš", 8, 266, 84);
    m_btnStopyNiz = Tlacitko(tabStopy, j.BtnStopyNiz, "O řádek níž", 94, 266, 84);
    if (druh == TNDruhMedii::Audio) {
        VytvorPoleStop(PoleAudio());
    } else {
        VytvorPoleStop(PoleVideo());
    }

    connect(m_comboMedium, &QComboBox::currentIndexChanged, this, &EditorMedii::comboMediumChange);
    connect(m_comboMedium2, &QComboBox::currentIndexChanged, this, &EditorMedii::comboMedium2Change);
    connect(m_btnMediaPridat, &QPushButton::clicked, this, &EditorMedii::btnMediaPridatClick);
    connect(m_btnMediaSmazat, &QPushButton::clicked, this, &EditorMedii::btnMediaSmazatClick);
    connect(m_btnMediaVys, &QPushButton::clicked, this, &EditorMedii::btnMediaVysClick);
    connect(m_btnMediaNiz, &QPushButton::clicked, this, &EditorMedii::btnMediaNizClick);
    connect(m_listStopy, &QListWidget::currentRowChanged, this, &EditorMedii::listStopyClick);
    connect(m_btnStopyPridat, &QPushButton::clicked, this, &EditorMedii::btnStopyPridatClick);
    connect(m_btnStopySmazat, &QPushButton::clicked, this, &EditorMedii::btnStopySmazatClick);
    connect(m_btnStopyVys, &QPushButton::clicked, this, &EditorMedii::btnStopyVysClick);
    connect(m_btnStopyNiz, &QPushButton::clicked, this, &EditorMedii::btnStopyNizClick);

    // Every change of the medium's fields goes into the selected medium at once, and
    // both lists show it.
    auto zapis = [this](auto krok) {
        if (m_nacita) {
            return;
        }
        const int32_t m = VybraneMedium();
        if (m < 0) {
            return;
        }
        SMedii([&](auto& media) { krok(media[m]); });
        PrelistujMedia(m);
    };
    connect(m_comboTyp, &QComboBox::currentIndexChanged, this, [zapis](int i) {
        if (i >= 0) {
            zapis([i](auto& medium) { medium.TypMedia = i; });
        }
    });
    connect(m_editOznaceni, &QLineEdit::textChanged, this, [this, zapis] {
        zapis([this](auto& medium) { medium.Oznaceni = ZQStringSNahradou(m_editOznaceni->text(), '?'); });
    });
    connect(m_editNazev, &QLineEdit::textChanged, this, [this, zapis] {
        zapis([this](auto& medium) { medium.Nazev = ZQStringSNahradou(m_editNazev->text(), '?'); });
    });
    connect(m_memoObsah, &QPlainTextEdit::textChanged, this,
            [this, zapis] { zapis([this](auto& medium) { medium.Obsah = TextMemo(*m_memoObsah); }); });

    // Both combo boxes are still empty, so this shows no medium and no track. The number of media
    // is read all the same, so m_k must already be able to give a record.
    ZobrazMedium();
}

EditorMedii::~EditorMedii() = default;

// Gives 0 also when the record has no part of this kind, because SMedii then leaves the count
// untouched.
int32_t EditorMedii::PocetMedii() const {
    int32_t pocet = 0;
    SMedii([&](auto& media) { pocet = media.Pocet(); });
    return pocet;
}

// The first combo box decides what is selected; the second just mirrors it. Code that changes the
// second must therefore copy its index to the first before it calls anything that asks for the
// selected medium.
int32_t EditorMedii::VybraneMedium() const {
    const int32_t i = m_comboMedium->currentIndex();
    return i >= 0 && i < PocetMedii() ? i : -1;
}

int32_t EditorMedii::PocetStop() const {
    int32_t pocet = 0;
    const int32_t m = VybraneMedium();
    if (m >= 0) {
        SMedii([&](auto& media) { pocet = media[m].Stopy.Pocet(); });
    }
    return pocet;
}

// The index chosen before is kept if the record now shown has that many media, otherwise the last
// medium is taken.
void EditorMedii::Zobraz() {
    VypisSeznamMediiDoComboboxu(*m_comboMedium);
    VypisSeznamMediiDoComboboxu(*m_comboMedium2);
    comboMediumChange();
}

void EditorMedii::VypisSeznamMediiDoComboboxu(QComboBox& combo) {
    // Clearing the box and adding its first item both change the current index, and without the
    // blocker each change would reload the fields from a half-filled list.
    const QSignalBlocker ticho(combo);
    const int vybrane = combo.currentIndex();
    combo.clear();
    SMedii([&](auto& media) {
        for (int32_t i = 0; i < media.Pocet(); ++i) {
            combo.addItem(TextMedia(i, media[i].Oznaceni, media[i].Nazev, media[i].TypMedia));
        }
    });
    if (combo.count() > 0) {
        // Keeps the selection within the new list: index 2 with two media left becomes min(2, 1) =
        // 1, and a box that had no selection starts at 0.
        combo.setCurrentIndex(vybrane < 0 ? 0 : std::min(vybrane, combo.count() - 1));
    }
}

// Rewrites both combo boxes and selects vyber in them; with -1 each keeps its former index,
// limited to the new count. No signal gets out, so a caller that changes which medium is selected
// has to call ZobrazMedium itself.
void EditorMedii::PrelistujMedia(int32_t vyber) {
    VypisSeznamMediiDoComboboxu(*m_comboMedium);
    VypisSeznamMediiDoComboboxu(*m_comboMedium2);
    if (vyber >= 0 && vyber < m_comboMedium->count()) {
        const QSignalBlocker ticho(m_comboMedium);
        const QSignalBlocker ticho2(m_comboMedium2);
        m_comboMedium->setCurrentIndex(vyber);
        m_comboMedium2->setCurrentIndex(vyber);
    }
}

void EditorMedii::comboMediumChange() {
    {
        // Without the blocker the second box would answer with its own handler and the medium
        // would be shown twice.
        const QSignalBlocker ticho(m_comboMedium2);
        m_comboMedium2->setCurrentIndex(m_comboMedium->currentIndex());
    }
    ZobrazMedium();
}

void EditorMedii::comboMedium2Change() {
    {
        const QSignalBlocker ticho(m_comboMedium);
        // This comes before ZobrazMedium, which reads the selection from the first box; in the
        // other order it would show the medium selected before.
        m_comboMedium->setCurrentIndex(m_comboMedium2->currentIndex());
    }
    ZobrazMedium();
}

// Shows the selected medium in its fields, or blanks when there is none, then sets the buttons and
// passes on to the tracks. It takes the selection as it finds it, so both combo boxes must be up
// to date beforehand.
void EditorMedii::ZobrazMedium() {
    m_btnMediaVys->setEnabled(false);
    m_btnMediaNiz->setEnabled(false);
    const int32_t m = VybraneMedium();
    m_nacita = true;
    if (m >= 0) {
        SMedii([&](auto& media) {
            m_comboTyp->setCurrentIndex(media[m].TypMedia);
            m_editOznaceni->setText(NaQString(media[m].Oznaceni));
            m_editNazev->setText(NaQString(media[m].Nazev));
            NastavTextMemo(*m_memoObsah, media[m].Obsah);
        });
    } else {
        m_comboTyp->setCurrentIndex(0);
        m_editOznaceni->clear();
        m_editNazev->clear();
        NastavTextMemo(*m_memoObsah, TNString());
    }
    // The flag is a plain bool and not a counter. It is cleared before the tracks are shown
    // because listStopyClick sets and clears it too, and would end the protection early if it ran
    // inside this section.
    m_nacita = false;
    PovolTlacitka(m_btnMediaSmazat, m_btnMediaVys, m_btnMediaNiz, m, PocetMedii());
    if (m >= 0) {
        VypisStopy();
    } else {
        VymazStopy();
    }
}

void EditorMedii::btnMediaPridatClick() {
    // An empty step that only asks whether the record has a part of this kind. PocetMedii cannot
    // tell, as it gives 0 both for a missing part and for an empty list.
    if (!SMedii([](auto&) {})) {
        return;
    }
    if (PocetMedii() >= MaxMedii) {
        ZpravaPlno(m_k.Prostredi.Zpravy, "další médium", "médií", MaxMedii);
        return;
    }
    int32_t nove = -1;
    SMedii([&](auto& media) {
        nove = media.Pridej(TNString::ZUtf8("Zadejte název"));
        if (nove >= 0) {
            // TextMedia prefers the marking to the name, so a new medium appears in the combo
            // boxes under this text until the user changes it.
            media[nove].Oznaceni = TNString::ZUtf8("Médium č. ???");
        }
    });
    if (nove < 0) {
        return;
    }
    PrelistujMedia(nove);
    // PrelistujMedia selected the new medium silently, so its fields and its track list are filled
    // here.
    ZobrazMedium();
}

void EditorMedii::btnMediaSmazatClick() {
    const int32_t m = VybraneMedium();
    if (m < 0) {
        return;
    }
    if (m_k.Prostredi.Zpravy.Zobraz("Opravdu si přejete odstranit informaci o vybraném médiu včetně stop?",
                                    "Odstranit médium", TNIkona::Otaznik,
                                    TNTlacitka::AnoNe) != TNOdpoved::Ano) {
        return;
    }
    SMedii([&](auto& media) { media.Odeber(m); });
    // The old index stays and now stands for the medium that followed the removed one, or for the
    // new last one. When the last remaining medium goes, both boxes are empty and ZobrazMedium
    // blanks the fields and the tracks.
    PrelistujMedia(-1);
    ZobrazMedium();
}

void EditorMedii::PosunMedium(int32_t o) {
    const int32_t m = VybraneMedium();
    const int32_t cil = m + o;
    // Having no selection must be tested separately, since m = -1 and o = 1 give the valid-looking
    // target 0. At either end of the list the move is silently ignored.
    if (m < 0 || cil < 0 || cil >= PocetMedii()) {
        return;
    }
    SMedii([&](auto& media) { media.Prohod(m, cil); });
    PrelistujMedia(cil);
    ZobrazMedium();
}

void EditorMedii::btnMediaVysClick() {
    PosunMedium(-1);
}

void EditorMedii::btnMediaNizClick() {
    PosunMedium(1);
}

// Used when another medium is shown or a track is removed: the current row may keep its number
// while the track behind it differs, so the fields are reloaded without waiting for
// currentRowChanged.
void EditorMedii::VypisStopy() {
    VypisSeznamStopDoListboxu();
    listStopyClick();
}

void EditorMedii::VymazStopy() {
    {
        // Clearing would otherwise report a change of row; the fields are blanked once by the call
        // that follows.
        const QSignalBlocker ticho(m_listStopy);
        m_listStopy->clear();
    }
    listStopyClick();
}

void EditorMedii::VypisSeznamStopDoListboxu() {
    const int32_t m = VybraneMedium();
    // Tested before SMedii because the step below indexes the media with m. With no rows to write,
    // no function to fill them is needed.
    if (m < 0) {
        VypisRadky(*m_listStopy, 0, {});
        return;
    }
    SMedii([&](auto& media) {
        const auto& stopy = media[m].Stopy;
        VypisRadky(*m_listStopy, stopy.Pocet(),
                   [&](QListWidgetItem& radek, int32_t i) { radek.setText(NaQString(stopy[i].Nazev)); });
    });
}

// Runs the closures that VytvorPoleStop collected. Each finds the selected track by itself and
// shows an empty text, 0 or the first choice if there is none, so the same loop serves for loading
// and for blanking.
void EditorMedii::listStopyClick() {
    m_nacita = true;
    for (const PoleStopy& p : m_poleStopy) {
        p.Zobraz();
    }
    m_nacita = false;
    const int32_t t = m_listStopy->currentRow();
    PovolTlacitka(m_btnStopySmazat, m_btnStopyVys, m_btnStopyNiz, t, PocetStop());
}

void EditorMedii::btnStopyPridatClick() {
    const int32_t m = VybraneMedium();
    if (m < 0) {
        m_k.Prostredi.Zpravy.Zobraz("Nejprve zvolte nebo přidejte médium, na které se mají stopy přidat!",
                                    "Zvolte médium", TNIkona::Informace, TNTlacitka::OK);
        // Tracks are added on the other tab from the one where media are created, so the user is
        // taken there, provided the context has a way to switch tabs.
        if (m_k.ZobrazZalozku) {
            m_k.ZobrazZalozku(m_tabMedia);
        }
        return;
    }
    if (PocetStop() >= MaxStop) {
        ZpravaPlno(m_k.Prostredi.Zpravy, "další stopu", "stop", MaxStop);
        return;
    }
    int32_t nova = -1;
    SMedii([&](auto& media) { nova = media[m].Stopy.Pridej(TNString::ZUtf8("Zadejte název")); });
    // nova is still -1 if the step did not run, and is negative too if the list refused the track;
    // the rows and the selection then stay as they were.
    if (nova < 0) {
        return;
    }
    VypisSeznamStopDoListboxu();
    {
        // The row is selected silently and listStopyClick is called by hand afterwards, so the
        // fields are filled once, even if the row number was current already.
        const QSignalBlocker ticho(m_listStopy);
        m_listStopy->setCurrentRow(nova);
    }
    m_listStopy->scrollToItem(m_listStopy->item(nova));
    listStopyClick();
}

void EditorMedii::btnStopySmazatClick() {
    const int32_t m = VybraneMedium();
    const int32_t t = m_listStopy->currentRow();
    // Unlike the removal of a medium, this asks no question. The row is compared with the record's
    // tracks and not with the rows of the list, because the index is used on the record.
    if (m < 0 || t < 0 || t >= PocetStop()) {
        return;
    }
    SMedii([&](auto& media) { media[m].Stopy.Odeber(t); });
    VypisStopy();
}

void EditorMedii::PosunStopu(int32_t o) {
    const int32_t m = VybraneMedium();
    const int32_t t = m_listStopy->currentRow();
    const int32_t cil = t + o;
    // The last test matters when moving up: with three tracks and a current row of 3, o = -1 gives
    // cil = 2, which passes the other tests although there is no track 3 to swap.
    if (m < 0 || t < 0 || cil < 0 || cil >= PocetStop() || t >= PocetStop()) {
        return;
    }
    SMedii([&](auto& media) { media[m].Stopy.Prohod(t, cil); });
    VypisSeznamStopDoListboxu();
    {
        const QSignalBlocker ticho(m_listStopy);
        // The moved track stays selected, so the button can be pressed repeatedly to carry it
        // further.
        m_listStopy->setCurrentRow(cil);
    }
    listStopyClick();
}

void EditorMedii::btnStopyVysClick() {
    PosunStopu(-1);
}

void EditorMedii::btnStopyNizClick() {
    PosunStopu(1);
}

}  // namespace diskotar
