/*
 * Fills a TNMediaList from a JSON document and turns whatever is wrong with the document into one
 * Czech message. JsonNaDatabazi resets the database and starts the parser, whose callback in
 * CtenarZaznamu converts each finished record and discards its JSON. The rest of the document then
 * goes through Ctenar, a reader of one JSON object that the field descriptions drive, with a fresh
 * reader for each nested object. A Cesta chain follows the descent so that a message can name the
 * exact place. Refusals anywhere below are thrown as ChybaDokumentu and caught only in
 * JsonNaDatabazi, which also handles running out of memory.
 */
#include "tools/JsonDatabaze.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <new>
#include <ostream>
#include <span>
#include <vector>

#include "catalogue/PopisPoli.h"
#include "core/Base64.h"
#include "core/Cp1250.h"
#include "core/TNCommon.h"

namespace diskotar::nastroj {

namespace {

using pole::Od;
using pole::Sirka;

// The JSON accepts exactly what the file's width holds.
int64_t Minimum(Sirka s) {
    // Only the 32-bit width is signed; the one and two byte widths start at 0, so -1 is refused
    // for them.
    return s == Sirka::I32 ? INT32_MIN : 0;
}
int64_t Maximum(Sirka s) {
    switch (s) {
        case Sirka::U8:
            return 255;
        case Sirka::U16:
            return 65535;
        case Sirka::I32:
            break;
    }
    return INT32_MAX;
}

// The document walks the descriptions of catalogue/PopisPoli.h; JSON has no
// layout versions: every field is present, so the version marks are ignored.

using json::Ciselniky;
using json::Druhy;
using json::UlozeneSady;
using json::Zaznamy;

// --- JSON to model ---

struct ChybaDokumentu {
    // The finished message, which JsonNaDatabazi passes on unchanged as the Chyba of its result.
    std::string Zprava;
};

// The JSON path of a value, built only when a message needs it.
struct Cesta {
    // Points to the parent step, which lives in a caller's frame, so a Cesta must not outlive the
    // call that built it. The root step has no parent and an empty Klic.
    const Cesta* Rodic = nullptr;
    std::string_view Klic;
    // A value of 0 or more marks a list element and Klic is then ignored; -1 marks a step by key.
    int64_t Index = -1;

    // Builds the text from the root down by recursion. Root, key "Sloupce", index 2 gives
    // "Sloupce[2]"; the root adds nothing, and the dot is left out while the text is still empty,
    // so top-level keys carry no leading dot.
    std::string Text() const {
        std::string s = Rodic ? Rodic->Text() : std::string();
        if (Index >= 0) {
            s += '[' + std::to_string(Index) + ']';
        } else {
            if (!s.empty()) {
                s += '.';
            }
            s += Klic;
        }
        return s;
    }
};

// Fills %1, %2 and %3 with a, b and c in one pass. Inserted text is not scanned again, so a key
// from the document that itself contains "%2" is shown as written. A percent sign followed by
// anything else is copied.
std::string Formatuj(const char* vzor, const std::string& a, const std::string& b = {},
                     const std::string& c = {}) {
    std::string s;
    for (const char* p = vzor; *p; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2' || p[1] == '3')) {
            s += p[1] == '1' ? a : p[1] == '2' ? b : c;
            ++p;
        } else {
            s += *p;
        }
    }
    return s;
}

// The path fills %1, b fills %2 and d fills %3; patterns passed here have to number their places
// that way. The path text is put together only at this point, so successful reads never pay for
// it.
[[noreturn]] void Odmitni(const char* vzor, const Cesta& c, const std::string& b = {},
                          const std::string& d = {}) {
    throw ChybaDokumentu{Formatuj(vzor, c.Text(), b, d)};
}

const char* NazevTypu(const Json& h) {
    switch (h.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "logická hodnota";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "celé číslo";
        case Json::value_t::number_float:
            return "desetinné číslo";
        case Json::value_t::string:
            return "text";
        case Json::value_t::array:
            return "seznam";
        case Json::value_t::object:
            return "objekt";
        default:
            return "jiná hodnota";
    }
}

[[noreturn]] void ChybnyTyp(const Json& h, const Cesta& c, const char* ocekavany) {
    Odmitni("Pole %1 má chybný typ: očekává se %2, je tam %3.", c, ocekavany, NazevTypu(h));
}

// The Unicode code point of the UTF-8 character at pozice (the text is valid UTF-8:
// the JSON parser checks every string).
char32_t ZnakNa(std::string_view utf8, size_t pozice) {
    // The lead byte gives the count n of continuation bytes and the mask for its own bits; each
    // continuation byte adds six more. For C4 8D, n is 1, C4 & 1F is 4, and 4 << 6 | 0D gives
    // U+010D.
    const auto b0 = static_cast<uint8_t>(utf8[pozice]);
    const int n = b0 < 0x80 ? 0 : b0 < 0xE0 ? 1 : b0 < 0xF0 ? 2 : 3;
    char32_t c = n == 0 ? b0 : n == 1 ? (b0 & 0x1F) : n == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k <= n && pozice + static_cast<size_t>(k) < utf8.size(); ++k) {
        c = (c << 6) | (static_cast<uint8_t>(utf8[pozice + static_cast<size_t>(k)]) & 0x3F);
    }
    return c;
}

