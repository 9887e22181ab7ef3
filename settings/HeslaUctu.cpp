#include "settings/HeslaUctu.h"

#include <sodium.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/VymazTajne.h"
#include "platform/IOchranaDat.h"

namespace diskotar {

namespace {

// The password field of an account holds one of these forms, each inverted like every
// text of the file:
// - empty: the account has no password;
// - ZnackaHashe, the Argon2id hash text and, while the account remembers its password,
//   a byte 0 and the protected copy (the bytes of IOchranaDat) that fills the login box;
// - ZnackaKopie and a protected copy alone: what an earlier build of this program wrote;
// - the clear password: what the older program wrote.
// A typed password never holds the byte 0, nor does a hash text, so the markers cannot be
// mistaken for a clear password and the separator cannot occur inside the hash.
constexpr std::string_view ZnackaHashe{"\0OH1", 4};
constexpr std::string_view ZnackaKopie{"\0OU1", 4};
constexpr size_t MaxDelkaPole = 255;  // the field's 1-byte length prefix
// The longest account password the pages let through, and the longest protected copy
// of it (nonce and tag): with the longest hash text both forms fit the field.
constexpr size_t MaxDelkaHeslaUctu = 35;
constexpr size_t RezieKopie = 40;
static_assert(ZnackaHashe.size() + (crypto_pwhash_STRBYTES - 1) + 1 + RezieKopie + MaxDelkaHeslaUctu <=
              MaxDelkaPole);

enum class TNFormaHesla { Zadne, Hash, Kopie, Ciste, Nezname };

TNFormaHesla Forma(std::string_view pole) noexcept {
    if (pole.empty()) {
        return TNFormaHesla::Zadne;
    }
    if (pole.starts_with(ZnackaHashe)) {
        return TNFormaHesla::Hash;
    }
    if (pole.starts_with(ZnackaKopie)) {
        return TNFormaHesla::Kopie;
    }
    return pole.front() == '\0' ? TNFormaHesla::Nezname : TNFormaHesla::Ciste;
}

// The hash text and the protected copy (empty when none) of the hash form.
std::pair<std::string_view, std::string_view> CastiHashe(std::string_view pole) noexcept {
    pole.remove_prefix(ZnackaHashe.size());
    const size_t oddelovac = pole.find('\0');
    if (oddelovac == std::string_view::npos) {
        return {pole, {}};
    }
    return {pole.substr(0, oddelovac), pole.substr(oddelovac + 1)};
}

std::span<const uint8_t> Bajty(std::string_view s) noexcept {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Compares without leaking through time how much of the password was right.
bool StejnaHesla(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && (a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace

std::optional<std::string> TNHeslaUctu::OdkryjKopii(std::string_view kopie) const {
    if (!m_ochrana || kopie.empty()) {
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> cisty = m_ochrana->Desifruj(Bajty(kopie));
    if (!cisty) {
        return std::nullopt;
    }
    std::string heslo(reinterpret_cast<const char*>(cisty->data()), cisty->size());
    VymazTajne(*cisty);
    return heslo;
}

std::optional<std::string> TNHeslaUctu::Zname(const TNUzivatel& u) const {
    const std::string_view pole = u.Heslo.Pohled();
    switch (Forma(pole)) {
        case TNFormaHesla::Zadne:
            return std::string();
        case TNFormaHesla::Ciste:
            return std::string(pole);
        case TNFormaHesla::Kopie:
            return OdkryjKopii(pole.substr(ZnackaKopie.size()));
        case TNFormaHesla::Hash:
            return OdkryjKopii(CastiHashe(pole).second);
        case TNFormaHesla::Nezname:
            break;
    }
    return std::nullopt;
}

bool TNHeslaUctu::Sedi(const TNUzivatel& u, std::string_view heslo) const {
    const std::string_view pole = u.Heslo.Pohled();
    switch (Forma(pole)) {
        case TNFormaHesla::Zadne:
            return heslo.empty();
        case TNFormaHesla::Hash:
            return !heslo.empty() && OverHeslo(CastiHashe(pole).first, heslo);
        case TNFormaHesla::Ciste:
        case TNFormaHesla::Kopie: {
            // Only a password this computer can read back is compared; one it cannot
            // read lets nobody in, least of all with an empty box.
            std::optional<std::string> zname = Zname(u);
            const bool sedi = zname && !zname->empty() && StejnaHesla(*zname, heslo);
            if (zname) {
                VymazTajne(*zname);
            }
            return sedi;
        }
        case TNFormaHesla::Nezname:
            break;
    }
    return false;
}

bool TNHeslaUctu::Pole(std::string_view heslo, bool pamatovat, TNString& pole) const {
    if (heslo.empty()) {
        VymazTajne(pole);
        return true;
    }
    std::string hodnota(ZnackaHashe);
    hodnota += HashHesla(heslo, m_narocnost);
    if (hodnota.size() == ZnackaHashe.size()) {
        return false;
    }
    // The copy is a convenience: without a key, or for a password too long for the
    // field (only an older file can hold one), the account keeps the hash alone.
    if (pamatovat && m_ochrana) {
        const std::vector<uint8_t> kopie = m_ochrana->Zasifruj(Bajty(heslo));
        if (!kopie.empty() && hodnota.size() + 1 + kopie.size() <= MaxDelkaPole) {
            hodnota += '\0';
            hodnota.append(reinterpret_cast<const char*>(kopie.data()), kopie.size());
        }
    }
    VymazTajne(pole);
    return pole.Prirad(hodnota);
}

bool TNHeslaUctu::Zabezpec(TNUzivatel& u) const {
    const std::string_view pole = u.Heslo.Pohled();
    const TNFormaHesla forma = Forma(pole);
    if (forma == TNFormaHesla::Hash) {
        if (!u.PamatovatHeslo && !CastiHashe(pole).second.empty()) {
            TNString jenHash;
            jenHash.Prirad(pole.substr(0, ZnackaHashe.size() + CastiHashe(pole).first.size()));
            VymazTajne(u.Heslo);
            u.Heslo = std::move(jenHash);
        }
        return true;
    }
    if (forma != TNFormaHesla::Ciste && forma != TNFormaHesla::Kopie) {
        return true;  // none, or one this computer cannot read: it stays as it came
    }
    std::optional<std::string> zname = Zname(u);
    if (!zname) {
        return true;
    }
    TNString nove;
    const bool ok = Pole(*zname, u.PamatovatHeslo, nove);
    VymazTajne(*zname);
    if (ok) {
        VymazTajne(u.Heslo);
        u.Heslo = std::move(nove);
    }
    return ok;
}

void TNHeslaUctu::Pamatuj(TNUzivatel& u, std::string_view heslo) const {
    const std::string_view pole = u.Heslo.Pohled();
    if (Forma(pole) == TNFormaHesla::Hash) {
        // The checked hash stays; only the copy follows the remember switch.
        const std::string_view hash = CastiHashe(pole).first;
        std::string hodnota(pole.substr(0, ZnackaHashe.size() + hash.size()));
        if (u.PamatovatHeslo && m_ochrana) {
            const std::vector<uint8_t> kopie = m_ochrana->Zasifruj(Bajty(heslo));
            if (!kopie.empty() && hodnota.size() + 1 + kopie.size() <= MaxDelkaPole) {
                hodnota += '\0';
                hodnota.append(reinterpret_cast<const char*>(kopie.data()), kopie.size());
            }
        }
        TNString nove;
        if (nove.Prirad(hodnota)) {
            VymazTajne(u.Heslo);
            u.Heslo = std::move(nove);
        }
        return;
    }
    if (Forma(pole) == TNFormaHesla::Ciste || Forma(pole) == TNFormaHesla::Kopie) {
        TNString nove;
        if (Pole(heslo, u.PamatovatHeslo, nove)) {
            VymazTajne(u.Heslo);
            u.Heslo = std::move(nove);
        }
    }
}

}  // namespace diskotar
