/*
 * Builds a byte-ordering table from a file shipped with the program and compares texts by it,
 * beside helpers for files, amounts, URLs, e-mail addresses and the signature header of data
 * files. The constructor finds the shipped-data folder and loads the table; each change of the
 * table is followed by SpocitejVahy, which inverts it into the per-byte weights that PorovnejTexty
 * reads. Whole-file reading and saving go through the functions of core/Soubor.h. The header
 * functions work in pairs, so the fields must be read in the order in which they were written.
 */
#include "core/TNCommon.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/Soubor.h"
#include "core/TNDatumCas.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace fs = std::filesystem;

fs::path NajdiSlozkuDodanychDat(const fs::path& slozkaProgramu) {
    // The error_code form keeps a missing or unreachable folder from throwing; it just counts as
    // not holding the table.
    const auto drziTabulku = [](const fs::path& slozka) {
        std::error_code chyba;
        return fs::is_regular_file(slozka / "znaky.dat", chyba);
    };
    if (slozkaProgramu.empty() || drziTabulku(slozkaProgramu)) {
        return slozkaProgramu;
    }
    // Resolved on the text alone, without touching the disk: "/usr/bin" gives
    // "/usr/share/diskotar".
    fs::path sdilena = (slozkaProgramu / ".." / "share" / "diskotar").lexically_normal();
    return drziTabulku(sdilena) ? sdilena : slozkaProgramu;
}

// The second initialiser reads m_slozkaProgramu, so that member must stay declared before
// m_slozkaDodanychDat.
TNCommon::TNCommon(fs::path slozkaProgramu)
    : m_slozkaProgramu(std::move(slozkaProgramu)),
      m_slozkaDodanychDat(NajdiSlozkuDodanychDat(m_slozkaProgramu)) {
    // Needed for an empty folder, where no table is loaded: m_vahy starts as zeros, while byte
    // values absent from the table must weigh -1.
    SpocitejVahy();
    if (!m_slozkaDodanychDat.empty()) {
        NactiTabulku(m_slozkaDodanychDat / "znaky.dat");
    }
}

bool TNCommon::NactiTabulku(const fs::path& soubor) {
    std::vector<uint8_t> data;
    if (!NactiCelySoubor(soubor, data, VelikostTabulky)) {
        // Drops a table loaded earlier. With all zeros only byte 0 has a weight (0) and the rest
        // weigh -1, so texts without zero bytes that are equally long compare as equal.
        m_tabulka.fill(0);
        SpocitejVahy();
        return false;
    }
    NastavTabulku(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    return true;
}

void TNCommon::NastavTabulku(std::string_view bajty) {
    m_tabulka.fill(255);
    // Bytes beyond VelikostTabulky are ignored; slots that a short input doesn't reach keep 255.
    for (size_t i = 0; i < bajty.size() && i < VelikostTabulky; ++i) {
        m_tabulka[i] = static_cast<uint8_t>(bajty[i]);
    }
    SpocitejVahy();
}

void TNCommon::SpocitejVahy() noexcept {
    m_vahy.fill(-1);
    // Walks downwards so that the lowest index is written last and wins: a byte value found at 5
    // and 40 weighs 5.
    for (size_t i = RazeneZnaky; i-- > 0;) {
        m_vahy[m_tabulka[i]] = static_cast<int16_t>(i);
    }
}

// The first pair of bytes with different weights decides. "ab" against "abc" runs three steps, and
// the last one weighs the zero byte against 'c'. Different bytes of equal weight, such as two
// absent from the table, don't decide, so a result of 0 doesn't prove the texts identical.
int TNCommon::PorovnejTexty(std::string_view a, std::string_view b) const noexcept {
    const size_t la = a.size();
    const size_t lb = b.size();
    // With different lengths the terminating zero of the shorter text takes part.
    const size_t n = la == lb ? la : std::min(la, lb) + 1;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t ca = i < la ? static_cast<uint8_t>(a[i]) : 0;
        const uint8_t cb = i < lb ? static_cast<uint8_t>(b[i]) : 0;
        if (ca == cb) {
            continue;
        }
        const int d = m_vahy[ca] - m_vahy[cb];
        if (d != 0) {
            return d;
        }
    }
    return 0;
}

