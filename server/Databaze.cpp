#include "server/Databaze.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>

namespace diskotar::server {

class Databaze::SpojeniSqlite final : public Spojeni {
public:
    explicit SpojeniSqlite(const std::filesystem::path& soubor) {
        const int rc = sqlite3_open_v2(soubor.string().c_str(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            const std::string zprava = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw std::runtime_error(zprava);
        }
        try {
            sqlite3_busy_timeout(m_db, kCekaniNaZamek);
            PrepniNaWal();
            ProvedSkript("PRAGMA foreign_keys=ON;");
        } catch (...) {
            sqlite3_close(m_db);
            throw;
        }
    }
    ~SpojeniSqlite() override {
        for (const auto& [sql, prikaz] : m_prikazy) {
            sqlite3_finalize(prikaz);
        }
        sqlite3_close(m_db);
    }
    SpojeniSqlite(const SpojeniSqlite&) = delete;
    SpojeniSqlite& operator=(const SpojeniSqlite&) = delete;

    Vysledek Proved(std::string_view sql, std::initializer_list<Hodnota> hodnoty) override {
        sqlite3_stmt* p = Priprav(sql);
        sqlite3_reset(p);
        sqlite3_clear_bindings(p);
        if (static_cast<size_t>(sqlite3_bind_parameter_count(p)) != hodnoty.size()) {
            throw std::logic_error("wrong number of values for: " + std::string(sql));
        }
        int i = 0;
        for (const Hodnota& h : hodnoty) {
            ++i;
            const int rc = std::holds_alternative<int64_t>(h)
                               ? sqlite3_bind_int64(p, i, std::get<int64_t>(h))
                               : sqlite3_bind_text(p, i, std::get<std::string_view>(h).data(),
                                                   static_cast<int>(std::get<std::string_view>(h).size()),
                                                   SQLITE_STATIC);
            Over(rc);
        }
        const auto sloupcu = static_cast<size_t>(sqlite3_column_count(p));
        std::vector<std::string> bunky;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(p)) == SQLITE_ROW) {
            for (size_t s = 0; s < sloupcu; ++s) {
                const auto* text = sqlite3_column_text(p, static_cast<int>(s));
                bunky.emplace_back(
                    text ? std::string(reinterpret_cast<const char*>(text),
                                       static_cast<size_t>(sqlite3_column_bytes(p, static_cast<int>(s))))
                         : std::string());
            }
        }
        const int64_t zmeneno = sqlite3_changes64(m_db);
        sqlite3_reset(p);
        if (rc != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(m_db));
        }
        return {sloupcu, std::move(bunky), sqlite3_stmt_readonly(p) ? 0 : zmeneno};
    }

    void ProvedSkript(std::string_view sql) override {
        const std::string text(sql);
        char* chyba = nullptr;
        if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &chyba) != SQLITE_OK) {
            const std::string zprava = chyba ? chyba : sqlite3_errmsg(m_db);
            sqlite3_free(chyba);
            throw std::runtime_error(zprava);
        }
    }
    void ZacniVyhradne() override { ProvedSkript("BEGIN EXCLUSIVE"); }
    // IMMEDIATE: the write lock at once, so that two writers never deadlock on upgrading.
    void Zacni() override { ProvedSkript("BEGIN IMMEDIATE"); }
    void Potvrd() override { ProvedSkript("COMMIT"); }
    void Zrus() noexcept override { sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    static constexpr int kCekaniNaZamek = 5000;  // ms

    // When two processes switch a new file to WAL at the same moment (two servers started at
    // once), SQLite answers "database is locked" at once instead of asking the busy handler,
    // so the switch is tried again for as long as any other statement would wait.
    void PrepniNaWal() {
        const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCekaniNaZamek);
        while (true) {
            const int rc = sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) {
                return;
            }
            if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() > konec) {
                throw std::runtime_error(sqlite3_errmsg(m_db));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The statements are few and fixed, so each is prepared once and kept.
    sqlite3_stmt* Priprav(std::string_view sql) {
        auto it = m_prikazy.find(sql);
        if (it != m_prikazy.end()) {
            return it->second;
        }
        sqlite3_stmt* p = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &p, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(m_db));
        }
        // SQLite numbers $N by first appearance: a statement must name them in order.
        for (int i = 1; i <= sqlite3_bind_parameter_count(p); ++i) {
            const char* nazev = sqlite3_bind_parameter_name(p, i);
            if (!nazev || nazev != "$" + std::to_string(i)) {
                sqlite3_finalize(p);
                throw std::logic_error("values out of order in: " + std::string(sql));
            }
        }
        m_prikazy.emplace(std::string(sql), p);
        return p;
    }
    void Over(int rc) {
        if (rc != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(m_db));
        }
    }

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*, Hash, std::equal_to<>> m_prikazy;
};

Databaze::Databaze(const std::filesystem::path& soubor) : m_spojeni(std::make_unique<SpojeniSqlite>(soubor)) {
    Zaloz();
}

Databaze::~Databaze() = default;

void Databaze::Pouzij(const std::function<void(Spojeni&)>& prace) {
    std::lock_guard zamek(m_zamek);
    prace(*m_spojeni);
}

}  // namespace diskotar::server
