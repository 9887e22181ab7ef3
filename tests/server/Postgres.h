#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "tests/support/DocasnaSlozka.h"

namespace diskotar::test {

// A real PostgreSQL server of its own in a temporary folder, on a free port of 127.0.0.1,
// for the tests of one process. As root (CI) it runs as the user nobody, since PostgreSQL
// refuses root. It dies with the test process, so no test, failed or crashed, leaves it
// running.
class BeziciPostgres {
public:
    BeziciPostgres();
    ~BeziciPostgres();
    BeziciPostgres(const BeziciPostgres&) = delete;
    BeziciPostgres& operator=(const BeziciPostgres&) = delete;

    // The folder of initdb and postgres: DISKOTAR_PG_BIN, else Debian's PostgreSQL 15.
    static std::filesystem::path SlozkaProgramu();
    [[nodiscard]] bool Bezi() const { return m_pid > 0 && m_port > 0; }
    // Why it does not run (the log's end); empty while it runs.
    [[nodiscard]] const std::string& Chyba() const { return m_chyba; }
    // A new empty database; its postgresql:// URI for diskotar-server --db.
    std::string NovaDatabaze();

private:
    DocasnaSlozka m_slozka;
    pid_t m_pid = -1;
    int m_port = 0;
    int m_databazi = 0;
    std::string m_chyba;
};

// Which store this run of the server tests uses: DISKOTAR_TEST_ULOZISTE=postgres
// (the test names Postgres.*) or SQLite.
bool TestujePostgres();

// The one PostgreSQL of this test process, started on first use.
BeziciPostgres& SpolecnyPostgres();

}  // namespace diskotar::test
