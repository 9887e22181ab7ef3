#pragma once

#include <QColor>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QWidget;

namespace diskotar {

class IHesloDatabaze;
class TNMediaList;

// The controls the user and password pages share.
namespace poleuctu {

// The red warning beside the hint text, on the new account and the account settings pages.
inline constexpr const char* VarovaniNavodnehoTextu =
    "Zadejte text, kterým si připomenete Vaše heslo.\r\nPOZOR! Protože je tento účet určen pouze pro "
    "přihlášení z tohoto počítače,\r\nnení v případě ztráty hesla možné vygenerovat nové.\r\nNezapomeňte své "
    "heslo!";

// A password box: every character shows as "*".
QLineEdit* Heslo(QWidget* rodic, const char* jmeno, int x, int y, int sirka, int maxZnaku);
// A note of one or more lines ("\r\n" breaks them, as the texts are written) in a colour.
QLabel* Poznamka(QWidget* rodic, const char* text, int x, int y, int sirka, int vyska, const QColor& barva);
// The box's text as the model's rules take it (UTF-8).
std::string Text(const QLineEdit& pole);
// The focus goes to the box to correct, its text selected.
void Zamer(QLineEdit* pole);
// The password rules over the open catalogue, which keeps only the password's hash; a
// change marks the catalogue changed.
std::unique_ptr<IHesloDatabaze> HesloKatalogu(TNMediaList& db);

}  // namespace poleuctu

}  // namespace diskotar
