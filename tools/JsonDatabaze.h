#pragma once

#include <iosfwd>
#include <string>

#include "catalogue/ExportJson.h"
#include "catalogue/TNMediaList.h"

namespace diskotar::nastroj {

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
