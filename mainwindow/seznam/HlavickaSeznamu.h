#pragma once

#include <QHeaderView>
#include <QList>
#include <vector>

namespace diskotar {

class TNSloupce;

// The header header2Seznam above the record list: one section per visible column
// of the display mode's set. It shows the set and reports what the user did; the
// set itself is changed by the main window.
class HlavickaSeznamu : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int Vyska = 21;

    explicit HlavickaSeznamu(QWidget* rodic = nullptr);

    // ZobrazVHlavicce: the sections anew from the visible columns, the sort column's
    // caption ending in "+" (ascending) or "-" (descending), the widths, clicks only on
    // sortable columns and fixed widths for the columns that may not be resized.
    // nullptr leaves no section.
    void ZobrazVHlavicce(const TNSloupce* sloupce);
    // The index in the set of the column a section shows, -1 for none.
    int IndexSloupce(int sekce) const;
    // The widths of the sections in order, for taking them back into the set.
    QList<int> Sirky() const;

signals:
    // A click on the section of a sortable column; the column's index in the set.
    void SloupecKliknut(int indexSloupce);
    // The user changed a section's width; the widths of all sections in order.
    void SirkyZmeneny(const QList<int>& sirky);
    // The header itself changed its width.
    void VelikostZmenena(int sirka);

protected:
    void mousePressEvent(QMouseEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

private:
    class Popisky;

    Popisky* m_popisky;
    std::vector<int> m_sloupce;  // the set's index of each section's column
    std::vector<bool> m_raditelne;
    bool m_plneni = false;
};

}  // namespace diskotar