// "D.M.Y" or "D.M.Y H:M:S" with the parts as the file stores them: day, month,
// hour, minute and second one byte each, the year two bytes. No calendar check:
// the file keeps dates as they were read, and the dump shows them so.
bool CtiCast(std::string_view& s, size_t maxCifer, uint32_t maximum, char oddelovac, uint16_t& cil) {
    // The loop takes at most one digit more than allowed. That is enough to see that a number is
    // too long, and it keeps v far from overflow: the longest part is the year, so at most six
    // digits are read.
    size_t n = 0;
    uint32_t v = 0;
    while (n < s.size() && n < maxCifer + 1 && s[n] >= '0' && s[n] <= '9') {
        v = v * 10 + static_cast<uint32_t>(s[n] - '0');
        ++n;
    }
    // Catches an empty part, too many digits and too large a value: with three digits and a
    // maximum of 255, "1234" fails by length and "256" by value. Leading zeros pass while they fit
    // the digit count.
    if (n == 0 || n > maxCifer || v > maximum) {
        return false;
    }
    s.remove_prefix(n);
    // A separator of '\0' means that nothing is expected after the part; text left over is then
    // for CtiDatum to refuse.
    if (oddelovac != '\0') {
        if (s.empty() || s.front() != oddelovac) {
            return false;
        }
        s.remove_prefix(1);
    }
    cil = static_cast<uint16_t>(v);
    return true;
}

bool CtiDatum(std::string_view s, bool sCasem, TNDatumCas& d) {
    // Work goes on in a copy, so a date that fails halfway leaves d as it was. Without a time, the
    // copy also carries over the hour, minute and second that d already had.
    TNDatumCas x = d;
    // Each call cuts its part off the front of s, so the order of the calls is the order of the
    // text, and && stops at the first bad part. The year ends with a space only when a time must
    // follow.
    bool ok = CtiCast(s, 3, 255, '.', x.Den) && CtiCast(s, 3, 255, '.', x.Mesic) &&
              CtiCast(s, 5, 65535, sCasem ? ' ' : '\0', x.Rok);
    if (ok && sCasem) {
        ok = CtiCast(s, 3, 255, ':', x.Hodina) && CtiCast(s, 3, 255, ':', x.Minuta) &&
             CtiCast(s, 3, 255, '\0', x.Sekunda);
    }
    // Anything left in s is refused, so "24.12.1999 18:05:00" does not pass as a date without
    // time, nor does a date with a trailing space.
    if (!ok || !s.empty()) {
        return false;
    }
    d = x;
    return true;
}

