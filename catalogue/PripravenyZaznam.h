#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/TNMediaItem.h"
#include "catalogue/TNMediaPujcky.h"
#include "core/TNString.h"

namespace diskotar {

// A picture an import brings for a record, as the source holds it. It is checked, copied into
// the covers folder under the program's own name and thumbnailed only when the batch is added,
// one picture at a time, so that a batch of thousands holds no decoded picture.
struct TNObalImportu {
    std::string Nazev;  // the source's name of the picture (UTF-8), for messages only
    std::vector<uint8_t> Data;
};

// One record read and converted from an import's source, waiting until the whole input has
// been read. Its code-list entries are named, not numbered: adding it finds them in the
// target's code lists, or adds them there.
struct TNPripravenyZaznam {
    TNMediaItem Zaznam;  // kind set; ID, Kategorie and KlicovaSlova are filled when added
    std::vector<TNString> Kategorie;
    std::vector<TNString> KlicovaSlova;
    std::vector<TNObalImportu> Obaly;  // taken into Zaznam.Obaly before the record is added
    // The record's loan, with the borrower's details; the record's identity and the loan's
    // ID are filled when the record is added.
    std::optional<TNMediaPujcka> Pujcka;
};

}  // namespace diskotar
