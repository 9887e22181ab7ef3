/*
 * Builds and runs the form that edits one catalogue record, whether audio, video or book. The
 * widgets for all three kinds are built once by the constructor, and the kind settled in Otevri
 * decides which tabs and texts the user sees. Otevri prepares a working record, Aktivuj copies it
 * into the fields, and Uloz checks the fields, copies them back and only then hands the record to
 * the catalogue. The tab parts for media, covers, characters, chapters and film sound share that
 * working record through m_kontext. The release date is kept in step between a year field and a
 * date field, with a flag that says whether there is a date at all.
 */
#include "dialog/zaznam/StrankaZaznamu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <string>
#include <utility>

#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "catalogue/TNMediaPujcky.h"
#include "core/TNVystup.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/zaznam/EditorKapitol.h"
#include "dialog/zaznam/EditorMedii.h"
#include "dialog/zaznam/EditorObalu.h"
#include "dialog/zaznam/EditorPostav.h"
#include "dialog/zaznam/PoleDruhu.h"
#include "dialog/zaznam/SeznamCiselniku.h"
#include "dialog/zaznam/ZalozkaZvukFilmu.h"
#include "gui/CiselnePole.h"
#include "gui/MezePoli.h"
#include "gui/OdkazLabel.h"
#include "gui/OmezeniTextu.h"
#include "gui/PrechodovyPanel.h"
#include "gui/RadekCastky.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"
#include "sluzby/Vyhledani.h"

