/*
 * Shows the address book as a list: the model leads a row through the index to a contact and reads
 * its name and telephone on request, and the delegate paints the two as one row of fixed height.
 * The model keeps references and copies no contacts, so the address book and the index must
 * outlive it. Whoever rebuilds the index calls Obnov, which makes attached views drop their old
 * rows.
 */
#include "dialog/kontakty/SeznamKontaktu.h"

#include <QPainter>

#include "contacts/TNIndexyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "gui/KresleniBunek.h"
#include "gui/TextQt.h"

namespace diskotar {

ModelKontaktu::ModelKontaktu(const TNKontakty& kontakty, const TNIndexyKontaktu& index, QObject* rodic)
    : QAbstractListModel(rodic), m_kontakty(kontakty), m_index(index) {}

void ModelKontaktu::Obnov() {
    beginResetModel();
    endResetModel();
}

// Checks both steps, the row and the contact it leads to. With Polozky {4, 9} and five contacts,
// row 0 gives 4, while row 1 gives -1 because 9 is past the end.
int32_t ModelKontaktu::Kontakt(int radek) const {
    if (radek < 0 || radek >= static_cast<int>(m_index.Polozky.size())) {
        return -1;
    }
    const int32_t k = m_index.Polozky[static_cast<size_t>(radek)];
    return k >= 0 && k < m_kontakty.Pocet() ? k : -1;
}

int ModelKontaktu::rowCount(const QModelIndex& rodic) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return rodic.isValid() ? 0 : static_cast<int>(m_index.Polozky.size());
}

QVariant ModelKontaktu::data(const QModelIndex& index, int role) const {
    const int32_t k = Kontakt(index.row());
    if (k < 0) {
        return {};
    }
    const TNKontakt& c = m_kontakty.Kontakty[static_cast<size_t>(k)];
    if (role == Qt::DisplayRole) {
        return NaQString(c.CeleJmeno);
    }
    if (role == RoleTelefonu) {
        return NaQString(c.MobilniTelefon);
    }
    return {};
}

void DelegatKontaktu::paint(QPainter* p, const QStyleOptionViewItem& volby, const QModelIndex& index) const {
    p->save();
    const QRect& r = volby.rect;
    const bool vybrany = volby.state & QStyle::State_Selected;
    const bool fokus = volby.state & QStyle::State_HasFocus || (volby.widget && volby.widget->hasFocus());
    QColor text = Qt::black;
    if (vybrany && fokus) {
        p->fillRect(r, QColor(BarvaVyberu));
        text = Qt::white;
    } else if (vybrany) {
        p->fillRect(r, QColor(BarvaVyberuBezFokusu));
    } else {
        p->fillRect(r, volby.palette.base());
    }
    p->setPen(text);
    QFont jmeno(QStringLiteral("Arial"));
    jmeno.setPixelSize(16);
    p->setFont(jmeno);
    p->drawText(QRect(r.left() + 6, r.top() + 4, r.width() - 12, 20), Qt::AlignLeft | Qt::AlignVCenter,
                index.data(Qt::DisplayRole).toString());
    QFont telefon(QStringLiteral("Arial"));
    telefon.setPixelSize(13);
    p->setFont(telefon);
    // The telephone takes pixels 25 to 40 of the 44, under the name at 4 to 23 and clear of the
    // line at 43.
    p->drawText(QRect(r.left() + 8, r.top() + 25, r.width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
                index.data(ModelKontaktu::RoleTelefonu).toString());
    p->setPen(QColor(BarvaOddelovace));
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p->restore();
}

QSize DelegatKontaktu::sizeHint(const QStyleOptionViewItem& volby, const QModelIndex&) const {
    return {volby.rect.width(), VyskaRadku};
}

}  // namespace diskotar
