#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "server/Zaznam.h"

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

// The answer to a login: the installation's ID, and its secret token when the installation
// is new (a known one keeps the token it has; only its hash is stored).
struct Prihlaseni {
    int64_t Id = 0;
    std::string Token;
};

// A record or revision that waits for an administrator.
struct Cekajici {
    int64_t Id = 0;
    int64_t Revize = 0;  // the approved record this one would replace, 0 for a new record
    int64_t Instalace = 0;
    int64_t Cas = 0;
    int Typ = 0;
    std::string Nazev;
};

struct Statistika {
    int64_t Instalaci = 0;
    int64_t Zaznamu = 0;  // what the lookups see, approved or not
    int64_t Schvalenych = 0;
    int64_t Cekajicich = 0;  // records and revisions waiting for an administrator
    // Uploads per day (days since 1970, UTC), the newest first.
    std::vector<std::pair<int64_t, int64_t>> NahraniZaDen;
};

struct Nalez {
    int64_t Pocet = 0;
    std::string Podle;  // the field that matched, as the preview names it
    std::optional<Zaznam> Nalezeny;
};

// One value bound to a statement's $1, $2, ...
using Hodnota = std::variant<int64_t, std::string_view>;

// The rows of one statement, every cell as text (NULL as empty text).
class Vysledek {
public:
    Vysledek() = default;
    Vysledek(size_t sloupcu, std::vector<std::string> bunky, int64_t zmeneno)
        : m_sloupcu(sloupcu), m_bunky(std::move(bunky)), m_zmeneno(zmeneno) {}

    [[nodiscard]] size_t Radku() const { return m_sloupcu == 0 ? 0 : m_bunky.size() / m_sloupcu; }
    [[nodiscard]] const std::string& Text(size_t radek, size_t sloupec) const {
        return m_bunky.at(radek * m_sloupcu + sloupec);
    }
    [[nodiscard]] int64_t Cislo(size_t radek, size_t sloupec) const;
    // Rows that an INSERT, UPDATE or DELETE changed.
    [[nodiscard]] int64_t Zmeneno() const { return m_zmeneno; }

private:
    size_t m_sloupcu = 0;
    std::vector<std::string> m_bunky;
    int64_t m_zmeneno = 0;
};

enum class Dialekt { Sqlite, Postgres };

// One connection of a store, used by one request at a time. Every statement is written
// once for both engines; values go in bound, never spliced into the text.
class Spojeni {
public:
    virtual ~Spojeni() = default;
    virtual Vysledek Proved(std::string_view sql, std::initializer_list<Hodnota> hodnoty = {}) = 0;
    // Several statements without values (the schema).
    virtual void ProvedSkript(std::string_view sql) = 0;
    // A transaction that holds the whole database for itself until its end (the schema's
    // migrations, which every process of a store may start at once).
    virtual void ZacniVyhradne() = 0;
    virtual void Zacni() = 0;
    virtual void Potvrd() = 0;
    virtual void Zrus() noexcept = 0;
};

// The shared database as the service uses it. Its two implementations, one SQLite file
// (Databaze) and one PostgreSQL database (DatabazePostgres), differ only in how they lend
// a connection; the queries, the schema's migrations and the lookup key are the same.
// Texts are UTF-8. Every operation may throw std::runtime_error with the engine's message.
class Uloziste {
public:
    virtual ~Uloziste() = default;
    Uloziste(const Uloziste&) = delete;
    Uloziste& operator=(const Uloziste&) = delete;

    // The same ID for a known installation that brings its token, a new installation (with a
    // new token) for anything else: the ID alone proves nothing, since anyone can guess one.
    Prihlaseni Prihlas(int64_t idinst, std::string_view token, int64_t verze, int64_t ted);
    // The installation exists and the token is its own.
    bool OverInstalaci(int64_t idinst, std::string_view token);

    std::optional<Novinka> NovinkaPo(int64_t id);
    int64_t PridejNovinku(const Novinka& novinka);

    // An approved record never changes here. The installation's own record id is updated
    // while it waits for approval; its own approved one gets (or updates) a pending
    // revision, which replaces it once approved; anything else is stored as a new record.
    // Returns the ID the client keeps: the record's, also for a revision.
    int64_t UlozZaznam(const Zaznam& zaznam, int64_t id, int64_t instalace, int64_t ted);
    Nalez Vyhledej(int typ, const std::string& nazev, const std::string& puvodni,
                   const std::string& interpret, int64_t odPozice);
    // A waiting record becomes approved; a waiting revision replaces its record (keeping the
    // record's ID). False when id waits for nothing.
    bool Schval(int64_t id);
    // Drops a waiting record or revision; an approved record is never dropped here.
    bool Zamitni(int64_t id);
    std::vector<Cekajici> CekajiciZaznamy();
    // The uploads per day of the last dnu days that had any.
    Statistika Statistiky(int dnu);
    // The records the lookups see (no revisions).
    std::vector<Zaznam> Zaznamy();

    void PridejDoporuceni(const Doporuceni& doporuceni, int64_t ted);
    // The outbox's column sent is 0 while a recommendation waits, the time it was sent once it
    // was, and minus the time of the claim while a run is sending it.
    // The oldest waiting recommendation with an ID above po, claimed at ted in one statement,
    // so that another sending run at the same time (of any process on the database) takes a
    // different one or none; nothing when none waits. A claim older than ZaberDoporuceniPlati
    // seconds belongs to a run that died and is taken again.
    std::optional<ZabraneDoporuceni> ZaberDoporuceni(int64_t po, int64_t ted);
    // Marks a claimed recommendation sent at ted, or waiting again when it was not.
    void DokonciDoporuceni(const ZabraneDoporuceni& doporuceni, bool odeslano, int64_t ted);
    static constexpr int64_t ZaberDoporuceniPlati = 600;

    // The schema version this program makes and reads.
    static int VerzeSchematu();

protected:
    Uloziste() = default;
    // Creates or brings the schema up to date; the constructor of each store calls it.
    void Zaloz();

    [[nodiscard]] virtual Dialekt Druh() const = 0;
    // Runs the work with a connection of its own for its whole length.
    virtual void Pouzij(const std::function<void(Spojeni&)>& prace) = 0;

private:
    Zaznam NactiZaznam(Spojeni& s, int64_t id);
};

// --db: a postgresql:// (or postgres://) URI opens that PostgreSQL database, anything else
// names an SQLite file.
std::unique_ptr<Uloziste> OtevriUloziste(const std::string& db);

}  // namespace diskotar::server
