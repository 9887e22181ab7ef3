/*
 * Edits the covers of the working record directly, with no copy of its own, so each keystroke in
 * the name or note is already in the record. Changes to the list (add, remove, move) alter the
 * record first and then call Zobraz, which relists the rows, redraws the first cover's preview and
 * refills the fields for the selected row. The relisting blocks the list's signals, so whoever
 * relists must refresh the fields itself when they need it. Two pieces of state steer this:
 * m_vybrat names the row to select next, and m_zobrazuje tells the text handlers that the program
 * is filling the fields.
 */
#include "dialog/zaznam/EditorObalu.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>
#include <optional>

#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaObal.h"
#include "dialog/Formular.h"
#include "dialog/zaznam/TNKontextEditoru.h"
#include "gui/ObrazekObalu.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/DialogySouboru.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

using namespace formular;

namespace {

constexpr int MaxNazvu = 255;
constexpr int MaxPoznamky = 2048;
constexpr int VyskaRadku = 19;

// Pairs of a shown description and its file masks, separated by |; masks within one pair are
// separated by semicolons.
constexpr const char* FiltrObrazku =
    "Všechny podporované formáty obrázků (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG Image File (*.jpg)|*.jpg|JPEG "
    "Image "
    "File (*.jpeg)|*.jpeg";

// Makes a deep copy of the bytes, so a key in m_nahledy stays valid after the cover it came from
// is changed or removed.
QByteArray Bajty(const TNString& text) {
    return QByteArray(text.Data(), text.Delka());
}

QLabel* Obrazek(QWidget& rodic, const char* jmeno, QRect misto) {
    auto* l = new QLabel(&rodic);
    l->setObjectName(jmeno);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(misto);
    return l;
}

}  // namespace

// The editor is a child of the tab page, and the controls it creates are placed on that page, so
// Qt's parent ownership frees them. img15Obal belongs to the caller and is only referred to here.
EditorObalu::EditorObalu(TNKontextEditoru& kontext, QWidget& zalozkaObaly, QLabel& img15Obal)
    : QObject(&zalozkaObaly), m_k(kontext), m_zalozka(zalozkaObaly), m_img15Obal(img15Obal) {
    QWidget& z = zalozkaObaly;
    auto* hlavicka = Popisek(&z, " Seznam vložených obalů:", 8, 5, 220);
    hlavicka->setObjectName("label15SeznamObalu");
    m_list15Obaly = Seznam(&z, "list15Obaly", 8, 28, 220, 230);
    m_btn15ObalVys = Tlacitko(&z, "btn15ObalVys", "Nahoru", 8, 264, 107, 25);
    m_btn15ObalVys->setToolTip(Qs("Posunout obal v seznamu o řádek výš"));
    m_btn15ObalNiz = Tlacitko(&z, "btn15ObalNiz", "Dolů", 121, 264, 107, 25);
    m_btn15ObalNiz->setToolTip(Qs("Posunout obal v seznamu o řádek níž"));

    Popisek(&z, "Název obalu:", 236, 5, 300);
    m_edit15ObalNazev = Edit(&z, "edit15ObalNazev", 236, 28, 300, MaxNazvu);
    Popisek(&z, "Poznámka k obalu:", 236, 53, 300);
    m_memo15ObalPoznamka = Memo(&z, "memo15ObalPoznamka", 236, 76, 300, 70, MaxPoznamky);

    m_img15ObalNahled = Obrazek(z, "img15ObalNahled", {236, 154, VelikostNahledu, VelikostNahledu});
    m_img15ObalNahled->setToolTip(Qs("Kliknutím otevřete obal ve výchozí aplikaci pro JPEG obrázky..."));
    m_img15ObalNahled->setCursor(Qt::PointingHandCursor);
    m_btn15PridatObal = Tlacitko(&z, "btn15PridatObal", "Přidat nový obal", 377, 154, 159, 25);
    m_btn15VlozitObalZDisku =
        Tlacitko(&z, "btn15VlozitObalZDisku", "Vložit obrázek z disku", 377, 184, 159, 25);
    m_btn15VymazatObal = Tlacitko(&z, "btn15VymazatObal", "Vymazat obal", 377, 214, 159, 25);

    // Holds the placeholder of a cover without a picture; never shown itself.
    m_img15ObalPomocny = Obrazek(z, "img15ObalPomocny", {377, 254, VelikostNahledu, VelikostNahledu});
    m_img15ObalPomocny->setToolTip(Qs("Kliknutím přepnete do nastavení obalů..."));
    // ZobrazNahledObalu reads the placeholder back from this label, so the pixmap has to be set
    // before the first preview is drawn.
    m_img15ObalPomocny->setPixmap(QPixmap::fromImage(ObrazekBezObalu()));
    m_img15ObalPomocny->hide();

    m_img15Obal.setAlignment(Qt::AlignCenter);
    m_img15Obal.setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so clicks on both pictures arrive through eventFilter.
    m_img15ObalNahled->installEventFilter(this);
    m_img15Obal.installEventFilter(this);

    connect(m_list15Obaly, &QListWidget::currentRowChanged, this, &EditorObalu::list15ObalyClick);
    connect(m_btn15ObalVys, &QPushButton::clicked, this, &EditorObalu::btn15ObalVysClick);
    connect(m_btn15ObalNiz, &QPushButton::clicked, this, &EditorObalu::btn15ObalNizClick);
    connect(m_btn15PridatObal, &QPushButton::clicked, this, &EditorObalu::btn15PridatObalClick);
    connect(m_btn15VlozitObalZDisku, &QPushButton::clicked, this, &EditorObalu::btn15VlozitObalPridatClick);
    connect(m_btn15VymazatObal, &QPushButton::clicked, this, &EditorObalu::btn15VymazatObalClick);
    // After the limits above, which may correct the text first.
    connect(m_edit15ObalNazev, &QLineEdit::textChanged, this, &EditorObalu::edit15ObalNazevChange);
    connect(m_memo15ObalPoznamka, &QPlainTextEdit::textChanged, this, &EditorObalu::memo15ObalPoznamkaChange);
}

