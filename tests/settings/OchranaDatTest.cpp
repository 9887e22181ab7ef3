/*
 * Checks the two kinds of secret handling: reversible protection of values with a key file, and
 * one-way Argon2id hashes of passwords. The protection tests follow the key file from its creation
 * at the first encryption to its reuse by another object, and make sure that foreign, damaged or
 * shortened data gives no value. The hash tests check matching and then the limits on the cost
 * parameters written in the hash text, which are refused before any hashing is done.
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
    // Two nested levels that do not exist yet, so writing the key has to create the folders too.
    const std::filesystem::path cfg = slozka / "config" / "Pelmora";
    OchranaDatSodium a(cfg);
    // Constructing the object writes nothing; the key appears with the first Zasifruj.
    EXPECT_FALSE(std::filesystem::exists(a.CestaKlice()));
    const std::vector<uint8_t> sifra = a.Zasifruj(B("heslo"));
    ASSERT_EQ(sifra.size(), 5 + OchranaDatSodium::Rezie);
    ASSERT_TRUE(std::filesystem::exists(a.CestaKlice()));
    EXPECT_EQ(std::filesystem::file_size(a.CestaKlice()), 32u);
#ifndef _WIN32
    // Readable and writable by the owner alone. The check is left out on Windows, where these
    // permission bits do not describe access rights.
    EXPECT_EQ(std::filesystem::status(a.CestaKlice()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
#endif
    // Only the key remains in the folder: no temporary file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cfg), std::filesystem::directory_iterator()),
              1);

    // Another object on the same folder must pick up the existing key; a new one would make sifra
    // unreadable.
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

    // Flips one bit in every seventh byte, which samples the whole length of the data. Any such
    // change has to be detected, not decrypted into a different text.
    for (size_t i = 0; i < sifra.size(); i += 7) {
        SCOPED_TRACE(i);
        std::vector<uint8_t> poskozena = sifra;
        poskozena[i] ^= 1;
        EXPECT_EQ(a.Desifruj(poskozena), std::nullopt);
    }
    // The first three lengths are too short to hold even the overhead. The last is long enough but
    // has lost its final byte.
    for (size_t n : {size_t{0}, size_t{10}, OchranaDatSodium::Rezie - 1, sifra.size() - 1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(a.Desifruj(std::span(sifra.data(), n)), std::nullopt);
    }
    // The empty value protects too, and is still never empty itself.
    const std::vector<uint8_t> prazdna = a.Zasifruj({});
    EXPECT_EQ(prazdna.size(), OchranaDatSodium::Rezie);
    // An opened empty value is an empty vector, which is different from std::nullopt, the sign
    // that nothing could be opened.
    EXPECT_EQ(a.Desifruj(prazdna), std::vector<uint8_t>{});
}

TEST(OchranaDat, DamagedKeyFileIsNeitherUsedNorReplaced) {
    DocasnaSlozka slozka;
    {
        // Six bytes where a key has 32.
        std::FILE* f = std::fopen((slozka / OchranaDatSodium::NazevKlice).string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("kratky", f);
        std::fclose(f);
    }
    OchranaDatSodium a(slozka.Cesta());
    // An empty result is how Zasifruj reports failure. The short file stays as it is, because a
    // new key in its place would end all hope of opening values protected under the old one.
    EXPECT_TRUE(a.Zasifruj(B("x")).empty());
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
    // Texts that are no whole hash: empty, plain, cut by five characters and a long run of
    // separators. They have to give a plain false.
    for (const std::string& spatny :
         {std::string(), std::string("heslo"), hash.substr(0, hash.size() - 5), std::string(500, '$')}) {
        SCOPED_TRACE(spatny);
        EXPECT_FALSE(OverHeslo(spatny, "Správné heslo"));
    }
}

// A hash is read from a file, and its own costs decide the work of checking it: only what
// the program itself writes is taken, before any work.
TEST(HesloHash, CostsAboveWhatTheProgramWritesAreRefused) {
    const std::string vlastni = HashHesla("Heslo1");
    ASSERT_TRUE(vlastni.starts_with("$argon2id$v=19$m=65536,t=2,p=1$")) << vlastni;
    // Takes everything from the "$" after the parameters. The search starts at offset 15, past the
    // prefix, so the earlier "$" signs are skipped, and the rows below can put other costs in
    // front of a genuine salt and hash.
    const std::string konec = vlastni.substr(vlastni.find("$", std::string_view("$argon2id$v=19$").size()));
    struct Pripad {
        const char* nazev;
        std::string hash;
        bool pripustny;
    };
    // Each limit holds on its own: t=3 is refused even with m=8. 18446744073709551617 is 2^64 + 1,
    // which would shrink to 1 if it wrapped in 64 bits, so an overflowing number has to be
    // refused, not reduced.
    const std::vector<Pripad> pripady = {
        {"vlastni", vlastni, true},
        {"nejlevnejsi", HashHesla("Heslo1", TNNarocnostHashe::Nejnizsi()), true},
        {"4GiB", "$argon2id$v=19$m=4194304,t=2,p=1" + konec, false},
        {"o KiB vic", "$argon2id$v=19$m=65537,t=2,p=1" + konec, false},
        {"99999 pruchodu", "$argon2id$v=19$m=65536,t=99999,p=1" + konec, false},
        {"3 pruchody", "$argon2id$v=19$m=8,t=3,p=1" + konec, false},
        {"2 pruhy", "$argon2id$v=19$m=65536,t=2,p=2" + konec, false},
        {"255 pruhu", "$argon2id$v=19$m=65536,t=2,p=255" + konec, false},
        {"pretecene cislo", "$argon2id$v=19$m=18446744073709551617,t=2,p=1" + konec, false},
        {"zaporne", "$argon2id$v=19$m=-1,t=2,p=1" + konec, false},
        {"bez cisla", "$argon2id$v=19$m=,t=2,p=1" + konec, false},
        {"chybi t", "$argon2id$v=19$m=65536,p=1" + konec, false},
        {"jine poradi", "$argon2id$v=19$t=2,m=65536,p=1" + konec, false},
        {"jina verze", "$argon2id$v=16$m=65536,t=2,p=1" + konec, false},
        {"argon2i", "$argon2i$v=19$m=65536,t=2,p=1" + konec, false},
        {"bez konce", "$argon2id$v=19$m=65536,t=2,p=1", false},
        {"prazdny", "", false},
        {"dlouhy", vlastni + std::string(200, 'A'), false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(PripustnyHash(p.hash), p.pripustny) << p.hash;
    }
}

// Valid hashes of the right password whose costs lie just above the program's: without
// the refusal they would match.
TEST(HesloHash, RightPasswordUnderTooCostlyHashDoesNotMatch) {
    const TNNarocnostHashe nejvic = TNNarocnostHashe::Interaktivni();
    const TNNarocnostHashe nejmene = TNNarocnostHashe::Nejnizsi();
    // Each pair goes over just one of the two limits and keeps the other cost at its lowest, so a
    // refusal can be put down to that one limit.
    for (const TNNarocnostHashe n : {TNNarocnostHashe{nejvic.Operace + 1, nejmene.Pamet},
                                     TNNarocnostHashe{nejmene.Operace, nejvic.Pamet + 1024}}) {
        const std::string hash = HashHesla("Heslo1", n);
        // An empty hash would fail to match for the wrong reason.
        ASSERT_FALSE(hash.empty());
        SCOPED_TRACE(hash);
        EXPECT_FALSE(OverHeslo(hash, "Heslo1"));
    }
}

}  // namespace
}  // namespace diskotar
