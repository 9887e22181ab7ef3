/*
 * Gives the address book tests one shared collation table and helpers that carry bytes between
 * books, files and memory, turning a failed load or save into a test failure.
 */
#include "tests/contacts/Pomocne.h"

#include <gtest/gtest.h>

#include "core/Soubor.h"
#include "core/TNVystup.h"

namespace diskotar::test {

const TNCommon& Common() {
    static const TNCommon common = [] {
        TNCommon c;
        c.NactiTabulku(TabulkaZnaku());
        return c;
    }();
    return common;
}

std::vector<uint8_t> UlozDoPameti(const TNKontakty& k) {
    TNVystup v;
    EXPECT_TRUE(k.Uloz(v));
    return v.Data();
}

std::vector<uint8_t> NactiData(const std::filesystem::path& soubor) {
    std::vector<uint8_t> data;
    EXPECT_TRUE(NactiCelySoubor(soubor, data)) << soubor;
    return data;
}

void ZapisData(const std::filesystem::path& soubor, const std::vector<uint8_t>& data) {
    ASSERT_TRUE(UlozSouborBezpecne(soubor, data).Ok());
}

std::filesystem::path Fixtura(const char* nazev) {
    return std::filesystem::path(DISKOTAR_CONTACTS_DATA) / nazev;
}

std::vector<std::string> Jmena(const TNKontakty& k) {
    std::vector<std::string> jmena;
    for (const auto& c : k.Kontakty) {
        jmena.push_back(c.CeleJmeno.Utf8());
    }
    return jmena;
}

void PrepisCislo(std::vector<uint8_t>& data, size_t pozice, uint32_t hodnota) {
    // ASSERT_LE leaves just this function, so a position too near the end changes nothing while
    // the calling test carries on.
    ASSERT_LE(pozice + 4, data.size());
    for (int i = 0; i < 4; ++i) {
        // Stores the lowest byte first: 0x01020304 becomes 04 03 02 01.
        data[pozice + static_cast<size_t>(i)] = static_cast<uint8_t>(hodnota >> (8 * i));
    }
}

}  // namespace diskotar::test
