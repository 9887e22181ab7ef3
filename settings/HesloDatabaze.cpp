/*
 * Holds the password rules of a database: whether a file may open, and what it takes to confirm,
 * clear or replace its password. The database itself judges each password, while the settings
 * carry the typed and the remembered one between prompt and program end. Outcomes are reported
 * through the message interface, and a refusal returns before the password in the database or in
 * the settings is touched.
 */
#include "settings/HesloDatabaze.h"

#include "platform/IZpravy.h"
#include "settings/KontrolyUctu.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

// The password the database has, whether or not its protection is switched on: a password
// left in a database whose protection is off is still not replaced without knowing it.
bool StareHesloSedi(const IHesloDatabaze& databaze, std::string_view stare) {
    return databaze.OverHeslo(stare);
}

}  // namespace

// An unprotected database opens whatever the candidate is, because the password is not even
// compared then.
TNOtevreniChranene OverKandidata(const IHesloDatabaze& databaze, std::string_view kandidat) {
    return !databaze.JeChranena() || databaze.OverHeslo(kandidat) ? TNOtevreniChranene::Otevrit
                                                                  : TNOtevreniChranene::ZeptatSe;
}

void PripravDotazNaHeslo(TNSetup& setup) {
    setup.Nastav(nastaveni::VlozeneHesloDB, TNString());
}

bool PotvrdHesloDatabaze(TNSetup& setup, const IHesloDatabaze& databaze, std::string_view heslo,
                         bool pamatovat, IZpravy& zpravy) {
    // The choice to remember is stored before the password is checked, so it holds even when the
    // attempt fails.
    setup.Nastav(nastaveni::PamatovatHesloDB, pamatovat);
    if (!databaze.OverHeslo(heslo)) {
        zpravy.Chyba("Zadali jste nesprávné heslo!", "Chybné heslo");
        return false;
    }
    setup.Nastav(nastaveni::VlozeneHesloDB, TNString(heslo));
    // With remembering off, a password remembered earlier stays in the settings until
    // ZapomenHeslaDatabaze clears it.
    if (pamatovat) {
        setup.Nastav(nastaveni::ZapamatovaneHesloDB, TNString(heslo));
    }
    return true;
}

bool ZavritBezHesla(IZpravy& zpravy) {
    return zpravy.Zobraz(
               "Zavřením tohoto okna bez zadání hesla zrušíte otevírání vybraného souboru a automaticky bude "
               "vytvořena nová databáze.\nPříkazem v menu Soubor - Otevřít budete moci také otevřít jinou "
               "databázi.\nOpravdu si přejete zavřít toto okno?",
               "Heslo nezadáno", TNIkona::Otaznik, TNTlacitka::AnoNe) == TNOdpoved::Ano;
}

// For a database without a password, only an empty old password passes the check.
bool VymazHesloDatabaze(IHesloDatabaze& databaze, std::string_view stare, IZpravy& zpravy) {
    if (!StareHesloSedi(databaze, stare)) {
        zpravy.Chyba("Zadali jste špatné Staré heslo!", "Špatné heslo");
        return false;
    }
    databaze.NastavHeslo({});
    zpravy.Zobraz(
        "Heslo bylo úspěšně vymazáno.\nKlikněte na Uložit a můžete pokračovat v používání programu.",
        "Vymazání hesla", TNIkona::Informace, TNTlacitka::OK);
    return true;
}

bool NastavHesloDatabaze(IHesloDatabaze& databaze, std::string_view stare, std::string_view nove,
                         std::string_view noveZnovu, IZpravy& zpravy, TNChybnePole* pole) {
    TNChybnePole mistni = TNChybnePole::Zadne;
    // Binding to a local when the caller passes no pointer lets the steps below assign the field
    // without testing for null.
    TNChybnePole& chybne = pole ? *pole : mistni;
    // The field is set ahead of each check, so an early return already names the box to correct.
    chybne = TNChybnePole::PuvodniHeslo;
    if (!StareHesloSedi(databaze, stare)) {
        zpravy.Chyba("Zadali jste špatné Staré heslo!", "Špatné heslo");
        return false;
    }
    chybne = TNChybnePole::Heslo;
    bool povolene = true;
    // The whole text is scanned first but length is reported first: "a!" gets the message about 3
    // characters, not the one about forbidden ones. The cast keeps bytes above 127 from arriving
    // as negative numbers where char is signed.
    for (const char c : nove) {
        povolene = povolene && JePovolenyZnakHesla(static_cast<unsigned char>(c));
    }
    // An empty new password stops here, so this function cannot clear the password;
    // VymazHesloDatabaze does that.
    if (nove.size() < 3) {
        zpravy.Chyba("Délka nového hesla musí být nejméně 3 znaky!");
        return false;
    }
    if (!povolene) {
        zpravy.Chyba(
            "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou pouze malá a VELKÁ písmena bez háčků "
            "a "
            "čárek a čísla.");
        return false;
    }
    if (nove != noveZnovu) {
        zpravy.Chyba("Nové heslo a Nové heslo (znovu) nejsou stejná!");
        chybne = TNChybnePole::HesloZnovu;
        return false;
    }
    chybne = TNChybnePole::Zadne;
    databaze.NastavHeslo(nove);
    zpravy.Zobraz(
        "Nové heslo bylo úspěšně nastaveno.\nPři načítání databáze budete nyní dotazováni na toto heslo.",
        "Nastavení hesla", TNIkona::Informace, TNTlacitka::OK);
    return true;
}

void ZapomenHeslaDatabaze(TNSetup& setup) {
    setup.Nastav(nastaveni::VlozeneHesloDB, TNString());
    // The switch itself is kept; only the text it governs is emptied.
    if (!setup.Vrat(nastaveni::PamatovatHesloDB)) {
        setup.Nastav(nastaveni::ZapamatovaneHesloDB, TNString());
    }
}

}  // namespace diskotar
