#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "catalogue/PoleSouboru.h"
#include "catalogue/PopisPoli.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"

// The binary form of the descriptions in PopisPoli.h: a reader, a writer and the
// smallest size of a block. Each is a plain template walked at compile time.
namespace diskotar::pole {

// Walks a block as CtenarPoli reads it and accepts exactly what that accepts, but builds
// nothing: a kind part is checked when its file is read and decoded only when asked for.
class OverovacPoli {
public:
    OverovacPoli(TNVstup& vstup, int32_t verze) noexcept : m_vstup(vstup), m_verze(verze) {}

    int32_t Verze() const noexcept { return m_verze; }
    bool Ok() const noexcept { return m_ok && !m_vstup.Preteceni(); }

    void Cislo(const char*, int32_t, Sirka s, Od od = {}) {
        if (Ma(od)) {
            m_vstup.NactiCislo(Bajtu(s));
        }
    }
    void Bajt(const char*, uint8_t) { m_vstup.NactiCislo(1); }
    void Bool(const char*, bool, Od od = {}) {
        if (Ma(od)) {
            m_vstup.NactiCislo(1);
        }
    }
    void Text(const char*, const TNString&, int bity, Od od = {}) {
        if (m_ok && Ma(od)) {
            m_ok = PreskocText(bity);
        }
    }
    void Binarni(const char*, const TNString&, int bity) {
        if (m_ok) {
            m_ok = PreskocText(bity);
        }
    }
    void Datum(const char*, const TNDatumCas&) { PreskocCisla(4); }
    void DatumCas(const char*, const TNDatumCas&) { PreskocCisla(7); }
    void Cisla(const char*, const std::vector<int32_t>&) {
        if (!m_ok) {
            return;
        }
        const int32_t pocet = m_vstup.NactiCislo(4);
        m_ok = !m_vstup.Preteceni() && m_vstup.MuzeObsahovat(pocet, 4) &&
               m_vstup.Vezmi(static_cast<size_t>(pocet) * 4).size() == static_cast<size_t>(pocet) * 4;
    }
    template <class T, class F>
    void Objekt(const char*, const T& o, F popis) {
        popis(*this, o);
    }
    template <class T>
    void Kolekce(const char*, const TNKolekce<T>&, Od od = {}) {
        if (!m_ok || !Ma(od)) {
            return;
        }
        // As TNKolekce::Nacti: a block of another version is passed over.
        if (m_vstup.NactiCislo(2) != 1) {
            m_ok = !m_vstup.Preteceni();
            return;
        }
        const int32_t pocet = m_vstup.NactiCislo(4);
        if (!m_vstup.MuzeObsahovat(pocet, T::MinVelikost)) {
            m_ok = false;
            return;
        }
        const T prvek{};
        for (int32_t i = 0; i < pocet && Ok(); ++i) {
            Popis(*this, prvek);
        }
        m_ok = Ok();
    }
    void CisloKdyz(const char*, int32_t, Sirka s, bool ulozeno, int32_t) {
        if (ulozeno) {
            m_vstup.NactiCislo(Bajtu(s));
        }
    }

private:
    TNVstup& m_vstup;
    int32_t m_verze;
    bool m_ok = true;

    bool Ma(Od od) const noexcept { return od.Verze <= 1 || m_verze >= od.Verze; }
    // As TNString::Nacti with a length prefix.
    bool PreskocText(int bity) {
        if (TNString::MaxDelka(bity) < 0) {
            return false;
        }
        const int32_t n = m_vstup.NactiCislo(bity / 8);
        return n >= 0 && m_vstup.Vezmi(static_cast<size_t>(n)).size() == static_cast<size_t>(n);
    }
    void PreskocCisla(size_t n) {
        for (size_t i = 0; i < n; ++i) {
            m_vstup.NactiCislo(1);
        }
    }
};

bool OverCastDruhu(TNVstup& vstup, int32_t typ);

// Reads a block of the given layout version. The first text, list or collection
// that fails stops the reading of those: they keep what they held. Numbers may
// still be read after it, which is harmless: the block is refused as a whole.
class CtenarPoli {
public:
    CtenarPoli(TNVstup& vstup, int32_t verze) noexcept : m_vstup(vstup), m_verze(verze) {}

    int32_t Verze() const noexcept { return m_verze; }
    bool Ok() const noexcept { return m_ok && !m_vstup.Preteceni(); }

