#include "server/Zaznam.h"

#include <array>

#include "core/Cp1250.h"
#include "core/TNString.h"

namespace diskotar::server {

namespace {

// The columns are key, whether it is a number, and kind. The size must equal the number of rows:
// more rows do not compile, and fewer leave entries with a null Klic that PoleZaznamu would pass
// on. OSA stands twice, so a key alone does not name a row.
constexpr std::array<PopisPole, 52> kPole = {{
    {"DatumVydaniDen", true, 0},
    {"DatumVydaniMesic", true, 0},
    {"DatumVydaniRok", true, 0},
    {"Jazyk", false, 0},
    {"ZemePuvodu", false, 0},
    {"Poznamka", false, 0},
    {"Popis", false, 0},
    {"Hodnoceni", true, 0},
    {"Homepage", false, 0},
    {"FanClubHomepage", false, 0},
    {"Vydavatel", false, 1},
    {"WwwStrankyVydavatele", false, 1},
    {"OSA", false, 1},
    {"Distributor", false, 2},
    {"WwwStrankyDistributora", false, 2},
    {"Producent", false, 2},
    {"Namet", false, 2},
    {"Scenar", false, 2},
    {"Kamera", false, 2},
    {"Hudba", false, 2},
    {"Zvuk", false, 2},
    {"OSA", false, 2},
    {"WwwStrankyIMDB", false, 2},
    {"Delka", true, 2},
    {"Barevny", true, 2},
    {"TypKnihy", true, 3},
    {"WwwStrankyAutora", false, 3},
    {"NarodnostAutora", false, 3},
    {"DatumNarozeniAutoraDen", true, 3},
    {"DatumNarozeniAutoraMesic", true, 3},
    {"DatumNarozeniAutoraRok", true, 3},
    {"UdajeOAutorovi", false, 3},
    {"JmenoPrekladatele", false, 3},
    {"JmenoIlustratora", false, 3},
    {"Nakladatelstvi", false, 3},
    {"WwwStrankyNakladatelstvi", false, 3},
    {"ISBN", false, 3},
    {"CisloVydani", true, 3},
    {"DatumVydaniOriginaluDen", true, 3},
    {"DatumVydaniOriginaluMesic", true, 3},
    {"DatumVydaniOriginaluRok", true, 3},
    {"FormatKnihy", false, 3},
    {"PocetStran", true, 3},
    {"Desky", true, 3},
    {"Vazba", true, 3},
    {"Papir", true, 3},
    {"PapirovaObalka", true, 3},
    {"Zalozka", true, 3},
    {"ViceSvazkovaKniha", true, 3},
    {"PocetSvazku", true, 3},
    {"ObsahujeObrazky", true, 3},
    {"KnihaJeBarevna", true, 3},
}};

// Windows-1250 keeps upper and lower case letters 0x20 apart from 0xC0 on, and pairs the
// few letters below that one by one.
uint8_t MalePismeno(uint8_t c) {
    // 0xC1 (Á) becomes 0xE1. 0xD7 is the multiplication sign and has no lower case.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<uint8_t>(c + 0x20);
    }
    switch (c) {
        case 0x8A:  // Š
        case 0x8C:  // Ś
        case 0x8D:  // Ť
        case 0x8E:  // Ž
        case 0x8F:  // Ź
            return static_cast<uint8_t>(c + 0x10);
        case 0xA3:  // Ł
            return 0xB3;
        case 0xA5:  // Ą
            return 0xB9;
        case 0xAA:  // Ş
            return 0xBA;
        case 0xAF:  // Ż
            return 0xBF;
        case 0xBC:  // Ľ
            return 0xBE;
        default:
            return c;
    }
}

}  // namespace

std::span<const PopisPole> PoleZaznamu() {
    return kPole;
}

std::string KlicHledani(std::string_view utf8) {
    // Every stored and searched text came from Windows-1250, so it converts back.
    const std::string cp1250 = cp1250::ZUtf8(utf8).value_or(std::string());
    const size_t od = cp1250.find_first_not_of(" \t\r\n");
    if (od == std::string::npos) {
        return {};
    }
    const std::string_view orezany =
        std::string_view(cp1250).substr(od, cp1250.find_last_not_of(" \t\r\n") - od + 1);
    TNString klic(orezany);
    klic.OdstranDiakritiku();
    std::string male;
    male.reserve(orezany.size());
    for (const char c : klic.Pohled()) {
        male.push_back(static_cast<char>(MalePismeno(static_cast<uint8_t>(c))));
    }
    return cp1250::DoUtf8(male);
}

std::string SeznamJmen(std::string_view text) {
    std::string seznam;
    size_t od = 0;
    for (size_t konec = text.find(';'); konec != std::string_view::npos; konec = text.find(';', od)) {
        // konec equals od for an empty name, as between the two ";" of "B;;".
        if (konec > od) {
            seznam += text.substr(od, konec - od);
            seznam += ';';
        }
        od = konec + 1;
    }
    return seznam;
}

std::string BezRidicichZnaku(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<uint8_t>(c);
        // The test needs the unsigned value: where char is signed, letters from 0x80 up would be
        // negative and get dropped.
        if (b >= 0x20 || c == '\t' || c == '\r' || c == '\n') {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace diskotar::server