namespace diskotar {

namespace {

using namespace formular;

// The one-line texts of a record hold what the file's texts with a one-byte length hold.
int Text8() {
    // Worked out on the first call and kept, so the fields built later share one limit taken from
    // the record's own Nazev.
    static const int mez = MezTextu<TNMediaItem>(&TNMediaItem::Nazev);
    return mez;
}

// One tab of the form. The three flags do not exclude each other: a tab with several of them set
// is a single widget shared by those kinds. Video and book share tab15Popis this way, while audio
// has its own description tab.
struct TNZalozkaDruhu {
    const char* Jmeno;
    const char* Titulek;
    bool Audio;
    bool Video;
    bool Kniha;
};

// The tabs in the order of StrankaZaznamu::Zalozka, and which kinds show them.
constexpr TNZalozkaDruhu ZalozkyDruhu[] = {
    {"tab15Zakladni", "Základní údaje", true, true, true},
    {"tab15Popis", "Popis", false, true, true},
    {"tab15AudioPopis", "Popis", true, false, false},
    {"tab15AudioMedia", "Média", true, false, false},
    {"tab15AudioStopy", "Stopy", true, false, false},
    {"tab15VideoInfo", "Film", false, true, false},
    {"tab15VideoZvuk", "Zvuk", false, true, false},
    {"tab15VideoPostavy", "Postavy", false, true, false},
    {"tab15VideoMedia", "Média", false, true, false},
    {"tab15VideoStopy", "Stopy", false, true, false},
    {"tab15KnihaInfo", "Kniha", false, false, true},
    {"tab15KnihaKapitoly", "Kapitoly", false, false, true},
    {"tab15Obaly", "Obaly", true, true, true},
    {"tab15KlicovaSlova", "Klíčová slova", true, true, true},
    {"tab15Ostatni", "Ostatní", true, true, true},
};
// Compares only the counts, so it catches a tab added to the table or to the enum alone. Two rows
// in the wrong order still compile and would put contents under the wrong title.
static_assert(std::size(ZalozkyDruhu) == StrankaZaznamu::PocetZalozek);

// The texts that depend on the record's kind, for audio, video and book.
struct TNTextyDruhu {
    const char* Typ;
    const char* Autor;
    const char* Hledat;
    const char* HledatTip;
    const char* Shlednuti;
    const char* MamShlednuto;
    const char* AutorPrazdny;
    const char* NovyTitulek;
    const char* UpravitTitulek;
};

// One row for each kind, found by the kind minus one in Texty, so the rows have to follow the
// numbering of the kinds.
constexpr TNTextyDruhu TextyDruhu[] = {
    {"AUDIO", "Interpret: ", "Vyhledat interpreta...", "Vyhledat interpreta na internetu Googlem", "Poslech:",
     "Mám poslechnuto", "Interpret není vyplněn!", "Přidat nový audio záznam", "Upravit Audio záznam"},
    {"VIDEO", "Režie: ", "Vyhledat režiséra...", "Vyhledat režiséra na internetu Googlem", "Shlédnutí:",
     "Mám shlédnuto", "Režisér není vyplněn!", "Přidat nový video záznam", "Upravit Video záznam"},
    {"KNIHA", "Autor: ", "Vyhledat autora...", "Vyhledat autora na internetu Googlem",
     "Přečtení:", "Mám přečteno", "Autor není vyplněn!", "Přidat novou knihu", "Upravit záznam Kniha"},
};

// Takes row typ - 1, which relies on the kinds being numbered from one without gaps. A value
// outside the range gets the audio row instead of reading past the table, so Nadpisy can be asked
// about a kind that Otevri would refuse.
const TNTextyDruhu& Texty(int32_t typ) {
    return TextyDruhu[static_cast<size_t>(typ >= TypAudio && typ <= TypKniha ? typ - 1 : 0)];
}

// The filtered numeric fields in the order of StrankaZaznamu::CiselnePolozky.
constexpr TNDefiniceCisla RodinaCisel[] = {
    {"edit15Pujcovne", "Půjčovné", 0, 99999, 5, TNZobrazeniCisla::Cislo},
    {"edit15PujcovneHalere", "Půjčovné - haléře", 0, 99, 2, TNZobrazeniCisla::DveCislice},
    {"edit15PorizovaciCena", "Pořizovací cena", 0, 99999, 5, TNZobrazeniCisla::Cislo},
    {"edit15PorizovaciCenaHalere", "Pořizovací cena - haléře", 0, 99, 2, TNZobrazeniCisla::DveCislice},
    {"edit15Hodnoceni", "Hodnocení", 0, 100, 3, TNZobrazeniCisla::Cislo},
    {"edit15RokVydani", "Rok vydání", 0, 9999, 4, TNZobrazeniCisla::NulaPrazdna},
};

// How the user knows the fields the writer names by their model names.
struct TNNazevPole {
    // Compared whole and case-sensitively with the name the writer reports, so it must be spelled
    // exactly as there.
    const char* Model;
    const char* Popisek;
};
constexpr TNNazevPole NazvyPoli[] = {
    {"PorizovaciCena", "Pořizovací cena"},
    {"Pujcovne", "Půjčovné"},
    {"Hodnoceni", "Hodnocení"},
    {"CisloVydani", "Číslo vydání"},
    {"PocetStran", "Počet stran"},
    {"PocetSvazku", "Počet svazků"},
    {"DelkaMinuty", "Délka stopy - minuty"},
    {"DelkaSekundy", "Délka stopy - sekundy"},
    {"Delka", "Délka stopy"},
    {"Cislo", "Číslo"},
    {"OdStranky", "Od stránky"},
};

// Searches the table for an exact match, so "Delka" is not mistaken for "DelkaMinuty", although
// that row comes first.
std::string PopisekPole(const std::string& model) {
    for (const TNNazevPole& n : NazvyPoli) {
        if (model == n.Model) {
            return n.Popisek;
        }
    }
    // A field without a row keeps its model name, so the message still says which value was
    // refused.
    return model;
}

// Shown when the catalogue reports that adding or replacing the record changed nothing.
constexpr const char* NedostatekPameti =
    "Záznam se nepodařilo uložit do databáze!\nProgram pravděpodobně nemá dostatek paměti.\nUkončete některé "
    "aplikace a opakujte akci. Případně restartujte počítač.";

TNString Text(const QLineEdit* e) {
    return ZQStringSNahradou(e->text(), '?');
}

void Zobraz(QLineEdit* e, const TNString& t) {
    e->setText(NaQString(t));
    // setText leaves the cursor at the end, and a text longer than the field would then show its
    // tail; moving it to the start shows the beginning.
    e->setCursorPosition(0);
}

}  // namespace

// The callbacks in m_kontext are set before the tabs are built, because the editors receive
// m_kontext during VytvorZalozky.
StrankaZaznamu::StrankaZaznamu(TfrmUnidlg& dialog)
    : TNStrankaDialogu(dialog), m_kontext{Prostredi(), {}, {}} {
    setObjectName(stranka::ZaznamAudioVideoKniha);
    // Callers read the nested page's results or redraw their lists on the very next line, so this
    // call has to last until that page has closed.
    m_kontext.OtevriVnorenou = [this](std::string_view stranka) {
        Dialog().UniDialog(stranka, &Dialog(), 0, 0);
    };
    // Reads m_pagec15Vlastnosti when it is called, not now, so it may be set before the tab widget
    // exists.
    m_kontext.ZobrazZalozku = [this](QWidget* z) { m_pagec15Vlastnosti->setCurrentWidget(z); };
    VytvorLevyPanel();
    VytvorHorniPanel();
    VytvorZalozky();
}

StrankaZaznamu::~StrankaZaznamu() = default;

void StrankaZaznamu::VytvorLevyPanel() {
    auto* hlava = new PrechodovyPanel(QColor(127, 157, 185), QColor(239, 235, 215), 0, this);
    hlava->setGeometry(0, 0, 176, 52);
    QFont velke = font();
    velke.setPixelSize(30);
    velke.setBold(true);
    // The kind's name is drawn twice: this dark copy is the shadow, two pixels right of and below
    // the white one. Sibling widgets stack in the order of creation, so the shadow must be created
    // first or it would cover the white text.
    m_label15TypStin = new QLabel(hlava);
    m_label15TypStin->setObjectName("label15TypStin");
    m_label15TypStin->setFont(velke);
    m_label15TypStin->setStyleSheet(QStringLiteral("color: #404040"));
    m_label15TypStin->setGeometry(12, 10, 160, 36);
    m_label15Typ = new QLabel(hlava);
    m_label15Typ->setObjectName("label15Typ");
    m_label15Typ->setFont(velke);
    m_label15Typ->setStyleSheet(QStringLiteral("color: white"));
    m_label15Typ->setGeometry(10, 8, 160, 36);

    Popisek(this, "Označení:", 8, 58, 160);
    m_edit15Kod = Edit(this, "edit15Kod", 8, 78, 160, 128);
    m_check15NaSeznamuPrani = Zaskrtavatko(this, "check15NaSeznamuPrani", "Na seznamu přání:", 8, 104, 160);
    // Puts the box to the right of its text, so that the text reads like the labels of the other
    // fields.
    m_check15NaSeznamuPrani->setLayoutDirection(Qt::RightToLeft);
    Popisek(this, "Kategorie:", 8, 128, 160);
    m_chlist15Kategorie = new QListWidget(this);
    m_chlist15Kategorie->setObjectName("chlist15Kategorie");
    m_chlist15Kategorie->setGeometry(8, 148, 160, 240);
    m_chlist15Kategorie->setUniformItemSizes(true);
    QPushButton* upravit = Tlacitko(this, "btn19Kategorie", "Upravit kategorie", 8, 394, 160, 24);
    connect(upravit, &QPushButton::clicked, this, &StrankaZaznamu::btn19KategorieClick);
    // The two functions fetch the code list and the record's own numbers whenever they are needed.
    // PrevezmiPole copies no categories, so the ticks have to reach the record through the
    // writable vector returned here.
    m_kategorie = new SeznamCiselniku(
        *m_chlist15Kategorie, [this]() -> const TNCiselnik& { return Prostredi().Db.Kategorie; },
        [this]() -> std::vector<int32_t>& { return m_kontext.Zaznam().Kategorie; });
}

void StrankaZaznamu::VytvorHorniPanel() {
    // Left edge of the labels, left edge of the fields and width of the fields. The link and the
    // button to the right start at xe + se + 8 = 604; the button is 130 wide and ends at 734, just
    // inside the right edge of the tabs at 180 + 558 = 738.
    constexpr int x = 184, xe = 296, se = 300;
    Popisek(this, "Název: ", x, 6, 110);
    m_edit15Nazev = Edit(this, "edit15Nazev", xe, 6, se, Text8());
    QFont tucne = m_edit15Nazev->font();
    tucne.setBold(true);
    m_edit15Nazev->setFont(tucne);
    m_label15Autor = Popisek(this, "Interpret: ", x, 32, 110);
    m_label15Autor->setObjectName("label15Autor");
    m_edit15Autor = Edit(this, "edit15Autor", xe, 32, se, Text8());
    Popisek(this, "Originální název: ", x, 58, 110);
    m_edit15PuvodniNazev = Edit(this, "edit15PuvodniNazev", xe, 58, se, Text8());

    m_label15VyhledatAutoraGooglem = new OdkazLabel(QString(), this);
    m_label15VyhledatAutoraGooglem->setObjectName("label15VyhledatAutoraGooglem");
    m_label15VyhledatAutoraGooglem->setGeometry(xe + se + 8, 32, 136, 21);
    connect(m_label15VyhledatAutoraGooglem, &OdkazLabel::Kliknuto, this,
            &StrankaZaznamu::label15VyhledatAutoraGooglemClick);
    m_btn15AutomatickyVyplnit =
        Tlacitko(this, "btn15AutomatickyVyplnit", "Automaticky vyplnit", xe + se + 8, 56, 130, 24);
    m_btn15AutomatickyVyplnit->setToolTip(
        Qs("Vyhledá název a originální název v internetové databázi a umožní automatické vyplnění nalezených "
           "údajů."));
    connect(m_btn15AutomatickyVyplnit, &QPushButton::clicked, this,
            &StrankaZaznamu::btn15AutomatickyVyplnitClick);
    // Offered only where the window has given the services and the lookup worker.
    const bool vyplnit = Prostredi().SpojeniSluzby && Prostredi().Vyhledavani != nullptr;
    m_btn15AutomatickyVyplnit->setVisible(vyplnit);
    m_btn15AutomatickyVyplnit->setEnabled(vyplnit);
}

// Creates all the tabs empty and then fills them, since each part is built onto a tab that must
// already exist. VytvorZakladni has to run before the cover editor is created, because that editor
// is handed the picture label made there.
void StrankaZaznamu::VytvorZalozky() {
    m_pagec15Vlastnosti = new QTabWidget(this);
    m_pagec15Vlastnosti->setObjectName("pagec15Vlastnosti");
    m_pagec15Vlastnosti->setGeometry(180, 88, 558, 333);
    m_pagec15Vlastnosti->setUsesScrollButtons(true);
    // The scroll buttons come and go with the tabs' width; in the Tab order they would
    // move the fields after them, and the arrow keys on the tab bar do their work.
    for (QToolButton* b : m_pagec15Vlastnosti->tabBar()->findChildren<QToolButton*>()) {
        b->setFocusPolicy(Qt::NoFocus);
    }
    // Ten tabs of a film fit side by side only with narrow margins.
    m_pagec15Vlastnosti->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 4px 6px; margin-right: 1px; border: 1px solid #A0A0A0;"
                       " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
                       " background: #E4E0CF; }"
                       "QTabBar::tab:selected { background: white; margin-bottom: -1px; }"
                       "QTabBar::tab:!selected { margin-top: 2px; }"
                       "QTabWidget::pane { border: 1px solid #A0A0A0; background: white; }"));
    // The row in the table, the position of the tab and the index in m_zalozky are the same
    // number. ZobrazZalozkyDruhu depends on this, so tabs are hidden later and not removed, which
    // would shift those behind them.
    for (size_t i = 0; i < std::size(ZalozkyDruhu); ++i) {
        // Needs no parent here, because addTab takes the widget over.
        auto* z = new QWidget;
        z->setObjectName(ZalozkyDruhu[i].Jmeno);
        m_pagec15Vlastnosti->addTab(z, Qs(ZalozkyDruhu[i].Titulek));
        m_zalozky[i] = z;
    }
    // Handed to the audio, film and book parts, so their address fields get the same check for an
    // empty address as the ones on this page.
    const OtevreniAdresyPole otevri = [this](QLineEdit& pole) { OtevriAdresuPole(pole); };
    VytvorZakladni(ZalozkaStranky(Zakladni));
    m_memo15Popis = Memo(ZalozkaStranky(Popis), "memo15Popis", 6, 6, 538, 286, 32000);
    m_audio = new PoleAudia(ZalozkaStranky(AudioPopis), otevri);
    m_film = new PoleFilmu(ZalozkaStranky(VideoInfo), otevri);
    m_kniha = new PoleKnihy(ZalozkaStranky(KnihaInfo), otevri, Prostredi().Zpravy);

    QWidget* slova = ZalozkaStranky(KlicovaSlova);
    m_chlist15KlicovaSlova = new QListWidget(slova);
    m_chlist15KlicovaSlova->setObjectName("chlist15KlicovaSlova");
    m_chlist15KlicovaSlova->setGeometry(6, 6, 360, 286);
    m_chlist15KlicovaSlova->setUniformItemSizes(true);
    QPushButton* upravit =
        Tlacitko(slova, "btn15UpravitKlicovaSlova", "Upravit klíčová slova", 374, 6, 160, 24);
    connect(upravit, &QPushButton::clicked, this, &StrankaZaznamu::btn15UpravitKlicovaSlovaClick);
    // Works like the list of categories: PrevezmiPole does not read the keywords either, so they
    // go straight to the record's vector.
    m_klicovaSlova = new SeznamCiselniku(
        *m_chlist15KlicovaSlova, [this]() -> const TNCiselnik& { return Prostredi().Db.KlicovaSlova; },
        [this]() -> std::vector<int32_t>& { return m_kontext.Zaznam().KlicovaSlova; });

    VytvorOstatni(ZalozkaStranky(Ostatni));
    m_audioMedia = new EditorMedii(m_kontext, ZalozkaStranky(AudioMedia), ZalozkaStranky(AudioStopy),
                                   TNDruhMedii::Audio);
    m_videoMedia = new EditorMedii(m_kontext, ZalozkaStranky(VideoMedia), ZalozkaStranky(VideoStopy),
                                   TNDruhMedii::Video);
    m_postavy = new EditorPostav(m_kontext, ZalozkaStranky(VideoPostavy));
    m_kapitoly = new EditorKapitol(m_kontext, ZalozkaStranky(KnihaKapitoly));
    m_zvukFilmu = new ZalozkaZvukFilmu(m_kontext, ZalozkaStranky(VideoZvuk));
    m_obaly = new EditorObalu(m_kontext, *ZalozkaStranky(Obaly), *m_img15Obal);
}