    void Cislo(const char*, int32_t& h, Sirka s, Od od = {}) {
        h = Ma(od) ? m_vstup.NactiCislo(Bajtu(s)) : od.Vychozi;
    }
    void Bajt(const char*, uint8_t& h) { h = static_cast<uint8_t>(m_vstup.NactiCislo(1)); }
    void Bool(const char*, bool& h, Od od = {}) { h = Ma(od) && m_vstup.NactiBool(); }
    void Text(const char*, TNString& t, int bity, Od od = {}) {
        if (!m_ok) {
            return;
        }
        if (Ma(od)) {
            m_ok = t.Nacti(m_vstup, true, bity, true);
        } else {
            t.Vyprazdni();
        }
    }
    void Binarni(const char*, TNString& t, int bity) {
        if (m_ok) {
            m_ok = t.Nacti(m_vstup, true, bity, false);
        }
    }
    void Datum(const char*, TNDatumCas& d) { NactiDatum(m_vstup, d); }
    void DatumCas(const char*, TNDatumCas& d) { NactiDatumCas(m_vstup, d); }
    void Cisla(const char*, std::vector<int32_t>& seznam) {
        if (m_ok) {
            m_ok = NactiSeznamID(m_vstup, seznam);
        }
    }
    template <class T, class F>
    void Objekt(const char*, T& o, F popis) {
        popis(*this, o);
    }
    template <class T>
    void Kolekce(const char*, TNKolekce<T>& kolekce, Od od = {}) {
        if (!m_ok) {
            return;
        }
        if (Ma(od)) {
            m_ok = kolekce.Nacti(m_vstup);
        } else {
            kolekce.Vymaz();
        }
    }
    void CisloKdyz(const char*, int32_t& h, Sirka s, bool ulozeno, int32_t jinak) {
        h = ulozeno ? m_vstup.NactiCislo(Bajtu(s)) : jinak;
    }
    // A presence byte and the block for the three kinds, nothing at all for
    // another kind; an absent block leaves the defaults of the kind. From a reader
    // whose bytes can be had again the block is only checked, and kept as its range.
    void CastDruhu(TNMediaItem& z) {
        if (!m_ok) {
            return;
        }
        if (z.Typ >= TypAudio && z.Typ <= TypKniha && m_vstup.Zdroj()) {
            const uint64_t od = m_vstup.Pozice();
            m_ok = OverCastDruhu(m_vstup, z.Typ);
            if (m_ok) {
                z.NastavCastVSouboru(TNCastVSouboru{m_vstup.Zdroj(), od, m_vstup.Pozice() - od, z.Typ});
            }
            return;
        }
        try {
            z.NastavTyp(z.Typ);
        } catch (const std::bad_alloc&) {
            m_ok = false;
            return;
        }
        if (z.Typ >= TypAudio && z.Typ <= TypKniha && m_vstup.NactiBool()) {
            if (z.Audio()) {
                Popis(*this, *z.UpravAudio());
            } else if (z.Video()) {
                Popis(*this, *z.UpravVideo());
            } else {
                Popis(*this, *z.UpravKniha());
            }
        }
    }

private:
    TNVstup& m_vstup;
    int32_t m_verze;
    bool m_ok = true;

    // Written so that a field every version has costs no test.
    bool Ma(Od od) const noexcept { return od.Verze <= 1 || m_verze >= od.Verze; }
};

// Writes a block in the layout of the given version. A value the file cannot hold
// is refused by the stream under the field's name (or under jmeno when given: the
// entries of a code list are named by the list); the block then reports failure,
// as does any block written after a refusal into the same stream.
class ZapisovacPoli {
public:
    ZapisovacPoli(TNVystup& vystup, int32_t verze, const char* jmeno = nullptr) noexcept
        : m_vystup(vystup), m_verze(verze), m_jmeno(jmeno) {}

    int32_t Verze() const noexcept { return m_verze; }
    bool Ok() const noexcept { return !m_vystup.Chyba(); }

    void Cislo(const char* k, int32_t h, Sirka s, Od = {}) {
        if (s == Sirka::I32) {
            m_vystup.UlozCislo(h, 4);
        } else {
            m_vystup.UlozPole(h, Bajtu(s), Jmeno(k));
        }
    }
    void Bajt(const char*, uint8_t h) { m_vystup.UlozCislo(h, 1); }
    void Bool(const char*, bool h, Od = {}) { m_vystup.UlozBool(h); }
    void Text(const char* k, const TNString& t, int bity, Od = {}) {
        t.Uloz(m_vystup, true, bity, true, Jmeno(k));
    }
    void Binarni(const char* k, const TNString& t, int bity) {
        t.Uloz(m_vystup, true, bity, false, Jmeno(k));
    }
    void Datum(const char* k, const TNDatumCas& d) { d.UlozDatum(m_vystup, Jmeno(k)); }
    void DatumCas(const char* k, const TNDatumCas& d) { d.UlozDatumCas(m_vystup, Jmeno(k)); }
    void Cisla(const char*, const std::vector<int32_t>& seznam) { UlozSeznamID(m_vystup, seznam); }
    template <class T, class F>
    void Objekt(const char*, const T& o, F popis) {
        popis(*this, o);
    }
    template <class T>
    void Kolekce(const char*, const TNKolekce<T>& kolekce, Od = {}) {
        kolekce.Uloz(m_vystup);
    }
    void CisloKdyz(const char* k, int32_t h, Sirka s, bool ulozeno, int32_t) {
        if (ulozeno) {
            Cislo(k, h, s);
        }
    }
    void CastDruhu(const TNMediaItem& z) {
        if (z.Typ < TypAudio || z.Typ > TypKniha) {
            return;
        }
        // A part as it was read goes back byte for byte. Whether its file still holds it is
        // asked once the whole catalogue is written (TNMediaList::UlozKatalog).
        if (const TNCastVSouboru& s = z.CastVSouboru(); s.Zdroj && s.Typ == z.Typ) {
            uint8_t* cil = m_vystup.Pripoj(static_cast<size_t>(s.Delka));
            if (!s.Zdroj->PrectiBezOvereni(s.Pozice, {cil, static_cast<size_t>(s.Delka)})) {
                m_vystup.NastavChybu("CastDruhu", 0, false);
            }
            return;
        }
        // A record without its part (never the case after NastavTyp) is stored as
        // "defaults", which is what reading it back gives.
        const bool pritomna = (z.Typ == TypAudio && z.Audio()) || (z.Typ == TypVideo && z.Video()) ||
                              (z.Typ == TypKniha && z.Kniha());
        m_vystup.UlozBool(pritomna);
        if (!pritomna) {
            return;
        }
        if (z.Typ == TypAudio) {
            Popis(*this, *z.Audio());
        } else if (z.Typ == TypVideo) {
            Popis(*this, *z.Video());
        } else {
            Popis(*this, *z.Kniha());
        }
    }

private:
    TNVystup& m_vystup;
    int32_t m_verze;
    const char* m_jmeno;