TNMediaObaly& EditorObalu::Obaly() const {
    return m_k.Zaznam().Obaly;
}

// Returns the selected row only if it is also a valid index into the record's covers, otherwise
// -1. The second test matters while the list still shows rows of an earlier state of the record.
int32_t EditorObalu::Vybrany() const {
    const int32_t i = m_list15Obaly->currentRow();
    return i >= 0 && i < Obaly().Pocet() ? i : -1;
}

// Keeps each file name once and skips covers without a file. Names are only ever added, so a
// picture stays noted after its cover has been removed or given another one.
void EditorObalu::PridejDotcene(const std::string& soubor) {
    if (!soubor.empty() && std::find(m_dotcene.begin(), m_dotcene.end(), soubor) == m_dotcene.end()) {
        m_dotcene.push_back(soubor);
    }
}

void EditorObalu::Zobraz() {
    // The names are gathered while the covers still carry them; once a cover is removed, the
    // record can no longer tell which file it used.
    for (const std::string& soubor : SouboryObalu(Obaly())) {
        PridejDotcene(soubor);
    }
    // Previews of thumbnails that no cover has any more are not needed again.
    std::erase_if(m_nahledy, [this](const auto& nahled) {
        // Matching is by thumbnail bytes and not by position, so moving a cover or removing
        // another one keeps its preview.
        return std::none_of(Obaly().Polozky.begin(), Obaly().Polozky.end(),
                            [&](const TNMediaObal& obal) { return Bajty(obal.Nahled) == nahled.first; });
    });
    VypisSeznamObaluDoListboxu();
    // Drawn separately because list15ObalyClick updates this picture only when row 0 is selected,
    // while a move or removal may have put another cover first.
    ZobrazNahledObalu(0, m_img15Obal);
    list15ObalyClick();
}

void EditorObalu::VypisSeznamObaluDoListboxu() {
    // clear and setCurrentRow would otherwise emit currentRowChanged and run list15ObalyClick in
    // the middle of the rebuild.
    const QSignalBlocker ticho(m_list15Obaly);
    // Must be read before clear, which resets the current row.
    const int drive = m_list15Obaly->currentRow();
    m_list15Obaly->clear();
    for (const TNMediaObal& obal : Obaly().Polozky) {
        auto* radek = new QListWidgetItem(NaQString(obal.Nazev), m_list15Obaly);
        radek->setSizeHint(QSize(0, VyskaRadku));
    }
    const int pocet = m_list15Obaly->count();
    if (pocet == 0) {
        m_vybrat = -1;
        return;
    }
    if (m_vybrat >= 0 && m_vybrat < pocet) {
        m_list15Obaly->setCurrentRow(m_vybrat);
    } else {
        // With no pending row the former position is kept as far as it exists: after removing row
        // 2 of 3, clamp(2, 0, 1) selects row 1. A list that had no selection (-1) gets row 0.
        m_list15Obaly->setCurrentRow(std::clamp(drive, 0, pocet - 1));
    }
    m_vybrat = -1;
}

