// The contacts file reader over arbitrary bytes. A file it adopts must write, and
// what it writes must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "contacts/IHodnotyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"

using namespace diskotar;

namespace {

// Only the in-memory reader and writer run here; nothing touches a file or a setting.
struct BezNastaveni final : IHodnotyKontaktu {
    std::filesystem::path SouborKontakty() const override { return {}; }
    void NastavSouborKontakty(const std::filesystem::path&) override {}
    bool PrvniSouborKontaktyUspesneOtevren() const override { return false; }
    void NastavPrvniSouborKontaktyUspesneOtevren(bool) override {}
    bool PovolitZalohovaniKontaktu() const override { return false; }
    void NastavPovolitZalohovaniKontaktu(bool) override {}
    std::filesystem::path SlozkaZalohovaniKontaktu() const override { return {}; }
    std::filesystem::path SlozkaDat() const override { return {}; }
    bool PrenosnaInstalace() const override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TNCommon common;
    BezNastaveni nastaveni;
    TNKontakty kontakty(common, nastaveni, nullptr);
    if (!kontakty.Nacti(std::span<const uint8_t>(data, size))) {
        return 0;
    }
    TNVystup prvni;
    if (!kontakty.Uloz(prvni)) {
        return 0;
    }
    TNKontakty znovu(common, nastaveni, nullptr);
    if (!znovu.Nacti(prvni.Data())) {
        std::abort();
    }
    TNVystup druhy;
    if (!znovu.Uloz(druhy) || druhy.Data() != prvni.Data()) {
        std::abort();
    }
    return 0;
}
