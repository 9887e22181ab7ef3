/*
 * Runs the editor page shared by five name lists of the catalogue, which differ only in the
 * TNClenCiselniku record given to the constructor. Otevri fills a working copy held by the
 * catalogue, and the handlers change that copy first and the list box after it. Adding, deleting,
 * moving and sorting rebuild the list box with its signals blocked and then call SeznamClick,
 * which brings the name field and the move buttons into line. Row numbers in the list box serve as
 * indices into the working copy, so the two must keep the same order. Uloz copies the result over
 * the real list.
 */
#include "dialog/StrankaCiselniku.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "catalogue/TNCiselnik.h"
#include "catalogue/TNMediaList.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "gui/CiselnePole.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace {

// Appended to the messages about failed adding, copying and saving. The leading line break puts
// the advice on a line of its own below the message.
constexpr const char* NedostatekPameti =
    "\nPravděpodobně se jedná o nedostatek paměti, který může být vyřešen tím, že ukončíte některé programy "
    "nebo restartujete počítač.";

// The selected row keeps a colour of the window's own while the focus is elsewhere,
// so that the entry the fields belong to stays plain to see.
const QColor VyberBezFokusu(239, 235, 215);

// Draws one row of the list box: background, then the name cut to a single line. It asks for the
// size of the working copy at every paint instead of keeping a number, because entries come and go
// while the delegate lives.
class RadekCiselniku final : public QStyledItemDelegate {
public:
    RadekCiselniku(QObject* rodic, std::function<int32_t()> pocet)
        : QStyledItemDelegate(rodic), m_pocet(std::move(pocet)) {}

    // The fixed height suits the list's setUniformItemSizes, which lets the view measure one row
    // and use the result for the rest.
    QSize sizeHint(const QStyleOptionViewItem& volby, const QModelIndex&) const override {
        return {volby.rect.width(), StrankaCiselniku::VyskaRadku};
    }

    void paint(QPainter* malir, const QStyleOptionViewItem& volby, const QModelIndex& index) const override {
        QColor pozadi = volby.palette.color(QPalette::Base);
        QColor text = volby.palette.color(QPalette::Text);
        if (volby.state & QStyle::State_Selected) {
            // Three looks are possible: normal colours for an unselected row, the palette's
            // highlight for a selected row of a focused list, and VyberBezFokusu with black text
            // for a selected row otherwise. A missing widget counts as having no focus.
            if (volby.widget && volby.widget->hasFocus()) {
                pozadi = volby.palette.color(QPalette::Highlight);
                text = volby.palette.color(QPalette::HighlightedText);
            } else {
                pozadi = VyberBezFokusu;
                text = Qt::black;
            }
        }
        // The view passes the same painter on to other rows, so the pen and font set here are
        // undone by restore.
        malir->save();
        malir->fillRect(volby.rect, pozadi);
        malir->setPen(text);
        malir->setFont(volby.font);
        // A row the working copy does not have means the list and the copy disagree.
        const QString nazev =
            index.row() < m_pocet() ? index.data().toString() : QStringLiteral("CHYBA APLIKACE!");
        malir->drawText(volby.rect.adjusted(6, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        nazev);
        malir->restore();
    }

private:
    // Returns the present number of entries in the working copy; paint compares the row number
    // with it.
    std::function<int32_t()> m_pocet;
};

// Turns a pointer to a TNMediaList member into an ordinary function, one instance for each member.
// That gives the two function pointers at the end of TNClenCiselniku something to hold, so the
// page reaches its list without knowing which one it is.
template <auto Clen>
TNCiselnik& Vyber(TNMediaList& db) {
    return db.*Clen;
}

}  // namespace

