#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

class QWidget;

namespace diskotar {

class IZpravy;
class TNPopupText;
struct TNPrikaz;

// The editing commands of the menus "Úpravy" and the text pop-up menu, shared by the
// main window and the universal dialog. Each acts on the focused control by its kind:
// line edits, memos and spin boxes; combo boxes; date and time pickers; lists. A
// control of any other kind (and a null one) is left alone.
namespace PrikazyUprav {

// The control a command acts on: a spin box or combo box for its inner line edit,
// otherwise the widget itself.
QWidget* Prvek(QWidget* fokus);
// Whether the pop-up menu and the commands serve the control: line edits, memos,
// spin boxes, combo boxes and date and time pickers.
bool JeTextovyPrvek(QWidget* prvek);

void Zpet(QWidget* fokus);
void Kopirovat(QWidget* fokus);
void Vyjmout(QWidget* fokus);
void Vlozit(QWidget* fokus);
void Odstranit(QWidget* fokus);
void VybratVse(QWidget* fokus);
void KopirovatVse(QWidget* fokus);

// The commands of the menu "Úpravy" in their order, each acting on the control that
// fokus names when it runs; the main window and the universal dialog build their
// menus from these rows.
std::vector<TNPrikaz> MenuUpravy(const std::function<QWidget*()>& fokus);

// The text "Vyhledat Googlem..." searches for: the selection, else the whole text;
// a selection is also copied to the clipboard. Empty for other controls and for
// password fields, whose content must never leave them.
QString TextKVyhledani(QWidget* fokus);
// The whole command: an empty text shows the program's error and opens nothing;
// otherwise vyhledat gets the text. True when something was searched for.
bool VyhledatGooglem(QWidget* fokus, IZpravy& zpravy, const std::function<void(const QString&)>& vyhledat);

// Gives popupText (Qt::CustomContextMenu) to every text control under koren, the
// inner line edits of spin and combo boxes included; the control gets the focus when
// the menu opens over it. Controls that already have it are skipped, so a page may
// run it again after adding controls.
void NastavTextovePopupMenu(QWidget* koren, TNPopupText* popupText);

}  // namespace PrikazyUprav

}  // namespace diskotar
