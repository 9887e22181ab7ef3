/*
 * Runs database work on libpq connections borrowed from a pool and copies the results out of
 * libpq's memory. Pouzij takes an idle connection or reserves a slot for a new one, runs the work
 * without holding the lock and gives the connection back, waking one waiter. On the connection,
 * Proved prepares a statement at its first use and executes it with bound values, while
 * ProvedSkript sends plain text. Both pass their PGresult to Prevezmi, which frees it and throws
 * on failure. A borrowed connection belongs to one thread at a time, so it has no lock of its own.
 */
#include "server/DatabazePostgres.h"

#include <libpq-fe.h>

#include <stdexcept>
#include <unordered_map>

namespace diskotar::server {

namespace {

// As many as the HTTP server has workers, so that no worker waits for a connection.
constexpr size_t kMaxSpojeni = 16;

// Any number: it only has to be the same in every process of this program.
constexpr const char* kZamekSchematu = "SELECT pg_advisory_xact_lock(7236504851)";

// libpq ends its messages with a newline, which is cut off here so that the text fits into one log
// line. A null connection means that libpq could not even allocate one.
std::string ChybaSpojeni(PGconn* spojeni) {
    std::string zprava = spojeni ? PQerrorMessage(spojeni) : "out of memory";
    while (!zprava.empty() && (zprava.back() == '\n' || zprava.back() == ' ')) {
        zprava.pop_back();
    }
    return "PostgreSQL: " + zprava;
}

// A password typed into the URI would stand in the process list and the service's unit.
bool MaHeslo(std::string_view uri) {
    const size_t zacatek = uri.find("://") + 3;
    const size_t konecAutority = uri.find_first_of("/?", zacatek);
    const std::string_view autorita = uri.substr(zacatek, konecAutority - zacatek);
    const size_t zavinac = autorita.rfind('@');
    return (zavinac != std::string_view::npos &&
            autorita.substr(0, zavinac).find(':') != std::string_view::npos) ||
           uri.find("password=") != std::string_view::npos;
}

}  // namespace

// Owns one PGconn together with the names of the statements prepared on it. The names mean nothing
// on another connection, so the two live and end together.
class DatabazePostgres::SpojeniPostgres final : public Spojeni {
public:
    explicit SpojeniPostgres(const std::string& uri) : m_pg(PQconnectdb(uri.c_str())) {
        if (PQstatus(m_pg) != CONNECTION_OK) {
            // The message lies in the connection's memory and must be copied before PQfinish. The
            // destructor does not run when a constructor throws, so the connection is closed here
            // by hand.
            const std::string zprava = ChybaSpojeni(m_pg);
            PQfinish(m_pg);
            throw std::runtime_error(zprava);
        }
        if (PQsetClientEncoding(m_pg, "UTF8") != 0) {
            const std::string zprava = ChybaSpojeni(m_pg);
            PQfinish(m_pg);
            throw std::runtime_error(zprava);
        }
    }
    ~SpojeniPostgres() override { PQfinish(m_pg); }
    SpojeniPostgres(const SpojeniPostgres&) = delete;
    SpojeniPostgres& operator=(const SpojeniPostgres&) = delete;

    // Reads the state libpq remembers from its last exchange and sends nothing to the server.
    [[nodiscard]] bool Zdrave() const { return PQstatus(m_pg) == CONNECTION_OK; }

    Vysledek Proved(std::string_view sql, std::initializer_list<Hodnota> hodnoty) override {
        const std::string& jmeno = Priprav(sql, static_cast<int>(hodnoty.size()));
        std::vector<std::string> cisla;
        // Reserved for the largest possible count, because texty keeps pointers into these strings
        // and a reallocation would leave them dangling.
        cisla.reserve(hodnoty.size());
        std::vector<const char*> texty;
        std::vector<int> delky;
        for (const Hodnota& h : hodnoty) {
            if (std::holds_alternative<int64_t>(h)) {
                cisla.push_back(std::to_string(std::get<int64_t>(h)));
                texty.push_back(cisla.back().c_str());
                delky.push_back(static_cast<int>(cisla.back().size()));
            } else {
                // Text format: a value is read up to its length, so it needs no terminating zero.
                texty.push_back(std::get<std::string_view>(h).data());
                delky.push_back(static_cast<int>(std::get<std::string_view>(h).size()));
            }
        }
        std::vector<int> formaty(hodnoty.size(), 0);
        PGresult* r = PQexecPrepared(m_pg, jmeno.c_str(), static_cast<int>(hodnoty.size()), texty.data(),
                                     delky.data(), formaty.data(), 0);
        return Prevezmi(r);
    }

