/*
 * Turns a Tellico collection, a zip archive with tellico.xml or the bare XML, into a batch of
 * records ready for import. NactiTellico tells the two forms apart by the first four bytes; both
 * end in Cteni::Spust, which draws bytes through a size-limited ZdrojXml and walks the XML node by
 * node. An entry becomes a record when its element closes, while loans and pictures are attached
 * after the whole document is read, because they are tied to entries by id. The first error sets
 * m_chyba, ends the walk and yields a batch with the message instead of the records read so far.
 */
#include "catalogue/CteniTellico.h"

#include <libxml/xmlreader.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue/ObalyImportu.h"
#include "catalogue/ObrazkyObalu.h"
#include "catalogue/PrevodImportu.h"
#include "catalogue/TNMediaList.h"
#include "core/TNVystup.h"

namespace diskotar {

namespace {

using L = TNLimityTellico;

constexpr std::string_view kZipMagic = "PK\x03\x04";

// Where the XML's bytes come from; each source stops at the size limit of tellico.xml.
class ZdrojXml {
public:
    virtual ~ZdrojXml() = default;
    // Lets Spust tell an oversized file from a damaged one: libxml2 sees the same -1 in both
    // cases.
    bool PrilisVelky = false;

    // Hands out at most the limit in total. The request is cut to what remains, and once the limit
    // is reached the next call fails, even if the source has nothing left to give.
    int Cti(char* buffer, int delka) {
        if (m_precteno >= L::MaxVelikostXml) {
            PrilisVelky = true;
            return -1;
        }
        const int64_t zbyva = L::MaxVelikostXml - m_precteno;
        const int n = CtiDal(buffer, static_cast<int>(std::min<int64_t>(delka, zbyva)));
        if (n > 0) {
            m_precteno += n;
        }
        return n;
    }

private:
    int64_t m_precteno = 0;
    virtual int CtiDal(char* buffer, int delka) = 0;
};

// A view of the caller's bytes, not a copy, so they must outlive the reading. At the end it
// returns 0, which libxml2 takes as the end of the input.
class ZdrojPamet final : public ZdrojXml {
public:
    explicit ZdrojPamet(std::span<const uint8_t> data) : m_data(data) {}

private:
    std::span<const uint8_t> m_data;
    int CtiDal(char* buffer, int delka) override {
        const auto n = std::min(static_cast<size_t>(delka), m_data.size());
        std::copy_n(m_data.begin(), n, buffer);
        m_data = m_data.subspan(n);
        return static_cast<int>(n);
    }
};

class ZdrojSoubor final : public ZdrojXml {
public:
    explicit ZdrojSoubor(std::ifstream& soubor) : m_soubor(soubor) {}

private:
    std::ifstream& m_soubor;
    // Reaching the end of the file sets the fail bit but not the bad bit, so a short last piece is
    // still delivered and the next call returns 0. Just a real read error gives -1.
    int CtiDal(char* buffer, int delka) override {
        m_soubor.read(buffer, delka);
        return m_soubor.bad() ? -1 : static_cast<int>(m_soubor.gcount());
    }
};

class ZdrojZip final : public ZdrojXml {
public:
    explicit ZdrojZip(zip_file_t* soubor) : m_soubor(soubor) {}

private:
    zip_file_t* m_soubor;
    int CtiDal(char* buffer, int delka) override {
        const zip_int64_t n = zip_fread(m_soubor, buffer, static_cast<zip_uint64_t>(delka));
        return n < 0 ? -1 : static_cast<int>(n);
    }
};

// The C callback for libxml2. The pointer must have been made from a ZdrojXml*, as it is in Spust,
// because a void* may only be cast back to the type it came from.
int CtiXml(void* zdroj, char* buffer, int delka) {
    return static_cast<ZdrojXml*>(zdroj)->Cti(buffer, delka);
}

// The source belongs to the caller of Spust, so there is nothing to close; 0 means success.
int ZavriXml(void*) {
    return 0;
}

// One deleter for both libzip handles. zip_discard closes an archive without writing anything
// back, which suits one opened for reading.
struct ZavriZip {
    void operator()(zip_t* z) const { zip_discard(z); }
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// libxml2 writes some messages (an encoding error, say) to standard error past the reader's
// own handler; while a file is read they go nowhere, as the refusal tells the user instead.
void Ticho(void*, const char*, ...) {}

// Saves the global handler of libxml2 and its context, silences it, and puts both back in the
// destructor, so they are restored on each way out of Spust, an exception included. A copy would
// restore them a second time, hence no copying.
class BezHlaseniXml {
public:
    BezHlaseniXml() : m_funkce(xmlGenericError), m_kontext(xmlGenericErrorContext) {
        xmlSetGenericErrorFunc(nullptr, Ticho);
    }
    ~BezHlaseniXml() { xmlSetGenericErrorFunc(m_kontext, m_funkce); }
    BezHlaseniXml(const BezHlaseniXml&) = delete;
    BezHlaseniXml& operator=(const BezHlaseniXml&) = delete;

private:
    xmlGenericErrorFunc m_funkce;
    void* m_kontext;
};

struct ZavriReader {
    void operator()(xmlTextReaderPtr r) const { xmlFreeTextReader(r); }
};

// A number as an XML element holds it: the line breaks of its indentation around it too.
std::optional<int64_t> Cislo(std::string_view s) {
    // Text of white space alone gives no number. Otherwise both positions exist: "\n  7 \n" is cut
    // down to "7".
    const size_t od = s.find_first_not_of(" \t\r\n");
    const size_t po = s.find_last_not_of(" \t\r\n");
    return od == std::string_view::npos ? std::nullopt : prevod::Cislo(s.substr(od, po - od + 1));
}

// "2027-01-03" as Tellico writes a loan's dates.
std::optional<TNDatumCas> DatumIso(std::string_view s) {
    // Only the exact form of ten characters is taken. "2027-01-03" is passed on as day 3, month 1,
    // year 2027.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') {
        return std::nullopt;
    }
    return prevod::Den(Cislo(s.substr(8, 2)), Cislo(s.substr(5, 2)), Cislo(s.substr(0, 4)));
}

// A bare year becomes 1 January of that year. The range 1 to 9999 also keeps the cast to 16 bits
// exact.
std::optional<TNDatumCas> Rok(std::string_view s) {
    const auto r = Cislo(s);
    if (!r || *r < 1 || *r > 9999) {
        return std::nullopt;
    }
    return TNDatumCas::Datum(1, 1, static_cast<uint16_t>(*r));
}

// Pictures embedded in a bare tellico.xml are Base64 text, broken into lines.
std::optional<std::vector<uint8_t>> ZBase64(std::string_view text) {
    std::vector<uint8_t> data;
    data.reserve(text.size() / 4 * 3);
    uint32_t bity = 0;
    int pocet = 0;
    bool konec = false;
    for (const char c : text) {
        int hodnota = -1;
        if (c >= 'A' && c <= 'Z') {
            hodnota = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            hodnota = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            hodnota = c - '0' + 52;
        } else if (c == '+') {
            hodnota = 62;
        } else if (c == '/') {
            hodnota = 63;
        } else if (c == '=') {
            konec = true;
            continue;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        } else {
            return std::nullopt;
        }
        // After the first "=" only white space and further "=" may follow; a digit there refuses
        // the whole text.
        if (konec) {
            return std::nullopt;
        }
        // Each character adds six bits, and four of them make three bytes: "TWFu" has the values
        // 19, 22, 5 and 46 and gives "Man".
        bity = (bity << 6) | static_cast<uint32_t>(hodnota);
        if (++pocet == 4) {
            data.push_back(static_cast<uint8_t>(bity >> 16));
            data.push_back(static_cast<uint8_t>(bity >> 8));
            data.push_back(static_cast<uint8_t>(bity));
            bity = 0;
            pocet = 0;
        }
    }
    // A single left-over digit holds six bits, too few for a byte. Two hold 12 bits, of which the
    // shift by 4 drops the spare ones to leave one byte; three hold 18 and give two bytes, with
    // two spare bits dropped.
    if (pocet == 1) {
        return std::nullopt;
    }
    if (pocet == 2) {
        data.push_back(static_cast<uint8_t>(bity >> 4));
    } else if (pocet == 3) {
        data.push_back(static_cast<uint8_t>(bity >> 10));
        data.push_back(static_cast<uint8_t>(bity >> 2));
    }
    return data;
}

// Tellico's collection types, for the message that refuses one.
std::string NazevTypu(std::string_view typ) {
    static const std::unordered_map<std::string_view, std::string_view> kTypy = {{"1", "vlastní sbírka"},
                                                                                 {"5", "bibliografie"},
                                                                                 {"6", "komiksy"},
                                                                                 {"7", "vína"},
                                                                                 {"8", "mince"},
                                                                                 {"9", "známky"},
                                                                                 {"10", "sběratelské karty"},
                                                                                 {"11", "videohry"},
                                                                                 {"12", "katalog souborů"},
                                                                                 {"13", "deskové hry"}};
    const auto it = kTypy.find(typ);
    return it == kTypy.end() ? "typ " + std::string(typ)
                             : std::string(it->second) + " (typ " + std::string(typ) + ")";
}

// Tellico's media names, to the program's medium types.
int32_t TypMedia(std::string_view medium) {
    static const std::unordered_map<std::string_view, int32_t> kMedia = {
        {"Compact Disc", 1}, {"CD", 1},   {"VCD", 3},       {"DVD", 4},   {"Blu-ray", 6},
        {"HD DVD", 7},       {"VHS", 10}, {"Cassette", 11}, {"Vinyl", 12}};
    const auto it = kMedia.find(medium);
    return it == kMedia.end() ? 0 : it->second;
}

// A field as the collection declares it. The code treats three values of Typ specially: 4 turns
// "true" into "ano" in the note, 10 holds a picture's id and 12 is a date written in parts.
struct TNPoleTellico {
    std::string Nazev;
    std::string Titulek;
    int32_t Typ = 0;
    int64_t Maximum = 5;  // of a rating
};

// One field of the entry being read: its values, each a row of columns (one for a plain value).
struct TNHodnotaPole {
    std::string Pole;
    std::vector<std::vector<std::string>> Radky;
    // Set when the value is taken for the record. Fields still without it at the end of the entry
    // are written into the note, so that their values are not lost.
    bool Pouzito = false;
};

// A loan as raw text, kept until all entries are read; Zaznam is the id of the entry it belongs
// to.
struct TNVypujcka {
    std::string Zaznam;
    std::string Jmeno;
    std::string Od;
    std::string Do;
    std::string Poznamka;
};

// One object reads one file: its state is not reset between runs, and Spust moves the finished
// batch out of it.
class Cteni {
public:
    explicit Cteni(zip_t* zip) : m_zip(zip) {}

