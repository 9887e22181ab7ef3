#pragma once

#include <cstdint>

#include "catalogue/TNMediaList.h"

namespace diskotar {

// A realistic synthetic database for benchmarks and demonstrations: pocet records
// of all three kinds with media and tracks, cast, chapters, categories, keywords,
// descriptions and a few loans, in Czech-looking words. The same seed gives the
// same database on every platform. The database is made new first (NovaDatabaze);
// only Ulozena, which every save sets, depends on the clock.
//
// With sObaly, each record also gets one or two covers with a real JPEG thumbnail of
// 135 pixels (about 6 KB, drawn from a small set of generated pictures) and no picture
// file, as a catalogue whose covers were taken in looks to the list.
void GenerujDatabazi(TNMediaList& db, int32_t pocet, uint64_t seed, bool sObaly = false);

}  // namespace diskotar
