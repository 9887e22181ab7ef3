#pragma once

#include <string_view>

namespace diskotar {

class IZpravy;

// Which box of a page the user has to correct; the page moves the focus there.
// PuvodniHeslo is the box with the password the account or the database has now.
enum class TNChybnePole { Zadne, Jmeno, Heslo, HesloZnovu, PuvodniHeslo, CeleJmeno, NavodnyText };

// The checks of the account pages. Every text is UTF-8 as typed; lengths count characters.
// Each check shows its message (caption "Chyba", error icon) and returns the offending box,
// TNChybnePole::Zadne when the value passes.

// Characters a user name may hold: it also names the account's data folder, so nothing that
// could lead out of the users folder (separators, "..") can pass except as part of a name.
bool JePovolenyZnakJmena(char32_t znak) noexcept;
bool JePovolenyZnakHesla(char32_t znak) noexcept;

// Whether a stored name can name a data folder: the rule of a typed name without its
// length limits (old files may hold shorter names).
bool JeBezpecneJmenoSlozky(std::string_view jmeno) noexcept;

TNChybnePole OverUzivatelskeJmeno(std::string_view jmeno, IZpravy& zpravy);
// A password typed into one box (the current password of an account).
TNChybnePole OverHeslo(std::string_view heslo, IZpravy& zpravy);
// A new password and its repetition on the page that changes it.
TNChybnePole OverNoveHeslo(std::string_view heslo, std::string_view znovu, IZpravy& zpravy);
// The password of a new account and its repetition.
TNChybnePole OverHesloNovehoUctu(std::string_view heslo, std::string_view znovu, IZpravy& zpravy);

// Number of characters of UTF-8 text; a damaged sequence counts byte by byte.
size_t PocetZnaku(std::string_view utf8) noexcept;

}  // namespace diskotar
