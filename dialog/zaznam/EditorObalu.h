#pragma once

#include <QByteArray>
#include <QObject>
#include <QPixmap>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace diskotar {

struct TNKontextEditoru;
struct TNMediaObal;
class TNMediaObaly;

// The tab "Obaly" of the record editor: the covers of the working record, each with a
// name, a note and a JPEG picture in the covers folder, edited in place like the other
// sub-lists. The first cover's preview is also shown in img15Obal on the tab
// "Základní údaje". A removed cover's picture stays in the covers folder: the editor
// may still be closed without Save, and the record as stored still names it.
class EditorObalu : public QObject {
    Q_OBJECT
public:
    // Builds the controls on zalozkaObaly; img15Obal is the page's picture on the tab
    // "Základní údaje", whose click brings zalozkaObaly forward.
    EditorObalu(TNKontextEditoru& kontext, QWidget& zalozkaObaly, QLabel& img15Obal);

    // Shows the working record's covers (ZobrazObaly).
    void Zobraz();

    // The pictures this editor has seen the working record name or has taken in. Once
    // the editor is closed (after Save's copy, or without Save) the page hands them to
    // SlozkaObalu::OznacOpusteneObrazky, which deletes at the next database save those
    // that no record names by then.
    const std::vector<std::string>& DotceneObrazky() const { return m_dotcene; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    TNMediaObaly& Obaly() const;
    int32_t Vybrany() const;
    void PridejDotcene(const std::string& soubor);

    void VypisSeznamObaluDoListboxu();
    void list15ObalyClick();
    void ZobrazNahledObalu(int32_t index, QLabel& obrazek);
    void btn15PridatObalClick();
    void btn15VlozitObalPridatClick();
    void btn15VymazatObalClick();
    void btn15ObalVysClick();
    void btn15ObalNizClick();
    void edit15ObalNazevChange();
    void memo15ObalPoznamkaChange();
    void img15ObalNahledClick();
    void img15ObalClick();
    // Moves the selected cover by krok rows.
    void Posun(int krok);

    TNKontextEditoru& m_k;
    QWidget& m_zalozka;
    QLabel& m_img15Obal;
    QListWidget* m_list15Obaly;
    QPushButton* m_btn15ObalVys;
    QPushButton* m_btn15ObalNiz;
    QLineEdit* m_edit15ObalNazev;
    QPlainTextEdit* m_memo15ObalPoznamka;
    QLabel* m_img15ObalNahled;
    QPushButton* m_btn15PridatObal;
    QPushButton* m_btn15VlozitObalZDisku;
    QPushButton* m_btn15VymazatObal;
    QLabel* m_img15ObalPomocny;

    // The row that the next listing selects; -1 when none is pending.
    int32_t m_vybrat = -1;
    // Set while the program itself fills the name and the note.
    bool m_zobrazuje = false;
    // The 135-pixel previews by the thumbnail they were made from, so that a cover
    // given another picture gets a new one whatever was done to the list meanwhile. A
    // null pixmap marks a thumbnail that could not be decoded (reported once).
    std::vector<std::pair<QByteArray, QPixmap>> m_nahledy;
    std::vector<std::string> m_dotcene;
};

}  // namespace diskotar
