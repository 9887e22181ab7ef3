/*
 * Computes the figures in one pass over the records and one over the loans. Records in the bin or
 * on the wish list are counted and left before anything else is added. Categories are counted by
 * their position in the code list and borrowers by name, and both are sorted at the end. No lock
 * is taken here, so the caller must keep the catalogue from changing meanwhile.
 */
#include "catalogue/Statistika.h"

#include <algorithm>

#include "catalogue/TNMediaList.h"

namespace diskotar {

namespace {

// Keeps day, month and year alone, so that a time of day plays no part in the comparisons below.
TNDatumCas JenDatum(const TNDatumCas& d) {
    return TNDatumCas::Datum(d.Den, d.Mesic, d.Rok);
}

}  // namespace

TNStatistika SpoctiStatistiku(const TNMediaList& db, const TNDatumCas& dnes) {
    TNStatistika s;
    std::vector<int32_t> vKategorii(db.Kategorie.Polozky.size(), 0);
    int64_t soucetHodnoceni = 0;
    for (const TNMediaItem& z : db.Zaznamy) {
        // The bin is tested first: a deleted record that is also on the wish list counts only in
        // Smazane.
        if (z.Smazany) {
            ++s.Smazane;
            continue;
        }
        if (z.NaSeznamuPrani) {
            ++s.SeznamPrani;
            continue;
        }
        ++s.Celkem;
        // A record of another type still counts in Celkem and CenaCelkem, so the three kinds can
        // add up to less than the totals.
        if (z.Typ >= TypAudio && z.Typ <= TypKniha) {
            ++s.PodleDruhu[z.Typ - 1];
            s.CenaPodleDruhu[z.Typ - 1] += z.PorizovaciCena;
        }
        s.CenaCelkem += z.PorizovaciCena;
        if (z.DatumVydani.Rok != 0) {
            ++s.PodleRoku[z.DatumVydani.Rok];
            // Integer division drops the last digit: 1994 / 10 is 199, times 10 is 1990.
            ++s.PodleDesetileti[z.DatumVydani.Rok / 10 * 10];
        }
        if (z.DatumPorizeni.Rok != 0) {
            ++s.PorizenoPodleRoku[z.DatumPorizeni.Rok];
        }
        if (z.Hodnoceni > 0) {
            soucetHodnoceni += z.Hodnoceni;
            ++s.Hodnocenych;
        }
        s.Pujcene += z.Pujceno ? 1 : 0;
        // A record names a category once however often its list repeats it.
        std::vector<int32_t> videne;
        for (const int32_t id : z.Kategorie) {
            const int32_t i = db.Kategorie.NajdiID(id);
            // An ID not found in the code list has no position to count under and is skipped.
            if (i >= 0 && std::find(videne.begin(), videne.end(), i) == videne.end()) {
                videne.push_back(i);
                ++vKategorii[static_cast<size_t>(i)];
            }
        }
    }
    if (s.Hodnocenych > 0) {
        // The cast keeps the fraction: ratings 4 and 5 give 4.5, not 4.
        s.PrumerneHodnoceni = static_cast<double>(soucetHodnoceni) / s.Hodnocenych;
    }
    for (size_t i = 0; i < vKategorii.size(); ++i) {
        if (vKategorii[i] > 0) {
            s.PodleKategorii.emplace_back(std::string(db.Kategorie.Polozky[i].Nazev.Pohled()), vKategorii[i]);
        }
    }
    std::stable_sort(s.PodleKategorii.begin(), s.PodleKategorii.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });

    const TNDatumCas den = JenDatum(dnes);
    const TNDatumCas predRokem = TNDatumCas::Datum(dnes.Den, dnes.Mesic, static_cast<uint16_t>(dnes.Rok - 1));
    std::map<std::string, int32_t> podleJmena;
    for (const TNMediaPujcka& p : db.Pujcky.Polozky) {
        s.PoTerminu += p.PoTerminu(dnes) ? 1 : 0;
        if (p.Vraceno && !p.MoralkaDobra()) {
            const TNDatumCas vraceno = JenDatum(p.VracenoDne);
            // The day a year ago is left out and today is included: on 15 March 2024, returns from
            // 16 March 2023 to 15 March 2024 count.
            s.VracenoPozde += vraceno.Porovnej(predRokem) > 0 && vraceno.Porovnej(den) <= 0 ? 1 : 0;
        }
        if (!p.CeleJmeno.Prazdny()) {
            ++podleJmena[std::string(p.CeleJmeno.Pohled())];
        }
    }
    s.NejcastejsiVypujcovatele.assign(podleJmena.begin(), podleJmena.end());
    // The map hands the names over in byte order and the stable sort keeps it among equal counts,
    // which also decides who stays in the five.
    std::stable_sort(s.NejcastejsiVypujcovatele.begin(), s.NejcastejsiVypujcovatele.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (s.NejcastejsiVypujcovatele.size() > 5) {
        s.NejcastejsiVypujcovatele.resize(5);
    }
    return s;
}

}  // namespace diskotar
