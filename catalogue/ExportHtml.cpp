/*
 * Streams the selected records as one HTML page with a table, a row for each index. The fixed head
 * and style sheet are constants, with the escaped title written between them. Record texts are
 * converted from CP1250 to UTF-8 and then escaped by HtmlText, while covers are embedded as Base64
 * data. Rows go straight to the stream, so an export that is stopped leaves an unclosed table
 * behind.
 */
#include "catalogue/ExportHtml.h"

#include <ostream>

#include "core/Base64.h"
#include "core/Cp1250.h"

namespace diskotar {

namespace {

// Indexed by Typ - TypAudio, so the order must follow the type constants from TypAudio to
// TypKniha.
constexpr const char* kDruhy[] = {"Hudba", "Video", "Kniha"};

std::string Text(const TNString& t) {
    return HtmlText(cp1250::DoUtf8(t.Pohled()));
}

std::string Nazvy(const std::vector<int32_t>& ids, const TNCiselnik& ciselnik) {
    std::string s;
    for (const int32_t id : ids) {
        if (const int32_t i = ciselnik.NajdiID(id); i >= 0) {
            s += s.empty() ? "" : ", ";
            s += cp1250::DoUtf8(ciselnik.Polozky[static_cast<size_t>(i)].Nazev.Pohled());
        }
    }
    // Escaped once, after joining: the ", " separator holds nothing to escape, and escaping the
    // names earlier as well would turn their "&amp;" into "&amp;amp;".
    return HtmlText(s);
}

// The first cover whose thumbnail is a JPEG, as a data address; empty when there is none. A
// thumbnail of other bytes (a damaged file) is left out rather than shown as a broken picture.
std::string Nahled(const TNMediaItem& z) {
    for (const TNMediaObal& o : z.Obaly.Polozky) {
        const std::string_view jpeg = o.Nahled.Pohled();
        // These three bytes open a JPEG stream. A cover that fails the test is passed over and the
        // next one is tried, so the picture shown need not belong to the first cover.
        if (jpeg.starts_with("\xFF\xD8\xFF")) {
            return "data:image/jpeg;base64," + base64::Zakoduj(jpeg);
        }
    }
    return {};
}

// Ends inside the open title element, which kStyl closes; the heading text has to be written
// between the two.
constexpr std::string_view kZacatek = R"(<!DOCTYPE html>
<html lang="cs">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>)";

constexpr std::string_view kStyl = R"(</title>
<style>
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 14px; margin: 24px; color: #1d1d1d; }
h1 { font-size: 22px; margin: 0 0 4px 0; }
p.pocet { color: #555; margin: 0 0 16px 0; }
table { border-collapse: collapse; width: 100%; }
th { background: #2e5d8a; color: #fff; text-align: left; padding: 6px 8px; white-space: nowrap; }
td { border-bottom: 1px solid #d5dbe1; padding: 6px 8px; vertical-align: top; }
tr:nth-child(even) td { background: #f3f6f9; }
td.obal { width: 96px; text-align: center; }
td.obal img { max-width: 90px; max-height: 135px; }
.puvodni { color: #666; font-size: 12px; }
</style>
</head>
<body>
)";

}  // namespace

// Works byte by byte, which is sound for UTF-8: the bytes of a multi-byte character are all 0x80
// or above and cannot equal one of the five ASCII characters replaced here. Both quote marks are
// covered, so the result fits an attribute quoted either way.
std::string HtmlText(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '&':
                s += "&amp;";
                break;
            case '<':
                s += "&lt;";
                break;
            case '>':
                s += "&gt;";
                break;
            case '"':
                s += "&quot;";
                break;
            case '\'':
                s += "&#39;";
                break;
            default:
                s += c;
        }
    }
    return s;
}

// Indexes are not checked and must be valid for db.Zaznamy. Smazany is not looked at, so the
// caller's selection alone decides whether deleted records appear. With 600 records prubeh hears
// 0, 256 and 512, then 600 after the closing tags.
bool ExportujHtml(const TNMediaList& db, std::span<const int32_t> zaznamy, std::ostream& vystup,
                  const TNPrubehExportu& prubeh) {
    const std::string nadpis = db.NazevDatabaze.Prazdny() ? "Katalog sbírky" : Text(db.NazevDatabaze);
    vystup << kZacatek << nadpis << kStyl;
    vystup << "<h1>" << nadpis << "</h1>\n<p class=\"pocet\">Záznamů: " << zaznamy.size() << "</p>\n";
    vystup
        << "<table>\n<thead><tr><th>Obal</th><th>Název</th><th>Interpret / Režie / Autor</th><th>Druh</th>"
           "<th>Rok vydání</th><th>Kategorie</th><th>Hodnocení</th><th>Umístění</th></tr></thead>\n<tbody>\n";
    const auto celkem = static_cast<int64_t>(zaznamy.size());
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        if (prubeh && i % 256 == 0 && !prubeh(static_cast<int64_t>(i), celkem)) {
            return false;
        }
        const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(zaznamy[i])];
        vystup << "<tr><td class=\"obal\">";
        // Without a usable thumbnail the cell stays empty but is still written, which keeps the
        // later columns aligned.
        if (const std::string obrazek = Nahled(z); !obrazek.empty()) {
            vystup << "<img src=\"" << obrazek << "\" alt=\"\">";
        }
        vystup << "</td><td>" << Text(z.Nazev);
        if (!z.PuvodniNazev.Prazdny()) {
            vystup << "<div class=\"puvodni\">" << Text(z.PuvodniNazev) << "</div>";
        }
        // The range test comes before the subtraction is used as an index; a record of another
        // type gets an empty cell.
        vystup << "</td><td>" << Text(z.Interpret) << "</td><td>"
               << (z.Typ >= TypAudio && z.Typ <= TypKniha ? kDruhy[z.Typ - TypAudio] : "") << "</td><td>";
        // Year 0 marks a release date that was not set, so the cell stays blank instead of showing
        // 0.
        if (z.DatumVydani.Rok != 0) {
            vystup << z.DatumVydani.Rok;
        }
        vystup << "</td><td>" << Nazvy(z.Kategorie, db.Kategorie) << "</td><td>";
        // A rating of 0 is left blank here, whereas the CSV export writes it as a number.
        if (z.Hodnoceni > 0) {
            vystup << z.Hodnoceni << " %";
        }
        vystup << "</td><td>" << Text(z.Umisteni) << "</td></tr>\n";
    }
    vystup << "</tbody>\n</table>\n</body>\n</html>\n";
    return !prubeh || prubeh(celkem, celkem);
}

}  // namespace diskotar
