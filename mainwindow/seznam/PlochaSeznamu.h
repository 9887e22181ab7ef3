#pragma once

#include <QString>
#include <QWidget>

class QSplitter;
class QSplitterHandle;

namespace diskotar {

class HlavickaSeznamu;
class PanelNahledu;
class SeznamZaznamu;
class TNDatabaze;
class TNMediaList;

// The list area under the heading: the header header2Seznam, the record list
// list2Seznam and, under the 5-pixel splitter split2Detail, the preview panel
// p2Detail. The main window owns the settings; this area applies them.
class PlochaSeznamu : public QWidget {
    Q_OBJECT
public:
    static constexpr int SirkaRozdelovace = 5;

    explicit PlochaSeznamu(QWidget* rodic = nullptr);

    HlavickaSeznamu* Hlavicka() const { return m_hlavicka; }
    SeznamZaznamu* Seznam() const { return m_seznam; }
    PanelNahledu* Nahled() const { return m_nahled; }
    QSplitter* Rozdeleni() const { return m_rozdeleni; }
    // The splitter bar itself (split2Detail).
    QSplitterHandle* Rozdelovac() const;

    // The catalogue and the database of its covers, for the list and the preview.
    void NastavDatabazi(TNMediaList* db, TNDatabaze* databaze);
    // The display mode 0..3 of the list (the header follows with ZobrazVHlavicce).
    void NastavRezim(int rezim);
    // Fills the header from the display mode's column set.
    void ZobrazVHlavicce();

    // The ZobrazitNahled setting; takes effect with the next ZobrazNahled.
    void NastavZobrazitNahled(bool zobrazit) { m_zobrazitNahled = zobrazit; }
    bool ZobrazitNahled() const { return m_zobrazitNahled; }
    // The VyskaNahledu setting: the height the panel gets when it is shown again;
    // while it is shown, the height it has.
    void NastavVyskuNahledu(int vyska);
    int VyskaNahledu() const;

    // ZobrazNahled: shows or hides the panel by ZobrazitNahled, fills it from the
    // current row's record and returns the caption of the loan button and its menu
    // items.
    QString ZobrazNahled();
    // p2DetailResize: at least 15 pixels, and never so high that no row of the list
    // stays visible.
    void OmezVyskuNahledu();
    int MaxVyskaNahledu() const;

signals:
    // The user dragged the splitter; the panel's new height.
    void VyskaNahleduZmenena(int vyska);

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void NastavVyskuPanelu(int vyska);

    HlavickaSeznamu* m_hlavicka = nullptr;
    SeznamZaznamu* m_seznam = nullptr;
    PanelNahledu* m_nahled = nullptr;
    QSplitter* m_rozdeleni = nullptr;
    bool m_zobrazitNahled = true;
    int m_vyskaNahledu = 145;
};

}  // namespace diskotar