// Creates the folder but not the file. The path is returned even when the folder could not be
// made, so opening it may still fail. NastavSlozkuDat has to come first, or the path is relative
// to the working directory.
fs::path TNCommon::DocasnySoubor(std::string_view nazev, IZpravy* zpravy) const {
    const fs::path slozka = m_slozkaDat / "Temp";
    std::error_code ec;
    fs::create_directories(slozka, ec);
    if (ec && zpravy) {
        zpravy->Chyba(
            "Nepodařilo se vytvořit dočasnou složku!\nProgram pravděpodobně nebude pracovat správně.");
    }
    const TNDatumCas t = TNHodiny::Ted();
    char cas[32];
    std::snprintf(cas, sizeof cas, "_%02u%02u%02u%02u.tmp", unsigned{t.Hodina}, unsigned{t.Minuta},
                  unsigned{t.Sekunda}, unsigned{t.Milisekunda});
    return slozka / (std::string(nazev) + cas);
}

bool TNCommon::SouborExistuje(const fs::path& cesta) {
    std::ifstream f(cesta, std::ios::binary);
    // On some systems a folder can be opened as a stream, hence the second test. A file that can't
    // be opened for reading counts as not existing.
    return f.good() && !fs::is_directory(cesta);
}

// Returns 0 for a missing file as well as for an empty one.
int64_t TNCommon::VelikostSouboru(const fs::path& cesta) {
    std::error_code ec;
    const auto n = fs::file_size(cesta, ec);
    return ec ? 0 : static_cast<int64_t>(n);
}

// The source is read completely before the target is touched, so a failed read leaves the target
// as it was.
bool TNCommon::ZkopirujSoubor(const fs::path& zdroj, const fs::path& cil) {
    std::vector<uint8_t> data;
    if (!NactiCelySoubor(zdroj, data)) {
        return false;
    }
    return UlozSouborBezpecne(cil, data).Ok();
}

// Separators and a minus sign are skipped too: "-1 234,50" gives 123450, and a text without digits
// gives 0.
int64_t TNCommon::CisloZTextu(std::string_view text) noexcept {
    int64_t n = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Saturate instead of overflowing: callers range-check the result.
            n = n > (INT64_MAX - 9) / 10 ? INT64_MAX : n * 10 + (c - '0');
        }
    }
    return n;
}

// Division truncates towards zero, so both parts carry the sign: -1250 gives -12 and -50.
void TNCommon::RozdelCastku(int64_t castka, int64_t& koruny, int64_t& halere) noexcept {
    koruny = castka / 100;
    halere = castka % 100;
}

int64_t TNCommon::SlozCastku(int64_t koruny, int64_t halere) noexcept {
    // A single typed digit after the comma means tenths: "12,5" is 12.50.
    if (halere >= 0 && halere <= 9) {
        halere *= 10;
    }
    return koruny * 100 + halere;
}

std::string TNCommon::ZakodujUrl(std::string_view text) {
    std::string out;
    // The worst case is three characters for each input byte.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Unsigned, so that a byte above 127 prints as two hex digits and not as a sign-extended
        // number. Encoding goes byte by byte: "é" in UTF-8 becomes "%C3%A9".
        const auto c = static_cast<uint8_t>(ch);
        if (c == ' ') {
            out.push_back('+');
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", unsigned{c});
            out += buf;
        }
    }
    return out;
}

bool TNCommon::ObsahujeZnakMimo(std::string_view text, std::string_view povolene) noexcept {
    return text.find_first_not_of(povolene) != std::string_view::npos;
}

