/*
 * Keeps line edits to digits and checks their values when the user leaves them. Typing reaches
 * CiselnePole::Zmena, which undoes a non-digit or accepts the number; leaving reaches Opust
 * through the event filter, which checks the range, then KontrolaUlozeni, and rewrites the text.
 * HlidejCastku fills that callback for a pair of crowns and hellers fields, so either one is
 * tested together with the other's accepted value. HlidacMaxima is a separate, lighter filter for
 * fields that need only an upper limit.
 */
#include "gui/CiselnePole.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>

#include "core/TNCommon.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace {

// An empty text passes, and HodnotaCislic then gives 0 for it. Digits of other scripts are
// refused, since subtracting '0' would give wrong values for them.
bool JenCislice(const QString& text) {
    for (const QChar z : text) {
        if (z < QChar('0') || z > QChar('9')) {
            return false;
        }
    }
    return true;
}

// The value of a text of digits only, saturating instead of overflowing.
int64_t HodnotaCislic(const QString& text) {
    int64_t h = 0;
    for (const QChar z : text) {
        const int c = z.unicode() - '0';
        // Tests before multiplying: at h = 922337203685477580 a further 7 still fits and gives
        // exactly the int64_t maximum, while an 8 saturates.
        if (h > (std::numeric_limits<int64_t>::max() - c) / 10) {
            return std::numeric_limits<int64_t>::max();
        }
        h = h * 10 + c;
    }
    return h;
}

// A child of the field, so Qt deletes it together with the field. It keeps the polozka pointer
// without copying the text, so that string must outlive it.
class HlidacMaxima : public QObject {
public:
    HlidacMaxima(QLineEdit& pole, const char* polozka, int64_t maximum, IZpravy& zpravy)
        : QObject(&pole), m_pole(pole), m_polozka(polozka), m_maximum(maximum), m_zpravy(zpravy) {
        pole.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt == &m_pole && JeOdchodZPole(udalost) &&
            TNCommon::CisloZTextu(m_pole.text().toStdString()) > m_maximum) {
            m_zpravy.Chyba(ZpravaMaxima(m_polozka, m_maximum));
            m_pole.setFocus(Qt::OtherFocusReason);
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    QLineEdit& m_pole;
    const char* m_polozka;
    int64_t m_maximum;
    IZpravy& m_zpravy;
};

}  // namespace

bool JeOdchodZPole(const QEvent* udalost) {
    if (udalost->type() != QEvent::FocusOut) {
        return false;
    }
    // Another window taking the focus (a message box among them), or a context menu,
    // is not the user leaving the field.
    const Qt::FocusReason duvod = static_cast<const QFocusEvent*>(udalost)->reason();
    return duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason;
}

bool OpustPoleSFokusem(std::span<CiselnePole* const> cisla, const QWidget* fokus) {
    for (CiselnePole* c : cisla) {
        if (&c->Pole() == fokus) {
            return c->Opust();
        }
    }
    return true;
}

void HlidejMaximum(QLineEdit& pole, const char* polozka, int64_t maximum, IZpravy& zpravy) {
    new HlidacMaxima(pole, polozka, maximum, zpravy);
}

std::string ZpravaMaxima(const char* polozka, int64_t maximum) {
    return "Hodnota položky " + std::string(polozka) + " je příliš velká.\nDatabáze uloží nejvýše " +
           std::to_string(maximum) + ".";
}

std::string ZpravaRozsahu(const TNDefiniceCisla& d) {
    return "Hodnota položky " + std::string(d.Polozka) + " musí být mezi " + std::to_string(d.Minimum) +
           " a " + std::to_string(d.Maximum) + "!\nHodnota bude automaticky nastavena na " +
           std::to_string(d.Minimum) + ".";
}

std::string ZpravaCastky(const char* polozka, int64_t maximum) {
    // A maximum of 100005 reads 1000,05: the leading zero is added by hand for hellers below 10.
    const int64_t halere = maximum % 100;
    return "Částku v položce " + std::string(polozka) +
           " databáze neuloží.\nNejvyšší částka, kterou databáze pojme, je " + std::to_string(maximum / 100) +
           "," + (halere < 10 ? "0" : "") + std::to_string(halere) + " Kč.";
}

