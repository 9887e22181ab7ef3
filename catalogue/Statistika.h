#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/TNDatumCas.h"

namespace diskotar {

class TNMediaList;

// The figures of a database that the statistics page and the tool show. They count the
// collection (neither in the bin nor on the wish list); the wish list and the bin are counts of
// their own. Names are in the catalogue's encoding (Windows-1250).
struct TNStatistika {
    int32_t Celkem = 0;
    std::array<int32_t, 3> PodleDruhu{};  // Audio, Video, Kniha
    int32_t SeznamPrani = 0;
    int32_t Smazane = 0;
    // Category name -> records, the most frequent first (ties in the code list's order).
    std::vector<std::pair<std::string, int32_t>> PodleKategorii;
    std::map<int32_t, int32_t> PodleRoku;          // release year -> records, year 0 left out
    std::map<int32_t, int32_t> PodleDesetileti;    // 1990 -> records released 1990 to 1999
    std::map<int32_t, int32_t> PorizenoPodleRoku;  // acquisition year -> records
    std::array<int64_t, 3> CenaPodleDruhu{};       // hellers
    int64_t CenaCelkem = 0;
    // Over the rated records (a rating of 0 is none); 0 when none is rated.
    double PrumerneHodnoceni = 0;
    int32_t Hodnocenych = 0;

    int32_t Pujcene = 0;       // records of the collection lent now
    int32_t PoTerminu = 0;     // loans not returned whose due day is before today
    int32_t VracenoPozde = 0;  // loans returned after their due date within the last year
    // The five people who borrowed most often: name -> loans, the most first.
    std::vector<std::pair<std::string, int32_t>> NejcastejsiVypujcovatele;
};

// Reads the catalogue directly; dnes is today's date (TNHodiny::Dnes() in the program).
TNStatistika SpoctiStatistiku(const TNMediaList& db, const TNDatumCas& dnes);

}  // namespace diskotar
