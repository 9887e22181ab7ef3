#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QTimer;
class QToolButton;

namespace diskotar {

class PrechodovyPanel;
class TNFrontaInformaci;

// The information bar at the top of the work area (`pInfo`): shows one message of the
// queue at a time, slides open with a sound, and on a click hands the message's type
// and value to the main window, which performs the action.
class InformacniPruh : public QWidget {
    Q_OBJECT
public:
    static constexpr int VyskaOtevreneho = 29;
    static constexpr int VyskaPanelu = 24;
    static constexpr int PrirustekKroku = 5;
    static constexpr int PocetKroku = 6;
    static constexpr int IntervalAnimace = 30;  // ms
    // The index that shows the most recently posted message.
    static constexpr int32_t Nejnovejsi = -2;
    // The sound slot of the information message.
    static constexpr int ZvukInformace = 0;

    // The queue must outlive the bar. The bar starts closed.
    explicit InformacniPruh(TNFrontaInformaci& fronta, QWidget* rodic = nullptr);

    TNFrontaInformaci& Fronta() const { return m_fronta; }
    // Asks the sound thread for a slot; the thread decides whether anything plays.
    void NastavPozadavekZvuku(std::function<void(int slot)> pozadavek);

    // Shows a queued message (Nejnovejsi: the most recent one), asks for the sound and
    // starts sliding the bar open; an index not in the queue does nothing.
    void ZobrazInformaci(int32_t index);
    // Closes the bar, removes the message at the index (if it is one), clears the label
    // and shows the most recent remaining message, if any.
    void VymazAktivniInformaci(int32_t index);
    // Closes the bar and shows no message; the queue keeps everything.
    void SkryjInformace();

    // The label's tag: the index of the shown message, -1 when none is shown.
    int32_t ZobrazenaInformace() const;
    int VyskaPruhu() const { return m_vyska; }
    // The animation step: 0 idle, 1..PocetKroku while sliding open.
    int Krok() const { return m_krok; }

public slots:
    // One step of the slide (the handler of `timerAnimace`); the timer stops itself
    // after the last step.
    void KrokAnimace();

signals:
    // The user clicked the shown message; the main window performs the action of its
    // type. The message leaves the queue afterwards.
    void InformaceKliknuta(int32_t typ, int32_t hodnota);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void btnInfoZavritClick();
    void labelInfoClick();
    void labelInfoMouseEnter();
    void labelInfoMouseLeave();
    void pInfo0Resize();
    void NastavVzhledPopisku(bool nad);
    void NastavVysku(int vyska);
    // Height 0 and no animation, so a running slide cannot reopen a closed bar.
    void Zavri();
    void VycistiPopisek();

    TNFrontaInformaci& m_fronta;
    std::function<void(int)> m_pozadavekZvuku;
    PrechodovyPanel* m_pInfo0 = nullptr;
    QLabel* m_imgInfo = nullptr;
    QLabel* m_labelInfo = nullptr;
    QToolButton* m_btnInfoZavrit = nullptr;
    QTimer* m_timerAnimace = nullptr;
    // The shown message by its identity, so the tag follows it when earlier messages
    // leave the queue; 0 when none is shown.
    uint64_t m_zobrazena = 0;
    int m_vyska = 0;
    int m_krok = 0;
};

}  // namespace diskotar
