#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace diskotar {

class TNCommon;

// Stable sort of positions by a text under the collation: exactly the order of
// repeated neighbour exchanges (equal texts keep their order, in both directions),
// without comparing whole texts each time. The first seven collation weights of
// every text are packed into one number once; texts are compared in full only
// where those numbers tie.
//
// poradi holds the positions to sort; text(position) gives each one's text.
void SeradPodleTextu(const TNCommon& common, std::span<int32_t> poradi,
                     const std::function<std::string_view(int32_t)>& text, bool vzestupne = true);

// The rank of every text 0 .. pocet - 1 under the collation: equal texts share a rank, and a
// lower rank is an earlier text. A stable sort of positions by rank gives exactly the order of
// SeradPodleTextu, in both directions, so ranks made once serve every later sort.
std::vector<uint32_t> PoradiTextu(const TNCommon& common, int32_t pocet,
                                  const std::function<std::string_view(int32_t)>& text);

}  // namespace diskotar
