#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "core/TNString.h"

namespace diskotar::test {

// The shipped collation table, loaded once for every test.
const TNCommon& Common();

inline TNString T(const char* utf8) {
    return TNString::ZUtf8(utf8);
}
// A text of n bytes, all the same letter.
TNString Dlouhy(int32_t n, char znak = 'x');

TNDatumCas Cas(uint16_t den, uint16_t mesic, uint16_t rok, uint16_t hodina = 12, uint16_t minuta = 0,
               uint16_t sekunda = 0);

// A record of the kind in which every stored field, the reserved ones included,
// differs from its default, and every list and collection has entries. n makes
// the values of two records differ.
// With dlouhe, the long texts reach the lengths the editors allow; without, every
// text is short, for tests that go over the file byte by byte.
TNMediaItem PlnyZaznam(int32_t typ, int n, bool dlouhe = true);
// A loan in which every stored field differs from its default.
TNMediaPujcka PlnaPujcka(int n);
// A catalogue with records of every kind (and one of an unknown kind), loans,
// changed code lists and changed column sets.
void NaplnKatalog(TNMediaList& db, bool dlouhe = true);

// The whole file of the catalogue; fails the test when the catalogue cannot be written.
std::vector<uint8_t> UlozDoPameti(TNMediaList& db);
// The int32 at a position of a byte buffer, and writing one there.
int32_t CisloNa(const std::vector<uint8_t>& data, size_t pozice);
void ZapisCislo(std::vector<uint8_t>& data, size_t pozice, int32_t hodnota, int sirka = 4);

std::vector<uint8_t> NactiData(const std::string& jmeno);

}  // namespace diskotar::test
