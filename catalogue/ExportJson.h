#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>

#include <nlohmann/json.hpp>

#include "catalogue/TNMediaList.h"

namespace diskotar {

// Keys keep the order in which the file holds the fields, so a dump reads like the file.
using Json = nlohmann::ordered_json;

// The names the document gives the kind parts, the code lists and the records; the reader of
// the command-line tool (from-json) takes the same names.
namespace json {
inline constexpr const char* Druhy[] = {"Audio", "Video", "Kniha"};
inline constexpr const char* Ciselniky[] = {"Kategorie", "KlicovaSlova", "Regiony", "Zvuky", "Titulky"};
// Column sets 0 to 4 are stored; 5 is the columns page's working copy.
inline constexpr int UlozeneSady = 5;
inline constexpr const char* Zaznamy = "records";
}  // namespace json

// The whole database as one JSON document (texts UTF-8, keys the model's field
// names; tools/README-json.md describes it). The password never leaves the model:
// the document says only whether one is set.
Json DatabazeNaJson(const TNMediaList& db);
// The same document as DatabazeNaJson(db).dump(2) and a line end, written record
// by record, so a large database never stands in memory as one JSON tree.
void ZapisJson(const TNMediaList& db, std::ostream& vystup);
// The same document with only the records at these catalogue indexes, in the order given.
// prubeh is told how far it is (records written of all); its false stops the export, which
// is then false and what it wrote is to be thrown away.
bool ZapisJson(const TNMediaList& db, std::span<const int32_t> zaznamy, std::ostream& vystup,
               const std::function<bool(int64_t hotovo, int64_t celkem)>& prubeh = {});

}  // namespace diskotar
