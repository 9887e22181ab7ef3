#pragma once

#include <functional>

#include "mainwindow/OtevreniStranky.h"
#include "mainwindow/RezimyOkna.h"

namespace diskotar {

class PrikazyZalozek;
class TNProstredi;

// How the window lays out again the part a view command changed.
struct TNRozvrzeniOkna {
    std::function<void()> Sidebar;
    std::function<void()> StavovyRadek;
    std::function<void()> Doporuceni;
    std::function<void()> Nahled;
    std::function<void()> Zvuk;
};

// The commands of the view and the layout: display modes and their columns, the record
// preview, the sidebar, the status bar, the recommendation link and the sounds. Each
// changes its setting, then the window follows it.
class PrikazyZobrazeni {
public:
    PrikazyZobrazeni(TNProstredi& p, PrikazyZalozek& zalozky, OtevreniStranky otevri,
                     TNRozvrzeniOkna rozvrzeni);

    void NastavRezim(TNRezimZobrazeni rezim);
    void NastaveniSloupcu();
    void ObnovitSloupce();
    void PrepniNahled();
    void NastavSidebar(TNPoziceSidebaru pozice);
    void PrepniStavovyRadek();
    void PrepniDoporuceni();
    void PrepniZvuk();

private:
    static void Proved(const std::function<void()>& rozvrzeni) {
        if (rozvrzeni) {
            rozvrzeni();
        }
    }

    TNProstredi& m_p;
    PrikazyZalozek& m_zalozky;
    OtevreniStranky m_otevri;
    TNRozvrzeniOkna m_rozvrzeni;
};

}  // namespace diskotar
