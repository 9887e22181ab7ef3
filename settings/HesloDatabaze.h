#pragma once

#include <string>
#include <string_view>

#include "settings/KontrolyUctu.h"

namespace diskotar {

class IZpravy;
class TNSetup;

// What the password rules need from the open database; the catalogue implements it over
// the database file, which keeps only a salted hash of the password.
class IHesloDatabaze {
public:
    virtual ~IHesloDatabaze() = default;
    virtual bool JeChranena() const = 0;
    // True when the text is the database's password; a database without a password takes
    // only the empty text.
    virtual bool OverHeslo(std::string_view heslo) const = 0;
    // An empty text clears the password. Both mark the catalogue changed.
    virtual void NastavHeslo(std::string_view heslo) = 0;
};

// Longest text the password boxes take; the database file's 1-byte prefix holds it.
inline constexpr size_t MaxDelkaHeslaDatabaze = 128;

enum class TNOtevreniChranene { Otevrit, ZeptatSe };

// After the file has been read: whether it may be shown or the prompt must be scheduled.
TNOtevreniChranene OverKandidata(const IHesloDatabaze& databaze, std::string_view kandidat);

// The scheduled prompt is about to open: nothing typed before counts any more.
void PripravDotazNaHeslo(TNSetup& setup);

// Confirmation of "ZadatHesloDatabaze". True on a match: the caller sets the prompt's
// result and opens SouborMediaList again. False after the message; the page stays open.
bool PotvrdHesloDatabaze(TNSetup& setup, const IHesloDatabaze& databaze, std::string_view heslo,
                         bool pamatovat, IZpravy& zpravy);

// Closing the prompt without a correct password: true when the user agrees (a new empty
// database follows).
bool ZavritBezHesla(IZpravy& zpravy);

// "Vymazat heslo" and "Nastavit nové heslo" of "NastavitHesloDatabaze".
bool VymazHesloDatabaze(IHesloDatabaze& databaze, std::string_view stare, IZpravy& zpravy);
// On a refusal *pole names the box to correct.
bool NastavHesloDatabaze(IHesloDatabaze& databaze, std::string_view stare, std::string_view nove,
                         std::string_view noveZnovu, IZpravy& zpravy, TNChybnePole* pole = nullptr);

// At program end: the typed password never outlives the run, the remembered one only when
// remembering is on.
void ZapomenHeslaDatabaze(TNSetup& setup);

}  // namespace diskotar
