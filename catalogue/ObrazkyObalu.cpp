/*
 * Turns JPEG covers into small RGB pictures and back into JPEG, and checks cover file names. A
 * thumbnail is decoded at a reduced scale by libjpeg-turbo, resampled to its exact size with area
 * weights, then encoded again. Pixels travel in rows without padding, three bytes each, so a
 * buffer holds width x height x 3 bytes. Input that cannot be decoded yields an empty optional.
 */
#include "catalogue/ObrazkyObalu.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <new>

namespace diskotar {

namespace {

// A header may claim up to 65 535 x 65 535 pixels; decoding more than this is
// refused before any buffer is made (about 300 MB of RGB).
constexpr int64_t MaxPixelu = 100'000'000;

// Releases the turbojpeg handle on every early return; unique_ptr does not call it for a null
// handle.
struct ZrusTj {
    void operator()(void* h) const noexcept { tjDestroy(h); }
};
using TjHandle = std::unique_ptr<void, ZrusTj>;

}  // namespace

bool JeBezpecnyNazevObalu(std::string_view nazev) noexcept {
    // The limit counts bytes, not characters, and two dots in a row are refused even inside a name
    // such as a..b.jpg.
    if (nazev.empty() || nazev.size() > 255 || nazev == "." || nazev.find("..") != std::string_view::npos) {
        return false;
    }
    for (const char c : nazev) {
        // Compared as unsigned: where char is signed, letters above 0x7F would be negative and be
        // refused as control characters.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ':') {
            return false;
        }
    }
    return true;
}

// The longer side becomes velikost and the other follows the ratio, truncated: 400 x 300 at 100
// gives 100 x 75. For 1000 x 3 the short side comes to 0 and the clamp lifts it to 1.
std::pair<int32_t, int32_t> RozmeryNahledu(int32_t w, int32_t h, int32_t velikost) noexcept {
    if (w <= 0 || h <= 0 || velikost <= 0) {
        return {0, 0};
    }
    int32_t sirka = 0;
    int32_t vyska = 0;
    if (w < h) {
        vyska = velikost;
        sirka = static_cast<int32_t>(static_cast<float>(velikost) *
                                     (static_cast<float>(w) / static_cast<float>(h)));
    } else {
        sirka = velikost;
        vyska = static_cast<int32_t>(static_cast<float>(velikost) *
                                     (static_cast<float>(h) / static_cast<float>(w)));
    }
    // A very thin picture would otherwise lose its short side altogether.
    return {std::clamp(sirka, 1, velikost), std::clamp(vyska, 1, velikost)};
}

// An aspon of zero or less decodes at full size. The size put in puvodni is the one from the
// header, before any reduction, and it is written only on success.
std::optional<TNObrazekRGB> DekodujJpeg(std::span<const uint8_t> jpeg, int32_t aspon,
                                        std::pair<int32_t, int32_t>* puvodni) {
    if (jpeg.empty()) {
        return std::nullopt;
    }
    TjHandle tj(tjInitDecompress());
    if (!tj) {
        return std::nullopt;
    }
    int w = 0;
    int h = 0;
    int subsamp = 0;
    int barvy = 0;
    if (tjDecompressHeader3(tj.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), &w, &h, &subsamp,
                            &barvy) != 0 ||
        w <= 0 || h <= 0) {
        return std::nullopt;
    }
    // The smallest of the decoder's own reductions that still leaves enough pixels:
    // a large photo is then never decoded at full size.
    int cilW = w;
    int cilH = h;
    if (aspon > 0) {
        int pocet = 0;
        const tjscalingfactor* faktory = tjGetScalingFactors(&pocet);
        for (int i = 0; faktory && i < pocet; ++i) {
            const int sw = TJSCALED(w, faktory[i]);
            const int sh = TJSCALED(h, faktory[i]);
            // Only the longer side has to reach aspon: 4000 x 3000 with aspon 500 may drop to 500
            // x 375. Enlarging factors never win, as the area must shrink; if no factor fits, the
            // full size stays.
            if (std::max(sw, sh) >= aspon && int64_t{sw} * sh < int64_t{cilW} * cilH) {
                cilW = sw;
                cilH = sh;
            }
        }
    }
    // Tested after the reduction, so 12000 x 10000 still passes when half size is enough. The
    // product is 64-bit because the largest header sizes overflow an int.
    if (int64_t{cilW} * cilH > MaxPixelu) {
        return std::nullopt;
    }
    TNObrazekRGB obrazek;
    try {
        obrazek.Pixely.resize(static_cast<size_t>(cilW) * static_cast<size_t>(cilH) * 3);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    // A warning means the decoder got through despite a flaw in the data, so the picture is kept;
    // other errors drop it.
    if (tjDecompress2(tj.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), obrazek.Pixely.data(),
                      cilW, 0, cilH, TJPF_RGB, 0) != 0 &&
        tjGetErrorCode(tj.get()) != TJERR_WARNING) {
        return std::nullopt;
    }
    obrazek.Sirka = cilW;
    obrazek.Vyska = cilH;
    if (puvodni) {
        *puvodni = {w, h};
    }
    return obrazek;
}