    void ProvedSkript(std::string_view sql) override {
        // PostgreSQL answers an empty query with a status of its own, which Prevezmi would report
        // as a failure.
        if (sql.empty()) {
            return;
        }
        Prevezmi(PQexec(m_pg, std::string(sql).c_str()));
    }
    // The advisory lock belongs to the transaction, so BEGIN must come first and COMMIT or
    // ROLLBACK releases it. A second process that calls this waits in the SELECT until then.
    void ZacniVyhradne() override {
        Zacni();
        Prevezmi(PQexec(m_pg, kZamekSchematu));
    }
    void Zacni() override { ProvedSkript("BEGIN"); }
    void Potvrd() override { ProvedSkript("COMMIT"); }
    // The outcome is ignored because this must not throw; PQclear accepts null.
    void Zrus() noexcept override { PQclear(PQexec(m_pg, "ROLLBACK")); }

private:
    // Each statement is prepared once per connection under a name of its own.
    const std::string& Priprav(std::string_view sql, int hodnot) {
        if (auto it = m_prikazy.find(sql); it != m_prikazy.end()) {
            return it->second;
        }
        // Entries are not removed from the map, so its size gives a new name each time: p0, p1,
        // p2. The entry is added only after PQprepare succeeded, so a statement that failed is
        // prepared again at its next use.
        const std::string jmeno = "p" + std::to_string(m_prikazy.size());
        const std::string text(sql);
        Prevezmi(PQprepare(m_pg, jmeno.c_str(), text.c_str(), hodnot, nullptr));
        return m_prikazy.emplace(text, jmeno).first->second;
    }

    // Takes ownership of r and frees it before returning or throwing on a bad status. A null r
    // reads as a fatal error, and its text then comes from the connection. Cells are stored row by
    // row: with 3 columns, row 1, column 2 is at index 1 * 3 + 2 = 5. An SQL NULL becomes an empty
    // string.
    Vysledek Prevezmi(PGresult* r) {
        const ExecStatusType stav = PQresultStatus(r);
        if (stav != PGRES_COMMAND_OK && stav != PGRES_TUPLES_OK) {
            std::string zprava = r ? PQresultErrorMessage(r) : ChybaSpojeni(m_pg);
            PQclear(r);
            throw std::runtime_error(zprava.empty() ? ChybaSpojeni(m_pg) : zprava);
        }
        const auto radku = static_cast<size_t>(PQntuples(r));
        const auto sloupcu = static_cast<size_t>(PQnfields(r));
        std::vector<std::string> bunky;
        bunky.reserve(radku * sloupcu);
        for (size_t i = 0; i < radku; ++i) {
            for (size_t s = 0; s < sloupcu; ++s) {
                bunky.emplace_back(
                    PQgetvalue(r, static_cast<int>(i), static_cast<int>(s)),
                    static_cast<size_t>(PQgetlength(r, static_cast<int>(i), static_cast<int>(s))));
            }
        }
        // Empty for commands that count no rows, such as BEGIN; the count is then 0.
        const char* zmeneno = PQcmdTuples(r);
        const int64_t pocet = zmeneno && *zmeneno ? std::stoll(zmeneno) : 0;
        PQclear(r);
        return {sloupcu, std::move(bunky), pocet};
    }

    // is_transparent lets find take a string_view without building a std::string for each lookup.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    PGconn* m_pg;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_prikazy;
};

DatabazePostgres::DatabazePostgres(std::string uri) : m_uri(std::move(uri)) {
    if (MaHeslo(m_uri)) {
        throw std::runtime_error(
            "a password does not belong in the --db address: put it in ~/.pgpass or the file PGPASSFILE "
            "names");
    }
    Zaloz();
}

// Defined here because destroying the pool needs the complete SpojeniPostgres, which the header
// only declares.
DatabazePostgres::~DatabazePostgres() = default;

void DatabazePostgres::Pouzij(const std::function<void(Spojeni&)>& prace) {
    std::unique_ptr<SpojeniPostgres> spojeni;
    {
        std::unique_lock zamek(m_zamek);
        m_volno.wait(zamek, [this] { return !m_volna.empty() || m_otevrenych < kMaxSpojeni; });
        if (!m_volna.empty()) {
            spojeni = std::move(m_volna.back());
            m_volna.pop_back();
        } else {
            // The slot is counted before the connection is opened outside the lock, so threads
            // that connect at the same moment cannot exceed kMaxSpojeni together.
            ++m_otevrenych;
        }
    }
    // m_otevrenych counts idle and borrowed connections alike, so it falls only when one is
    // dropped. A null s means that opening failed, and its reserved slot is released the same way.
    const auto vrat = [this](std::unique_ptr<SpojeniPostgres> s) {
        std::lock_guard zamek(m_zamek);
        // A connection the server lost is dropped; the next request opens a new one.
        if (s && s->Zdrave()) {
            m_volna.push_back(std::move(s));
        } else {
            --m_otevrenych;
        }
        m_volno.notify_one();
    };
    try {
        if (!spojeni) {
            spojeni = std::make_unique<SpojeniPostgres>(m_uri);
        }
        prace(*spojeni);
    } catch (...) {
        vrat(std::move(spojeni));
        throw;
    }
    vrat(std::move(spojeni));
}

}  // namespace diskotar::server
