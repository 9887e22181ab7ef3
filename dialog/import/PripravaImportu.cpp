/*
 * Keeps the column mappings of imported CSV files in the user's settings and applies them when a
 * file is read. The mappings are texts in one settings item, looked up by a key made from the
 * header row. NactiImport joins the lookup with the reading of the file.
 */
#include "dialog/import/PripravaImportu.h"

#include <algorithm>
#include <string_view>

#include "settings/TNSetup.h"

namespace diskotar {

namespace {

// One text array item: "key=mapping" per header row, the newest first.
constexpr std::string_view PolozkaMapovani = "MapovaniCsv";

}  // namespace

std::optional<TNMapovaniCsv> ZapamatovaneMapovani(const TNSetup& setup,
                                                  const std::vector<std::string>& hlavicka) {
    const int i = setup.NajdiPolozku(PolozkaMapovani);
    if (i < 0) {
        return std::nullopt;
    }
    // The "=" closes the key, so the key "ab" does not match an item that begins "abc=".
    const std::string klic = KlicMapovani(hlavicka) + "=";
    for (const TNString& t : setup.Polozka(i).Texty) {
        if (t.Pohled().starts_with(klic)) {
            return MapovaniZTextu(t.Pohled().substr(klic.size()), hlavicka.size());
        }
    }
    return std::nullopt;
}

void ZapamatujMapovani(TNSetup& setup, const std::vector<std::string>& hlavicka,
                       const TNMapovaniCsv& mapovani) {
    const int i = setup.ZajistiPolozku(PolozkaMapovani, TypNastaveni::Texty2);
    if (i < 0) {
        return;
    }
    TNSetupItem& polozka = setup.Polozka(i);
    const std::string klic = KlicMapovani(hlavicka) + "=";
    // Removing the old text before inserting at the front leaves one item per header row and makes
    // it the newest. With 20 items stored, a new header makes 21 and the last, oldest one is
    // dropped.
    std::erase_if(polozka.Texty, [&](const TNString& t) { return t.Pohled().starts_with(klic); });
    TNString text;
    text.Prirad(std::string_view(klic + MapovaniNaText(mapovani)));
    polozka.Texty.insert(polozka.Texty.begin(), std::move(text));
    if (polozka.Texty.size() > MaxMapovani) {
        polozka.Texty.resize(MaxMapovani);
    }
    polozka.Cislo = static_cast<int32_t>(polozka.Texty.size());
}

TNSouborImportu NactiImport(const TNSetup& setup, const std::filesystem::path& soubor) {
    TNSouborImportu s = NactiSouborImportu(soubor);
    if (s.Mapovani) {
        // The header is known only after a first read; the second is made only when the remembered
        // mapping differs from the one just used.
        if (const auto m = ZapamatovaneMapovani(setup, s.Nahled.Hlavicka); m && *m != s.Pouzite) {
            s = NactiSouborImportu(soubor, m);
        }
    }
    return s;
}

}  // namespace diskotar
