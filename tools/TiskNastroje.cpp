/*
 * Plugs PDF list drawing into the command-line tool.
 */
#include "tisk/PdfSeznamu.h"
#include "tools/Nastroj.h"

namespace diskotar::nastroj {

// Call before Spust, which takes prostredi const.
void PridejTisk(TNProstredi& prostredi) {
    prostredi.TiskSeznamu = UlozSeznamSbirkyDoPdf;
}

}  // namespace diskotar::nastroj
