/*
 * Checks the encryption of single values with a key kept in a file, and the hashing of passwords.
 * Encrypting creates the key file when there is none, while decrypting does not. Encrypting
 * reports failure by an empty result, which cannot be mistaken for success because even an empty
 * value comes out with the full overhead. Decrypting answers nullopt for values that are foreign,
 * damaged or cut short.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/HesloHash.h"
#include "platform/OchranaDatSodium.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

using test::DocasnaSlozka;

std::vector<uint8_t> B(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(OchranaDat, KeyFileIsPrivateCreatedOnceAndReused) {
    DocasnaSlozka slozka;
    const std::filesystem::path cfg = slozka / "config" / "Pelmora";
    OchranaDatSodium a(cfg);
    // Constructing the object touches no file; the key appears with the first encryption.
    EXPECT_FALSE(std::filesystem::exists(a.CestaKlice()));
    const std::vector<uint8_t> sifra = a.Zasifruj(B("heslo"));
    ASSERT_EQ(sifra.size(), 5 + OchranaDatSodium::Rezie);
    ASSERT_TRUE(std::filesystem::exists(a.CestaKlice()));
    EXPECT_EQ(std::filesystem::file_size(a.CestaKlice()), 32u);
#ifndef _WIN32
    // The owner alone may read and write the key. Windows is left out because it has no such
    // permission bits.
    EXPECT_EQ(std::filesystem::status(a.CestaKlice()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
#endif
    // Only the key remains in the folder: no temporary file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cfg), std::filesystem::directory_iterator()),
              1);

    // A second object over the same folder has to load the stored key, or it could not open the
    // first one's value.
    OchranaDatSodium b(cfg);
    EXPECT_EQ(b.Desifruj(sifra), B("heslo"));
    // A fresh nonce each time: the same value never looks the same twice.
    EXPECT_NE(b.Zasifruj(B("heslo")), sifra);
}

TEST(OchranaDat, ForeignOrDamagedValuesDoNotOpen) {
    DocasnaSlozka jedna, druha;
    OchranaDatSodium a(jedna.Cesta());
    OchranaDatSodium b(druha.Cesta());
    const std::vector<uint8_t> sifra = a.Zasifruj(B("tajemstvi"));
    ASSERT_FALSE(sifra.empty());
    EXPECT_EQ(b.Desifruj(sifra), std::nullopt);
    // Reading someone else's value is no reason to make a key of one's own.
    EXPECT_FALSE(std::filesystem::exists(b.CestaKlice()));

    // One bit is flipped at positions 0, 7, 14 and so on, to reach different parts of the value.
    // Each change has to be noticed.
    for (size_t i = 0; i < sifra.size(); i += 7) {
        SCOPED_TRACE(i);
        std::vector<uint8_t> poskozena = sifra;
        poskozena[i] ^= 1;
        EXPECT_EQ(a.Desifruj(poskozena), std::nullopt);
    }
    // The first three lengths are too short to hold even an empty value; the last lacks a single
    // byte.
    for (size_t n : {size_t{0}, size_t{10}, OchranaDatSodium::Rezie - 1, sifra.size() - 1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(a.Desifruj(std::span(sifra.data(), n)), std::nullopt);
    }
    // The empty value protects too, and is still never empty itself.
    const std::vector<uint8_t> prazdna = a.Zasifruj({});
    EXPECT_EQ(prazdna.size(), OchranaDatSodium::Rezie);
    EXPECT_EQ(a.Desifruj(prazdna), std::vector<uint8_t>{});
}

TEST(OchranaDat, DamagedKeyFileIsNeitherUsedNorReplaced) {
    DocasnaSlozka slozka;
    {
        // The file is closed at the end of this block, so its bytes are on disk before the key is
        // read.
        std::FILE* f = std::fopen((slozka / OchranaDatSodium::NazevKlice).string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("kratky", f);
        std::fclose(f);
    }
    OchranaDatSodium a(slozka.Cesta());
    EXPECT_TRUE(a.Zasifruj(B("x")).empty());
    // The six bytes of "kratky" are still there. A new key in their place would end every chance
    // of restoring the old one.
    EXPECT_EQ(std::filesystem::file_size(a.CestaKlice()), 6u);
}

TEST(HesloHash, Argon2idVerifiesOnlyTheRightPassword) {
    const std::string hash = HashHesla("Správné heslo");
    ASSERT_TRUE(hash.starts_with("$argon2id$")) << hash;
    EXPECT_TRUE(OverHeslo(hash, "Správné heslo"));
    EXPECT_FALSE(OverHeslo(hash, "Správné hesl"));
    EXPECT_FALSE(OverHeslo(hash, ""));
    // Salted: the same password hashes differently each time.
    EXPECT_NE(HashHesla("Správné heslo"), hash);
    // A stored hash that is empty, not a hash, cut short or far too long has to fail the check
    // like a wrong password.
    for (const std::string& spatny :
         {std::string(), std::string("heslo"), hash.substr(0, hash.size() - 5), std::string(500, '$')}) {
        SCOPED_TRACE(spatny);
        EXPECT_FALSE(OverHeslo(spatny, "Správné heslo"));
    }
}

}  // namespace
}  // namespace diskotar
