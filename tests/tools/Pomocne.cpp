/*
 * Runs the command-line tool inside the test process with string streams in place of the console,
 * and reads, writes and converts the data its tests need. Problems are reported as gtest failures
 * where they occur, so the helpers return plain values and no error codes. The folder of
 * TabulkaZnaku serves both as the tool's program folder and as the source of the shared TNCommon.
 */
#include "tests/tools/Pomocne.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/Cp1250.h"
#include "core/Soubor.h"
#include "core/TNVystup.h"
#include "tests/support/DocasnaSlozka.h"
#include "tools/Nastroj.h"

namespace diskotar::test {

VysledekNastroje SpustNastroj(const std::vector<std::string>& argumenty, const std::string& vstup) {
    std::istringstream in(vstup);
    std::ostringstream out;
    std::ostringstream err;
    nastroj::TNProstredi prostredi;
    prostredi.SlozkaProgramu = TabulkaZnaku().parent_path();
    prostredi.HesloZTerminalu = false;
    VysledekNastroje v;
    v.Kod = nastroj::Spust(argumenty, in, out, err, prostredi);
    v.Vystup = out.str();
    v.Chyby = err.str();
    return v;
}

const TNCommon& Common() {
    static const TNCommon common(TabulkaZnaku().parent_path());
    return common;
}

std::vector<uint8_t> Bajty(const std::filesystem::path& cesta) {
    std::vector<uint8_t> data;
    // ASSERT_TRUE needs a function returning void, so a failed read is recorded here and the test
    // carries on with whatever data holds.
    EXPECT_TRUE(NactiCelySoubor(cesta, data)) << cesta;
    return data;
}

std::string Text(const std::filesystem::path& cesta) {
    const auto b = Bajty(cesta);
    return std::string(b.begin(), b.end());
}

void Zapis(const std::filesystem::path& cesta, std::string_view obsah) {
    std::ofstream f(cesta, std::ios::binary);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
    ASSERT_TRUE(f.good()) << cesta;
}

void UlozDatabazi(TNMediaList& db, const std::filesystem::path& cesta) {
    TNVystup v;
    ASSERT_TRUE(db.Uloz(v)) << ZpravaHodnoty(v.ChybaZapisu());
    ASSERT_TRUE(UlozSouborBezpecne(cesta, v.Data()).Ok()) << cesta;
}

std::string W(std::string_view utf8) {
    auto b = cp1250::ZUtf8(utf8);
    EXPECT_TRUE(b.has_value()) << utf8;
    return b.value_or(std::string());
}

std::string VsechnyBajty() {
    std::string s(256, '\0');
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int i = 0; i < 256; ++i) {
        s[static_cast<size_t>(i)] = static_cast<char>(i);
    }
    return s;
}

}  // namespace diskotar::test
