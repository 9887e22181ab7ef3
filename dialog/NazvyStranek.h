#pragma once

// The names of the universal dialog's pages: the registry adds each page under its name
// and every caller opens it by the same constant, so that a misspelled name does not
// compile instead of opening nothing.
namespace diskotar::stranka {

inline constexpr char PridatZaznam[] = "PridatZaznam";
inline constexpr char Sloupce[] = "Sloupce";
inline constexpr char ZaznamAudioVideoKniha[] = "ZaznamAudioVideoKniha";
inline constexpr char AutomatickyZaznam[] = "AutomatickyZaznam";
inline constexpr char Kategorie[] = "Kategorie";
inline constexpr char KlicovaSlova[] = "KlicovaSlova";
inline constexpr char SeznamRegionu[] = "SeznamRegionu";
inline constexpr char SeznamZvuku[] = "SeznamZvuku";
inline constexpr char SeznamTitulku[] = "SeznamTitulku";
inline constexpr char VlastnostiDatabaze[] = "VlastnostiDatabaze";
inline constexpr char OProgramu[] = "OProgramu";
inline constexpr char KontaktNaVyrobce[] = "KontaktNaVyrobce";
inline constexpr char ViteZe[] = "ViteZe";
inline constexpr char AutomatickeZalohovani[] = "AutomatickeZalohovani";
inline constexpr char Proxy[] = "Proxy";
inline constexpr char EmailovyUcet[] = "EmailovyUcet";
inline constexpr char SMTPAuth[] = "SMTPAuth";
inline constexpr char DoporucitProgram[] = "DoporucitProgram";
inline constexpr char Login[] = "Login";
inline constexpr char NovyUzivatel[] = "NovyUzivatel";
inline constexpr char NastaveniUzivatele[] = "NastaveniUzivatele";
inline constexpr char NastavitHesloDatabaze[] = "NastavitHesloDatabaze";
inline constexpr char ZadatHesloDatabaze[] = "ZadatHesloDatabaze";
inline constexpr char Pujcka[] = "Pujcka";
inline constexpr char Pujcky[] = "Pujcky";
inline constexpr char Adresar[] = "Adresar";
inline constexpr char NovyKontakt[] = "NovyKontakt";
inline constexpr char SkupinyKontaktu[] = "SkupinyKontaktu";
inline constexpr char Narozeniny[] = "Narozeniny";
inline constexpr char Statistika[] = "Statistika";
inline constexpr char Import[] = "Import";
inline constexpr char Export[] = "Export";

}  // namespace diskotar::stranka