// Reads the fields of one JSON object as a description asks for them by key. A key that is absent
// leaves its field at the value it had, so defaults must be in place before reading; a key that is
// present must have the right type and range, or the whole document is refused. Once the
// description has run, Konec has to be called to catch keys nobody asked for.
class Ctenar {
public:
    Ctenar(const Json& objekt, const Cesta& cesta) : m_objekt(objekt), m_cesta(cesta) {
        // The root has no path to show, so a root that is a list or a bare value gets a message of
        // its own.
        if (!objekt.is_object()) {
            if (cesta.Rodic == nullptr && cesta.Index < 0) {
                throw ChybaDokumentu{std::string("Dokument JSON musí být objekt, je to ") +
                                     NazevTypu(objekt) + "."};
            }
            ChybnyTyp(objekt, cesta, "objekt");
        }
        m_klice.reserve(48);
    }

    // Every key of the object must have been asked for: an unknown key is most
    // likely a misspelt one, and silently dropping it would lose the user's data.
    void Konec() const {
        // Equal counts mean that every key was found, which settles the usual case without
        // comparing names. This relies on each key being asked for once per object: a second
        // successful lookup would be counted again and could hide an unknown key.
        if (m_nalezeno == m_objekt.size()) {
            return;
        }
        for (const auto& [klic, hodnota] : m_objekt.items()) {
            bool znamy = false;
            for (std::string_view k : m_klice) {
                znamy = znamy || k == klic;
            }
            if (!znamy) {
                Odmitni("Neznámé pole %1.", Cesta{&m_cesta, klic});
            }
        }
    }

    int32_t Verze() const noexcept { return pole::KazdaVerze; }
    // The range check in CeleCislo comes before the cast, so narrowing to 32 bits loses nothing.
    void Cislo(const char* k, int32_t& h, Sirka s, Od = {}) {
        if (const Json* j = Najdi(k)) {
            h = static_cast<int32_t>(CeleCislo(*j, Cesta{&m_cesta, k}, Minimum(s), Maximum(s)));
        }
    }
    // The condition and the substitute value are ignored here: the number is read whenever its key
    // is present.
    void CisloKdyz(const char* k, int32_t& h, Sirka s, bool, int32_t) { Cislo(k, h, s); }
    void Bajt(const char* k, uint8_t& h) {
        if (const Json* j = Najdi(k)) {
            h = static_cast<uint8_t>(CeleCislo(*j, Cesta{&m_cesta, k}, 0, 255));
        }
    }
    // Only true and false are taken; the numbers 0 and 1 are refused as a wrong type.
    void Bool(const char* k, bool& h, Od = {}) {
        if (const Json* j = Najdi(k)) {
            if (!j->is_boolean()) {
                ChybnyTyp(*j, Cesta{&m_cesta, k}, "logická hodnota (true nebo false)");
            }
            h = j->get<bool>();
        }
    }
    void Text(const char* k, TNString& t, int bity, Od = {}) {
        const Json* j = Najdi(k);
        if (!j) {
            return;
        }
        const Cesta c{&m_cesta, k};
        if (!j->is_string()) {
            ChybnyTyp(*j, c, "text");
        }
        // Conversion comes before the length check in Uloz because the limit counts Windows-1250
        // bytes: "č" is two bytes in UTF-8 but one when stored. When a character has no
        // equivalent, pozice tells where it stands and the message names it.
        const std::string& utf8 = j->get_ref<const std::string&>();
        size_t pozice = 0;
        const auto bajty = cp1250::ZUtf8(utf8, &pozice);
        if (!bajty) {
            // The longest result, "U+10FFFF", takes nine bytes with its terminator.
            char znak[16];
            std::snprintf(znak, sizeof znak, "U+%04X", static_cast<unsigned>(ZnakNa(utf8, pozice)));
            Odmitni("Text pole %1 obsahuje znak %2, který kódování Windows-1250 neumí uložit.", c, znak);
        }
        Uloz(c, *bajty, bity, t);
    }
    void Binarni(const char* k, TNString& t, int bity) {
        const Json* j = Najdi(k);
        if (!j) {
            return;
        }
        const Cesta c{&m_cesta, k};
        if (!j->is_string()) {
            ChybnyTyp(*j, c, "text v kódování base64");
        }
        // The decoded bytes are stored as they are, with no change of encoding, and the length
        // limit applies to them rather than to the longer base64 text.
        const auto bajty = base64::Dekoduj(j->get_ref<const std::string&>());
        if (!bajty) {
            Odmitni("Pole %1 není platný zápis base64 (RFC 4648, se zarovnáním „=“).", c);
        }
        Uloz(c, *bajty, bity, t);
    }
    void Datum(const char* k, TNDatumCas& d) { CtiDatumPole(k, d, false); }
    void DatumCas(const char* k, TNDatumCas& d) { CtiDatumPole(k, d, true); }
    void Cisla(const char* k, std::vector<int32_t>& v) {
        const Json* j = Najdi(k);
        if (!j) {
            return;
        }
        const Cesta c{&m_cesta, k};
        if (!j->is_array()) {
            ChybnyTyp(*j, c, "seznam celých čísel");
        }
        // An empty list in the document empties v, while an absent key returns above and leaves v
        // alone.
        ZmenVelikost(v, j->size(), c);
        for (size_t i = 0; i < j->size(); ++i) {
            v[i] = static_cast<int32_t>(
                CeleCislo((*j)[i], Cesta{&c, {}, static_cast<int64_t>(i)}, INT32_MIN, INT32_MAX));
        }
    }