void EditorObalu::list15ObalyClick() {
    const int pocet = m_list15Obaly->count();
    if (pocet > 0 && Vybrany() < 0) {
        // The handler is already running, so selecting the row must not call it again.
        const QSignalBlocker ticho(m_list15Obaly);
        m_list15Obaly->setCurrentRow(0);
    }
    const int32_t i = Vybrany();
    {
        // Filling the fields emits textChanged; without the flag the handlers would write the text
        // back into the record and relist the covers.
        m_zobrazuje = true;
        if (i >= 0) {
            m_edit15ObalNazev->setText(NaQString(Obaly()[i].Nazev));
            NastavTextMemo(*m_memo15ObalPoznamka, Obaly()[i].Poznamka);
        } else {
            m_edit15ObalNazev->clear();
            NastavTextMemo(*m_memo15ObalPoznamka, TNString());
        }
        m_zobrazuje = false;
    }
    // Without a cover there is nothing the name and the note could be written into.
    m_edit15ObalNazev->setEnabled(i >= 0);
    m_memo15ObalPoznamka->setEnabled(i >= 0);
    ZobrazNahledObalu(i, *m_img15ObalNahled);
    if (i == 0) {
        ZobrazNahledObalu(0, m_img15Obal);
    }
    // The first row cannot go up and the last cannot go down: of three covers, row 0 has only
    // Dolů, row 2 only Nahoru, and a single cover has neither.
    m_btn15ObalVys->setEnabled(pocet > 0 && i != 0);
    m_btn15ObalNiz->setEnabled(pocet > 0 && i != pocet - 1);
    m_btn15VlozitObalZDisku->setEnabled(i >= 0);
    m_btn15VymazatObal->setEnabled(m_btn15VlozitObalZDisku->isEnabled());
}

// Falls back to the placeholder when the index is out of range, the cover has no thumbnail or no
// preview could be made. An index of -1 is therefore a valid way to ask for the placeholder.
void EditorObalu::ZobrazNahledObalu(int32_t index, QLabel& obrazek) {
    const QPixmap* nahled = nullptr;
    if (index >= 0 && index < Obaly().Pocet() && !Obaly()[index].Nahled.Prazdny()) {
        const TNMediaObal& obal = Obaly()[index];
        const QByteArray klic = Bajty(obal.Nahled);
        auto it =
            std::find_if(m_nahledy.begin(), m_nahledy.end(), [&](const auto& n) { return n.first == klic; });
        if (it == m_nahledy.end()) {
            QPixmap pixmapa;
            if (m_k.Prostredi.Databaze != nullptr) {
                if (const std::optional<TNObrazekRGB> prehled =
                        m_k.Prostredi.Databaze->Obaly.VytvorPrehled(obal, VelikostNahledu)) {
                    pixmapa = QPixmap::fromImage(NaQImage(*prehled));
                }
            }
            // A null pixmap is stored too, so a failed thumbnail is not tried again at each
            // redraw. The pointer nahled is taken only after this insertion, which may move the
            // vector's elements.
            m_nahledy.emplace_back(klic, std::move(pixmapa));
            it = std::prev(m_nahledy.end());
        }
        if (!it->second.isNull()) {
            nahled = &it->second;
        }
    }
    obrazek.setPixmap(nahled != nullptr ? *nahled : m_img15ObalPomocny->pixmap());
}

void EditorObalu::edit15ObalNazevChange() {
    const int32_t i = Vybrany();
    if (m_zobrazuje || i < 0) {
        return;
    }
    Obaly()[i].Nazev = ZQStringSNahradou(m_edit15ObalNazev->text(), '?');
    m_vybrat = i;
    // Shows the new name in its row. Only the list is rebuilt; calling Zobraz would set the edit's
    // text again and move the caret while the user types.
    VypisSeznamObaluDoListboxu();
}

void EditorObalu::memo15ObalPoznamkaChange() {
    const int32_t i = Vybrany();
    if (m_zobrazuje || i < 0) {
        return;
    }
    Obaly()[i].Poznamka = TextMemo(*m_memo15ObalPoznamka);
}

