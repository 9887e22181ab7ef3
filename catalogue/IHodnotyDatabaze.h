#pragma once

#include <cstdint>
#include <filesystem>

#include "core/TNString.h"

namespace diskotar {

// What opening, saving and backing up a database need from the settings store and
// the installation. The settings store implements it; tests use a plain double.
// Password values are clear text here: the store keeps them protected on disk.
class IHodnotyDatabaze {
public:
    virtual ~IHodnotyDatabaze() = default;

    virtual std::filesystem::path SouborMediaList() const = 0;
    virtual void NastavSouborMediaList(const std::filesystem::path& cesta) = 0;
    virtual bool PrvniSouborMediaListUspesneOtevren() const = 0;
    virtual void NastavPrvniSouborMediaListUspesneOtevren(bool hodnota) = 0;
    virtual int32_t PocetSpusteni() const = 0;
    virtual void NastavZalozkaMediaListu(int32_t zalozka) = 0;

    virtual bool PovolitZalohovaniMediaListu() const = 0;
    virtual void NastavPovolitZalohovaniMediaListu(bool hodnota) = 0;
    virtual std::filesystem::path SlozkaZalohovaniMediaListu() const = 0;

    virtual bool PamatovatHesloDB() const = 0;
    virtual TNString ZapamatovaneHesloDB() const = 0;
    virtual TNString VlozeneHesloDB() const = 0;
    virtual void NastavVlozeneHesloDB(const TNString& heslo) = 0;

    // Absolute path of the current user's data folder.
    virtual std::filesystem::path SlozkaDat() const = 0;
    virtual bool PrenosnaInstalace() const = 0;
};

// The password an open tries first: the remembered one when remembering is on, else the
// one typed in this run. The typed one is used up either way.
TNString VezmiKandidataHesla(IHodnotyDatabaze& hodnoty);

}  // namespace diskotar
