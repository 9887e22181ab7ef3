#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace diskotar {

struct TNKontextEditoru;

enum class TNDruhMedii { Audio, Video };

// One track field of a kind (defined with the editor).
template <class Stopa>
struct TNDefPoleStopy;

// The media of an audio or video record (tab "Média") and the tracks of each medium
// (tab "Stopy"). Both kinds behave alike; they differ in the object names and the
// track fields, and only an audio track has seconds. Everything is written into the
// working record as the user types.
class EditorMedii : public QObject {
    Q_OBJECT
public:
    static constexpr int32_t MaxMedii = 100;
    static constexpr int32_t MaxStop = 500;

    // Creates the controls inside the two tab pages.
    EditorMedii(TNKontextEditoru& k, QWidget* tabMedia, QWidget* tabStopy, TNDruhMedii druh);
    ~EditorMedii() override;

    // Shows the working record's media: both medium lists, then the selected medium.
    void Zobraz();

    // Lists the media into one of the two drop-down lists, keeping its index.
    void VypisSeznamMediiDoComboboxu(QComboBox& combo);
    void comboMediumChange();
    void comboMedium2Change();
    void btnMediaPridatClick();
    void btnMediaSmazatClick();
    void btnMediaVysClick();
    void btnMediaNizClick();
    void VypisStopy();
    void VymazStopy();
    void VypisSeznamStopDoListboxu();
    void listStopyClick();
    void btnStopyPridatClick();
    void btnStopySmazatClick();
    void btnStopyVysClick();
    void btnStopyNizClick();

private:
    struct PoleStopy {
        // Shows the selected track's value, or the cleared field when there is none.
        std::function<void()> Zobraz;
    };
    template <class F>
    bool SMedii(F&& f) const;
    template <class Stopa>
    Stopa* VybranaStopa() const;
    template <class Stopa>
    void VytvorPoleStop(const std::vector<TNDefPoleStopy<Stopa>>& definice);

    int32_t PocetMedii() const;
    int32_t VybraneMedium() const;
    int32_t PocetStop() const;
    void ZobrazMedium();
    void PrelistujMedia(int32_t vyber);
    void PosunMedium(int32_t o);
    void PosunStopu(int32_t o);

    TNKontextEditoru& m_k;
    const TNDruhMedii m_druh;
    QWidget* m_tabMedia;
    QWidget* m_tabStopy;
    bool m_nacita = false;

    QComboBox* m_comboMedium;
    QComboBox* m_comboMedium2;
    QComboBox* m_comboTyp;
    QLineEdit* m_editOznaceni;
    QLineEdit* m_editNazev;
    QPlainTextEdit* m_memoObsah;
    QPushButton* m_btnMediaPridat;
    QPushButton* m_btnMediaSmazat;
    QPushButton* m_btnMediaVys;
    QPushButton* m_btnMediaNiz;

    QListWidget* m_listStopy;
    QPushButton* m_btnStopyPridat;
    QPushButton* m_btnStopySmazat;
    QPushButton* m_btnStopyVys;
    QPushButton* m_btnStopyNiz;
    std::vector<PoleStopy> m_poleStopy;
};

}  // namespace diskotar
