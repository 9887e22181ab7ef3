/*
 * Keeps the tabs, the list with its header, the filters and the search field in step with the
 * database. Signals of the controls lead to methods that change columns, filters or the search
 * text, and a change of what is listed ends in ZobrazZalozku, which selects the tab, rebuilds its
 * records and fills the list. A search runs in the worker: Najdi requests it, and the callbacks
 * set in NastavHledani bring back progress and results.
 */
#include "mainwindow/PrikazyZalozek.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolTip>
#include <algorithm>
#include <numeric>
#include <optional>

#include "catalogue/Hledani.h"
#include "catalogue/THledani.h"
#include "catalogue/Zalozky.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/Pracovnici.h"
#include "mainwindow/RezimyOkna.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/seznam/HlavickaSeznamu.h"
#include "mainwindow/seznam/ModelSeznamu.h"
#include "mainwindow/seznam/PlochaSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

namespace {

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

PrikazyZalozek::PrikazyZalozek(TNProstredi& p, const TNOvladaceZalozek& o, PracovniciOkna& pracovnici,
                               std::function<void()> poZobrazeni)
    : m_p(p), m_o(o), m_pracovnici(pracovnici), m_poZobrazeni(std::move(poZobrazeni)) {
    PripojOvladace();
    NastavHledani();
}

PrikazyZalozek::~PrikazyZalozek() {
    // The lambdas hold this, but their context objects are the controls, which may live longer.
    // Without disconnecting, a later signal would call into a destroyed object.
    for (const QMetaObject::Connection& spojeni : m_spojeni) {
        QObject::disconnect(spojeni);
    }
}

void PrikazyZalozek::PripojOvladace() {
    m_spojeni.push_back(
        QObject::connect(m_o.Zalozky, &QTabBar::currentChanged, m_o.Zalozky, [this](int zalozka) {
            // A change made by ZobrazZalozku itself is ignored, and so is -1, which Qt sends when
            // no tab is current.
            if (!m_zmenaZalozkyProgramem && zalozka >= 0) {
                ZobrazZalozku(zalozka);
            }
        }));
    HlavickaSeznamu* hlavicka = m_o.Plocha->Hlavicka();
    m_spojeni.push_back(QObject::connect(hlavicka, &HlavickaSeznamu::SloupecKliknut, hlavicka,
                                         [this](int sloupec) { KliknutiNaSloupec(sloupec); }));
    m_spojeni.push_back(
        QObject::connect(hlavicka, &HlavickaSeznamu::SirkyZmeneny, hlavicka, [this](const QList<int>& sirky) {
            ZmenaSirekSloupcu(std::vector<int32_t>(sirky.begin(), sirky.end()));
        }));
    m_spojeni.push_back(QObject::connect(hlavicka, &HlavickaSeznamu::VelikostZmenena, hlavicka,
                                         [this](int sirka) { ZmenaSirkyHlavicky(sirka); }));
    // activated comes only from the user's choice, so the setCurrentIndex calls in ZrusFiltr and
    // VychoziVolby do not land here.
    m_spojeni.push_back(
        QObject::connect(m_o.Filtr, &QComboBox::activated, m_o.Filtr, [this](int) { ZmenaFiltru(); }));
    m_spojeni.push_back(QObject::connect(m_o.FiltrPujcene, &QComboBox::activated, m_o.FiltrPujcene,
                                         [this](int) { ZmenaFiltruPujcek(); }));
    m_spojeni.push_back(
        QObject::connect(m_o.Hledat, &QLineEdit::textChanged, m_o.Hledat, [this] { ZmenaHledaneho(); }));
    m_spojeni.push_back(
        QObject::connect(m_o.Hledat, &QLineEdit::returnPressed, m_o.Hledat, [this] { Najdi(); }));
    m_spojeni.push_back(QObject::connect(m_o.Najit, &QPushButton::clicked, m_o.Najit, [this] { Najdi(); }));
}

// A database named Filmy shows as "[Smazané] Filmy" on the deleted tab and as plain "Filmy" on the
// database tab, whose prefix is empty.
void PrikazyZalozek::NastavNadpisZalozky(int32_t zalozka) {
    m_o.Nadpis->NastavText(Qs(PredponaZalozky(zalozka)) + NaQString(m_p.Db.NazevDatabaze));
}

// zaznam is an index into the database's records, not a row; a negative one keeps the tab's own
// position. A tab number out of range falls back to the database tab.
void PrikazyZalozek::ZobrazZalozku(int32_t zalozka, int32_t zaznam) {
    if (zalozka < 0 || zalozka >= PocetZalozek) {
        zalozka = ZalozkaDatabaze;
    }
    m_p.Setup.Nastav(nastaveni::ZalozkaMediaListu, zalozka);
    if (m_o.Zalozky->currentIndex() != zalozka) {
        // setCurrentIndex emits currentChanged at once. Without the flag the tab would be built
        // twice, the first time without zaznam.
        m_zmenaZalozkyProgramem = true;
        m_o.Zalozky->setCurrentIndex(zalozka);
        m_zmenaZalozkyProgramem = false;
    }
    NastavNadpisZalozky(zalozka);
    m_p.Db.Zalozka = zalozka;
    const int32_t rezim = Cislo(RezimZobrazeni(m_p.Setup));
    {
        // Optional, so that the hourglass appears only from 5001 records up and still ends with
        // this block.
        std::optional<TNPresypaciHodiny> hodiny;
        if (m_p.Db.Pocet() > 5000) {
            hodiny.emplace(m_p.Platforma.Hodiny);
        }
        SestavZalozku(m_p.Db, rezim, &m_p.Zpravy());
    }
    TNFiltr& filtr = m_p.Db.Filtry[static_cast<size_t>(zalozka)];
    if (zaznam >= 0) {
        for (size_t radek = 0; radek < filtr.Polozky.size(); ++radek) {
            // Filters and sorting make row and record index differ, so the row has to be searched
            // for. A record the filter hides is not found, and the position stays as it was.
            if (filtr.Polozky[radek].Index == zaznam) {
                filtr.AktualniRadek = static_cast<int32_t>(radek);
                // The remembered top row belongs to the old position and is dropped with it.
                filtr.HorniRadek = -1;
                break;
            }
        }
    }
    m_o.Plocha->NastavRezim(rezim);
    SeznamZaznamu* seznam = m_o.Plocha->Seznam();
    seznam->PrizpusobVyskuRadku();
    seznam->Naplnit(static_cast<int32_t>(filtr.Polozky.size()), m_p.Platforma.Hodiny);
    // The position can be restored only once the list has its mode, row height and rows.
    seznam->ObnovPozici();
    if (m_poZobrazeni) {
        m_poZobrazeni();
    }
}

void PrikazyZalozek::PouzijSloupce(int32_t zaznam) {
    m_o.Plocha->NastavRezim(Cislo(RezimZobrazeni(m_p.Setup)));
    m_o.Plocha->ZobrazVHlavicce();
    ZobrazZalozku(m_p.Db.Zalozka, zaznam);
}

int32_t PrikazyZalozek::AktualniZaznam() const {
    const SeznamZaznamu* seznam = m_o.Plocha->Seznam();
    return seznam->Model().IndexZaznamu(seznam->AktualniRadek());
}

std::vector<int32_t> PrikazyZalozek::ZobrazeneZaznamy() const {
    const SeznamZaznamu* seznam = m_o.Plocha->Seznam();
    std::vector<int32_t> radky = seznam->OznaceneRadky();
    // A single selected row is treated as no selection, and the result is the whole tab: with 5
    // rows, radky becomes 0 to 4, overwriting the one entry it had.
    if (radky.size() < 2) {
        radky.resize(static_cast<size_t>(seznam->Model().rowCount()));
        std::iota(radky.begin(), radky.end(), 0);
    }
    std::vector<int32_t> indexy;
    indexy.reserve(radky.size());
    for (const int32_t radek : radky) {
        // Rows without a valid record are left out, so the result may be shorter than the
        // selection.
        if (const int32_t i = seznam->Model().IndexZaznamu(radek); i >= 0 && i < m_p.Db.Pocet()) {
            indexy.push_back(i);
        }
    }
    return indexy;
}

void PrikazyZalozek::PrizpusobSirceHlavicky() {
    SloupceRezimu().PrizpusobSirku(m_o.Plocha->Hlavicka()->width());
}

void PrikazyZalozek::VyprazdniSeznam() {
    m_o.Plocha->Seznam()->Naplnit(0);
}

void PrikazyZalozek::ObnovPohled() {
    // The second argument passes the present changed flag back, so a mere refresh does not mark
    // the database as changed.
    m_p.Db.NastavZmeny(true, m_p.Db.Zmenena);
    ZobrazZalozku(m_p.Db.Zalozka);
}

// The reference leads into the database's own columns, one set for each display mode, so what
// callers change through it belongs to the current mode only.
TNSloupce& PrikazyZalozek::SloupceRezimu() {
    return m_p.Db.Sloupce[static_cast<size_t>(Cislo(RezimZobrazeni(m_p.Setup)))];
}

void PrikazyZalozek::DalsiZalozka() {
    ZobrazZalozku(diskotar::DalsiZalozka(m_p.Db.Zalozka));
}

void PrikazyZalozek::PredchoziZalozka() {
    ZobrazZalozku(diskotar::PredchoziZalozka(m_p.Db.Zalozka));
}

void PrikazyZalozek::KliknutiNaSloupec(int32_t sloupec) {
    TNSloupce& sloupce = SloupceRezimu();
    // A click outside the known columns, or on one that cannot be sorted, changes nothing.
    if (sloupec < 0 || sloupec >= sloupce.Pocet() ||
        !sloupce.Sloupce[static_cast<size_t>(sloupec)].Raditelny) {
        return;
    }
    sloupce.NastavRazeni(sloupec);
    m_p.Db.NastavZmeny(true, m_p.Db.Zmenena);
    PouzijSloupce();
}

void PrikazyZalozek::ZmenaSirekSloupcu(const std::vector<int32_t>& sirky) {
    SloupceRezimu().PrevezmiSirky(sirky);
    // Widths the user dragged count as a change to save. The records stay the same, so repainting
    // is enough and the tab is not rebuilt.
    m_p.Db.NastavZmeny(false, true);
    m_o.Plocha->Seznam()->viewport()->update();
}

void PrikazyZalozek::ZmenaSirkyHlavicky(int32_t sirka) {
    // The widest column follows the window's width; that is the window's layout, not a
    // change the user made to the database, and every start or resize of the window would
    // otherwise ask to save it. The widths go to the file with the next save.
    SloupceRezimu().PrizpusobSirku(sirka);
    m_o.Plocha->ZobrazVHlavicce();
    m_o.Plocha->Seznam()->viewport()->update();
}

void PrikazyZalozek::ZmenaFiltru() {
    NastavFiltrTypu(m_p.Db, m_o.Filtr->currentIndex());
    ZobrazZalozku(m_p.Db.Zalozka);
}

void PrikazyZalozek::ZmenaFiltruPujcek() {
    NastavFiltrPujcek(m_p.Db, m_o.FiltrPujcene->currentIndex());
    ZobrazZalozku(m_p.Db.Zalozka);
}

void PrikazyZalozek::ZrusFiltr() {
    // Setting the boxes does not touch the database's filters, so these are cleared separately,
    // and one rebuild covers both.
    m_o.Filtr->setCurrentIndex(0);
    m_o.FiltrPujcene->setCurrentIndex(0);
    diskotar::ZrusFiltr(m_p.Db);
    ZobrazZalozku(m_p.Db.Zalozka);
}

void PrikazyZalozek::VychoziVolby() {
    m_o.Hledat->clear();
    // Clearing a field that is already empty emits no textChanged, so the button's state is
    // renewed explicitly.
    ZmenaHledaneho();
    m_o.KdeHledat->setCurrentIndex(0);
    m_o.Filtr->setCurrentIndex(0);
    m_o.FiltrPujcene->setCurrentIndex(0);
}

void PrikazyZalozek::ZmenaHledaneho() {
    QLineEdit* pole = m_o.Hledat;
    // A character the database cannot hold is refused at once, with a word why.
    const QString text = pole->text();
    if (const qsizetype chybny = PrvniNepodporovanyZnak(text); chybny >= 0) {
        QString opraveny;
        for (const QChar znak : text) {
            // Characters are tested one at a time, so a pair of surrogates would be split; both
            // halves are dropped.
            if (!znak.isSurrogate() && PrvniNepodporovanyZnak(QString(znak)) < 0) {
                opraveny += znak;
            }
        }
        // The cursor returns to where the refused character stood: if "abxc" has its unsupported
        // character at index 2, the text becomes "abc" with the cursor at 2.
        const int kurzor = static_cast<int>(std::min<qsizetype>(chybny, opraveny.size()));
        // setText emits textChanged, so this method runs again on the corrected text and sets the
        // button there; the return below ends only the outer run.
        pole->setText(opraveny);
        pole->setCursorPosition(kurzor);
        QToolTip::showText(pole->mapToGlobal(QPoint(0, pole->height())),
                           Qs("Tento znak nelze v databázi uložit, a proto ani vyhledat."), pole);
        return;
    }
    const bool dost = text.size() >= 2;
    m_o.Najit->setEnabled(dost);
    m_o.Najit->setToolTip(dost ? Qs("Klikněte pro vyhledání výrazu.")
                               : Qs("Nejprve zadejte minimálně dvoupísmenný hledaný výraz."));
}

void PrikazyZalozek::Najdi() {
    const QString text = m_o.Hledat->text();
    // Enter gets here even while the button is disabled, so the length is checked again.
    if (text.size() < 2) {
        m_p.Zpravy().Chyba("Pro hledání zadejte nejméně dva znaky!", "Chyba");
        m_o.Hledat->setFocus();
        return;
    }
    const std::optional<TNString> hledany = ZQString(text);
    if (!hledany) {
        return;
    }
    // The search tab is shown before the request, so progress and results arrive over it.
    ZobrazZalozku(ZalozkaHledani);
    m_p.Db.HledaniAktivni = false;
    m_pracovnici.SpustHledani();
    // The worker has to be started before it is asked for, and it may still be null; then no
    // request is made.
    if (THledani* hledani = m_pracovnici.Hledani()) {
        hledani->Pozadej(*hledany, m_o.KdeHledat->currentIndex());
    }
}

void PrikazyZalozek::NastavHledani() {
    TNVysledkyHledani vysledky;
    vysledky.Zacatek = [this](int32_t maximum) {
        QProgressBar* progres = m_o.Progres;
        progres->setRange(0, std::max(0, maximum));
        progres->setValue(0);
        // Leaves 20 pixels on either side: a width of 400 gives a bar of 360, and a parent under
        // 40 gives 0 instead of a negative width.
        progres->setGeometry(20, 20, std::max(0, m_o.PodProgresem->width() - 40), 18);
        progres->show();
        progres->raise();
    };
    vysledky.Prubeh = [this](int32_t pozice) {
        // A negative position is the signal to hide the bar without a result.
        if (pozice < 0) {
            m_o.Progres->hide();
            return;
        }
        m_o.Progres->setValue(pozice);
    };
    vysledky.Konec = [this](std::vector<int32_t> ids) {
        m_o.Progres->setValue(m_o.Progres->maximum());
        m_o.Progres->hide();
        // The result has to be in the database first, because ZobrazZalozku builds the search tab
        // from there.
        PouzijVysledek(m_p.Db, ids);
        m_p.Db.Zalozka = ZalozkaHledani;
        ZobrazZalozku(ZalozkaHledani);
        m_o.Plocha->Seznam()->setFocus();
    };
    m_pracovnici.NastavHledani(m_p.Db, std::move(vysledky));
}

}  // namespace diskotar
