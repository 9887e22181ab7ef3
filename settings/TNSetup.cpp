/*
 * Keeps named, typed settings in memory and moves them to and from one binary file. The
 * constructor fills the store from the default table; Nacti then lets Precti parse the bytes, and
 * the items of the file replace those of the same name while the others keep their values. Setters
 * pass through OverHodnotu before they touch the store, and Uloz has Zapis build the whole file in
 * memory. Odkryj opens protected passwords on the way in and Zakryj closes them on the way out. An
 * IOchranaDat must be set before Nacti, or protected passwords go to m_necitelne as unreadable.
 */
#include "settings/TNSetup.h"

#include <algorithm>
#include <new>
#include <string>
#include <system_error>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/VymazTajne.h"
#include "platform/IOchranaDat.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace {

namespace T = TypNastaveni;

// Membership here decides whether a value is wiped by Vymaz, opened by Odkryj and protected by
// Zapis. A name taken off the list would be loaded with its marker and ciphertext as ordinary
// text, and a new secret key is written unprotected until it is added.
constexpr std::string_view KliceHesel[] = {nastaveni::ZapamatovaneHesloDB.Nazev,
                                           nastaveni::VlozeneHesloDB.Nazev,
                                           nastaveni::Proxy_Pass.Nazev,
                                           nastaveni::EmailovyUcet_Pass.Nazev,
                                           nastaveni::EmailovyUcet_SMTP_Pass.Nazev,
                                           nastaveni::TokenInstalace.Nazev};

// A protected password is kept in its text field as this marker followed by the bytes of
// IOchranaDat (nonce, tag, ciphertext), and like every text of the file it is then
// inverted. A password typed into an edit field never contains the byte 0, so a value in
// the old inverted form can never start with the marker.
constexpr std::string_view ZnackaOchrany{"\0OD1", 4};
// The 44 bytes that protection adds to a password. OverHodnotu takes them off the limit of the
// type code: where 255 bytes fit, the clear password may have at most 211.
constexpr size_t RezieOchrany = 4 + 40;  // marker + nonce + tag

// Width in bits of the length prefix of a text code, of the texts of a text-array code.
int BityTextu(uint8_t typ) noexcept {
    switch (typ) {
        case T::Text1:
        case T::Texty1:
            return 8;
        case T::Text2:
        case T::Texty2:
            return 16;
        case T::Text4:
        case T::Texty4:
            return 32;
        default:
            return 0;
    }
}

// Width in bytes of one element of an integer-array code.
int SirkaPrvku(uint8_t typ) noexcept {
    switch (typ) {
        case T::Cisla4:
            return 4;
        case T::Cisla1:
            return 1;
        case T::Cisla2:
            return 2;
        default:
            return 0;
    }
}

bool JeTextovy(uint8_t typ) noexcept {
    return typ == T::Text1 || typ == T::Text2 || typ == T::Text4;
}
// The 0 that SirkaPrvku gives for other codes doubles as the test here, so a new integer-array
// code must get its width there before the reader and the writer treat it as an array.
bool JePoleCisel(uint8_t typ) noexcept {
    return SirkaPrvku(typ) != 0;
}
bool JePoleTextu(uint8_t typ) noexcept {
    return typ == T::Texty4 || typ == T::Texty1 || typ == T::Texty2;
}

// Turns a stored Windows-1250 name into UTF-8 for messages and for the field labels that the
// writer passes along.
std::string Nazev(std::string_view n) {
    return TNString(n).Utf8();
}