namespace ciselniky {

// The values are matched to the fields of TNClenCiselniku by position alone. Most are plain
// strings, so two swapped rows would still compile and show up only as a wrong label, object name
// or message; a new field needs a value at the same place in all five records. The last two rows
// name the real list first and the working copy second.
const TNClenCiselniku Kategorie{
    stranka::Kategorie,
    26,
    "Kategorie",
    "Kategorie",
    "Zde nastavíte seznam kategorií obsahu",
    "list26Kategorie",
    "edit26Kategorie",
    "edit26NovaKategorie",
    "btn26NovaKategorie",
    " Seznam kategorií:",
    "Kategorie:",
    "Nová kategorie:",
    "Přidat novou kategorii",
    "Vymazat vybranou kategorii",
    "Kategorie musí být pojmenována!",
    "Nová kategorie musí být pojmenována!",
    "Novou kategorii se nepodařilo přidat!",
    "Dočasný objekt seznamu kategorií se nepodařilo vytvořit!",
    "Seznam kategorií se nepodařilo uložit!",
    &Vyber<&TNMediaList::Kategorie>,
    &Vyber<&TNMediaList::PracovniKategorie>,
};

// The object names of the list, the fields and the add button are spelled out because they follow
// no common pattern: here the list is list25KlicovaSlova but the field edit25KeyWord. Only the
// remaining four buttons get names built from the number.
const TNClenCiselniku KlicovaSlova{
    stranka::KlicovaSlova,
    25,
    "Klíčová slova",
    "Klíčová slova",
    "Zde nastavíte seznam klíčových slov obsahu",
    "list25KlicovaSlova",
    "edit25KeyWord",
    "edit25NoveKeyWord",
    "btn25NoveKeyWord",
    " Klíčová slova:",
    "Klíčové slovo:",
    "Nové klíčové slovo:",
    "Přidat nové klíčové slovo",
    "Vymazat vybrané klíčové slovo",
    "Klíčové slovo musí být pojmenováno!",
    "Nové klíčové slovo musí být pojmenováno!",
    "Nové klíčové slovo se nepodařilo přidat!",
    "Dočasný objekt seznamu klíčových slov se nepodařilo vytvořit!",
    "Klíčová slova se nepodařilo uložit!",
    &Vyber<&TNMediaList::KlicovaSlova>,
    &Vyber<&TNMediaList::PracovniKlicovaSlova>,
};

const TNClenCiselniku SeznamRegionu{
    stranka::SeznamRegionu,
    18,
    "Seznam regionů videa",
    "Seznam regionů videa",
    "Zde nastavíte seznam regionů videa",
    "list18Regiony",
    "edit18Region",
    "edit18NovyRegion",
    "btn18NovyRegion",
    " Seznam regionů:",
    "Region:",
    "Nový region:",
    "Přidat nový region",
    "Vymazat vybraný region",
    "Region musí být pojmenován!",
    "Nový region musí být pojmenován!",
    "Nový region se nepodařilo přidat!",
    "Dočasný objekt seznamu regionů se nepodařilo vytvořit!",
    "Seznam regionů se nepodařilo uložit!",
    &Vyber<&TNMediaList::Regiony>,
    &Vyber<&TNMediaList::PracovniRegiony>,
};

const TNClenCiselniku SeznamZvuku{
    stranka::SeznamZvuku,
    19,
    "Seznam zvukových stop videa",
    "Seznam zvukových stop videa",
    "Zde nastavíte seznam zvukových stop",
    "list19Zvuky",
    "edit19Zvuk",
    "edit19NovyZvuk",
    "btn19NovyZvuk",
    " Seznam zvuků:",
    "Zvuk:",
    "Nový zvuk:",
    "Přidat nový zvuk",
    "Vymazat vybraný zvuk",
    "Zvuková stopa musí být pojmenována!",
    "Nová zvuková stopa musí být pojmenována!",
    "Novou zvukovou stopu se nepodařilo přidat!",
    "Dočasný objekt seznamu zvukových stop se nepodařilo vytvořit!",
    "Seznam zvukových stop se nepodařilo uložit!",
    &Vyber<&TNMediaList::Zvuky>,
    &Vyber<&TNMediaList::PracovniZvuky>,
};

const TNClenCiselniku SeznamTitulku{
    stranka::SeznamTitulku,
    20,
    "Seznam titulků videa",
    "Seznam titulků videa",
    "Zde nastavíte seznam titulků videa",
    "list20Titulky",
    "edit20Titulky",
    "edit20NoveTitulky",
    "btn20NoveTitulky",
    " Seznam titulků:",
    "Titulky:",
    "Nové titulky:",
    "Přidat nové titulky",
    "Vymazat vybrané titulky",
    "Titulky musí být pojmenovány!",
    "Titulky stopa musí být pojmenovány!",
    "Nové titulky stopu se nepodařilo přidat!",
    "Dočasný objekt seznamu titulků se nepodařilo vytvořit!",
    "Seznam titulků se nepodařilo uložit!",
    &Vyber<&TNMediaList::Titulky>,
    &Vyber<&TNMediaList::PracovniTitulky>,
};

}  // namespace ciselniky

