#include <new>

#include "catalogue/BinarniPole.h"
#include "catalogue/PoleSouboru.h"
#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/VymazTajne.h"

namespace diskotar {

namespace {

// The smallest record on file by format version. It bounds the record count a
// file can hold before a single record is made.
size_t MinVelikostZaznamu(int32_t verze) {
    return pole::MinVelikost<TNMediaItem>(verze);
}

}  // namespace

TNVysledekNacteni TNMediaList::NactiHlavickuKatalogu(TNVstup& vstup, int32_t verze,
                                                     const TNString& kandidat) {
    using pole::Nacti8;
    const int32_t pocet = vstup.NactiCislo(4);
    DalsiID = vstup.NactiCislo(4);
    if (!Nacti8(vstup, Aplikace)) {
        return TNVysledekNacteni::Poskozen;
    }
    pole::NactiDatumCas(vstup, Vytvorena);
    pole::NactiDatumCas(vstup, Ulozena);
    if (!Nacti8(vstup, NazevDatabaze) || !Nacti8(vstup, Vlastnik)) {
        return TNVysledekNacteni::Poskozen;
    }
    ChranenaHeslem = vstup.NactiBool();
    if (!Nacti8(vstup, Heslo) || vstup.Preteceni()) {
        return TNVysledekNacteni::Poskozen;
    }
    if (ChranenaHeslem && !JeHeslo(kandidat.Pohled())) {
        return TNVysledekNacteni::SpatneHeslo;
    }
    if (!pole::Nacti16(vstup, PoznamkaDatabaze)) {
        return TNVysledekNacteni::Poskozen;
    }
    if (verze == 1) {
        // The one set of a version-1 file must be readable, but the display modes
        // of this version replace it by their defaults.
        if (!Sloupce[0].NactiSloupce(vstup)) {
            return TNVysledekNacteni::Poskozen;
        }
        VytvorVychoziSloupce(-1);
    } else {
        for (size_t i = 0; i < 5; ++i) {
            if (!Sloupce[i].NactiSloupce(vstup)) {
                return TNVysledekNacteni::Poskozen;
            }
        }
    }
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, MinVelikostZaznamu(verze))) {
        return TNVysledekNacteni::Poskozen;
    }
    if (!NastavPocetZaznamu(pocet)) {
        return TNVysledekNacteni::Poskozen;
    }
    return TNVysledekNacteni::Uspech;
}

bool TNMediaList::UlozHlavickuKatalogu(TNVystup& vystup) const {
    using pole::Uloz8;
    vystup.UlozCislo(Pocet(), 4);
    vystup.UlozCislo(DalsiID, 4);
    bool ok = Uloz8(vystup, Aplikace, "Aplikace");
    ok &= Vytvorena.UlozDatumCas(vystup, "Vytvorena");
    ok &= Ulozena.UlozDatumCas(vystup, "Ulozena");
    ok &= Uloz8(vystup, NazevDatabaze, "NazevDatabaze");
    ok &= Uloz8(vystup, Vlastnik, "Vlastnik");
    vystup.UlozBool(ChranenaHeslem);
    ok &= Uloz8(vystup, Heslo, "Heslo");
    ok &= pole::Uloz16(vystup, PoznamkaDatabaze, "PoznamkaDatabaze");
    for (size_t i = 0; i < 5; ++i) {
        ok &= Sloupce[i].UlozSloupce(vystup);
    }
    return ok;
}

