/*
 * Maps page names to factories that build the pages of the universal dialog. The program's own
 * table is filled on the first call of StrankyProgramu and handed out as const from then on; a
 * caller that wants other pages copies it and adds to the copy with Pridej. No page object is made
 * here: a factory runs when TfrmUnidlg::AktivujDialog has found it by name and calls it with
 * itself as the dialog. Lookup is a linear search comparing whole names, upper and lower case
 * distinct.
 */
#include "dialog/Stranky.h"

#include <utility>

#include "dialog/NazvyStranek.h"
#include "dialog/StrankaCiselniku.h"
#include "dialog/StrankaPridatZaznam.h"
#include "dialog/StrankaSloupce.h"
#include "dialog/export/StrankaExportu.h"
#include "dialog/import/StrankaImportu.h"
#include "dialog/kontakty/StrankaAdresare.h"
#include "dialog/kontakty/StrankaKontaktu.h"
#include "dialog/kontakty/StrankaNarozenin.h"
#include "dialog/kontakty/StrankaSkupinKontaktu.h"
#include "dialog/pujcky/StrankaPrehleduPujcek.h"
#include "dialog/pujcky/StrankaPujcka.h"
#include "dialog/statistika/StrankaStatistiky.h"
#include "dialog/uzivatele/StrankaLogin.h"
#include "dialog/uzivatele/StrankaNastaveniUzivatele.h"
#include "dialog/uzivatele/StrankaNastavitHesloDatabaze.h"
#include "dialog/uzivatele/StrankaNovyUzivatel.h"
#include "dialog/uzivatele/StrankaZadatHesloDatabaze.h"
#include "dialog/volby/StrankaAutomatickeZalohovani.h"
#include "dialog/volby/StrankaDoporucitProgram.h"
#include "dialog/volby/StrankaEmailovyUcet.h"
#include "dialog/volby/StrankaKontaktNaVyrobce.h"
#include "dialog/volby/StrankaOProgramu.h"
#include "dialog/volby/StrankaProxy.h"
#include "dialog/volby/StrankaSMTPAuth.h"
#include "dialog/volby/StrankaViteZe.h"
#include "dialog/volby/StrankaVlastnostiDatabaze.h"
#include "dialog/zaznam/StrankaAutomatickyZaznam.h"
#include "dialog/zaznam/StrankaZaznamu.h"