// Builds the widgets and connects them but reads no entries; Otevri does that. The record is kept
// by reference, so it must outlive the page, as the namespace-level records in ciselniky do.
StrankaCiselniku::StrankaCiselniku(TfrmUnidlg& dialog, const TNClenCiselniku& clen)
    : TNStrankaDialogu(dialog), m_clen(clen) {
    // A string_view need not end with a zero, so its length is passed along.
    setObjectName(QString::fromUtf8(clen.Nazev.data(), static_cast<qsizetype>(clen.Nazev.size())));
    const QString cislo = QString::number(clen.Cislo);

    auto* hlavicka = new QLabel(Qs(clen.Hlavicka), this);
    hlavicka->setGeometry(8, 8, 200, 16);
    m_seznam = new QListWidget(this);
    m_seznam->setObjectName(clen.Seznam);
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    m_seznam->setUniformItemSizes(true);
    // A long name is cut at the edge, as in the record editor's check lists.
    m_seznam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view does not take ownership of its delegate; the list is given as its parent so that the
    // delegate is deleted with it.
    m_seznam->setItemDelegate(new RadekCiselniku(m_seznam, [this] { return Pracovni().Pocet(); }));
    m_seznam->setGeometry(8, 26, 200, 260);
    hlavicka->setBuddy(m_seznam);

    auto* popisek = new QLabel(Qs(clen.PopisekPole), this);
    popisek->setGeometry(216, 8, 177, 16);
    m_pole = new QLineEdit(this);
    m_pole->setObjectName(clen.Pole);
    m_pole->setGeometry(216, 26, 177, 21);
    OmezTextovePole(*m_pole, MaxDelkaNazvu);
    popisek->setBuddy(m_pole);

    auto* popisekNoveho = new QLabel(Qs(clen.PopisekNovehoPole), this);
    popisekNoveho->setGeometry(216, 56, 177, 16);
    m_novePole = new QLineEdit(this);
    m_novePole->setObjectName(clen.NovePole);
    m_novePole->setGeometry(216, 74, 177, 21);
    OmezTextovePole(*m_novePole, MaxDelkaNazvu);
    popisekNoveho->setBuddy(m_novePole);

    // Makes one button of the right-hand column, where x, width and height are fixed and only the
    // top edge varies. The button belongs to the page as its child.
    const auto tlacitko = [this](const char* text, const QString& jmeno, int y) {
        auto* b = new QPushButton(Qs(text), this);
        b->setObjectName(jmeno);
        // Enter belongs to the dialog's Save.
        b->setAutoDefault(false);
        b->setGeometry(216, y, 177, 25);
        return b;
    };
    m_btnPridat = tlacitko(clen.TextPridat, QString::fromUtf8(clen.Pridat), 100);

    auto* dalsi = new QLabel(Qs("Další možnosti:"), this);
    dalsi->setGeometry(216, 140, 177, 16);
    m_btnSmazat = tlacitko(clen.TextSmazat, "btn" + cislo + "Smazat", 158);
    m_btnVys = tlacitko("Posunout o řádek výš", "btn" + cislo + "Vys", 190);
    m_btnNiz = tlacitko("Posunout o řádek níž", "btn" + cislo + "Niz", 222);
    m_btnPodleAbecedy = tlacitko("Seřadit podle abecedy", "btn" + cislo + "PodleAbecedy", 261);

    // Each of the three is watched for a different reason: the name field for being left empty,
    // the new-name field for Enter, and the list for the repaint when it loses the focus.
    m_pole->installEventFilter(this);
    m_novePole->installEventFilter(this);
    m_seznam->installEventFilter(this);

    // This covers rows chosen by the user. Refills made by VypisSeznamDoListboxu are silent, so
    // whoever calls it must also see to SeznamClick.
    connect(m_seznam, &QListWidget::currentRowChanged, this, &StrankaCiselniku::SeznamClick);
    // The name is read back from the field, not taken from the signal: the field may
    // just have dropped a character the file cannot hold.
    connect(m_pole, &QLineEdit::textChanged, this, &StrankaCiselniku::NazevChange);
    connect(m_btnPridat, &QPushButton::clicked, this, &StrankaCiselniku::PridatClick);
    connect(m_btnSmazat, &QPushButton::clicked, this, &StrankaCiselniku::SmazatClick);
    connect(m_btnVys, &QPushButton::clicked, this, &StrankaCiselniku::VysClick);
    connect(m_btnNiz, &QPushButton::clicked, this, &StrankaCiselniku::NizClick);
    connect(m_btnPodleAbecedy, &QPushButton::clicked, this, &StrankaCiselniku::PodleAbecedyClick);
}