void StrankaZaznamu::VytvorZakladni(QWidget* z) {
    constexpr int x = 8, xe = 112, se = 250;
    Popisek(z, "Pořízeno dne:", x, 8, 100);
    m_date15DatumPorizeni = Datum(z, "date15DatumPorizeni", xe, 8);
    Popisek(z, "Jazyk:", x, 34, 100);
    m_edit15Jazyk = Edit(z, "edit15Jazyk", xe, 34, se, Text8());
    Popisek(z, "Země původu:", x, 60, 100);
    m_edit15ZemePuvodu = Edit(z, "edit15ZemePuvodu", xe, 60, se, Text8());
    // Builds an address field with its button in the room of one ordinary field. The field runs
    // from 112 to 322 and the button from 326 to 362, which is where the 250 wide fields above
    // end.
    const auto adresa = [&](const char* popisek, const char* jmeno, const char* tlacitko, int y) {
        Popisek(z, popisek, x, y, 100);
        QLineEdit* e = Edit(z, jmeno, xe, y, se - 40, Text8());
        QPushButton* b = Tlacitko(z, tlacitko, ">>>", xe + se - 36, y, 36, 21);
        b->setToolTip(Qs("Přejít na zadanou www stránku"));
        // The field's pointer is captured by value, because the click comes after adresa and its
        // locals are gone.
        connect(b, &QPushButton::clicked, this, [this, e] { OtevriAdresuPole(*e); });
        return e;
    };
    m_edit15Homepage = adresa("Www stránky:", "edit15Homepage", "btn15Homepage", 86);
    m_edit15FanClubHomepage = adresa("Www fanklubu:", "edit15FanClubHomepage", "btn15FanClubHomepage", 112);

    IZpravy& zpravy = Prostredi().Zpravy;
    // The same index picks the definition in RodinaCisel and the slot in m_cisla, so the enum and
    // the table must keep one order.
    const auto cislo = [&](CiselnePolozky i, int x0, int y, int sirka) {
        QLineEdit* e = Edit(z, RodinaCisel[i].Jmeno, x0, y, sirka, RodinaCisel[i].Cislic);
        e->setAlignment(Qt::AlignRight);
        m_cisla[static_cast<size_t>(i)] = new CiselnePole(*e, RodinaCisel[i], zpravy);
        return e;
    };
    // Builds a crowns and hellers pair from two neighbouring rows: the hellers are always koruny +
    // 1. For the purchase price these are edit15PorizovaciCena and, right after it,
    // edit15PorizovaciCenaHalere; a row put between them would break the pair.
    const auto castka = [&](const char* popisek, CiselnePolozky koruny, int y, int64_t maximum) {
        auto* radek = new RadekCastky(*z, popisek, {x, 100, xe, y}, RodinaCisel[koruny],
                                      RodinaCisel[koruny + 1], maximum, zpravy);
        // The two fields belong to the row but are also entered in m_cisla, so that
        // OpustPoleSFokusem covers them when the record is saved.
        m_cisla[static_cast<size_t>(koruny)] = &radek->Koruny();
        m_cisla[static_cast<size_t>(koruny + 1)] = &radek->Halere();
        return radek;
    };
    m_pujcovne = castka("Půjčovné:", Pujcovne, 138, MezCisla<TNMediaItem>(&TNMediaItem::Pujcovne));
    m_porizovaciCena =
        castka("Pořizovací cena:", PorizovaciCena, 164, MezCisla<TNMediaItem>(&TNMediaItem::PorizovaciCena));
    Popisek(z, "Hodnocení:", x, 190, 100);
    cislo(Hodnoceni, xe, 190, 40);
    Popisek(z, "%", xe + 44, 190, 16);
    Popisek(z, "Rok vydání:", 200, 190, 80);
    cislo(RokVydani, 282, 190, 44);
    // The year is on this tab and the full release date on the last one, so a change here is
    // passed on at once to keep both showing the same year.
    m_cisla[RokVydani]->PriZmene = [this](int64_t rok) { ZmenaRokuVydani(rok); };
    Popisek(z, "Poznámka:", x, 216, 100);
    m_memo15Poznamka = Memo(z, "memo15Poznamka", xe, 216, 426, 76, 2048);

    m_img15Obal = new QLabel(z);
    m_img15Obal->setObjectName("img15Obal");
    m_img15Obal->setGeometry(400, 8, 135, 135);
    m_img15Obal->setAlignment(Qt::AlignCenter);
    m_img15Obal->setFrameShape(QFrame::StyledPanel);
    m_check15PovolitOdeslaniNaInternet =
        Zaskrtavatko(z, "check15PovolitOdeslaniNaInternet", "Povolit odeslání", 400, 150, 140);
    m_check15PovolitOdeslaniNaInternet->setToolTip(Qs(
        "Po uložení povolit odeslání tohoto záznamu na internetový server Diskotar, kde může být poskytnut "
        "dalším uživatelům"));
}

