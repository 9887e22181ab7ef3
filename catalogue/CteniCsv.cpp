/*
 * Splits a CSV stream into records of UTF-8 fields with a small state machine, holding one record
 * at a time. The constructor reads the stream through once to choose the encoding and rewinds it;
 * the separator is found on the first call of Dalsi, which reads the header row ahead into
 * m_predem. Znak and Nahled take bytes from that buffer until it is used up and then straight from
 * the stream, so the header passes through the same code as the other records. The end and damage
 * both set m_konec, after which each call returns false.
 */
#include "catalogue/CteniCsv.h"

#include <array>
#include <string_view>

#include "core/Cp1250.h"

namespace diskotar {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Whether the stream holds only whole, valid UTF-8 characters, read in pieces; a
// character split between two pieces is carried over to the next.
bool JeUtf8(std::istream& vstup) {
    std::array<char, 64 * 1024> kus{};
    std::string zbytek;
    while (vstup) {
        vstup.read(kus.data(), static_cast<std::streamsize>(kus.size()));
        const auto n = static_cast<size_t>(vstup.gcount());
        if (n == 0) {
            break;
        }
        zbytek.append(kus.data(), n);
        const std::string_view text(zbytek);
        size_t i = 0;
        while (i < text.size()) {
            // A lead byte near the end may wait for its continuation in the next piece.
            if (text.size() - i < 4 && vstup && static_cast<uint8_t>(text[i]) >= 0xC0) {
                break;
            }
            if (!cp1250::DalsiZnak(text, i)) {
                return false;
            }
        }
        // Keeps at most three bytes, the start of a split character, so memory stays near the size
        // of one piece.
        zbytek.erase(0, i);
    }
    return zbytek.empty();
}

}  // namespace

TNCteniCsv::TNCteniCsv(std::istream& vstup) : m_vstup(vstup) {
    m_kodovani = JeUtf8(m_vstup) ? Kodovani::Utf8 : Kodovani::Cp1250;
    // Reading to the end set the fail bit, and seekg does nothing while it is set.
    m_vstup.clear();
    m_vstup.seekg(0);
    if (!m_vstup) {
        m_chyba = "Soubor nelze číst od začátku.";
        m_konec = true;
        return;
    }
    if (m_kodovani == Kodovani::Utf8) {
        std::array<char, 3> zacatek{};
        m_vstup.read(zacatek.data(), 3);
        if (std::string_view(zacatek.data(), static_cast<size_t>(m_vstup.gcount())) != kBom) {
            m_vstup.clear();
            m_vstup.seekg(0);
        }
    }
}

// Returns 0 to 255, or -1 at the end. The cast keeps a kept byte above 0x7F from turning negative
// and looking like the end.
int TNCteniCsv::Znak() {
    if (m_pozice < m_predem.size()) {
        return static_cast<uint8_t>(m_predem[m_pozice++]);
    }
    const int c = m_vstup.rdbuf()->sbumpc();
    return c == std::char_traits<char>::eof() ? -1 : c;
}

int TNCteniCsv::Nahled() {
    if (m_pozice < m_predem.size()) {
        return static_cast<uint8_t>(m_predem[m_pozice]);
    }
    const int c = m_vstup.rdbuf()->sgetc();
    return c == std::char_traits<char>::eof() ? -1 : c;
}

bool TNCteniCsv::Selhani(const std::string& text) {
    m_chyba = text + " (záznam začíná na řádku " + std::to_string(m_zacatek) + ").";
    m_konec = true;
    return false;
}

// The header row counts its commas and semicolons outside quotes; its bytes are kept
// so that the first record is read from them.
void TNCteniCsv::UrciOddelovac() {
    size_t carek = 0;
    size_t stredniku = 0;
    bool vUvozovkach = false;
    std::streambuf& vstup = *m_vstup.rdbuf();
    // A doubled quote flips the flag twice and so changes nothing. On "\r\n" the loop stops after
    // "\r"; the "\n" stays in the stream, where Nahled finds it once the buffer is used up.
    for (int c = vstup.sbumpc(); c != std::char_traits<char>::eof() && m_predem.size() < MaxZaznam;
         c = vstup.sbumpc()) {
        m_predem.push_back(static_cast<char>(c));
        if (c == '"') {
            vUvozovkach = !vUvozovkach;
        } else if (!vUvozovkach && (c == '\n' || c == '\r')) {
            break;
        } else if (!vUvozovkach) {
            carek += c == ',' ? 1 : 0;
            stredniku += c == ';' ? 1 : 0;
        }
    }
    m_oddelovac = stredniku > carek ? ';' : ',';
    m_pozice = 0;
}

bool TNCteniCsv::Dalsi(std::vector<std::string>& pole) {
    pole.clear();
    if (m_konec) {
        return false;
    }
    if (m_oddelovac == 0) {
        UrciOddelovac();
    }
    m_zacatek = m_radek;
    std::string akt;
    bool vUvozovkach = false;
    // Tells a quoted empty field from no field: a line holding just "" is a record, not a blank
    // line.
    bool uvozene = false;
    size_t delka = 0;
    const auto dokonciPole = [&] {
        pole.push_back(m_kodovani == Kodovani::Utf8 ? std::move(akt) : cp1250::DoUtf8(akt));
        akt.clear();
        uvozene = false;
    };
    for (;;) {
        const int c = Znak();
        if (c < 0) {
            if (vUvozovkach) {
                return Selhani("Uvozovky pole nejsou až do konce souboru ukončeny");
            }
            m_konec = true;
            if (pole.empty() && akt.empty() && !uvozene) {
                return false;
            }
            dokonciPole();
            return true;
        }
        if (++delka > MaxZaznam) {
            return Selhani("Záznam je delší než " + std::to_string(MaxZaznam) + " bajtů");
        }
        if (c == '\n') {
            ++m_radek;
        }
        if (vUvozovkach) {
            if (c != '"') {
                akt.push_back(static_cast<char>(c));
            } else if (Nahled() == '"') {
                Znak();
                akt.push_back('"');
            } else {
                vUvozovkach = false;
            }
        } else if (c == '"' && akt.empty() && !uvozene) {
            // A quote opens quoting only at the start of a field; in 5" disk it is an ordinary
            // character.
            vUvozovkach = true;
            uvozene = true;
        } else if (c == m_oddelovac) {
            dokonciPole();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && Nahled() == '\n') {
                Znak();
                ++m_radek;
            }
            if (pole.empty() && akt.empty() && !uvozene) {
                // Blank lines do not count towards the next record's length, and its starting line
                // moves on with them.
                delka = 0;
                m_zacatek = m_radek;
                continue;  // a blank line
            }
            dokonciPole();
            return true;
        } else {
            akt.push_back(static_cast<char>(c));
        }
        if (akt.size() > MaxPole) {
            return Selhani("Pole je delší než " + std::to_string(MaxPole) + " bajtů");
        }
        // A record of exactly MaxPoli fields passes, since its last field is finished by the line
        // end, which returns before this test.
        if (pole.size() >= MaxPoli) {
            return Selhani("Záznam má více než " + std::to_string(MaxPoli) + " polí");
        }
    }
}

}  // namespace diskotar
