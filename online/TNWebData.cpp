#include "online/TNWebData.h"

#include <limits>

namespace diskotar {

namespace {

// The raw value with every backslash dropped and the character after it kept as it is.
std::string BezEscape(std::string_view surove) {
    std::string hodnota;
    hodnota.reserve(surove.size());
    for (size_t i = 0; i < surove.size(); ++i) {
        if (surove[i] == '\\') {
            ++i;
            if (i == surove.size()) {
                break;
            }
        }
        hodnota.push_back(surove[i]);
    }
    return hodnota;
}

// Digits only (or nothing) read as a number; a sign, any other character or a number that an
// int32 cannot hold gives 0, so a hostile value never turns into a surprising count.
int32_t CisloHodnoty(std::string_view hodnota) noexcept {
    int64_t cislo = 0;
    for (char c : hodnota) {
        if (c < '0' || c > '9') {
            return 0;
        }
        cislo = cislo * 10 + (c - '0');
        if (cislo > std::numeric_limits<int32_t>::max()) {
            return 0;
        }
    }
    return static_cast<int32_t>(cislo);
}

}  // namespace

void TNWebData::Precti(std::string_view odpoved) {
    m_polozky.clear();
    constexpr std::string_view konec = ":]";
    if (odpoved.size() < 5) {
        return;
    }
    size_t pozice = 0;
    while (m_polozky.size() < MaxPolozek) {
        const size_t zavorka = odpoved.find('[', pozice);
        if (zavorka == std::string_view::npos) {
            return;
        }
        const size_t dvojtecka = odpoved.find(':', zavorka + 1);
        if (dvojtecka == std::string_view::npos) {
            return;
        }
        // The end is looked for in the raw bytes; when it is missing here it is missing for
        // every later item too, so scanning stops instead of searching the rest again and again.
        const size_t konecHodnoty = odpoved.find(konec, dvojtecka + 1);
        if (konecHodnoty == std::string_view::npos) {
            return;
        }
        TNWebDataItem polozka;
        polozka.Nazev = std::string(odpoved.substr(zavorka + 1, dvojtecka - zavorka - 1));
        polozka.Hodnota = BezEscape(odpoved.substr(dvojtecka + 1, konecHodnoty - dvojtecka - 1));
        polozka.Cislo = CisloHodnoty(polozka.Hodnota);
        m_polozky.push_back(std::move(polozka));
        pozice = konecHodnoty + konec.size();
    }
}

int TNWebData::NajdiPolozku(std::string_view nazev, int od) const noexcept {
    for (size_t i = od < 0 ? 0 : static_cast<size_t>(od); i < m_polozky.size(); ++i) {
        if (m_polozky[i].Nazev == nazev) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace diskotar