void StrankaZaznamu::VytvorOstatni(QWidget* z) {
    constexpr int x = 8, xe = 128, se = 240;
    Popisek(z, "Čárový kód EAN:", x, 8, 118);
    m_edit15EAN = Edit(z, "edit15EAN", xe, 8, se, 128);
    Popisek(z, "Originál / Kopie:", x, 34, 118);
    // The position in this list is the value stored in the record's Original: 0 for no choice, 1
    // for an original, 2 for a copy. A new item may only go at the end, or records already saved
    // would change their meaning.
    m_combo15Original = Vyber(z, "combo15Original", {"VYBERTE", "Originál", "Kopie"}, xe, 34, 120);
    Popisek(z, "Datum vydání:", x, 60, 118);
    m_date15DatumVydani = Datum(z, "date15DatumVydani", xe, 60);
    // The signal comes from setDate as well as from the user, so code that fills this field must
    // block it first.
    connect(m_date15DatumVydani, &QDateEdit::userDateChanged, this, &StrankaZaznamu::ZmenaDatumuVydani);
    m_label15MamShlednuto = Popisek(z, "Poslech:", x, 86, 118);
    m_label15MamShlednuto->setObjectName("label15MamShlednuto");
    m_check15MamShlednuto = Zaskrtavatko(z, "check15MamShlednuto", "Mám poslechnuto", xe, 86, 200);
    Popisek(z, "Umístění:", x, 112, 118)->setToolTip(Qs("Místo, kde se médium fyzicky nachází"));
    m_edit15Umisteni = Edit(z, "edit15Umisteni", xe, 112, se, Text8());
    m_edit15Umisteni->setToolTip(Qs("Místo, kde se médium fyzicky nachází"));

    // The loan section only shows the record's loan; the loan itself is edited on its own page.
    Nadpis(z, " Půjčování:", x, 146, 360);
    Popisek(z, "Půjčeno:", x, 170, 118);
    m_edit15Pujceno = Edit(z, "edit15Pujceno", xe, 170, 60, 3);
    m_edit15Pujceno->setReadOnly(true);
    Popisek(z, "Půjčující:", x, 196, 118);
    m_edit15Pujcujici = Edit(z, "edit15Pujcujici", xe, 196, se, Text8());
    m_edit15Pujcujici->setReadOnly(true);
    m_label15PujcenoDne = Popisek(z, "Půjčeno dne:", x, 222, 118);
    m_date15PujcenoDne = Datum(z, "date15PujcenoDne", xe, 222);
    m_date15PujcenoDne->setReadOnly(true);
    m_label15MaVratitDne = Popisek(z, "Má vrátit dne:", x, 248, 118);
    m_date15MaVratitDne = Datum(z, "date15MaVratitDne", xe, 248);
    m_date15MaVratitDne->setReadOnly(true);
    m_btn15Pujcka = Tlacitko(z, "btn15Pujcka", "Upravit půjčku", xe + 110, 222, 120, 24);
    connect(m_btn15Pujcka, &QPushButton::clicked, this, &StrankaZaznamu::btn15PujckaClick);
}

