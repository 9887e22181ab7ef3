#pragma once

#include <array>
#include <filesystem>

#include "platform/IOchranaDat.h"

namespace diskotar {

// Authenticated encryption with one random key per OS user. The key lives in a file
// readable by that user only, in the user's own configuration folder and never beside a
// portable installation: a copied data folder must not carry the key with it.
//
// A protected value is the 24-byte random nonce followed by the secretbox output (16-byte
// tag and the ciphertext), so it is 40 bytes longer than the clear value.
class OchranaDatSodium final : public IOchranaDat {
public:
    static constexpr size_t Rezie = 40;  // nonce + tag
    static constexpr const char* NazevKlice = "ochrana-dat.key";

    // slozka: the OS user's configuration folder of the program; the key file is made
    // there when the first value is protected (reading never makes it).
    explicit OchranaDatSodium(std::filesystem::path slozka);
    ~OchranaDatSodium() override;
    OchranaDatSodium(const OchranaDatSodium&) = delete;
    OchranaDatSodium& operator=(const OchranaDatSodium&) = delete;

    std::vector<uint8_t> Zasifruj(std::span<const uint8_t> data) override;
    std::optional<std::vector<uint8_t>> Desifruj(std::span<const uint8_t> data) override;

    std::filesystem::path CestaKlice() const { return m_slozka / NazevKlice; }

private:
    bool ZajistiKlic(bool vytvorit);
    bool NactiKlic();
    bool VytvorKlic();

    std::filesystem::path m_slozka;
    std::array<unsigned char, 32> m_klic{};
    bool m_mamKlic = false;
};

}  // namespace diskotar
