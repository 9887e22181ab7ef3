#pragma once

#include <QAbstractItemDelegate>
#include <QColor>

#include "gui/KresleniBunek.h"

class QAbstractItemView;

namespace diskotar {

class ModelSeznamu;
class PrehledyObalu;

// Draws one row of the record list: the row background by selection and focus,
// then each visible column of the display mode's set (background, then its text,
// kind icon or thumbnail) and the separator line along the row's last pixel line.
class DelegatSeznamu : public QAbstractItemDelegate {
public:
    static constexpr QRgb BarvaVyberu = diskotar::BarvaVyberu;
    static constexpr QRgb BarvaVyberuBezFokusu = diskotar::BarvaVyberuBezFokusu;
    static constexpr QRgb BarvaRazeni = diskotar::BarvaRazeni;
    static constexpr QRgb BarvaOddelovace = diskotar::BarvaOddelovace;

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
    const ModelSeznamu& m_model;
    const QAbstractItemView& m_seznam;
    PrehledyObalu& m_nahledy;
    int m_vyskaRadku = 15;
    int m_vyskaCary = 14;
};

}  // namespace diskotar
