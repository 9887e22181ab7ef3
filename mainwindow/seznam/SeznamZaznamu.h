#pragma once

#include <QListView>
#include <QString>
#include <cstdint>
#include <vector>

namespace diskotar {

class DelegatSeznamu;
class IPresypaciHodiny;
class ModelSeznamu;
class PrehledyObalu;
class TNDatabaze;
class TNMediaItem;
class TNMediaList;

// The record list list2Seznam: one row per entry of the current tab, drawn in the
// columns of the current display mode, with extended selection of whole rows.
//
// The list keeps the tab's position (current row, top row, no-selection flag) in
// the catalogue's view of the tab and tells the main window what the user did
// through its signals; the commands themselves are the main window's.
class SeznamZaznamu : public QListView {
    Q_OBJECT
public:
    explicit SeznamZaznamu(QWidget* rodic = nullptr);

    // The catalogue shown and the database whose covers give the thumbnails; either
    // may be nullptr (no rows; no thumbnails). The rows are emptied.
    void NastavDatabazi(TNMediaList* db, TNDatabaze* databaze);
    // The display mode 0..3 whose column set the rows use.
    void NastavRezim(int rezim);
    int Rezim() const;
    // The short date picture of the loan dates, in the desktop's form ("d.M.yyyy");
    // the system's short date form until set.
    void NastavFormatDatumu(const QString& vzor);
    ModelSeznamu& Model() { return *m_model; }
    const ModelSeznamu& Model() const { return *m_model; }

    // The height of "AÁQqp[]{}()0123456789" in the list's font plus one.
    int VyskaCary() const;
    int VyskaRadku() const;
    void NastavVyskuRadku(int vyska);
    // Sets the row height by the rule of the visible columns of the display mode.
    void PrizpusobVyskuRadku();

    // NaplnSeznam: exactly pocet rows, no selection. A change to more than 10 000
    // rows shows the hourglass while the rows are laid out.
    void Naplnit(int pocet, IPresypaciHodiny* hodiny = nullptr);
    int Pocet() const;
    // Restores the tab's remembered position after a refill: no remembered row makes
    // row 0 current at the top; a row within the list becomes current again under the
    // remembered top row; a row beyond the list scrolls to the end, the last row
    // becoming current.
    void ObnovPozici();
    // Stores the current and the top row in the tab's view (the click handler's step).
    void ZapamatujPozici();

    int AktualniRadek() const;
    int HorniRadek() const;
    void NastavHorniRadek(int radek);
    // Whole rows that fit in the list.
    int RadkuNaStranku() const;
    // Whether the current row is one of the list's rows.
    bool JeVybranZaznam() const;
    // Rows that are selected or current.
    int PocetOznacenych() const;
    // The selected rows in ascending order (the current row only when it is selected).
    std::vector<int32_t> OznaceneRadky() const;
    // The record of the current row; nullptr when there is none or the row's entry
    // names no record.
    const TNMediaItem* AktualniZaznam() const;
    // "Položek: … | Označených: … | Celkem: … | Soubor: …" for the status line.
    QString TextStavu() const;
    // Forgets the thumbnails made so far (another database, covers edited).
    void ZapomenNahledy();

signals:
    // The user moved the current row or the selection (mouse or keyboard); the tab's
    // position is already remembered.
    void Kliknuti();
    // A double click where no row is current, or on the no-selection area.
    void NovyZaznam();
    // A double click on a row, or Enter.
    void UpravitZaznam();
    // The Delete key.
    void VymazatZaznam();
    // A right click (after it made its row the only selected one) or the menu key; the
    // record pop-up menu belongs at this point of the screen.
    void KontextoveMenu(const QPoint& globalne);
    // The counts of the status line may have changed.
    void StavZmenen();
    // The row height changed (the preview panel keeps room for one row).
    void VyskaRadkuZmenena(int vyska);

protected:
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;
    void mouseDoubleClickEvent(QMouseEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void keyReleaseEvent(QKeyEvent* udalost) override;
    void focusInEvent(QFocusEvent* udalost) override;
    void focusOutEvent(QFocusEvent* udalost) override;
    void contextMenuEvent(QContextMenuEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

public:
    // Typing letters does not look for rows: the rows have no text of their own.
    void keyboardSearch(const QString&) override {}

private:
    void StiskMysi(QMouseEvent* udalost);
    void NastavAktualni(int radek);
    void SpocitejVyskuCary();

    ModelSeznamu* m_model;
    PrehledyObalu* m_nahledy;
    DelegatSeznamu* m_delegat;
};

}  // namespace diskotar