void EditorObalu::btn15PridatObalClick() {
    IZpravy& zpravy = m_k.Prostredi.Zpravy;
    if (Obaly().Pocet() >= TNMediaObaly::MaxPocet) {
        zpravy.Zobraz(
            "Nelze přidat další obal, databáze je plná!\nMaximální počet obalů u jednoho záznamu je " +
                std::to_string(TNMediaObaly::MaxPocet) +
                ".\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu.",
            "Nelze přidat další obal", TNIkona::Informace, TNTlacitka::OK);
        return;
    }
    const int32_t i = Obaly().Pridej();
    if (i < 0) {
        zpravy.Chyba(
            "Nový obal se nepodařilo přidat!\nPravděpodobně se jedná o nedostatek paměti, který může být "
            "vyřešen "
            "tím, že ukončíte některé programy nebo restartujete počítač.");
        return;
    }
    Obaly()[i].Nazev = TNString::ZUtf8("Název obalu");
    // Without this the relisting would stay on the formerly selected row instead of going to the
    // new cover.
    m_vybrat = i;
    Zobraz();
    m_edit15ObalNazev->setFocus();
}

void EditorObalu::btn15VlozitObalPridatClick() {
    const int32_t i = Vybrany();
    TNProstrediDialogu& p = m_k.Prostredi;
    if (i < 0 || p.DialogySouboru == nullptr || p.Databaze == nullptr) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Filtr = FiltrObrazku;
    dotaz.VychoziPripona = "jpg";
    const std::optional<TNVybranySoubor> volba =
        OtevritDialog(*p.DialogySouboru, p.Setup, std::move(dotaz), nastaveni::ObalyOpenDir);
    if (!volba) {
        return;
    }
    {
        const TNPresypaciHodiny hodiny(p.PresypaciHodiny);
        TNMediaObal& obal = Obaly()[i];
        // Taken before the cover is replaced, since afterwards its old thumbnail is gone.
        const QByteArray drivejsi = Bajty(obal.Nahled);
        // The picture it had stays in the folder: the record as stored may still name it.
        // A picture that cannot be taken in leaves the cover as it was.
        TNMediaObal novy = obal;
        if (p.Databaze->Obaly.NactiObrazek(novy, volba->Cesta)) {
            obal = std::move(novy);
            // Noted at once, as a later replacement or removal may drop this name from the record
            // before the next Zobraz.
            PridejDotcene(obal.Soubor.Utf8());
        }
        // Drops the cached preview under the old thumbnail. If another cover has the same
        // thumbnail, or the picture was not taken in, the preview is simply made again when next
        // drawn.
        std::erase_if(m_nahledy, [&](const auto& n) { return n.first == drivejsi; });
    }
    ZobrazNahledObalu(i, *m_img15ObalNahled);
    if (i == 0) {
        ZobrazNahledObalu(0, m_img15Obal);
    }
}

void EditorObalu::btn15VymazatObalClick() {
    const int32_t i = Vybrany();
    if (i < 0) {
        return;
    }
    // Not SlozkaObalu::OdeberObal: the file must outlive a Close without Save.
    Obaly().Odeber(i);
    Zobraz();
    m_edit15ObalNazev->setFocus();
}

void EditorObalu::Posun(int krok) {
    const int32_t i = Vybrany();
    const int32_t j = i + krok;
    // i needs its own test: with nothing selected, i is -1 and a step of 1 gives j = 0, which
    // alone would look valid.
    if (i < 0 || j < 0 || j >= Obaly().Pocet()) {
        return;
    }
    Obaly().Prohod(i, j);
    // The selection follows the moved cover, so repeated clicks carry the same cover further.
    m_vybrat = j;
    Zobraz();
    m_edit15ObalNazev->setFocus();
}

void EditorObalu::btn15ObalVysClick() {
    Posun(-1);
}

void EditorObalu::btn15ObalNizClick() {
    Posun(1);
}

void EditorObalu::img15ObalNahledClick() {
    const int32_t i = Vybrany();
    TNProstrediDialogu& p = m_k.Prostredi;
    if (i < 0 || p.Databaze == nullptr || !p.OtevriSoubor) {
        return;
    }
    if (const auto soubor = p.Databaze->Obaly.SouborObrazku(Obaly()[i])) {
        p.OtevriSoubor(*soubor);
    }
}

void EditorObalu::img15ObalClick() {
    if (m_k.ZobrazZalozku) {
        m_k.ZobrazZalozku(&m_zalozka);
    }
}

// Acts on the release of the left button and passes the event on to the base class, whose result
// of false lets the label handle it as usual.
bool EditorObalu::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(udalost)->button() == Qt::LeftButton) {
        if (objekt == m_img15ObalNahled) {
            img15ObalNahledClick();
        } else if (objekt == &m_img15Obal) {
            img15ObalClick();
        }
    }
    return QObject::eventFilter(objekt, udalost);
}

}  // namespace diskotar
