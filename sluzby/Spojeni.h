#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/TNCommon.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"
#include "sluzby/Sluzby.h"

namespace diskotar {

// The program's own version number, sent as "verze".
inline constexpr int32_t VerzeProgramu = 110;

// What the lookup and the upload send besides the record: the service settings (read on the
// main thread), the installation's ID from the last login and the version.
struct TNSpojeniSluzby {
    TNNastaveniSluzby Nastaveni;
    int32_t IDInstalace = -1;
    int32_t Verze = VerzeProgramu;
};

// The query string of a request: every text form-encoded, numbers in decimal.
class DotazSluzby {
public:
    explicit DotazSluzby(std::string zacatek) : m_s(std::move(zacatek)) {}
    DotazSluzby& Text(std::string_view klic, std::string_view hodnota) {
        m_s += klic;
        m_s += TNCommon::ZakodujUrl(hodnota);
        return *this;
    }
    DotazSluzby& Text(std::string_view klic, const TNString& hodnota) { return Text(klic, hodnota.Pohled()); }
    DotazSluzby& Cislo(std::string_view klic, int64_t hodnota) {
        m_s += klic;
        m_s += std::to_string(hodnota);
        return *this;
    }
    DotazSluzby& Datum(std::string_view klic, const TNDatumCas& d) {
        std::string k(klic);
        Cislo(k + "Den=", d.Den);
        Cislo(k + "Mesic=", d.Mesic);
        return Cislo(k + "Rok=", d.Rok);
    }
    std::string Vysledek() { return std::move(m_s); }

private:
    std::string m_s;
};

}  // namespace diskotar
