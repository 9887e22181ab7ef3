#pragma once

#include <cstdint>
#include <vector>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

class QPagedPaintDevice;

namespace diskotar {

class ModelPujcek;

// Page 17 "Pujcky": every loan of the database in the loans' sorted view, with
// editing, removal for good, sorting by the header and a filter of the view (all,
// not returned, returned, overdue).
class StrankaPrehleduPujcek : public TNStrankaDialogu {
    Q_OBJECT
public:
    // Items of combo17Filtr, in the order of the view's filter values.
    static constexpr int PolozekFiltru = 4;

    explicit StrankaPrehleduPujcek(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Pujcky; }
    int Cislo() const override { return 17; }
    QSize VelikostNavrhu() const override { return {745, 433}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;

    void ZobrazPujcky();
    void list17PujckyClick();
    void header17PujckySectionClick(int sekce);
    void header17PujckySectionResize(int sekce, int stara, int nova);
    void NastavTlacitkaMediaPujcky();
    void btn17UpravitPujckuClick();
    void btn17VymazatPujckuClick();
    void pmnuObnovitSloupceClick();
    void combo17FiltrChange(int polozka);
    // The loans shown, in the shown columns, for a reminder: Qt's print preview, from which
    // they are printed.
    void btn17TiskPujcekClick();
    // The report of the loans shown on any paged device (the preview's printer, a PDF).
    bool VytiskniPujcky(QPagedPaintDevice& zarizeni) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void PouzijSloupce();
    void list17PujckyMouseDown(const QPoint& bod);
    std::vector<int> VybraneRadky() const;

    ModelPujcek* m_model = nullptr;
    QTableView* m_list17Pujcky = nullptr;
    QLabel* m_label17Status = nullptr;
    QComboBox* m_combo17Filtr = nullptr;
    QPushButton* m_btn17UpravitPujcku = nullptr;
    QPushButton* m_btn17VymazatPujcku = nullptr;
    QPushButton* m_btn17TiskPujcek = nullptr;
    QMenu* m_popupMediaPujcky = nullptr;
    QAction* m_pmnuUpravitPujcku = nullptr;
    QAction* m_pmnuVymazatPujcku = nullptr;
    QMenu* m_popupSloupce = nullptr;
    bool m_plni = false;
};

}  // namespace diskotar
