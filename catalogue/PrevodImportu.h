#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/TNDatumCas.h"
#include "core/TNString.h"

// What every reader of an import does to the values of its source, alike.
namespace diskotar::prevod {

// A text of the source as the file holds it: the closest Windows-1250 form, cut at the limit
// of a field of that many length bits; each changed value counts once in Zmeneno.
class TNPrevod {
public:
    int32_t Zmeneno = 0;

    TNString Text(std::string_view utf8, int bity);
};

// Without the spaces and tabs at either end.
std::string_view Orez(std::string_view s);
// A whole number and nothing else (spaces at either end aside).
std::optional<int64_t> Cislo(std::string_view s);
// The day of these parts as read, when each was read and they make a real day of the years
// 1 to 9999.
std::optional<TNDatumCas> Den(std::optional<int64_t> d, std::optional<int64_t> m, std::optional<int64_t> r);

}  // namespace diskotar::prevod
