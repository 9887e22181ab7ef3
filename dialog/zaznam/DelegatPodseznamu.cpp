/*
 * Paints one sub-list row in layers: the background, the cells from left to right, an optional
 * second line and finally the separator. The column texts come from the item roles given to the
 * constructor, and the widths are read from the header at each paint, so the list must be
 * repainted when a section is resized. The row height is fixed.
 */
#include "dialog/zaznam/DelegatPodseznamu.h"

#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "gui/KresleniBunek.h"

namespace diskotar {

DelegatPodseznamu::DelegatPodseznamu(QListView& seznam, int vyskaRadku,
                                     std::vector<TNSloupecPodseznamu> sloupce, const QHeaderView* hlavicka,
                                     int roleDruheRadky)
    : QStyledItemDelegate(&seznam),
      m_seznam(seznam),
      m_vyskaRadku(vyskaRadku),
      m_sloupce(std::move(sloupce)),
      m_hlavicka(hlavicka),
      m_roleDruheRadky(roleDruheRadky) {}

QSize DelegatPodseznamu::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The width does not matter: a row always spans the list.
    return {1, m_vyskaRadku};
}

void DelegatPodseznamu::paint(QPainter* painter, const QStyleOptionViewItem& volba,
                              const QModelIndex& index) const {
    QPainter& p = *painter;
    const QRect radek = volba.rect;
    const bool vybrany =
        volba.state.testFlag(QStyle::State_Selected) || index.row() == m_seznam.currentIndex().row();
    const bool fokus = m_seznam.hasFocus();

    p.save();
    p.setClipRect(radek, Qt::IntersectClip);
    // Fills the whole row first, so the area to the right of the last column also gets the row's
    // colour.
    PozadiSloupce(p, radek.left(), radek.width(), vybrany, fokus, false, radek);
    const QFont normalni = volba.font;
    QFont tucne = normalni;
    tucne.setBold(true);
    // Two pixels less than the row, to match the offset of 2 from its top: a row of 22 leaves 20.
    // The minimum of 1 covers very low rows.
    const int vyskaTextu = std::max(1, radek.height() - 2);
    int x = radek.left();
    for (size_t i = 0; i < m_sloupce.size(); ++i) {
        const TNSloupecPodseznamu& s = m_sloupce[i];
        const int sirka =
            m_hlavicka != nullptr ? m_hlavicka->sectionSize(static_cast<int>(i)) : radek.width();
        PozadiSloupce(p, x, sirka, vybrany, fokus, false, radek);
        p.setFont(s.Tucne ? tucne : normalni);
        TextRec(p, x, radek.top() + 2, s.Vlevo, index.data(s.Role).toString(), vyskaTextu, sirka);
        x += sirka;
    }
    if (m_roleDruheRadky >= 0) {
        p.setFont(normalni);
        // Starts one line of the normal font lower and spans all the columns together: x has
        // advanced past the last one, so x - radek.left() is their total width.
        TextRec(p, radek.left(), radek.top() + VyskaCary(normalni) + 2, true,
                index.data(m_roleDruheRadky).toString(), vyskaTextu, x - radek.left());
    }
    p.setPen(QColor(BarvaOddelovace));
    // Drawn last, so no cell background covers it.
    p.drawLine(radek.left(), radek.bottom(), radek.right(), radek.bottom());
    p.restore();
}

}  // namespace diskotar
