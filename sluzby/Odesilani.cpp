#include "sluzby/Odesilani.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "catalogue/TNCiselnik.h"
#include "catalogue/TNMediaList.h"
#include "online/TNWebData.h"

namespace diskotar {

namespace {

std::string Nazvy(const TNCiselnik& ciselnik, const std::vector<int32_t>& ids) {
    std::string s;
    for (const int32_t id : ids) {
        const int32_t i = ciselnik.NajdiID(id);
        if (i >= 0) {
            s += ciselnik.Polozky[static_cast<size_t>(i)].Nazev.Pohled();
            s += ';';
        }
    }
    return s;
}

bool PlatnyIndex(const TNMediaList& db, int32_t index) {
    return index >= 0 && index < db.Pocet();
}

}  // namespace

std::string SeznamKategorii(const TNMediaList& db, int32_t index) {
    return PlatnyIndex(db, index) ? Nazvy(db.Kategorie, db.Zaznamy[static_cast<size_t>(index)].Kategorie)
                                  : std::string();
}

std::string SeznamKlicovychSlov(const TNMediaList& db, int32_t index) {
    return PlatnyIndex(db, index)
               ? Nazvy(db.KlicovaSlova, db.Zaznamy[static_cast<size_t>(index)].KlicovaSlova)
               : std::string();
}

std::string SestavOdeslani(const TNMediaList& db, const TNSpojeniSluzby& spojeni, int32_t index) {
    if (!PlatnyIndex(db, index)) {
        return {};
    }
    const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(index)];
    DotazSluzby d(spojeni.Nastaveni.Zaklad + "uloz-mediaitem.php?");
    d.Cislo("appid=", TNMediaList::CisloProduktu)
        .Text("&appprefix=", "diskotar1")
        .Cislo("&idinst=", spojeni.IDInstalace)
        .Cislo("&verze=", spojeni.Verze)
        .Text(spojeni.Token.empty() ? "" : "&token=", spojeni.Token)
        .Text("&IDZaznamu=", std::to_string(z.IDZaznamu))
        .Text("&Typ=", std::to_string(z.Typ))
        .Text("&Nazev=", z.Nazev)
        .Text("&PuvodniNazev=", z.PuvodniNazev)
        .Text("&Interpret=", z.Interpret)
        .Datum("&DatumVydani", z.DatumVydani)
        .Text("&Jazyk=", z.Jazyk)
        .Text("&ZemePuvodu=", z.ZemePuvodu)
        .Text("&Poznamka=", z.Poznamka)
        .Text("&Popis=", z.Popis)
        .Text("&Homepage=", z.Homepage)
        .Text("&FanClubHomepage=", z.FanClubHomepage)
        .Text("&Kategorie=", SeznamKategorii(db, index))
        .Text("&Keywords=", SeznamKlicovychSlov(db, index));
    if (z.Typ == TypAudio && z.Audio()) {
        const TNMediaAudio& a = *z.Audio();
        d.Text("&Vydavatel=", a.Vydavatel)
            .Text("&WwwStrankyVydavatele=", a.WwwStrankyVydavatele)
            .Text("&OSA=", a.OSA);
    } else if (z.Typ == TypVideo && z.Video()) {
        const TNMediaVideo& v = *z.Video();
        d.Text("&Distributor=", v.Distributor)
            .Text("&WwwStrankyDistributora=", v.WwwStrankyDistributora)
            .Text("&Producent=", v.Producent)
            .Text("&Namet=", v.Namet)
            .Text("&Scenar=", v.Scenar)
            .Text("&Kamera=", v.Kamera)
            .Text("&Hudba=", v.Hudba)
            .Text("&Zvuk=", v.Zvuk)
            .Text("&OSA=", v.OSA)
            .Text("&WwwStrankyIMDB=", v.WwwStrankyIMDB)
            .Cislo("&Delka=", v.Delka)
            .Cislo("&Barevny=", v.Barevny ? 1 : 0);
    } else if (z.Typ == TypKniha && z.Kniha()) {
        const TNMediaKniha& k = *z.Kniha();
        d.Cislo("&TypKnihy=", k.TypKnihy)
            .Text("&WwwStrankyAutora=", k.WwwStrankyAutora)
            .Text("&NarodnostAutora=", k.NarodnostAutora)
            .Datum("&DatumNarozeniAutora", k.DatumNarozeniAutora)
            .Text("&UdajeOAutorovi=", k.UdajeOAutorovi)
            .Text("&JmenoPrekladatele=", k.JmenoPrekladatele)
            .Text("&JmenoIlustratora=", k.JmenoIlustratora)
            .Text("&Nakladatelstvi=", k.Nakladatelstvi)
            .Text("&WwwStrankyNakladatelstvi=", k.WwwStrankyNakladatelstvi)
            .Text("&ISBN=", k.ISBN)
            .Cislo("&CisloVydani=", k.CisloVydani)
            .Datum("&DatumVydaniOriginalu", k.DatumVydaniOriginalu)
            .Text("&FormatKnihy=", k.FormatKnihy)
            .Cislo("&PocetStran=", k.PocetStran)
            .Cislo("&Desky=", k.Desky)
            .Cislo("&Vazba=", k.Vazba)
            .Cislo("&Papir=", k.Papir)
            .Cislo("&PapirovaObalka=", k.PapirovaObalka ? 1 : 0)
            .Cislo("&Zalozka=", k.Zalozka ? 1 : 0)
            .Cislo("&ViceSvazkovaKniha=", k.ViceSvazkovaKniha ? 1 : 0)
            .Cislo("&PocetSvazku=", k.PocetSvazku)
            .Cislo("&ObsahujeObrazky=", k.ObsahujeObrazky)
            .Cislo("&KnihaJeBarevna=", k.KnihaJeBarevna ? 1 : 0);
    }
    return d.Vysledek();
}

