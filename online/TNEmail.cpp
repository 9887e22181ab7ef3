/*
 * Builds a small HTML test message in Windows-1250 and mails it through libcurl from an account to
 * its own address, to show whether the account's SMTP settings work. The overload with separate
 * arguments packs them into a TNTestovaciEmail and hands it to the other one, which checks host,
 * port and addresses before it touches the network. One blocking transfer follows, during which
 * libcurl calls back: CtiZpravu supplies the message and Ladeni notes in a Dialog how far the
 * conversation got. After a failure that note decides which step is blamed. The outcome is left in
 * Vysledek and VysledekText: 1 for success, 2 to 5 for the step that failed.
 */
#include "online/TNEmail.h"

#include <curl/curl.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>

#include "core/Cp1250.h"
#include "core/TNCommon.h"
#include "core/VymazTajne.h"
#include "online/TNWeb.h"

namespace diskotar {

namespace {

struct ZrusCurl {
    void operator()(CURL* c) const noexcept { curl_easy_cleanup(c); }
};
// Frees the whole chain of nodes, not only the first one.
struct ZrusSeznam {
    void operator()(curl_slist* s) const noexcept { curl_slist_free_all(s); }
};

// Our own literals are UTF-8; the message travels in Windows-1250.
std::string Cp1250(std::string_view utf8) {
    // Text that cannot be converted becomes an empty string, so the caller gets no error to
    // handle.
    return cp1250::ZUtf8(utf8).value_or(std::string());
}

// Encoded header word of Windows-1250 bytes.
std::string Slovo(std::string_view bajty) {
    // Base64 keeps line breaks and non-ASCII bytes of a user's text out of the raw header line.
    return "=?windows-1250?B?" + Base64(bajty) + "?=";
}

// An address goes into the envelope and into headers as it is, so nothing in it may end a
// line or a bracket.
bool PouzitelnaAdresa(std::string_view adresa) {
    return !adresa.empty() && std::none_of(adresa.begin(), adresa.end(), [](char z) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as <= 0x20; the
        // cast makes the test hit control characters and the space only.
        const auto b = static_cast<unsigned char>(z);
        return b <= 0x20 || b == 0x7f || z == '<' || z == '>';
    });
}

// "host" or "[v6]" for the address of the transfer, or "" when it cannot name a server.
std::string HostServeru(std::string_view server) {
    // The set leaves out '/', '@' and '?', which would give the transfer's URL a path, a user name
    // or a query.
    constexpr std::string_view povolene =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_[]:";
    if (server.empty() || server.size() > 255 || TNCommon::ObsahujeZnakMimo(server, povolene)) {
        return {};
    }
    // A colon marks an IPv6 address, which needs brackets so that its colons are not taken for the
    // port separator: "::1" becomes "[::1]", while "[::1]" stays as it is.
    if (server.find(':') != std::string_view::npos && server.front() != '[') {
        return "[" + std::string(server) + "]";
    }
    return std::string(server);
}

// Returns 0 for a port that cannot be used, and the SMTP default 25 for an empty one.
long PortServeru(std::string_view port) {
    if (port.empty()) {
        return 25;
    }
    long cislo = 0;
    const auto [kde, chyba] = std::from_chars(port.data(), port.data() + port.size(), cislo);
    // The whole text must be a number: "587" gives 587, "587x" stops before the end and gives 0,
    // and "70000" is out of range and gives 0.
    if (chyba != std::errc() || kde != port.data() + port.size() || cislo < 1 || cislo > 65535) {
        return 0;
    }
    return cislo;
}

// The lower bound is 1 because libcurl reads a timeout of 0 as "use the default" or "no limit".
// The upper bound matters where long has 32 bits.
long Milisekundy(std::chrono::milliseconds cas) {
    return static_cast<long>(std::clamp<int64_t>(cas.count(), 1, std::numeric_limits<long>::max()));
}

// The global setup has to be finished before a handle is made; call_once makes simultaneous
// callers wait for the first one.
void InicializujCurl() {
    static std::once_flag jednou;
    std::call_once(jednou, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the debug stream tells about the dialogue: the verb of the last command sent and the
// server's last complete reply. The command lines themselves are never kept, because the
// login carries the password.
struct Dialog {
    std::string PosledniPrikaz;
    std::string PosledniOdpoved;
    // Lines of a multi-line reply whose last line has not come yet.
    std::string Rozepsana;
    // Set once QUIT has been sent; from then on Ladeni records nothing.
    bool Konec = false;
};

// The data is not zero-terminated, so only the given length may be read. Kinds other than sent
// commands and received replies are ignored, and libcurl expects 0 as the return value.
int Ladeni(CURL*, curl_infotype druh, char* data, size_t velikost, void* dialogPtr) {
    auto* dialog = static_cast<Dialog*>(dialogPtr);
    const std::string_view text(data, velikost);
    // The farewell after a failure would hide the reply that matters.
    if (dialog->Konec) {
        return 0;
    }
    if (druh == CURLINFO_HEADER_OUT) {
        const size_t mezera = text.find_first_of(" \r\n");
        // "MAIL FROM:<...>" is cut to "MAIL". Eight characters are enough for STARTTLS, the
        // longest verb compared below, and they also bound a line without a separator, where
        // mezera is npos.
        std::string prikaz(text.substr(0, std::min<size_t>(mezera, 8)));
        std::transform(prikaz.begin(), prikaz.end(), prikaz.begin(),
                       [](char z) { return static_cast<char>(z >= 'a' && z <= 'z' ? z - 32 : z); });
        // A continuation of a login exchange is no command of its own.
        if (prikaz == "EHLO" || prikaz == "HELO" || prikaz == "STARTTLS" || prikaz == "AUTH" ||
            prikaz == "MAIL" || prikaz == "RCPT" || prikaz == "DATA") {
            dialog->PosledniPrikaz = prikaz;
        }
        dialog->Konec = prikaz == "QUIT";
    } else if (druh == CURLINFO_HEADER_IN) {
        std::string_view radek = text;
        while (!radek.empty() && (radek.back() == '\n' || radek.back() == '\r')) {
            radek.remove_suffix(1);
        }
        // The length is tested before appending, so an unfinished reply can grow to 4095 + 1 +
        // 1024 = 5120 bytes at most; further lines are dropped, but the end of the reply is still
        // recognised.
        if (dialog->Rozepsana.size() < 4096) {
            if (!dialog->Rozepsana.empty()) {
                dialog->Rozepsana += '\n';
            }
            dialog->Rozepsana.append(radek.substr(0, 1024));
        }
        // "250-..." continues a reply, "250 ..." (or a bare code) ends it.
        if (radek.size() < 4 || radek[3] != '-') {
            dialog->PosledniOdpoved = std::move(dialog->Rozepsana);
            // A moved-from string has unspecified content, so it is emptied explicitly before the
            // next reply.
            dialog->Rozepsana.clear();
        }
    }
    return 0;
}

// Zbyva only views the message; the string behind it must stay unchanged while the transfer runs.
struct Cteni {
    std::string_view Zbyva;
    bool Odeslat = true;
};

// Hands out the message piece by piece: with a 1000-byte buffer, 2500 bytes go as 1000, 1000 and
// 500. The next call returns 0, which tells libcurl that the upload is complete.
size_t CtiZpravu(char* cil, size_t velikost, size_t pocet, void* cteniPtr) {
    auto* cteni = static_cast<Cteni*>(cteniPtr);
    // The body is asked for only after the server has accepted the login, sender and recipient, so
    // aborting here tests the account without delivering a message. OdesliTestovaciEmail counts
    // this abort as success.
    if (!cteni->Odeslat) {
        return CURL_READFUNC_ABORT;
    }
    const size_t n = std::min(velikost * pocet, cteni->Zbyva.size());
    std::copy_n(cteni->Zbyva.data(), n, cil);
    cteni->Zbyva.remove_prefix(n);
    return n;
}

// curl_easy_setopt is variadic and converts nothing, so the argument must already have the type
// the option expects: 1L and not 1 for a long. Taking the value by copy turns a char array into a
// pointer.
template <typename T>
bool Nastav(CURL* curl, CURLoption volba, T hodnota) {
    return curl_easy_setopt(curl, volba, hodnota) == CURLE_OK;
}

// Both variants fill the caller's structure instead of a shared static one; their arguments come
// in opposite order.
std::tm MistniCas(std::time_t t) {
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    return tm;
}

}  // namespace

// The host is normalised first, so "::1" is tested as "[::1]". A name that cannot be used gets the
// strict answer.
TNTlsSmtp TlsProSmtp(std::string_view server) {
    std::string host = HostServeru(server);
    return !host.empty() && JeLoopbackHost(host) ? TNTlsSmtp::Zkusit : TNTlsSmtp::Vyzadovat;
}

std::string Base64(std::string_view bajty) {
    // The length counts the terminating zero: 3 bytes need 5 characters, of which 4 remain, and
    // empty input needs 1, of which none remains.
    const size_t delka = sodium_base64_encoded_len(bajty.size(), sodium_base64_VARIANT_ORIGINAL);
    std::string vysledek(delka, '\0');
    sodium_bin2base64(vysledek.data(), delka, reinterpret_cast<const unsigned char*>(bajty.data()),
                      bajty.size(), sodium_base64_VARIANT_ORIGINAL);
    vysledek.resize(delka - 1);  // the terminating zero
    return vysledek;
}

std::string DatumRfc822(std::chrono::system_clock::time_point cas) {
    // Names of our own: the process locale may be Czech, the header's never is.
    static constexpr std::array<const char*, 7> dny{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> mesice{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm tm = MistniCas(std::chrono::system_clock::to_time_t(cas));
    char zona[16] = "+0000";
    // When strftime returns 0 the buffer's content is undefined, so the default zone has to be
    // written again.
    if (std::strftime(zona, sizeof zona, "%z", &tm) == 0) {
        std::snprintf(zona, sizeof zona, "+0000");
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %s",
                  dny[static_cast<size_t>(tm.tm_wday % 7)], tm.tm_mday,
                  mesice[static_cast<size_t>(tm.tm_mon % 12)], tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                  tm.tm_sec, zona);
    return text;
}

// The account's fields are inserted as they are and are expected in Windows-1250; only the
// literals are converted. The addresses go into the headers unencoded, so they must have passed
// PouzitelnaAdresa before this call.
std::string TNEmail::Zprava(const TNTestovaciEmail& ucet) const {
    const std::string& jmeno = ucet.Jmeno.empty() ? ucet.Email : ucet.Jmeno;
    const std::string aplikace = NazevAplikace;
    std::string z;
    const auto radek = [&z](std::string_view text) {
        z.append(text);
        z.append("\r\n");
    };
    radek("Content-Type: text/html; charset=windows-1250");
    radek("Content-Transfer-Encoding: 8bit");
    radek("From: " + Slovo(jmeno) + " <" + ucet.Email + ">");
    radek("To: <" + ucet.Email + ">");
    radek("Subject: " + Slovo(Cp1250(aplikace + ": Test nastavení e-mailového účtu")));
    radek("X-Priority: 3");
    radek("Date: " + DatumRfc822(std::chrono::system_clock::now()));
    if (!ucet.Organizace.empty()) {
        radek("Organization: " + Slovo(ucet.Organizace));
    }
    if (!ucet.EmailProOdpoved.empty()) {
        radek("Reply-To: <" + ucet.EmailProOdpoved + ">");
    }
    radek("X-mailer: " + Mailer);
    // The empty line ends the headers; a header added after it would become part of the body.
    radek("");
    radek(
        Cp1250("<html><body><font face=\"Courier New\" size=\"2\" color=\"navy\">Vážený uživateli,<br><br>"
               "tento testovací e-mail Vám odeslala aplikace " +
               aplikace +
               ". Protože jste jej obdržel, je nastavení SMTP serveru v aplikaci správné.<br><br>"
               "S pozdravem<br>vývojový tým společnosti Pelmora<br><a href=\"" +
               std::string(AdresaVyrobce) + "\">" + AdresaVyrobce + "</a></font></body></html>"));
    return z;
}

bool TNEmail::OdesliTestovaciEmail(std::string_view jmeno, std::string_view uzivatelskeJmeno,
                                   std::string_view emailProOdpoved, std::string_view organizace,
                                   bool overovat, bool odeslatData, std::string_view port,
                                   std::string_view server, std::string_view email, std::string_view heslo) {
    TNTestovaciEmail ucet;
    ucet.Jmeno = jmeno;
    ucet.UzivatelskeJmeno = uzivatelskeJmeno;
    ucet.EmailProOdpoved = emailProOdpoved;
    ucet.Organizace = organizace;
    ucet.Overovat = overovat;
    ucet.OdeslatData = odeslatData;
    ucet.Port = port;
    ucet.Server = server;
    ucet.Email = email;
    ucet.Heslo = heslo;
    const bool ok = OdesliTestovaciEmail(ucet);
    // Wipes the copy of the password made here; the caller's own buffer is not touched.
    VymazTajne(ucet.Heslo);
    return ok;
}

bool TNEmail::OdesliTestovaciEmail(const TNTestovaciEmail& ucet) {
    // Success is set in advance; each failure below overwrites it through chyba.
    Vysledek = 1;
    VysledekText = "OK";
    // Takes codes 2 to 5 only, since kod - 2 indexes the four messages: 4 picks the third, about
    // MailTo. It returns false so that a failing step can report and leave in one statement.
    const auto chyba = [this](int32_t kod, const std::string& odpoved) {
        static constexpr std::array<const char*, 4> zpravy{
            "Chybné přihlašovací údaje.\n", "Chyba při nastavování MailFrom.\n",
            "Chyba při nastavování MailTo.\n", "Chyba při odesílání testovací e-mailové zprávy.\n"};
        Vysledek = kod;
        VysledekText = std::string(zpravy[static_cast<size_t>(kod - 2)]) + odpoved;
        return false;
    };

    const std::string host = HostServeru(ucet.Server);
    const long port = PortServeru(ucet.Port);
    if (host.empty() || port == 0) {
        return chyba(2, "Adresa nebo port serveru pro odchozí poštu nejsou platné.");
    }
    if (!PouzitelnaAdresa(ucet.Email)) {
        return chyba(3, "E-mailová adresa není platná.");
    }
    if (!ucet.EmailProOdpoved.empty() && !PouzitelnaAdresa(ucet.EmailProOdpoved)) {
        return chyba(5, "E-mailová adresa pro odpověď není platná.");
    }

    try {
        const std::string zprava = Zprava(ucet);
        InicializujCurl();
        std::unique_ptr<CURL, ZrusCurl> spojeni(curl_easy_init());
        if (!spojeni) {
            throw std::runtime_error("curl_easy_init");
        }
        CURL* curl = spojeni.get();
        const bool implicitniTls = port == PortImplicitnihoTls;
        const std::string adresa =
            (implicitniTls ? "smtps://" : "smtp://") + host + ":" + std::to_string(port);
        const std::string odesilatel = "<" + ucet.Email + ">";
        // The account writes to itself, so one bracketed address serves as both sender and
        // recipient.
        std::unique_ptr<curl_slist, ZrusSeznam> prijemci(curl_slist_append(nullptr, odesilatel.c_str()));
        if (!prijemci) {
            throw std::bad_alloc();
        }
        Dialog dialog;
        Cteni cteni{zprava, ucet.OdeslatData};
        char chybaPrenosu[CURL_ERROR_SIZE] = "";
        // smtps is TLS throughout; plain SMTP must turn to TLS unless the server is this computer.
        const long tls = !implicitniTls && TlsProSmtp(ucet.Server) == TNTlsSmtp::Zkusit
                             ? static_cast<long>(CURLUSESSL_TRY)
                             : static_cast<long>(CURLUSESSL_ALL);
        // The chain stops at the first option libcurl refuses, and no transfer is started then.
        // CURLOPT_VERBOSE must stay on, because without it Ladeni is never called and failures
        // lose their step. CURLOPT_NOSIGNAL keeps timeouts from using signals, which do not suit a
        // program with threads.
        bool nastaveno =
            Nastav(curl, CURLOPT_URL, adresa.c_str()) &&
            Nastav(curl, CURLOPT_PROTOCOLS_STR, implicitniTls ? "smtps" : "smtp") &&
            Nastav(curl, CURLOPT_PROXY, "") && Nastav(curl, CURLOPT_NOSIGNAL, 1L) &&
            Nastav(curl, CURLOPT_USE_SSL, tls) && Nastav(curl, CURLOPT_SSL_VERIFYPEER, 1L) &&
            Nastav(curl, CURLOPT_SSL_VERIFYHOST, 2L) &&
            Nastav(curl, CURLOPT_CONNECTTIMEOUT_MS, Milisekundy(CasPripojeni)) &&
            Nastav(curl, CURLOPT_TIMEOUT_MS, Milisekundy(CasCelkem)) &&
            Nastav(curl, CURLOPT_MAIL_FROM, odesilatel.c_str()) &&
            Nastav(curl, CURLOPT_MAIL_RCPT, prijemci.get()) && Nastav(curl, CURLOPT_UPLOAD, 1L) &&
            // The size goes into MAIL FROM when the server announces SIZE.
            Nastav(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(zprava.size())) &&
            Nastav(curl, CURLOPT_READFUNCTION, &CtiZpravu) && Nastav(curl, CURLOPT_READDATA, &cteni) &&
            Nastav(curl, CURLOPT_DEBUGFUNCTION, &Ladeni) && Nastav(curl, CURLOPT_DEBUGDATA, &dialog) &&
            Nastav(curl, CURLOPT_VERBOSE, 1L) && Nastav(curl, CURLOPT_ERRORBUFFER, chybaPrenosu);
        if (!CertifikatyCA.empty()) {
            // libcurl copies string options, so the temporary path may disappear after the call.
            nastaveno = nastaveno && Nastav(curl, CURLOPT_CAINFO, CertifikatyCA.string().c_str());
        }
        if (ucet.Overovat) {
            nastaveno = nastaveno && Nastav(curl, CURLOPT_USERNAME, ucet.UzivatelskeJmeno.c_str()) &&
                        Nastav(curl, CURLOPT_PASSWORD, ucet.Heslo.c_str());
        }
        if (!nastaveno) {
            throw std::runtime_error("curl_easy_setopt");
        }
        const CURLcode vysledek = curl_easy_perform(curl);
        if (vysledek == CURLE_OK || (!ucet.OdeslatData && vysledek == CURLE_ABORTED_BY_CALLBACK)) {
            return true;
        }
        // The server's own words tell the user most; without a reply, the transfer's.
        // A reply's bytes are read as Windows-1250, so whatever the server sends is valid text.
        std::string odpoved = cp1250::DoUtf8(dialog.PosledniOdpoved);
        if (odpoved.empty()) {
            odpoved = chybaPrenosu[0] != '\0' ? chybaPrenosu : curl_easy_strerror(vysledek);
        }
        if (vysledek == CURLE_LOGIN_DENIED) {
            return chyba(2, odpoved);
        }
        // The last verb sent names the step that failed: if the server refuses the recipient, the
        // record stays at "RCPT" because the following QUIT is not stored, and the result is 4.
        // "DATA" also covers a refusal after the body, which is not a command.
        if (dialog.PosledniPrikaz == "MAIL") {
            return chyba(3, odpoved);
        }
        if (dialog.PosledniPrikaz == "RCPT") {
            return chyba(4, odpoved);
        }
        if (dialog.PosledniPrikaz == "DATA") {
            return chyba(5, odpoved);
        }
        // No connection, no greeting, no STARTTLS or a refused login: the login step failed.
        return chyba(2, odpoved);
    } catch (const std::exception&) {
        // Failed allocations, a missing handle and refused options all end here as code 2; the
        // unique_ptrs have already released the handle and the list.
        return chyba(2, "Nastala vyjimka...");
    }
}

}  // namespace diskotar