    TNDavkaImportu Spust(ZdrojXml& zdroj) {
        const BezHlaseniXml ticho;
        // Substitution of entities is not asked for, so a reference arrives as a node of its own,
        // which Uzel refuses. No option lifts the built-in limits of libxml2 either.
        std::unique_ptr<xmlTextReader, ZavriReader> reader(
            xmlReaderForIO(CtiXml, ZavriXml, &zdroj, nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
        if (!reader) {
            return Odmitnuti("Soubor nelze číst.");
        }
        m_reader = reader.get();
        // Messages go nowhere: the refusal says in Czech what is wrong.
        xmlTextReaderSetStructuredErrorHandler(
            m_reader, [](void*, xmlErrorPtr) {}, nullptr);
        int r = 0;
        // The reader returns 1 for a node, 0 at the end and -1 on an error. The message is tested
        // first, so nothing more is read once a node has been refused.
        while (m_chyba.empty() && (r = xmlTextReaderRead(m_reader)) == 1) {
            Uzel();
        }
        if (m_chyba.empty() && (r < 0 || !m_konec)) {
            // libxml2 stops at its own limits too (an entity reference loop, say): the file
            // is refused all the same.
            m_chyba = zdroj.PrilisVelky ? "Soubor tellico.xml je větší, než import přijímá."
                                        : "Soubor XML je poškozený, neúplný nebo obsahuje konstrukce, které "
                                          "import nepřijímá.";
        }
        if (!m_chyba.empty()) {
            return Odmitnuti(m_chyba);
        }
        if (!m_typ) {
            return Odmitnuti("Soubor Tellico neobsahuje žádnou sbírku.");
        }
        // Both steps need the complete list of records. The count of changed values is copied
        // after them, because converting the texts of the loans uses m_prevod too.
        Vypujcky();
        if (!Obrazky()) {
            return Odmitnuti(m_chyba);
        }
        m_davka.Ok = true;
        m_davka.Format = "Tellico";
        m_davka.Zmeneno = m_prevod.Zmeneno;
        return std::move(m_davka);
    }

private:
    zip_t* m_zip;
    xmlTextReaderPtr m_reader = nullptr;
    std::string m_chyba;
    bool m_konec = false;
    int32_t m_typ = 0;  // the record kind of the collection
    int m_sbirek = 0;
    prevod::TNPrevod m_prevod;
    TNDavkaImportu m_davka;

    // An open element: the text directly in it, whether it has child elements, and the column
    // values its children have handed up to it.
    struct TNUroven {
        std::string Nazev;
        std::string Text;
        bool MaPotomky = false;
        std::vector<std::string> Sloupce;
    };
    // The open elements from the root down; the last index is the depth of the current one.
    // "tellico" is at 0, "collection" at 1, "entry" at 2, its fields at 3, single values of a list
    // at 4 and table columns at 5. Konec and HodnotaZaznamu rely on these numbers.
    std::vector<TNUroven> m_cesta;

    std::vector<TNPoleTellico> m_pole;
    bool m_vPoli = false;
    std::string m_prop;

    bool m_vZaznamu = false;
    std::string m_idZaznamu;
    std::vector<TNHodnotaPole> m_hodnoty;
    int64_t m_pocetHodnot = 0;
    std::unordered_map<std::string, size_t> m_zaznamy;  // Tellico's entry id -> record
    // Runs parallel to m_davka.Zaznamy: the same index is the same entry. PridejZaznam adds to
    // both together.
    std::vector<std::vector<std::string>> m_obrazkyZaznamu;
    // The picture ids named by the entries read so far; embedded pictures with other ids are not
    // collected or decoded.
    std::unordered_set<std::string> m_chteneObrazky;
    std::unordered_map<std::string, std::vector<uint8_t>> m_vlozeneObrazky;
    int64_t m_vlozeno = 0;
    std::string m_obrazek;

    std::string m_jmenoVypujcitele;
    TNVypujcka m_vypujcka;
    std::vector<TNVypujcka> m_vypujcky;

    TNDavkaImportu Odmitnuti(const std::string& text) {
        TNDavkaImportu v;
        v.Chyba = text;
        return v;
    }

    // A missing attribute and an empty one both give empty text. libxml2 returns an allocated
    // copy, which has to be released here; xmlFree accepts a null pointer.
    std::string Atribut(const char* nazev) {
        xmlChar* h = xmlTextReaderGetAttribute(m_reader, reinterpret_cast<const xmlChar*>(nazev));
        std::string s = h ? reinterpret_cast<const char*>(h) : "";
        xmlFree(h);
        return s;
    }

    // Whether the path of open elements ends with these names.
    bool Cesta(std::initializer_list<std::string_view> nazvy) const {
        // The sizes must be equal, so the names given are the whole path from the root, and an
        // element of the same name at another depth does not match.
        if (m_cesta.size() != nazvy.size()) {
            return false;
        }
        size_t i = 0;
        for (const std::string_view n : nazvy) {
            if (m_cesta[i++].Nazev != n) {
                return false;
            }
        }
        return true;
    }

    // Returns the first field declared under the name, or null for one the file does not declare,
    // so callers need their own default.
    const TNPoleTellico* Pole(std::string_view nazev) const {
        for (const TNPoleTellico& p : m_pole) {
            if (p.Nazev == nazev) {
                return &p;
            }
        }
        return nullptr;
    }

    // Text outside these places is dropped, which keeps the reading of large files small in
    // memory. The borrowers are accepted both beside the collection and inside it.
    bool SbiraText() const {
        return m_vZaznamu || m_vPoli || !m_obrazek.empty() ||
               Cesta({"tellico", "borrowers", "borrower", "loan"}) ||
               Cesta({"tellico", "collection", "borrowers", "borrower", "loan"});
    }

    void Uzel() {
        switch (xmlTextReaderNodeType(m_reader)) {
            case XML_READER_TYPE_ELEMENT:
                Zacatek();
                break;
            case XML_READER_TYPE_END_ELEMENT:
                Konec();
                break;
            case XML_READER_TYPE_TEXT:
            case XML_READER_TYPE_CDATA:
            // Indentation inside an entry may land here and is added to the text of a parent
            // element, so a parent is recognised by MaPotomky and not by an empty text.
            case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
                Text();
                break;
            case XML_READER_TYPE_ENTITY_REFERENCE:
                m_chyba = "Soubor XML obsahuje odkazy na entity, které import nepřijímá.";
                break;
            case XML_READER_TYPE_DOCUMENT_TYPE: {
                // Tellico names its DTD and declares nothing: declarations are what entity
                // expansion attacks are made of.
                const xmlNode* uzel = xmlTextReaderCurrentNode(m_reader);
                const auto* dtd = reinterpret_cast<const xmlDtd*>(uzel);
                // A DOCTYPE that merely names an external DTD has none of these three and passes.
                if (dtd && (dtd->children || dtd->entities || dtd->pentities)) {
                    m_chyba = "Soubor XML obsahuje deklarace DTD, které import nepřijímá.";
                }
                break;
            }
            default:
                break;
        }
    }

    void Text() {
        if (m_cesta.empty() || !SbiraText()) {
            return;
        }
        const xmlChar* h = xmlTextReaderConstValue(m_reader);
        const std::string_view t = h ? reinterpret_cast<const char*>(h) : "";
        std::string& text = m_cesta.back().Text;
        // Base64 takes four characters for three bytes, hence / 3 * 4, and the 4096 leaves room
        // for line breaks. The larger limit applies only inside a wanted picture. It is tested
        // before the text is added, so the buffer does not grow past it.
        const int64_t max = m_obrazek.empty() ? L::MaxTextu : L::MaxVelikostObrazku / 3 * 4 + 4096;
        if (static_cast<int64_t>(text.size() + t.size()) > max) {
            m_chyba = "Soubor obsahuje text delší, než import přijímá.";
            return;
        }
        text += t;
    }

    // Opens a level on m_cesta and then acts on its exact path. The depth is tested before the
    // push, so m_cesta is bounded as well.
    void Zacatek() {
        const int hloubka = xmlTextReaderDepth(m_reader);
        if (hloubka >= L::MaxHloubka) {
            m_chyba = "Soubor XML je vnořený hlouběji, než import přijímá.";
            return;
        }
        const xmlChar* h = xmlTextReaderConstLocalName(m_reader);
        const std::string nazev = h ? reinterpret_cast<const char*>(h) : "";
        const bool prazdny = xmlTextReaderIsEmptyElement(m_reader) == 1;
        if (m_cesta.empty()) {
            if (nazev != "tellico") {
                m_chyba = "Soubor není sbírka programu Tellico.";
                return;
            }
        } else {
            m_cesta.back().MaPotomky = true;
        }
        m_cesta.push_back({nazev, {}, false, {}});
        if (Cesta({"tellico", "collection"})) {
            if (++m_sbirek > 1) {
                m_chyba = "Soubor obsahuje více sbírek Tellico; import přijímá jednu.";
                return;
            }
            const std::string typ = Atribut("type");
            m_typ = typ == "2" ? TypKniha : typ == "3" ? TypVideo : typ == "4" ? TypAudio : 0;
            if (!m_typ) {
                m_chyba = "Sbírku Tellico typu „" + NazevTypu(typ) +
                          "“ nelze importovat; importovat lze sbírky knih, videa a hudby.";
                return;
            }
        } else if (Cesta({"tellico", "collection", "fields", "field"})) {
            // Pole() goes through this list one by one and PridejZaznam walks it for each entry,
            // so its length also bounds the work per entry.
            if (m_pole.size() >= 1000) {
                m_chyba = "Sbírka Tellico má více polí, než import přijímá.";
                return;
            }
            TNPoleTellico p;
            p.Nazev = Atribut("name");
            p.Titulek = Atribut("title");
            // A missing or non-numeric type becomes 0, which gets none of the special treatment.
            p.Typ = static_cast<int32_t>(Cislo(Atribut("type")).value_or(0));
            m_pole.push_back(std::move(p));
        } else if (Cesta({"tellico", "collection", "fields", "field", "prop"})) {
            m_vPoli = true;
            m_prop = Atribut("name");
        } else if (Cesta({"tellico", "collection", "entry"})) {
            // Tested as the entry opens, so an entry beyond the limit is refused before its values
            // are collected.
            if (m_davka.Zaznamy.size() >= static_cast<size_t>(TNMediaList::MaxZaznamu)) {
                m_chyba = "Sbírka má více než " + std::to_string(TNMediaList::MaxZaznamu) + " položek.";
                return;
            }
            m_vZaznamu = true;
            m_idZaznamu = Atribut("id");
            m_hodnoty.clear();
            m_pocetHodnot = 0;
        } else if (Cesta({"tellico", "collection", "images", "image"})) {
            const std::string id = Atribut("id");
            // A picture is collected when an entry read before it has named it, and just once per
            // id. Setting m_obrazek is what makes SbiraText and Text accept its long text.
            if (m_chteneObrazky.contains(id) && !m_vlozeneObrazky.contains(id)) {
                m_obrazek = id;
            }
        } else if (Cesta({"tellico", "borrowers", "borrower"}) ||
                   Cesta({"tellico", "collection", "borrowers", "borrower"})) {
            m_jmenoVypujcitele = Atribut("name");
        } else if (Cesta({"tellico", "borrowers", "borrower", "loan"}) ||
                   Cesta({"tellico", "collection", "borrowers", "borrower", "loan"})) {
            // The note stays empty here; it is the text of the element and is filled in when Konec
            // closes the loan.
            m_vypujcka = {
                Atribut("entryRef"), m_jmenoVypujcitele, Atribut("loanDate"), Atribut("dueDate"), {}};
        }
        // libxml2 reports no end for an element written as <x/>, so it is closed here. Otherwise
        // m_cesta would stay one level too deep for the rest of the file.
        if (prazdny && m_chyba.empty()) {
            Konec();
        }
    }

    // Decides by the depth of the element being closed and by which flag is on, then removes its
    // level. The early return on an error leaves the level in place, which does not matter, as
    // Spust reads no further node.
    void Konec() {
        if (m_cesta.empty()) {
            return;
        }
        const size_t hloubka = m_cesta.size() - 1;
        TNUroven& u = m_cesta.back();
        if (m_vZaznamu && hloubka == 2) {
            PridejZaznam();
            m_vZaznamu = false;
        } else if (m_vZaznamu && hloubka >= 3) {
            HodnotaZaznamu(hloubka);
        } else if (m_vPoli && hloubka == 4) {
            if (m_prop == "maximum" && !m_pole.empty()) {
                // The range 1 to 1000 matters beyond plausibility: PridejZaznam divides by this
                // value, so it must not be zero.
                if (const auto m = Cislo(u.Text); m && *m > 0 && *m <= 1000) {
                    m_pole.back().Maximum = *m;
                }
            }
            m_vPoli = false;
        } else if (!m_obrazek.empty() && hloubka == 3) {
            // A .tc archive names the picture here and holds it in images/.
            if (auto data = ZBase64(u.Text); data && !data->empty()) {
                m_vlozeno += static_cast<int64_t>(data->size());
                if (m_vlozeno > L::MaxObrazkuCelkem) {
                    m_chyba = "Obrázky sbírky jsou větší, než import přijímá.";
                    return;
                }
                m_vlozeneObrazky.emplace(m_obrazek, std::move(*data));
            }
            m_obrazek.clear();
        } else if (u.Nazev == "loan" && (Cesta({"tellico", "borrowers", "borrower", "loan"}) ||
                                         Cesta({"tellico", "collection", "borrowers", "borrower", "loan"}))) {
            m_vypujcka.Poznamka = u.Text;
            // Keeps no more loans than entries read so far, which bounds the list; an entry takes
            // one loan at most.
            if (m_vypujcky.size() < m_davka.Zaznamy.size()) {
                m_vypujcky.push_back(std::move(m_vypujcka));
            }
        }
        if (hloubka == 0) {
            m_konec = true;
        }
        m_cesta.pop_back();
    }

    // Finds the field or adds it at the end, so m_hodnoty keeps the order of first appearance,
    // which is also the order of the lines in the note. The reference holds until the next field
    // is added.
    TNHodnotaPole& Hodnota(const std::string& pole) {
        for (TNHodnotaPole& h : m_hodnoty) {
            if (h.Pole == pole) {
                return h;
            }
        }
        return m_hodnoty.emplace_back(TNHodnotaPole{pole, {}, false});
    }

    void PridejRadek(const std::string& pole, std::vector<std::string> radek) {
        // Counts the rows of all fields of the entry together; Zacatek sets the count back to 0
        // when an entry opens.
        if (++m_pocetHodnot > L::MaxHodnotZaznamu) {
            m_chyba = "Položka sbírky má více hodnot, než import přijímá.";
            return;
        }
        Hodnota(pole).Radky.push_back(std::move(radek));
    }

    // Within an entry Tellico writes a field as <name>value</name>, a field of several values
    // as <names><name>value</name>...</names>, a table's row as <name><column>...</column></name>
    // and a date as <name><year/><month/><day/></name>.
    void HodnotaZaznamu(size_t hloubka) {
        TNUroven& u = m_cesta.back();
        TNUroven& rodic = m_cesta[hloubka - 1];
        // Children close before their parent. In <genres><genre>Sci-fi</genre></genres> the inner
        // element adds the row "Sci-fi" to "genre" at depth 4; "genres" then has children but no
        // columns and adds nothing. For a table, each column at depth 5 is handed to its row,
        // which adds them as one row at depth 4.
        if (hloubka == 3) {
            if (!u.MaPotomky) {
                PridejRadek(u.Nazev, {u.Text});
            } else if (!u.Sloupce.empty()) {
                PridejRadek(u.Nazev, std::move(u.Sloupce));  // a date
            }
        } else if (hloubka == 4) {
            // A date field: so declared, or (in a file that leaves Tellico's default fields
            // undeclared) by its parts, which no field of several values is named after.
            const TNPoleTellico* pole = Pole(rodic.Nazev);
            // In an undeclared <cdate><year>2024</year></cdate> the year is part of a date, while
            // in <years><year>1999</year></years> it is one of several values, because the
            // parent's name is its own with an "s".
            const bool castData =
                (u.Nazev == "year" || u.Nazev == "month" || u.Nazev == "day") && rodic.Nazev != u.Nazev + "s";
            if ((pole && pole->Typ == 12) || (!pole && castData)) {
                rodic.Sloupce.push_back(u.Text);
            } else if (!u.MaPotomky) {
                PridejRadek(u.Nazev, {u.Text});
            } else {
                PridejRadek(u.Nazev, std::move(u.Sloupce));
            }
        } else if (hloubka == 5 && u.Nazev == "column") {
            rodic.Sloupce.push_back(u.Text);
        }
    }

    // Marks the field as used and returns it with at least one row, so callers may take Radky[0]
    // untested. A row itself may be empty. The pointer stays valid, as no field is added while the
    // record is being made.
    TNHodnotaPole* Vezmi(std::string_view pole) {
        for (TNHodnotaPole& h : m_hodnoty) {
            if (h.Pole == pole && !h.Radky.empty()) {
                h.Pouzito = true;
                return &h;
            }
        }
        return nullptr;
    }

    std::string Prvni(std::string_view pole) {
        const TNHodnotaPole* h = Vezmi(pole);
        return h && !h->Radky[0].empty() ? h->Radky[0][0] : std::string();
    }

    // Joins the first column of the rows and skips empty ones, so no separator is doubled: "A", ""
    // and "B" give "A, B".
    std::string Seznam(std::string_view pole, std::string_view oddelovac) {
        std::string s;
        if (const TNHodnotaPole* h = Vezmi(pole)) {
            for (const auto& radek : h->Radky) {
                if (!radek.empty() && !radek[0].empty()) {
                    s += s.empty() ? "" : oddelovac;
                    s += radek[0];
                }
            }
        }
        return s;
    }

    // A number that fits its field, or the value stays for the note.
    std::optional<int64_t> CisloPole(std::string_view pole, int64_t od, int64_t po) {
        TNHodnotaPole* h = Vezmi(pole);
        if (!h) {
            return std::nullopt;
        }
        const auto n = h->Radky[0].empty() ? std::nullopt : Cislo(h->Radky[0][0]);
        if (!n || *n < od || *n > po) {
            // Takes back the mark set by Vezmi, so that a value such as "cca 300" pages reaches
            // the note as it was written.
            h->Pouzito = false;
            return std::nullopt;
        }
        return n;
    }

    std::optional<TNDatumCas> RokPole(std::string_view pole) {
        TNHodnotaPole* h = Vezmi(pole);
        if (!h) {
            return std::nullopt;
        }
        const auto r = h->Radky[0].empty() ? std::nullopt : Rok(h->Radky[0][0]);
        if (!r) {
            // As in CisloPole, a year that cannot be read is released for the note.
            h->Pouzito = false;
        }
        return r;
    }

    TNString T8(std::string_view s) { return m_prevod.Text(s, 8); }

    // Builds the record from the collected values. Its steps depend on order: the kind is set
    // first, then the fields are taken, and what nobody took goes into the note.
    void PridejZaznam() {
        if (!m_chyba.empty()) {
            return;
        }
        TNPripravenyZaznam n;
        TNMediaItem& z = n.Zaznam;
        // Must come before Kniha, Video or Audio, which use the part of that kind without testing
        // that it is there.
        z.NastavTyp(m_typ);
        // The record starts without a year of release; the method of its kind sets the date if the
        // file gives a usable year.
        z.DatumVydani.Rok = 0;
        z.Nazev = T8(Prvni("title"));
        z.PuvodniNazev = T8(Prvni("origtitle"));
        z.Jazyk = T8(Seznam("language", ", "));
        z.ZemePuvodu = T8(Seznam("nationality", ", "));
        for (const char* pole : {"genre", "keyword"}) {
            if (const TNHodnotaPole* h = Vezmi(pole)) {
                for (const auto& radek : h->Radky) {
                    if (!radek.empty() && !radek[0].empty()) {
                        (pole[0] == 'g' ? n.Kategorie : n.KlicovaSlova).push_back(T8(radek[0]));
                    }
                }
            }
        }
        // Tellico's own rating field goes from 1 to 5 unless the file says otherwise.
        const TNPoleTellico* hodnoceni = Pole("rating");
        const int64_t maximum = hodnoceni ? hodnoceni->Maximum : 5;
        if (const auto r = CisloPole("rating", 0, maximum)) {
            // Rescaled to 0 to 100 with integer division: 4 of 5 gives 80, and 3 of 7 gives 42.
            z.Hodnoceni = static_cast<int32_t>(*r * 100 / maximum);
        }
        for (const char* nazev : {"id", "cdate", "mdate", "loaned"}) {
            // Taken only for the mark, so that these fields do not end up in the note.
            Vezmi(nazev);  // Tellico's own bookkeeping; a loan comes as its loan
        }
        if (m_typ == TypKniha) {
            Kniha(z);
        } else if (m_typ == TypVideo) {
            Video(z);
        } else {
            Audio(z);
        }
        std::vector<std::string> obrazky;
        // Takes one id from each picture field, up to the number of covers a record can have.
        // Adding it to m_chteneObrazky is what lets Zacatek collect the picture when its element
        // comes later.
        for (const TNPoleTellico& p : m_pole) {
            if (p.Typ != 10) {
                continue;
            }
            const std::string id = Prvni(p.Nazev);
            if (!id.empty() && obrazky.size() < static_cast<size_t>(TNMediaObaly::MaxPocet)) {
                obrazky.push_back(id);
                m_chteneObrazky.insert(id);
            }
        }
        z.Popis = m_prevod.Text(Prvni("plot"), 16);
        std::string poznamka = Prvni("comments");
        // Has to follow all the calls of Vezmi, since it writes out the fields without the mark.
        // Columns are joined by " - " and rows by "; ": an unused field titled "Série" with the
        // row "Nadace", "1" becomes the line "Série: Nadace - 1". A field without a title goes
        // under its name.
        for (const TNHodnotaPole& h : m_hodnoty) {
            if (h.Pouzito) {
                continue;
            }
            const TNPoleTellico* p = Pole(h.Pole);
            std::string hodnota;
            for (const auto& radek : h.Radky) {
                std::string r;
                for (const std::string& sloupec : radek) {
                    r += r.empty() ? "" : " - ";
                    r += p && p->Typ == 4 && sloupec == "true" ? "ano" : sloupec;
                }
                if (!r.empty()) {
                    hodnota += hodnota.empty() ? "" : "; ";
                    hodnota += r;
                }
            }
            if (!hodnota.empty()) {
                poznamka += poznamka.empty() ? "" : "\r\n";
                poznamka += (p && !p->Titulek.empty() ? p->Titulek : h.Pole) + ": " + hodnota;
            }
        }
        z.Poznamka = m_prevod.Text(poznamka, 16);
        // A value the database file cannot hold is refused here, not by the next save.
        TNVystup zkouska;
        if (!z.Uloz(zkouska)) {
            m_chyba = "Položka " + std::to_string(m_davka.Zaznamy.size() + 1) + ": " +
                      ZpravaHodnoty(zkouska.ChybaZapisu());
            return;
        }
        // The index is the place the record is about to take, so it must be read before the
        // push_back. Of two entries with the same id, emplace keeps the first for the loans. A
        // refused entry has returned before this point, so the three containers stay in step.
        m_zaznamy.emplace(m_idZaznamu, m_davka.Zaznamy.size());
        m_obrazkyZaznamu.push_back(std::move(obrazky));
        m_davka.Zaznamy.push_back(std::move(n));
    }

    void Kniha(TNMediaItem& z) {
        TNMediaKniha& k = *z.UpravKniha();
        z.Interpret = T8(Seznam("author", ", "));
        k.Nakladatelstvi = T8(Seznam("publisher", ", "));
        k.ISBN = T8(Prvni("isbn"));
        k.FormatKnihy = T8(Prvni("binding"));
        k.JmenoPrekladatele = T8(Seznam("translator", ", "));
        if (const auto s = CisloPole("pages", 1, 65535)) {
            k.PocetStran = static_cast<int32_t>(*s);
        }
        if (const auto v = CisloPole("edition", 1, 65535)) {
            k.CisloVydani = static_cast<int32_t>(*v);
        }
        const auto vydani = RokPole("pub_year");
        const auto original = RokPole("cr_year");
        if (vydani || original) {
            z.DatumVydani = vydani ? *vydani : *original;
        }
        if (original) {
            k.DatumVydaniOriginalu = *original;
        }
        z.MamShlednuto = Prvni("read") == "true";
    }

    void Video(TNMediaItem& z) {
        TNMediaVideo& v = *z.UpravVideo();
        z.Interpret = T8(Seznam("director", ", "));
        v.Producent = T8(Seznam("producer", ", "));
        v.Scenar = T8(Seznam("writer", ", "));
        v.Hudba = T8(Seznam("composer", ", "));
        v.Distributor = T8(Seznam("studio", ", "));
        if (const auto r = RokPole("year")) {
            z.DatumVydani = *r;
        }
        if (const auto d = CisloPole("running-time", 0, 100000)) {
            v.Delka = static_cast<int32_t>(*d);
        }
        if (const std::string medium = Prvni("medium"); !medium.empty()) {
            const int32_t i = v.Media.Pridej(T8(medium));
            // Pridej returns the index of the new medium, or a negative number when it was not
            // added; the type is then not set.
            if (i >= 0) {
                v.Media[i].TypMedia = TypMedia(medium);
            }
        }
        if (const TNHodnotaPole* h = Vezmi("cast")) {
            for (const auto& radek : h->Radky) {
                // Tested before a row is added, so exactly 500 actors pass without a message.
                // Beyond that the rest is left out with one line for the user, and the record
                // itself is still imported.
                if (v.Postavy.Pocet() >= 500) {
                    m_davka.Preskoceno.push_back("„" + Prvni("title") + "“: herci nad 500 vynecháni.");
                    break;
                }
                const int32_t i = v.Postavy.Pridej();
                if (i < 0) {
                    break;
                }
                TNMediaVideoPostava& p = v.Postavy[i];
                // The first column is the actor and the second the role; a row without one of them
                // leaves that text empty.
                p.Herec = T8(radek.empty() ? "" : radek[0]);
                p.Postava = T8(radek.size() > 1 ? radek[1] : "");
            }
        }
    }

    void Audio(TNMediaItem& z) {
        TNMediaAudio& a = *z.UpravAudio();
        z.Interpret = T8(Seznam("artist", ", "));
        a.Vydavatel = T8(Seznam("label", ", "));
        if (const auto r = RokPole("year")) {
            z.DatumVydani = *r;
        }
        const std::string medium = Prvni("medium");
        const TNHodnotaPole* stopy = Vezmi("track");
        // Without a medium and tracks no medium is added. Tracks alone still get one, with an
        // empty name, because a track has to belong to a medium.
        if (medium.empty() && !stopy) {
            return;
        }
        const int32_t i = a.Media.Pridej(T8(medium));
        if (i < 0) {
            return;
        }
        TNMediaAudioMedium& m = a.Media[i];
        m.TypMedia = TypMedia(medium);
        if (!stopy) {
            return;
        }
        for (const auto& radek : stopy->Radky) {
            if (m.Stopy.Pocet() >= 500) {
                m_davka.Preskoceno.push_back("„" + Prvni("title") + "“: stopy nad 500 vynechány.");
                break;
            }
            const int32_t j = m.Stopy.Pridej(T8(radek.empty() ? "" : radek[0]));
            if (j < 0) {
                break;
            }
            TNMediaAudioStopa& s = m.Stopy[j];
            // Tracks are numbered from 1 in the order of the file.
            s.Cislo = j + 1;
            s.Interpret = T8(radek.size() > 1 ? radek[1] : "");
            // "m:ss", or "h:mm:ss" for a long one.
            if (radek.size() > 2) {
                std::string_view delka = radek[2];
                int64_t sekundy = 0;
                bool ok = !delka.empty();
                // Each part multiplies what came before by 60: "3:45" gives 3 * 60 + 45 = 225
                // seconds, and "1:02:03" gives 3723, stored as 62 minutes and 3 seconds. A part
                // that is not a number ends the loop, and the track's length is left as it was.
                while (ok && !delka.empty()) {
                    const size_t k = delka.find(':');
                    const auto c = Cislo(delka.substr(0, k));
                    ok = c && *c >= 0 && *c < 100000;
                    sekundy = sekundy * 60 + c.value_or(0);
                    delka = k == std::string_view::npos ? std::string_view() : delka.substr(k + 1);
                }
                if (ok) {
                    // Minutes stop at 255, so a track of 300:00 is stored as 255:59 and counted
                    // among the changed values.
                    if (sekundy / 60 > 255) {
                        sekundy = 255 * 60 + 59;
                        ++m_prevod.Zmeneno;
                    }
                    s.DelkaMinuty = static_cast<int32_t>(sekundy / 60);
                    s.DelkaSekundy = static_cast<int32_t>(sekundy % 60);
                }
            }
        }
    }

    // Runs when the whole document has been read, so a loan finds its entry wherever the two stood
    // in the file. One without a known entry, a readable loan date or a borrower's name is left
    // out and listed for the user.
    void Vypujcky() {
        for (const TNVypujcka& v : m_vypujcky) {
            const auto it = m_zaznamy.find(v.Zaznam);
            const auto od = DatumIso(v.Od);
            if (it == m_zaznamy.end() || !od || v.Jmeno.empty()) {
                m_davka.Preskoceno.push_back("Výpůjčka „" + v.Jmeno + "“: neúplná, vynechána.");
                continue;
            }
            TNPripravenyZaznam& n = m_davka.Zaznamy[it->second];
            // The first loan listed for an entry is the one kept.
            if (n.Pujcka) {
                continue;  // Tellico lends an entry to one borrower at a time
            }
            TNMediaPujcka p;
            p.CeleJmeno = m_prevod.Text(v.Jmeno, 16);
            p.PujcenoDne = *od;
            // Without a due date the loan is due the day it was lent, as a new loan page has it.
            p.MaVratitDne = DatumIso(v.Do).value_or(*od);
            p.Poznamka = T8(v.Poznamka);
            n.Pujcka = std::move(p);
        }
    }

    // The pictures the entries name: from the archive, looked up by name there (never used as
    // a path), or decoded from the XML.
    bool Obrazky() {
        int64_t celkem = 0;
        // Keeps what was unpacked, so a picture shared by several entries is read from the archive
        // once. Pointers into the map stay valid as it grows. The total below still counts each
        // use, because each record gets its own copy of the bytes.
        std::unordered_map<std::string, std::vector<uint8_t>> zeZipu;
        for (size_t i = 0; i < m_obrazkyZaznamu.size(); ++i) {
            for (const std::string& id : m_obrazkyZaznamu[i]) {
                const std::vector<uint8_t>* data = nullptr;
                if (const auto it = m_vlozeneObrazky.find(id); it != m_vlozeneObrazky.end()) {
                    data = &it->second;
                } else if (const auto z = zeZipu.find(id); z != zeZipu.end()) {
                    data = &z->second;
                } else if (m_zip && JeBezpecnyNazevObalu(id)) {
                    std::vector<uint8_t> bajty;
                    const int vysledek = ZeZipu("images/" + id, bajty);
                    // A damaged or oversized picture refuses the whole import, while one that is
                    // merely absent is reported and skipped.
                    if (vysledek < 0) {
                        return false;
                    }
                    if (vysledek > 0) {
                        data = &zeZipu.emplace(id, std::move(bajty)).first->second;
                    }
                }
                const std::string nazev = m_davka.Zaznamy[i].Zaznam.Nazev.Utf8();
                if (!data) {
                    m_davka.Preskoceno.push_back("„" + nazev + "“: obrázek " + id + " v souboru chybí.");
                    continue;
                }
                // Told now, so that the preview lists it, and its bytes are not kept.
                if (const std::string_view druh = DruhObrazku(*data); !druh.empty()) {
                    m_davka.Preskoceno.push_back("„" + nazev + "“: obrázek " + id +
                                                 ZpravaJinehoFormatu(druh));
                    continue;
                }
                celkem += static_cast<int64_t>(data->size());
                if (celkem > L::MaxObrazkuCelkem) {
                    m_chyba = "Obrázky sbírky jsou větší, než import přijímá.";
                    return false;
                }
                m_davka.Zaznamy[i].Obaly.push_back({id, *data});
            }
        }
        return true;
    }

    // 1 read, 0 not in the archive, -1 refused (m_chyba says why).
    int ZeZipu(const std::string& nazev, std::vector<uint8_t>& data) {
        const zip_int64_t index = zip_name_locate(m_zip, nazev.c_str(), 0);
        zip_stat_t stat;
        // An entry whose size the archive does not state is treated like one that is not there.
        if (index < 0 || zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            return 0;
        }
        // The stated size is tested before the buffer of that size is allocated.
        if (stat.size > static_cast<zip_uint64_t>(L::MaxVelikostObrazku)) {
            m_chyba = "Obrázek " + nazev + " v archivu je větší, než import přijímá.";
            return -1;
        }
        std::unique_ptr<zip_file_t, ZavriZip> soubor(
            zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0));
        data.resize(static_cast<size_t>(stat.size));
        // One byte more than stated shows an archive whose sizes lie.
        std::vector<uint8_t> navic(1);
        // The extra read must return 0. It also makes libzip reach the end of the entry, where a
        // wrong checksum shows as an error.
        if (!soubor ||
            zip_fread(soubor.get(), data.data(), data.size()) != static_cast<zip_int64_t>(data.size()) ||
            zip_fread(soubor.get(), navic.data(), 1) != 0) {
            m_chyba = "Obrázek " + nazev + " v archivu je poškozený.";
            return -1;
        }
        return 1;
    }
};

TNDavkaImportu Odmitni(const std::string& text) {
    TNDavkaImportu v;
    v.Chyba = text;
    return v;
}

// Takes over the source. An archive that opens owns it and releases it when closed; when opening
// fails it still belongs to this function, hence the zip_source_free.
TNDavkaImportu ZeZipu(zip_source_t* zdroj) {
    zip_error_t chyba;
    zip_error_init(&chyba);
    std::unique_ptr<zip_t, ZavriZip> zip(zip_open_from_source(zdroj, ZIP_RDONLY | ZIP_CHECKCONS, &chyba));
    zip_error_fini(&chyba);
    if (!zip) {
        zip_source_free(zdroj);
        return Odmitni("Archiv sbírky Tellico je poškozený.");
    }
    // Tested before anything is looked up or unpacked.
    if (zip_get_num_entries(zip.get(), 0) > L::MaxPolozekZipu) {
        return Odmitni("Archiv sbírky Tellico má více souborů, než import přijímá.");
    }
    const zip_int64_t index = zip_name_locate(zip.get(), "tellico.xml", 0);
    if (index < 0) {
        return Odmitni("V archivu chybí soubor tellico.xml: nejde o sbírku programu Tellico.");
    }
    zip_stat_t stat;
    // Refuses early by the stated size. That number may be missing or untrue, so ZdrojXml counts
    // the bytes actually read as well.
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_SIZE) && stat.size > static_cast<zip_uint64_t>(L::MaxVelikostXml)) {
        return Odmitni("Soubor tellico.xml je větší, než import přijímá.");
    }
    // Declared after the archive, so it is closed before it: destructors run in reverse order.
    std::unique_ptr<zip_file_t, ZavriZip> soubor(
        zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
    if (!soubor) {
        return Odmitni("Archiv sbírky Tellico je poškozený.");
    }
    ZdrojZip xml(soubor.get());
    TNDavkaImportu davka = Cteni(zip.get()).Spust(xml);
    // A stream cut short or failing its checksum shows only at its end.
    if (davka.Ok && zip_file_get_error(soubor.get())->zip_err != ZIP_ER_OK) {
        return Odmitni("Archiv sbírky Tellico je poškozený.");
    }
    return davka;
}

}  // namespace

// A quick look at the first bytes: a zip signature, or "<" after an optional BOM and white space.
// True means only that reading is worth trying, as another zip or XML file passes too and is
// refused later by its content.
bool MuzeBytTellico(std::span<const uint8_t> zacatek) noexcept {
    const std::string_view s(reinterpret_cast<const char*>(zacatek.data()), zacatek.size());
    if (s.starts_with(kZipMagic)) {
        return true;
    }
    size_t i = s.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) {
        ++i;
    }
    return i < s.size() && s[i] == '<';
}

