/*
 * Manages the columns of a list: their order, widths, row height and sort mark, and their binary
 * form. Display order is the order of the vector, and hidden columns stay in it, so an index into
 * the set differs from a position among the visible columns. Methods that deal with the shown
 * header skip the hidden ones. Loading empties the set first and takes over the identifier counter
 * only when the whole block was read.
 */
#include "core/TNSloupce.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {

int32_t TNSloupce::PridejSloupec(const TNString& klic, const TNString& titulek, const TNString& popis,
                                 int32_t sirka, bool viditelny, bool menitelnaSirka, bool zarovnaniVlevo,
                                 int32_t minVyskaRadku, int32_t radku, bool raditelny) {
    try {
        TNSloupec s;
        // The identifier comes from the counter and not from the position, so it stays with the
        // column when Prohod moves it. The sort mark and direction keep their defaults.
        s.ID = DalsiID++;
        s.Klic = klic;
        s.Titulek = titulek;
        s.Popis = popis;
        s.Sirka = sirka;
        s.Viditelny = viditelny;
        s.MenitelnaSirka = menitelnaSirka;
        s.ZarovnaniVlevo = zarovnaniVlevo;
        s.MinVyskaRadku = minVyskaRadku;
        s.Radku = radku;
        s.Raditelny = raditelny;
        Sloupce.push_back(std::move(s));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return Pocet() - 1;
}

int32_t TNSloupce::PridejSloupec(const char* klic, const char* titulek, const char* popis, int32_t sirka,
                                 bool viditelny, bool menitelnaSirka, bool zarovnaniVlevo,
                                 int32_t minVyskaRadku, int32_t radku, bool raditelny) {
    return PridejSloupec(TNString::ZUtf8(klic), TNString::ZUtf8(titulek), TNString::ZUtf8(popis), sirka,
                         viditelny, menitelnaSirka, zarovnaniVlevo, minVyskaRadku, radku, raditelny);
}

bool TNSloupce::KopirujSloupce(const TNSloupce& zdroj) {
    if (this == &zdroj) {
        return true;
    }
    try {
        Sloupce = zdroj.Sloupce;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The counter follows only after the columns were copied, so a failed copy leaves it as it
    // was.
    DalsiID = zdroj.DalsiID;
    return true;
}

void TNSloupce::Prohod(int32_t i, int32_t j) noexcept {
    if (i >= 0 && j >= 0 && i < Pocet() && j < Pocet()) {
        std::swap(Sloupce[static_cast<size_t>(i)], Sloupce[static_cast<size_t>(j)]);
    }
}

// Keys are compared byte by byte, with case significant; of duplicate keys the first in display
// order is found.
int32_t TNSloupce::NajdiKlic(std::string_view klic) const noexcept {
    for (int32_t i = 0; i < Pocet(); ++i) {
        if (Sloupce[static_cast<size_t>(i)].Klic.Pohled() == klic) {
            return i;
        }
    }
    return -1;
}

int32_t TNSloupce::SloupecRazeni() const noexcept {
    for (int32_t i = 0; i < Pocet(); ++i) {
        if (Sloupce[static_cast<size_t>(i)].RaditPodle) {
            return i;
        }
    }
    return -1;
}

// With visible resizable columns of 100 and 200, a fixed one of 50 and a header of 400, the second
// column gets 400 - 17 - 150 = 233. For a header of 160 the rest would be -7, so it gets MinSirka,
// 10.
bool TNSloupce::PrizpusobSirku(int32_t sirkaHlavicky) noexcept {
    int32_t nejsirsi = -1;
    int64_t soucet = 0;
    for (int32_t i = 0; i < Pocet(); ++i) {
        const TNSloupec& s = Sloupce[static_cast<size_t>(i)];
        if (!s.Viditelny) {
            continue;
        }
        // Fixed columns count here too, since they take up space even though they cannot be
        // chosen. The sum is 64-bit so that many wide columns cannot overflow it.
        soucet += s.Sirka;
        // The strict comparison keeps the first of equally wide columns.
        if (s.MenitelnaSirka && (nejsirsi < 0 || s.Sirka > Sloupce[static_cast<size_t>(nejsirsi)].Sirka)) {
            nejsirsi = i;
        }
    }
    if (nejsirsi < 0) {
        return false;
    }
    TNSloupec& s = Sloupce[static_cast<size_t>(nejsirsi)];
    const int64_t ostatni = soucet - s.Sirka;
    // A header narrower than the other columns would leave a zero or negative
    // width, which the header cannot show and the user could not widen again.
    const int64_t sirka = int64_t{sirkaHlavicky} - SirkaPosuvniku - ostatni;
    const auto nova = static_cast<int32_t>(std::clamp<int64_t>(sirka, MinSirka, MaxSirka));
    // Compared before the assignment, which would otherwise hide the change.
    const bool zmena = nova != s.Sirka;
    s.Sirka = nova;
    return zmena;
}

void TNSloupce::PrevezmiSirky(std::span<const int32_t> sirky) noexcept {
    size_t n = 0;
    for (auto& s : Sloupce) {
        if (n == sirky.size()) {
            break;
        }
        // A hidden column uses up no width: for visible, hidden, visible and the widths 80 and
        // 120, the first gets 80 and the third 120.
        if (s.Viditelny) {
            s.Sirka = std::clamp(sirky[n++], 0, MaxSirka);
        }
    }
}

int32_t TNSloupce::VyskaRadku(int32_t vyskaRadkuPisma) const noexcept {
    int64_t vyska = vyskaRadkuPisma;
    for (const auto& s : Sloupce) {
        if (s.Viditelny) {
            // For a font height of 16, a column with 2 lines and a minimum of 20 needs 16 * 2 + 7
            // = 39, and the row becomes 40. Without visible columns the result is the font height
            // plus one.
            vyska = std::max({vyska, int64_t{s.MinVyskaRadku}, int64_t{vyskaRadkuPisma} * s.Radku + 7});
        }
    }
    // Lines and heights come from a file (8 and 16 bits), the font from the
    // window: the product stays far inside 64 bits, the result is kept in 32.
    return static_cast<int32_t>(std::min<int64_t>(vyska + 1, INT32_MAX));
}

int32_t TNSloupce::ViditelnySloupec(int32_t n) const noexcept {
    if (n < 0) {
        return -1;
    }
    for (int32_t i = 0; i < Pocet(); ++i) {
        // The countdown runs only for visible columns, because the second condition is skipped for
        // hidden ones.
        if (Sloupce[static_cast<size_t>(i)].Viditelny && n-- == 0) {
            return i;
        }
    }
    return -1;
}

bool TNSloupce::NastavRazeni(int32_t index) noexcept {
    if (index < 0 || index >= Pocet() || !Sloupce[static_cast<size_t>(index)].Raditelny) {
        return false;
    }
    TNSloupec& s = Sloupce[static_cast<size_t>(index)];
    // The current sort column must be looked up before the loop below clears the marks. Only a
    // click on that column flips the direction.
    if (SloupecRazeni() == index) {
        s.Vzestupne = !s.Vzestupne;
    }
    // A set read from a damaged file may mark several columns (the first one
    // counts); afterwards exactly one is marked.
    for (auto& jiny : Sloupce) {
        jiny.RaditPodle = false;
    }
    s.RaditPodle = true;
    return true;
}

bool TNSloupce::NactiSloupce(TNVstup& vstup) {
    Vymaz();
    const int32_t verze = vstup.NactiCislo(2);
    if (verze != 1 && verze != 2) {
        return false;
    }
    const int32_t pocet = vstup.NactiCislo(4);
    // Held in a local until the end, so a failure leaves the counter at the 1 that Vymaz set.
    const int32_t dalsi = vstup.NactiCislo(4);
    // The smallest column on file: identifier, three empty texts and the fixed fields.
    const size_t minimum = verze == 1 ? 12 : 18;
    // The count is checked against the bytes that remain before memory is taken for it. Version 1
    // needs 4 bytes of identifier, 3 empty length prefixes, 2 of width and 3 flags, together 12;
    // version 2 adds 6 more.
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, minimum)) {
        return false;
    }
    try {
        Sloupce.resize(static_cast<size_t>(pocet));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (auto& s : Sloupce) {
        s.ID = vstup.NactiCislo(4);
        if (!s.Klic.Nacti(vstup, true, 8, true) || !s.Titulek.Nacti(vstup, true, 8, true) ||
            !s.Popis.Nacti(vstup, true, 8, true)) {
            Vymaz();
            return false;
        }
        s.Sirka = vstup.NactiCislo(2);
        s.Viditelny = vstup.NactiBool();
        s.MenitelnaSirka = vstup.NactiBool();
        s.ZarovnaniVlevo = vstup.NactiBool();
        // Columns from a version 1 block keep the defaults of TNSloupec for these fields.
        if (verze == 2) {
            s.MinVyskaRadku = vstup.NactiCislo(2);
            s.Radku = vstup.NactiCislo(1);
            s.Raditelny = vstup.NactiBool();
            s.RaditPodle = vstup.NactiBool();
            s.Vzestupne = vstup.NactiBool();
        }
    }
    // The numbers and flags above are read without a check of their own, so this one test after
    // the loop catches a block that ended inside them.
    if (vstup.Preteceni()) {
        Vymaz();
        return false;
    }
    DalsiID = dalsi;
    return true;
}

// The fields must keep the order and sizes that NactiSloupce reads. The version 2 form is written
// even for a set loaded from version 1.
bool TNSloupce::UlozSloupce(TNVystup& vystup) const {
    vystup.UlozCislo(VerzeZapisu, 2);
    vystup.UlozCislo(Pocet(), 4);
    vystup.UlozCislo(DalsiID, 4);
    bool ok = true;
    for (const auto& s : Sloupce) {
        vystup.UlozCislo(s.ID, 4);
        // The call stands before ok, so an earlier failure does not skip later fields; the result
        // still reports it.
        ok = s.Klic.Uloz(vystup, true, 8, true, "Sloupce.Klic") && ok;
        ok = s.Titulek.Uloz(vystup, true, 8, true, "Sloupce.Titulek") && ok;
        ok = s.Popis.Uloz(vystup, true, 8, true, "Sloupce.Popis") && ok;
        ok = vystup.UlozPole(s.Sirka, 2, "Sloupce.Sirka") && ok;
        vystup.UlozBool(s.Viditelny);
        vystup.UlozBool(s.MenitelnaSirka);
        vystup.UlozBool(s.ZarovnaniVlevo);
        ok = vystup.UlozPole(s.MinVyskaRadku, 2, "Sloupce.MinVyskaRadku") && ok;
        ok = vystup.UlozPole(s.Radku, 1, "Sloupce.Radku") && ok;
        vystup.UlozBool(s.Raditelny);
        vystup.UlozBool(s.RaditPodle);
        vystup.UlozBool(s.Vzestupne);
    }
    return ok;
}

// A new field of TNSloupec must be added here as well, or sets that differ only in it will count
// as equal.
bool operator==(const TNSloupec& a, const TNSloupec& b) noexcept {
    return a.ID == b.ID && a.Klic == b.Klic && a.Titulek == b.Titulek && a.Popis == b.Popis &&
           a.Sirka == b.Sirka && a.Viditelny == b.Viditelny && a.MenitelnaSirka == b.MenitelnaSirka &&
           a.ZarovnaniVlevo == b.ZarovnaniVlevo && a.MinVyskaRadku == b.MinVyskaRadku && a.Radku == b.Radku &&
           a.Raditelny == b.Raditelny && a.RaditPodle == b.RaditPodle && a.Vzestupne == b.Vzestupne;
}

bool operator==(const TNSloupce& a, const TNSloupce& b) noexcept {
    // The counter takes part, so sets with the same columns but a different next identifier are
    // unequal.
    return a.DalsiID == b.DalsiID && a.Sloupce == b.Sloupce;
}

}  // namespace diskotar
