#pragma once

#include <cstdint>

#include "catalogue/TNMediaList.h"

namespace diskotar {

// A realistic synthetic database for benchmarks and demonstrations: pocet records
// of all three kinds with media and tracks, cast, chapters, categories, keywords,
// descriptions and a few loans, in Czech-looking words. The same seed gives the
// same database on every platform. The database is made new first (NovaDatabaze);
// only Ulozena, which every save sets, depends on the clock.
void GenerujDatabazi(TNMediaList& db, int32_t pocet, uint64_t seed);

}  // namespace diskotar
