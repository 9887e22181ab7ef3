#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Zaznam.h"

struct sqlite3;

namespace diskotar::server {

struct Novinka {
    int64_t Id = 0;
    int64_t Cas = 0;  // seconds since 1970
    std::string Nadpis;
    std::string Text;
    std::string Odkaz;
};

struct Doporuceni {
    int64_t Instalace = 0;  // 0 when the client named none we know
    std::string Odesilatel;
    std::string Prijemce;
    std::string Text;
};

// A recommendation of the outbox, taken by one sending run.
struct ZabraneDoporuceni {
    int64_t Id = 0;
    int64_t Zaber = 0;  // the time of the claim, which finishing it names
    Doporuceni Obsah;
};

struct Nalez {
    int64_t Pocet = 0;
    std::string Podle;  // the field that matched, as the preview names it
    std::optional<Zaznam> Nalezeny;
};

// The shared database: one SQLite connection, serialised by a mutex, because the HTTP
// workers run in parallel and each request is short. Every value goes in as a bound
// parameter. Texts are UTF-8.
class Databaze {
public:
    // Throws std::runtime_error with SQLite's message when the file cannot be opened or
    // its schema is newer than this program knows.
    explicit Databaze(const std::filesystem::path& soubor);
    ~Databaze();
    Databaze(const Databaze&) = delete;
    Databaze& operator=(const Databaze&) = delete;

    // The installation's ID: the same for a known one, a new one otherwise.
    int64_t Prihlas(int64_t idinst, int64_t verze, int64_t ted);
    bool ZnamaInstalace(int64_t idinst);

    std::optional<Novinka> NovinkaPo(int64_t id);
    int64_t PridejNovinku(const Novinka& novinka);

    // Updates the record id when it exists and came from the same installation, else
    // stores a new one; either way the record waits for approval again. Returns its ID.
    int64_t UlozZaznam(const Zaznam& zaznam, int64_t id, int64_t instalace, int64_t ted);
    // nazev, puvodni and interpret are Windows-1250 as the client sent them.
    Nalez Vyhledej(int typ, const std::string& nazev, const std::string& puvodni,
                   const std::string& interpret, int64_t odPozice);
    bool Schval(int64_t id);
    std::vector<Zaznam> Zaznamy();

    void PridejDoporuceni(const Doporuceni& doporuceni, int64_t ted);
    // The outbox's column sent is 0 while a recommendation waits, the time it was sent once it
    // was, and minus the time of the claim while a run is sending it.
    // The oldest waiting recommendation with an ID above po, claimed at ted in one transaction,
    // so that another sending run at the same time takes a different one or none; nothing when
    // none waits. A claim older than ZaberDoporuceniPlati seconds belongs to a run that died and
    // is taken again.
    std::optional<ZabraneDoporuceni> ZaberDoporuceni(int64_t po, int64_t ted);
    // Marks a claimed recommendation sent at ted, or waiting again when it was not.
    void DokonciDoporuceni(const ZabraneDoporuceni& doporuceni, bool odeslano, int64_t ted);
    static constexpr int64_t ZaberDoporuceniPlati = 600;

private:
    void Zaloz();
    Zaznam NactiZaznam(int64_t id);

    std::mutex m_zamek;
    sqlite3* m_db = nullptr;
};

}  // namespace diskotar::server