// The order of the tests matters: the empty text is handled first, so t.size() - 1 can't wrap, and
// once the count is known to be one, poz is the position of the only "@".
int TNCommon::OverEmail(const TNString* text, IZpravy* zpravy) {
    const std::string vzor = std::string("Vzor e-mailové adresy: ") + VzorEmailu();
    int kod = 1;
    std::string zprava;
    if (!text || text->Prazdny()) {
        kod = text ? -1 : 0;
        zprava = "E-mailová adresa není zadána!\n" + vzor;
    } else {
        const std::string_view t = text->Pohled();
        const size_t zavinacu = static_cast<size_t>(std::count(t.begin(), t.end(), '@'));
        const size_t poz = t.find('@');
        if (zavinacu == 0) {
            kod = -2;
            zprava =
                "E-mailová adresa neobsahuje žádný zavináč (znak \"@\").\nKaždá e-mailová adresa musí "
                "obsahovat právě jeden zavináč.\n" +
                vzor;
        } else if (zavinacu > 1) {
            kod = -3;
            zprava =
                "E-mailová adresa obsahuje příliš mnoho zavináčů (znak \"@\").\nKaždá e-mailová adresa musí "
                "obsahovat právě jeden zavináč.\n" +
                vzor;
        } else if (poz == 0) {
            kod = -4;
            zprava = "Zavináč (znak \"@\") nesmí být na začátku e-mailové adresy!\n" + vzor;
        } else if (poz == t.size() - 1) {
            kod = -5;
            zprava = "Zavináč (znak \"@\") nesmí být na konci e-mailové adresy!\n" + vzor;
        } else if (ObsahujeZnakMimo(t,
                                    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.@-")) {
            kod = -6;
            zprava =
                "E-mailová adresa obsahuje nepovolené znaky!\n\nPovolené znaky "
                "jsou:\nabcdefghijklmnopqrstuvwxyz\n"
                "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n0123456789\n@ _ . -\n\n" +
                vzor;
        } else if (t.find('.', poz + 1) == std::string_view::npos) {
            kod = -7;
            zprava =
                "Za zavináčem (znak \"@\") není žádná tečka!\nKaždá e-mailová adresa musí za zavináčem "
                "obsahovat "
                "alespoň jednu tečku.\n" +
                vzor;
        }
    }
    if (kod != 1 && zpravy) {
        zpravy->Zobraz(zprava, "CHYBA", TNIkona::Chyba, TNTlacitka::OK);
    }
    return kod;
}

TNHlavicka NactiHlavicku2(TNVstup& vstup, std::string_view podpis) {
    TNHlavicka h;
    h.Verze = NactiHlavicku(vstup, podpis);
    // Without a matching signature the second number is not read and stays 0.
    if (h.Verze != 0) {
        h.DruheCislo = vstup.NactiCislo(2);
    }
    return h;
}

// A result of 0 means no match, so a stored version of 0 can't be told from a foreign file.
int32_t NactiHlavicku(TNVstup& vstup, std::string_view podpis) {
    vstup.Presun(0);
    const int32_t delka = vstup.NactiCislo(2);
    // Comparing the length first means that Vezmi is asked only for the expected size, not for
    // whatever number a foreign file begins with.
    if (delka != static_cast<int32_t>(podpis.size())) {
        return 0;
    }
    auto bajty = vstup.Vezmi(static_cast<size_t>(delka));
    // The size is tested before memcmp, which would otherwise read past a shorter result.
    if (bajty.size() != podpis.size() || std::memcmp(bajty.data(), podpis.data(), podpis.size()) != 0) {
        return 0;
    }
    return vstup.NactiCislo(2);
}

// Writes length, signature and version in the order NactiHlavicku expects; verze must not be 0,
// which reads back as no match.
void UlozHlavicku(TNVystup& vystup, std::string_view podpis, int verze) {
    vystup.UlozCislo(static_cast<int64_t>(podpis.size()), 2);
    vystup.UlozBajty(podpis.data(), podpis.size());
    vystup.UlozCislo(verze, 2);
}

// The second number directly follows the version, where NactiHlavicku2 goes on reading.
// NactiHlavicku alone leaves it unread.
void UlozHlavicku2(TNVystup& vystup, std::string_view podpis, int verze, int druheCislo) {
    UlozHlavicku(vystup, podpis, verze);
    vystup.UlozCislo(druheCislo, 2);
}

}  // namespace diskotar
