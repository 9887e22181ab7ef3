#pragma once

#include <QStringList>
#include <string_view>

#include "platform/IDialogySouboru.h"

namespace diskotar {

// The open and save dialogs of the platform (QFileDialog over the active window). The
// save dialog asks the platform's own overwrite question and appends the default
// extension to a name typed without one.
class DialogySouboruQt final : public IDialogySouboru {
public:
    std::optional<TNVybranySoubor> Otevrit(const TNDotazNaSoubor& dotaz) override;
    std::optional<TNVybranySoubor> UlozitJako(const TNDotazNaSoubor& dotaz) override;
    std::optional<std::filesystem::path> VyberSlozku(const TNDotazNaSoubor& dotaz) override;
};

// The program's filter "Název|*.a|Jiný|*.b;*.c" as Qt name filters
// ("Název (*.a)", "Jiný (*.b *.c)"), in the same order so the 1-based index carries over.
// A name without a pattern is dropped; a name that already shows its patterns in
// parentheses does not show them twice.
QStringList FiltryQt(std::string_view filtr);

}  // namespace diskotar
