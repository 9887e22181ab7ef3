#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "core/TNDatumCas.h"

namespace diskotar {

class TNMediaPujcky;
struct TNMediaPujcka;

// The loans of the collection's sorted view in the visible columns of its column set.
// It holds nothing of its own: the rows are the view's entries, read when drawn, so a
// list of any length costs only the rows on the screen.
class ModelPujcek : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelPujcek(const TNMediaPujcky& pujcky, QObject* rodic = nullptr);

    // After the view or the column set changed. dnes decides which loans are overdue.
    void Obnov(const TNDatumCas& dnes);
    // The column-set index of a shown column, -1 when none.
    int32_t SloupecSady(int sloupec) const;
    // The loan of a row, nullptr when the row is not in the view.
    const TNMediaPujcka* Pujcka(int radek) const;

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation smer, int role) const override;

private:
    enum class Pole : uint8_t;
    struct Sloupec {
        int32_t Index;
        Pole Klic;
    };

    const TNMediaPujcky& m_pujcky;
    std::vector<Sloupec> m_sloupce;
    TNDatumCas m_dnes;
};

}  // namespace diskotar
