/*
 * Turns the catalogue into JSON, either as one tree or as a stream of text. The field descriptions
 * in pole call a Zapisovac once for each field, and it files the value under the given key; nested
 * objects and lists get a writer of their own. Header and records are built apart, so that
 * ZapisJson can hold the small header whole and build, print and drop one record at a time. Its
 * hand-written punctuation and indentation must match what dump(2) yields for the tree from
 * DatabazeNaJson.
 */
#include "catalogue/ExportJson.h"

#include <numeric>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PopisPoli.h"
#include "core/Base64.h"
#include "core/Cp1250.h"

namespace diskotar {

namespace {

using json::Ciselniky;
using json::Druhy;
using json::UlozeneSady;
using pole::Od;
using pole::Sirka;

// The document walks the descriptions of catalogue/PopisPoli.h. JSON has no layout
// versions: every field is present, so the version marks are ignored.
class Zapisovac {
public:
    // Keeps keys in insertion order, so the order of calls made on the writer is the order of
    // fields in the output.
    Json Objekt_ = Json::object();

    int32_t Verze() const noexcept { return pole::KazdaVerze; }
    void Cislo(const char* k, int32_t h, Sirka, Od = {}) { Objekt_[k] = h; }
    // The last two arguments are dropped: the number is written in every case, so the set of keys
    // does not depend on them.
    void CisloKdyz(const char* k, int32_t h, Sirka s, bool, int32_t) { Cislo(k, h, s); }
    void Bajt(const char* k, uint8_t h) { Objekt_[k] = h; }
    void Bool(const char* k, bool h, Od = {}) { Objekt_[k] = h; }
    // The conversion is required, not cosmetic: dump() throws on a string that is not valid UTF-8.
    // Binarni uses Base64 for the same reason.
    void Text(const char* k, const TNString& t, int, Od = {}) { Objekt_[k] = cp1250::DoUtf8(t.Pohled()); }
    void Binarni(const char* k, const TNString& t, int) { Objekt_[k] = base64::Zakoduj(t.Pohled()); }
    void Datum(const char* k, const TNDatumCas& d) { Objekt_[k] = d.TextDatum(); }
    void DatumCas(const char* k, const TNDatumCas& d) { Objekt_[k] = d.TextDatumCas(); }
    void Cisla(const char* k, const std::vector<int32_t>& v) { Objekt_[k] = v; }

    // A fresh writer collects the nested fields, so their keys cannot overwrite equal names in the
    // parent.
    template <class T, class F>
    void Objekt(const char* k, const T& o, F popis) {
        Zapisovac z;
        popis(z, o);
        Objekt_[k] = std::move(z.Objekt_);
    }
    template <class T, class F>
    void Objekty(const char* k, std::span<const T> prvky, F popis) {
        // Starts as an array, so an empty range is written as [] and not as null.
        Json a = Json::array();
        for (const T& p : prvky) {
            Zapisovac z;
            popis(z, p);
            a.push_back(std::move(z.Objekt_));
        }
        Objekt_[k] = std::move(a);
    }
    // Needed because T cannot be deduced for a span parameter from a vector argument.
    template <class T, class F>
    void Objekty(const char* k, const std::vector<T>& prvky, F popis) {
        Objekty(k, std::span<const T>(prvky), popis);
    }
    template <class T>
    void Kolekce(const char* k, const TNKolekce<T>& kolekce, Od = {}) {
        Objekty(k, kolekce.Polozky, [](auto& w, auto& x) { pole::Popis(w, x); });
    }

