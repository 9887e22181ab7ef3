#pragma once

#include <QAbstractListModel>
#include <string>

namespace diskotar {

class TNMediaItem;
class TNMediaList;
class TNSloupce;
struct TNFiltr;

// The rows of the record list: exactly as many placeholders as the list was filled
// with. Row i shows the record whose index entry i of the current tab holds; the
// model copies nothing, it reads the catalogue when asked.
class ModelSeznamu : public QAbstractListModel {
public:
    explicit ModelSeznamu(QObject* rodic = nullptr);

    // The catalogue shown (nullptr: none); the rows are emptied.
    void NastavDatabazi(TNMediaList* db);
    TNMediaList* Databaze() const { return m_db; }
    // The display mode 0..3, whose column set the rows use.
    void NastavRezim(int rezim);
    int Rezim() const { return m_rezim; }
    const TNSloupce* Sloupce() const;
    // The view of the catalogue's current tab; nullptr without a catalogue or with a
    // tab number out of range.
    TNFiltr* Filtr() const;
    // The short date picture of the loan dates (see FormatujDatum).
    void NastavFormatDatumu(std::string vzor) { m_formatDatumu = std::move(vzor); }
    const std::string& FormatDatumu() const { return m_formatDatumu; }

    // Exactly pocet rows (negative counts as 0).
    void NastavPocet(int pocet);

    // The index of the row's record in the catalogue, -1 when the row or its entry
    // does not name a record.
    int IndexZaznamu(int radek) const;
    const TNMediaItem* Zaznam(int radek) const;

    int rowCount(const QModelIndex& rodic = {}) const override;
    // The texts of the row's visible cells, separated by tabs (the lines of a two-line
    // cell by a line break), for accessibility and tests.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TNMediaList* m_db = nullptr;
    int m_rezim = 0;
    int m_pocet = 0;
    std::string m_formatDatumu;
};

}  // namespace diskotar
