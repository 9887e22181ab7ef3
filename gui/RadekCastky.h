#pragma once

#include <QObject>
#include <cstdint>
#include <string>

#include "gui/CiselnePole.h"

class QWidget;

namespace diskotar {

class IZpravy;

// Where an amount row stands on its page: its label at X, Y with the label's width, the
// fields from XPole on.
struct TNMistoCastky {
    int X = 0;
    int SirkaPopisku = 0;
    int XPole = 0;
    int Y = 0;
};

// One amount typed as crowns and hellers: the label, the crowns field, ",", the hellers
// field and "Kč" in one row, the fields of the page's family of numeric fields under the
// objects names of their definitions. The database holds the amount in hellers up to
// maximum; leaving either field with more names the largest amount.
class RadekCastky : public QObject {
    Q_OBJECT
public:
    RadekCastky(QWidget& rodic, const char* popisek, const TNMistoCastky& misto,
                const TNDefiniceCisla& koruny, const TNDefiniceCisla& halere, int64_t maximum,
                IZpravy& zpravy);

    CiselnePole& Koruny() const { return *m_koruny; }
    CiselnePole& Halere() const { return *m_halere; }

    // Shows a stored amount (hellers).
    void Zobraz(int64_t castka);
    // The amount of the fields in hellers; an amount left as it was shown keeps ulozena.
    int64_t Castka(int64_t ulozena) const;
    // The message when the database cannot hold the amount of the fields, else empty.
    std::string Kontrola() const;

private:
    CiselnePole* m_koruny = nullptr;
    CiselnePole* m_halere = nullptr;
    int64_t m_maximum;
};

}  // namespace diskotar