TNDavkaImportu NactiTellico(std::span<const uint8_t> obsah) {
    const std::string_view s(reinterpret_cast<const char*>(obsah.data()), obsah.size());
    if (s.starts_with(kZipMagic)) {
        zip_error_t chyba;
        zip_error_init(&chyba);
        // The 0 tells libzip not to free the buffer. It reads from it in place, so obsah must stay
        // valid until the function returns.
        zip_source_t* zdroj = zip_source_buffer_create(obsah.data(), obsah.size(), 0, &chyba);
        zip_error_fini(&chyba);
        if (!zdroj) {
            return Odmitni("Archiv sbírky Tellico nelze číst.");
        }
        return ZeZipu(zdroj);
    }
    ZdrojPamet xml(obsah);
    return Cteni(nullptr).Spust(xml);
}

TNDavkaImportu NactiTellico(const std::filesystem::path& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    char zacatek[4] = {};
    // A file shorter than four bytes fails here too and gets the same message.
    if (!vstup.is_open() || !vstup.read(zacatek, 4)) {
        return Odmitni("Soubor nelze přečíst.");
    }
    if (std::string_view(zacatek, 4) == kZipMagic) {
        // libzip opens the file again by its path, so this handle is no longer needed.
        vstup.close();
        zip_error_t chyba;
        zip_error_init(&chyba);
        // Offset 0 and length -1 mean the whole file.
        zip_source_t* zdroj = zip_source_file_create(soubor.string().c_str(), 0, -1, &chyba);
        zip_error_fini(&chyba);
        if (!zdroj) {
            return Odmitni("Soubor nelze přečíst.");
        }
        return ZeZipu(zdroj);
    }
    // The four bytes read for the test belong to the XML, so the reading goes back to the start.
    vstup.seekg(0);
    ZdrojSoubor xml(vstup);
    TNDavkaImportu davka = Cteni(nullptr).Spust(xml);
    if (davka.Ok && vstup.bad()) {
        return Odmitni("Soubor nelze přečíst.");
    }
    return davka;
}

}  // namespace diskotar
