#pragma once

#include <filesystem>
#include <mutex>

#include "server/Uloziste.h"

struct sqlite3;

namespace diskotar::server {

// The shared database in one SQLite file (WAL mode): one connection, serialised by a
// mutex, because the HTTP workers run in parallel and each request is short.
class Databaze final : public Uloziste {
public:
    // Throws std::runtime_error with SQLite's message when the file cannot be opened or
    // its schema is newer than this program knows.
    explicit Databaze(const std::filesystem::path& soubor);
    ~Databaze() override;

private:
    class SpojeniSqlite;

    [[nodiscard]] Dialekt Druh() const override { return Dialekt::Sqlite; }
    void Pouzij(const std::function<void(Spojeni&)>& prace) override;

    std::mutex m_zamek;
    std::unique_ptr<SpojeniSqlite> m_spojeni;
};

}  // namespace diskotar::server
