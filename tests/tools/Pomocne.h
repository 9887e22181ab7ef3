#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"

namespace diskotar::test {

struct VysledekNastroje {
    int Kod = -1;
    std::string Vystup;
    std::string Chyby;
};

// Names each case of a parameterised test by its field Nazev.
struct PodleNazvu {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& pripad) const {
        return pripad.param.Nazev;
    }
};

// Runs diskotar-cli in-process; vstup is what the tool reads as standard input
// (passwords come from there, as from a pipe).
VysledekNastroje SpustNastroj(const std::vector<std::string>& argumenty, const std::string& vstup = {});

// The helper object with the collation table shipped with the program.
const TNCommon& Common();

std::vector<uint8_t> Bajty(const std::filesystem::path& cesta);
std::string Text(const std::filesystem::path& cesta);
void Zapis(const std::filesystem::path& cesta, std::string_view obsah);
// Writes the database as the program does; fails the test when a value does not fit.
void UlozDatabazi(TNMediaList& db, const std::filesystem::path& cesta);
// Windows-1250 bytes of a UTF-8 literal.
std::string W(std::string_view utf8);
// The bytes 0x00 to 0xFF in order.
std::string VsechnyBajty();

}  // namespace diskotar::test
