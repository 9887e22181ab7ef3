#include "dialog/zaznam/CisloPodseznamu.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>
#include <string>

#include "core/TNCommon.h"
#include "gui/CiselnePole.h"
#include "platform/IZpravy.h"

namespace diskotar {

CisloPodseznamu::CisloPodseznamu(QLineEdit& pole, const Definice& definice, IZpravy& zpravy)
    : QObject(&pole), m_pole(pole), m_definice(definice), m_zpravy(zpravy) {
    m_pole.setMaxLength(m_definice.Cislic);
    m_pole.installEventFilter(this);
    connect(&m_pole, &QLineEdit::textChanged, this, &CisloPodseznamu::Zmena);
}

void CisloPodseznamu::Zobraz(int64_t hodnota) {
    m_zobrazuje = true;
    // Seconds are padded to two digits: 7 is shown as "07".
    m_pole.setText(m_definice.Sekundy ? QStringLiteral("%1").arg(hodnota, 2, 10, QChar('0'))
                                      : QString::number(hodnota));
    m_zobrazuje = false;
}

int64_t CisloPodseznamu::Hodnota() const {
    return TNCommon::CisloZTextu(m_pole.text().toStdString());
}

void CisloPodseznamu::Zmena() {
    if (!m_zobrazuje && PriZmene) {
        PriZmene(static_cast<int32_t>(std::min<int64_t>(Hodnota(), std::numeric_limits<int32_t>::max())));
    }
}

bool CisloPodseznamu::Opust() {
    const int64_t hodnota = Hodnota();
    if (m_definice.Sekundy) {
        const bool mimo = hodnota >= 60;
        if (mimo) {
            m_zpravy.Chyba(ZpravaRozsahu({"", m_definice.Polozka, 0, 59, 2}));
        }
        // Rewritten as two digits either way; a value out of range is stored as 0.
        Zobraz(mimo ? 0 : hodnota);
        if (PriZmene) {
            PriZmene(static_cast<int32_t>(mimo ? 0 : hodnota));
        }
        if (mimo) {
            m_pole.setFocus(Qt::OtherFocusReason);
        }
        return !mimo;
    }
    if (hodnota > m_definice.MaxUlozeni) {
        // The element is edited in place and the user may go on to another one, so the
        // field takes at once the value the message names, as the seconds take theirs.
        m_zpravy.Chyba(ZpravaMaxima(m_definice.Polozka, m_definice.MaxUlozeni) +
                       "\nHodnota bude automaticky nastavena na " + std::to_string(m_definice.MaxUlozeni) +
                       ".");
        Zobraz(m_definice.MaxUlozeni);
        if (PriZmene) {
            PriZmene(static_cast<int32_t>(m_definice.MaxUlozeni));
        }
        m_pole.setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool CisloPodseznamu::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == &m_pole && JeOdchodZPole(udalost)) {
        Opust();
    }
    return QObject::eventFilter(objekt, udalost);
}

}  // namespace diskotar
