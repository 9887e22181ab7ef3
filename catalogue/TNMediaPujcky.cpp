/*
 * Keeps the loans of a catalogue: numbers them, judges lateness, moves them to and from the
 * database stream, and builds a filtered, sorted view. The loans live in Polozky, while Pohled
 * holds only their IDs and positions, so a change of order or count leaves it wrong until
 * SestavPohled rebuilds it, which happens only while Pohled.Zastaraly is set. Reading takes the
 * block header first and then decodes each loan by the version found there; writing keeps that
 * order but uses VerzeZapisu.
 */
#include "catalogue/TNMediaPujcky.h"
#include "core/NastavPocet.h"

#include <algorithm>
#include <climits>
#include <new>

#include "catalogue/BinarniPole.h"
#include "core/TNCommon.h"

namespace diskotar {

void TNMediaPujcka::Obnov() {
    // Copied out first, because the reset below overwrites all three dates.
    const TNDatumCas pujceno = PujcenoDne;
    const TNDatumCas maVratit = MaVratitDne;
    const TNDatumCas vraceno = VracenoDne;
    *this = TNMediaPujcka();
    ID = -1;
    // The three dates start today; the times the page had stay.
    const TNDatumCas dnes = TNHodiny::Dnes();
    for (auto [cil, puvodni] : {std::pair{&PujcenoDne, &pujceno}, std::pair{&MaVratitDne, &maVratit},
                                std::pair{&VracenoDne, &vraceno}}) {
        *cil = *puvodni;
        // Only the calendar part is replaced: 3.5.2020 14:30 becomes today at 14:30.
        cil->Den = dnes.Den;
        cil->Mesic = dnes.Mesic;
        cil->Rok = dnes.Rok;
    }
}

void TNMediaPujcka::Kopiruj(const TNMediaPujcka& zdroj, bool sIdentitou) {
    if (this == &zdroj) {
        return;
    }
    const int32_t id = ID;
    *this = zdroj;
    // Without the identity the target stays the same loan: loan 7 copied onto loan 12 leaves 12,
    // so records linked to 12 still find it.
    if (!sIdentitou) {
        ID = id;
    }
}

bool TNMediaPujcka::MoralkaDobra() const {
    // A return exactly at the due time still counts as good. Vraceno is not looked at, so the
    // result has a meaning only for a returned loan.
    return MaVratitDne.Porovnej(VracenoDne) >= 0;
}

std::string_view TNMediaPujcka::Moralka() const {
    return MoralkaDobra() ? "DOBRÁ" : "ŠPATNÁ, vráceno pozdě";
}

bool TNMediaPujcka::PoTerminu(const TNDatumCas& dnes) const noexcept {
    if (Vraceno) {
        return false;
    }
    // Both sides are rebuilt from day, month and year so that the hour plays no part: a loan due
    // on the 10th at 9:00 is not overdue that evening, only from the 11th.
    return TNDatumCas::Datum(MaVratitDne.Den, MaVratitDne.Mesic, MaVratitDne.Rok)
               .Porovnej(TNDatumCas::Datum(dnes.Den, dnes.Mesic, dnes.Rok)) < 0;
}

bool TNMediaPujcka::Nacti(TNVstup& vstup, int32_t verze) {
    return pole::Nacti(vstup, *this, verze);
}

bool TNMediaPujcka::Uloz(TNVystup& vystup) const {
    // Must be the same version that UlozBlok writes in the header, since reading decodes every
    // loan by that number.
    return pole::Uloz(vystup, *this, TNMediaPujcky::VerzeZapisu);
}

TNMediaPujcky::TNMediaPujcky() {
    VychoziSloupce(Sloupce);
}

int32_t TNMediaPujcky::Pridej() {
    // A loan ID is never given twice: once the counter cannot advance, nothing more is added.
    if (DalsiID == INT32_MAX) {
        return -1;
    }
    try {
        Polozky.emplace_back();
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // The number is taken only after the loan exists, so a failed allocation uses up none.
    Polozky.back().ID = DalsiID++;
    return Pocet() - 1;
}

bool TNMediaPujcky::NastavPocet(int32_t n) {
    return diskotar::NastavPocet(Polozky, n);
}

void TNMediaPujcky::Prohod(int32_t i, int32_t j) noexcept {
    if (i >= 0 && j >= 0 && i < Pocet() && j < Pocet()) {
        std::swap(Polozky[static_cast<size_t>(i)], Polozky[static_cast<size_t>(j)]);
    }
}

void TNMediaPujcky::OznacVse(bool hodnota) noexcept {
    for (auto& p : Polozky) {
        p.KOdstraneni = hodnota;
    }
}

void TNMediaPujcky::Zhustit() {
    pole::ZhustitOznacene(Polozky);
}

// A linear search; if a file holds the same ID twice, the first loan in collection order wins.
int32_t TNMediaPujcky::NajdiPodleID(int32_t id) const noexcept {
    for (int32_t i = 0; i < Pocet(); ++i) {
        if (Polozky[static_cast<size_t>(i)].ID == id) {
            return i;
        }
    }
    return -1;
}

// DalsiID is left alone here, so clearing by itself does not make old loan IDs available again.
void TNMediaPujcky::Vymaz() {
    Polozky.clear();
    VychoziSloupce(Sloupce);
    PracovniSloupce.Vymaz();
    // The view held indices into the loans that are gone.
    Pohled.Vyprazdni();
}

int32_t TNMediaPujcky::PocetPoTerminu(const TNDatumCas& dnes) const noexcept {
    int32_t n = 0;
    for (const TNMediaPujcka& p : Polozky) {
        n += p.PoTerminu(dnes) ? 1 : 0;
    }
    return n;
}

bool TNMediaPujcky::SestavPohled(const TNCommon& common, IZpravy* zpravy) {
    if (!Pohled.Zastaraly) {
        return true;
    }
    const TNDatumCas dnes = TNHodiny::Dnes();
    const int32_t s = Sloupce.SloupecRazeni();
    // With no sort column chosen the view is sorted by name, ascending. The key is a view into the
    // column's own text, so Sloupce must not change before the sort ends.
    const std::string_view klic = s >= 0 ? Sloupce.Sloupce[static_cast<size_t>(s)].Klic.Pohled() : "slNazev";
    const bool vzestupne = s >= 0 ? Sloupce.Sloupce[static_cast<size_t>(s)].Vzestupne : true;

    // Columns without a sort key leave the collection order.
    auto porovnej = [&common, klic](const TNMediaPujcka& a, const TNMediaPujcka& b) -> int {
        if (klic == "slTyp") {
            return a.Typ < b.Typ ? -1 : a.Typ > b.Typ ? 1 : 0;
        }
        if (klic == "slNazev" || klic == "slNazev2") {
            return common.PorovnejTexty(a.Nazev, b.Nazev);
        }
        if (klic == "slPujcenoDne") {
            return a.PujcenoDne.Porovnej(b.PujcenoDne);
        }
        if (klic == "slMaVratitDne") {
            return a.MaVratitDne.Porovnej(b.MaVratitDne);
        }
        if (klic == "slVracenoDne") {
            return a.VracenoDne.Porovnej(b.VracenoDne);
        }
        if (klic == "slCenaPujcky") {
            return a.Pujcovne < b.Pujcovne ? -1 : a.Pujcovne > b.Pujcovne ? 1 : 0;
        }
        if (klic == "slCeleJmeno") {
            return common.PorovnejTexty(a.CeleJmeno, b.CeleJmeno);
        }
        if (klic == "slCisloPrukazu") {
            return common.PorovnejTexty(a.CisloPrukazu, b.CisloPrukazu);
        }
        return 0;
    };

    try {
        Pohled.Polozky.clear();
        for (int32_t i = 0; i < Pocet(); ++i) {
            const TNMediaPujcka& p = Polozky[static_cast<size_t>(i)];
            bool projde = true;
            switch (Pohled.Pujcky) {
                case FiltrNevracene:
                    projde = !p.Vraceno;
                    break;
                case FiltrVracene:
                    projde = p.Vraceno;
                    break;
                case FiltrPoTerminu:
                    projde = p.PoTerminu(dnes);
                    break;
                // Any other filter value lets every loan through.
                default:
                    break;
            }
            if (projde) {
                Pohled.Polozky.push_back({p.ID, i});
            }
        }
        // Stable in both directions, as the neighbour-exchange sort: equal loans keep
        // their collection order whether the list ascends or descends.
        std::stable_sort(
            Pohled.Polozky.begin(), Pohled.Polozky.end(), [&](const TNJedenFiltr& x, const TNJedenFiltr& y) {
                const int c =
                    porovnej(Polozky[static_cast<size_t>(x.Index)], Polozky[static_cast<size_t>(y.Index)]);
                // Strict in both directions: accepting 0 would claim that two equal loans each
                // precede the other, which std::stable_sort does not allow.
                return vzestupne ? c < 0 : c > 0;
            });
    } catch (const std::bad_alloc&) {
        // A half-built view is dropped and Zastaraly stays set, so the next call tries again.
        Pohled.Polozky.clear();
        OznamNesestavenyFiltr(zpravy);
        return false;
    }
    Pohled.Zastaraly = false;
    return true;
}

bool TNMediaPujcky::NactiBlok(TNVstup& vstup) {
    Polozky.clear();
    const int32_t verze = vstup.NactiCislo(2);
    if (verze < 1 || verze > 3) {
        return false;
    }
    // Kept for Nacti, which passes it to each loan, and for the catalogue, which checks it when
    // choosing the columns.
    Verze = verze;
    const int32_t pocet = vstup.NactiCislo(4);
    DalsiID = vstup.NactiCislo(4);
    if (verze >= 2) {
        if (!Sloupce.NactiSloupce(vstup)) {
            return false;
        }
    } else {
        VychoziSloupce(Sloupce);
    }
    // Checked before anything is allocated, so a damaged count cannot demand huge memory: if a
    // loan took at least 40 bytes, a count of 3 would be refused with 100 bytes left.
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, pole::MinVelikost<TNMediaPujcka>(verze))) {
        return false;
    }
    return NastavPocet(pocet);
}

bool TNMediaPujcky::UlozBlok(TNVystup& vystup) const {
    vystup.UlozCislo(VerzeZapisu, 2);
    vystup.UlozCislo(Pocet(), 4);
    vystup.UlozCislo(DalsiID, 4);
    return Sloupce.UlozSloupce(vystup);
}

// On failure no loan remains, but DalsiID, Verze and the columns may already come from the file;
// NactiKatalog then resets the whole catalogue.
bool TNMediaPujcky::Nacti(TNVstup& vstup) {
    if (!NactiBlok(vstup)) {
        Polozky.clear();
        return false;
    }
    for (auto& p : Polozky) {
        if (!p.Nacti(vstup, Verze)) {
            Polozky.clear();
            return false;
        }
    }
    Pohled.Vyprazdni();
    return true;
}

bool TNMediaPujcky::Uloz(TNVystup& vystup) const {
    bool ok = UlozBlok(vystup);
    for (const auto& p : Polozky) {
        // The &= does not short-circuit, so the remaining loans are still written after a failure;
        // UlozKatalog empties the buffer when the result is false.
        ok &= p.Uloz(vystup);
    }
    return ok;
}

}  // namespace diskotar
