/*
 * Feeds NactiWav WAV files assembled byte by byte in memory and checks what comes back: a format
 * with a view of the samples, or the reason for refusal. Small helpers append numbers and chunk
 * ids, Riff joins chunks into a file whose stored sizes can be made to lie, and Pripady lists the
 * resulting cases for the first test. Two more tests load the shipped sound and cut one file at
 * every length. The returned Data points into the input buffer, so that buffer has to outlive the
 * result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Wav.h"

namespace diskotar {
namespace {

using Bajty = std::vector<uint8_t>;

// Low byte first, as RIFF stores numbers: 22050 (0x5622) goes in as 22 56. Bits above the lower 16
// are dropped.
void Pridej16(Bajty& b, uint32_t h) {
    b.push_back(static_cast<uint8_t>(h));
    b.push_back(static_cast<uint8_t>(h >> 8));
}

void Pridej32(Bajty& b, uint32_t h) {
    Pridej16(b, h & 0xFFFF);
    Pridej16(b, h >> 16);
}

// Reads exactly four characters without looking for a terminator, so shorter names need their
// padding space, as in "fmt ".
void PridejId(Bajty& b, const char* id) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(id[i]));
    }
}

// One chunk; delka overrides the length written in its header.
struct Chunk {
    const char* id;
    Bajty telo;
    // Left empty, the true size of telo is written. {"data", Vzorky(4), 400} stores 4 bytes but
    // claims 400.
    std::optional<uint32_t> delka = std::nullopt;
};

// Builds the 16-byte basic header. Byte rate and frame size are derived: 22050 Hz mono at 16 bits
// gives 44100 and 2. Below 8 bits the division yields 0, so the 4-bit case carries zeros in both.
Bajty Fmt(uint16_t druh, uint16_t kanaly, uint32_t vzorkovani, uint16_t bity) {
    Bajty b;
    Pridej16(b, druh);
    Pridej16(b, kanaly);
    Pridej32(b, vzorkovani);
    Pridej32(b, vzorkovani * kanaly * (bity / 8u));
    Pridej16(b, static_cast<uint16_t>(kanaly * (bity / 8u)));
    Pridej16(b, bity);
    return b;
}

// The extensible header with the given sub-format's first two bytes (1 = PCM, 3 = float).
Bajty FmtRozsireny(uint16_t kanaly, uint32_t vzorkovani, uint16_t bity, uint16_t podformat) {
    Bajty b = Fmt(0xFFFE, kanaly, vzorkovani, bity);
    Pridej16(b, 22);    // cbSize
    Pridej16(b, bity);  // valid bits
    Pridej32(b, 0);     // channel mask
    Pridej16(b, podformat);
    const uint8_t zbytek[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    // These 14 bytes complete the 22 announced in cbSize (2 + 4 + 2 + 14), making the whole header
    // 40 bytes long.
    b.insert(b.end(), std::begin(zbytek), std::end(zbytek));
    return b;
}

// Counting from 1 lets the test notice samples taken from the wrong offset. Values wrap after 255,
// where the i + 1 comparison would no longer hold, so keep n below 256 for cases that load.
Bajty Vzorky(size_t n) {
    Bajty b(n);
    for (size_t i = 0; i < n; ++i) {
        b[i] = static_cast<uint8_t>(i + 1);
    }
    return b;
}

// A RIFF file; riff overrides the RIFF size, typ the form type.
Bajty Riff(const std::vector<Chunk>& chunky, std::optional<uint32_t> riff = std::nullopt,
           const char* typ = "WAVE") {
    Bajty obsah;
    PridejId(obsah, typ);
    for (const Chunk& c : chunky) {
        PridejId(obsah, c.id);
        Pridej32(obsah, c.delka.value_or(static_cast<uint32_t>(c.telo.size())));
        obsah.insert(obsah.end(), c.telo.begin(), c.telo.end());
        // Chunks start on even offsets. The pad byte follows the real body size and is not counted
        // in the chunk's own length, but it does count in the RIFF size: a 3-byte LIST says 3 and
        // occupies 4.
        if (c.telo.size() % 2 == 1) {
            obsah.push_back(0);
        }
    }
    Bajty b;
    PridejId(b, "RIFF");
    // The default size covers the form type and all chunks, but not the 8 bytes of "RIFF" and the
    // size itself. An empty chunk list therefore gives 4 in a 12-byte file.
    Pridej32(b, riff.value_or(static_cast<uint32_t>(obsah.size())));
    b.insert(b.end(), obsah.begin(), obsah.end());
    return b;
}

// Refused files leave format and bajtuDat at their defaults, because the test stops looking at a
// case once its error has matched.
struct Pripad {
    const char* nazev;
    Bajty soubor;
    TNChybaWav chyba;
    TNFormatWav format = {};
    size_t bajtuDat = 0;
};

std::vector<Pripad> Pripady() {
    const Bajty mono16 = Fmt(1, 1, 22050, 16);
    // Appends after Riff has already fixed its size, so the extra bytes lie outside the RIFF size.
    // Taking b by value leaves the caller's buffer alone.
    auto s = [](Bajty b, std::initializer_list<uint8_t> navic) {
        b.insert(b.end(), navic);
        return b;
    };
    // A RIFF size larger than the file is tolerated, while a data chunk longer than the file is
    // refused. In the case that cuts the data, the size 38 is 4 for "WAVE", 24 for the fmt chunk
    // with its header, 8 for the data header and only 2 of the 8 sample bytes.
    return {
        {"16-bit mono", Riff({{"fmt ", mono16}, {"data", Vzorky(8)}}), TNChybaWav::Zadna, {1, 22050, 16}, 8},
        {"8-bit stereo",
         Riff({{"fmt ", Fmt(1, 2, 8000, 8)}, {"data", Vzorky(6)}}),
         TNChybaWav::Zadna,
         {2, 8000, 8},
         6},
        {"data before fmt",
         Riff({{"data", Vzorky(4)}, {"fmt ", mono16}}),
         TNChybaWav::Zadna,
         {1, 22050, 16},
         4},
        {"odd chunk padded before fmt",
         Riff({{"LIST", Vzorky(3)}, {"fmt ", mono16}, {"data", Vzorky(4)}}),
         TNChybaWav::Zadna,
         {1, 22050, 16},
         4},
        {"half a frame at the end is dropped",
         Riff({{"fmt ", mono16}, {"data", Vzorky(5)}}),
         TNChybaWav::Zadna,
         {1, 22050, 16},
         4},
        {"extensible PCM",
         Riff({{"fmt ", FmtRozsireny(2, 44100, 16, 1)}, {"data", Vzorky(8)}}),
         TNChybaWav::Zadna,
         {2, 44100, 16},
         8},
        {"RIFF size beyond the file",
         Riff({{"fmt ", mono16}, {"data", Vzorky(4)}}, 0x7FFFFFF0),
         TNChybaWav::Zadna,
         {1, 22050, 16},
         4},
        {"junk after the RIFF size",
         s(Riff({{"fmt ", mono16}, {"data", Vzorky(4)}}), {'d', 'a', 't', 'a', 0xFF}),
         TNChybaWav::Zadna,
         {1, 22050, 16},
         4},

        {"empty", {}, TNChybaWav::NeniRiff},
        {"shorter than a header", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'}, TNChybaWav::NeniRiff},
        {"not WAVE", Riff({{"fmt ", mono16}, {"data", Vzorky(4)}}, std::nullopt, "AVI "),
         TNChybaWav::NeniRiff},
        {"RIFF size without room for WAVE", Riff({{"fmt ", mono16}, {"data", Vzorky(4)}}, 2),
         TNChybaWav::NeniRiff},
        {"RIFF size cuts the data", Riff({{"fmt ", mono16}, {"data", Vzorky(8)}}, 4 + 24 + 8 + 2),
         TNChybaWav::PoskozenyChunk},
        {"data longer than the file", Riff({{"fmt ", mono16}, {"data", Vzorky(4), 400}}),
         TNChybaWav::PoskozenyChunk},
        {"huge chunk before fmt", Riff({{"LIST", Vzorky(4), 0xFFFFFFFF}, {"fmt ", mono16}}),
         TNChybaWav::PoskozenyChunk},
        {"huge fmt", Riff({{"fmt ", mono16, 0xFFFFFFF8}}), TNChybaWav::PoskozenyChunk},
        {"fmt too short", Riff({{"fmt ", Bajty(14, 1)}, {"data", Vzorky(4)}}), TNChybaWav::ChybiFormat},
        {"no fmt", Riff({{"data", Vzorky(4)}}), TNChybaWav::ChybiFormat},
        {"fmt header cut off", s(Riff({}), {'f', 'm', 't', ' ', 16}), TNChybaWav::ChybiFormat},
        {"float samples", Riff({{"fmt ", Fmt(3, 1, 22050, 32)}, {"data", Vzorky(8)}}), TNChybaWav::NeniPcm},
        {"ADPCM", Riff({{"fmt ", Fmt(2, 1, 22050, 4)}, {"data", Vzorky(8)}}), TNChybaWav::NeniPcm},
        {"extensible float", Riff({{"fmt ", FmtRozsireny(1, 22050, 32, 3)}, {"data", Vzorky(8)}}),
         TNChybaWav::NeniPcm},
        {"extensible cut short", Riff({{"fmt ", Fmt(0xFFFE, 1, 22050, 16)}, {"data", Vzorky(8)}}),
         TNChybaWav::NeniPcm},
        {"zero channels", Riff({{"fmt ", Fmt(1, 0, 22050, 16)}, {"data", Vzorky(8)}}),
         TNChybaWav::NepodporovanyFormat},
        {"six channels", Riff({{"fmt ", Fmt(1, 6, 22050, 16)}, {"data", Vzorky(24)}}),
         TNChybaWav::NepodporovanyFormat},
        {"24-bit", Riff({{"fmt ", Fmt(1, 1, 22050, 24)}, {"data", Vzorky(6)}}),
         TNChybaWav::NepodporovanyFormat},
        {"zero rate", Riff({{"fmt ", Fmt(1, 1, 0, 16)}, {"data", Vzorky(4)}}),
         TNChybaWav::NepodporovanyFormat},
        {"absurd rate", Riff({{"fmt ", Fmt(1, 1, 0xFFFFFFFF, 16)}, {"data", Vzorky(4)}}),
         TNChybaWav::NepodporovanyFormat},
        {"no data", Riff({{"fmt ", mono16}}), TNChybaWav::ChybiData},
        {"empty data", Riff({{"fmt ", mono16}, {"data", {}}}), TNChybaWav::ChybiData},
        {"less than one frame", Riff({{"fmt ", Fmt(1, 2, 22050, 16)}, {"data", Vzorky(3)}}),
         TNChybaWav::ChybiData},
    };
}

TEST(Wav, GoodFilesGiveTheirFormatAndSamplesDamagedOnesTheirReason) {
    for (const Pripad& p : Pripady()) {
        SCOPED_TRACE(p.nazev);
        TNChybaWav chyba = TNChybaWav::Zadna;
        const std::optional<TNWav> wav = NactiWav(p.soubor, &chyba);
        EXPECT_EQ(chyba, p.chyba);
        // An ASSERT leaves the whole test, so later cases do not run. The error is compared before
        // it with EXPECT, so a wrong reason is still reported.
        ASSERT_EQ(wav.has_value(), p.chyba == TNChybaWav::Zadna);
        if (!wav) {
            continue;
        }
        EXPECT_EQ(wav->Format, p.format);
        ASSERT_EQ(wav->Data.size(), p.bajtuDat);
        // The samples are the data chunk's own bytes (1, 2, 3, ...), in place.
        EXPECT_GE(wav->Data.data(), p.soubor.data());
        // Equality is allowed because the samples may end exactly where the file does.
        EXPECT_LE(wav->Data.data() + wav->Data.size(), p.soubor.data() + p.soubor.size());
        for (size_t i = 0; i < wav->Data.size(); ++i) {
            EXPECT_EQ(wav->Data[i], i + 1);
        }
    }
}

// A file that cannot be opened gives an empty vector, which then fails in the caller when NactiWav
// refuses it.
Bajty NactiSoubor(const std::filesystem::path& cesta) {
    std::ifstream vstup(cesta, std::ios::binary);
    return Bajty(std::istreambuf_iterator<char>(vstup), {});
}

TEST(Wav, ShippedSoundIsAShortMonoSound) {
    const Bajty soubor = NactiSoubor(std::filesystem::path(DISKOTAR_SOURCE_DIR) / "data/Sounds/info.wav");
    const std::optional<TNWav> wav = NactiWav(soubor);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->Format, (TNFormatWav{1, 22050, 16}));
    // One second is 44100 bytes at the format checked above, so the limits mean more than 8820 and
    // fewer than 22050 bytes of samples.
    const double sekund = static_cast<double>(wav->Data.size()) / (22050 * 2);
    EXPECT_GT(sekund, 0.2);
    EXPECT_LT(sekund, 0.5);
}

// Every cut of a file, and every cut with its last byte corrupted, either fails or gives
// samples inside the bytes given (the sanitizer build checks every read on the way).
TEST(Wav, EveryTruncationStaysInsideTheInput) {
    // The file is 98 bytes: 12 of RIFF header, 14 for LIST with its pad byte, 48 for fmt and 24
    // for data. The odd LIST puts padding among the cuts.
    const Bajty cely =
        Riff({{"LIST", Vzorky(5)}, {"fmt ", FmtRozsireny(2, 44100, 16, 1)}, {"data", Vzorky(16)}});
    for (size_t delka = 0; delka <= cely.size(); ++delka) {
        SCOPED_TRACE(delka);
        for (int poskodit = 0; poskodit < 2; ++poskodit) {
            // A separate copy of just delka bytes makes a read past the cut leave the buffer,
            // instead of landing unnoticed in the rest of cely.
            Bajty kus(cely.begin(), cely.begin() + static_cast<std::ptrdiff_t>(delka));
            if (poskodit && !kus.empty()) {
                kus.back() = 0xFF;
            }
            const std::optional<TNWav> wav = NactiWav(kus);
            // Success is not ruled out here: at full length the corrupted byte is only a sample,
            // and the file still loads.
            if (wav) {
                EXPECT_GE(wav->Data.data(), kus.data());
                EXPECT_LE(wav->Data.data() + wav->Data.size(), kus.data() + kus.size());
                EXPECT_EQ(wav->Data.size() % wav->Format.BajtuNaSnimek(), 0u);
            }
        }
        const bool jeCely = delka == cely.size();
        // Data comes last, so any cut takes away some of its 16 bytes; at 97 bytes, 15 remain and
        // the load has to fail.
        EXPECT_EQ(NactiWav(std::span(cely.data(), delka)).has_value(), jeCely);
    }
}

}  // namespace
}  // namespace diskotar
