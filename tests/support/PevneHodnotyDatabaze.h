#pragma once

#include <filesystem>

#include "catalogue/IHodnotyDatabaze.h"

namespace diskotar::test {

// The settings an open of the user's own database reads, at their values after the
// first run; only the data folder and the run count are the caller's.
struct PevneHodnotyDatabaze final : IHodnotyDatabaze {
    std::filesystem::path Slozka;
    int32_t Spusteni = 1;

    std::filesystem::path SouborMediaList() const override { return {}; }
    void NastavSouborMediaList(const std::filesystem::path&) override {}
    bool PrvniSouborMediaListUspesneOtevren() const override { return true; }
    void NastavPrvniSouborMediaListUspesneOtevren(bool) override {}
    int32_t PocetSpusteni() const override { return Spusteni; }
    void NastavZalozkaMediaListu(int32_t) override {}
    bool PovolitZalohovaniMediaListu() const override { return false; }
    void NastavPovolitZalohovaniMediaListu(bool) override {}
    std::filesystem::path SlozkaZalohovaniMediaListu() const override { return {}; }
    bool PamatovatHesloDB() const override { return false; }
    TNString ZapamatovaneHesloDB() const override { return {}; }
    TNString VlozeneHesloDB() const override { return {}; }
    void NastavVlozeneHesloDB(const TNString&) override {}
    std::filesystem::path SlozkaDat() const override { return Slozka; }
    bool PrenosnaInstalace() const override { return false; }
};

}  // namespace diskotar::test
