#pragma once

#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Opening web and e-mail addresses in the user's programs. The addresses come from the
// model (settings, records, server answers), so they are Windows-1250 texts like every
// other model text; ASCII addresses read the same in both encodings.
namespace diskotar {

// The address with the referrer parameter: "&" when the address already has a query,
// else "?", then "rf=" and the code. Without pridatReferenta the address is returned as
// it is. A fragment ("#...") stays last, so the parameter reaches the server.
std::string AdresaSReferentem(std::string_view url, bool pridatReferenta, std::string_view referent);

// The address of a web search for a Windows-1250 text. The text is converted to UTF-8
// before it is form-encoded, because search engines read percent-encoded queries as UTF-8;
// the result is plain ASCII.
std::string AdresaVyhledavani(std::string_view text);

// The address that may be handed to the desktop, or nothing. Only http and https (with a
// host) and mailto are allowed; an address without a scheme is taken as http. Control
// characters and every other scheme (file:, javascript:, data:, ...) are refused, because
// the desktop would run or open whatever program such an address names.
std::optional<QUrl> BezpecnaAdresa(std::string_view url);

// Opens the address (with the referrer parameter when referent is set) in the program the
// desktop associates with it; never through a shell. False when the address is refused or
// the desktop could not open it.
bool OtevriWebovouStranku(const std::string& url, bool referent, const std::string& kod);

// Opens a local file (a cover's picture) in the program the desktop associates with its
// type, through the same replaceable opener. False when the file does not exist or the
// desktop could not open it.
bool OtevriSoubor(const std::filesystem::path& soubor);

// How an allowed address reaches the desktop; QDesktopServices::openUrl unless replaced.
using TNOtevreniAdresy = std::function<bool(const QUrl&)>;

// Replaces the desktop while the object lives (the tests never start a browser), then
// puts the previous one back. Main thread only, like every use of the desktop.
class NahradaOtevreniAdresy {
public:
    explicit NahradaOtevreniAdresy(TNOtevreniAdresy otevreni);
    ~NahradaOtevreniAdresy();
    NahradaOtevreniAdresy(const NahradaOtevreniAdresy&) = delete;
    NahradaOtevreniAdresy& operator=(const NahradaOtevreniAdresy&) = delete;

private:
    TNOtevreniAdresy m_predchozi;
};

}  // namespace diskotar
