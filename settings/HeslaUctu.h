#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/TNString.h"
#include "platform/HesloHash.h"
#include "settings/TNUzivatel.h"

namespace diskotar {

class IOchranaDat;

// How the password field of an account is kept: checked against its Argon2id hash only,
// with a copy protected by IOchranaDat while the account remembers its password (for
// filling the login box). Without ochrana no copy is kept. The forms an older program or
// an earlier build wrote are read, and become a hash when the accounts are written.
class TNHeslaUctu {
public:
    explicit TNHeslaUctu(IOchranaDat* ochrana = nullptr) : m_ochrana(ochrana) {}

    void NastavOchranu(IOchranaDat* ochrana) noexcept { m_ochrana = ochrana; }
    void NastavNarocnost(TNNarocnostHashe narocnost) noexcept { m_narocnost = narocnost; }

    // The password field for a clear password: its hash, with the protected copy when
    // pamatovat; false when hashing failed (pole unchanged).
    bool Pole(std::string_view heslo, bool pamatovat, TNString& pole) const;
    // Whether the typed text is the account's password. A field this computer cannot
    // read matches nothing.
    bool Sedi(const TNUzivatel& u, std::string_view heslo) const;
    // The clear password where the field lets it be read back; empty for no password.
    std::optional<std::string> Zname(const TNUzivatel& u) const;
    // After a login with the right password: the copy follows the remember switch, and a
    // field of an older form becomes a hash.
    void Pamatuj(TNUzivatel& u, std::string_view heslo) const;
    // Before writing: an older form that can be read becomes a hash, a copy goes when the
    // account no longer remembers its password. A field that cannot be read is kept.
    bool Zabezpec(TNUzivatel& u) const;

private:
    std::optional<std::string> OdkryjKopii(std::string_view kopie) const;

    IOchranaDat* m_ochrana = nullptr;
    TNNarocnostHashe m_narocnost = TNNarocnostHashe::Interaktivni();
};

}  // namespace diskotar
