#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;

namespace diskotar {

// The status bar at the bottom of the main window (`pBottom` holding `pStatus`). Its
// fields from right to left: online state, version, action, and the text of the
// active section, which takes the rest of the width.
class StavovyRadek : public QWidget {
    Q_OBJECT
public:
    static constexpr int Vyska = 27;
    // A hidden field still shows as a narrow sunken strip.
    static constexpr int SirkaSkryteho = 6;
    static constexpr int PocetSekci = 16;

    explicit StavovyRadek(QWidget* rodic = nullptr);

    // Shows (27 pixels) or hides (0) the bar: `pStatus` and `pBottom` get the same height.
    void Zobraz(bool zobrazit);
    bool JeZobrazen() const { return m_zobrazen; }

    // The action field: a text with an optional picture of the action image list
    // (IkonaAkce; a negative index shows no picture).
    void NastavAkci(const QString& text, bool viditelna, int ikona);
    // The version field: "Verze 1.10".
    void NastavVerzi(bool viditelna, int hlavni, int vedlejsi);
    // The online field: "Připojeno" or "Nepřipojeno" with its picture.
    void NastavOnline(bool pripojeno, bool viditelne);
    bool Pripojeno() const { return m_online.Pripojeno; }
    // No service server is set: the field says so instead of "Nepřipojeno", and where to set it.
    void NastavBezServeru(bool bezServeru);
    // The "*" marker of the online field while update data are being downloaded.
    void NastavStahovaniAktualizace(bool stahuje);

    // Stores the status text of a section (0 to 15, others are ignored) and shows it
    // when that section is the active one.
    void NastavStatusSekce(const QString& text, int sekce, int aktivniSekce);
    QString StatusSekce(int sekce) const;
    // Writes the text field directly (the record list's counts).
    void NastavText(const QString& text);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    struct StavAkce {
        QString Text;
        bool Viditelna = false;
        int Ikona = -1;
    };
    struct StavVerze {
        bool Viditelna = false;
        int Hlavni = 0;
        int Vedlejsi = 0;
    };
    struct StavOnline {
        bool Pripojeno = false;
        bool Viditelne = false;
        bool BezServeru = false;
    };

    // The widths follow the labels' texts in the current font, so they are worked out
    // again whenever the font changes.
    void PouzijAkci();
    void PouzijVerzi();
    void PouzijOnline();
    void RozmistiPole(QFrame* pole);
    void pStatusOnlineResize();

    QWidget* m_pStatus = nullptr;
    QFrame* m_pStatus0 = nullptr;
    QLabel* m_labelStatusText = nullptr;
    QFrame* m_pStatusAkce = nullptr;
    QLabel* m_imgStatusAkce = nullptr;
    QLabel* m_labelStatusAkce = nullptr;
    QFrame* m_pStatusVerze = nullptr;
    QLabel* m_labelStatusVerze = nullptr;
    QFrame* m_pStatusOnline = nullptr;
    QLabel* m_imgStatusOnline = nullptr;
    QLabel* m_labelStatusOnline = nullptr;
    QLabel* m_labelStatusOnlineUpdate = nullptr;

    bool m_zobrazen = true;
    StavAkce m_akce;
    StavVerze m_verze;
    StavOnline m_online;
    std::array<QString, PocetSekci> m_textySekci;
};

}  // namespace diskotar
