#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "contacts/IHodnotyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "core/TNCommon.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar::test {

// The settings double: plain fields behind the interface.
struct HodnotyKontaktu final : IHodnotyKontaktu {
    std::filesystem::path Soubor;
    bool PrvniOtevren = false;
    bool Zalohovat = false;
    std::filesystem::path SlozkaZalohy;
    std::filesystem::path Data;
    bool Prenosna = false;

    std::filesystem::path SouborKontakty() const override { return Soubor; }
    void NastavSouborKontakty(const std::filesystem::path& p) override { Soubor = p; }
    bool PrvniSouborKontaktyUspesneOtevren() const override { return PrvniOtevren; }
    void NastavPrvniSouborKontaktyUspesneOtevren(bool h) override { PrvniOtevren = h; }
    bool PovolitZalohovaniKontaktu() const override { return Zalohovat; }
    void NastavPovolitZalohovaniKontaktu(bool h) override { Zalohovat = h; }
    std::filesystem::path SlozkaZalohovaniKontaktu() const override { return SlozkaZalohy; }
    std::filesystem::path SlozkaDat() const override { return Data; }
    bool PrenosnaInstalace() const override { return Prenosna; }
};

// The shipped collation table, loaded once.
const TNCommon& Common();

inline TNString T(const char* utf8) {
    return TNString::ZUtf8(utf8);
}

// An address book with its settings, messages and a temporary data folder.
struct Adresar {
    DocasnaSlozka Slozka;
    HodnotyKontaktu Hodnoty;
    ZaznamZprav Zpravy;
    std::unique_ptr<TNKontakty> Kontakty;

    Adresar() {
        Hodnoty.Data = Slozka.Cesta();
        Kontakty = std::make_unique<TNKontakty>(Common(), Hodnoty, &Zpravy);
    }
    TNKontakty& K() { return *Kontakty; }
};

// The whole file of the address book; fails the test when it cannot be written.
std::vector<uint8_t> UlozDoPameti(const TNKontakty& k);
std::vector<uint8_t> NactiData(const std::filesystem::path& soubor);
void ZapisData(const std::filesystem::path& soubor, const std::vector<uint8_t>& data);
std::filesystem::path Fixtura(const char* nazev);
std::vector<std::string> Jmena(const TNKontakty& k);
void PrepisCislo(std::vector<uint8_t>& data, size_t pozice, uint32_t hodnota);

}  // namespace diskotar::test
