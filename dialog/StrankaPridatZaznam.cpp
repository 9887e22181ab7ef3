/*
 * Offers three large buttons for the kind of a new record and passes the choice on through
 * VysledekDialogu in the dialog's environment. Otevri resets the kind to 0, a click stores 1, 2 or
 * 3 and closes the dialog, so a kind of 0 afterwards means that nothing was chosen. The icons are
 * painted in code when the page is built.
 */
#include "dialog/StrankaPridatZaznam.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/TextQt.h"

namespace diskotar {

namespace {

// Name of the dynamic property that carries the kind on each button; the constructor writes it and
// the click handler reads it.
constexpr const char* Tag = "tag";
constexpr int VelikostIkony = 32;

// The pictures of the three kinds: a disc, a strip of film, a closed book.
QIcon IkonaDruhu(int druh) {
    // The pixmap starts transparent, so the button shows through around the drawn shape. The
    // coordinates below assume a square of 32 pixels and do not follow VelikostIkony.
    QPixmap obraz(VelikostIkony, VelikostIkony);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor obrys(40, 60, 90);
    p.setPen(QPen(obrys, 1.5));
    switch (druh) {
        case 1: {
            QRadialGradient lesk(QPointF(12, 12), 18);
            lesk.setColorAt(0, QColor(235, 240, 250));
            lesk.setColorAt(1, QColor(150, 175, 205));
            p.setBrush(lesk);
            p.drawEllipse(QRectF(2, 2, 28, 28));
            p.setBrush(QColor(239, 235, 215));
            p.drawEllipse(QRectF(12, 12, 8, 8));
            break;
        }
        case 2: {
            p.setBrush(QColor(60, 60, 70));
            p.drawRoundedRect(QRectF(3, 5, 26, 22), 2, 2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(239, 235, 215));
            // Draws the holes along both edges of the film, at x 6, 12, 18 and 24, with the upper
            // row at y 7 and the lower at y 22.
            for (int i = 0; i < 4; ++i) {
                p.drawRect(QRectF(6 + i * 6, 7, 3, 3));
                p.drawRect(QRectF(6 + i * 6, 22, 3, 3));
            }
            p.setBrush(QColor(127, 157, 185));
            p.drawRect(QRectF(6, 12, 20, 8));
            break;
        }
        default: {
            p.setBrush(QColor(170, 60, 50));
            p.drawRoundedRect(QRectF(6, 3, 21, 26), 2, 2);
            p.setBrush(QColor(250, 248, 240));
            p.drawRect(QRectF(9, 25, 18, 3));
            p.setPen(QPen(QColor(250, 248, 240), 1.5));
            p.drawLine(QPointF(12, 9), QPointF(23, 9));
            p.drawLine(QPointF(12, 13), QPointF(21, 13));
            break;
        }
    }
    return QIcon(obraz);
}

}  // namespace

StrankaPridatZaznam::StrankaPridatZaznam(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::PridatZaznam);
    struct Druh {
        const char* Jmeno;
        const char* Text;
    };
    constexpr Druh druhy[] = {
        {"btn5Zaznam1", "HUDBA - Audio CD a DVD, MP3, audiokazety a gramodesky"},
        {"btn5Zaznam2", "VIDEO - Filmy na DVD či CD, seriály, domácí video..."},
        {"btn5Zaznam3", "KNIHA - Knihy, časopisy, noviny..."},
    };
    QFont pismo = font();
    pismo.setBold(true);
    pismo.setPixelSize(12);
    for (int i = 0; i < 3; ++i) {
        // The kinds count from 1 and the array from 0; i + 1 keeps the icon and the stored kind in
        // step.
        auto* b = new QPushButton(IkonaDruhu(i + 1), Qs(druhy[i].Text), this);
        b->setObjectName(druhy[i].Jmeno);
        b->setProperty(Tag, i + 1);
        b->setFont(pismo);
        b->setIconSize(QSize(VelikostIkony, VelikostIkony));
        // Enter picks the focused kind, as a click does.
        b->setAutoDefault(true);
        // The tops fall at 6, 52 and 98, so the last button ends at 140, within the design height
        // of 149.
        b->setGeometry(8, 6 + i * 46, 467, 42);
        // All three buttons share one handler, which tells them apart by the property.
        connect(b, &QPushButton::clicked, this, &StrankaPridatZaznam::btn5Zaznam1Click);
        if (i == 0) {
            m_btn5Zaznam1 = b;
        }
    }
}

TNNadpisyStranky StrankaPridatZaznam::Nadpisy(int32_t, int32_t) const {
    return {Qs("Přidat nový záznam"), Qs("Přidat nový záznam"),
            Qs("Zvolte typ záznamu, který chcete přidat do databáze")};
}

void StrankaPridatZaznam::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitZobrazeno = false;
}

bool StrankaPridatZaznam::Otevri() {
    // Leaving the page without a choice must not leave the kind of an earlier call.
    Prostredi().VysledekDialogu.DruhZaznamu = 0;
    return true;
}

void StrankaPridatZaznam::Aktivuj() {
    // The kind is chosen with the keyboard as often as with the mouse (the page opens
    // on F2): the focused kind shows its mark from the start, not only after a Tab.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    m_btn5Zaznam1->setFocus();
}

// Works only as a slot: sender is null when the method is called directly, and then nothing is
// chosen or closed.
void StrankaPridatZaznam::btn5Zaznam1Click() {
    const QObject* tlacitko = sender();
    if (!tlacitko) {
        return;
    }
    // The kind is stored before the dialog is told to close, so that it is in place when closing
    // begins.
    Prostredi().VysledekDialogu.DruhZaznamu = tlacitko->property(Tag).toInt();
    Dialog().btnZavritClick();
}

}  // namespace diskotar
