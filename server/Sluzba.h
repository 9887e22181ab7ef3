#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "server/Aktualizace.h"
#include "server/Odpoved.h"
#include "server/Omezovac.h"
#include "server/Uloziste.h"

namespace diskotar::server {

inline constexpr const char* CestaSluzby = "/produkty/software/diskotar/app/";
inline constexpr const char* CestaTestuProxy = "/system/funkce/test-proxy.php";

struct NastaveniSluzby {
    std::string Sul = "qhz";  // Windows-1250, compared byte for byte
    std::string Homepage = "https://diskotar.pelmora.example/";
    std::filesystem::path Aktualizace;  // empty: no updates are published
    // Each login without a known installation adds one; a client address gets this many an hour.
    int64_t NovychInstalaciZaHodinu = 20;
    // The program uploads one record about every 15 seconds, 240 an hour.
    int64_t NahraniZaHodinu = 300;
    // A user recommends the program to a few friends at a time; a client address may send this
    // many an hour.
    int64_t DoporuceniZaHodinu = 10;
};

struct VysledekSluzby {
    int Status = 200;
    std::string Telo;
};

// The service scripts, apart from HTTP: a path and a raw query string in, a status and
// a Windows-1250 page out. Everything in the query is untrusted.
class Sluzba {
public:
    Sluzba(Uloziste& databaze, NastaveniSluzby nastaveni)
        : m_db(databaze),
          m_nastaveni(std::move(nastaveni)),
          m_noveInstalace(m_nastaveni.NovychInstalaciZaHodinu),
          m_nahrani(m_nastaveni.NahraniZaHodinu),
          m_doporuceni(m_nastaveni.DoporuceniZaHodinu) {}

    // klient: the address of the client, which the limits per address count.
    VysledekSluzby Obsluz(std::string_view cesta, std::string_view dotaz, const std::string& klient = {});
    // Start-up: every published version that will not be announced, with the reason.
    void VypisNeoverene(std::ostream& out);

private:
    VysledekSluzby Login(const Dotaz& d, const std::string& klient);
    VysledekSluzby Novinky(const Dotaz& d, const std::string& klient);
    VysledekSluzby AutomatickyVyplnit(const Dotaz& d, const std::string& klient);
    VysledekSluzby UlozMediaItem(const Dotaz& d, const std::string& klient);
    VysledekSluzby Aktualizace(const Dotaz& d, const std::string& klient);
    VysledekSluzby Download(const Dotaz& d, const std::string& klient);
    VysledekSluzby OdeslatDoporuceni(const Dotaz& d, const std::string& klient);

    [[nodiscard]] bool ZnamaAplikace(const Dotaz& d) const;

    Uloziste& m_db;
    NastaveniSluzby m_nastaveni;
    OverovaneVerze m_overene;
    Omezovac m_noveInstalace;  // per client address
    Omezovac m_nahrani;        // per installation
    Omezovac m_doporuceni;     // per client address
};

}  // namespace diskotar::server
