#pragma once

#include "contacts/IHodnotyKontaktu.h"

namespace diskotar {

class TNSetup;
class TNDiskoveSlozky;
class TNUzivatele;

// The address book's view of the settings store and the installation: the logged-in
// user's settings and data folder, read afresh each time, so a login needs no rewiring.
class HodnotyKontaktu final : public IHodnotyKontaktu {
public:
    HodnotyKontaktu(TNSetup& setup, const TNDiskoveSlozky& slozky, const TNUzivatele& uzivatele)
        : m_setup(setup), m_slozky(slozky), m_uzivatele(uzivatele) {}

    std::filesystem::path SouborKontakty() const override;
    void NastavSouborKontakty(const std::filesystem::path& cesta) override;
    bool PrvniSouborKontaktyUspesneOtevren() const override;
    void NastavPrvniSouborKontaktyUspesneOtevren(bool hodnota) override;
    bool PovolitZalohovaniKontaktu() const override;
    void NastavPovolitZalohovaniKontaktu(bool hodnota) override;
    std::filesystem::path SlozkaZalohovaniKontaktu() const override;
    std::filesystem::path SlozkaDat() const override;
    bool PrenosnaInstalace() const override;

private:
    TNSetup& m_setup;
    const TNDiskoveSlozky& m_slozky;
    const TNUzivatele& m_uzivatele;
};

}  // namespace diskotar
