#pragma once

#include <QMetaObject>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QWidget;

namespace diskotar {

class PlochaSeznamu;
class PracovniciOkna;
class StinovanyNadpis;
class TNSloupce;
class TNProstredi;

// The controls of the record list's tabs, filter and search, made by the window's layout.
struct TNOvladaceZalozek {
    QTabBar* Zalozky = nullptr;
    StinovanyNadpis* Nadpis = nullptr;
    PlochaSeznamu* Plocha = nullptr;
    // The progress of a running search lies over this widget.
    QWidget* PodProgresem = nullptr;
    QProgressBar* Progres = nullptr;
    QLineEdit* Hledat = nullptr;
    QComboBox* KdeHledat = nullptr;
    QPushButton* Najit = nullptr;
    QComboBox* Filtr = nullptr;
    QComboBox* FiltrPujcene = nullptr;
};

// The tabs of the record list with their filters, the header's sorting and widths, and
// the search: its requests and its results, on the search thread of the window's workers.
// Every change ends with the tab shown again, after
// which poZobrazeni tells the window (commands, preview and status follow the row).
class PrikazyZalozek {
public:
    // The workers must outlive the group: its results come back through them.
    PrikazyZalozek(TNProstredi& p, const TNOvladaceZalozek& o, PracovniciOkna& pracovnici,
                   std::function<void()> poZobrazeni);
    ~PrikazyZalozek();
    PrikazyZalozek(const PrikazyZalozek&) = delete;
    PrikazyZalozek& operator=(const PrikazyZalozek&) = delete;

    // Rebuilds the tab when it is stale and shows it; an unknown tab is the database.
    // With a record index, that record's row becomes current and is scrolled into view
    // when the tab shows it (a record just added or edited).
    void ZobrazZalozku(int32_t zalozka, int32_t zaznam = -1);
    void NastavNadpisZalozky(int32_t zalozka);
    // The columns of the current display mode into the header, then the current tab.
    void PouzijSloupce(int32_t zaznam = -1);
    // The catalogue index of the record in the list's current row; -1 when there is none.
    int32_t AktualniZaznam() const;
    // The catalogue indexes of the selected rows when several are selected, else of every
    // row of the current tab, in the list's order.
    std::vector<int32_t> ZobrazeneZaznamy() const;
    // Fits the current mode's columns to the header's width, as its resizing does.
    void PrizpusobSirceHlavicky();
    // The catalogue was replaced: the list shows no row of the records that are gone
    // until the columns and the tab are applied again.
    void VyprazdniSeznam();
    // The catalogue changed outside the current view: rebuild and show the current tab.
    void ObnovPohled();

    void DalsiZalozka();
    void PredchoziZalozka();

    void KliknutiNaSloupec(int32_t sloupec);
    void ZmenaSirekSloupcu(const std::vector<int32_t>& sirky);
    void ZmenaSirkyHlavicky(int32_t sirka);

    void ZmenaFiltru();
    void ZmenaFiltruPujcek();
    void ZrusFiltr();
    // Empties the search field and puts every choice back to its first item.
    void VychoziVolby();

    void ZmenaHledaneho();
    void Najdi();

private:
    void PripojOvladace();
    // What the search thread's reports do here.
    void NastavHledani();
    // The column set of the current display mode.
    TNSloupce& SloupceRezimu();

    TNProstredi& m_p;
    TNOvladaceZalozek m_o;
    PracovniciOkna& m_pracovnici;
    std::function<void()> m_poZobrazeni;
    bool m_zmenaZalozkyProgramem = false;
    // The controls outlive the group; their signals must not reach it once it is gone.
    std::vector<QMetaObject::Connection> m_spojeni;
};

}  // namespace diskotar