// An index outside the catalogue means a new record. With ten records, 9 edits the last one, while
// -1 and 10 both stand for a new one.
bool StrankaZaznamu::JeNovy() const {
    const int32_t index = Dialog().Index();
    return index < 0 || index >= Prostredi().Db.Pocet();
}

// Works from its arguments alone and does not use m_typ, which only Otevri sets. For an existing
// record the second heading is the name stored in the catalogue, not what is being typed into the
// field.
TNNadpisyStranky StrankaZaznamu::Nadpisy(int32_t index, int32_t druh) const {
    const TNMediaList& db = Prostredi().Db;
    const TNTextyDruhu& t = Texty(druh);
    if (index < 0 || index >= db.Pocet()) {
        return {Qs(t.NovyTitulek), Qs(t.NovyTitulek), Qs("Vyplňte údaje pro vytvoření nového záznamu")};
    }
    return {Qs(t.UpravitTitulek), NaQString(db.Zaznamy[static_cast<size_t>(index)].Nazev),
            Qs("Upravte údaje záznamu, které chcete změnit")};
}

// Settles the kind and fills the working record, but leaves the record's values out of the fields
// until Aktivuj. Returns false when the kind is unknown or the record cannot be copied.
bool StrankaZaznamu::Otevri() {
    TNMediaList& db = Prostredi().Db;
    m_typ = Dialog().Druh();
    const int32_t index = Dialog().Index();
    if (!JeNovy()) {
        // An existing record is always edited as its own kind.
        m_typ = db.Zaznamy[static_cast<size_t>(index)].Typ;
    }
    // Tested after the stored kind has replaced the requested one, so a record with an unknown
    // kind is refused too. The code below relies on m_typ being one of the three.
    if (m_typ < TypAudio || m_typ > TypKniha) {
        return false;
    }
    if (JeNovy()) {
        // The working record is reused between edits, so it is emptied before it gets its kind;
        // otherwise values of the record edited last would turn up in the new one.
        db.AktivniZaznam.Obnov();
        db.AktivniZaznam.NastavTyp(m_typ);
    } else if (!db.AktivniZaznam.Kopiruj(db.Zaznamy[static_cast<size_t>(index)], true)) {
        if (!db.Zaznamy[static_cast<size_t>(index)].CastCitelna()) {
            const TNZprava z = ZpravaZmenenehoSouboru(db.SouborDatabaze.Utf8());
            Prostredi().Zpravy.Zobraz(z.Text, z.Titulek, TNIkona::Chyba, TNTlacitka::OK);
        }
        return false;
    }
    // A record whose kind part is missing (a damaged file) gets an empty one, so
    // that every tab of its kind has something to edit.
    if ((m_typ == TypAudio && !db.AktivniZaznam.Audio()) ||
        (m_typ == TypVideo && !db.AktivniZaznam.Video()) ||
        (m_typ == TypKniha && !db.AktivniZaznam.Kniha())) {
        db.AktivniZaznam.NastavTyp(m_typ);
    }
    NastavTextyDruhu();
    return true;
}

void StrankaZaznamu::Aktivuj() {
    // The basic tab belongs to all three kinds, so it can stay the current one when
    // ZobrazZalozkyDruhu hides the tabs of the others.
    m_pagec15Vlastnosti->setCurrentWidget(ZalozkaStranky(Zakladni));
    ZobrazAktivniZaznamAudioVideoKniha();
    m_edit15Nazev->setFocus();
}

void StrankaZaznamu::NastavTextyDruhu() {
    const TNTextyDruhu& t = Texty(m_typ);
    m_label15Typ->setText(Qs(t.Typ));
    // Must get the same text as the label above it, whose shadow it is.
    m_label15TypStin->setText(Qs(t.Typ));
    m_label15Autor->setText(Qs(t.Autor));
    m_label15VyhledatAutoraGooglem->setText(Qs(t.Hledat));
    m_label15VyhledatAutoraGooglem->setToolTip(Qs(t.HledatTip));
    m_label15MamShlednuto->setText(Qs(t.Shlednuti));
    m_check15MamShlednuto->setText(Qs(t.MamShlednuto));
}

// Shows the tabs whose flag matches m_typ: seven for audio, ten for video and seven for a book.
void StrankaZaznamu::ZobrazZalozkyDruhu() {
    for (size_t i = 0; i < std::size(ZalozkyDruhu); ++i) {
        const TNZalozkaDruhu& z = ZalozkyDruhu[i];
        const bool videt = (m_typ == TypAudio && z.Audio) || (m_typ == TypVideo && z.Video) ||
                           (m_typ == TypKniha && z.Kniha);
        m_pagec15Vlastnosti->setTabVisible(static_cast<int>(i), videt);
        m_pagec15Vlastnosti->setTabEnabled(static_cast<int>(i), videt);
        // Disabling the contents as well keeps the fields of a hidden tab from taking the keyboard
        // focus.
        m_zalozky[i]->setEnabled(videt);
    }
}

