#pragma once

#include <filesystem>

namespace diskotar {

// What the address book needs from the settings store and the installation: the
// four settings it reads and writes, the current user's data folder and whether
// the program runs as a portable installation. The settings store implements it;
// tests use a plain double.
class IHodnotyKontaktu {
public:
    virtual ~IHodnotyKontaktu() = default;

    virtual std::filesystem::path SouborKontakty() const = 0;
    virtual void NastavSouborKontakty(const std::filesystem::path& cesta) = 0;
    virtual bool PrvniSouborKontaktyUspesneOtevren() const = 0;
    virtual void NastavPrvniSouborKontaktyUspesneOtevren(bool hodnota) = 0;
    virtual bool PovolitZalohovaniKontaktu() const = 0;
    virtual void NastavPovolitZalohovaniKontaktu(bool hodnota) = 0;
    virtual std::filesystem::path SlozkaZalohovaniKontaktu() const = 0;

    // Absolute path of the current user's data folder.
    virtual std::filesystem::path SlozkaDat() const = 0;
    virtual bool PrenosnaInstalace() const = 0;
};

}  // namespace diskotar