namespace {

// For each target index along one axis, the source range it covers with the weight
// of each source index (partial at both ends).
struct Podil {
    // Vahy[k] belongs to source index Od + k, and the weights of one target add up to 1, which
    // keeps brightness unchanged.
    int32_t Od = 0;
    std::vector<float> Vahy;
};

// Shrinking 5 to 2 makes krok 2.5: target 0 covers 0 to 2.5 with overlaps 1, 1 and 0.5, stored as
// 0.4, 0.4 and 0.2. Target 1 starts at index 2, sharing that pixel with weights 0.2, 0.4 and 0.4.
std::vector<Podil> Podily(int32_t zdroj, int32_t cil) {
    std::vector<Podil> vysledek(static_cast<size_t>(cil));
    const double krok = static_cast<double>(zdroj) / cil;
    for (int32_t i = 0; i < cil; ++i) {
        const double a = i * krok;
        const double b = std::min<double>((i + 1) * krok, zdroj);
        auto& p = vysledek[static_cast<size_t>(i)];
        p.Od = std::min(static_cast<int32_t>(a), zdroj - 1);
        double suma = 0;
        for (int32_t j = p.Od; j < zdroj && j < b; ++j) {
            const double v = std::min<double>(j + 1, b) - std::max<double>(j, a);
            p.Vahy.push_back(static_cast<float>(v));
            suma += v;
        }
        // If rounding leaves no overlap, the pixel at Od alone is used, which also avoids dividing
        // by zero.
        if (p.Vahy.empty() || suma <= 0) {
            p.Vahy.assign(1, 1.0f);
            suma = 1;
        }
        for (auto& v : p.Vahy) {
            v = static_cast<float>(v / suma);
        }
    }
    return vysledek;
}

}  // namespace

