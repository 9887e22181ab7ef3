#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QHeaderView;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace diskotar {

class CisloPodseznamu;
struct TNKontextEditoru;
struct TNMediaKniha;
struct TNMediaKnihaKapitola;

// The chapters of a book (tab "Kapitoly"): the list of numbers and names under a
// header, and the selected chapter's fields beside it.
class EditorKapitol : public QObject {
    Q_OBJECT
public:
    static constexpr int32_t MaxKapitol = 500;
    // The role of a row's chapter number; the name is its Qt::DisplayRole.
    static constexpr int RoleCislo = Qt::UserRole + 1;

    EditorKapitol(TNKontextEditoru& k, QWidget* tabKapitoly);

    // Shows the working record's chapters (the list, then the selection).
    void Zobraz();

    void VypisSeznamKapitolDoListboxu();
    void list15KnihaKapitolyClick();
    void label15KnihaKapitolyPridatClick();
    void btn15KnihaKapitolySmazatClick();
    void btn15KnihaKapitolyVysClick();
    void btn15KnihaKapitolyNizClick();

private:
    TNMediaKniha* Kniha() const;
    int32_t Vybrana() const;
    void Zapis(const std::function<void(TNMediaKnihaKapitola&)>& krok);
    void Posun(int32_t o);
    void VyberRadek(int32_t i);

    TNKontextEditoru& m_k;
    bool m_nacita = false;
    QHeaderView* m_hlavicka;
    QListWidget* m_list;
    QLineEdit* m_editNazev;
    CisloPodseznamu* m_cislo;
    CisloPodseznamu* m_odStranky;
    CisloPodseznamu* m_pocetStran;
    QPlainTextEdit* m_memoPopis;
    QPushButton* m_btnPridat;
    QPushButton* m_btnSmazat;
    QPushButton* m_btnVys;
    QPushButton* m_btnNiz;
};

}  // namespace diskotar
