#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace diskotar {

// One named item of a server answer; texts are Windows-1250 bytes as the server sent them.
struct TNWebDataItem {
    std::string Nazev;
    std::string Hodnota;
    int32_t Cislo = 0;  // the value read as a decimal number when it is digits only, else 0

    friend bool operator==(const TNWebDataItem&, const TNWebDataItem&) = default;
};

// The items of a server answer, in the order in which they stand in it. An item is written
// "[name:value:]"; anything between items is ignored, so the server may wrap them in a page.
class TNWebData {
public:
    // A hostile answer cannot make the list grow without end: items beyond this are dropped.
    static constexpr size_t MaxPolozek = 10'000;

    // Replaces the items by those of the answer. Any bytes are accepted.
    void Precti(std::string_view odpoved);

    // Index of the first item at or after od whose name is exactly nazev, or -1.
    [[nodiscard]] int NajdiPolozku(std::string_view nazev, int od = 0) const noexcept;

    [[nodiscard]] int Pocet() const noexcept { return static_cast<int>(m_polozky.size()); }
    // i must lie in 0 .. Pocet() - 1, as every index NajdiPolozku returns does.
    [[nodiscard]] const TNWebDataItem& Polozka(int i) const { return m_polozky.at(static_cast<size_t>(i)); }
    [[nodiscard]] const std::vector<TNWebDataItem>& Polozky() const noexcept { return m_polozky; }

    friend bool operator==(const TNWebData&, const TNWebData&) = default;

private:
    std::vector<TNWebDataItem> m_polozky;
};

}  // namespace diskotar
