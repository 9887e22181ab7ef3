#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNMediaObal.h"

namespace diskotar {

class IHodnotyDatabaze;
class IZpravy;
class TNMediaList;

// The covers folder of the open database: the picture files its covers name, their
// thumbnails and previews, and the pictures that go with a copy or come with a restored
// backup. The folder follows the database file's name (obaly_<name> beside it, or in the
// data folder of a portable installation).
class SlozkaObalu {
public:
    SlozkaObalu(const TNMediaList& db, IHodnotyDatabaze& hodnoty, IZpravy& zpravy);

    // The covers folder of the open database, as it is named; VratSlozkuObalu creates it
    // if missing.
    std::filesystem::path Slozka() const;
    std::filesystem::path VratSlozkuObalu() const;
    // The covers folder beside another database file (a backup), created if missing.
    std::filesystem::path SlozkaObaluPro(const std::filesystem::path& cesta) const;
    // The cover's picture file in the covers folder; nothing when the cover has no
    // picture or names one by anything but a plain file name of that folder.
    std::optional<std::filesystem::path> SouborObrazku(const TNMediaObal& obal) const;
    // Takes a JPEG picture into the cover: copies it into the covers folder and
    // makes the thumbnail. On failure the cover has neither and no copy remains.
    bool NactiObrazek(TNMediaObal& obal, const std::filesystem::path& zdroj);
    // The same for a JPEG picture given as its bytes (an import's), without a message: the
    // thumbnail is made first, and a picture it cannot be made of is not written at all.
    bool PridejObrazek(TNMediaObal& obal, std::span<const uint8_t> jpeg);
    // Makes Nahled from the cover's picture file.
    bool VytvorNahled(TNMediaObal& obal, int32_t velikost = VelikostNahledu);
    // A preview of 135 or 40 pixels made from Nahled; nothing when there is none.
    std::optional<TNObrazekRGB> VytvorPrehled(const TNMediaObal& obal, int32_t velikost);
    // Removes the cover and deletes its picture file (only a file of a safe name).
    bool OdeberObal(TNMediaObaly& obaly, int32_t index);
    // Deletes from the covers folder each of the named pictures that no record names
    // any more: no record of the catalogue (those in the bin included) and not the
    // working record. Names that could reach outside the folder are skipped. The
    // number of files deleted.
    int32_t SmazOpusteneObrazky(const std::vector<std::string>& soubory);
    // Pictures that a saved record no longer names (its covers removed or given another
    // picture). The database file on disk still names them until it is saved, and a
    // program closed without saving must find them, so they are deleted (as by
    // SmazOpusteneObrazky) only when the database is next saved as the current file
    // into the same covers folder.
    void OznacOpusteneObrazky(const std::vector<std::string>& soubory);
    // Copies the pictures of every cover into the covers folder of a backup at
    // cesta, never over a file already there; the number of files copied.
    int32_t ZkopirujObalyK(const std::filesystem::path& cesta);
    // Takes the pictures of a restored backup at cesta into the covers folder,
    // replacing files of the same name; the number of files copied.
    int32_t ZkopirujObalyZ(const std::filesystem::path& cesta);

    // The backup the current database was restored from; empty otherwise.
    const std::filesystem::path& ZdrojObnovenychObalu() const noexcept { return m_zdrojObalu; }
    void NastavZdrojObnovenych(const std::filesystem::path& zaloha);
    // The database was saved as the current file; its covers folder before the save was
    // drivSlozka. The restored backup's pictures are taken over, a new name's folder gets
    // the pictures of the old one (moved out of the folder of an unnamed database, which
    // goes when empty), and the pictures marked as no longer named go.
    void PoUlozeniJakoAktualni(const std::filesystem::path& drivSlozka);

private:
    std::filesystem::path SlozkaBezNazvu() const;
    // A free picture name of the covers folder, after the time it is taken in.
    static std::string NovyNazevObrazku(const std::filesystem::path& slozka);
    void PresunObalyBezNazvu(const std::filesystem::path& cil);
    std::filesystem::path SlozkaObaluVedle(const std::filesystem::path& cesta) const;
    std::vector<std::filesystem::path> SlozkyObnovenychObalu(const std::filesystem::path& zaloha) const;
    int32_t KopirujObaly(const std::vector<std::filesystem::path>& zdroje, const std::filesystem::path& cil,
                         bool prepsat);
    void SmazOznaceneObrazky();

    const TNMediaList& m_db;
    IHodnotyDatabaze& m_hodnoty;
    IZpravy& m_zpravy;
    std::filesystem::path m_zdrojObalu;
    struct TNOpustenyObrazek {
        std::filesystem::path Slozka;
        std::string Soubor;
    };
    std::vector<TNOpustenyObrazek> m_opusteneObrazky;
};

}  // namespace diskotar