    template <class T, class F>
    void Objekt(const char* k, T& o, F popis) {
        if (const Json* j = Najdi(k)) {
            CtiObjekt(*j, Cesta{&m_cesta, k}, o, popis);
        }
    }
    template <class T, class F>
    void Objekty(const char* k, std::vector<T>& prvky, F popis) {
        const Json* j = Najdi(k);
        if (!j) {
            return;
        }
        const Cesta c{&m_cesta, k};
        if (!j->is_array()) {
            ChybnyTyp(*j, c, "seznam");
        }
        // The old elements are dropped first, so a field missing from an element gets its default
        // and not a value left from an earlier element at the same index.
        ZmenVelikost(prvky, j->size(), c);
        for (size_t i = 0; i < j->size(); ++i) {
            CtiObjekt((*j)[i], Cesta{&c, {}, static_cast<int64_t>(i)}, prvky[i], popis);
        }
    }
    // Only Polozky of the collection is read, from a plain JSON list; nothing else in the
    // collection is touched.
    template <class T>
    void Kolekce(const char* k, TNKolekce<T>& kolekce, Od = {}) {
        Objekty(k, kolekce.Polozky, [](auto& w, auto& x) { pole::Popis(w, x); });
    }
    // A list whose length the file fixes (the stored column sets).
    template <class T, class F>
    void PevneObjekty(const char* k, std::span<T> prvky, F popis) {
        const Json* j = Najdi(k);
        if (!j) {
            return;
        }
        const Cesta c{&m_cesta, k};
        if (!j->is_array()) {
            ChybnyTyp(*j, c, "seznam");
        }
        // The count is checked before any element is read. Elements are then read in place,
        // without a reset, so fields the document leaves out keep their present values.
        if (j->size() != prvky.size()) {
            Odmitni("Pole %1 musí mít právě %2 položek, má jich %3.", c, std::to_string(prvky.size()),
                    std::to_string(j->size()));
        }
        for (size_t i = 0; i < prvky.size(); ++i) {
            CtiObjekt((*j)[i], Cesta{&c, {}, static_cast<int64_t>(i)}, prvky[i], popis);
        }
    }

