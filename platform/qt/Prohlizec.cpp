/*
 * Builds web addresses and hands addresses and local files to the desktop. A web address first
 * gets its optional referrer parameter, then goes out only if BezpecnaAdresa returns a QUrl for
 * it; a local file has to exist as a regular file. Both ways end at the opener held in
 * OtevreniAdresy or, when that is empty, at QDesktopServices. NahradaOtevreniAdresy swaps this
 * shared opener for its own lifetime.
 */
#include "platform/qt/Prohlizec.h"

#include <QDesktopServices>
#include <QString>
#include <algorithm>
#include <utility>

#include "core/Cp1250.h"
#include "core/TNCommon.h"

namespace diskotar {

namespace {

// Any engine that takes the keys hl, q and lr will do; this one reads them all.
constexpr std::string_view ZakladVyhledavani = "https://www.google.com/search";

TNOtevreniAdresy& OtevreniAdresy() {
    static TNOtevreniAdresy otevreni;
    return otevreni;
}

bool JeAsciiPismeno(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool JeCislice(char c) {
    return c >= '0' && c <= '9';
}

// Whether the address begins with a scheme ("name:"). "localhost:8080/x" and
// "www.example.cz:81" begin with a host and a port instead.
bool MaSchema(std::string_view url) {
    const size_t dvojtecka = url.find(':');
    if (dvojtecka == std::string_view::npos || dvojtecka == 0 || !JeAsciiPismeno(url[0])) {
        return false;
    }
    for (char c : url.substr(0, dvojtecka)) {
        if (!JeAsciiPismeno(c) && !JeCislice(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    // Digits right after the colon, up to the end or to '/', '?' or '#', make it a port: in
    // "localhost:8080/x" they stop at '/', so there is no scheme. In "mailto:x" no digit follows
    // and the scheme stands.
    size_t i = dvojtecka + 1;
    const size_t zacatekPortu = i;
    while (i < url.size() && JeCislice(url[i])) {
        ++i;
    }
    const bool jenPort =
        i > zacatekPortu && (i == url.size() || url[i] == '/' || url[i] == '?' || url[i] == '#');
    return !jenPort;
}

std::string_view Orizni(std::string_view text) {
    const size_t zacatek = text.find_first_not_of(" \t");
    if (zacatek == std::string_view::npos) {
        return {};
    }
    const size_t konec = text.find_last_not_of(" \t");
    return text.substr(zacatek, konec - zacatek + 1);
}

}  // namespace

std::string AdresaSReferentem(std::string_view url, bool pridatReferenta, std::string_view referent) {
    std::string adresa(url);
    if (!pridatReferenta) {
        return adresa;
    }
    // Without '#', find gives npos, the largest size_t, so min picks the end of the text. For
    // "x?a=1#y" and the code 7 the fragment starts at 5 and the result is "x?a=1&rf=7#y". A '?'
    // inside the fragment does not count as a query.
    const size_t fragment = std::min(adresa.find('#'), adresa.size());
    const bool maDotaz = std::string_view(adresa).substr(0, fragment).find('?') != std::string_view::npos;
    // The code is digits by its reader; encoding it keeps a damaged marker file from
    // adding parameters of its own.
    const std::string parametr = std::string(maDotaz ? "&" : "?") + "rf=" + TNCommon::ZakodujUrl(referent);
    adresa.insert(fragment, parametr);
    return adresa;
}

std::string AdresaVyhledavani(std::string_view text) {
    std::string adresa(ZakladVyhledavani);
    adresa += "?hl=cs&q=";
    adresa += TNCommon::ZakodujUrl(cp1250::DoUtf8(text));
    adresa += "&lr=";
    return adresa;
}

std::optional<QUrl> BezpecnaAdresa(std::string_view url) {
    const std::string_view adresa = Orizni(url);
    if (adresa.empty()) {
        return std::nullopt;
    }
    for (char c : adresa) {
        // char may be signed; without the cast, Windows-1250 letters above 0x7F would be negative
        // and fall under 0x20.
        const auto bajt = static_cast<uint8_t>(c);
        if (bajt < 0x20 || bajt == 0x7F) {
            return std::nullopt;
        }
    }
    // The prefix goes in before parsing, since QUrl alone would take "localhost" in
    // "localhost:8080/x" for a scheme.
    std::string uplna = MaSchema(adresa) ? std::string(adresa) : "http://" + std::string(adresa);
    const QUrl vysledek(QString::fromStdString(cp1250::DoUtf8(uplna)), QUrl::TolerantMode);
    if (!vysledek.isValid()) {
        return std::nullopt;
    }
    const QString schema = vysledek.scheme().toLower();
    if ((schema == QLatin1String("http") || schema == QLatin1String("https")) && !vysledek.host().isEmpty()) {
        return vysledek;
    }
    if (schema == QLatin1String("mailto") && !vysledek.path().isEmpty()) {
        return vysledek;
    }
    return std::nullopt;
}

bool OtevriWebovouStranku(const std::string& url, bool referent, const std::string& kod) {
    // The parameter is added before the check, so the text that is checked is the one that is
    // opened.
    const std::optional<QUrl> adresa = BezpecnaAdresa(AdresaSReferentem(url, referent, kod));
    if (!adresa) {
        return false;
    }
    const TNOtevreniAdresy& otevreni = OtevreniAdresy();
    return otevreni ? otevreni(*adresa) : QDesktopServices::openUrl(*adresa);
}

bool OtevriSoubor(const std::filesystem::path& soubor) {
    std::error_code ec;
    // The error_code overload makes a missing or unreachable path give false instead of throwing;
    // a folder is turned away as well.
    if (!std::filesystem::is_regular_file(soubor, ec)) {
        return false;
    }
    const QUrl adresa = QUrl::fromLocalFile(QString::fromStdU16String(soubor.u16string()));
    const TNOtevreniAdresy& otevreni = OtevreniAdresy();
    return otevreni ? otevreni(adresa) : QDesktopServices::openUrl(adresa);
}

// The exchange stores the new opener and keeps the old one in one step. Nested replacements must
// end in the reverse order of their creation, as scopes do, or the wrong opener comes back.
NahradaOtevreniAdresy::NahradaOtevreniAdresy(TNOtevreniAdresy otevreni)
    : m_predchozi(std::exchange(OtevreniAdresy(), std::move(otevreni))) {}

NahradaOtevreniAdresy::~NahradaOtevreniAdresy() {
    OtevreniAdresy() = std::move(m_predchozi);
}

}  // namespace diskotar
