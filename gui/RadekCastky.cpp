/*
 * Builds one amount row from two numeric fields with labels around them, then passes showing,
 * reading and checking on to the shared amount helpers. Both fields must exist before HlidejCastku
 * can tie them together, so it is the constructor's last step. Castka and Kontrola work from what
 * the fields hold at the time of the call.
 */
#include "gui/RadekCastky.h"

#include <QLabel>
#include <QLineEdit>

#include "core/TNCommon.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"

namespace diskotar {

namespace {

// The label and field geometry of the pages' forms: a label level with the text of a
// field at the same y.
void Popisek(QWidget& rodic, const char* text, int x, int y, int sirka) {
    auto* l = new QLabel(Qs(text), &rodic);
    l->setGeometry(x, y + 3, sirka, 15);
}

CiselnePole* Pole(QWidget& rodic, const TNDefiniceCisla& definice, int x, int y, int sirka, IZpravy& zpravy) {
    auto* e = new QLineEdit(&rodic);
    e->setObjectName(definice.Jmeno);
    e->setGeometry(x, y, sirka, 21);
    OmezTextovePole(*e, definice.Cislic);
    e->setAlignment(Qt::AlignRight);
    return new CiselnePole(*e, definice, zpravy);
}

}  // namespace

RadekCastky::RadekCastky(QWidget& rodic, const char* popisek, const TNMistoCastky& misto,
                         const TNDefiniceCisla& koruny, const TNDefiniceCisla& halere, int64_t maximum,
                         IZpravy& zpravy)
    : QObject(&rodic), m_maximum(maximum) {
    // Offsets count from XPole. With XPole = 100 the crowns field covers 100 to 156, the comma
    // starts at 158, the hellers field covers 166 to 192 and "Kč" starts at 196.
    const int x = misto.XPole;
    const int y = misto.Y;
    Popisek(rodic, popisek, misto.X, y, misto.SirkaPopisku);
    m_koruny = Pole(rodic, koruny, x, y, 56, zpravy);
    Popisek(rodic, ",", x + 58, y, 6);
    m_halere = Pole(rodic, halere, x + 66, y, 26, zpravy);
    Popisek(rodic, "Kč", x + 96, y, 20);
    HlidejCastku(*m_koruny, *m_halere, maximum);
}

void RadekCastky::Zobraz(int64_t castka) {
    int64_t koruny = 0;
    int64_t halere = 0;
    TNCommon::RozdelCastku(castka, koruny, halere);
    m_koruny->NastavHodnotu(koruny);
    m_halere->NastavHodnotu(halere);
}

int64_t RadekCastky::Castka(int64_t ulozena) const {
    // ulozena goes along because an amount left untouched must come back exactly as stored.
    return CastkaPoli(*m_koruny, *m_halere, ulozena);
}

std::string RadekCastky::Kontrola() const {
    return KontrolaCastky(*m_koruny, *m_halere, m_maximum);
}

}  // namespace diskotar
