/*
 * Tells the format of an import from its first 64 bytes and hands the file to the matching reader.
 * The Tellico reader opens it again by path, while CSV text goes through the one open stream
 * twice, for the preview and then for the batch. A file that cannot be opened or previewed comes
 * back with the reason in Davka.Chyba.
 */
#include "catalogue/SouborImportu.h"

#include <fstream>
#include <string_view>

#include "catalogue/CteniTellico.h"

namespace diskotar {

namespace {

constexpr size_t RadkuNahledu = 5;

TNSouborImportu Odmitnuti(std::string text) {
    TNSouborImportu s;
    s.Davka.Chyba = std::move(text);
    return s;
}

// A zip (a Tellico .tc file) or an XML document rather than text in columns.
bool JeXmlNeboZip(std::string_view zacatek) {
    if (zacatek.starts_with("PK\x03\x04")) {
        return true;
    }
    // A UTF-8 byte order mark would otherwise count as the first visible character and hide the
    // '<' after it.
    if (zacatek.starts_with("\xEF\xBB\xBF")) {
        zacatek.remove_prefix(3);
    }
    const size_t i = zacatek.find_first_not_of(" \t\r\n");
    return i != std::string_view::npos && zacatek[i] == '<';
}

}  // namespace

TNSouborImportu NactiSouborImportu(const std::filesystem::path& soubor,
                                   const std::optional<TNMapovaniCsv>& mapovani) {
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) {
        return Odmitnuti("Soubor „" + soubor.filename().string() + "“ nelze otevřít.");
    }
    char zacatek[64] = {};
    vstup.read(zacatek, sizeof zacatek);
    const std::string_view precteno(zacatek, static_cast<size_t>(vstup.gcount()));
    // A file shorter than 64 bytes leaves the stream failed, and seekg does not move a failed
    // stream.
    vstup.clear();
    vstup.seekg(0);
    // Each format's reader is picked here, by what the file holds.
    if (JeXmlNeboZip(precteno)) {
        vstup.close();
        TNSouborImportu s;
        s.Davka = NactiTellico(soubor);
        return s;
    }
    TNSouborImportu s;
    s.Nahled = NahledCsv(vstup, RadkuNahledu);
    if (!s.Nahled.Ok) {
        s.Davka.Chyba = s.Nahled.Chyba;
        return s;
    }
    vstup.clear();
    vstup.seekg(0);
    if (!s.Nahled.Format.empty()) {
        s.Davka = NactiCsvImport(vstup);
        return s;
    }
    s.Mapovani = true;
    // A given mapping must have one entry per header column: one made for 8 columns is dropped for
    // a file of 9.
    s.Pouzite = mapovani && mapovani->Sloupce.size() == s.Nahled.Hlavicka.size()
                    ? *mapovani
                    : OdhadniMapovani(s.Nahled.Hlavicka);
    s.Davka = NactiCsvSMapovanim(vstup, s.Pouzite);
    return s;
}

}  // namespace diskotar
