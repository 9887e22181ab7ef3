/*
 * Supplies the neutral defaults of a dialog page and leads its requests for the shared environment
 * through the dialog that hosts it.
 */
#include "dialog/TNStrankaDialogu.h"

#include "dialog/TfrmUnidlg.h"

namespace diskotar {

TNStrankaDialogu::TNStrankaDialogu(TfrmUnidlg& dialog) : QWidget(nullptr), m_dialog(dialog) {}

TNStrankaDialogu::~TNStrankaDialogu() = default;

void TNStrankaDialogu::UpravTlacitka(TNTlacitkaDialogu&, const QString&) const {}

TNProstrediDialogu& TNStrankaDialogu::Prostredi() const {
    return m_dialog.Prostredi();
}

}  // namespace diskotar
