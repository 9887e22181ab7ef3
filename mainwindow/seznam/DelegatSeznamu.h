#pragma once

#include <QAbstractItemDelegate>
#include <QColor>

class QAbstractItemView;

namespace diskotar {

class ModelSeznamu;
class PrehledyObalu;

// Draws one row of the record list: the row background by selection and focus,
// then each visible column of the display mode's set (background, then its text,
// kind icon or thumbnail) and the separator line along the row's last pixel line.
class DelegatSeznamu : public QAbstractItemDelegate {
public:
    static constexpr QRgb BarvaVyberu = 0x316AC5;
    static constexpr QRgb BarvaVyberuBezFokusu = 0xEFEBD7;
    static constexpr QRgb BarvaRazeni = 0xF5F5F5;
    static constexpr QRgb BarvaOddelovace = 0xEFEBD7;

    DelegatSeznamu(const ModelSeznamu& model, const QAbstractItemView& seznam, PrehledyObalu& nahledy,
                   QObject* rodic = nullptr);

    void NastavVyskuRadku(int vyska) { m_vyskaRadku = vyska; }
    int VyskaRadku() const { return m_vyskaRadku; }
    // The line height: the second line of a two-line cell starts this much lower.
    void NastavVyskuCary(int vyska) { m_vyskaCary = vyska; }
    int VyskaCary() const { return m_vyskaCary; }

    void paint(QPainter* painter, const QStyleOptionViewItem& volba, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& volba, const QModelIndex& index) const override;

private:
    // Fills the cell from x over its width and the row's height in the colour its
    // state gives (the sort column's colour only in a row that is neither selected
    // nor current) and leaves the text colour in the painter's pen.
    void PozadiSloupce(QPainter& p, int x, int sirka, bool vybrany, bool fokus, bool raditPodle,
                       const QRect& radek) const;
    // Writes a text at y + 2: from x + 5 when left-aligned, else ending 6 pixels before
    // the cell's right edge; clipped to the cell.
    void TextRec(QPainter& p, int x, int y, bool vlevo, const QString& text, int vyska, int sirka) const;

    const ModelSeznamu& m_model;
    const QAbstractItemView& m_seznam;
    PrehledyObalu& m_nahledy;
    int m_vyskaRadku = 15;
    int m_vyskaCary = 14;
};

}  // namespace diskotar