// Overwrites the fields with the working record. Anything typed but not yet taken over by
// PrevezmiPole is lost, so a caller in the middle of editing has to call that first.
void StrankaZaznamu::ZobrazAktivniZaznamAudioVideoKniha() {
    const TNMediaItem& z = m_kontext.Zaznam();
    Zobraz(m_edit15Kod, z.Kod);
    m_check15NaSeznamuPrani->setChecked(z.NaSeznamuPrani);
    Zobraz(m_edit15Nazev, z.Nazev);
    Zobraz(m_edit15Autor, z.Interpret);
    Zobraz(m_edit15PuvodniNazev, z.PuvodniNazev);
    NastavDatum(*m_date15DatumPorizeni, z.DatumPorizeni);
    Zobraz(m_edit15Jazyk, z.Jazyk);
    Zobraz(m_edit15ZemePuvodu, z.ZemePuvodu);
    Zobraz(m_edit15Homepage, z.Homepage);
    Zobraz(m_edit15FanClubHomepage, z.FanClubHomepage);
    NastavTextMemo(*m_memo15Poznamka, z.Poznamka);
    m_pujcovne->Zobraz(z.Pujcovne);
    m_porizovaciCena->Zobraz(z.PorizovaciCena);
    m_cisla[Hodnoceni]->NastavHodnotu(z.Hodnoceni);
    // Year 0 marks a record without a release date. The date field cannot be empty and shows some
    // date even then, so this flag remembers whether that date counts.
    m_datumVydaniNastaveno = z.DatumVydani.Rok != 0;
    m_cisla[RokVydani]->NastavHodnotu(z.DatumVydani.Rok);
    {
        // Without the blocker, filling the field would run ZmenaDatumuVydani, which writes the
        // shown date into the record and marks it as set, even for a record that has none.
        const QSignalBlocker ticho(m_date15DatumVydani);
        NastavDatum(*m_date15DatumVydani, z.DatumVydani);
    }
    m_check15PovolitOdeslaniNaInternet->setChecked(z.PovolitOdeslani);
    NastavTextMemo(*m_memo15Popis, z.Popis);
    Zobraz(m_edit15EAN, z.EAN);
    // A stored value outside the list, such as 7, is shown as the first item, and the next
    // PrevezmiPole then stores 0 in its place.
    m_combo15Original->setCurrentIndex(z.Original >= 0 && z.Original < m_combo15Original->count() ? z.Original
                                                                                                  : 0);
    m_check15MamShlednuto->setChecked(z.MamShlednuto);
    Zobraz(m_edit15Umisteni, z.Umisteni);

    ZobrazPujcku();
    VypisSeznamKategorii();
    VypisSeznamKlicovychSlov();
    m_obaly->Zobraz();

    ZobrazZalozkyDruhu();
    if (m_typ == TypAudio && z.Audio()) {
        // The description of an audio record is edited on the audio part's own tab, so the common
        // text goes there as well; the shared description tab is hidden for this kind.
        m_audio->Zobraz(*z.Audio(), z.Popis);
        m_audioMedia->Zobraz();
    } else if (m_typ == TypVideo && z.Video()) {
        m_film->Zobraz(*z.Video());
        m_zvukFilmu->Zobraz();
        m_postavy->Zobraz();
        m_videoMedia->Zobraz();
    } else if (m_typ == TypKniha && z.Kniha()) {
        m_kniha->Zobraz(*z.Kniha());
        m_kapitoly->Zobraz();
    }
}

// Fills the read-only loan section. A record can be marked as lent while its loan is not in the
// list; the mark then still reads ANO, but the name is empty and the dates and the button are
// hidden.
void StrankaZaznamu::ZobrazPujcku() {
    const TNMediaItem& z = m_kontext.Zaznam();
    const TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    const int32_t i = z.Pujceno ? pujcky.NajdiPodleID(z.IDPujcky) : -1;
    m_edit15Pujceno->setText(z.Pujceno ? Qs("ANO") : Qs("NE"));
    const bool nalezena = i >= 0;
    if (nalezena) {
        const TNMediaPujcka& p = pujcky.Polozky[static_cast<size_t>(i)];
        Zobraz(m_edit15Pujcujici, p.CeleJmeno);
        NastavDatum(*m_date15PujcenoDne, p.PujcenoDne);
        NastavDatum(*m_date15MaVratitDne, p.MaVratitDne);
    } else {
        m_edit15Pujcujici->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_label15PujcenoDne, m_date15PujcenoDne,
                                                      m_label15MaVratitDne, m_date15MaVratitDne}) {
        w->setVisible(nalezena);
        w->setEnabled(nalezena);
    }
    m_btn15Pujcka->setVisible(nalezena);
    m_btn15Pujcka->setEnabled(nalezena);
}

void StrankaZaznamu::btn15PujckaClick() {
    TNMediaItem& z = m_kontext.Zaznam();
    const TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    if (!z.Pujceno || pujcky.NajdiPodleID(z.IDPujcky) < 0) {
        return;
    }
    const int32_t id = z.IDPujcky;
    Dialog().UniDialog(stranka::Pujcka, &Dialog(), id, -1);
    // The loan may have been returned there; this record's Save stores the mark.
    const int32_t i = pujcky.NajdiPodleID(id);
    z.Pujceno = i >= 0 && !pujcky.Polozky[static_cast<size_t>(i)].Vraceno;
    ZobrazPujcku();
}

void StrankaZaznamu::VypisSeznamKategorii() {
    m_kategorie->Vypis();
}

void StrankaZaznamu::VypisSeznamKlicovychSlov() {
    m_klicovaSlova->Vypis();
}

void StrankaZaznamu::btn19KategorieClick() {
    m_kontext.OtevriVnorenou(stranka::Kategorie);
    // Names may have been added, changed or removed on the nested page, so the list is written out
    // again however that page was closed.
    VypisSeznamKategorii();
}

void StrankaZaznamu::btn15UpravitKlicovaSlovaClick() {
    m_kontext.OtevriVnorenou(stranka::KlicovaSlova);
    VypisSeznamKlicovychSlov();
}