// Pixely of the source must match its Sirka and Vyska, since the loops index by them. Allocation
// failures leave here as exceptions.
TNObrazekRGB ZmenObrazek(const TNObrazekRGB& zdroj, int32_t sirka, int32_t vyska) {
    TNObrazekRGB cil;
    if (zdroj.Sirka <= 0 || zdroj.Vyska <= 0 || sirka <= 0 || vyska <= 0) {
        return cil;
    }
    const auto sloupce = Podily(zdroj.Sirka, sirka);
    const auto radky = Podily(zdroj.Vyska, vyska);
    // Rows first into a float buffer of the target width, then columns.
    std::vector<float> mezi(static_cast<size_t>(zdroj.Vyska) * static_cast<size_t>(sirka) * 3);
    for (int32_t y = 0; y < zdroj.Vyska; ++y) {
        const uint8_t* r =
            zdroj.Pixely.data() + static_cast<size_t>(y) * static_cast<size_t>(zdroj.Sirka) * 3;
        float* m = mezi.data() + static_cast<size_t>(y) * static_cast<size_t>(sirka) * 3;
        for (int32_t x = 0; x < sirka; ++x) {
            const auto& p = sloupce[static_cast<size_t>(x)];
            float s[3] = {0, 0, 0};
            for (size_t k = 0; k < p.Vahy.size(); ++k) {
                const uint8_t* px = r + (static_cast<size_t>(p.Od) + k) * 3;
                for (int c = 0; c < 3; ++c) {
                    s[c] += p.Vahy[k] * px[c];
                }
            }
            for (int c = 0; c < 3; ++c) {
                m[static_cast<size_t>(x) * 3 + static_cast<size_t>(c)] = s[c];
            }
        }
    }
    cil.Sirka = sirka;
    cil.Vyska = vyska;
    cil.Pixely.resize(static_cast<size_t>(sirka) * static_cast<size_t>(vyska) * 3);
    const size_t radek = static_cast<size_t>(sirka) * 3;
    for (int32_t y = 0; y < vyska; ++y) {
        const auto& p = radky[static_cast<size_t>(y)];
        uint8_t* out = cil.Pixely.data() + static_cast<size_t>(y) * radek;
        // All columns and channels of a row share the same vertical weights, so the row is walked
        // as a flat run of radek values.
        for (size_t i = 0; i < radek; ++i) {
            float s = 0;
            for (size_t k = 0; k < p.Vahy.size(); ++k) {
                s += p.Vahy[k] * mezi[(static_cast<size_t>(p.Od) + k) * radek + i];
            }
            // The cast truncates, so adding 0.5 rounds to nearest: 127.6 becomes 128. The clamp
            // keeps white at 255 once the half is added.
            out[i] = static_cast<uint8_t>(std::clamp(s + 0.5f, 0.0f, 255.0f));
        }
    }
    return cil;
}

// The buffer size must match exactly, because the compressor is given only the dimensions and
// would read past a shorter one.
std::optional<std::vector<uint8_t>> ZakodujJpeg(const TNObrazekRGB& obrazek, int kvalita) {
    if (obrazek.Sirka <= 0 || obrazek.Vyska <= 0 ||
        obrazek.Pixely.size() !=
            static_cast<size_t>(obrazek.Sirka) * static_cast<size_t>(obrazek.Vyska) * 3) {
        return std::nullopt;
    }
    TjHandle tj(tjInitCompress());
    if (!tj) {
        return std::nullopt;
    }
    // A null buffer makes the library allocate the output itself, so it has to be released with
    // tjFree on both the failing and the normal path.
    unsigned char* buf = nullptr;
    unsigned long delka = 0;
    if (tjCompress2(tj.get(), obrazek.Pixely.data(), obrazek.Sirka, 0, obrazek.Vyska, TJPF_RGB, &buf, &delka,
                    TJSAMP_420, kvalita, 0) != 0) {
        tjFree(buf);
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> vysledek;
    // Caught here so that buf is still freed when the copy cannot be allocated; the result then
    // stays empty.
    try {
        vysledek.emplace(buf, buf + delka);
    } catch (const std::bad_alloc&) {
    }
    tjFree(buf);
    return vysledek;
}

// Passing velikost as the decoder's minimum leaves the resampling only to shrink, unless the
// original is itself smaller and gets enlarged. A 4001 x 3000 photo at 500 is decoded as 501 x 375
// and ends as 500 x 374.
std::optional<TNObrazekRGB> ZmensenyObrazek(std::span<const uint8_t> jpeg, int32_t velikost) {
    std::pair<int32_t, int32_t> puvodni;
    auto obrazek = DekodujJpeg(jpeg, velikost, &puvodni);
    if (!obrazek) {
        return std::nullopt;
    }
    // The size follows the picture itself, not the decoder's rounded reduction.
    const auto [w, h] = RozmeryNahledu(puvodni.first, puvodni.second, velikost);
    try {
        return ZmenObrazek(*obrazek, w, h);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::vector<uint8_t>> NahledJpeg(std::span<const uint8_t> jpeg, int32_t velikost) {
    const auto obrazek = ZmensenyObrazek(jpeg, velikost);
    if (!obrazek) {
        return std::nullopt;
    }
    return ZakodujJpeg(*obrazek, KvalitaNahledu);
}

}  // namespace diskotar
