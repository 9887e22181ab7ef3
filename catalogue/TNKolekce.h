#pragma once

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "core/NastavPocet.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {

// The collection family of a record (media, tracks, cast, chapters, covers): a
// format version, and the elements by value in the user's order, which the file
// keeps. T provides Nacti(TNVstup&) -> bool, Uloz(TNVystup&) const -> bool and
// the smallest size of one element on file, T::MinVelikost.
template <class T>
class TNKolekce {
public:
    int32_t Verze = 1;
    std::vector<T> Polozky;

    int32_t Pocet() const noexcept { return static_cast<int32_t>(Polozky.size()); }
    T& operator[](int32_t i) { return Polozky[static_cast<size_t>(i)]; }
    const T& operator[](int32_t i) const { return Polozky[static_cast<size_t>(i)]; }

    bool NastavPocet(int32_t n) { return diskotar::NastavPocet(Polozky, n); }
    // Appends a default element; returns its index or -1 on exhausted memory.
    int32_t PridejPrazdny() {
        try {
            Polozky.emplace_back();
        } catch (const std::bad_alloc&) {
            return -1;
        }
        return Pocet() - 1;
    }
    // Appends a default element with the given Nazev (media, tracks and chapters).
    template <class Text>
    int32_t PridejSNazvem(const Text& nazev) {
        const int32_t i = PridejPrazdny();
        if (i >= 0) {
            (*this)[i].Nazev = nazev;
        }
        return i;
    }
    void Prohod(int32_t i, int32_t j) noexcept {
        if (i >= 0 && j >= 0 && i < Pocet() && j < Pocet()) {
            std::swap(Polozky[static_cast<size_t>(i)], Polozky[static_cast<size_t>(j)]);
        }
    }
    // Removes element i keeping the order of the others.
    void Odeber(int32_t i) {
        if (i >= 0 && i < Pocet()) {
            Polozky.erase(Polozky.begin() + i);
        }
    }
    void Vymaz() noexcept {
        Polozky.clear();
        Verze = 1;
    }
    bool Kopiruj(const TNKolekce& zdroj) {
        if (this == &zdroj) {
            return true;
        }
        try {
            Polozky = zdroj.Polozky;
        } catch (const std::bad_alloc&) {
            return false;
        }
        Verze = zdroj.Verze;
        return true;
    }

    // uint16 version, int32 count, the elements. A block of another version than 1
    // is not read: the collection stays empty and reading goes on with the next
    // field. A negative count, a count the remaining bytes cannot hold or an
    // element that fails to read makes the read fail.
    bool Nacti(TNVstup& vstup) {
        Vymaz();
        const int32_t verze = vstup.NactiCislo(2);
        if (verze != 1) {
            return !vstup.Preteceni();
        }
        const int32_t pocet = vstup.NactiCislo(4);
        if (!vstup.MuzeObsahovat(pocet, T::MinVelikost) || !NastavPocet(pocet)) {
            return false;
        }
        for (auto& p : Polozky) {
            if (!p.Nacti(vstup)) {
                Vymaz();
                return false;
            }
        }
        return !vstup.Preteceni();
    }
    bool Uloz(TNVystup& vystup) const {
        vystup.UlozCislo(1, 2);
        vystup.UlozCislo(Pocet(), 4);
        bool ok = true;
        for (const auto& p : Polozky) {
            ok = p.Uloz(vystup) && ok;
        }
        return ok;
    }

    friend bool operator==(const TNKolekce&, const TNKolekce&) = default;
};

}  // namespace diskotar
