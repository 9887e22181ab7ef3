#include "platform/OchranaDatSodium.h"

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace diskotar {

namespace {

constexpr size_t DelkaKlice = crypto_secretbox_KEYBYTES;
static_assert(DelkaKlice == 32);
static_assert(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES == OchranaDatSodium::Rezie);

bool InicializujSodium() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

#ifndef _WIN32
bool ZapisVse(int fd, const unsigned char* data, size_t n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, data, n);
        if (k < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}
#endif

}  // namespace

OchranaDatSodium::OchranaDatSodium(std::filesystem::path slozka) : m_slozka(std::move(slozka)) {}

OchranaDatSodium::~OchranaDatSodium() {
    sodium_memzero(m_klic.data(), m_klic.size());
}

bool OchranaDatSodium::ZajistiKlic(bool vytvorit) {
    if (m_mamKlic) {
        return true;
    }
    if (!InicializujSodium()) {
        return false;
    }
    std::error_code chyba;
    if (std::filesystem::exists(CestaKlice(), chyba)) {
        return NactiKlic();
    }
    return vytvorit && VytvorKlic();
}

bool OchranaDatSodium::NactiKlic() {
    // A key file of any other size is not ours or is damaged; it is left as it is, because
    // replacing it would make every value protected under it unreadable for good.
    std::FILE* f = std::fopen(CestaKlice().string().c_str(), "rb");
    if (!f) {
        return false;
    }
    std::array<unsigned char, DelkaKlice + 1> buf{};
    const size_t n = std::fread(buf.data(), 1, buf.size(), f);
    std::fclose(f);
    const bool ok = n == DelkaKlice;
    if (ok) {
        std::copy(buf.begin(), buf.begin() + DelkaKlice, m_klic.begin());
        m_mamKlic = true;
    }
    sodium_memzero(buf.data(), buf.size());
    return ok;
}

bool OchranaDatSodium::VytvorKlic() {
    std::error_code chyba;
    std::filesystem::create_directories(m_slozka, chyba);
    std::array<unsigned char, DelkaKlice> novy{};
    randombytes_buf(novy.data(), novy.size());
#ifndef _WIN32
    // The key is written whole under a private temporary name (O_EXCL, mode 0600 from the
    // start, so it is never readable by others) and then linked to its name. link() fails
    // when another process made the key first; that key is then the one to use, and no
    // process ever sees a half-written key.
    std::string docasny = (m_slozka / (std::string(NazevKlice) + ".XXXXXX")).string();
    const int fd = ::mkstemp(docasny.data());
    if (fd < 0) {
        sodium_memzero(novy.data(), novy.size());
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    bool ok = ZapisVse(fd, novy.data(), novy.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    bool jinyProces = false;
    if (ok && ::link(docasny.c_str(), CestaKlice().string().c_str()) != 0) {
        jinyProces = errno == EEXIST;
        ok = false;
    }
    ::unlink(docasny.c_str());
    if (jinyProces) {
        sodium_memzero(novy.data(), novy.size());
        return NactiKlic();
    }
#else
    std::FILE* f = std::fopen(CestaKlice().string().c_str(), "wbx");
    bool ok = f != nullptr;
    if (f) {
        ok = std::fwrite(novy.data(), 1, novy.size(), f) == novy.size();
        ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            std::filesystem::remove(CestaKlice(), chyba);
        }
    }
#endif
    if (ok) {
        m_klic = novy;
        m_mamKlic = true;
    }
    sodium_memzero(novy.data(), novy.size());
    return ok;
}

std::vector<uint8_t> OchranaDatSodium::Zasifruj(std::span<const uint8_t> data) {
    if (!ZajistiKlic(true)) {
        return {};
    }
    std::vector<uint8_t> vysledek(Rezie + data.size());
    unsigned char* nonce = vysledek.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    if (crypto_secretbox_easy(vysledek.data() + crypto_secretbox_NONCEBYTES, data.data(), data.size(), nonce,
                              m_klic.data()) != 0) {
        return {};
    }
    return vysledek;
}

std::optional<std::vector<uint8_t>> OchranaDatSodium::Desifruj(std::span<const uint8_t> data) {
    // Nothing protected under a key that does not exist yet can be read, so reading
    // never makes one: a look at someone else's file leaves no key file behind.
    if (data.size() < Rezie || !ZajistiKlic(false)) {
        return std::nullopt;
    }
    std::vector<uint8_t> cisty(data.size() - Rezie);
    if (crypto_secretbox_open_easy(cisty.data(), data.data() + crypto_secretbox_NONCEBYTES,
                                   data.size() - crypto_secretbox_NONCEBYTES, data.data(),
                                   m_klic.data()) != 0) {
        return std::nullopt;
    }
    return cisty;
}

}  // namespace diskotar