    // The kind part follows Typ, which the description reads first: the part of
    // the record's kind is created with its defaults, and a part of another kind
    // is refused rather than dropped.
    void CastDruhu(TNMediaItem& z) {
        z.NastavTyp(z.Typ);
        // All three part names are looked up whatever the type, so that a part of the wrong kind
        // gets the message below instead of Konec's unknown key. Druhy[i] belongs to type i + 1:
        // with Typ 2, an Audio part is found at i = 0 and refused because 2 is not 1.
        for (int i = 0; i < 3; ++i) {
            const Json* j = Najdi(Druhy[i]);
            if (!j) {
                continue;
            }
            const Cesta c{&m_cesta, Druhy[i]};
            if (z.Typ != i + 1) {
                Odmitni("Pole %1 nepatří k záznamu typu %2 (část Audio má typ 1, Video typ 2, Kniha typ 3).",
                        c, std::to_string(z.Typ));
            }
            if (z.Audio()) {
                CtiObjekt(*j, c, *z.UpravAudio(), [](auto& w, auto& x) { pole::Popis(w, x); });
            } else if (z.Video()) {
                CtiObjekt(*j, c, *z.UpravVideo(), [](auto& w, auto& x) { pole::Popis(w, x); });
            } else if (z.Kniha()) {
                CtiObjekt(*j, c, *z.UpravKniha(), [](auto& w, auto& x) { pole::Popis(w, x); });
            }
        }
    }

    // Returns the value under k, or null when the key is absent. The name is noted either way, as
    // Konec needs to know what was asked for. Only a view of it is kept, so k must stay alive as
    // long as the reader; literals and constant tables do.
    const Json* Najdi(const char* k) {
        m_klice.push_back(k);
        const auto& o = m_objekt.get_ref<const Json::object_t&>();
        // A dump lists the keys in the order of the description, so the next key is
        // nearly always the one asked for; the search is the fallback for hand-made files.
        if (m_kurzor < o.size()) {
            const auto it = o.begin() + static_cast<std::ptrdiff_t>(m_kurzor);
            if (it->first == k) {
                ++m_kurzor;
                ++m_nalezeno;
                return &it->second;
            }
        }
        // The cursor moves behind the key found here, so reading can go on in step from there.
        // With keys A, B, C asked for as A, C, B, the first is hit directly, C is found by search
        // and leaves the cursor at the end, and B is searched for again. A miss leaves the cursor
        // where it was, so an absent key does not disturb the ones after it.
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it->first == k) {
                m_kurzor = static_cast<size_t>(it - o.begin()) + 1;
                ++m_nalezeno;
                return &it->second;
            }
        }
        return nullptr;
    }

    // Each nested object gets its own reader, hence its own cursor and its own check for unknown
    // keys. Being static, it also serves CtenarZaznamu, which has no reader around it.
    template <class T, class F>
    static void CtiObjekt(const Json& j, const Cesta& c, T& o, F popis) {
        Ctenar r(j, c);
        popis(r, o);
        r.Konec();
    }

