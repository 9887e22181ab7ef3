#pragma once

class QComboBox;
class QLineEdit;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class QWidget;

namespace diskotar {

class InformacniPruh;
class OdkazLabel;
class PlochaSeznamu;
class PrechodovyPanel;
class StavovyRadek;
class StinovanyNadpis;
class TNFrontaInformaci;

// The controls of the main window under the menu bar, by their designed names: the
// tool bar, the information bar, the sidebar with its three boxes, the list area with
// its heading, tab strip and recommendation link, and the status bar.
struct TNPlochaOkna {
    PrechodovyPanel* pFast = nullptr;
    InformacniPruh* pInfo = nullptr;
    QStackedWidget* gPlocha = nullptr;
    QSplitter* splitSidebar = nullptr;
    QWidget* pSidebar = nullptr;
    StinovanyNadpis* label2Menu = nullptr;
    // The body of the first sidebar box, where the navigation buttons go.
    QVBoxLayout* Navigace = nullptr;
    QLineEdit* editHledat = nullptr;
    QComboBox* comboKdeHledat = nullptr;
    QPushButton* btnNajit = nullptr;
    QComboBox* comboFiltr = nullptr;
    QComboBox* comboFiltrPujcene = nullptr;
    QPushButton* btnZrusitFiltr = nullptr;
    QWidget* p2Plocha2 = nullptr;
    StinovanyNadpis* label2Nadpis = nullptr;
    QWidget* p2Plocha1 = nullptr;
    PlochaSeznamu* Plocha = nullptr;
    QProgressBar* progresHledani = nullptr;
    QTabBar* tabset2Zalozky = nullptr;
    QWidget* p2Doporucit = nullptr;
    OdkazLabel* label2doporucit = nullptr;
    StavovyRadek* pBottom = nullptr;
};

// Makes the controls as the central widget of okno; the information bar shows informace.
TNPlochaOkna VytvorPlochuOkna(QMainWindow& okno, TNFrontaInformaci& informace);

// A navigation button of the sidebar, added below the others.
QPushButton* PridejNavigaci(const TNPlochaOkna& plocha, const char* jmeno, const char* titulek);

}  // namespace diskotar
