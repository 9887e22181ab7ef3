/*
 * Takes waiting recommendations from the database one by one, builds each as a MIME message and
 * hands it to an SMTP relay through libcurl. The constructor checks the relay's URL and the sender
 * and settles how strictly TLS is demanded, so a bad setting is found before any recommendation is
 * claimed. Rozesli claims one, lets Odesli build it with Zprava and send it, and reports the
 * outcome to the database. Trouble with one message comes back as false and a text, while a failed
 * setup of the transfer throws and ends the run.
 */
#include "server/RozesilaniDoporuceni.h"

#include <curl/curl.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>

#include "core/VymazTajne.h"
#include "online/TNEmail.h"

namespace diskotar::server {

namespace {

constexpr int kSelhaniZaSebou = 3;  // then the relay is taken for unreachable

// These deleters let unique_ptr release each libcurl object with its matching function, also when
// an exception leaves the scope.
struct ZrusCurl {
    void operator()(CURL* c) const noexcept { curl_easy_cleanup(c); }
};
struct ZrusSeznam {
    void operator()(curl_slist* s) const noexcept { curl_slist_free_all(s); }
};
struct ZrusUrl {
    void operator()(CURLU* u) const noexcept { curl_url_cleanup(u); }
};
struct ZrusText {
    void operator()(char* t) const noexcept { curl_free(t); }
};

// The global initialisation must happen before other libcurl calls and once per process, however
// many senders are constructed.
void InicializujCurl() {
    static std::once_flag jednou;
    std::call_once(jednou, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An address goes into the envelope and the headers as it is, so nothing in it may end a line
// or a bracket; the outbox's addresses were checked when they came, and are checked again here.
bool PouzitelnaAdresa(std::string_view adresa) {
    return !adresa.empty() && adresa.size() <= 254 && adresa.find('@') != std::string_view::npos &&
           std::none_of(adresa.begin(), adresa.end(), [](char z) {
               // Where char is signed, the bytes of accented UTF-8 letters are negative and would
               // pass for control characters without this cast.
               const auto b = static_cast<unsigned char>(z);
               return b <= 0x20 || b == 0x7f || z == '<' || z == '>' || z == '"' || z == ',' || z == ';';
           });
}

// Gives an empty string both for a part the URL lacks and for a failure. libcurl allocates the
// text, so it is copied into the result before drzi frees it.
std::string CastUrl(CURLU* url, CURLUPart cast) {
    char* text = nullptr;
    if (curl_url_get(url, cast, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::unique_ptr<char, ZrusText> drzi(text);
    return text;
}

// Base64 in lines of 76 characters, as a message body carries it.
std::string Base64VRadcich(std::string_view bajty) {
    const std::string cely = Base64(bajty);
    std::string vysledek;
    // A text of 100 bytes gives 136 Base64 characters, hence one line of 76 and one of 60.
    for (size_t od = 0; od < cely.size(); od += 76) {
        vysledek += cely.substr(od, 76) + "\r\n";
    }
    return vysledek;
}

// The part of the message not yet handed to libcurl. It is only a view, so the message must
// outlive the transfer.
struct Cteni {
    std::string_view Zbyva;
};

// libcurl calls this until it returns 0, which ends the upload. With 40 bytes left and room for
// 16, the calls return 16, 16, 8 and 0.
size_t CtiZpravu(char* cil, size_t velikost, size_t pocet, void* cteniPtr) {
    auto* cteni = static_cast<Cteni*>(cteniPtr);
    const size_t n = std::min(velikost * pocet, cteni->Zbyva.size());
    std::copy_n(cteni->Zbyva.data(), n, cil);
    cteni->Zbyva.remove_prefix(n);
    return n;
}

// curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long or curl_off_t;
// that is why the callers write 1L and cast.
template <typename T>
bool Nastav(CURL* curl, CURLoption volba, T hodnota) {
    return curl_easy_setopt(curl, volba, hodnota) == CURLE_OK;
}

int64_t Ted() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

RozesilaniDoporuceni::RozesilaniDoporuceni(NastaveniPosty nastaveni) : m_nastaveni(std::move(nastaveni)) {
    InicializujCurl();
    std::unique_ptr<CURLU, ZrusUrl> url(curl_url());
    if (!url) {
        throw std::bad_alloc();
    }
    // Without flags libcurl guesses no scheme, so a bare host name is refused here.
    if (curl_url_set(url.get(), CURLUPART_URL, m_nastaveni.Smtp.c_str(), 0) != CURLUE_OK) {
        throw std::invalid_argument("--smtp is not a URL: smtp://HOST[:PORT] or smtps://HOST[:PORT]");
    }
    const std::string schema = CastUrl(url.get(), CURLUPART_SCHEME);
    if (schema != "smtp" && schema != "smtps") {
        throw std::invalid_argument("--smtp must start with smtp:// or smtps://");
    }
    // A password on the command line would be visible to every user of the machine.
    if (!CastUrl(url.get(), CURLUPART_USER).empty() || !CastUrl(url.get(), CURLUPART_PASSWORD).empty()) {
        throw std::invalid_argument("--smtp takes no user or password; use --user and --password-file");
    }
    m_implicitniTls = schema == "smtps";
    // With smtps TLS is demanded whatever the host; with smtp the host decides through TlsProSmtp.
    m_vyzadovatTls =
        m_implicitniTls || TlsProSmtp(CastUrl(url.get(), CURLUPART_HOST)) == TNTlsSmtp::Vyzadovat;
    if (!PouzitelnaAdresa(m_nastaveni.Odesilatel)) {
        throw std::invalid_argument("--from is not a usable e-mail address");
    }
}

// The password is kept as long as the object because each Odesli passes it to libcurl again.
RozesilaniDoporuceni::~RozesilaniDoporuceni() {
    VymazTajne(m_nastaveni.Heslo);
}

// Puts the addresses into the headers as they are, without checking them; Odesli does that before
// it calls this, and another caller has to do it too. The text goes into the Base64 body, so no
// line of it can be read as a header.
std::string RozesilaniDoporuceni::Zprava(const Doporuceni& d,
                                         std::chrono::system_clock::time_point cas) const {
    std::array<unsigned char, 16> nahodne{};
    randombytes_buf(nahodne.data(), nahodne.size());
    // Two hex digits for each of the 16 bytes and one place for the terminating zero: 33
    // characters.
    std::array<char, 2 * nahodne.size() + 1> id{};
    sodium_bin2hex(id.data(), id.size(), nahodne.data(), nahodne.size());
    const std::string domena = m_nastaveni.Odesilatel.substr(m_nastaveni.Odesilatel.rfind('@') + 1);
    const std::string telo = "Uživatel s adresou " + d.Odesilatel +
                             " Vám doporučuje program Diskotar:\r\n\r\n" + d.Text +
                             "\r\n\r\n-- \r\nTuto zprávu odeslal server služeb programu Diskotar na přání "
                             "odesílatele. Odpověď dojde přímo jemu.\r\n";
    return "Date: " + DatumRfc822(cas) + "\r\nFrom: Diskotar <" + m_nastaveni.Odesilatel +
           ">\r\nReply-To: <" + d.Odesilatel + ">\r\nTo: <" + d.Prijemce + ">\r\nSubject: =?utf-8?B?" +
           Base64("Doporučení programu Diskotar") + "?=\r\nMessage-ID: <" + id.data() + "@" + domena +
           ">\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n" +
           Base64VRadcich(telo);
}

bool RozesilaniDoporuceni::Odesli(const Doporuceni& d, std::string& chyba) const {
    if (!PouzitelnaAdresa(d.Odesilatel) || !PouzitelnaAdresa(d.Prijemce)) {
        chyba = "an address of the recommendation cannot be used";
        return false;
    }
    const std::string zprava = Zprava(d, std::chrono::system_clock::now());
    std::unique_ptr<CURL, ZrusCurl> spojeni(curl_easy_init());
    if (!spojeni) {
        throw std::bad_alloc();
    }
    CURL* curl = spojeni.get();
    const std::string odesilatel = "<" + m_nastaveni.Odesilatel + ">";
    const std::string prijemce = "<" + d.Prijemce + ">";
    // libcurl keeps the pointer to this list and does not copy it, so it has to live until the
    // transfer is over.
    std::unique_ptr<curl_slist, ZrusSeznam> prijemci(curl_slist_append(nullptr, prijemce.c_str()));
    if (!prijemci) {
        throw std::bad_alloc();
    }
    Cteni cteni{zprava};
    // Starts zeroed, so that a first character other than zero shows that libcurl wrote a message.
    std::array<char, CURL_ERROR_SIZE> chybaPrenosu{};
    // The chain stops at the first option libcurl refuses. The empty proxy also switches off one
    // set in the environment, and NOSIGNAL keeps timeouts from using signals, which do not suit
    // threads. CURLUSESSL_ALL fails the transfer when TLS cannot be had, whereas CURLUSESSL_TRY
    // goes on without it. VERIFYHOST 2 demands that the certificate carries the relay's name.
    bool nastaveno =
        Nastav(curl, CURLOPT_URL, m_nastaveni.Smtp.c_str()) &&
        Nastav(curl, CURLOPT_PROTOCOLS_STR, m_implicitniTls ? "smtps" : "smtp") &&
        Nastav(curl, CURLOPT_PROXY, "") && Nastav(curl, CURLOPT_NOSIGNAL, 1L) &&
        Nastav(curl, CURLOPT_USE_SSL, static_cast<long>(m_vyzadovatTls ? CURLUSESSL_ALL : CURLUSESSL_TRY)) &&
        Nastav(curl, CURLOPT_SSL_VERIFYPEER, 1L) && Nastav(curl, CURLOPT_SSL_VERIFYHOST, 2L) &&
        Nastav(curl, CURLOPT_CONNECTTIMEOUT_MS, 10'000L) &&
        Nastav(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_nastaveni.CasCelkem.count())) &&
        Nastav(curl, CURLOPT_MAIL_FROM, odesilatel.c_str()) &&
        Nastav(curl, CURLOPT_MAIL_RCPT, prijemci.get()) && Nastav(curl, CURLOPT_UPLOAD, 1L) &&
        Nastav(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(zprava.size())) &&
        Nastav(curl, CURLOPT_READFUNCTION, &CtiZpravu) && Nastav(curl, CURLOPT_READDATA, &cteni) &&
        Nastav(curl, CURLOPT_ERRORBUFFER, chybaPrenosu.data());
    if (!m_nastaveni.CertifikatyCA.empty()) {
        nastaveno = nastaveno && Nastav(curl, CURLOPT_CAINFO, m_nastaveni.CertifikatyCA.string().c_str());
    }
    if (!m_nastaveni.Uzivatel.empty()) {
        nastaveno = nastaveno && Nastav(curl, CURLOPT_USERNAME, m_nastaveni.Uzivatel.c_str()) &&
                    Nastav(curl, CURLOPT_PASSWORD, m_nastaveni.Heslo.c_str());
    }
    // An option refused here does not depend on the relay's answer, so this throws instead of
    // counting as one failed message.
    if (!nastaveno) {
        throw std::runtime_error("curl_easy_setopt");
    }
    const CURLcode vysledek = curl_easy_perform(curl);
    if (vysledek == CURLE_OK) {
        return true;
    }
    chyba = chybaPrenosu[0] != '\0' ? chybaPrenosu.data() : curl_easy_strerror(vysledek);
    return false;
}

// nejvic limits attempts, not successes: with 5, three sent and two failed end the run. po holds
// the last claimed ID and is passed to the next claim, so the run moves on past a failed
// recommendation instead of claiming it again.
VysledekRozesilani RozesilaniDoporuceni::Rozesli(Uloziste& databaze, int64_t nejvic, std::ostream& log) {
    VysledekRozesilani v;
    int64_t po = 0;
    int zaSebou = 0;
    while (v.Odeslano + v.Selhalo < nejvic && zaSebou < kSelhaniZaSebou) {
        const auto d = databaze.ZaberDoporuceni(po, Ted());
        if (!d) {
            break;
        }
        // A recommendation that fails waits for the next run; the ones after it are still sent.
        po = d->Id;
        std::string chyba;
        bool odeslano = false;
        try {
            odeslano = Odesli(d->Obsah, chyba);
        } catch (...) {
            // The recommendation is already claimed, so it is reported as not sent before the
            // exception goes on.
            databaze.DokonciDoporuceni(*d, false, Ted());
            throw;
        }
        databaze.DokonciDoporuceni(*d, odeslano, Ted());
        if (odeslano) {
            ++v.Odeslano;
            // Only an unbroken row of failures counts: fail, fail, sent, fail leaves zaSebou at 1
            // and the run goes on.
            zaSebou = 0;
        } else {
            ++v.Selhalo;
            ++zaSebou;
            log << "diskotar-server: recommendation " << d->Id << " not sent: " << chyba << '\n';
        }
    }
    return v;
}

}  // namespace diskotar::server
