/*
 * Declares the adapter that lets the database code work against IHodnotyDatabaze without knowing
 * the settings, folder or account classes. It keeps references and no values of its own, so
 * setters change the shared store directly.
 */
#pragma once

#include "catalogue/IHodnotyDatabaze.h"

namespace diskotar {

// Declarations are enough for the reference members; the full headers are needed only where the
// methods are defined.
class TNSetup;
class TNDiskoveSlozky;
class TNUzivatele;

// The database operations' view of the settings store and the installation: the
// logged-in user's settings and data folder, read afresh each time.
class HodnotyDatabaze final : public IHodnotyDatabaze {
public:
    // Binds references without copying, so all three objects must outlive this one.
    HodnotyDatabaze(TNSetup& setup, const TNDiskoveSlozky& slozky, const TNUzivatele& uzivatele)
        : m_setup(setup), m_slozky(slozky), m_uzivatele(uzivatele) {}

    std::filesystem::path SouborMediaList() const override;
    void NastavSouborMediaList(const std::filesystem::path& cesta) override;
    bool PrvniSouborMediaListUspesneOtevren() const override;
    void NastavPrvniSouborMediaListUspesneOtevren(bool hodnota) override;
    int32_t PocetSpusteni() const override;
    void NastavZalozkaMediaListu(int32_t zalozka) override;
    bool PovolitZalohovaniMediaListu() const override;
    void NastavPovolitZalohovaniMediaListu(bool hodnota) override;
    std::filesystem::path SlozkaZalohovaniMediaListu() const override;
    bool PamatovatHesloDB() const override;
    TNString ZapamatovaneHesloDB() const override;
    TNString VlozeneHesloDB() const override;
    void NastavVlozeneHesloDB(const TNString& heslo) override;
    std::filesystem::path SlozkaDat() const override;
    bool PrenosnaInstalace() const override;

private:
    // The only member that is not const: changes go through the store, while folders and accounts
    // are just read.
    TNSetup& m_setup;
    const TNDiskoveSlozky& m_slozky;
    const TNUzivatele& m_uzivatele;
};

}  // namespace diskotar
