#include "platform/Wav.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace diskotar {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatRozsireny = 0xFFFE;
// The sub-format of an extensible header that means integer PCM.
constexpr std::array<uint8_t, 16> PodformatPcm = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                                  0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// Higher rates than any sound card plays are a damaged header, not a sound.
constexpr uint32_t NejvyssiVzorkovani = 384000;

uint16_t Cti16(std::span<const uint8_t> b, size_t pozice) noexcept {
    return static_cast<uint16_t>(b[pozice] | (b[pozice + 1] << 8));
}

uint32_t Cti32(std::span<const uint8_t> b, size_t pozice) noexcept {
    return uint32_t{b[pozice]} | (uint32_t{b[pozice + 1]} << 8) | (uint32_t{b[pozice + 2]} << 16) |
           (uint32_t{b[pozice + 3]} << 24);
}

bool JeId(std::span<const uint8_t> b, size_t pozice, const char (&id)[5]) noexcept {
    return std::memcmp(b.data() + pozice, id, 4) == 0;
}

std::optional<TNWav> Selhani(TNChybaWav* chyba, TNChybaWav druh) noexcept {
    if (chyba) {
        *chyba = druh;
    }
    return std::nullopt;
}

// The "fmt " chunk body, already known to lie inside the file.
std::optional<TNFormatWav> CtiFormat(std::span<const uint8_t> telo, TNChybaWav& chyba) noexcept {
    if (telo.size() < 16) {
        chyba = TNChybaWav::ChybiFormat;
        return std::nullopt;
    }
    const uint16_t druh = Cti16(telo, 0);
    if (druh == FormatRozsireny) {
        // cbSize at 16 must cover the 22 extension bytes that end with the sub-format.
        if (telo.size() < 40 || Cti16(telo, 16) < 22 ||
            !std::equal(PodformatPcm.begin(), PodformatPcm.end(), telo.begin() + 24)) {
            chyba = TNChybaWav::NeniPcm;
            return std::nullopt;
        }
    } else if (druh != FormatPcm) {
        chyba = TNChybaWav::NeniPcm;
        return std::nullopt;
    }
    TNFormatWav format;
    format.Kanaly = Cti16(telo, 2);
    format.Vzorkovani = Cti32(telo, 4);
    format.Bity = Cti16(telo, 14);
    // Byte rate and block align are derived values that writers often get wrong; the
    // frame size is computed from channels and bits instead.
    if (format.Kanaly < 1 || format.Kanaly > 2 || (format.Bity != 8 && format.Bity != 16) ||
        format.Vzorkovani == 0 || format.Vzorkovani > NejvyssiVzorkovani) {
        chyba = TNChybaWav::NepodporovanyFormat;
        return std::nullopt;
    }
    return format;
}

}  // namespace

std::optional<TNWav> NactiWav(std::span<const uint8_t> soubor, TNChybaWav* chyba) noexcept {
    if (soubor.size() < 12 || !JeId(soubor, 0, "RIFF") || !JeId(soubor, 8, "WAVE")) {
        return Selhani(chyba, TNChybaWav::NeniRiff);
    }
    // The RIFF size may only shorten what is read: a larger one than the file is common
    // enough (an interrupted recorder) that the chunks themselves decide.
    const uint64_t velikostRiff = uint64_t{Cti32(soubor, 4)} + 8;
    if (velikostRiff < 12) {
        return Selhani(chyba, TNChybaWav::NeniRiff);  // not even room for "WAVE"
    }
    const size_t konec = static_cast<size_t>(std::min<uint64_t>(velikostRiff, soubor.size()));

    std::optional<TNFormatWav> format;
    std::span<const uint8_t> data;
    bool maData = false;
    size_t pozice = 12;
    while (!(format && maData)) {
        if (konec - pozice < 8) {
            break;  // no further whole chunk header
        }
        const uint32_t delka = Cti32(soubor, pozice + 4);
        const size_t telo = pozice + 8;
        if (delka > konec - telo) {
            return Selhani(chyba, TNChybaWav::PoskozenyChunk);
        }
        const auto obsah = soubor.subspan(telo, delka);
        if (!format && JeId(soubor, pozice, "fmt ")) {
            TNChybaWav duvod = TNChybaWav::Zadna;
            format = CtiFormat(obsah, duvod);
            if (!format) {
                return Selhani(chyba, duvod);
            }
        } else if (!maData && JeId(soubor, pozice, "data")) {
            data = obsah;
            maData = true;
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is harmless.
        const size_t dalsi = telo + delka + (delka & 1u);
        if (dalsi >= konec) {
            break;
        }
        pozice = dalsi;
    }
    if (!format) {
        return Selhani(chyba, TNChybaWav::ChybiFormat);
    }
    const size_t snimek = format->BajtuNaSnimek();
    const size_t celych = maData ? data.size() - data.size() % snimek : 0;
    if (celych == 0) {
        return Selhani(chyba, TNChybaWav::ChybiData);
    }
    if (chyba) {
        *chyba = TNChybaWav::Zadna;
    }
    return TNWav{*format, data.first(celych)};
}

}  // namespace diskotar