    const char* Jmeno(const char* k) const noexcept { return m_jmeno ? m_jmeno : k; }
};

// Checks the kind part of a record of the kind (1 to 3) as CtenarPoli::CastDruhu would
// read it: the presence byte and, when present, the block.
inline bool OverCastDruhu(TNVstup& vstup, int32_t typ) {
    if (!vstup.NactiBool()) {
        return !vstup.Preteceni();
    }
    static const TNMediaAudio audio;
    static const TNMediaVideo video;
    static const TNMediaKniha kniha;
    OverovacPoli o(vstup, 1);
    if (typ == TypAudio) {
        Popis(o, audio);
    } else if (typ == TypVideo) {
        Popis(o, video);
    } else {
        Popis(o, kniha);
    }
    return o.Ok();
}

// The smallest block of a layout version: fixed fields, empty texts and lists, a
// collection of a version that is skipped (its version alone), no loan ID and no
// kind part. It bounds the element count that the remaining bytes can hold.
class VelikostPoli {
public:
    explicit VelikostPoli(int32_t verze) noexcept : m_verze(verze) {}

    size_t Velikost = 0;

    int32_t Verze() const noexcept { return m_verze; }
    void Cislo(const char*, int32_t, Sirka s, Od od = {}) { Pridej(od, static_cast<size_t>(Bajtu(s))); }
    void Bajt(const char*, uint8_t) { Velikost += 1; }
    void Bool(const char*, bool, Od od = {}) { Pridej(od, 1); }
    void Text(const char*, const TNString&, int bity, Od od = {}) {
        Pridej(od, static_cast<size_t>(bity / 8));
    }
    void Binarni(const char*, const TNString&, int bity) { Velikost += static_cast<size_t>(bity / 8); }
    void Datum(const char*, const TNDatumCas&) { Velikost += 4; }
    void DatumCas(const char*, const TNDatumCas&) { Velikost += 7; }
    void Cisla(const char*, const std::vector<int32_t>&) { Velikost += 4; }
    template <class T, class F>
    void Objekt(const char*, const T& o, F popis) {
        popis(*this, o);
    }
    template <class T>
    void Kolekce(const char*, const TNKolekce<T>&, Od od = {}) {
        Pridej(od, 2);
    }
    void CisloKdyz(const char*, int32_t, Sirka, bool, int32_t) {}
    void CastDruhu(const TNMediaItem&) {}

private:
    int32_t m_verze;

    void Pridej(Od od, size_t n) noexcept { Velikost += m_verze >= od.Verze ? n : 0; }
};

// The description, the visitor and the stream's number access are inlined into
// one function, so that the visitor lives in registers as a hand-written reader would.
#if defined(__GNUC__)
#define DISKOTAR_ROZVIN [[gnu::flatten]]
#else
#define DISKOTAR_ROZVIN
#endif

template <class T>
DISKOTAR_ROZVIN bool Nacti(TNVstup& vstup, T& x, int32_t verze = 1) {
    CtenarPoli r(vstup, verze);
    Popis(r, x);
    return r.Ok();
}

template <class T>
DISKOTAR_ROZVIN bool Uloz(TNVystup& vystup, const T& x, int32_t verze = 1) {
    ZapisovacPoli w(vystup, verze);
    Popis(w, x);
    return w.Ok();
}

// The smallest T of a layout version on file.
template <class T>
size_t MinVelikost(int32_t verze = 1) {
    const T x{};
    VelikostPoli m(verze);
    Popis(m, x);
    return m.Velikost;
}

}  // namespace diskotar::pole
