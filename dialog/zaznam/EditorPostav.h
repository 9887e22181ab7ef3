#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QHeaderView;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace diskotar {

struct TNKontextEditoru;
struct TNMediaVideo;
struct TNMediaVideoPostava;

// The cast of a film (tab "Postavy"): a two-line list under a header with the actor
// and the character, the entry's fields beside it, and sorting by either name.
class EditorPostav : public QObject {
    Q_OBJECT
public:
    static constexpr int32_t MaxPostav = 500;
    // The roles of a row's texts besides the actor (Qt::DisplayRole).
    static constexpr int RolePostava = Qt::UserRole + 1;
    static constexpr int RoleDruhaRadka = Qt::UserRole + 2;

    EditorPostav(TNKontextEditoru& k, QWidget* tabPostavy);

    // Shows the working record's cast (VypisSeznamPostavDoListboxu, then the selection).
    void Zobraz();

    void VypisSeznamPostavDoListboxu();
    void list15VideoPostavyClick();
    void btn15VideoPostavyPridatClick();
    void btn15VideoPostavySmazatClick();
    void btn15VideoPostavyVysClick();
    void btn15VideoPostavyNizClick();
    void btn15VideoPostavyPodleHercuClick();
    void btn15VideoPostavyPodlePostavClick();
    void check15VideoHlavniRoleClick();

private:
    TNMediaVideo* Video() const;
    void Zapis(const std::function<void(TNMediaVideoPostava&)>& krok);
    int32_t Vybrana() const;
    void Posun(int32_t o);
    void Setrid(int klic);
    void VyberRadek(int32_t i);

    TNKontextEditoru& m_k;
    bool m_nacita = false;
    QHeaderView* m_hlavicka;
    QListWidget* m_list;
    QLineEdit* m_editHerec;
    QLineEdit* m_editPostava;
    QComboBox* m_comboTyp;
    QCheckBox* m_checkHlavniRole;
    QPushButton* m_btnPridat;
    QPushButton* m_btnSmazat;
    QPushButton* m_btnVys;
    QPushButton* m_btnNiz;
    QPushButton* m_btnPodleHercu;
    QPushButton* m_btnPodlePostav;
};

}  // namespace diskotar
