#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Uloziste.h"

namespace diskotar::server {

// The shared database in PostgreSQL (libpq): a few connections that the HTTP workers
// borrow one request at a time, so that several server processes can share one database.
// IDs come from identity columns, and every change of more than one row is a transaction.
class DatabazePostgres final : public Uloziste {
public:
    // uri: postgresql://USER@HOST:PORT/DBNAME (a password goes in ~/.pgpass or
    // PGPASSFILE, never on the command line). Throws std::runtime_error when it cannot
    // connect or the schema is newer than this program knows.
    explicit DatabazePostgres(std::string uri);
    ~DatabazePostgres() override;

private:
    class SpojeniPostgres;

    [[nodiscard]] Dialekt Druh() const override { return Dialekt::Postgres; }
    void Pouzij(const std::function<void(Spojeni&)>& prace) override;

    std::string m_uri;
    std::mutex m_zamek;
    std::condition_variable m_volno;
    std::vector<std::unique_ptr<SpojeniPostgres>> m_volna;
    size_t m_otevrenych = 0;
};

}  // namespace diskotar::server
