#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace diskotar {

class IZpravy;

// The items of a drop-down list over a fixed option list: "VYBERTE" at 0, then the
// option texts 1 to pocet - 1.
QStringList PolozkyMoznosti(std::string_view (*text)(int32_t), int32_t pocet);

// Makes the list hold pocet rows, each filled by text(row, i), keeping the current
// row; 0 when there was none and the last row when it is past the end. Signals of
// the list are blocked meanwhile: the caller shows the selection afterwards.
void VypisRadky(QListWidget& seznam, int32_t pocet,
                const std::function<void(QListWidgetItem&, int32_t)>& text);

// Delete, up and down of a sub-list by the selected element.
void PovolTlacitka(QPushButton* smazat, QPushButton* vys, QPushButton* niz, int32_t vybrany, int32_t pocet);

// The information box shown when a sub-list is full.
void ZpravaPlno(IZpravy& zpravy, const char* coPridat, const char* ceho, int32_t limit);

}  // namespace diskotar
