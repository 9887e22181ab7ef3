#include "catalogue/Zalozky.h"

#include <algorithm>
#include <functional>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Razeni.h"
#include "core/TNCommon.h"

namespace diskotar {

namespace {

// How the entries of a tab are ordered by a column key.
enum class DruhKlice { Zadny, Text, Cislo, Datum };

struct RadiciKlic {
    DruhKlice Druh = DruhKlice::Zadny;
    const TNString TNMediaItemPole::*Text = nullptr;
    int64_t (*Cislo)(const TNMediaItem&) = nullptr;
    const TNDatumCas TNMediaItemPole::*Datum = nullptr;
};

RadiciKlic Textem(const TNString TNMediaItemPole::*pole) {
    return {DruhKlice::Text, pole, nullptr, nullptr};
}
RadiciKlic Cislem(int64_t (*cislo)(const TNMediaItem&)) {
    return {DruhKlice::Cislo, nullptr, cislo, nullptr};
}
RadiciKlic Datem(const TNDatumCas TNMediaItemPole::*pole) {
    return {DruhKlice::Datum, nullptr, nullptr, pole};
}

// The key of every column the record list can be sorted by. The keys of
// pictures and loans (slNahled, slPujceno, slPujceno2, slPujcujici) have no
// order and fall through with every unknown key.
RadiciKlic KlicSloupce(std::string_view klic) {
    using P = TNMediaItemPole;
    struct Polozka {
        std::string_view Klic;
        RadiciKlic Razeni;
    };
    static const Polozka kKlice[] = {
        {"slID", Cislem([](const TNMediaItem& z) -> int64_t { return z.ID; })},
        {"slTyp", Cislem([](const TNMediaItem& z) -> int64_t { return z.Typ; })},
        {"slKod", Textem(&P::Kod)},
        {"slNazev", Textem(&P::Nazev)},
        {"slNazev2", Textem(&P::Nazev)},
        {"slPuvodniNazev", Textem(&P::PuvodniNazev)},
        {"slInterpret", Textem(&P::Interpret)},
        {"slDatumPorizeni", Datem(&P::DatumPorizeni)},
        {"slPorizovaciCena", Cislem([](const TNMediaItem& z) -> int64_t { return z.PorizovaciCena; })},
        {"slDatumVydani", Datem(&P::DatumVydani)},
        {"slRokVydani", Cislem([](const TNMediaItem& z) -> int64_t { return z.DatumVydani.Rok; })},
        {"slJazyk", Textem(&P::Jazyk)},
        {"slZeme", Textem(&P::ZemePuvodu)},
        {"slOriginal", Cislem([](const TNMediaItem& z) -> int64_t { return z.Original; })},
        {"slHodnoceni", Cislem([](const TNMediaItem& z) -> int64_t { return z.Hodnoceni; })},
        {"slPujcovne", Cislem([](const TNMediaItem& z) -> int64_t { return z.Pujcovne; })},
        {"slHomepage", Textem(&P::Homepage)},
        {"slFanClubHomepage", Textem(&P::FanClubHomepage)},
        {"slEAN", Textem(&P::EAN)},
        {"slMamShlednuto", Cislem([](const TNMediaItem& z) -> int64_t { return z.MamShlednuto ? 1 : 0; })},
        {"slUmisteni", Textem(&P::Umisteni)},
        {"slVytvoreno", Datem(&P::Vytvoreno)},
        {"slZmeneno", Datem(&P::Zmeneno)},
    };
    for (const auto& k : kKlice) {
        if (k.Klic == klic) {
            return k.Razeni;
        }
    }
    return {};
}

// The parts TNDatumCas::Porovnej looks at, most significant first, so that
// comparing the pair orders dates exactly as Porovnej does (milliseconds out).
std::pair<uint64_t, uint32_t> KlicData(const TNDatumCas& d) noexcept {
    return {uint64_t{d.Rok} << 48 | uint64_t{d.Mesic} << 32 | uint64_t{d.Den} << 16 | d.Hodina,
            uint32_t{d.Minuta} << 16 | d.Sekunda};
}

// Stable sort of a tab's entries by a key computed once per record. A stable
// sort with a strict order is the order of the designed neighbour exchanges:
// they swap only strictly misordered neighbours, so equal keys never pass each
// other, whichever the direction.
template <class Klic, class Funkce>
void SeradPodleKlice(std::vector<TNJedenFiltr>& polozky, bool vzestupne, Funkce klic) {
    struct Prvek {
        Klic K;
        TNJedenFiltr Polozka;
    };
    std::vector<Prvek> prvky;
    prvky.reserve(polozky.size());
    for (const TNJedenFiltr& p : polozky) {
        prvky.push_back({klic(p.Index), p});
    }
    if (vzestupne) {
        std::stable_sort(prvky.begin(), prvky.end(),
                         [](const Prvek& a, const Prvek& b) { return a.K < b.K; });
    } else {
        std::stable_sort(prvky.begin(), prvky.end(),
                         [](const Prvek& a, const Prvek& b) { return b.K < a.K; });
    }
    for (size_t i = 0; i < prvky.size(); ++i) {
        polozky[i] = prvky[i].Polozka;
    }
}

// The ranks of a text column for the records about to be sorted: the kept ones while every
// one of those records still has the text they were made from, otherwise made anew for the
// whole catalogue (one full collation sort), so that the next sorts compare integers only.
const std::vector<uint32_t>& PoradiSloupce(TNMediaList& db, const TNString TNMediaItemPole::*pole,
                                           const std::vector<TNJedenFiltr>& polozky) {
    auto it = std::find_if(db.PoradiSloupcu.begin(), db.PoradiSloupcu.end(),
                           [pole](const TNPoradiSloupce& p) { return p.Pole == pole; });
    if (it == db.PoradiSloupcu.end()) {
        it = db.PoradiSloupcu.insert(db.PoradiSloupcu.end(), TNPoradiSloupce{pole, {}, {}});
    }
    TNPoradiSloupce& p = *it;
    const auto text = [&db, pole](int32_t i) { return (db.Zaznamy[static_cast<size_t>(i)].*pole).Pohled(); };
    const auto otisk = [&text](int32_t i) -> uint64_t { return std::hash<std::string_view>{}(text(i)); };
    // Checking is mostly waiting for the records and their texts: asking for them a few
    // rows ahead lets those waits overlap, and so do parts checked on threads.
    const auto textPolozky = [&](int32_t j) -> const TNString& {
        return db.Zaznamy[static_cast<size_t>(polozky[static_cast<size_t>(j)].Index)].*pole;
    };
    const auto plati = [&](int32_t od, int32_t po) {
        constexpr int32_t kZaznamNapred = 8;
        constexpr int32_t kTextNapred = 4;
        for (int32_t j = od; j < po; ++j) {
#if defined(__GNUC__)
            if (j + kZaznamNapred < po) {
                __builtin_prefetch(&textPolozky(j + kZaznamNapred));
                __builtin_prefetch(textPolozky(j + kTextNapred).Data());
            }
#endif
            const int32_t i = polozky[static_cast<size_t>(j)].Index;
            if (p.Otisky[static_cast<size_t>(i)] != otisk(i)) {
                return false;
            }
        }
        return true;
    };
    bool platne = p.Poradi.size() == db.Zaznamy.size();
    if (platne) {
        for (const bool cast : PoCastech(static_cast<int32_t>(polozky.size()), plati)) {
            platne = platne && cast;
        }
    }
    if (!platne) {
        p.Poradi = PoradiTextu(db.Common(), db.Pocet(), text);
        p.Otisky.resize(db.Zaznamy.size());
        PoCastech(db.Pocet(), [&](int32_t od, int32_t po) {
            for (int32_t i = od; i < po; ++i) {
                p.Otisky[static_cast<size_t>(i)] = otisk(i);
            }
            return true;
        });
    }
    return p.Poradi;
}

// Orders the entries by small whole numbers, the bucket of the entry at each position (below
// pocetPrihradek): counting the entries of each bucket and placing each entry in list order
// after the entries of lower buckets gives the stable order in one pass, without comparing.
template <class Prihradka>
void SeradDoPrihradek(std::vector<TNJedenFiltr>& polozky, size_t pocetPrihradek, const Prihradka& prihradka) {
    std::vector<uint32_t> zacatky(pocetPrihradek + 1, 0);
    for (size_t j = 0; j < polozky.size(); ++j) {
        ++zacatky[prihradka(j) + 1];
    }
    for (size_t i = 1; i < zacatky.size(); ++i) {
        zacatky[i] += zacatky[i - 1];
    }
    std::vector<TNJedenFiltr> serazene(polozky.size());
    for (size_t j = 0; j < polozky.size(); ++j) {
        serazene[zacatky[prihradka(j)]++] = polozky[j];
    }
    polozky = std::move(serazene);
}

// Orders the entries by their texts' ranks, which are below the catalogue's size (higher
// ranks first when descending): equal texts keep their order in both directions.
void SeradPodlePoradi(std::vector<TNJedenFiltr>& polozky, const std::vector<uint32_t>& poradi,
                      bool vzestupne) {
    const size_t pocetPoradi = poradi.size() + 1;
    SeradDoPrihradek(polozky, pocetPoradi, [&](size_t j) -> size_t {
        const uint32_t r = poradi[static_cast<size_t>(polozky[j].Index)];
        return vzestupne ? r : pocetPoradi - 1 - r;
    });
}

// A number column: its values (years, prices, ratings, IDs) mostly span a range not much
// larger than the list, and then each value is its own bucket; a wider range is compared.
template <class Funkce>
void SeradPodleCisla(std::vector<TNJedenFiltr>& polozky, bool vzestupne, Funkce klic) {
    if (polozky.empty()) {
        return;
    }
    std::vector<int64_t> klice(polozky.size());
    for (size_t j = 0; j < polozky.size(); ++j) {
        klice[j] = klic(polozky[j].Index);
    }
    const auto [nejmensi, nejvetsi] = std::minmax_element(klice.begin(), klice.end());
    const int64_t od = *nejmensi;
    // The values are whole numbers of the record's fields (32 bits at most), so the span fits.
    const auto rozsah = static_cast<uint64_t>(*nejvetsi - od);
    if (rozsah >= std::max<uint64_t>(uint64_t{1} << 16, uint64_t{4} * polozky.size())) {
        SeradPodleKlice<int64_t>(polozky, vzestupne, klic);
        return;
    }
    SeradDoPrihradek(polozky, static_cast<size_t>(rozsah) + 1, [&](size_t j) -> size_t {
        const auto k = static_cast<size_t>(klice[j] - od);
        return vzestupne ? k : static_cast<size_t>(rozsah) - k;
    });
}

void Serad(TNMediaList& db, std::vector<TNJedenFiltr>& polozky, std::string_view klic, bool vzestupne) {
    const RadiciKlic k = KlicSloupce(klic);
    const auto zaznam = [&db](int32_t i) -> const TNMediaItem& { return db.Zaznamy[static_cast<size_t>(i)]; };
    switch (k.Druh) {
        case DruhKlice::Text:
            SeradPodlePoradi(polozky, PoradiSloupce(db, k.Text, polozky), vzestupne);
            break;
        case DruhKlice::Cislo:
            SeradPodleCisla(polozky, vzestupne, [&](int32_t i) { return k.Cislo(zaznam(i)); });
            break;
        case DruhKlice::Datum:
            SeradPodleKlice<std::pair<uint64_t, uint32_t>>(
                polozky, vzestupne, [&](int32_t i) { return KlicData(zaznam(i).*k.Datum); });
            break;
        case DruhKlice::Zadny:
            break;
    }
}

TNFiltr* AktualniFiltr(TNMediaList& db) noexcept {
    if (db.Zalozka < 0 || db.Zalozka >= PocetZalozek) {
        return nullptr;
    }
    return &db.Filtry[static_cast<size_t>(db.Zalozka)];
}

}  // namespace

bool PatriDoZalozky(const TNMediaItem& zaznam, int32_t zalozka, bool hledaniPlatne) noexcept {
    switch (zalozka) {
        case ZalozkaDatabaze:
            return !zaznam.Smazany && !zaznam.NaSeznamuPrani;
        case ZalozkaSeznamPrani:
            return !zaznam.Smazany && zaznam.NaSeznamuPrani;
        case ZalozkaSmazane:
            return zaznam.Smazany;
        case ZalozkaHledani:
            return hledaniPlatne && !zaznam.Smazany && zaznam.Nalezeny;
        default:
            return false;
    }
}

bool ProjdeFiltrem(const TNMediaItem& zaznam, const TNFiltr& filtr) noexcept {
    const bool druh = (zaznam.Typ == TypAudio && filtr.Audio) || (zaznam.Typ == TypVideo && filtr.Video) ||
                      (zaznam.Typ == TypKniha && filtr.Kniha);
    switch (filtr.Pujcky) {
        case 1:
            return druh && !zaznam.Pujceno;
        case 2:
            return druh && zaznam.Pujceno;
        default:
            return druh;
    }
}

bool SestavZalozku(TNMediaList& db, int32_t rezim, IZpravy* zpravy) {
    TNFiltr* filtr = AktualniFiltr(db);
    if (!filtr) {
        return false;
    }
    if (!filtr->Zastaraly) {
        return true;
    }
    db.OpravOdkazyNaPujcky();

    std::string_view klic = "slNazev";
    bool vzestupne = true;
    if (rezim >= 0 && rezim < 4) {
        TNSloupce& sloupce = db.Sloupce[static_cast<size_t>(rezim)];
        int32_t s = sloupce.SloupecRazeni();
        if (s < 0) {
            s = sloupce.NajdiKlic("slNazev");
            if (s >= 0) {
                sloupce.Sloupce[static_cast<size_t>(s)].RaditPodle = true;
                sloupce.Sloupce[static_cast<size_t>(s)].Vzestupne = true;
            }
        }
        if (s >= 0) {
            klic = sloupce.Sloupce[static_cast<size_t>(s)].Klic.Pohled();
            vzestupne = sloupce.Sloupce[static_cast<size_t>(s)].Vzestupne;
        }
    }

    try {
        // The IDs are taken here, in catalogue order, rather than from records scattered
        // in the sorted order.
        auto casti = PoCastech(db.Pocet(), [&db, filtr](int32_t od, int32_t po) {
            std::vector<TNJedenFiltr> cast;
            cast.reserve(static_cast<size_t>(po - od));
            for (int32_t i = od; i < po; ++i) {
                const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
                if (PatriDoZalozky(z, db.Zalozka, db.HledaniAktivni) && ProjdeFiltrem(z, *filtr)) {
                    cast.push_back({z.ID, i});
                }
            }
            return cast;
        });
        std::vector<TNJedenFiltr> polozky;
        if (casti.size() == 1) {
            polozky = std::move(casti.front());
        } else {
            size_t pocet = 0;
            for (const auto& c : casti) {
                pocet += c.size();
            }
            polozky.reserve(pocet);
            for (const auto& c : casti) {
                polozky.insert(polozky.end(), c.begin(), c.end());
            }
        }
        // Given back before the sort, whose keys make the start's peak of memory.
        decltype(casti)().swap(casti);
        Serad(db, polozky, klic, vzestupne);
        filtr->Polozky = std::move(polozky);
    } catch (const std::bad_alloc&) {
        // Entries of an earlier build may name records that are gone by now.
        std::vector<TNJedenFiltr>().swap(filtr->Polozky);
        OznamNesestavenyFiltr(zpravy);
        return false;
    }
    filtr->Zastaraly = false;
    return true;
}

void NastavFiltrTypu(TNMediaList& db, int32_t polozka) noexcept {
    TNFiltr* filtr = AktualniFiltr(db);
    if (!filtr) {
        return;
    }
    const bool vse = polozka < 1 || polozka > 3;
    filtr->Audio = vse || polozka == 1;
    filtr->Video = vse || polozka == 2;
    filtr->Kniha = vse || polozka == 3;
    filtr->Zastaraly = true;
}

void NastavFiltrPujcek(TNMediaList& db, int32_t polozka) noexcept {
    TNFiltr* filtr = AktualniFiltr(db);
    if (!filtr) {
        return;
    }
    filtr->Pujcky = polozka;
    filtr->Zastaraly = true;
}

void ZrusFiltr(TNMediaList& db) noexcept {
    TNFiltr* filtr = AktualniFiltr(db);
    if (!filtr) {
        return;
    }
    filtr->Audio = filtr->Video = filtr->Kniha = true;
    filtr->Pujcky = 0;
    filtr->Zastaraly = true;
}

int32_t PocetCasti(int32_t pocet) noexcept {
    constexpr int32_t kNaCast = 20000;
    const auto vlaken = static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(pocet / kNaCast, vlaken), 1, 4));
}

int32_t DalsiZalozka(int32_t zalozka) noexcept {
    return zalozka >= 0 && zalozka < PocetZalozek - 1 ? zalozka + 1 : 0;
}

int32_t PredchoziZalozka(int32_t zalozka) noexcept {
    return zalozka > 0 && zalozka < PocetZalozek ? zalozka - 1 : PocetZalozek - 1;
}

}  // namespace diskotar
