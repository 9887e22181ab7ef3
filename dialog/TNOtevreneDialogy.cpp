#include "dialog/TNOtevreneDialogy.h"

#include <QPointer>
#include <QWindow>
#include <memory>
#include <new>
#include <optional>

#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"

namespace diskotar {

TNOtevreneDialogy::TNOtevreneDialogy(TNProstrediDialogu& prostredi) : m_prostredi(prostredi) {}

TfrmUnidlg* TNOtevreneDialogy::Dialog(int slot) const noexcept {
    return slot >= 0 && slot < MaxDialogu ? m_sloty[static_cast<size_t>(slot)] : nullptr;
}

bool TNOtevreneDialogy::UniDialog(std::string_view stranka, QWidget* vlastnik, int32_t index, int32_t druh) {
    const QPointer<QWidget> hlavniOkno(m_prostredi.HlavniOkno);
    std::optional<TNPresypaciHodiny> hodiny(std::in_place, m_prostredi.PresypaciHodiny);
    if (m_pocet >= MaxDialogu) {
        hodiny.reset();
        m_prostredi.Zpravy.Zobraz("Dialogové okno se nepodařilo otevřít!", "CHYBA", TNIkona::Chyba,
                                  TNTlacitka::OK);
        return false;
    }

    // The slot is held until this call returns, whatever happens in between.
    const int slot = m_pocet++;
    struct UvolneniSlotu {
        TNOtevreneDialogy& Dialogy;
        int Slot;
        ~UvolneniSlotu() {
            Dialogy.m_sloty[static_cast<size_t>(Slot)] = nullptr;
            --Dialogy.m_pocet;
        }
    } uvolneni{*this, slot};

    // The dialog belongs to this call, not to a Qt parent: a window closed while the
    // dialog runs (page "Login" ends the program) must not take the dialog with it.
    std::unique_ptr<TfrmUnidlg> dialog;
    bool pripraven = false;
    try {
        dialog = std::make_unique<TfrmUnidlg>(*this, stranka, index, druh, slot);
        m_sloty[static_cast<size_t>(slot)] = dialog.get();
        pripraven = dialog->AktivujDialog();
    } catch (const std::bad_alloc&) {
        pripraven = false;
    }
    hodiny.reset();

    bool ulozeno = false;
    if (pripraven) {
        QWidget* nad = vlastnik ? vlastnik->window() : hlavniOkno.data();
        if (nad && nad->windowHandle()) {
            dialog->winId();
            if (QWindow* okno = dialog->windowHandle()) {
                okno->setTransientParent(nad->windowHandle());
            }
        }
        dialog->exec();
        ulozeno = dialog->Ulozeno();
    } else {
        m_prostredi.Zpravy.Zobraz("Chyba při inicializaci dialogového okna!", "CHYBA", TNIkona::Chyba,
                                  TNTlacitka::OK);
    }
    m_sloty[static_cast<size_t>(slot)] = nullptr;
    dialog.reset();

    // A nested dialog hands the focus back to its parent dialog through the modal
    // loop; only the outermost one gives it back to the main window.
    if (slot == 0 && hlavniOkno) {
        hlavniOkno->activateWindow();
    }
    return ulozeno;
}

}  // namespace diskotar
