#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace diskotar {

// A CSV file read record by record, never whole: the separator (comma or semicolon) is
// the one the header row uses more, the text is UTF-8 (a BOM is skipped) or, when its
// bytes are not valid UTF-8, Windows-1250. Quoted fields may hold separators, doubled
// quotes and line breaks. The file is outside input: a field, a record and the number
// of fields are bounded, and a record beyond them is damage, not something to cut.
class TNCteniCsv {
public:
    static constexpr size_t MaxPole = 64 * 1024;
    static constexpr size_t MaxZaznam = 1024 * 1024;
    static constexpr size_t MaxPoli = 512;

    enum class Kodovani { Utf8, Cp1250 };

    // Looks the stream over once for its encoding and starts again at its beginning, so
    // the stream must be seekable (a file or a string).
    explicit TNCteniCsv(std::istream& vstup);

    // The next record's fields in UTF-8, the header row first; blank lines are skipped.
    // False at the end and on damage; Chyba() then tells which (empty at a clean end).
    bool Dalsi(std::vector<std::string>& pole);
    const std::string& Chyba() const noexcept { return m_chyba; }
    char Oddelovac() const noexcept { return m_oddelovac; }
    Kodovani Kod() const noexcept { return m_kodovani; }

private:
    int Znak();
    int Nahled();
    bool Selhani(const std::string& text);
    void UrciOddelovac();

    std::istream& m_vstup;
    Kodovani m_kodovani = Kodovani::Utf8;
    char m_oddelovac = 0;
    // The header row's bytes, read ahead to find the separator, then read again from here.
    std::string m_predem;
    size_t m_pozice = 0;
    int64_t m_radek = 1;
    int64_t m_zacatek = 1;  // the line the record at hand starts on
    std::string m_chyba;
    bool m_konec = false;
};

}  // namespace diskotar
