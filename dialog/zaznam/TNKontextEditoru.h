#pragma once

#include <functional>
#include <string_view>

#include "catalogue/TNMediaItem.h"
#include "catalogue/TNMediaList.h"
#include "dialog/TNProstrediDialogu.h"

class QWidget;

namespace diskotar {

// What the parts of the record editor (the sub-list tabs, the covers) share with the
// editor page. Every part edits the catalogue's working record directly; the page
// copies it into the catalogue on Save, and Close simply drops it.
struct TNKontextEditoru {
    TNProstrediDialogu& Prostredi;
    // Opens a page in a nested dialog and returns when it has closed (the code-list
    // editors behind "Upravit ...").
    std::function<void(std::string_view stranka)> OtevriVnorenou;
    // Makes one of the editor's tabs the current one.
    std::function<void(QWidget* zalozka)> ZobrazZalozku;

    TNMediaItem& Zaznam() const { return Prostredi.Db.AktivniZaznam; }
};

}  // namespace diskotar
