#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

class QEvent;
class QLineEdit;
class QWidget;

namespace diskotar {

class IZpravy;

// How a numeric field writes its value back when the user leaves it.
enum class TNZobrazeniCisla {
    Cislo,       // a plain decimal number
    DveCislice,  // always two digits (hellers: 5 shows as 05)
    NulaPrazdna  // a plain number, 0 as an empty field (a year not set)
};

// One member of the family of filtered numeric fields: the control, the name the
// messages give it, the range the user may enter and the width of the text.
struct TNDefiniceCisla {
    const char* Jmeno;    // the control's object name
    const char* Polozka;  // "Půjčovné - haléře": the field in the range message
    int64_t Minimum = 0;
    int64_t Maximum = 0;
    int Cislic = 0;
    TNZobrazeniCisla Zobrazeni = TNZobrazeniCisla::Cislo;
};

// A line edit that takes digits only. A keystroke that brings anything else is undone
// to the last accepted value with the caret where it was; leaving the field checks
// the range (message, focus back, value 0) and rewrites the text in its format.
// Leaving it also asks KontrolaUlozeni, when set, whether the database can hold the
// value; if not, the user is told why, the value stays and the focus goes back.
class CiselnePole : public QObject {
    Q_OBJECT
public:
    CiselnePole(QLineEdit& pole, const TNDefiniceCisla& definice, IZpravy& zpravy);

    QLineEdit& Pole() const { return m_pole; }
    const TNDefiniceCisla& Definice() const { return m_definice; }
    // The last accepted value.
    int64_t Hodnota() const { return m_hodnota; }
    // Shows the value in the field's format and makes it the accepted one.
    void NastavHodnotu(int64_t hodnota);

    // The leaving step; the record editor runs it also for the focused field before
    // Save. False when the focus went back to the field.
    bool Opust();

    // After every accepted value, typed or set on leaving.
    std::function<void(int64_t)> PriZmene;
    // The database's own limit beyond the range: an empty text when the value can be
    // stored, otherwise the message (UTF-8).
    std::function<std::string(int64_t)> KontrolaUlozeni;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Zmena(const QString& text);
    QString Text(int64_t hodnota) const;

    QLineEdit& m_pole;
    TNDefiniceCisla m_definice;
    IZpravy& m_zpravy;
    int64_t m_hodnota = 0;
    int m_kurzor = 0;
    bool m_opravuje = false;
};

// Whether the event is the user leaving a field: a focus change within the window,
// not another window or a context menu taking the focus.
bool JeOdchodZPole(const QEvent* udalost);

// Save comes before the field the user is in was left: the field of the family that
// has the focus is left now, with its checks. False when that field refused its value.
bool OpustPoleSFokusem(std::span<CiselnePole* const> cisla, const QWidget* fokus);

// A free numeric field, whose digits alone are kept at Save, that the database holds
// in fewer bytes than the field lets the user type: leaving it with a larger value
// tells the user the largest one, keeps the text and returns the focus.
void HlidejMaximum(QLineEdit& pole, const char* polozka, int64_t maximum, IZpravy& zpravy);
std::string ZpravaMaxima(const char* polozka, int64_t maximum);

// The range message of the family.
std::string ZpravaRozsahu(const TNDefiniceCisla& definice);
// The message for an amount the database cannot hold (in hellers at most maximum).
std::string ZpravaCastky(const char* polozka, int64_t maximum);

// An amount typed as crowns and hellers in two fields of the family, which the database
// holds in hellers up to maximum. Leaving either field with a sum beyond it names the
// amount (the crowns field's name) and the largest amount, keeps the value and the focus.
void HlidejCastku(CiselnePole& koruny, CiselnePole& halere, int64_t maximum);
// The message for the amount of the two fields when the database cannot hold it, else empty.
std::string KontrolaCastky(const CiselnePole& koruny, const CiselnePole& halere, int64_t maximum);
// The amount of the two fields in hellers. One typed digit of hellers means tenths, so
// 12,05 as shown from a stored 1205 would come back as 1250: an amount the user left
// as it was shown from ulozena keeps ulozena.
int64_t CastkaPoli(const CiselnePole& koruny, const CiselnePole& halere, int64_t ulozena);

}  // namespace diskotar
