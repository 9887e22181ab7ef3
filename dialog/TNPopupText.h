#pragma once

#include <functional>

#include <QMenu>
#include <QPointer>

namespace diskotar {

class IZpravy;

// The text pop-up menu "popupText": the editing commands for the control it was
// opened over.
class TNPopupText : public QMenu {
    Q_OBJECT
public:
    TNPopupText(QWidget* rodic, IZpravy& zpravy, std::function<void(const QString&)> vyhledat);

    // popupTextPopup: the control gets the focus, then the menu opens at the point.
    void OtevriPro(QWidget* prvek, const QPoint& globalne);
    QWidget* Cil() const { return m_cil; }
    // The control the commands act on, without opening the menu.
    void NastavCil(QWidget* prvek) { m_cil = prvek; }

private:
    void pmnuVyhledatGooglemClick();

    IZpravy& m_zpravy;
    std::function<void(const QString&)> m_vyhledat;
    QPointer<QWidget> m_cil;
};

}  // namespace diskotar