TNVysledekNacteni TNMediaList::NactiKatalog(TNVstup& vstup, int32_t verze, const TNString& kandidat) {
    // The path belongs to whoever opens the file; everything else starts afresh.
    TNString soubor = std::move(SouborDatabaze);
    NovaDatabaze();
    SouborDatabaze = std::move(soubor);

    auto selhani = [this](TNVysledekNacteni v) {
        NovaDatabaze();
        Chyba = true;
        return v;
    };
    if (verze != 1 && verze != 2) {
        return selhani(TNVysledekNacteni::ChybnaVerze);
    }
    Verze = verze;

    const TNVysledekNacteni hlavicka = NactiHlavickuKatalogu(vstup, verze, kandidat);
    if (hlavicka == TNVysledekNacteni::SpatneHeslo) {
        // The header read so far stays for the password prompt; no record is loaded.
        Zaznamy.clear();
        return hlavicka;
    }
    if (hlavicka != TNVysledekNacteni::Uspech) {
        return selhani(TNVysledekNacteni::Poskozen);
    }

    if (!Pujcky.Nacti(vstup) || vstup.Preteceni()) {
        return selhani(TNVysledekNacteni::Poskozen);
    }
    if (verze == 2 && Pujcky.Verze < 3) {
        TNMediaPujcky::VychoziSloupce(Pujcky.Sloupce);
    }

    // A version-1 file carries only categories and keywords; the film lists keep their defaults.
    if (!Kategorie.Nacti(vstup, m_common) || !KlicovaSlova.Nacti(vstup, m_common)) {
        return selhani(TNVysledekNacteni::Poskozen);
    }
    if (verze == 2 && (!Regiony.Nacti(vstup, m_common) || !Zvuky.Nacti(vstup, m_common) ||
                       !Titulky.Nacti(vstup, m_common))) {
        return selhani(TNVysledekNacteni::Poskozen);
    }
    if (vstup.Preteceni()) {
        return selhani(TNVysledekNacteni::Poskozen);
    }

    // The records' long texts come from the catalogue's pool (freed with the records).
    const TNZasobnikTextu::Aktivni zasobnik(m_texty);
    m_texty.Ocekavej(vstup.Zbyva());
    for (auto& z : Zaznamy) {
        if (!z.Nacti(vstup, verze)) {
            return selhani(TNVysledekNacteni::Poskozen);
        }
    }
    // A file cut short anywhere has been read past its end somewhere.
    if (vstup.Preteceni()) {
        return selhani(TNVysledekNacteni::Poskozen);
    }
    return TNVysledekNacteni::Uspech;
}

bool TNMediaList::UlozKatalog(TNVystup& vystup) {
    // A plain password (of an older file, or set directly) never reaches the disk
    // again. One longer than the field holds is left for the writer to refuse.
    if (!Heslo.Prazdny() && !HesloJeHash() && Heslo.Delka() <= 255) {
        TNString plne = Heslo;
        const bool ok = NastavHeslo(plne.Pohled());
        VymazTajne(plne);
        if (!ok) {
            vystup.NastavChybu("Heslo", 255, true);
            vystup.Data().clear();
            return false;
        }
    }
    const TNDatumCas drivUlozena = Ulozena;
    const int32_t drivVerze = Verze;
    Verze = VerzeZapisu;
    Ulozena = TNHodiny::Ted();

    bool ok = UlozHlavickuKatalogu(vystup);
    ok &= Pujcky.Uloz(vystup);
    ok &= Kategorie.Uloz(vystup, "Kategorie");
    ok &= KlicovaSlova.Uloz(vystup, "KlicovaSlova");
    ok &= Regiony.Uloz(vystup, "Regiony");
    ok &= Zvuky.Uloz(vystup, "Zvuky");
    ok &= Titulky.Uloz(vystup, "Titulky");
    for (const auto& z : Zaznamy) {
        ok &= z.Uloz(vystup);
    }
    // The parts copied from the file were read from it as it was opened only if it has not
    // been changed in place since, up to now (CastiNecitelne).
    if (ok && !vystup.Chyba() && CastiNecitelne()) {
        vystup.NastavChybu("CastDruhu", 0, false);
    }
    if (!ok || vystup.Chyba()) {
        // Nothing was saved: the catalogue keeps its state, and the buffer holds
        // nothing anybody could write by mistake.
        Ulozena = drivUlozena;
        Verze = drivVerze;
        vystup.Data().clear();
        return false;
    }
    Pujcky.Verze = TNMediaPujcky::VerzeZapisu;
    return true;
}

TNVysledekNacteni TNMediaList::Nacti(std::span<const uint8_t> soubor, const TNString& kandidat) {
    TNVstup vstup(soubor);
    return Nacti(vstup, kandidat);
}

