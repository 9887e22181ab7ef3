// The server's query reader over arbitrary bytes, twice: as a query string as it
// arrives, and as key/value pairs (split at NUL bytes) that are percent-encoded the way
// a client sends them and must be read back exactly, the first value of a key winning.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "server/Odpoved.h"

using namespace diskotar::server;

namespace {

std::string Zakoduj(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view vstup(reinterpret_cast<const char*>(data), size);
    if (const auto dotaz = Dotaz::Rozeber(vstup)) {
        if (size > MaxDotaz || dotaz->Text("").size() > MaxHodnota) {
            std::abort();
        }
    }

    std::map<std::string, std::string, std::less<>> prvni;
    std::string zakodovany;
    bool prilisDlouha = false;  // a key or value the reader refuses once decoded
    size_t od = 0;
    while (od < size) {
        const size_t mezi = std::min(vstup.find('\0', od), size);
        const size_t konec = std::min(vstup.find('\0', mezi + 1 < size ? mezi + 1 : size), size);
        const std::string_view klic = vstup.substr(od, mezi - od);
        const std::string_view hodnota =
            mezi < size ? vstup.substr(mezi + 1, konec - mezi - 1) : std::string_view();
        od = konec + 1;
        prilisDlouha = prilisDlouha || klic.size() > MaxHodnota || hodnota.size() > MaxHodnota;
        prvni.try_emplace(std::string(klic), hodnota);
        if (!zakodovany.empty()) {
            zakodovany += '&';
        }
        zakodovany += Zakoduj(klic) + '=' + Zakoduj(hodnota);
    }
    const auto dotaz = Dotaz::Rozeber(zakodovany);
    if (zakodovany.size() > MaxDotaz || prilisDlouha) {
        if (dotaz) {
            std::abort();
        }
        return 0;
    }
    if (!dotaz) {
        std::abort();
    }
    for (const auto& [klic, hodnota] : prvni) {
        if (!dotaz->Ma(klic) || dotaz->Text(klic) != hodnota) {
            std::abort();
        }
    }
    return 0;
}
