/*
 * Shows one queued message at a time in a bar that slides open, and removes the message once it is
 * clicked or closed. ZobrazInformaci fills the label, asks for the sound and starts the timer,
 * whose ticks raise the bar's height through KrokAnimace. The shown message is remembered by its
 * number, not its index, and is translated back to an index through the queue when needed. Clicks,
 * hovering and panel resizes arrive through the event filter. Every removal closes the bar first
 * and then opens it again for the newest message left.
 */
#include "mainwindow/informace/InformacniPruh.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/informace/IkonyInformaci.h"
#include "mainwindow/informace/TNFrontaInformaci.h"

namespace diskotar {

namespace {

constexpr int VelikostIkony = 16;
constexpr int SirkaTlacitka = 20;

// Titles and hints come from the maker's server and the address book: a tag-like
// text must show as written, never as markup.
QString NapovedaJakoText(const QString& text) {
    // A tooltip decides by itself whether its text is markup, so a text that looks like it is
    // escaped first: "<b>x</b>" then appears with its tags visible.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

}  // namespace

InformacniPruh::InformacniPruh(TNFrontaInformaci& fronta, QWidget* rodic) : QWidget(rodic), m_fronta(fronta) {
    setObjectName(QStringLiteral("pInfo"));

    // The panel keeps its full height all the time; only the height of the surrounding bar
    // changes, which cuts the panel off while the bar is closed or sliding.
    m_pInfo0 = new PrechodovyPanel(QColor(0x31, 0x6A, 0xC5), QColor(0x00, 0x40, 0x80), VyskaPanelu, this);
    m_pInfo0->setObjectName(QStringLiteral("pInfo0"));
    m_pInfo0->installEventFilter(this);

    m_imgInfo = new QLabel(m_pInfo0);
    m_imgInfo->setObjectName(QStringLiteral("imgInfo"));
    m_imgInfo->setPixmap(QPixmap::fromImage(IkonaInformace()));
    // Centres the icon in the panel height: (24 - 16) / 2 = 4 pixels from the left and from the
    // top.
    m_imgInfo->setGeometry((VyskaPanelu - VelikostIkony) / 2, (VyskaPanelu - VelikostIkony) / 2,
                           VelikostIkony, VelikostIkony);

    m_labelInfo = new QLabel(m_pInfo0);
    m_labelInfo->setObjectName(QStringLiteral("labelInfo"));
    m_labelInfo->setTextFormat(Qt::PlainText);
    m_labelInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelInfo->setCursor(Qt::PointingHandCursor);
    m_labelInfo->installEventFilter(this);
    NastavVzhledPopisku(false);

    m_btnInfoZavrit = new QToolButton(m_pInfo0);
    m_btnInfoZavrit->setObjectName(QStringLiteral("btnInfoZavrit"));
    m_btnInfoZavrit->setText(QStringLiteral("X"));
    m_btnInfoZavrit->setToolTip(Qs("Zavřít informační pruh"));
    m_btnInfoZavrit->setAutoRaise(true);
    // Without focus, closing a message by mouse does not take the keyboard away from the work
    // area.
    m_btnInfoZavrit->setFocusPolicy(Qt::NoFocus);
    m_btnInfoZavrit->setCursor(Qt::PointingHandCursor);
    {
        QFont f = m_btnInfoZavrit->font();
        f.setBold(true);
        m_btnInfoZavrit->setFont(f);
        QPalette paleta = m_btnInfoZavrit->palette();
        paleta.setColor(QPalette::ButtonText, Qt::white);
        m_btnInfoZavrit->setPalette(paleta);
    }
    m_btnInfoZavrit->resize(SirkaTlacitka, SirkaTlacitka);
    connect(m_btnInfoZavrit, &QToolButton::clicked, this, &InformacniPruh::btnInfoZavritClick);

    m_timerAnimace = new QTimer(this);
    m_timerAnimace->setObjectName(QStringLiteral("timerAnimace"));
    m_timerAnimace->setInterval(IntervalAnimace);
    connect(m_timerAnimace, &QTimer::timeout, this, &InformacniPruh::KrokAnimace);

    // Sizing the panel comes after its children are created, because pInfo0Resize reads the icon
    // and the button and moves the label.
    m_pInfo0->setGeometry(0, 0, width(), VyskaPanelu);
    NastavVysku(0);
}

void InformacniPruh::NastavPozadavekZvuku(std::function<void(int)> pozadavek) {
    m_pozadavekZvuku = std::move(pozadavek);
}

// The index is looked up on each call, since it can shift when other messages leave the queue.
int32_t InformacniPruh::ZobrazenaInformace() const {
    return m_zobrazena == 0 ? -1 : m_fronta.IndexCisla(m_zobrazena);
}

void InformacniPruh::ZobrazInformaci(int32_t index) {
    // The marker is -2, so the -1 that ZobrazenaInformace gives for no message is not mistaken for
    // a request for the newest one.
    if (index == Nejnovejsi) {
        index = m_fronta.NejnovejsiIndex();
    }
    const TNInformace* informace = m_fronta.Informace(index);
    if (informace == nullptr) {
        return;
    }
    m_labelInfo->setText(NaQString(informace->Titulek));
    m_labelInfo->setToolTip(NapovedaJakoText(NaQString(informace->Text)));
    m_zobrazena = informace->Cislo;
    if (m_pozadavekZvuku) {
        m_pozadavekZvuku(ZvukInformace);
    }
    // Only the step restarts, not the height: a closed bar grows from 0, while a bar that is
    // already open stays at its full height because KrokAnimace caps it.
    m_krok = 1;
    m_timerAnimace->start();
}

void InformacniPruh::KrokAnimace() {
    if (m_krok >= 1 && m_krok <= PocetKroku) {
        // Six steps of 5 would give 30, so the last one is capped: 5, 10, 15, 20, 25, 29.
        NastavVysku(std::min(m_vyska + PrirustekKroku, VyskaOtevreneho));
        ++m_krok;
        if (m_krok > PocetKroku) {
            // Returning to 0 here lets the check below stop the timer in the same tick as the last
            // step.
            m_krok = 0;
        }
    }
    if (m_krok == 0) {
        m_timerAnimace->stop();
    }
}

// The bar is closed before the next message is shown, so each one slides open from zero and asks
// for its sound again. The index may belong to a message other than the shown one; the bar is
// closed and refilled in that case too.
void InformacniPruh::VymazAktivniInformaci(int32_t index) {
    Zavri();
    m_fronta.Vymaz(index);
    VycistiPopisek();
    const int32_t dalsi = m_fronta.NejnovejsiIndex();
    if (dalsi >= 0) {
        ZobrazInformaci(dalsi);
    }
}

void InformacniPruh::SkryjInformace() {
    Zavri();
    VycistiPopisek();
}

void InformacniPruh::Zavri() {
    m_krok = 0;
    m_timerAnimace->stop();
    NastavVysku(0);
}

void InformacniPruh::VycistiPopisek() {
    m_labelInfo->clear();
    m_labelInfo->setToolTip(QString());
    m_zobrazena = 0;
}

void InformacniPruh::NastavVysku(int vyska) {
    m_vyska = vyska;
    // A fixed height makes the surrounding layout give up or reclaim the space at every step.
    setFixedHeight(vyska);
}

void InformacniPruh::btnInfoZavritClick() {
    // Hiding forgets the shown message, so take its index first.
    const int32_t zobrazena = ZobrazenaInformace();
    SkryjInformace();
    VymazAktivniInformaci(zobrazena);
}

void InformacniPruh::labelInfoClick() {
    const TNInformace* informace = m_fronta.Informace(ZobrazenaInformace());
    if (informace == nullptr) {
        return;
    }
    // The values are copied before the signal because its handlers may change the queue, after
    // which the pointer must not be used. The number finds the message again even if its index has
    // moved.
    const uint64_t cislo = informace->Cislo;
    const int32_t typ = informace->Typ;
    const int32_t hodnota = informace->Hodnota;
    // The action may open a modal dialog, during which messages can arrive, or even
    // end the window.
    const QPointer<InformacniPruh> zije(this);
    emit InformaceKliknuta(typ, hodnota);
    if (!zije) {
        return;
    }
    VymazAktivniInformaci(m_fronta.IndexCisla(cislo));
}

void InformacniPruh::labelInfoMouseEnter() {
    NastavVzhledPopisku(true);
}

void InformacniPruh::labelInfoMouseLeave() {
    NastavVzhledPopisku(false);
}

void InformacniPruh::NastavVzhledPopisku(bool nad) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    f.setUnderline(nad);
    m_labelInfo->setFont(f);
    QPalette paleta = m_labelInfo->palette();
    // QLabel paints its text in the WindowText colour; hovering turns it yellow and underlined
    // like a link.
    paleta.setColor(QPalette::WindowText, nad ? QColor(Qt::yellow) : QColor(Qt::white));
    m_labelInfo->setPalette(paleta);
}

void InformacniPruh::pInfo0Resize() {
    const int sirka = m_pInfo0->width();
    // Lays out from the right edge. At width 400 the button starts at 400 - 1 - 20 = 379, the icon
    // ends at 19, so the label starts at 24 and is 379 - 4 - 24 = 351 wide. In a very narrow bar
    // the label width stops at 0.
    const int x = sirka - 1 - m_btnInfoZavrit->width();
    m_btnInfoZavrit->move(x, (VyskaPanelu - m_btnInfoZavrit->height()) / 2);
    const int levy = m_imgInfo->geometry().right() + 5;
    m_labelInfo->setGeometry(levy, 0, std::max(0, x - 4 - levy), VyskaPanelu);
}

void InformacniPruh::resizeEvent(QResizeEvent* udalost) {
    // Only the width follows the bar, so a sliding step does not resize the panel or move its
    // children.
    m_pInfo0->setGeometry(0, 0, width(), VyskaPanelu);
    QWidget::resizeEvent(udalost);
}

bool InformacniPruh::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == m_pInfo0 && udalost->type() == QEvent::Resize) {
        pInfo0Resize();
    } else if (objekt == m_labelInfo) {
        switch (udalost->type()) {
            case QEvent::Enter:
                labelInfoMouseEnter();
                break;
            case QEvent::Leave:
                labelInfoMouseLeave();
                break;
            case QEvent::MouseButtonRelease: {
                const auto* mys = static_cast<QMouseEvent*>(udalost);
                // The label receives the release even when the mouse was dragged off it, so the
                // position is checked: letting go outside cancels the click.
                if (mys->button() == Qt::LeftButton &&
                    m_labelInfo->rect().contains(mys->position().toPoint())) {
                    labelInfoClick();
                    // Leaves at once, without the base class call, because the click's action may
                    // have destroyed this bar.
                    return true;
                }
                break;
            }
            default:
                break;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

}  // namespace diskotar