private:
    // Both references point to objects held by the caller; the path in particular is often a
    // temporary that lasts only for the CtiObjekt call.
    const Json& m_objekt;
    const Cesta& m_cesta;
    std::vector<std::string_view> m_klice;
    // Index of the key expected next, one behind the last one found.
    size_t m_kurzor = 0;
    size_t m_nalezeno = 0;

    // Accepts whole numbers only: 1.0 is a decimal number to the parser and is refused as a wrong
    // type. The caller gets a value that lies within minimum and maximum.
    static int64_t CeleCislo(const Json& j, const Cesta& c, int64_t minimum, int64_t maximum) {
        if (!j.is_number_integer()) {
            ChybnyTyp(j, c, "celé číslo");
        }
        bool vRozsahu;
        int64_t h = 0;
        if (j.is_number_unsigned()) {
            // Compared while still unsigned, since a value above the signed 64-bit range would
            // turn negative in the conversion. The minimum is not tested in this branch, which
            // holds because every caller passes a minimum of 0 or less. For a one-byte field, 300
            // fails here and -1 fails in the other branch.
            const auto u = j.get<uint64_t>();
            vRozsahu = u <= static_cast<uint64_t>(maximum);
            h = static_cast<int64_t>(vRozsahu ? u : 0);
        } else {
            h = j.get<int64_t>();
            vRozsahu = h >= minimum && h <= maximum;
        }
        if (!vRozsahu) {
            // The number is printed from the JSON value and not from h, which is 0 by now if an
            // unsigned value was too large.
            Odmitni("Hodnota %2 pole %1 je mimo rozsah, který soubor pojme (%3).", c, j.dump(),
                    std::to_string(minimum) + " až " + std::to_string(maximum));
        }
        return h;
    }

    // The common last step of Text and Binarni: bity selects the longest length allowed, and the
    // limit is checked before the string is assigned.
    static void Uloz(const Cesta& c, const std::string& bajty, int bity, TNString& t) {
        const int64_t maximum = TNString::MaxDelka(bity);
        if (static_cast<int64_t>(bajty.size()) > maximum) {
            Odmitni("Text pole %1 je příliš dlouhý: %2 bajtů ve Windows-1250, soubor pojme nejvýše %3 bajtů.",
                    c, std::to_string(bajty.size()), std::to_string(maximum));
        }
        if (!t.Prirad(std::string_view(bajty))) {
            Odmitni("Pro text pole %1 není dost paměti.", c);
        }
    }

    template <class T>
    static void ZmenVelikost(std::vector<T>& v, size_t n, const Cesta& c) {
        if (n > static_cast<size_t>(INT32_MAX)) {
            Odmitni("Seznam %1 je delší, než soubor pojme.", c);
        }
        try {
            // Clearing before resizing makes every element new, which the callers count on for
            // default values.
            v.clear();
            v.resize(n);
        } catch (const std::bad_alloc&) {
            Odmitni("Pro seznam %1 není dost paměti.", c);
        }
    }

    // Shared by Datum and DatumCas. The target changes only when the whole text is valid.
    void CtiDatumPole(const char* k, TNDatumCas& d, bool sCasem) {
        const Json* j = Najdi(k);
        if (!j) {
            return;
        }
        const Cesta c{&m_cesta, k};
        const char* tvar =
            sCasem ? "datum a čas ve tvaru „DD.MM.RRRR HH:MM:SS“" : "datum ve tvaru „DD.MM.RRRR“";
        if (!j->is_string()) {
            ChybnyTyp(*j, c, tvar);
        }
        if (!CtiDatum(j->get_ref<const std::string&>(), sCasem, d)) {
            Odmitni(
                "Pole %1 není platné %2 (den, měsíc, hodiny, minuty a sekundy nejvýše 255, rok nejvýše "
                "65535).",
                c, sCasem ? "datum a čas ve tvaru „DD.MM.RRRR HH:MM:SS“" : "datum ve tvaru „DD.MM.RRRR“");
        }
    }
};

// The parser keeps its own stack, but a deeply nested document still costs one
// value per level; no database needs more than a handful of levels.
constexpr int kMaxZanoreni = 64;

// Takes the records out of the document while it is parsed, one at a time, so
// that a document of a hundred thousand records never stands in memory as a
// whole: each record becomes a model record and its JSON is thrown away.
class CtenarZaznamu {
public:
    CtenarZaznamu(TNMediaList& db) : m_db(db) {}