// Reads one item; false when the file ends or a count cannot be right.
bool NactiPolozku(TNVstup& vstup, TNSetupItem& p) {
    // The order of code, name and value is the one Zapis writes; a change on one side needs the
    // same change on the other.
    p.Typ = static_cast<uint8_t>(vstup.NactiCislo(1));
    if (vstup.Preteceni() || !p.Nazev.Nacti(vstup, true, 8, true)) {
        return false;
    }
    switch (p.Typ) {
        case T::Cislo1:
        case T::Bool:
            p.Cislo = vstup.NactiCislo(1);
            break;
        case T::Cislo2:
            p.Cislo = vstup.NactiCislo(2);
            break;
        case T::Cislo4:
            p.Cislo = vstup.NactiCislo(4);
            break;
        case T::Text1:
        case T::Text2:
        case T::Text4:
            return p.Text.Nacti(vstup, true, BityTextu(p.Typ), true);
        case T::Datum:
            p.DatumCas.NactiDatum(vstup);
            break;
        case T::Cas:
            p.DatumCas.NactiCas(vstup, true, false);
            break;
        case T::DatumCas:
            p.DatumCas.NactiDatumCas(vstup);
            break;
        case T::Cisla4:
        case T::Cisla1:
        case T::Cisla2: {
            const int32_t pocet = vstup.NactiCislo(4);
            const int sirka = SirkaPrvku(p.Typ);
            // The count comes from the file, so it is tested against the input before it sizes the
            // vector: a count of 1000 with Cisla4 asks for 1000 elements of 4 bytes. A damaged
            // count ends the reading here instead of causing a huge allocation.
            if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, static_cast<size_t>(sirka))) {
                return false;
            }
            p.Cislo = pocet;
            p.Cisla.resize(static_cast<size_t>(pocet));
            for (int32_t& c : p.Cisla) {
                c = vstup.NactiCislo(sirka);
            }
            break;
        }
        case T::Texty4:
        case T::Texty1:
        case T::Texty2: {
            const int32_t pocet = vstup.NactiCislo(4);
            const int bity = BityTextu(p.Typ);
            // A text takes at least its length prefix, so the smallest possible element is 1, 2 or
            // 4 bytes, and the count is tested against that before the resize.
            if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, static_cast<size_t>(bity / 8))) {
                return false;
            }
            p.Cislo = pocet;
            p.Texty.resize(static_cast<size_t>(pocet));
            for (TNString& t : p.Texty) {
                if (!t.Nacti(vstup, true, bity, true)) {
                    return false;
                }
            }
            break;
        }
        default:
            // A code this program does not know carries no value bytes.
            break;
    }
    // The number and date cases above do not test their own reads; an input that ended inside one
    // of them is caught here.
    return !vstup.Preteceni();
}

}  // namespace

bool JeKlicHesla(std::string_view nazev) noexcept {
    return std::find(std::begin(KliceHesel), std::end(KliceHesel), nazev) != std::end(KliceHesel);
}

TNSetup::TNSetup(IZpravy* zpravy, IOchranaDat* ochrana) : m_zpravy(zpravy), m_ochrana(ochrana) {
    NastavVychozi();
}

// Starts from an empty store, so items that a file had brought under names outside the table are
// lost too. The path in m_nenacteny stays, and a file refused earlier is still protected from the
// next save.
void TNSetup::NastavVychozi() {
    Vymaz();
    const std::span<const TNVychoziNastaveni> tabulka = VychoziNastaveni();
    m_polozky.reserve(tabulka.size());
    for (const TNVychoziNastaveni& v : tabulka) {
        TNSetupItem p;
        p.Typ = v.Typ;
        p.Nazev.Prirad(v.Nazev);
        p.Cislo = v.Cislo;
        // The table gives its texts in UTF-8, while the store holds Windows-1250.
        p.Text.PriradUtf8(v.Text);
        m_polozky.push_back(std::move(p));
    }
}

void TNSetup::Vymaz() {
    // Passwords are overwritten while they can still be reached; clear() alone would release their
    // memory with the bytes in it.
    for (TNSetupItem& p : m_polozky) {
        if (JeKlicHesla(p.Nazev.Pohled())) {
            VymazTajne(p.Text);
        }
    }
    m_polozky.clear();
    m_necitelne.clear();
}

