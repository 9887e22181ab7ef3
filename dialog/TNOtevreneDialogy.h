#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class QWidget;

namespace diskotar {

class TfrmUnidlg;
struct TNProstrediDialogu;

// The open universal dialogs, innermost last. Every dialog of the program is opened
// through UniDialog, the main window's and the dialogs' own alike, so nested dialogs
// share one count and the 33rd is refused.
class TNOtevreneDialogy {
public:
    static constexpr int MaxDialogu = 32;

    explicit TNOtevreneDialogy(TNProstrediDialogu& prostredi);
    TNOtevreneDialogy(const TNOtevreneDialogy&) = delete;
    TNOtevreneDialogy& operator=(const TNOtevreneDialogy&) = delete;

    // Opens page stranka modally and returns when the dialog has closed: true when it
    // was left by a successful Save. A refused or failed opening has shown its message.
    // vlastnik is the window the dialog stays above (the main window or the calling
    // dialog); null means the main window.
    bool UniDialog(std::string_view stranka, QWidget* vlastnik, int32_t index, int32_t druh);

    int Pocet() const noexcept { return m_pocet; }
    // The dialog in a slot, null when the slot is empty or out of range.
    TfrmUnidlg* Dialog(int slot) const noexcept;
    TNProstrediDialogu& Prostredi() const noexcept { return m_prostredi; }

private:
    TNProstrediDialogu& m_prostredi;
    std::array<TfrmUnidlg*, MaxDialogu> m_sloty{};
    int m_pocet = 0;
};

}  // namespace diskotar