    // A part the record does not have leaves its key out altogether; no null is written for it.
    void CastDruhu(const TNMediaItem& z) {
        if (z.Audio()) {
            Objekt(Druhy[0], *z.Audio(), [](auto& w, auto& x) { pole::Popis(w, x); });
        }
        if (z.Video()) {
            Objekt(Druhy[1], *z.Video(), [](auto& w, auto& x) { pole::Popis(w, x); });
        }
        if (z.Kniha()) {
            Objekt(Druhy[2], *z.Kniha(), [](auto& w, auto& x) { pole::Popis(w, x); });
        }
    }
};

// The header, the column sets, the loans and the code lists: everything but the records.
Json HlavickaNaJson(const TNMediaList& db) {
    Zapisovac z;
    z.Cislo("Verze", db.Verze, Sirka::U16);
    z.Text("Aplikace", db.Aplikace, 8);
    z.DatumCas("Vytvorena", db.Vytvorena);
    z.DatumCas("Ulozena", db.Ulozena);
    z.Text("NazevDatabaze", db.NazevDatabaze, 8);
    z.Text("Vlastnik", db.Vlastnik, 8);
    z.Bool("ChranenaHeslem", db.ChranenaHeslem);
    z.Bool("HesloNastaveno", !db.Heslo.Prazdny());
    z.Text("PoznamkaDatabaze", db.PoznamkaDatabaze, 16);
    z.Cislo("DalsiID", db.DalsiID, Sirka::I32);
    // The span takes the first UlozeneSady sets without a check, so db.Sloupce must hold at least
    // that many.
    z.Objekty("Sloupce", std::span<const TNSloupce>(db.Sloupce.data(), UlozeneSady),
              [](auto& w, auto& x) { pole::PopisSadySloupcu(w, x); });
    z.Objekt("Pujcky", db.Pujcky, [](auto& w, auto& x) { pole::PopisPujcek(w, x); });
    // Paired by index with json::Ciselniky; the two orders must agree, or a list lands under
    // another list's name.
    const TNCiselnik* ciselniky[] = {&db.Kategorie, &db.KlicovaSlova, &db.Regiony, &db.Zvuky, &db.Titulky};
    for (int i = 0; i < 5; ++i) {
        z.Objekt(Ciselniky[i], *ciselniky[i], [](auto& w, auto& x) { pole::PopisCiselniku(w, x); });
    }
    // The explicit move matters: a member of a local object is not moved from automatically on
    // return, so the tree would be copied.
    return std::move(z.Objekt_);
}

Json ZaznamNaJson(const TNMediaItem& zaznam) {
    Zapisovac z;
    pole::Popis(z, zaznam);
    return std::move(z.Objekt_);
}

// A value's pretty form placed at a deeper level: JSON strings hold no raw line
// breaks, so every line break is one of the layout.
std::string Odsad(const std::string& text, std::string_view odsazeni) {
    // The first line gets no indentation, since the caller has already placed it. With four
    // spaces, a field that stood at column 2 moves to 6 and the closing brace from 0 to 4.
    std::string s;
    s.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        s += c;
        if (c == '\n') {
            s += odsazeni;
        }
    }
    return s;
}

}  // namespace

Json DatabazeNaJson(const TNMediaList& db) {
    Json j = HlavickaNaJson(db);
    Json zaznamy = Json::array();
    for (const TNMediaItem& z : db.Zaznamy) {
        zaznamy.push_back(ZaznamNaJson(z));
    }
    // Records go in last; ZapisJson relies on that position when it writes them after all the
    // header keys.
    j[json::Zaznamy] = std::move(zaznamy);
    return j;
}

void ZapisJson(const TNMediaList& db, std::ostream& vystup) {
    std::vector<int32_t> vsechny(db.Zaznamy.size());
    std::iota(vsechny.begin(), vsechny.end(), 0);
    (void)ZapisJson(db, vsechny, vystup);
}

bool ZapisJson(const TNMediaList& db, std::span<const int32_t> zaznamy, std::ostream& vystup,
               const std::function<bool(int64_t, int64_t)>& prubeh) {
    // The same text as DatabazeNaJson(db).dump(2), written record by record.
    const Json hlavicka = HlavickaNaJson(db);
    vystup << '{';
    for (const auto& [klic, hodnota] : hlavicka.items()) {
        // The comma can follow every header entry because the records array comes after the last
        // one. Dumping the key as a JSON value adds its quotes and escapes.
        vystup << "\n  " << Json(klic).dump() << ": " << Odsad(hodnota.dump(2), "  ") << ',';
    }
    vystup << "\n  \"" << json::Zaznamy << "\": [";
    const auto celkem = static_cast<int64_t>(zaznamy.size());
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        // Stopping here leaves the array and the outer object open, so the text written so far
        // does not parse. With 1500 records the calls report 0 and 1024, then 1500 at the end.
        if (prubeh && i % 1024 == 0 && !prubeh(static_cast<int64_t>(i), celkem)) {
            return false;
        }
        vystup << (i > 0 ? ",\n    " : "\n    ")
               << Odsad(ZaznamNaJson(db.Zaznamy[static_cast<size_t>(zaznamy[i])]).dump(2), "    ");
    }
    // dump(2) prints an empty array as [] on one line, so the closing bracket gets its own line
    // only when there were records.
    vystup << (zaznamy.empty() ? "]" : "\n  ]") << "\n}\n";
    return !prubeh || prubeh(celkem, celkem);
}

}  // namespace diskotar
