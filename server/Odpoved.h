#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What the service scripts read from a request and how they write their answer.
namespace diskotar::server {

inline constexpr size_t MaxDotaz = 256 * 1024;   // the whole query string as it arrives
inline constexpr size_t MaxHodnota = 64 * 1024;  // one value once decoded

// The values of a query string, decoded to the Windows-1250 bytes the client encoded.
// A key that repeats keeps its first value (the lookup sends idinst twice).
class Dotaz {
public:
    // Nothing when the text is longer than MaxDotaz, a "%" is not followed by two hex
    // digits, or a decoded key or value is longer than MaxHodnota.
    static std::optional<Dotaz> Rozeber(std::string_view dotaz);

    [[nodiscard]] bool Ma(std::string_view klic) const { return m_hodnoty.contains(klic); }
    // The value, empty when the key is missing.
    [[nodiscard]] std::string_view Text(std::string_view klic) const;

private:
    std::map<std::string, std::string, std::less<>> m_hodnoty;
};

// A decimal integer written exactly (optional "-", digits, nothing else) within [od, do_].
std::optional<int64_t> Cislo(std::string_view text, int64_t od, int64_t do_);

// "\" before each "\" and "]", so that the pair ":]" can never end a value early.
std::string Escapuj(std::string_view hodnota);

// An answer page of items "[Name:value:]" in Windows-1250.
class Odpoved {
public:
    void Bajty(std::string_view nazev, std::string_view cp1250);
    // Texts of the database and the command line are UTF-8; every one of them came from
    // Windows-1250 or was checked to fit it when it was stored.
    void Text(std::string_view nazev, std::string_view utf8);
    void Cislo(std::string_view nazev, int64_t cislo);

    [[nodiscard]] const std::string& Telo() const { return m_telo; }

private:
    std::string m_telo;
};

inline constexpr const char* TypObsahu = "text/html; charset=windows-1250";

}  // namespace diskotar::server
