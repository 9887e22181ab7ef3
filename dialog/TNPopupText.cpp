/*
 * Builds the editing menu once and aims it at a different control each time it opens. The target
 * sits in m_cil, set by OtevriPro or NastavCil, and every command reads it when it is triggered,
 * not when the menu is built.
 */
#include "dialog/TNPopupText.h"

#include <QAction>

#include "dialog/PrikazyUprav.h"
#include "gui/TextQt.h"

namespace diskotar {

TNPopupText::TNPopupText(QWidget* rodic, IZpravy& zpravy, std::function<void(const QString&)> vyhledat)
    : QMenu(rodic), m_zpravy(zpravy), m_vyhledat(std::move(vyhledat)) {
    setObjectName("popupText");
    const auto polozka = [this](const char* jmeno, const char* text, void (*prikaz)(QWidget*)) {
        auto* a = new QAction(Qs(text), this);
        a->setObjectName(jmeno);
        addAction(a);
        // A null command leaves the item unconnected: redo stays that way, and the web search is
        // connected separately because it needs more than the target control. m_cil is a QPointer,
        // so a control destroyed meanwhile arrives as null.
        if (prikaz) {
            connect(a, &QAction::triggered, this, [this, prikaz] { prikaz(m_cil); });
        }
        return a;
    };
    polozka("pmnuZpet", "&Zpět", &PrikazyUprav::Zpet);
    QAction* opakovat = polozka("pmnuOpakovat", "O&pakovat", nullptr);
    opakovat->setVisible(false);
    opakovat->setEnabled(false);
    addSeparator();
    polozka("pmnuKopirovat", "&Kopírovat", &PrikazyUprav::Kopirovat);
    polozka("pmnuVyjmout", "V&yjmout", &PrikazyUprav::Vyjmout);
    polozka("pmnuVlozit", "&Vložit", &PrikazyUprav::Vlozit);
    polozka("pmnuOdstranit", "&Odstranit", &PrikazyUprav::Odstranit);
    addSeparator();
    polozka("pmnuVybratVse", "Vy&brat vše", &PrikazyUprav::VybratVse);
    polozka("pmnuKopirovatVse", "Kopírovat vš&e", &PrikazyUprav::KopirovatVse);
    addSeparator();
    QAction* hledat = polozka("pmnuVyhledatGooglem", "Vyhledat &Googlem...", nullptr);
    connect(hledat, &QAction::triggered, this, &TNPopupText::pmnuVyhledatGooglemClick);
}

void TNPopupText::OtevriPro(QWidget* prvek, const QPoint& globalne) {
    m_cil = prvek;
    if (prvek) {
        prvek->setFocus(Qt::PopupFocusReason);
    }
    // Returns at once, without waiting for a choice, so the target must be set before this.
    popup(globalne);
}

void TNPopupText::pmnuVyhledatGooglemClick() {
    PrikazyUprav::VyhledatGooglem(m_cil, m_zpravy, m_vyhledat);
}

}  // namespace diskotar
