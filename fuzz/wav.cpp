// The sound file reader: any bytes either fail or give samples that lie inside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/Wav.h"

using namespace diskotar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> soubor(data, size);
    const auto wav = NactiWav(soubor);
    if (wav && (wav->Data.data() < data || wav->Data.data() + wav->Data.size() > data + size)) {
        std::abort();
    }
    return 0;
}
