#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "catalogue/TNMediaList.h"

namespace diskotar::nastroj {

// Keys keep the order in which the file holds the fields, so a dump reads like the file.
using Json = nlohmann::ordered_json;

// The whole database as one JSON document (texts UTF-8, keys the model's field
// names; tools/README-json.md describes it). The password never leaves the model:
// the document says only whether one is set.
Json DatabazeNaJson(const TNMediaList& db);
// The same document as DatabazeNaJson(db).dump(2) and a line end, written record
// by record, so a large database never stands in memory as one JSON tree.
void ZapisJson(const TNMediaList& db, std::ostream& vystup);

struct TNVysledekJson {
    bool Ok = false;
    std::string Chyba;  // Czech, names the offending field by its JSON path
    // The document asks for a protected database (or one that carries a password);
    // the password itself is never part of it, the caller asks for it.
    bool PotrebujeHeslo = false;
    // The document gives Ulozena; a file written from it is to carry that time.
    bool MaUlozenou = false;
};

// Fills db from a JSON document. db is made a new database first, so a key that
// is missing keeps the value of a new database (or of a record the catalogue
// appends). Every value is checked against what the file can hold; the first one
// that does not fit, a malformed document or an unknown key refuses the whole
// document, and db must then be thrown away.
// The document is parsed from the stream record by record, so a large one never
// stands in memory as a whole.
TNVysledekJson JsonNaDatabazi(std::istream& text, TNMediaList& db);

}  // namespace diskotar::nastroj
