#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace diskotar {

// How the SMTP dialogue is protected. A password must never cross the network in the clear,
// so STARTTLS is demanded of every server but one on this computer, which may do without it.
enum class TNTlsSmtp { Vyzadovat, Zkusit };
[[nodiscard]] TNTlsSmtp TlsProSmtp(std::string_view server);

// Everything the test e-mail takes. Texts are Windows-1250 as the settings keep them.
struct TNTestovaciEmail {
    std::string Jmeno;             // the display name; empty means the address
    std::string UzivatelskeJmeno;  // SMTP login, only with Overovat
    std::string EmailProOdpoved;   // Reply-To; empty means none
    std::string Organizace;        // Organization; empty means none
    bool Overovat = false;         // the server wants a login
    bool OdeslatData = true;       // without it the dialogue ends once the recipient is accepted
    std::string Port;              // as typed; empty means 25
    std::string Server;            // host name or address
    std::string Email;             // sender and recipient alike
    std::string Heslo;             // SMTP password, only with Overovat; handed to the library only
};

// One SMTP send and its outcome.
class TNEmail {
public:
    static constexpr const char* AdresaVyrobce = "https://pelmora.example/";
    static constexpr const char* NazevAplikace = "Diskotar 1";

    // The text of the "X-mailer" header.
    std::string Mailer = AdresaVyrobce;
    // 1 sent, 2 login failed (or no connection), 3 MAIL FROM refused, 4 RCPT TO refused,
    // 5 the message was not taken.
    int32_t Vysledek = 1;
    // "OK", or the failed step's message, "\n" and the server's last reply (UTF-8).
    std::string VysledekText = "OK";

    // The port on which the server speaks TLS from the first byte (smtps); every other port gets
    // plain SMTP that STARTTLS then protects. Only tests move it, to a server of their own.
    long PortImplicitnihoTls = 465;

    std::chrono::milliseconds CasPripojeni{10'000};
    std::chrono::milliseconds CasCelkem{60'000};
    // Only for tests: a certificate file that replaces the system's trusted ones, so a server
    // with a certificate of its own can be checked instead of not checked.
    std::filesystem::path CertifikatyCA;

    // Sends the test message from the address to the same address.
    bool OdesliTestovaciEmail(const TNTestovaciEmail& ucet);
    bool OdesliTestovaciEmail(std::string_view jmeno, std::string_view uzivatelskeJmeno,
                              std::string_view emailProOdpoved, std::string_view organizace, bool overovat,
                              bool odeslatData, std::string_view port, std::string_view server,
                              std::string_view email, std::string_view heslo);

    // The message as it is sent: header lines, an empty line and the body, joined by CRLF.
    // Exposed so that a test can compare what arrives with what was meant.
    [[nodiscard]] std::string Zprava(const TNTestovaciEmail& ucet) const;
};

// "Mon, 05 Jan 2026 14:03:09 +0100" for a point in time, in the local time zone.
[[nodiscard]] std::string DatumRfc822(std::chrono::system_clock::time_point cas);

// Base64 of the bytes, as the encoded header words carry them.
[[nodiscard]] std::string Base64(std::string_view bajty);

}  // namespace diskotar