StrankaCiselniku::~StrankaCiselniku() {
    // The fields lose the focus as they go; that is not the user leaving them.
    m_pole->removeEventFilter(this);
    // The three widgets still exist here, since child widgets are deleted later by the QWidget
    // destructor, when the handlers of this class can no longer be used.
    m_novePole->removeEventFilter(this);
    m_seznam->removeEventFilter(this);
}

TNNadpisyStranky StrankaCiselniku::Nadpisy(int32_t, int32_t) const {
    return {Qs(m_clen.TitulekOkna), Qs(m_clen.Nadpis), Qs(m_clen.Podnadpis)};
}

void StrankaCiselniku::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    // Without a working copy Save would put an empty list over the real one.
    if (m_kopieSelhala) {
        tlacitka.UlozitZobrazeno = false;
    }
}

// The working copy belongs to the catalogue, not to the page, and is looked up through the record
// on each call.
TNCiselnik& StrankaCiselniku::Pracovni() const {
    return m_clen.Pracovni(Prostredi().Db);
}

// Makes a fresh working copy and lists it with the first row selected. The result is true even
// when the copy fails: the page then opens empty after the message, with m_kopieSelhala hiding
// Save and making Uloz refuse. The name field is not filled here but in Aktivuj.
bool StrankaCiselniku::Otevri() {
    TNMediaList& db = Prostredi().Db;
    if (!Pracovni().Kopiruj(m_clen.Ciselnik(db))) {
        m_kopieSelhala = true;
        // Drops whatever a failed copy may have left behind, so that no partial list is shown.
        Pracovni().Polozky.clear();
        Prostredi().Zpravy.Chyba(std::string(m_clen.VytvoreniSelhalo) + NedostatekPameti);
    }
    VypisSeznamDoListboxu(0);
    return true;
}

// Otevri listed the entries with signals blocked, so the name field and the move buttons are
// brought up to date here. An empty list has no current item to scroll to.
void StrankaCiselniku::Aktivuj() {
    SeznamClick();
    if (m_seznam->currentItem()) {
        m_seznam->scrollToItem(m_seznam->currentItem());
    }
    m_pole->setFocus();
}

// Returns true only once the real list has been replaced. A name waiting in the new-name field is
// added first, because the copy made below would otherwise miss it.
bool StrankaCiselniku::Uloz() {
    if (m_kopieSelhala) {
        return false;
    }
    // A name typed but not yet added is one the user means to keep; if it cannot be
    // added, the page stays open with the message and the name.
    if (!m_novePole->text().isEmpty()) {
        PridatClick();
        // PridatClick clears the field only when it succeeds, so text still standing there means
        // that the name was not added.
        if (!m_novePole->text().isEmpty()) {
            return false;
        }
    }
    TNMediaList& db = Prostredi().Db;
    if (!m_clen.Ciselnik(db).Kopiruj(Pracovni())) {
        Prostredi().Zpravy.Chyba(std::string(m_clen.UlozeniSelhalo) + NedostatekPameti);
        return false;
    }
    // Records show the entries' names, so their lists are drawn anew.
    db.NastavZmeny(true, true);
    return true;
}

