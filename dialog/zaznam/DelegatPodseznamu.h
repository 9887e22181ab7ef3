#pragma once

#include <QStyledItemDelegate>
#include <vector>

class QHeaderView;
class QListView;

namespace diskotar {

// One column of a sub-list row: the item role that holds its text and how it is written.
struct TNSloupecPodseznamu {
    int Role = Qt::DisplayRole;
    bool Tucne = false;
    bool Vlevo = true;
};

// Draws the rows of the record editor's sub-lists like the main window's list: the
// selected or current row in the selection colour by focus, the cells through
// PozadiSloupce and TextRec, an optional second line under the columns, and the
// separator line along the last pixel line of the row.
class DelegatPodseznamu : public QStyledItemDelegate {
public:
    // Without a header the only column spans the row; with one, the columns take the
    // widths of its sections.
    DelegatPodseznamu(QListView& seznam, int vyskaRadku, std::vector<TNSloupecPodseznamu> sloupce,
                      const QHeaderView* hlavicka = nullptr, int roleDruheRadky = -1);

    void paint(QPainter* painter, const QStyleOptionViewItem& volba, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& volba, const QModelIndex& index) const override;

private:
    const QListView& m_seznam;
    const int m_vyskaRadku;
    const std::vector<TNSloupecPodseznamu> m_sloupce;
    const QHeaderView* m_hlavicka;
    const int m_roleDruheRadky;
};

}  // namespace diskotar