namespace diskotar {

namespace {

// Captures nothing, so copies of the factory are independent of each other. Each call makes a new
// page owned by the caller, so nothing carries over from one opening of a page to the next.
template <class Stranka>
TovarnaStranky Tovarna() {
    return [](TfrmUnidlg& dialog) -> std::unique_ptr<TNStrankaDialogu> {
        return std::make_unique<Stranka>(dialog);
    };
}

// The code-list pages are one class, told apart by their member of the family.
TovarnaStranky Tovarna(const TNClenCiselniku& clen) {
    // The member is captured by reference, not copied, so it must outlive every copy of the
    // factory. A temporary passed here would leave the factory with a dangling reference once the
    // registry is built.
    return [&clen](TfrmUnidlg& dialog) -> std::unique_ptr<TNStrankaDialogu> {
        return std::make_unique<StrankaCiselniku>(dialog, clen);
    };
}

TNRegistrStranek VytvorStrankyProgramu() {
    TNRegistrStranek r;
    // One line per page: its name, by which callers open it, and its class.
    r.Pridej(stranka::PridatZaznam, Tovarna<StrankaPridatZaznam>());
    r.Pridej(stranka::Sloupce, Tovarna<StrankaSloupce>());
    r.Pridej(stranka::ZaznamAudioVideoKniha, Tovarna<StrankaZaznamu>());
    r.Pridej(stranka::AutomatickyZaznam, Tovarna<StrankaAutomatickyZaznam>());
    r.Pridej(stranka::Kategorie, Tovarna(ciselniky::Kategorie));
    r.Pridej(stranka::KlicovaSlova, Tovarna(ciselniky::KlicovaSlova));
    r.Pridej(stranka::SeznamRegionu, Tovarna(ciselniky::SeznamRegionu));
    r.Pridej(stranka::SeznamZvuku, Tovarna(ciselniky::SeznamZvuku));
    r.Pridej(stranka::SeznamTitulku, Tovarna(ciselniky::SeznamTitulku));
    r.Pridej(stranka::VlastnostiDatabaze, Tovarna<StrankaVlastnostiDatabaze>());
    r.Pridej(stranka::OProgramu, Tovarna<StrankaOProgramu>());
    r.Pridej(stranka::KontaktNaVyrobce, Tovarna<StrankaKontaktNaVyrobce>());
    r.Pridej(stranka::ViteZe, Tovarna<StrankaViteZe>());
    r.Pridej(stranka::AutomatickeZalohovani, Tovarna<StrankaAutomatickeZalohovani>());
    r.Pridej(stranka::Proxy, Tovarna<StrankaProxy>());
    r.Pridej(stranka::EmailovyUcet, Tovarna<StrankaEmailovyUcet>());
    r.Pridej(stranka::SMTPAuth, Tovarna<StrankaSMTPAuth>());
    r.Pridej(stranka::DoporucitProgram, Tovarna<StrankaDoporucitProgram>());
    r.Pridej(stranka::Login, Tovarna<StrankaLogin>());
    r.Pridej(stranka::NovyUzivatel, Tovarna<StrankaNovyUzivatel>());
    r.Pridej(stranka::NastaveniUzivatele, Tovarna<StrankaNastaveniUzivatele>());
    r.Pridej(stranka::NastavitHesloDatabaze, Tovarna<StrankaNastavitHesloDatabaze>());
    r.Pridej(stranka::ZadatHesloDatabaze, Tovarna<StrankaZadatHesloDatabaze>());
    r.Pridej(stranka::Pujcka, Tovarna<StrankaPujcka>());
    r.Pridej(stranka::Pujcky, Tovarna<StrankaPrehleduPujcek>());
    r.Pridej(stranka::Adresar, Tovarna<StrankaAdresare>());
    r.Pridej(stranka::NovyKontakt, Tovarna<StrankaKontaktu>());
    r.Pridej(stranka::SkupinyKontaktu, Tovarna<StrankaSkupinKontaktu>());
    r.Pridej(stranka::Statistika, Tovarna<StrankaStatistiky>());
    r.Pridej(stranka::Import, Tovarna<StrankaImportu>());
    r.Pridej(stranka::Export, Tovarna<StrankaExportu>());
    r.Pridej(stranka::Narozeniny, Tovarna<StrankaNarozenin>());
    return r;
}

}  // namespace

// Names stay unique because an existing entry is overwritten in place. Adding "Login" to a copy of
// the program's table therefore swaps that page's class and leaves the number of entries as it
// was.
void TNRegistrStranek::Pridej(std::string_view nazev, TovarnaStranky tovarna) {
    for (Zaznam& z : m_stranky) {
        if (z.Nazev == nazev) {
            z.Tovarna = std::move(tovarna);
            return;
        }
    }
    // The name is copied into a std::string, so the caller's view need not outlive the call.
    m_stranky.push_back({std::string(nazev), std::move(tovarna)});
}

// The pointer leads into the vector's storage. A later Pridej may reallocate it, so use the result
// before the registry changes and do not keep it.
const TovarnaStranky* TNRegistrStranek::Najdi(std::string_view nazev) const {
    for (const Zaznam& z : m_stranky) {
        if (z.Nazev == nazev) {
            return &z.Tovarna;
        }
    }
    return nullptr;
}

// A local static is built on first use and its initialisation is thread-safe, so callers need no
// set-up call. The reference stays valid until the program's static objects are destroyed.
const TNRegistrStranek& StrankyProgramu() {
    static const TNRegistrStranek stranky = VytvorStrankyProgramu();
    return stranky;
}

// Asks the program's own table, even when a dialog environment was given another registry;
// TfrmUnidlg::MaStranku is the question that respects that one.
bool JeStrankaRegistrovana(std::string_view nazev) {
    return StrankyProgramu().Obsahuje(nazev);
}

}  // namespace diskotar
