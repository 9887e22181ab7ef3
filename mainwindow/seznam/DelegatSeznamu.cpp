/*
 * Paints a whole row of the record list at once, looking only at the index's row and not at its
 * column. The background comes first, then the visible columns from left to right, each moving x
 * on by its width, and the separator last. A column's key decides whether it shows a type icon, a
 * preview or text. Records and columns come from the model, the current row and the focus from the
 * list view, which must outlive the delegate.
 */
#include "mainwindow/seznam/DelegatSeznamu.h"

#include <QAbstractItemView>
#include <QPainter>
#include <algorithm>

#include "catalogue/TNMediaList.h"
#include "catalogue/TextBunky.h"
#include "gui/KresleniBunek.h"
#include "gui/Obrazky.h"
#include "gui/TextQt.h"
#include "mainwindow/seznam/ModelSeznamu.h"
#include "mainwindow/seznam/PrehledyObalu.h"

namespace diskotar {

DelegatSeznamu::DelegatSeznamu(const ModelSeznamu& model, const QAbstractItemView& seznam,
                               PrehledyObalu& nahledy, QObject* rodic)
    : QAbstractItemDelegate(rodic), m_model(model), m_seznam(seznam), m_nahledy(nahledy) {}

QSize DelegatSeznamu::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The width does not matter: a row always spans the list.
    return {1, m_vyskaRadku};
}

void DelegatSeznamu::paint(QPainter* painter, const QStyleOptionViewItem& volba,
                           const QModelIndex& index) const {
    QPainter& p = *painter;
    const QRect radek = volba.rect;
    // The current row is painted as selected even when the selection does not contain it. Without
    // a current index its row is -1, which matches no row.
    const bool vybrany =
        volba.state.testFlag(QStyle::State_Selected) || index.row() == m_seznam.currentIndex().row();
    const bool fokus = m_seznam.hasFocus();

    p.save();
    // A column set from a file may ask for less height than an icon needs; nothing
    // may spill into the next row.
    p.setClipRect(radek, Qt::IntersectClip);
    if (vybrany) {
        p.fillRect(radek, QColor(fokus ? BarvaVyberu : BarvaVyberuBezFokusu));
    } else {
        p.fillRect(radek, Qt::white);
    }

    const TNMediaItem* zaznam = m_model.Zaznam(index.row());
    const TNSloupce* sloupce = m_model.Sloupce();
    // Without a record or a column set the row still gets its background and separator.
    if (zaznam != nullptr && sloupce != nullptr) {
        const TNMediaList& db = *m_model.Databaze();
        const QFont normalni = volba.font;
        QFont tucne = normalni;
        tucne.setBold(true);
        // Remembers which font the painter holds, so it is switched only when the weight changes.
        bool jeTucne = false;
        p.setFont(normalni);
        const int vyskaTextu = std::max(1, radek.height() - 2);
        int x = radek.left();
        for (const TNSloupec& s : sloupce->Sloupce) {
            if (!s.Viditelny) {
                continue;
            }
            // A negative width would move the following columns back to the left.
            const int sirka = std::max(0, s.Sirka);
            PozadiSloupce(p, x, sirka, vybrany, fokus, s.RaditPodle, radek);
            const TNKlicSloupce klic = KlicSloupce(s.Klic.Pohled());
            if (klic == TNKlicSloupce::Typ) {
                const QImage& ikona = Obrazky::Typ(zaznam->Typ);
                if (!ikona.isNull()) {
                    p.drawImage(x + 2, radek.top() + 3, ikona);
                }
            } else if (klic == TNKlicSloupce::Nahled) {
                if (const QImage* nahled = m_nahledy.Prehled(*zaznam, true)) {
                    p.drawImage(x + 4, radek.top() + 2, *nahled);
                }
            } else if (klic != TNKlicSloupce::Nezname) {
                // At least one and at most two lines are drawn: a Radku of 0 gives one, 5 gives
                // two.
                for (int cara = 1; cara <= std::max(1, std::min(s.Radku, 2)); ++cara) {
                    const TNTextBunky bunka = TextBunky(*zaznam, db.Pujcky, klic, cara, s.Radku,
                                                        m_model.FormatDatumu(), &db.Zaznamy);
                    if (bunka.Text.empty()) {
                        continue;
                    }
                    if (bunka.Tucne != jeTucne) {
                        p.setFont(bunka.Tucne ? tucne : normalni);
                        jeTucne = bunka.Tucne;
                    }
                    // The position depends on the line number alone, so the second line keeps its
                    // place when the first is empty.
                    const int y = radek.top() + 2 + (cara - 1) * m_vyskaCary;
                    TextRec(p, x, y, s.ZarovnaniVlevo, NaQString(bunka.Text), vyskaTextu, sirka);
                }
            }
            // A column with an unknown key also takes its width, so the columns after it stay in
            // position.
            x += sirka;
        }
    }

    p.setPen(QColor(BarvaOddelovace));
    // The bottom of a QRect is its last pixel row, so the line lies inside the clip and covers
    // whatever the cells drew there.
    p.drawLine(radek.left(), radek.bottom(), radek.right(), radek.bottom());
    p.restore();
}

}  // namespace diskotar