// Shared by the address buttons of this page and of the kind parts. An empty field is reported and
// gets the focus; without an OtevriAdresu function in the environment a filled one does nothing.
void StrankaZaznamu::OtevriAdresuPole(QLineEdit& pole) {
    if (pole.text().isEmpty()) {
        Prostredi().Zpravy.Chyba("Adresa www stránek není vyplněna!");
        pole.setFocus();
        return;
    }
    if (Prostredi().OtevriAdresu) {
        Prostredi().OtevriAdresu(std::string(Text(&pole).Pohled()), false);
    }
}

void StrankaZaznamu::label15VyhledatAutoraGooglemClick() {
    if (m_edit15Autor->text().isEmpty()) {
        // The wording follows the kind: a performer, a director or an author is missing.
        Prostredi().Zpravy.Chyba(Texty(m_typ).AutorPrazdny);
        m_edit15Autor->setFocus();
        return;
    }
    if (Prostredi().VyhledatNaWebu) {
        Prostredi().VyhledatNaWebu(m_edit15Autor->text());
    }
}

// Changes only the year in the record and keeps its day and month: 5 March 2004 with the year 1999
// typed in becomes 5 March 1999. Year 0 clears the flag and leaves the date field as it is, since
// it has no way to show a missing date. The range of the field, 0 to 9999, fits the 16-bit year.
void StrankaZaznamu::ZmenaRokuVydani(int64_t rok) {
    TNDatumCas& datum = m_kontext.Zaznam().DatumVydani;
    datum.Rok = static_cast<uint16_t>(rok);
    m_datumVydaniNastaveno = rok != 0;
    if (m_datumVydaniNastaveno) {
        // Stops the date field from answering with ZmenaDatumuVydani, which would set the year
        // field while its own change is still being handled.
        const QSignalBlocker ticho(m_date15DatumVydani);
        NastavDatum(*m_date15DatumVydani, datum);
    }
}

// The opposite direction of ZmenaRokuVydani: the chosen date goes into the record and its year
// into the year field. Choosing a date also makes it count, even if the record had none before.
void StrankaZaznamu::ZmenaDatumuVydani() {
    TNDatumCas& datum = m_kontext.Zaznam().DatumVydani;
    datum = VratDatum(*m_date15DatumVydani, datum);
    m_datumVydaniNastaveno = true;
    m_cisla[RokVydani]->NastavHodnotu(datum.Rok);
}

bool StrankaZaznamu::Uloz() {
    return UlozAktivniZaznamAudioVideoKniha();
}

// Runs after a save as well as after an abandoned edit. Pictures touched by the cover editor are
// marked in both cases, because a replaced picture and one taken in for an abandoned record may
// both end up without an owner.
void StrankaZaznamu::PoZavreni(bool ulozeno) {
    if (!ulozeno) {
        // Close drops the working record; a picture taken in meanwhile is then named
        // by no record and goes with the next save of the database.
        m_kontext.Zaznam().Obnov();
    }
    // Pictures of removed or replaced covers are deleted only once the database file
    // that may still name them has been saved without them.
    if (Prostredi().Databaze) {
        Prostredi().Databaze->Obaly.OznacOpusteneObrazky(m_obaly->DotceneObrazky());
    }
}

// Writes the working record into an output that is thrown away, so the limits tested are those of
// the real writer and need no second list here. It sees only the record, not the fields, so
// PrevezmiPole must run before it.
bool StrankaZaznamu::OverUlozitelnost() {
    // Every value is checked as the user leaves its field; this catches what was
    // left in a field without leaving it, in any tab or sub-list, before the record
    // reaches the catalogue and the next write of the database refuses it.
    TNVystup zkouska;
    if (m_kontext.Zaznam().Uloz(zkouska)) {
        return true;
    }
    TNChybaZapisu chyba = zkouska.ChybaZapisu();
    // The writer reports the model's name, so "PocetStran" becomes "Počet stran" before the
    // message is put together.
    chyba.Pole = PopisekPole(chyba.Pole);
    Prostredi().Zpravy.Chyba(ZpravaHodnoty(chyba));
    return false;
}

// Copies the fields into the working record without judging them; the checks are up to the caller.
// Categories, keywords, covers, media, characters and chapters are not gathered here, since their
// editors work with the record through m_kontext.
void StrankaZaznamu::PrevezmiPole() {
    TNMediaItem& z = m_kontext.Zaznam();
    z.Kod = Text(m_edit15Kod);
    z.NaSeznamuPrani = m_check15NaSeznamuPrani->isChecked();
    z.Nazev = Text(m_edit15Nazev);
    z.Interpret = Text(m_edit15Autor);
    z.PuvodniNazev = Text(m_edit15PuvodniNazev);
    z.DatumPorizeni = VratDatum(*m_date15DatumPorizeni, z.DatumPorizeni);
    z.Jazyk = Text(m_edit15Jazyk);
    z.ZemePuvodu = Text(m_edit15ZemePuvodu);
    z.Homepage = Text(m_edit15Homepage);
    z.FanClubHomepage = Text(m_edit15FanClubHomepage);
    z.Poznamka = TextMemo(*m_memo15Poznamka);
    z.Pujcovne = static_cast<int32_t>(m_pujcovne->Castka(z.Pujcovne));
    z.PorizovaciCena = static_cast<int32_t>(m_porizovaciCena->Castka(z.PorizovaciCena));
    z.Hodnoceni = static_cast<int32_t>(m_cisla[Hodnoceni]->Hodnota());
    // The date field shows a date even when the record has none, and reading it without this test
    // would store that date as a real one. Without a date only the year is set to 0, the mark that
    // the display looks for.
    if (m_datumVydaniNastaveno) {
        z.DatumVydani = VratDatum(*m_date15DatumVydani, z.DatumVydani);
    } else {
        z.DatumVydani.Rok = 0;
    }
    z.PovolitOdeslani = m_check15PovolitOdeslaniNaInternet->isChecked();
    z.Popis = TextMemo(*m_memo15Popis);
    z.EAN = Text(m_edit15EAN);
    z.Original = m_combo15Original->currentIndex();
    z.MamShlednuto = m_check15MamShlednuto->isChecked();
    z.Umisteni = Text(m_edit15Umisteni);
    if (m_typ == TypAudio && z.Audio()) {
        // Must come after the shared description was read above: for audio that field is on a
        // hidden tab, and the text the user edited is in the audio part.
        z.Popis = TextMemo(*m_audio->Popis());
        m_audio->Uloz(*z.UpravAudio());
    } else if (m_typ == TypVideo && z.Video()) {
        m_film->Uloz(*z.UpravVideo());
    } else if (m_typ == TypKniha && z.Kniha()) {
        m_kniha->Uloz(*z.UpravKniha());
    }
}

