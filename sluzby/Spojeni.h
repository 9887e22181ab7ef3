#pragma once

#include <charconv>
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
    std::string Token{};  // the installation's secret, which the upload proves it by (the lookup needs none)
};

// "&token=..." for a request that proves the installation, nothing without a secret (so
// that a client without one sends what it always sent).
inline std::string ParametrTokenu(std::string_view token) {
    return token.empty() ? std::string() : "&token=" + TNCommon::ZakodujUrl(token);
}

// The secret the server gives a new installation at login, kept in the protected setting
// TokenInstalace as "ID:TOKEN" with the ID it belongs to, so that each local account keeps
// the installation it logged in as and never sends its secret for another ID.
struct TNTokenInstalace {
    int32_t IDInstalace = -1;
    std::string Token;

    static TNTokenInstalace Rozeber(std::string_view ulozeny) {
        const size_t dvojtecka = ulozeny.find(':');
        int32_t id = -1;
        if (dvojtecka == std::string_view::npos ||
            std::from_chars(ulozeny.data(), ulozeny.data() + dvojtecka, id).ptr !=
                ulozeny.data() + dvojtecka ||
            id <= 0 || dvojtecka + 1 == ulozeny.size()) {
            return {};
        }
        return {id, std::string(ulozeny.substr(dvojtecka + 1))};
    }
    [[nodiscard]] std::string Zapis() const { return std::to_string(IDInstalace) + ':' + Token; }
    // The secret when it belongs to id, else empty.
    [[nodiscard]] std::string Pro(int32_t id) const {
        return id > 0 && id == IDInstalace ? Token : std::string();
    }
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
