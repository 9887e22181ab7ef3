#pragma once

#include <cstdint>
#include <type_traits>

#include "catalogue/PopisPoli.h"
#include "core/TNString.h"

namespace diskotar {

namespace meze {

// Walks a structure's description and keeps the limit of the one field at Pole.
struct HledaniMeze {
    const void* Pole;
    int64_t Mez = -1;

    static int32_t Verze() noexcept { return pole::KazdaVerze; }
    void Cislo(const char*, const int32_t& h, pole::Sirka s, pole::Od = {}) { Najdi(&h, Maximum(s)); }
    void CisloKdyz(const char*, const int32_t& h, pole::Sirka s, bool, int32_t) { Najdi(&h, Maximum(s)); }
    void Text(const char*, const TNString& t, int bity, pole::Od = {}) {
        Najdi(&t, TNString::MaxDelka(bity));
    }
    // Nested structures and lists have limits of their own, asked for by their own type.
    template <class... A>
    void Bajt(A&&...) {}
    template <class... A>
    void Bool(A&&...) {}
    template <class... A>
    void Binarni(A&&...) {}
    template <class... A>
    void Datum(A&&...) {}
    template <class... A>
    void DatumCas(A&&...) {}
    template <class... A>
    void Cisla(A&&...) {}
    template <class... A>
    void Objekt(A&&...) {}
    template <class... A>
    void Objekty(A&&...) {}
    template <class... A>
    void Kolekce(A&&...) {}
    template <class... A>
    void CastDruhu(A&&...) {}

    static int64_t Maximum(pole::Sirka s) noexcept {
        return s == pole::Sirka::I32 ? INT32_MAX : (int64_t{1} << (8 * pole::Bajtu(s))) - 1;
    }
    void Najdi(const void* h, int64_t mez) {
        if (h == Pole) {
            Mez = mez;
        }
    }
};

template <class Struktura, class U>
int64_t Najdi(U Struktura::*clen) {
    const Struktura vzor{};
    HledaniMeze hledani{&(vzor.*clen)};
    pole::Popis(hledani, vzor);
    return hledani.Mez;
}

template <class S, class T>
using Popsana = std::conditional_t<std::is_void_v<S>, T, S>;

}  // namespace meze

// What the database file holds in a field of a stored structure, as the file's one
// description (PopisPoli) stores it: the largest value of a number, the most bytes of a
// text; -1 for a field the file does not store. Struktura names the described structure
// when the field is declared in a base of it (the record's fields).
template <class Struktura = void, class T>
int64_t MezCisla(int32_t T::*clen) {
    return meze::Najdi<meze::Popsana<Struktura, T>, int32_t>(clen);
}

template <class Struktura = void, class T>
int MezTextu(TNString T::*clen) {
    return static_cast<int>(meze::Najdi<meze::Popsana<Struktura, T>, TNString>(clen));
}

}  // namespace diskotar
