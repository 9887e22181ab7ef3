#pragma once

#include <string>
#include <string_view>

#include "core/TNString.h"
#include "sluzby/Spojeni.h"

// What the lookup's and the upload's tests share: the connection of a test installation and
// the path the loopback server was asked for.
namespace diskotar::test {

inline TNString T(std::string_view utf8) {
    return TNString::ZUtf8(utf8);
}

inline TNSpojeniSluzby Spojeni(const std::string& zaklad) {
    TNSpojeniSluzby s;
    s.Nastaveni.Zaklad = zaklad;
    s.Nastaveni.Sul = "qhz";
    s.IDInstalace = 7;
    return s;
}

// The path of a request's head, without "GET /" and " HTTP/1.1".
inline std::string Cesta(const std::string& hlava) {
    const size_t zacatek = hlava.find(' ') + 2;
    return hlava.substr(zacatek, hlava.find(' ', zacatek) - zacatek);
}

}  // namespace diskotar::test