void StrankaZaznamu::btn15AutomatickyVyplnitClick() {
    TNProstrediDialogu& p = Prostredi();
    // Repeats the condition under which the button is shown, because the calls below use both the
    // function and the worker.
    if (!p.SpojeniSluzby || p.Vyhledavani == nullptr) {
        return;
    }
    // What was typed since the page opened lives in the fields only; the found values go
    // over it, so it must be in the working record first.
    PrevezmiPole();
    TNMediaList& db = p.Db;
    TNDotazVyhledani dotaz{p.SpojeniSluzby(),  m_typ, -1, Text(m_edit15Nazev), Text(m_edit15PuvodniNazev),
                           Text(m_edit15Autor)};
    // A query that is too short is refused before the nested page opens. The typed values are
    // already in the working record by then, which changes nothing for the user, as the fields
    // hold the same.
    if (KratkeHledani(dotaz)) {
        p.Zpravy.Chyba(TextKratkehoHledani);
        return;
    }
    // The page sends it and waits for the answer without holding up the window.
    p.NalezenyZaznam = {};
    p.DotazVyhledani = std::move(dotaz);
    // Cleared before the page opens, so that closing it without taking the record over cannot be
    // confused with a choice made in an earlier lookup.
    p.VysledekDialogu.PouzitNalezenyZaznam = false;
    m_kontext.OtevriVnorenou(stranka::AutomatickyZaznam);
    // The query is meant for the nested page only, so it is dropped as soon as that page closes,
    // whether its result is used or not.
    p.DotazVyhledani.reset();
    if (!p.VysledekDialogu.PouzitNalezenyZaznam) {
        return;
    }
    // Only a used record's new categories and keywords reach the code lists.
    PouzijNalezenyZaznam(p.NalezenyZaznam, db.Kategorie, db.KlicovaSlova, m_kontext.Zaznam());
    VypisSeznamKategorii();
    VypisSeznamKlicovychSlov();
    // The found values may belong to several tabs, so the whole form is filled again. Typed values
    // survive this because PrevezmiPole put them into the record before the lookup.
    ZobrazAktivniZaznamAudioVideoKniha();
    m_pagec15Vlastnosti->setCurrentWidget(ZalozkaStranky(Zakladni));
    m_edit15Nazev->setFocus();
}

// Checks the fields first, then fills the working record, tests it and finally gives it to the
// catalogue. Each failure returns false, and most of them put the focus on the field to be
// corrected.
bool StrankaZaznamu::UlozAktivniZaznamAudioVideoKniha() {
    // Saving need not move the focus, so a number still being typed may not have been checked yet.
    // It is settled first, and a refused value stops the save.
    if (!OpustPoleSFokusem(m_cisla, Dialog().focusWidget())) {
        return false;
    }
    TNMediaList& db = Prostredi().Db;
    IZpravy& zpravy = Prostredi().Zpravy;
    TNMediaItem& z = m_kontext.Zaznam();
    if (m_edit15Nazev->text().isEmpty()) {
        zpravy.Chyba("Není vyplněn název záznamu!");
        m_edit15Nazev->setFocus();
        return false;
    }
    const bool novy = JeNovy();
    const int32_t index = Dialog().Index();
    const TNString kod = Text(m_edit15Kod);
    // An edited record passes its own index, so that its unchanged label does not count as taken;
    // a new one has no place in the catalogue and passes -1. An empty label is not tested, because
    // several records may go without one.
    if (!kod.Prazdny() && !db.JeKodVolny(kod, novy ? -1 : index)) {
        zpravy.Chyba(
            "Označení záznamu se již v databázi nachází!\nPoložka Označení musí být unikátní nebo prázdná.");
        m_edit15Kod->setFocus();
        return false;
    }
    // Kontrola returns the message to show, or an empty text when the amount is in order.
    for (const RadekCastky* castka : {m_pujcovne, m_porizovaciCena}) {
        const std::string zprava = castka->Kontrola();
        if (!zprava.empty()) {
            zpravy.Chyba(zprava);
            // A field on a tab that is not showing cannot take the focus, so the basic tab comes
            // forward first. The name and the label checked above lie outside the tabs and need no
            // such step.
            m_pagec15Vlastnosti->setCurrentWidget(ZalozkaStranky(Zakladni));
            castka->Koruny().Pole().setFocus();
            return false;
        }
    }

    // The file keeps these times to the second.
    TNDatumCas ted = TNHodiny::Ted();
    ted.Milisekunda = 0;
    if (novy) {
        // An edited record keeps the time it got through the copy made in Otevri; only the time of
        // change is renewed for both.
        z.Vytvoreno = ted;
    }
    z.Zmeneno = ted;
    PrevezmiPole();
    if (z.PovolitOdeslani) {
        z.Odeslano = 1;
    }
    if (!OverUlozitelnost()) {
        return false;
    }

    // Asked only for a new record, as an edited one would find itself. An answer other than Yes
    // returns to the form, with the working record filled but the catalogue untouched; the next
    // save fills it again.
    if (novy && db.NajdiDuplikat(m_typ, z.Nazev, z.Interpret) >= 0 &&
        zpravy.Zobraz("Záznam se stejným názvem a interpretem už v databázi je.\nChcete jej přesto přidat?",
                      "Přidání záznamu", TNIkona::Otaznik, TNTlacitka::AnoNe) != TNOdpoved::Ano) {
        m_edit15Nazev->setFocus();
        return false;
    }
    // The first step here that changes the list of records, placed after all the checks so that a
    // refused save leaves the list as it was. Adding and replacing both report through Zmeneno
    // whether they took effect.
    if (!(novy ? db.PridejKopii(m_typ, z) : db.UlozUpraveny(index, z)).Zmeneno) {
        zpravy.Chyba(NedostatekPameti);
        return false;
    }
    // Set only once the catalogue has taken the record, so the flag never announces a save that
    // was refused.
    Prostredi().VysledekDialogu.ZaznamUlozen = true;
    return true;
}

}  // namespace diskotar
