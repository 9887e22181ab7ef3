// Tabs, filter, search, the record list's events and the record commands.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolTip>
#include <algorithm>
#include <mutex>
#include <optional>

#include "catalogue/Hledani.h"
#include "catalogue/THledani.h"
#include "catalogue/Zalozky.h"
#include "dialog/Stranky.h"
#include "dialog/TNOtevreneDialogy.h"
#include "dialog/TNProstrediDialogu.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/PrijemceHledani.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/informace/StavovyRadek.h"
#include "mainwindow/seznam/PlochaSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "platform/TZvuk.h"

namespace diskotar {

namespace {

// Drives the tabs, filters, search and record list of the main window, and the commands that add,
// edit, delete and restore records. Most changes follow one path: a handler updates the database
// or the settings, flags what changed through NastavZmeny, and ends in ZobrazZalozku, which
// rebuilds the current tab and refills the list. There, m_p.Db.Zalozka selects the filter whose
// Polozky turn list rows into record indexes. In NastavZmeny the first argument asks for the tabs
// to be built again and the second marks the database as unsaved, so passing Db.Zmenena keeps the
// unsaved state as it is.
int32_t Rezim(const TNSetup& s) {
    const int32_t rezim = s.Vrat(nastaveni::TypZobrazeniSloupcu);
    // A stored value outside 0 to 3, such as -1 or 7, falls back to 0. The result is used as an
    // index into Db.Sloupce, so it must stay in this range.
    return rezim >= 0 && rezim <= 3 ? rezim : 0;
}

// The plain database tab takes the default branch and gets no prefix. With a database called
// Filmy, the deleted tab is headed "[Smazané] Filmy" and the database tab just "Filmy".
const char* PredponaZalozky(int32_t zalozka) {
    switch (zalozka) {
        case ZalozkaSeznamPrani:
            return "[Seznam přání] ";
        case ZalozkaSmazane:
            return "[Smazané] ";
        case ZalozkaHledani:
            return "[Hledání] ";
        default:
            return "";
    }
}

}  // namespace

// Builds the receiver once and then a search object that holds on to it. btnNajitClick calls this
// while m_hledani is still null and reuses the same search object afterwards.
void TfrmMain::SpustHledani() {
    if (!m_prijemceHledani) {
        m_prijemceHledani = std::make_unique<PrijemceHledani>(*this);
        m_prijemceHledani->Zacatek = [this](int32_t maximum) {
            m_maximumHledani = maximum;
            // A maximum of 0 or less gives the range 0 to 0, which Qt draws as a busy bar with no
            // percentage.
            m_progresHledani->setRange(0, std::max(0, maximum));
            m_progresHledani->setValue(0);
            // The bar keeps 20 pixels free on each side: a panel 600 wide gives a bar of 560. A
            // panel narrower than 40 gives 0 and not a negative width.
            m_progresHledani->setGeometry(20, 20, std::max(0, m_p2Plocha1->width() - 40), 18);
            m_progresHledani->show();
            m_progresHledani->raise();
        };
        m_prijemceHledani->Prubeh = [this](int32_t pozice) {
            // A negative position is a signal to hide the bar, not a value to show.
            if (pozice < 0) {
                m_progresHledani->hide();
                return;
            }
            m_progresHledani->setValue(pozice);
        };
        m_prijemceHledani->Konec = [this](std::vector<int32_t> ids) {
            m_progresHledani->setValue(m_progresHledani->maximum());
            m_progresHledani->hide();
            // The found ids go into the database first, because ZobrazZalozku builds the search
            // tab from what is stored there. The focus moves to the list last, once it has been
            // filled.
            PouzijVysledek(m_p.Db, ids);
            m_p.Db.Zalozka = ZalozkaHledani;
            ZobrazZalozku(ZalozkaHledani);
            m_plocha->Seznam()->setFocus();
        };
    }
    m_hledani = std::make_unique<THledani>(m_p.Db, *m_prijemceHledani);
    m_hledani->Spust();
}

void TfrmMain::NastavNadpisZalozky(int32_t zalozka) {
    TNString nazev = m_p.Db.NazevDatabaze;
    m_label2Nadpis->NastavText(Qs(PredponaZalozky(zalozka)) + NaQString(nazev));
}

// The common end of nearly all changes to the view. It stores the tab, builds its items, refills
// the list and refreshes what depends on the selected row. An index out of range is replaced by
// the database tab, which matters because the index is used on Db.Filtry below.
void TfrmMain::ZobrazZalozku(int32_t zalozka) {
    if (zalozka < 0 || zalozka >= PocetZalozek) {
        zalozka = ZalozkaDatabaze;
    }
    m_p.Setup.Nastav(nastaveni::ZalozkaMediaListu, zalozka);
    if (m_tabset2Zalozky->currentIndex() != zalozka) {
        // setCurrentIndex emits currentChanged before it returns. The flag is true just for that
        // moment, so a handler can tell this change from a click by the user.
        m_zmenaZalozkyProgramem = true;
        m_tabset2Zalozky->setCurrentIndex(zalozka);
        m_zmenaZalozkyProgramem = false;
    }
    NastavNadpisZalozky(zalozka);
    // Must be set before SestavZalozku, which is given the database but no tab number, and before
    // list2SeznamClick, whose helpers read the tab from here.
    m_p.Db.Zalozka = zalozka;
    const int32_t rezim = Rezim(m_p.Setup);
    {
        std::optional<TNPresypaciHodiny> hodiny;
        // The hourglass appears just for larger databases: 5000 records are built without it, 5001
        // with it. The optional lets the object exist conditionally and still end with the block.
        if (m_p.Db.Pocet() > 5000) {
            hodiny.emplace(m_p.Platforma.Hodiny);
        }
        SestavZalozku(m_p.Db, rezim, &m_p.Zpravy());
    }
    TNFiltr& filtr = m_p.Db.Filtry[static_cast<size_t>(zalozka)];
    // Counted after SestavZalozku, since building the tab decides how many items pass the filter.
    const int32_t pocet = static_cast<int32_t>(filtr.Polozky.size());
    m_plocha->NastavRezim(rezim);
    m_plocha->Seznam()->PrizpusobVyskuRadku();
    m_plocha->Seznam()->Naplnit(pocet, m_p.Platforma.Hodiny);
    m_plocha->Seznam()->ObnovPozici();
    // No click takes place when the list is refilled by the program, so the commands, preview and
    // status are refreshed by hand.
    list2SeznamClick();
}

// For changes to columns or view mode: it also redraws the header, which ZobrazZalozku alone does
// not do. Callers that changed the sorting flag the tabs for a new build first.
void TfrmMain::PouzijSloupce() {
    const int32_t rezim = Rezim(m_p.Setup);
    m_plocha->NastavRezim(rezim);
    m_plocha->ZobrazVHlavicce();
    ZobrazZalozku(m_p.Db.Zalozka);
}

// Forces the tabs to be built again without making an unchanged database look unsaved.
void TfrmMain::ObnovPohled() {
    m_p.Db.NastavZmeny(true, m_p.Db.Zmenena);
    ZobrazZalozku(m_p.Db.Zalozka);
}

void TfrmMain::NastavRezimZobrazeni(int32_t rezim) {
    // The loop visits all four actions and checks the one equal to the mode, so the previous mark
    // is cleared in the same pass.
    for (auto [jmeno, r] : {std::pair{"mnuZobrZakladni", 0}, std::pair{"mnuZobrBezNahledu", 1},
                            std::pair{"mnuZobrPujcovna", 2}, std::pair{"mnuZobrVlastni", 3}}) {
        Akce(jmeno)->setChecked(r == rezim);
    }
    // A tab sorted under another mode's column must be sorted again; the same mode
    // (as when the settings are applied at start-up) keeps the tabs already built.
    if (rezim != m_p.Setup.Vrat(nastaveni::TypZobrazeniSloupcu)) {
        m_p.Setup.Nastav(nastaveni::TypZobrazeniSloupcu, rezim);
        m_p.Db.NastavZmeny(true, m_p.Db.Zmenena);
    }
    PouzijSloupce();
}

void TfrmMain::header2SeznamSectionClick(int32_t sloupec) {
    TNSloupce& sloupce = m_p.Db.Sloupce[static_cast<size_t>(Rezim(m_p.Setup))];
    // The column is checked against the current mode's set before it is used as an index. A click
    // on a column that cannot be sorted changes nothing.
    if (sloupec < 0 || sloupec >= sloupce.Pocet() ||
        !sloupce.Sloupce[static_cast<size_t>(sloupec)].Raditelny) {
        return;
    }
    sloupce.NastavRazeni(sloupec);
    // A new sort order needs the tabs built again but does not count as an edit, unlike a column
    // width, which marks the database as unsaved.
    m_p.Db.NastavZmeny(true, m_p.Db.Zmenena);
    PouzijSloupce();
}

void TfrmMain::header2SeznamSectionResize(const std::vector<int32_t>& sirky) {
    m_p.Db.Sloupce[static_cast<size_t>(Rezim(m_p.Setup))].PrevezmiSirky(sirky);
    m_p.Db.NastavZmeny(false, true);
    // Widths affect neither the order nor the choice of records, so a repaint is enough and the
    // tab is not built again.
    m_plocha->Seznam()->viewport()->update();
}

void TfrmMain::header2SeznamResize(int32_t sirka) {
    TNSloupce& sloupce = m_p.Db.Sloupce[static_cast<size_t>(Rezim(m_p.Setup))];
    // Only a width that really changed makes the database changed.
    if (sloupce.PrizpusobSirku(sirka)) {
        m_p.Db.NastavZmeny(false, true);
    }
    m_plocha->ZobrazVHlavicce();
    m_plocha->Seznam()->viewport()->update();
}

void TfrmMain::mnuNastaveniSloupcuClick() {
    UniDialog("Sloupce", 0, 0);
    PouzijSloupce();
}

void TfrmMain::pmnuObnovitSloupceClick() {
    // The default columns are requested for the current view mode, not for all four. Both flags
    // are set because the sort column may change and the columns count as an edit.
    m_p.Db.VytvorVychoziSloupce(Rezim(m_p.Setup));
    m_p.Db.NastavZmeny(true, true);
    PouzijSloupce();
}

void TfrmMain::mnuDalsiZalozkuClick() {
    ZobrazZalozku(DalsiZalozka(m_p.Db.Zalozka));
}
void TfrmMain::mnuPredchoziZalozkuClick() {
    ZobrazZalozku(PredchoziZalozka(m_p.Db.Zalozka));
}

void TfrmMain::comboFiltrChange() {
    NastavFiltrTypu(m_p.Db, m_comboFiltr->currentIndex());
    ZobrazZalozku(m_p.Db.Zalozka);
}

void TfrmMain::comboFiltrPujceneChange() {
    NastavFiltrPujcek(m_p.Db, m_comboFiltrPujcene->currentIndex());
    ZobrazZalozku(m_p.Db.Zalozka);
}

void TfrmMain::btnZrusitFiltrClick() {
    // Setting a combo to the index it already has emits no signal, so the filter is cleared and
    // the tab shown explicitly below and not left to the combo handlers.
    m_comboFiltr->setCurrentIndex(0);
    m_comboFiltrPujcene->setCurrentIndex(0);
    ZrusFiltr(m_p.Db);
    ZobrazZalozku(m_p.Db.Zalozka);
}

void TfrmMain::editHledatChange() {
    // A character the database cannot hold is refused at once, with a word why.
    const QString text = m_editHledat->text();
    if (const qsizetype chybny = PrvniNepodporovanyZnak(text); chybny >= 0) {
        QString opraveny;
        for (const QChar znak : text) {
            // Both halves of a surrogate pair are dropped, as a single half cannot be judged as a
            // character on its own.
            if (!znak.isSurrogate() && PrvniNepodporovanyZnak(QString(znak)) < 0) {
                opraveny += znak;
            }
        }
        // The cursor goes where the first refused character stood. If the third character of five
        // is refused, its position is 2 and the cursor lands after the two kept before it; min
        // keeps it inside a text that became shorter.
        const int kurzor = static_cast<int>(std::min<qsizetype>(chybny, opraveny.size()));
        // setText emits textChanged for the cleaned text. The pass with the refused character ends
        // below without touching the search button.
        m_editHledat->setText(opraveny);
        m_editHledat->setCursorPosition(kurzor);
        QToolTip::showText(m_editHledat->mapToGlobal(QPoint(0, m_editHledat->height())),
                           Qs("Tento znak nelze v databázi uložit, a proto ani vyhledat."), m_editHledat);
        return;
    }
    const bool dost = text.size() >= 2;
    m_btnNajit->setEnabled(dost);
    m_btnNajit->setToolTip(dost ? Qs("Klikněte pro vyhledání výrazu.")
                                : Qs("Nejprve zadejte minimálně dvoupísmenný hledaný výraz."));
}

void TfrmMain::btnNajitClick() {
    const QString text = m_editHledat->text();
    if (text.size() < 2) {
        m_p.Zpravy().Chyba("Pro hledání zadejte nejméně dva znaky!", "Chyba");
        m_editHledat->setFocus();
        return;
    }
    // Conversion to the database's own string can fail, and an empty result ends the search before
    // the tab is switched.
    const std::optional<TNString> hledany = ZQString(text);
    if (!hledany) {
        return;
    }
    // The search tab is opened before the request is made. The Konec callback shows it again once
    // the results are in.
    ZobrazZalozku(ZalozkaHledani);
    m_p.Db.HledaniAktivni = false;
    if (!m_hledani) {
        SpustHledani();
    }
    m_hledani->Pozadej(*hledany, m_comboKdeHledat->currentIndex());
}

// --- the record list ---

void TfrmMain::list2SeznamClick() {
    AktualizujPrikazy();
    ZobrazNahled();
    AktualizujStav();
}

void TfrmMain::list2SeznamDblClick() {
    const TNFiltr& filtr = m_p.Db.Filtry[static_cast<size_t>(m_p.Db.Zalozka)];
    // A double click with no row or no selection starts a new record; on a selected row it edits
    // that one.
    if (filtr.AktualniRadek < 0 || filtr.BezVyberu) {
        mnuDBNovyZaznamClick();
    } else {
        mnuDBUpravitZaznamClick();
    }
}

void TfrmMain::list2SeznamKontext(const QPoint& bod) {
    // Commands are refreshed before the menu pops up, so its items are enabled for the row under
    // the selection and not for an earlier one.
    AktualizujPrikazy();
    ZobrazNahled();
    AktualizujStav();
    m_popupMediaList->popup(bod);
}

// Translates the list's current row into an index in Db.Zaznamy, or -1. If row 2 holds an item
// with Index 57, the result is 57 as long as the database has at least 58 records. Callers may use
// a result of 0 or more as an index without a further check.
int32_t TfrmMain::AktualniIndexZaznamu() const {
    const TNFiltr& filtr = m_p.Db.Filtry[static_cast<size_t>(m_p.Db.Zalozka)];
    const int32_t radek = m_plocha->Seznam()->AktualniRadek();
    if (radek < 0 || radek >= static_cast<int32_t>(filtr.Polozky.size())) {
        return -1;
    }
    const int32_t index = filtr.Polozky[static_cast<size_t>(radek)].Index;
    return index >= 0 && index < m_p.Db.Pocet() ? index : -1;
}

void TfrmMain::VyberZaznamy(bool vcetneAktualniho, std::vector<int32_t>& indexy) const {
    const TNFiltr& filtr = m_p.Db.Filtry[static_cast<size_t>(m_p.Db.Zalozka)];
    std::vector<int32_t> radky = m_plocha->Seznam()->OznaceneRadky();
    // The current row is often among the marked ones too, so it can come in twice. With nothing
    // marked it is the sole candidate, and a row of -1 is skipped in the loop.
    if (vcetneAktualniho) {
        radky.push_back(m_plocha->Seznam()->AktualniRadek());
    }
    for (const int32_t radek : radky) {
        if (radek < 0 || radek >= static_cast<int32_t>(filtr.Polozky.size())) {
            continue;
        }
        const int32_t index = filtr.Polozky[static_cast<size_t>(radek)].Index;
        if (index >= 0 && index < m_p.Db.Pocet()) {
            indexy.push_back(index);
        }
    }
    // unique removes just neighbouring equals, so the sort must come first. Marked rows giving 12
    // and 5 plus a current row giving 12 end as 5, 12.
    std::sort(indexy.begin(), indexy.end());
    indexy.erase(std::unique(indexy.begin(), indexy.end()), indexy.end());
}

void TfrmMain::ZobrazNahled() {
    m_plocha->NastavZobrazitNahled(m_p.Setup.Vrat(nastaveni::ZobrazitNahled));
    // The list area returns the caption for the lending command along with drawing the preview.
    // The button and both menu actions take the same text, so they cannot disagree about the
    // selected record.
    const QString pujcka = m_plocha->ZobrazNahled();
    m_btnPujcitVratit->setText(pujcka);
    Akce("mnuDBPujcitVratit")->setText(pujcka + Qs("..."));
    Akce("pmnuDBPujcitVratit")->setText(pujcka + Qs("..."));
}

void TfrmMain::mnuZobrNahledClick() {
    const bool zobrazit = !m_p.Setup.Vrat(nastaveni::ZobrazitNahled);
    m_p.Setup.Nastav(nastaveni::ZobrazitNahled, zobrazit);
    Akce("mnuZobrNahled")->setChecked(zobrazit);
    ZobrazNahled();
}

void TfrmMain::AktualizujPrikazy() {
    // Commands on a record need a valid selection, and those that open a dialog also need its page
    // to be registered. Deleting and duplicating open no page, so the selection alone decides.
    const bool vybran = AktualniIndexZaznamu() >= 0;
    const bool editor = JeStrankaRegistrovana("ZaznamAudioVideoKniha");
    const bool pujcka = JeStrankaRegistrovana("Pujcka");
    const QString styl = vybran ? QString() : QStringLiteral("color: #C0C0C0;");
    m_btnUpravitZaznam->setEnabled(vybran && editor);
    m_btnPujcitVratit->setEnabled(vybran && pujcka);
    for (const char* jmeno : {"mnuDBUpravitZaznam", "pmnuDBUpravitZaznam"}) {
        Akce(jmeno)->setEnabled(vybran && editor);
    }
    for (const char* jmeno :
         {"mnuDBVymazatZaznam", "pmnuDBVymazatZaznam", "mnuDBDuplikovatZaznam", "pmnuDBDuplikovatZaznam"}) {
        Akce(jmeno)->setEnabled(vybran);
    }
    for (const char* jmeno : {"mnuDBPujcitVratit", "pmnuDBPujcitVratit"}) {
        Akce(jmeno)->setEnabled(vybran && pujcka);
    }
    // Restoring depends just on the tab here; mnuDBObnovitZaznamClick checks for itself that
    // something is selected.
    const bool smazane = m_p.Db.Zalozka == ZalozkaSmazane;
    Akce("mnuDBObnovitZaznam")->setEnabled(smazane);
    Akce("pmnuDBObnovitZaznam")->setEnabled(smazane);
}

void TfrmMain::AktualizujStav() {
    m_pBottom->NastavText(m_plocha->Seznam()->TextStavu());
}

// --- sections and the status bar ---

void TfrmMain::NastavStatusSekce(const std::string& text, int32_t sekce) {
    m_pBottom->NastavStatusSekce(Qs(text.c_str()), sekce, m_p.Global.AktivniSekce);
}

void TfrmMain::AktivujSekci(int32_t index) {
    // -1 stands for the section used last. The stored number goes through the range check below as
    // well, so a saved 5 with three sections ends up as 0.
    if (index == -1) {
        index = m_p.Setup.Vrat(nastaveni::PosledniSekce);
    }
    if (index < 0 || index >= static_cast<int32_t>(m_p.Global.Sekce.size())) {
        index = 0;
    }
    m_p.Global.AktivniSekce = index;
    m_gPlocha->setCurrentIndex(0);
    m_p.Setup.Nastav(nastaveni::PosledniSekce, index);
    m_pBottom->NastavText(m_pBottom->StatusSekce(index));
}

// The action of a clicked message of the information bar, by its type.
void TfrmMain::labelInfoClick(int32_t typ, int32_t hodnota) {
    // The value is used just by type 1, which passes it to the birthday page. Types without a case
    // do nothing when clicked.
    switch (typ) {
        case 0:
            m_p.OtevriWebovouStranku(std::string(m_p.Setup.Vrat(nastaveni::Homepage).Pohled()), true);
            break;
        case 1:
            if (JeStrankaRegistrovana("Narozeniny")) {
                UniDialog("Narozeniny", hodnota, 0);
            }
            break;
        case 4:
            m_p.OtevriWebovouStranku(std::string(m_p.Setup.Vrat(nastaveni::Novinky_Odkaz).Pohled()), true);
            break;
        default:
            break;
    }
}

// --- record commands ---

void TfrmMain::mnuDBNovyZaznamClick() {
    if (m_p.Db.Pocet() >= TNMediaList::MaxZaznamu) {
        m_p.Zpravy().Zobraz(
            "Nelze přidat další záznam, databáze je plná!\nMaximální počet záznamů je " +
                std::to_string(TNMediaList::MaxZaznamu) +
                ".\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu.",
            "Nelze přidat další záznam", TNIkona::Informace, TNTlacitka::OK);
        return;
    }
    // Reset before the dialog, so that closing it without a choice leaves 0 and not the kind
    // picked last time. Just 1 to 3 lead on to the editor.
    ProstrediDialogu().VysledekDialogu.DruhZaznamu = 0;
    UniDialog("PridatZaznam", 0, 0);
    const int32_t typ = ProstrediDialogu().VysledekDialogu.DruhZaznamu;
    if (typ >= 1 && typ <= 3) {
        mnuDBNovyAudioClick(typ);
    }
}

void TfrmMain::mnuDBNovyAudioClick(int32_t typ) {
    if (!JeStrankaRegistrovana("ZaznamAudioVideoKniha")) {
        return;
    }
    ProstrediDialogu().VysledekDialogu.ZaznamUlozen = false;
    // Index -1 tells the editor that there is no existing record, with the kind in the last
    // argument. Editing passes a real index and that record's own Typ.
    UniDialog("ZaznamAudioVideoKniha", -1, typ);
    if (ProstrediDialogu().VysledekDialogu.ZaznamUlozen) {
        PouzijSloupce();
    }
}

void TfrmMain::mnuDBUpravitZaznamClick() {
    const int32_t index = AktualniIndexZaznamu();
    if (index < 0 || !JeStrankaRegistrovana("ZaznamAudioVideoKniha")) {
        return;
    }
    ProstrediDialogu().VysledekDialogu.ZaznamUlozen = false;
    UniDialog("ZaznamAudioVideoKniha", index, m_p.Db.Zaznamy[static_cast<size_t>(index)].Typ);
    // The flag was cleared before the dialog, so true means a save during this visit. Without one
    // the list is left as it is.
    if (ProstrediDialogu().VysledekDialogu.ZaznamUlozen) {
        PouzijSloupce();
    }
}

void TfrmMain::mnuDBDuplikovatZaznamClick() {
    const int32_t index = AktualniIndexZaznamu();
    if (index < 0) {
        m_p.Zpravy().Chyba("Není vybrána položka k duplikaci!");
        return;
    }
    {
        std::unique_lock zamek(m_p.Db.Zamek);
        // Adding a record may move the others in memory, so both are looked up again by index and
        // no reference is kept across this call.
        const int32_t novy = m_p.Db.Pridej(m_p.Db.Zaznamy[static_cast<size_t>(index)].Typ);
        if (novy < 0 || !m_p.Db.Zaznamy[static_cast<size_t>(novy)].Kopiruj(
                            m_p.Db.Zaznamy[static_cast<size_t>(index)], false)) {
            // Released before the message, so that the lock is not held until the user closes it.
            zamek.unlock();
            m_p.Zpravy().Chyba(
                "Došlo k chybě při přidávání nové položky!\nProgram nemá pravděpodobně dostatek paměti pro "
                "svou "
                "práci.\nUkončete některé programy a opakujte akci. Případně restartujte počítač.");
            return;
        }
        m_p.Db.NastavZmeny(true, true);
    }
    ZobrazZalozku(m_p.Db.Zalozka);
}

void TfrmMain::mnuDBVymazatZaznamClick() {
    std::vector<int32_t> indexy;
    VyberZaznamy(true, indexy);
    if (indexy.empty()) {
        m_p.Zpravy().Chyba("Není vybrána žádná položka k označení!");
        return;
    }
    // Deleting works in two stages. On other tabs a record is just flagged as Smazany and can be
    // restored; on the deleted tab it is removed for good, after a question.
    if (m_p.Db.Zalozka == ZalozkaSmazane) {
        if (m_p.Zpravy().Zobraz("Přejete si trvale odstranit vybrané položky?", "Vymazání", TNIkona::Otaznik,
                                TNTlacitka::AnoNe) != TNOdpoved::Ano) {
            return;
        }
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        std::unique_lock zamek(m_p.Db.Zamek);
        m_p.Db.OznacVse(false);
        // All records are marked first and removed together by Zhustit. Removing them one by one
        // would shift the rest: with 3 and 7 chosen, taking out 3 would turn 7 into 6.
        for (const int32_t i : indexy) {
            m_p.Db.Zaznamy[static_cast<size_t>(i)].KOdstraneni = true;
        }
        m_p.Db.Zhustit();
        m_p.Db.NastavZmeny(true, true);
    } else {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        for (const int32_t i : indexy) {
            m_p.Db.Zaznamy[static_cast<size_t>(i)].Smazany = true;
        }
        m_p.Db.NastavZmeny(true, true);
    }
    ZobrazZalozku(m_p.Db.Zalozka);
}

void TfrmMain::mnuDBObnovitZaznamClick() {
    if (m_p.Db.Zalozka != ZalozkaSmazane) {
        m_p.Zpravy().Chyba("Položky lze obnovovat pouze ze záložky Smazané!");
        return;
    }
    std::vector<int32_t> indexy;
    VyberZaznamy(true, indexy);
    if (indexy.empty()) {
        m_p.Zpravy().Chyba("Není vybrána žádná položka k obnovení!");
        return;
    }
    {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        for (const int32_t i : indexy) {
            // Clearing the flag is enough, since the first stage of deleting left the record's
            // data in place. The new build then moves it off the deleted tab.
            m_p.Db.Zaznamy[static_cast<size_t>(i)].Smazany = false;
        }
        m_p.Db.NastavZmeny(true, true);
    }
    ZobrazZalozku(m_p.Db.Zalozka);
}

// --- layout commands ---

void TfrmMain::mnuSidebarClick(int32_t pozice) {
    // PouzijSidebar takes no argument, so the setting must be written before the call. The other
    // layout commands here follow the same order.
    m_p.Setup.Nastav(nastaveni::PoziceSidebaru2, pozice);
    PouzijSidebar();
}

void TfrmMain::mnuZobrazitStavovyRadekClick() {
    // Toggled from what is actually on screen and not from the stored setting, so one click always
    // has a visible effect on the bar's state.
    m_p.Setup.Nastav(nastaveni::ZobrazovatStavovyRadek, !m_pBottom->JeZobrazen());
    PouzijStavovyRadek();
}

void TfrmMain::mnuZobrDoporucitClick() {
    const bool zobrazit = !m_p.Setup.Vrat(nastaveni::ZobrazovatOdkazDoporucitProgramZnamemu);
    m_p.Setup.Nastav(nastaveni::ZobrazovatOdkazDoporucitProgramZnamemu, zobrazit);
    PouzijDoporuceni();
}

void TfrmMain::mnuPovolitZvukClick() {
    const bool zapnuto = !m_p.Setup.Vrat(nastaveni::PovolitZvuk);
    m_p.Setup.Nastav(nastaveni::PovolitZvuk, zapnuto);
    Akce("mnuPovolitZvuk")->setChecked(zapnuto);
    // The sound object may be absent; the choice is still stored and the menu still marked.
    if (m_zvuk) {
        m_zvuk->NastavPovoleno(zapnuto);
    }
}

bool TfrmMain::UniDialog(const std::string& stranka, int32_t index, int32_t druh) {
    const bool ulozeno = m_dialogy->UniDialog(stranka, this, index, druh);
    // Brings the main window back to the front once the dialog has returned. Details such as the
    // chosen kind or a saved record travel through VysledekDialogu and not through the return
    // value.
    activateWindow();
    return ulozeno;
}

}  // namespace diskotar
