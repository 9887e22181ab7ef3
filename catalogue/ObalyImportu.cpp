/*
 * Turns the pictures waiting in a batch's records into files of the covers folder and cover
 * entries on those records. A first pass counts the pictures for the progress total; a second
 * takes them record by record, checking for room before writing and naming the kind of a picture
 * only once the folder has refused it. A list of what was added lets a cancelled run be undone.
 * Records already passed do not get their picture bytes back, so a cancelled batch cannot simply
 * be run again.
 */
#include "catalogue/ObalyImportu.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace diskotar {

std::string ZpravaJinehoFormatu(std::string_view druh) {
    return " je ve formátu " + std::string(druh) + "; obaly přijímají jen JPEG.";
}

std::string_view DruhObrazku(std::span<const uint8_t> data) noexcept {
    const std::string_view s(reinterpret_cast<const char*>(data.data()), data.size());
    // The hex escape ends at P, which is no hex digit. Data shorter than the signature just does
    // not match.
    if (s.starts_with("\x89PNG")) {
        return "PNG";
    }
    if (s.starts_with("GIF8")) {
        return "GIF";
    }
    return {};
}

bool PripravObalyDavky(TNDavkaImportu& davka, SlozkaObalu& obaly,
                       const std::function<bool(int32_t hotovo, int32_t celkem)>& prubeh) {
    int64_t celkem = 0;
    for (const TNPripravenyZaznam& z : davka.Zaznamy) {
        celkem += static_cast<int64_t>(z.Obaly.size());
    }
    // Summed in 64 bits and capped, because the callback takes 32-bit numbers.
    const auto pocet = static_cast<int32_t>(std::min<int64_t>(celkem, INT32_MAX));
    struct TNPridany {
        size_t Zaznam;
        std::string Soubor;
    };
    std::vector<TNPridany> pridane;
    int32_t hotovo = 0;
    for (size_t i = 0; i < davka.Zaznamy.size(); ++i) {
        TNPripravenyZaznam& z = davka.Zaznamy[i];
        for (TNObalImportu& obrazek : z.Obaly) {
            if (prubeh && !prubeh(hotovo, pocet)) {
                // The pictures go again, and so do the covers naming them.
                for (const TNPridany& p : pridane) {
                    std::error_code ec;
                    std::filesystem::remove(obaly.Slozka() / std::filesystem::path(p.Soubor), ec);
                    TNMediaObaly& o = davka.Zaznamy[p.Zaznam].Zaznam.Obaly;
                    // Each entry takes one cover off the end: a record that had 2 and was given 3
                    // comes up three times and is back at 2.
                    o.Odeber(o.Pocet() - 1);
                }
                return false;
            }
            // Counted before the outcome is known, so left-out pictures also move the progress on.
            ++hotovo;
            const std::vector<uint8_t> data = std::move(obrazek.Data);
            TNMediaObaly& cil = z.Zaznam.Obaly;
            if (cil.Pocet() >= TNMediaObaly::MaxPocet) {
                davka.Preskoceno.push_back("„" + z.Zaznam.Nazev.Utf8() + "“: obrázek " + obrazek.Nazev +
                                           " vynechán, záznam má už " +
                                           std::to_string(TNMediaObaly::MaxPocet) + " obalů.");
                continue;
            }
            TNMediaObal obal;
            if (!obaly.PridejObrazek(obal, data)) {
                const std::string_view druh = DruhObrazku(data);
                davka.Preskoceno.push_back(
                    "„" + z.Zaznam.Nazev.Utf8() + "“: obrázek " + obrazek.Nazev +
                    (druh.empty() ? std::string(" není čitelný obrázek JPEG ani jej nelze uložit.")
                                  : ZpravaJinehoFormatu(druh)));
                continue;
            }
            const int32_t j = cil.Pridej();
            // The file is already written here, so without this removal it would stay with no
            // record naming it.
            if (j < 0) {
                std::error_code ec;
                std::filesystem::remove(obaly.Slozka() / std::filesystem::path(obal.Soubor.Utf8()), ec);
                continue;
            }
            cil[j] = std::move(obal);
            // The name is read from the stored cover because obal has been moved from.
            pridane.push_back({i, cil[j].Soubor.Utf8()});
        }
        z.Obaly.clear();
        z.Obaly.shrink_to_fit();
    }
    if (prubeh) {
        prubeh(hotovo, pocet);
    }
    return true;
}

}  // namespace diskotar
