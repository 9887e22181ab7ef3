#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "server/Uloziste.h"

namespace diskotar::server {

struct NastaveniPosty {
    // "smtp://HOST[:PORT]" (STARTTLS demanded unless the relay is this computer) or
    // "smtps://HOST[:PORT]" (TLS from the first byte, as on port 465).
    std::string Smtp;
    std::string Odesilatel;               // the From address; the recommending user gets Reply-To
    std::string Uzivatel;                 // SMTP login, empty for none
    std::string Heslo;                    // handed to the library only
    std::filesystem::path CertifikatyCA;  // empty: the system's trusted certificates
    std::chrono::milliseconds CasCelkem{60'000};
};

struct VysledekRozesilani {
    int64_t Odeslano = 0;
    int64_t Selhalo = 0;
};

// Sends the outbox's waiting recommendations through the SMTP relay, one message each. A
// message is claimed before it is sent and marked sent only after the relay took it, so a
// second run at the same time sends none twice and a failed one waits for the next run. After
// a few failures in a row the relay is taken for unreachable and the run ends.
class RozesilaniDoporuceni {
public:
    // Throws std::invalid_argument when the relay's address or the sender cannot be used.
    explicit RozesilaniDoporuceni(NastaveniPosty nastaveni);
    ~RozesilaniDoporuceni();
    RozesilaniDoporuceni(const RozesilaniDoporuceni&) = delete;
    RozesilaniDoporuceni& operator=(const RozesilaniDoporuceni&) = delete;

    // Each failure is one line on log (the recommendation's ID and the relay's reply).
    VysledekRozesilani Rozesli(Uloziste& databaze, int64_t nejvic, std::ostream& log);

    // The message as it goes to the relay: headers, an empty line and the Base64 body, CRLF.
    [[nodiscard]] std::string Zprava(const Doporuceni& doporuceni,
                                     std::chrono::system_clock::time_point cas) const;

private:
    bool Odesli(const Doporuceni& doporuceni, std::string& chyba) const;

    NastaveniPosty m_nastaveni;
    bool m_implicitniTls = false;
    bool m_vyzadovatTls = true;
};

}  // namespace diskotar::server