bool CekaNaOdeslani(const TNMediaItem& z) noexcept {
    return !z.Smazany && z.PovolitOdeslani && z.Odeslano <= 1 && z.IDZaznamu != -2;
}

std::optional<TNOdesilanyZaznam> VyberKOdeslani(const TNMediaList& db, const TNSpojeniSluzby& spojeni,
                                                const std::function<bool(int32_t id)>& preskocit) {
    for (int32_t i = 0; i < db.Pocet(); ++i) {
        const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
        if (CekaNaOdeslani(z) && !(preskocit && preskocit(z.ID))) {
            return TNOdesilanyZaznam{z.ID, SestavOdeslani(db, spojeni, i), spojeni.Nastaveni.Proxy};
        }
    }
    return std::nullopt;
}

std::optional<int32_t> PosliZaznam(const TNOdesilanyZaznam& odesilany, bool* odpovezeno,
                                   const std::atomic<bool>* preruseni, const TNPozadavek& pozadavek) {
    const TNOdpovedSluzby odpoved = pozadavek(odesilany.Adresa, odesilany.Proxy, preruseni);
    if (odpovezeno != nullptr) {
        *odpovezeno = !odpoved.Text.empty() && odpoved.Text != TNWeb::TextVyjimky;
    }
    const TNWebData& polozky = odpoved.Polozky;
    const int i = polozky.NajdiPolozku("IDZaznamu");
    if (i < 0) {
        return std::nullopt;
    }
    return polozky.Polozka(i).Cislo;
}

bool PouzijOdpovedOdeslani(TNMediaList& db, int32_t id, std::optional<int32_t> idZaznamu, int64_t ted) {
    return db.PouzijOdpovedOdeslani(id, idZaznamu, ted).Zmeneno;
}

int64_t SekundyOd1970() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void TNOdesilani::Tik() noexcept {
    const int32_t n = m_pocitadlo.load();
    if (n >= 1 && n < Krok) {
        m_pocitadlo.store(n + 1);
    }
}

bool TNOdesilani::Zacni() noexcept {
    if (m_pocitadlo.load() < Krok) {
        return false;
    }
    m_pocitadlo.store(0);
    return true;
}

bool OdesliZaznam(TNOdesilani& odesilani, TNMediaList& db, const TNSpojeniSluzby& spojeni, int64_t ted) {
    if (!odesilani.Zacni()) {
        return false;
    }
    const std::optional<TNOdesilanyZaznam> odesilany = VyberKOdeslani(db, spojeni);
    if (odesilany) {
        PouzijOdpovedOdeslani(db, odesilany->ID, PosliZaznam(*odesilany), ted);
    }
    odesilani.Dokonceno();
    return odesilany.has_value();
}

}  // namespace diskotar