// Rebuilds the list box from the working copy but touches neither the name field nor the buttons.
// Callers that change the selection or the order follow it with SeznamClick.
void StrankaCiselniku::VypisSeznamDoListboxu(int vyber) {
    if (vyber < 0) {
        // The current row has to be read before clear below, which leaves the list with no current
        // row.
        vyber = std::max(m_seznam->currentRow(), 0);
    }
    const TNCiselnik& ciselnik = Pracovni();
    QStringList nazvy;
    nazvy.reserve(ciselnik.Pocet());
    for (const TNPolozkaCiselniku& p : ciselnik.Polozky) {
        nazvy << NaQString(p.Nazev);
    }
    // Filling the list is not the user choosing a row; the callers show the choice.
    const QSignalBlocker ticho(m_seznam);
    m_seznam->clear();
    m_seznam->addItems(nazvy);
    if (!nazvy.isEmpty()) {
        // Limits the row to the last one. After deleting row 4 of five entries, vyber is 4 and
        // four names remain, so min(4, 3) selects row 3. An empty list is left without a
        // selection.
        m_seznam->setCurrentRow(std::min(vyber, static_cast<int>(nazvy.size()) - 1));
    }
}

// Shows the selected entry in the name field and sets the move buttons. With no valid row the
// field is emptied and both buttons are disabled.
void StrankaCiselniku::SeznamClick() {
    const TNCiselnik& ciselnik = Pracovni();
    const int i = m_seznam->currentRow();
    const bool platny = i >= 0 && i < ciselnik.Pocet();
    // setText emits textChanged, which leads to NazevChange. The flag makes that handler return at
    // once, so showing a name never writes it back to the entry; it must be reset right after the
    // call or typing would have no effect.
    m_zobrazuje = true;
    m_pole->setText(platny ? NaQString(ciselnik.Polozky[static_cast<size_t>(i)].Nazev) : QString());
    m_zobrazuje = false;
    const int pocet = m_seznam->count();
    // The first row cannot go up and the last cannot go down: of three rows, row 0 enables only
    // the down button, row 1 both and row 2 only the up button.
    m_btnVys->setEnabled(pocet >= 2 && platny && i > 0);
    m_btnNiz->setEnabled(pocet >= 2 && platny && i < pocet - 1);
}

void StrankaCiselniku::SeznamExit() {
    // The selected row changes its colour with the focus.
    m_seznam->viewport()->update();
}

// Renames the selected entry with each change of the text, in the working copy and in the list box
// alike. Without a valid row the text has no entry to go to and is ignored.
void StrankaCiselniku::NazevChange() {
    if (m_zobrazuje) {
        return;
    }
    TNCiselnik& ciselnik = Pracovni();
    const int i = m_seznam->currentRow();
    if (i < 0 || i >= ciselnik.Pocet()) {
        return;
    }
    const QString text = m_pole->text();
    // The field has already refused what Windows-1250 cannot hold.
    ciselnik.Polozky[static_cast<size_t>(i)].Nazev = ZQStringSNahradou(text, '?');
    // One row, not the whole list: a long list is renamed as fast as a short one.
    m_seznam->item(i)->setText(text);
}

// Reached from eventFilter when the user leaves the name field. An empty name brings the message,
// and the focus goes back to the field so that a name can be typed.
void StrankaCiselniku::NazevExit() {
    // With no entry selected there is nothing to name.
    const int i = m_seznam->currentRow();
    if (!m_pole->text().isEmpty() || i < 0 || i >= Pracovni().Pocet()) {
        return;
    }
    Prostredi().Zpravy.Chyba(m_clen.PrazdnyNazev);
    m_pole->setFocus();
}

