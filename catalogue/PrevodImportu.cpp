/*
 * Turns the raw texts and number parts of an import into the values a record stores. Texts always
 * come back, altered where they must be, while numbers and dates that do not fit come back empty.
 */
#include "catalogue/PrevodImportu.h"

#include <charconv>
#include <string>

#include "core/Cp1250.h"

namespace diskotar::prevod {

TNString TNPrevod::Text(std::string_view utf8, int bity) {
    bool zmeneno = false;
    std::string s = cp1250::ZUtf8Nejblizsi(utf8, &zmeneno);
    const auto max = static_cast<size_t>(TNString::MaxDelka(bity));
    if (s.size() > max) {
        s.resize(max);
        zmeneno = true;
    }
    Zmeneno += zmeneno ? 1 : 0;
    TNString t;
    t.Prirad(std::string_view(s));
    return t;
}

std::string_view Orez(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<int64_t> Cislo(std::string_view s) {
    s = Orez(s);
    int64_t n = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // from_chars stops at the first character it cannot use, so its end is compared too: "12a"
    // yields 12 with p on the "a" and is refused.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) {
        return std::nullopt;
    }
    return n;
}

std::optional<TNDatumCas> Den(std::optional<int64_t> d, std::optional<int64_t> m, std::optional<int64_t> r) {
    // Month and year are tested before DnuVMesici is asked, so it and the casts below see only
    // values in range.
    if (!d || !m || !r || *m < 1 || *m > 12 || *r < 1 || *r > 9999 || *d < 1 ||
        *d > TNDatumCas::DnuVMesici(static_cast<int>(*m), static_cast<int>(*r))) {
        return std::nullopt;
    }
    return TNDatumCas::Datum(static_cast<uint16_t>(*d), static_cast<uint16_t>(*m), static_cast<uint16_t>(*r));
}

}  // namespace diskotar::prevod
