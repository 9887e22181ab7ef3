#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;
class QGridLayout;

namespace diskotar {

class OdkazLabel;
class PrehledyObalu;
class TNDatabaze;
class TNMediaItem;

// The preview panel p2Detail under the record list: the cover, kind, rating, names
// and the other main fields of the current record in a scroll box.
class PanelNahledu : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinVyska = 15;
    // The inner panel leaves this much of the scroll box's width for its scroll bar.
    static constexpr int RezervaPosuvniku = 17;

    explicit PanelNahledu(QWidget* rodic = nullptr);

    // The database whose covers give the 135-pixel previews (nullptr: none).
    void NastavDatabazi(TNDatabaze* databaze);
    // Fills the panel from the record; nullptr gives the empty state ("Bez názvu").
    void Zobraz(const TNMediaItem* zaznam);
    // The caption of the loan button and its menu items for the record shown.
    static QString TextTlacitkaPujcky(const TNMediaItem* zaznam);
    // Forgets the previews made so far.
    void ZapomenNahledy();

signals:
    // labelNahledWww was clicked; the address to open.
    void OdkazKliknut(const QString& adresa);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QLabel* Popisek(const char* jmeno, int pixelu, bool tucne);
    QLabel* Stin(QLabel* popisek, const char* jmeno);
    void NastavObrazek(const QImage& obrazek, const QString& napoveda);
    // scrollNahledResize: the inner panel's size and the rating's place.
    void PrizpusobVnitrek();
    // Step 5 of showing a record: the rating at the right edge of the inner panel.
    void UmistiHodnoceni();

    PrehledyObalu* m_prehledy = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_vnitrek = nullptr;
    QGridLayout* m_mrizka = nullptr;
    QLabel* m_obrazek = nullptr;
    QLabel* m_ikonaTypu = nullptr;
    QLabel* m_typ = nullptr;
    QLabel* m_hodnoceni2 = nullptr;
    QLabel* m_hodnoceni = nullptr;
    QLabel* m_hodnoceniStin = nullptr;
    QLabel* m_nazev = nullptr;
    QLabel* m_nazevStin = nullptr;
    QLabel* m_interpret = nullptr;
    QLabel* m_interpretStin = nullptr;
    QLabel* m_puvodniNazev = nullptr;
    QLabel* m_rok = nullptr;
    QLabel* m_jazyk = nullptr;
    QLabel* m_zeme = nullptr;
    OdkazLabel* m_www = nullptr;
    QLabel* m_popis = nullptr;
};

}  // namespace diskotar
