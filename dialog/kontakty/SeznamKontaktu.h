#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

namespace diskotar {

class TNIndexyKontaktu;
class TNKontakty;

// The contacts of the address book's index, one row each: the rows are read from the
// address book when drawn, so a list of any length costs only the rows on the screen.
class ModelKontaktu : public QAbstractListModel {
    Q_OBJECT
public:
    // The contact's telephone, drawn under its name.
    static constexpr int RoleTelefonu = Qt::UserRole + 1;

    ModelKontaktu(const TNKontakty& kontakty, const TNIndexyKontaktu& index, QObject* rodic = nullptr);

    // After the index was rebuilt.
    void Obnov();
    // The contact index of a row, -1 when the row is not in the index.
    int32_t Kontakt(int radek) const;

    int rowCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const TNKontakty& m_kontakty;
    const TNIndexyKontaktu& m_index;
};

// A contact row: the full name in Arial 12 and the telephone in Arial 10 below it, a
// line along the bottom edge, the selection in the colours of the program's lists.
class DelegatKontaktu : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int VyskaRadku = 44;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
};

}  // namespace diskotar