// Exact, case-sensitive search from the front. Items are appended and never removed singly, so an
// index stays good until Vymaz or NastavVychozi, whereas a reference to an item can be invalidated
// by the next append.
int TNSetup::NajdiPolozku(std::string_view nazev) const noexcept {
    for (size_t i = 0; i < m_polozky.size(); ++i) {
        if (m_polozky[i].Nazev.Pohled() == nazev) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Finds the item or appends an empty one, then gives it the code in either case. The values of an
// existing item are not converted to the new code; the caller sets them. The result is -1 when the
// name cannot be stored or memory runs out.
int TNSetup::ZajistiPolozku(std::string_view nazev, uint8_t typ) {
    int i = NajdiPolozku(nazev);
    if (i < 0) {
        try {
            TNSetupItem p;
            if (!p.Nazev.Prirad(nazev)) {
                return -1;
            }
            m_polozky.push_back(std::move(p));
        } catch (const std::bad_alloc&) {
            return -1;
        }
        i = static_cast<int>(m_polozky.size()) - 1;
    }
    m_polozky[static_cast<size_t>(i)].Typ = typ;
    return i;
}

void TNSetup::OhlasChybu(const std::string& text) {
    if (m_zpravy) {
        m_zpravy->Chyba(text);
    }
}

// The checks shared by the setters and the writer: a value that its type code cannot
// hold is refused rather than cut to the low bytes.
bool TNSetup::OverHodnotu(const TNSetupItem& polozka, int64_t cislo, const TNString* text, uint8_t typ) {
    const std::string nazev = Nazev(polozka.Nazev.Pohled());
    // The name is written with an 8-bit length prefix, which cannot express more than 255.
    if (polozka.Nazev.Delka() > 255) {
        OhlasChybu("Název nastavení " + nazev +
                   " je příliš dlouhý, soubor nastavení pojme nejvýše 255 bajtů.");
        return false;
    }
    // A maximum of -1 means that the code has no number to check, as with texts and dates. For
    // Cislo2 the value 70000 is above 65535 and is refused; its two low bytes alone would have
    // read back as 4464.
    int64_t maximum = -1;
    int64_t minimum = 0;
    switch (typ) {
        case T::Cislo1:
            maximum = 255;
            break;
        case T::Cislo2:
            maximum = 65535;
            break;
        case T::Cislo4:
        // A switch gets the full 32-bit range because the writer stores only whether it is
        // non-zero.
        case T::Bool:
            minimum = INT32_MIN;
            maximum = INT32_MAX;
            break;
        // For the array codes the number is the element count, which the file holds in 4 bytes and
        // the reader takes as a signed value, hence 0 to INT32_MAX.
        case T::Cisla4:
        case T::Cisla1:
        case T::Cisla2:
        case T::Texty4:
        case T::Texty1:
        case T::Texty2:
            maximum = INT32_MAX;
            break;
        default:
            break;
    }
    if (maximum >= 0 && (cislo < minimum || cislo > maximum)) {
        OhlasChybu("Hodnota nastavení " + nazev + " (" + std::to_string(cislo) + ") je mimo rozsah " +
                   std::to_string(minimum) + " až " + std::to_string(maximum) + ".");
        return false;
    }
    // The text is null when a number is being set, and when Zapis checks a password, whose length
    // it tests after protection instead.
    if (text && JeTextovy(typ)) {
        const int64_t max = TNString::MaxDelka(BityTextu(typ));
        if (JeKlicHesla(polozka.Nazev.Pohled())) {
            const int64_t maxHesla = max - static_cast<int64_t>(RezieOchrany);
            if (text->Delka() > maxHesla) {
                OhlasChybu("Heslo nastavení " + nazev + " je příliš dlouhé, lze uložit nejvýše " +
                           std::to_string(maxHesla) + " bajtů.");
                return false;
            }
        } else if (text->Delka() > max) {
            OhlasChybu("Text nastavení " + nazev + " je příliš dlouhý, soubor nastavení pojme nejvýše " +
                       std::to_string(max) + " bajtů.");
            return false;
        }
    }
    return true;
}

int TNSetup::NastavCislo(std::string_view nazev, int64_t hodnota, uint8_t typ) {
    // The check runs on a throwaway item that carries just the name for the messages, so a refused
    // value neither adds an item nor changes the code of an existing one.
    TNSetupItem zkouska;
    zkouska.Nazev.Prirad(nazev);
    if (!OverHodnotu(zkouska, hodnota, nullptr, typ)) {
        return -1;
    }
    const int i = ZajistiPolozku(nazev, typ);
    if (i < 0) {
        return -1;
    }
    TNSetupItem& p = m_polozky[static_cast<size_t>(i)];
    try {
        // For an array code the value is a length: going from 5 to 3 drops the last two elements,
        // going from 3 to 5 keeps the three and adds zeros or empty texts. The range check above
        // has already excluded a negative count, which the cast would turn into an enormous one.
        if (JePoleCisel(typ)) {
            p.Cisla.resize(static_cast<size_t>(hodnota));
        } else if (JePoleTextu(typ)) {
            p.Texty.resize(static_cast<size_t>(hodnota));
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    p.Cislo = static_cast<int32_t>(hodnota);
    return i;
}

int TNSetup::NastavText(std::string_view nazev, const TNString& text, uint8_t typ) {
    TNSetupItem zkouska;
    zkouska.Nazev.Prirad(nazev);
    // The 0 stands in for the number and lies within every range, so only the name and the text
    // are judged here.
    if (!OverHodnotu(zkouska, 0, &text, typ)) {
        return -1;
    }
    const int i = ZajistiPolozku(nazev, typ);
    if (i < 0) {
        return -1;
    }
    TNSetupItem& p = m_polozky[static_cast<size_t>(i)];
    if (JeKlicHesla(nazev)) {
        // The old password is wiped before the assignment, while its bytes are still reachable.
        // The argument must therefore be a separate string and not a reference to this item's own
        // Text.
        VymazTajne(p.Text);
        // A value set now replaces one that could not be read.
        ZapomenNecitelne(nazev);
    }
    return p.Text.Prirad(text) ? i : -1;
}

// Reads by name alone, without comparing type codes. If a file brought this name as a text, Cislo
// was left at 0 and the switch reads as false.
bool TNSetup::Vrat(const KlicPrepinace& klic) const noexcept {
    const int i = NajdiPolozku(klic.Nazev);
    return i >= 0 && m_polozky[static_cast<size_t>(i)].Cislo != 0;
}

int32_t TNSetup::Vrat(const KlicCisla& klic) const noexcept {
    const int i = NajdiPolozku(klic.Nazev);
    return i < 0 ? 0 : m_polozky[static_cast<size_t>(i)].Cislo;
}

// The caller gets its own object. For a password key that is the clear text, and wiping it is up
// to the caller, since Vymaz reaches just the stored one.
TNString TNSetup::Vrat(const KlicTextu& klic) const {
    const int i = NajdiPolozku(klic.Nazev);
    return i < 0 ? TNString() : m_polozky[static_cast<size_t>(i)].Text;
}

// Measures the text in place, so testing whether a password is set makes no further clear copy of
// it. An unreadable password has length 0 here; JeNecitelne tells it from one that was never set.
int32_t TNSetup::DelkaTextu(const KlicTextu& klic) const noexcept {
    const int i = NajdiPolozku(klic.Nazev);
    return i < 0 ? 0 : m_polozky[static_cast<size_t>(i)].Text.Delka();
}

int TNSetup::Nastav(const KlicPrepinace& klic, bool hodnota) {
    return NastavCislo(klic.Nazev, hodnota ? 1 : 0, klic.Typ);
}

int TNSetup::Nastav(const KlicCisla& klic, int64_t hodnota) {
    return NastavCislo(klic.Nazev, hodnota, klic.Typ);
}

int TNSetup::Nastav(const KlicTextu& klic, const TNString& text) {
    return NastavText(klic.Nazev, text, klic.Typ);
}

int TNSetup::NastavZkraceny(const KlicTextu& klic, const TNString& text) {
    const auto max = static_cast<size_t>(TNString::MaxDelka(BityTextu(klic.Typ)));
    if (text.Pohled().size() <= max) {
        return Nastav(klic, text);
    }
    // The cut text still goes through Nastav and its checks. With a limit of 255, a text of 300
    // bytes keeps its first 255.
    return Nastav(klic, TNString(text.Pohled().substr(0, max)));
}

// A password read from the file: a protected value is opened; one that does not open on
// this computer (another computer's key, a damaged value) counts as empty for this run
// but is kept as it came, so that a save never destroys it; a value in the old inverted
// form is taken as it is and gets protected by the next save.
void TNSetup::Odkryj(TNSetupItem& p) {
    if (JeKlicHesla(p.Nazev.Pohled())) {
        // A newly read value replaces whatever an earlier load had put aside under this name. This
        // comes before the early return, because the new value may be unmarked and would otherwise
        // leave the old copy waiting for the next save.
        ZapomenNecitelne(p.Nazev.Pohled());
    }
    if (!JeKlicHesla(p.Nazev.Pohled()) || !JeTextovy(p.Typ) || !p.Text.Pohled().starts_with(ZnackaOchrany)) {
        return;
    }
    std::optional<std::vector<uint8_t>> cisty;
    if (m_ochrana) {
        // Only what follows the marker goes to Desifruj: of a 54-byte text that is 50 bytes, 40 of
        // nonce and tag and 10 of ciphertext.
        const auto* b = reinterpret_cast<const uint8_t*>(p.Text.Data()) + ZnackaOchrany.size();
        cisty = m_ochrana->Desifruj({b, static_cast<size_t>(p.Text.Delka()) - ZnackaOchrany.size()});
    }
    // Without an IOchranaDat the result stays unset as well, so a protected password is then kept
    // aside in the same way as one that failed to open.
    if (cisty) {
        p.Text.Prirad(std::string_view(reinterpret_cast<const char*>(cisty->data()), cisty->size()));
        // The buffer of the decryption holds a second clear copy, which must not outlive this
        // step.
        VymazTajne(*cisty);
    } else {
        ZapomenNecitelne(p.Nazev.Pohled());
        m_necitelne.push_back({std::string(p.Nazev.Pohled()), std::move(p.Text)});
        // The text was moved from and is set empty explicitly: Zapis puts the kept copy back only
        // while this text is empty.
        p.Text = TNString();
    }
}

void TNSetup::ZapomenNecitelne(std::string_view nazev) {
    std::erase_if(m_necitelne, [nazev](const TNNecitelneHeslo& h) { return h.Nazev == nazev; });
}

// Points into m_necitelne, so the result must not be held across a load, a setter or Vymaz, which
// can change that vector.
const TNString* TNSetup::Necitelne(std::string_view nazev) const {
    for (const TNNecitelneHeslo& h : m_necitelne) {
        if (h.Nazev == nazev) {
            return &h.Hodnota;
        }
    }
    return nullptr;
}

bool TNSetup::JeNecitelne(const KlicTextu& klic) const {
    return Necitelne(klic.Nazev) != nullptr;
}

// The form in which a password goes to the file. False when it cannot be protected; the
// value is then written empty, never clear.
bool TNSetup::Zakryj(const TNSetupItem& p, TNString& vystup) {
    // Emptied first, so that the early returns leave nothing from a previous use in the output.
    vystup.Vyprazdni();
    // An empty password is written as an empty text without a marker, which counts as success and
    // needs no IOchranaDat.
    if (p.Text.Prazdny()) {
        return true;
    }
    if (!m_ochrana) {
        return false;
    }
    const auto* b = reinterpret_cast<const uint8_t*>(p.Text.Data());
    const std::vector<uint8_t> sifra = m_ochrana->Zasifruj({b, static_cast<size_t>(p.Text.Delka())});
    if (sifra.empty()) {
        return false;
    }
    // Built from the view, whose length is explicit. The marker begins with a zero byte, and a
    // copy made through a plain char pointer would stop there and lose it.
    std::string bajty(ZnackaOchrany);
    bajty.append(reinterpret_cast<const char*>(sifra.data()), sifra.size());
    return vystup.Prirad(bajty);
}

bool TNSetup::Zapis(std::vector<uint8_t>& data) {
    TNVystup v;
    UlozHlavicku(v, Podpis, Verze);
    v.UlozCislo(static_cast<int64_t>(m_polozky.size()), 4);
    for (const TNSetupItem& p : m_polozky) {
        const bool pole = JePoleCisel(p.Typ) || JePoleTextu(p.Typ);
        // The count of an array comes from its vector and not from Cislo, because callers can
        // resize the elements directly through Polozka.
        const int64_t pocet = JePoleCisel(p.Typ)   ? static_cast<int64_t>(p.Cisla.size())
                              : JePoleTextu(p.Typ) ? static_cast<int64_t>(p.Texty.size())
                                                   : p.Cislo;
        if (!OverHodnotu(p, pocet, JeKlicHesla(p.Nazev.Pohled()) ? nullptr : &p.Text, p.Typ)) {
            return false;
        }
        const std::string nazev = Nazev(p.Nazev.Pohled());
        v.UlozCislo(p.Typ, 1);
        p.Nazev.Uloz(v, true, 8, true, nazev.c_str());
        switch (p.Typ) {
            case T::Cislo1:
                v.UlozCislo(p.Cislo, 1);
                break;
            case T::Cislo2:
                v.UlozCislo(p.Cislo, 2);
                break;
            case T::Cislo4:
                v.UlozCislo(p.Cislo, 4);
                break;
            case T::Bool:
                v.UlozBool(p.Cislo != 0);
                break;
            case T::Text1:
            case T::Text2:
            case T::Text4:
                // Tested before the password branch, which would otherwise write the empty text
                // over the kept value. A text that is no longer empty wins over the kept copy.
                if (const TNString* necitelne = Necitelne(p.Nazev.Pohled()); necitelne && p.Text.Prazdny()) {
                    // Not readable here, perhaps on the computer that wrote it: back as it came.
                    necitelne->Uloz(v, true, BityTextu(p.Typ), true, nazev.c_str());
                } else if (JeKlicHesla(p.Nazev.Pohled())) {
                    TNString chraneny;
                    // A password that cannot be protected, or is too long once protected, does not
                    // stop the save: the message is shown, the field goes out empty and the other
                    // settings are still written.
                    if (!Zakryj(p, chraneny) || chraneny.Delka() > TNString::MaxDelka(BityTextu(p.Typ))) {
                        OhlasChybu(
                            "Heslo nastavení " + nazev +
                            " nelze uložit chráněné, proto se neuloží a program se na ně znovu zeptá.");
                        chraneny.Vyprazdni();
                    }
                    chraneny.Uloz(v, true, BityTextu(p.Typ), true, nazev.c_str());
                } else {
                    p.Text.Uloz(v, true, BityTextu(p.Typ), true, nazev.c_str());
                }
                break;
            case T::Datum:
                p.DatumCas.UlozDatum(v, nazev.c_str());
                break;
            case T::Cas:
                p.DatumCas.UlozCas(v, true, false, nazev.c_str());
                break;
            case T::DatumCas:
                p.DatumCas.UlozDatumCas(v, nazev.c_str());
                break;
            // Array codes get their value bytes below. An unknown code is written as code and name
            // alone, just as NactiPolozku reads it.
            default:
                break;
        }
        // The count comes first, then the elements in the width of the code: three elements of
        // Cisla2 take 4 + 6 = 10 bytes.
        if (pole) {
            v.UlozCislo(pocet, 4);
            for (const int32_t c : p.Cisla) {
                v.UlozPole(c, SirkaPrvku(p.Typ), nazev.c_str());
            }
            for (const TNString& t : p.Texty) {
                t.Uloz(v, true, BityTextu(p.Typ), true, nazev.c_str());
            }
        }
        if (v.Chyba()) {
            const TNChybaZapisu& c = v.ChybaZapisu();
            OhlasChybu(
                (c.Text ? "Text nastavení " + c.Pole + " je příliš dlouhý, soubor nastavení pojme nejvýše "
                        : "Hodnota nastavení " + c.Pole + " se do souboru nastavení nevejde, nejvýše ") +
                std::to_string(c.Maximum) + (c.Text ? " bajtů." : "."));
            return false;
        }
    }
    // The caller's buffer is replaced here and nowhere earlier, so a failed call leaves its
    // contents alone.
    data = std::move(v.Data());
    return true;
}

TNVysledekNastaveni TNSetup::Precti(std::span<const uint8_t> data) {
    TNVstup vstup(data);
    if (NactiHlavicku(vstup, Podpis) != Verze) {
        // Our own header cut short is a damaged file; anything else is a foreign one.
        TNVystup hlavicka;
        UlozHlavicku(hlavicka, Podpis, Verze);
        const auto& h = hlavicka.Data();
        // The data must be shorter than the header and agree with it byte for byte as far as they
        // go. Empty data meet both conditions, so a file of zero length counts as damaged and not
        // as foreign.
        const bool zacatekNasehoSouboru =
            data.size() < h.size() && std::equal(data.begin(), data.end(), h.begin());
        return zacatekNasehoSouboru ? TNVysledekNastaveni::Poskozeny : TNVysledekNastaveni::CiziSoubor;
    }
    const int32_t pocet = vstup.NactiCislo(4);
    // Every item takes at least its type code and the length of its name.
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, 2)) {
        return TNVysledekNastaveni::Poskozeny;
    }
    // Everything is parsed into this separate list first. An item that fails halfway through
    // returns from here with the store still untouched.
    std::vector<TNSetupItem> nove(static_cast<size_t>(pocet));
    for (TNSetupItem& p : nove) {
        if (!NactiPolozku(vstup, p)) {
            return TNVysledekNastaveni::Poskozeny;
        }
    }
    for (TNSetupItem& p : nove) {
        Odkryj(p);
        // The second pass commits the items in file order. If a name occurs twice, the later item
        // replaces the earlier one, and the type code of the file replaces that of the default
        // table.
        const int i = ZajistiPolozku(p.Nazev.Pohled(), p.Typ);
        if (i >= 0) {
            m_polozky[static_cast<size_t>(i)] = std::move(p);
        }
    }
    return TNVysledekNastaveni::Nacteno;
}

TNVysledekNastaveni TNSetup::Nacti(const std::filesystem::path& slozka) {
    const std::filesystem::path cesta = slozka / NazevSouboru;
    std::vector<uint8_t> data;
    const TNNacteniSouboru nacteni = NactiOmezenySoubor(cesta, MaxVelikostSouboru, data);
    // True also for a file that is there but could not be opened. Its result remains ChybiSoubor,
    // yet its path is remembered below.
    const bool existuje = nacteni != TNNacteniSouboru::Chybi;
    TNVysledekNastaveni vysledek = TNVysledekNastaveni::ChybiSoubor;
    if (nacteni == TNNacteniSouboru::Nacteno) {
        vysledek = Precti(data);
    } else if (nacteni == TNNacteniSouboru::PrilisVelky) {
        vysledek = TNVysledekNastaveni::Poskozeny;
    }
    // A file that is there but was not taken (damaged, foreign, of a newer version,
    // unreadable) must not be overwritten by the values in memory at the next save.
    m_nenacteny = existuje && vysledek != TNVysledekNastaveni::Nacteno ? cesta : std::filesystem::path();
    // Only damage is reported to the user; a foreign or unreadable file is told to the caller
    // through the result alone.
    if (vysledek == TNVysledekNastaveni::Poskozeny) {
        OhlasChybu(
            "Soubor nastavení \"" + cesta.string() +
            "\" je poškozený a nelze ho načíst.\nProgram použije dosavadní nastavení; poškozený soubor "
            "při příštím uložení nastavení zachová pod názvem \"" +
            std::string(NazevSouboru) + PriponaNenactene + "\".");
    }
    return vysledek;
}

bool TNSetup::Uloz(const std::filesystem::path& slozka) {
    std::vector<uint8_t> data;
    // All values are checked and serialized before the disk is touched, so a refused value leaves
    // the existing file as it is.
    if (!Zapis(data)) {
        return false;
    }
    const std::filesystem::path cesta = slozka / NazevSouboru;
    return UlozSOdlozenimNenacteneho(cesta, m_nenacteny, PriponaNenactene, data);
}

}  // namespace diskotar
