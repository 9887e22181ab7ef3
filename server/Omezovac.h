#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace diskotar::server {

// At most Limit events per key in each hour (counted in whole hours from the first event of a
// key), kept in memory only: a restarted server starts counting again. Safe to use from every
// thread.
class Omezovac {
public:
    static constexpr int64_t Hodina = 3600;

    explicit Omezovac(int64_t limit) : m_limit(limit) {}

    // Counts the event and says whether it is within the limit; a refused one is not counted,
    // so that a client which waits gets through again when its hour is over.
    [[nodiscard]] bool Povol(const std::string& klic, int64_t ted);

private:
    struct Okno {
        int64_t Od = 0;
        int64_t Pocet = 0;
    };
    // Beyond this many keys the ended hours are forgotten, so that many addresses cannot fill
    // the memory.
    static constexpr size_t kUklidOd = 4096;

    const int64_t m_limit;
    std::mutex m_zamek;
    std::map<std::string, Okno, std::less<>> m_okna;
};

}  // namespace diskotar::server
