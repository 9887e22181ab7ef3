#include "server/Databaze.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace diskotar::server {

namespace {

constexpr int kVerzeSchematu = 1;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS installations(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created INTEGER NOT NULL,
  last_seen INTEGER NOT NULL,
  version INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS records(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  kind INTEGER NOT NULL,
  title TEXT NOT NULL,
  original_title TEXT NOT NULL,
  performer TEXT NOT NULL,
  title_key TEXT NOT NULL,
  original_key TEXT NOT NULL,
  performer_key TEXT NOT NULL,
  categories TEXT NOT NULL,
  keywords TEXT NOT NULL,
  approved INTEGER NOT NULL DEFAULT 0,
  installation INTEGER REFERENCES installations(id),
  updated INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS records_title ON records(kind, title_key);
CREATE INDEX IF NOT EXISTS records_original ON records(kind, original_key);
CREATE INDEX IF NOT EXISTS records_performer ON records(kind, performer_key);
CREATE TABLE IF NOT EXISTS record_fields(
  record INTEGER NOT NULL REFERENCES records(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY(record, name)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS news(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created INTEGER NOT NULL,
  title TEXT NOT NULL,
  text TEXT NOT NULL,
  link TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS recommendations(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created INTEGER NOT NULL,
  installation INTEGER,
  sender TEXT NOT NULL,
  recipient TEXT NOT NULL,
  text TEXT NOT NULL,
  sent INTEGER NOT NULL DEFAULT 0);
)";

// One prepared statement; the values are bound, never spliced into the text.
class Prikaz {
public:
    Prikaz(sqlite3* db, std::string_view sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
    }
    ~Prikaz() { sqlite3_finalize(m_stmt); }
    Prikaz(const Prikaz&) = delete;
    Prikaz& operator=(const Prikaz&) = delete;

    Prikaz& Text(int i, std::string_view text) {
        Over(sqlite3_bind_text(m_stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Prikaz& Cislo(int i, int64_t cislo) {
        Over(sqlite3_bind_int64(m_stmt, i, cislo));
        return *this;
    }
    // True while a row is there.
    bool Krok() {
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(m_db));
        }
        return rc == SQLITE_ROW;
    }
    void Znovu() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    int64_t CisloSloupce(int i) { return sqlite3_column_int64(m_stmt, i); }
    std::string TextSloupce(int i) {
        const auto* text = sqlite3_column_text(m_stmt, i);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(m_stmt, i)))
                    : std::string();
    }

private:
    void Over(int rc) {
        if (rc != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(m_db));
        }
    }

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

void Proved(sqlite3* db, const char* sql) {
    char* chyba = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &chyba) != SQLITE_OK) {
        const std::string zprava = chyba ? chyba : sqlite3_errmsg(db);
        sqlite3_free(chyba);
        throw std::runtime_error(zprava);
    }
}

// Rolls back unless Potvrd was reached, so a failed step leaves no half record.
class Transakce {
public:
    explicit Transakce(sqlite3* db) : m_db(db) { Proved(db, "BEGIN IMMEDIATE"); }
    ~Transakce() {
        if (!m_hotovo) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Transakce(const Transakce&) = delete;
    Transakce& operator=(const Transakce&) = delete;
    void Potvrd() {
        Proved(m_db, "COMMIT");
        m_hotovo = true;
    }

private:
    sqlite3* m_db;
    bool m_hotovo = false;
};

std::string ZacatekVzoru(std::string_view klic) {
    std::string vzor;
    for (const char c : klic) {
        if (c == '\\' || c == '%' || c == '_') {
            vzor.push_back('\\');
        }
        vzor.push_back(c);
    }
    vzor.push_back('%');
    return vzor;
}

}  // namespace

Databaze::Databaze(const std::filesystem::path& soubor) {
    const int rc =
        sqlite3_open_v2(soubor.string().c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string zprava = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error(zprava);
    }
    try {
        sqlite3_busy_timeout(m_db, 5000);
        Proved(m_db, "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
        Zaloz();
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

Databaze::~Databaze() {
    sqlite3_close(m_db);
}

void Databaze::Zaloz() {
    Prikaz verze(m_db, "PRAGMA user_version");
    verze.Krok();
    const int64_t stavajici = verze.CisloSloupce(0);
    if (stavajici > kVerzeSchematu) {
        throw std::runtime_error("the database was made by a newer diskotar-server (schema version " +
                                 std::to_string(stavajici) + ")");
    }
    if (stavajici < kVerzeSchematu) {
        Transakce t(m_db);
        Proved(m_db, kSchema);
        Proved(m_db, "PRAGMA user_version=1");
        t.Potvrd();
    }
}

int64_t Databaze::Prihlas(int64_t idinst, int64_t verze, int64_t ted) {
    std::lock_guard zamek(m_zamek);
    if (idinst > 0) {
        Prikaz p(m_db, "UPDATE installations SET last_seen = ?, version = ? WHERE id = ?");
        p.Cislo(1, ted).Cislo(2, verze).Cislo(3, idinst).Krok();
        if (sqlite3_changes(m_db) > 0) {
            return idinst;
        }
    }
    Prikaz p(m_db, "INSERT INTO installations(created, last_seen, version) VALUES(?, ?, ?)");
    p.Cislo(1, ted).Cislo(2, ted).Cislo(3, verze).Krok();
    return sqlite3_last_insert_rowid(m_db);
}

bool Databaze::ZnamaInstalace(int64_t idinst) {
    std::lock_guard zamek(m_zamek);
    Prikaz p(m_db, "SELECT 1 FROM installations WHERE id = ?");
    return p.Cislo(1, idinst).Krok();
}

std::optional<Novinka> Databaze::NovinkaPo(int64_t id) {
    std::lock_guard zamek(m_zamek);
    Prikaz p(m_db, "SELECT id, created, title, text, link FROM news WHERE id > ? ORDER BY id DESC LIMIT 1");
    if (!p.Cislo(1, id).Krok()) {
        return std::nullopt;
    }
    return Novinka{p.CisloSloupce(0), p.CisloSloupce(1), p.TextSloupce(2), p.TextSloupce(3),
                   p.TextSloupce(4)};
}

int64_t Databaze::PridejNovinku(const Novinka& n) {
    std::lock_guard zamek(m_zamek);
    Prikaz p(m_db, "INSERT INTO news(created, title, text, link) VALUES(?, ?, ?, ?)");
    p.Cislo(1, n.Cas).Text(2, n.Nadpis).Text(3, n.Text).Text(4, n.Odkaz).Krok();
    return sqlite3_last_insert_rowid(m_db);
}

int64_t Databaze::UlozZaznam(const Zaznam& z, int64_t id, int64_t instalace, int64_t ted) {
    std::lock_guard zamek(m_zamek);
    const auto klic = KlicHledani;
    Transakce t(m_db);
    bool zmena = false;
    if (id > 0) {
        Prikaz p(
            m_db,
            "UPDATE records SET kind = ?, title = ?, original_title = ?, performer = ?, title_key = ?, "
            "original_key = ?, performer_key = ?, categories = ?, keywords = ?, approved = 0, updated = ? "
            "WHERE id = ? AND installation = ?");
        p.Cislo(1, z.Typ).Text(2, z.Nazev).Text(3, z.PuvodniNazev).Text(4, z.Interpret);
        p.Text(5, klic(z.Nazev)).Text(6, klic(z.PuvodniNazev)).Text(7, klic(z.Interpret));
        p.Text(8, z.Kategorie)
            .Text(9, z.KlicovaSlova)
            .Cislo(10, ted)
            .Cislo(11, id)
            .Cislo(12, instalace)
            .Krok();
        zmena = sqlite3_changes(m_db) > 0;
    }
    if (zmena) {
        Prikaz smaz(m_db, "DELETE FROM record_fields WHERE record = ?");
        smaz.Cislo(1, id).Krok();
    } else {
        Prikaz p(m_db,
                 "INSERT INTO records(kind, title, original_title, performer, title_key, original_key, "
                 "performer_key, categories, keywords, approved, installation, updated) "
                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
        p.Cislo(1, z.Typ).Text(2, z.Nazev).Text(3, z.PuvodniNazev).Text(4, z.Interpret);
        p.Text(5, klic(z.Nazev)).Text(6, klic(z.PuvodniNazev)).Text(7, klic(z.Interpret));
        p.Text(8, z.Kategorie).Text(9, z.KlicovaSlova).Cislo(10, instalace).Cislo(11, ted).Krok();
        id = sqlite3_last_insert_rowid(m_db);
    }
    Prikaz pole(m_db, "INSERT OR REPLACE INTO record_fields(record, name, value) VALUES(?, ?, ?)");
    for (const auto& [nazev, hodnota] : z.Pole) {
        pole.Cislo(1, id).Text(2, nazev).Text(3, hodnota).Krok();
        pole.Znovu();
    }
    t.Potvrd();
    return id;
}

Nalez Databaze::Vyhledej(int typ, const std::string& nazev, const std::string& puvodni,
                         const std::string& interpret, int64_t odPozice) {
    struct Kriterium {
        const char* Podminka;
        std::string Hodnota;
        const char* Podle;
    };
    static constexpr std::array<const char*, 4> kInterpret = {"Interpret", "Interpret", "Režie", "Autor"};
    const std::string klicNazvu = KlicHledani(nazev);
    const std::array<Kriterium, 4> kriteria = {{
        {"title_key = ?2", klicNazvu, "Název"},
        {"original_key = ?2", KlicHledani(puvodni), "Původní název"},
        {"performer_key = ?2", KlicHledani(interpret),
         kInterpret.at(static_cast<size_t>(typ) % kInterpret.size())},
        // A prefix of one letter would match half the database.
        {"title_key LIKE ?2 ESCAPE '\\'", klicNazvu.size() >= 2 ? ZacatekVzoru(klicNazvu) : std::string(),
         "Začátek názvu"},
    }};
    std::lock_guard zamek(m_zamek);
    for (const auto& k : kriteria) {
        if (k.Hodnota.empty()) {
            continue;
        }
        const std::string kde = std::string(" FROM records WHERE kind = ?1 AND ") + k.Podminka;
        Prikaz pocet(m_db, "SELECT COUNT(*)" + kde);
        pocet.Cislo(1, typ).Text(2, k.Hodnota).Krok();
        Nalez nalez{pocet.CisloSloupce(0), k.Podle, std::nullopt};
        if (nalez.Pocet == 0) {
            continue;
        }
        Prikaz radek(m_db,
                     "SELECT id" + kde + " ORDER BY approved DESC, updated DESC, id DESC LIMIT 1 OFFSET ?3");
        if (radek.Cislo(1, typ).Text(2, k.Hodnota).Cislo(3, odPozice).Krok()) {
            nalez.Nalezeny = NactiZaznam(radek.CisloSloupce(0));
        }
        return nalez;
    }
    return {};
}

Zaznam Databaze::NactiZaznam(int64_t id) {
    Prikaz p(m_db,
             "SELECT kind, title, original_title, performer, categories, keywords, approved FROM records "
             "WHERE id = ?");
    Zaznam z;
    if (!p.Cislo(1, id).Krok()) {
        return z;
    }
    z.Id = id;
    z.Typ = static_cast<int>(p.CisloSloupce(0));
    z.Nazev = p.TextSloupce(1);
    z.PuvodniNazev = p.TextSloupce(2);
    z.Interpret = p.TextSloupce(3);
    z.Kategorie = p.TextSloupce(4);
    z.KlicovaSlova = p.TextSloupce(5);
    z.Schvaleno = p.CisloSloupce(6) != 0;
    Prikaz pole(m_db, "SELECT value FROM record_fields WHERE record = ? AND name = ?");
    for (const auto& popis : PoleZaznamu()) {
        if (popis.Typ != 0 && popis.Typ != z.Typ) {
            continue;
        }
        if (pole.Cislo(1, id).Text(2, popis.Klic).Krok()) {
            z.Pole.emplace_back(popis.Klic, pole.TextSloupce(0));
        }
        pole.Znovu();
    }
    return z;
}

bool Databaze::Schval(int64_t id) {
    std::lock_guard zamek(m_zamek);
    Prikaz p(m_db, "UPDATE records SET approved = 1 WHERE id = ?");
    p.Cislo(1, id).Krok();
    return sqlite3_changes(m_db) > 0;
}

std::vector<Zaznam> Databaze::Zaznamy() {
    std::lock_guard zamek(m_zamek);
    std::vector<Zaznam> zaznamy;
    Prikaz p(m_db, "SELECT id FROM records ORDER BY id");
    while (p.Krok()) {
        zaznamy.push_back(NactiZaznam(p.CisloSloupce(0)));
    }
    return zaznamy;
}

void Databaze::PridejDoporuceni(const Doporuceni& d, int64_t ted) {
    std::lock_guard zamek(m_zamek);
    Prikaz p(m_db,
             "INSERT INTO recommendations(created, installation, sender, recipient, text) "
             "VALUES(?, (SELECT id FROM installations WHERE id = ?), ?, ?, ?)");
    p.Cislo(1, ted).Cislo(2, d.Instalace).Text(3, d.Odesilatel).Text(4, d.Prijemce).Text(5, d.Text).Krok();
}

std::optional<ZabraneDoporuceni> Databaze::ZaberDoporuceni(int64_t po, int64_t ted) {
    std::lock_guard zamek(m_zamek);
    Transakce t(m_db);
    Prikaz dalsi(m_db,
                 "SELECT id, installation, sender, recipient, text FROM recommendations "
                 "WHERE id > ? AND (sent = 0 OR (sent < 0 AND -sent <= ?)) ORDER BY id LIMIT 1");
    if (!dalsi.Cislo(1, po).Cislo(2, ted - ZaberDoporuceniPlati).Krok()) {
        return std::nullopt;
    }
    ZabraneDoporuceni d{
        dalsi.CisloSloupce(0),
        ted,
        {dalsi.CisloSloupce(1), dalsi.TextSloupce(2), dalsi.TextSloupce(3), dalsi.TextSloupce(4)}};
    Prikaz zaber(m_db, "UPDATE recommendations SET sent = ? WHERE id = ?");
    zaber.Cislo(1, -ted).Cislo(2, d.Id).Krok();
    t.Potvrd();
    return d;
}

void Databaze::DokonciDoporuceni(const ZabraneDoporuceni& d, bool odeslano, int64_t ted) {
    std::lock_guard zamek(m_zamek);
    // Only while the claim is still ours: a run that took too long must not undo a later one.
    Prikaz p(m_db, "UPDATE recommendations SET sent = ? WHERE id = ? AND sent = ?");
    p.Cislo(1, odeslano ? std::max<int64_t>(ted, 1) : 0).Cislo(2, d.Id).Cislo(3, -d.Zaber).Krok();
}

}  // namespace diskotar::server