    // Called by the parser for each event; returning false makes it drop the value just finished.
    // The root object starts at depth 0, its keys and their values come at depth 1, and the
    // elements of a top-level list at depth 2. So a record is taken at the object end of depth 2
    // while the list open at depth 1 is the record list.
    bool Udalost(int hloubka, Json::parse_event_t udalost, Json& hodnota) {
        using U = Json::parse_event_t;
        // Tested on the start events, before the deeper container is read. Depth counts from 0, so
        // 64 nested levels pass and the 65th is refused.
        if (hloubka >= kMaxZanoreni && (udalost == U::object_start || udalost == U::array_start)) {
            throw ChybaDokumentu{"Dokument JSON je zanořen hlouběji než do " + std::to_string(kMaxZanoreni) +
                                 " úrovní; databáze takový tvar nemá."};
        }
        if (hloubka == 0 && udalost == U::object_start) {
            m_korenJeObjekt = true;
        } else if (hloubka == 1 && m_korenJeObjekt) {
            if (udalost == U::key) {
                // The start of a list does not carry its name, so the last top-level key is
                // remembered for it.
                m_klic = hodnota.get<std::string>();
            } else if (udalost == U::array_start) {
                m_vZaznamech = m_klic == Zaznamy;
                // A second list would silently join the first; a document means one of them.
                if (m_vZaznamech && m_zaznamyVidene) {
                    throw ChybaDokumentu{std::string("Pole ") + Zaznamy + " je v dokumentu vícekrát."};
                }
                m_zaznamyVidene = m_zaznamyVidene || m_vZaznamech;
            } else if (udalost == U::array_end) {
                m_vZaznamech = false;
            }
        } else if (hloubka == 2 && m_vZaznamech) {
            if (udalost == U::object_end) {
                Zaznam(hodnota);
                // The record is already in the database; false removes its JSON, which is why the
                // list is empty once parsing ends.
                return false;
            }
            // A bare value or a nested list in place of a record. Every element before it was an
            // object and became a record, so the number of records so far is also the index of
            // this element.
            if (udalost == U::value || udalost == U::array_end) {
                const Cesta seznam{nullptr, Zaznamy};
                ChybnyTyp(hodnota, Cesta{&seznam, {}, static_cast<int64_t>(m_db.Zaznamy.size())}, "objekt");
            }
        }
        return true;
    }

private:
    TNMediaList& m_db;
    std::string m_klic;
    bool m_korenJeObjekt = false;
    bool m_vZaznamech = false;
    bool m_zaznamyVidene = false;

    void Zaznam(const Json& j) {
        const Cesta seznam{nullptr, Zaznamy};
        // Keeps the number of records within a signed 32-bit count.
        if (m_db.Zaznamy.size() >= static_cast<size_t>(INT32_MAX)) {
            Odmitni("Seznam %1 je delší, než soubor pojme.", seznam);
        }
        // The record is added first and filled in place, so its defaults are set before reading;
        // if reading fails, the partly filled record stays in the list and the whole load is
        // reported as failed.
        m_db.Zaznamy.emplace_back();
        Ctenar::CtiObjekt(j, Cesta{&seznam, {}, static_cast<int64_t>(m_db.Zaznamy.size() - 1)},
                          m_db.Zaznamy.back(), [](auto& w, auto& x) { pole::Popis(w, x); });
    }
};

}  // namespace