TNVysledekNacteni TNMediaList::Nacti(TNVstup& vstup, const TNString& kandidat) {
    m_velikostSouboru = vstup.Velikost();
    const TNHlavicka hlavicka = NactiHlavicku2(vstup, Podpis);
    if (hlavicka.Verze != 1 && hlavicka.Verze != 2) {
        NovaDatabaze();
        Chyba = true;
        return TNVysledekNacteni::ChybnaVerze;
    }
    if (vstup.Preteceni()) {
        NovaDatabaze();
        Chyba = true;
        return TNVysledekNacteni::Poskozen;
    }
    return NactiKatalog(vstup, hlavicka.Verze, kandidat);
}

TNVysledekNacteni TNMediaList::NactiSoubor(const std::filesystem::path& cesta, const TNString& kandidat) {
    TNVstupZeSouboru soubor(cesta);
    if (!soubor.Otevreny()) {
        return TNVysledekNacteni::NelzeOtevrit;
    }
    const TNVysledekNacteni v = Nacti(soubor, kandidat);
    return soubor.ChybaCteni() ? TNVysledekNacteni::NelzeOtevrit : v;
}

bool TNMediaList::Uloz(TNVystup& vystup) {
    if (m_velikostSouboru) {
        try {
            vystup.Rezervuj(vystup.Velikost() + m_velikostSouboru + m_velikostSouboru / 16);
        } catch (const std::bad_alloc&) {
            // Only a hint: the buffer then grows as it is written.
        }
    }
    UlozHlavicku2(vystup, Podpis, VerzeZapisu, CisloProduktu);
    if (!UlozKatalog(vystup)) {
        return false;
    }
    m_velikostSouboru = vystup.Velikost();
    return true;
}

bool TNMediaList::CastiNecitelne() const noexcept {
    // Nearly always one file for all of them: each is asked once in a row.
    const TNZdrojBajtu* overeny = nullptr;
    for (const TNMediaItem& z : Zaznamy) {
        const TNZdrojBajtu* zdroj = z.CastVSouboru().Zdroj.get();
        if (zdroj && zdroj != overeny) {
            if (!zdroj->Nezmeneny()) {
                return true;
            }
            overeny = zdroj;
        }
    }
    return false;
}

TNZprava ZpravaNacteni(TNVysledekNacteni vysledek, const std::string& cesta) {
    switch (vysledek) {
        case TNVysledekNacteni::Uspech:
            return {};
        case TNVysledekNacteni::NelzeOtevrit:
            return {"Soubor " + cesta +
                        " se nepodařilo otevřít.\nOvěřte, že máte právo přístupu do složky.\nDatabázi můžete "
                        "otevřít "
                        "také přes menu Soubor.",
                    "Soubor nelze otevřít"};
        case TNVysledekNacteni::ChybnaVerze:
            return {"Soubor " + cesta +
                        " je chybné verze.\nSoubor nelze otevřít v této verzi programu.\nSoubor může být "
                        "poškozen "
                        "nebo používáte zastaralou verzi aplikace.",
                    "Soubor nelze otevřít"};
        case TNVysledekNacteni::Poskozen:
            return {"Soubor " + cesta + " se nepodařilo otevřít.\nSoubor je pravděpodobně poškozen.",
                    "Soubor nelze otevřít"};
        case TNVysledekNacteni::SpatneHeslo:
            return {"Zadané heslo databáze není správné.", "Špatné heslo"};
    }
    return {};
}

TNZprava ZpravaUlozeni(const std::string& cesta) {
    return {
        "Soubor \"" + cesta +
            "\" nelze otevřít pro zápis!\nDisk může být plný, chráněn proti zápisu nebo nemáte právo zápisu "
            "do "
            "dané složky.\n\nDoporučujeme uložit databázi do jiného souboru položkou menu Soubor - Uložit "
            "jako...",
        "Soubor nelze uložit"};
}

TNZprava ZpravaZmenenehoSouboru(const std::string& cesta) {
    return {"Soubor " + cesta +
                " byl po otevření změněn jiným programem.\nÚdaje záznamů, které z něj program dosud nenačetl "
                "(média, stopy, obsazení, kapitoly), z něj již nelze načíst, a proto se databáze neuloží, "
                "aby se nic nepřepsalo.\n\nOtevřete databázi znovu.",
            "Soubor byl změněn"};
}

}  // namespace diskotar