void HlidejCastku(CiselnePole& koruny, CiselnePole& halere, int64_t maximum) {
    CiselnePole* kc = &koruny;
    CiselnePole* hal = &halere;
    // Takes the value being left from the argument and the other part from its field. Both fields
    // must stay alive as long as either callback can run.
    kc->KontrolaUlozeni = [kc, hal, maximum](int64_t hodnota) {
        return TNCommon::SlozCastku(hodnota, hal->Hodnota()) <= maximum
                   ? std::string()
                   : ZpravaCastky(kc->Definice().Polozka, maximum);
    };
    hal->KontrolaUlozeni = [kc, maximum](int64_t hodnota) {
        return TNCommon::SlozCastku(kc->Hodnota(), hodnota) <= maximum
                   ? std::string()
                   : ZpravaCastky(kc->Definice().Polozka, maximum);
    };
}

std::string KontrolaCastky(const CiselnePole& koruny, const CiselnePole& halere, int64_t maximum) {
    return TNCommon::SlozCastku(koruny.Hodnota(), halere.Hodnota()) <= maximum
               ? std::string()
               : ZpravaCastky(koruny.Definice().Polozka, maximum);
}

int64_t CastkaPoli(const CiselnePole& koruny, const CiselnePole& halere, int64_t ulozena) {
    int64_t puvodniKc = 0;
    int64_t puvodniHal = 0;
    TNCommon::RozdelCastku(ulozena, puvodniKc, puvodniHal);
    if (koruny.Hodnota() == puvodniKc && halere.Hodnota() == puvodniHal) {
        return ulozena;
    }
    return TNCommon::SlozCastku(koruny.Hodnota(), halere.Hodnota());
}

CiselnePole::CiselnePole(QLineEdit& pole, const TNDefiniceCisla& definice, IZpravy& zpravy)
    : QObject(&pole), m_pole(pole), m_definice(definice), m_zpravy(zpravy) {
    m_pole.setMaxLength(m_definice.Cislic);
    m_pole.installEventFilter(this);
    connect(&m_pole, &QLineEdit::textChanged, this, &CiselnePole::Zmena);
}

QString CiselnePole::Text(int64_t hodnota) const {
    switch (m_definice.Zobrazeni) {
        case TNZobrazeniCisla::DveCislice:
            return QStringLiteral("%1").arg(hodnota, 2, 10, QChar('0'));
        case TNZobrazeniCisla::NulaPrazdna:
            return hodnota == 0 ? QString() : QString::number(hodnota);
        case TNZobrazeniCisla::Cislo:
            break;
    }
    return QString::number(hodnota);
}

void CiselnePole::NastavHodnotu(int64_t hodnota) {
    m_hodnota = hodnota;
    // setText emits textChanged at once; the flag makes Zmena ignore it. PriZmene is therefore not
    // called from here, and Opust calls it itself.
    m_opravuje = true;
    m_pole.setText(Text(hodnota));
    m_opravuje = false;
}

bool CiselnePole::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == &m_pole) {
        if (udalost->type() == QEvent::KeyPress) {
            // The filter sees the key before the line edit does, so this is the caret from before
            // the change.
            m_kurzor = m_pole.cursorPosition();
        } else if (JeOdchodZPole(udalost)) {
            Opust();
        }
    }
    return QObject::eventFilter(objekt, udalost);
}

void CiselnePole::Zmena(const QString& text) {
    if (m_opravuje) {
        return;
    }
    if (!JenCislice(text)) {
        m_opravuje = true;
        m_pole.setText(QString::number(m_hodnota));
        // setText moves the caret to the end. Typing x after the 2 in 123 gives 12x3; the text
        // returns to 123 and the caret to position 2.
        m_pole.setCursorPosition(m_kurzor);
        m_opravuje = false;
        return;
    }
    // The range is not checked yet: with a minimum of 10, the 1 typed on the way to 15 must be let
    // through. PriZmene can therefore receive a value outside the range.
    m_hodnota = HodnotaCislic(text);
    if (PriZmene) {
        PriZmene(m_hodnota);
    }
}

bool CiselnePole::Opust() {
    // An empty field counts as 0, so with a minimum of 1 it fails the range test and is set to 1.
    const int64_t hodnota = HodnotaCislic(m_pole.text());
    if (hodnota < m_definice.Minimum || hodnota > m_definice.Maximum) {
        m_zpravy.Chyba(ZpravaRozsahu(m_definice));
        NastavHodnotu(m_definice.Minimum);
        if (PriZmene) {
            PriZmene(m_hodnota);
        }
        m_pole.setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (KontrolaUlozeni) {
        if (const std::string zprava = KontrolaUlozeni(hodnota); !zprava.empty()) {
            m_zpravy.Chyba(zprava);
            m_pole.setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Brings the text into the field's format, such as 007 to 7, or 5 to 05 with DveCislice.
    // PriZmene follows even when the value is the same as before.
    NastavHodnotu(hodnota);
    if (PriZmene) {
        PriZmene(m_hodnota);
    }
    return true;
}

}  // namespace diskotar