// Reads the whole document into db, whose previous content is discarded at the start. After a
// failure db may hold part of the document, so a caller has to look at Ok before using it.
TNVysledekJson JsonNaDatabazi(std::istream& text, TNMediaList& db) {
    TNVysledekJson v;
    db.NovaDatabaze();
    try {
        CtenarZaznamu zaznamy(db);
        Json dokument;
        try {
            // A ChybaDokumentu thrown in the callback is not a JSON library exception, so it
            // passes the two inner handlers and reaches the outer one with its message intact.
            dokument = Json::parse(text, [&zaznamy](int hloubka, auto udalost, Json& hodnota) {
                return zaznamy.Udalost(hloubka, udalost, hodnota);
            });
        } catch (const Json::parse_error& e) {
            v.Chyba = "Dokument JSON není platný: chyba zápisu na bajtu " + std::to_string(e.byte) + ".";
            // Must stay behind the parse_error handler, because parse_error derives from this type
            // and its byte position would be lost.
            return v;
        } catch (const Json::exception&) {
            v.Chyba = "Dokument JSON není platný: obsahuje číslo, které nelze přečíst.";
            return v;
        }

        // A named variable because the reader keeps a reference to it until Konec.
        const Cesta koren{};
        Ctenar r(dokument, koren);
        r.Cislo("Verze", db.Verze, Sirka::U16);
        // The width check has let through 0 to 65535; this narrows it to the two layouts. An
        // absent key leaves the value set by NovaDatabaze.
        if (db.Verze != 1 && db.Verze != 2) {
            throw ChybaDokumentu{"Pole Verze smí mít hodnotu 1 nebo 2 (zapisuje se vždy verze 2), je tam " +
                                 std::to_string(db.Verze) + "."};
        }
        r.Text("Aplikace", db.Aplikace, 8);
        r.DatumCas("Vytvorena", db.Vytvorena);
        // Noted separately because an absent key just leaves db.Ulozena unchanged, which the
        // caller could not tell from a date that was read.
        v.MaUlozenou = dokument.contains("Ulozena");
        r.DatumCas("Ulozena", db.Ulozena);
        r.Text("NazevDatabaze", db.NazevDatabaze, 8);
        r.Text("Vlastnik", db.Vlastnik, 8);
        r.Bool("ChranenaHeslem", db.ChranenaHeslem);
        // The model receives no such field from here; the flag is read so that its key counts as
        // known and for PotrebujeHeslo below.
        bool hesloNastaveno = false;
        r.Bool("HesloNastaveno", hesloNastaveno);
        r.Text("PoznamkaDatabaze", db.PoznamkaDatabaze, 16);
        r.Cislo("DalsiID", db.DalsiID, Sirka::I32);
        // Covers only the first UlozeneSady sets; any further ones in db.Sloupce are left alone.
        r.PevneObjekty("Sloupce", std::span<TNSloupce>(db.Sloupce.data(), UlozeneSady),
                       [](auto& w, auto& x) { pole::PopisSadySloupcu(w, x); });
        r.Objekt("Pujcky", db.Pujcky, [](auto& w, auto& x) { pole::PopisPujcek(w, x); });
        // The order must match the names in Ciselniky, since the two are paired by index; a swap
        // would load one list into another without an error.
        TNCiselnik* ciselniky[] = {&db.Kategorie, &db.KlicovaSlova, &db.Regiony, &db.Zvuky, &db.Titulky};
        for (int i = 0; i < 5; ++i) {
            r.Objekt(Ciselniky[i], *ciselniky[i], [](auto& w, auto& x) { pole::PopisCiselniku(w, x); });
        }
        // The records were taken while parsing; what is left is the emptied list.
        if (const Json* seznam = r.Najdi(Zaznamy); seznam && !seznam->is_array()) {
            // The callback collects records only from a list, so an object or a bare value under
            // this key gets through parsing and is refused here. The lookup also marks the key as
            // known for Konec.
            ChybnyTyp(*seznam, Cesta{&koren, Zaznamy}, "seznam");
        }
        // Has to follow the last lookup, or valid top-level keys would be reported as unknown.
        r.Konec();
        v.PotrebujeHeslo = db.ChranenaHeslem || hesloNastaveno;
    } catch (const ChybaDokumentu& e) {
        v.Chyba = e.Zprava;
        return v;
    } catch (const std::bad_alloc&) {
        v.Chyba = "Pro databázi z dokumentu JSON není dost paměti.";
        return v;
    }
    // Reached only when every step has passed; each failure returns earlier with Chyba filled in.
    v.Ok = true;
    return v;
}

}  // namespace diskotar::nastroj