// Serves the add button, Enter in the new-name field and Uloz. Uloz tells success from failure by
// whether the field has been cleared, so the text must stay in place on every failing path.
void StrankaCiselniku::PridatClick() {
    const QString text = m_novePole->text();
    if (text.isEmpty()) {
        Prostredi().Zpravy.Chyba(m_clen.PrazdnyNovyNazev);
        m_novePole->setFocus();
        return;
    }
    // Pridej gives the index of the new entry, or a negative number when it could not be added.
    // The index then selects the new row.
    const int32_t i = Pracovni().Pridej(ZQStringSNahradou(text, '?'));
    if (i < 0) {
        Prostredi().Zpravy.Chyba(std::string(m_clen.PridaniSelhalo) + NedostatekPameti);
        return;
    }
    m_novePole->clear();
    VypisSeznamDoListboxu(i);
    SeznamClick();
    m_seznam->scrollToItem(m_seznam->currentItem());
    m_pole->setFocus();
}

// Deletes the selected entry and keeps the same row number selected, so the entry that followed
// moves into it. Deleting row 1 of A, B, C selects C; deleting the last row selects the one before
// it.
void StrankaCiselniku::SmazatClick() {
    const int i = m_seznam->currentRow();
    if (i < 0 || i >= Pracovni().Pocet()) {
        return;
    }
    Pracovni().Odeber(i);
    VypisSeznamDoListboxu(i);
    SeznamClick();
    // The list may have become empty, and then there is no current item.
    if (m_seznam->currentItem()) {
        m_seznam->scrollToItem(m_seznam->currentItem());
    }
    m_pole->setFocus();
}

// Swaps the selected entry with a neighbour, o being -1 for up and 1 for down, and lets the
// selection follow the moved entry. With three rows, moving row 2 down gives cil 3, which is not
// below pocet, so nothing happens.
void StrankaCiselniku::Posun(int o) {
    const int i = m_seznam->currentRow();
    const int cil = i + o;
    // The smaller of the two counts keeps both indices valid in the list box and in the working
    // copy.
    const int pocet = std::min(m_seznam->count(), static_cast<int>(Pracovni().Pocet()));
    if (pocet < 2 || i < 0 || i >= pocet || cil < 0 || cil >= pocet) {
        return;
    }
    Pracovni().Prohod(i, cil);
    VypisSeznamDoListboxu(cil);
    SeznamClick();
    m_seznam->scrollToItem(m_seznam->currentItem());
    m_pole->setFocus();
}

void StrankaCiselniku::VysClick() {
    Posun(-1);
}

void StrankaCiselniku::NizClick() {
    Posun(1);
}

void StrankaCiselniku::PodleAbecedyClick() {
    {
        // The inner block limits the hourglass to the sorting; it ends before the list is redrawn.
        const TNPresypaciHodiny hodiny(Prostredi().PresypaciHodiny);
        Pracovni().Setrid(Prostredi().Db.Common());
    }
    // Called without a row, this keeps the selected row number, not the selected entry.
    VypisSeznamDoListboxu();
    // Another entry now stands on the selected row; the field must name that one,
    // or the next keystroke would rename it after the one that left.
    SeznamClick();
    m_pole->setFocus();
}

// Handles Enter in the new-name field and the loss of focus. Only the Enter that adds a name is
// consumed; everything else goes on to the base class, focus events included, so the widgets still
// process them.
bool StrankaCiselniku::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == m_novePole && udalost->type() == QEvent::KeyPress && !m_novePole->text().isEmpty()) {
        // Enter in the new-name field adds the name rather than saving the page without it;
        // with nothing typed it is the dialog's Save as everywhere else.
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            PridatClick();
            return true;
        }
    }
    if (udalost->type() == QEvent::FocusOut) {
        if (objekt == m_pole) {
            // Not every loss of focus counts as leaving the field; the base class decides, and
            // only a real departure may bring up the message about an empty name.
            if (JeOdchodZPole(udalost)) {
                NazevExit();
            }
        } else if (objekt == m_seznam) {
            SeznamExit();
        }
    }
    return TNStrankaDialogu::eventFilter(objekt, udalost);
}

}  // namespace diskotar
