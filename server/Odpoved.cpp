/*
 * Turns a raw query string into a map of decoded values and builds the bracketed items of an
 * answer page. Dotaz::Rozeber splits the query at "&" and "=", decodes both sides and gives up on
 * the whole query at the first bad pair. The scripts then read texts with Dotaz::Text and check
 * numbers with Cislo. On the way out, Odpoved::Text and Odpoved::Cislo make bytes of their value
 * and hand them to Bajty, which escapes them.
 */
#include "server/Odpoved.h"

#include <charconv>

#include "core/Cp1250.h"

namespace diskotar::server {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::optional<std::string> Dekoduj(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must exist: in "a%4" the "%" is at 1 and 3 >= 3 refuses it, while "%41"
            // has 2 < 3 and gives 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int h = Hex(text[i + 1]);
            const int l = Hex(text[i + 2]);
            if (h < 0 || l < 0) {
                return std::nullopt;
            }
            out.push_back(static_cast<char>(h * 16 + l));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    if (out.size() > MaxHodnota) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<Dotaz> Dotaz::Rozeber(std::string_view dotaz) {
    if (dotaz.size() > MaxDotaz) {
        return std::nullopt;
    }
    Dotaz vysledek;
    size_t od = 0;
    while (od < dotaz.size()) {
        // Without a further "&" find gives npos, which min turns into the end of the text; od then
        // passes the end and the loop stops.
        const size_t konec = std::min(dotaz.find('&', od), dotaz.size());
        const std::string_view dvojice = dotaz.substr(od, konec - od);
        od = konec + 1;
        if (dvojice.empty()) {
            continue;
        }
        const size_t rovnitko = dvojice.find('=');
        // Only the first "=" divides: "a=b=c" gives "b=c" for "a", and a bare "a" gives an empty
        // value.
        auto klic = Dekoduj(dvojice.substr(0, rovnitko));
        auto hodnota =
            Dekoduj(rovnitko == std::string_view::npos ? std::string_view() : dvojice.substr(rovnitko + 1));
        if (!klic || !hodnota) {
            return std::nullopt;
        }
        vysledek.m_hodnoty.try_emplace(std::move(*klic), std::move(*hodnota));
    }
    return vysledek;
}

// The view points into the map, so it must not outlive this Dotaz.
std::string_view Dotaz::Text(std::string_view klic) const {
    const auto it = m_hodnoty.find(klic);
    return it == m_hodnoty.end() ? std::string_view() : std::string_view(it->second);
}

std::optional<int64_t> Cislo(std::string_view text, int64_t od, int64_t do_) {
    int64_t cislo = 0;
    const char* konec = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so "12a" is caught by kde != konec
    // and an overflow by chyba.
    const auto [kde, chyba] = std::from_chars(text.data(), konec, cislo);
    if (text.empty() || chyba != std::errc() || kde != konec || cislo < od || cislo > do_) {
        return std::nullopt;
    }
    return cislo;
}

std::string Escapuj(std::string_view hodnota) {
    std::string out;
    out.reserve(hodnota.size() + hodnota.size() / 8);
    for (const char c : hodnota) {
        if (c == '\\' || c == ']') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    return out;
}

void Odpoved::Bajty(std::string_view nazev, std::string_view cp1250) {
    m_telo += '[';
    m_telo += nazev;
    m_telo += ':';
    m_telo += Escapuj(cp1250);
    m_telo += ":]";
}

void Odpoved::Text(std::string_view nazev, std::string_view utf8) {
    // A text that does not convert is replaced as a whole by one "?".
    Bajty(nazev, cp1250::ZUtf8(utf8).value_or("?"));
}

void Odpoved::Cislo(std::string_view nazev, int64_t cislo) {
    Bajty(nazev, std::to_string(cislo));
}

}  // namespace diskotar::server
