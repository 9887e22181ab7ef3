#!/usr/bin/env python3
"""Fails when a source includes a header of a layer its target does not link.

Usage: scripts/check-includes.py [--built-only] BUILD_DIR...

What may include what is read from the build itself, never from a list kept here: at
generate time CMake writes every target of the project with its folder, its sources and
its direct and public link lists into BUILD_DIR/include-check/targets.tsv
(diskotar_write_include_map in cmake/Diskotar.cmake).

A file belongs to the targets that list it among their sources; a header not listed
belongs to the targets of the .cpp beside it, else to the one library of its folder,
else to the executables of its folder. A source of a target may include the headers of
that target, of the targets it links and of what those pass on publicly; a header of a
library only what the library passes on publicly, because whoever includes the header
gets its includes too. A library also has to declare each layer it includes directly,
PUBLIC exactly when one of its headers includes it, and nothing it does not include.

Several build folders (the full build and the fuzz build) are checked one after the
other; every source has to be built by at least one of them, unless --built-only asks
to check only what the given builds compile.
"""

import os
import re
import subprocess
import sys
from collections import defaultdict

KOREN = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
KNIHOVNY = {"STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "MODULE_LIBRARY", "INTERFACE_LIBRARY"}


class Cil:
    def __init__(self, jmeno, typ, slozka, zdroje, vazby, verejne):
        self.jmeno = jmeno
        self.typ = typ
        self.slozka = slozka
        self.zdroje = zdroje
        self.vazby = vazby
        self.verejne = verejne

    @property
    def knihovna(self):
        return self.typ in KNIHOVNY


def zdrojove_soubory():
    try:
        vystup = subprocess.run(
            ["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", "*.cpp", "*.h"],
            cwd=KOREN, check=True, capture_output=True, text=True).stdout
        soubory = vystup.splitlines()
    except (OSError, subprocess.CalledProcessError):
        # Not a clone (an unpacked archive): every source outside hidden and build folders.
        soubory = []
        for slozka, podslozky, jmena in os.walk(KOREN):
            podslozky[:] = [d for d in podslozky if not d.startswith(".")
                            and not os.path.isfile(os.path.join(slozka, d, "CMakeCache.txt"))]
            soubory += [v_repozitari(os.path.join(slozka, j)) for j in jmena if j.endswith((".cpp", ".h"))]
    return sorted(f for f in soubory if os.path.isfile(os.path.join(KOREN, f)))


def v_repozitari(cesta):
    relativni = os.path.relpath(os.path.normpath(cesta), KOREN)
    return None if relativni.startswith("..") else relativni.replace(os.sep, "/")


def nacti_cile(build):
    mapa = os.path.join(build, "include-check", "targets.tsv")
    if not os.path.isfile(mapa):
        sys.exit(f"{mapa} is missing: configure {build} with CMake first")
    radky = []
    with open(mapa, encoding="utf-8") as f:
        for radek in f:
            if radek.strip():
                radky.append(radek.rstrip("\n").split("\t"))
    jmena = {r[0] for r in radky}

    def nase(seznam):
        # Link lists also hold system and imported libraries; only our targets count.
        return [j for j in seznam.split(";") if j in jmena]

    cile = {}
    for jmeno, typ, slozka, zdroje, vazby, rozhrani in radky:
        soubory = set()
        for z in filter(None, zdroje.split(";")):
            cesta = v_repozitari(os.path.join(slozka, z))
            if cesta is not None:
                soubory.add(cesta)
        # A static library passes its private links on for linking only, as $<LINK_ONLY:...>.
        verejne = nase(";".join(v for v in rozhrani.split(";") if not v.startswith("$<LINK_ONLY:")))
        vsechny = nase(rozhrani if typ == "INTERFACE_LIBRARY" else vazby)
        cile[jmeno] = Cil(jmeno, typ, v_repozitari(slozka) or "", soubory, vsechny, verejne)
    return cile


def vlastnici(cile, soubory):
    """The targets each file belongs to, and the messages for headers no rule can place."""
    vlastnik = defaultdict(set)
    for c in cile.values():
        for z in c.zdroje:
            vlastnik[z].add(c.jmeno)
    chyby = []
    for f in soubory:
        if vlastnik.get(f):
            continue
        vedle = f[:-2] + ".cpp" if f.endswith(".h") else None
        if vedle and vlastnik.get(vedle):
            vlastnik[f] = set(vlastnik[vedle])
            continue
        if not f.endswith(".h"):
            continue
        slozka = os.path.dirname(f)
        knihovny = [c.jmeno for c in cile.values() if c.slozka == slozka and c.knihovna and c.zdroje]
        if len(knihovny) > 1:
            chyby.append(f"{f}: several libraries live in {slozka}/ ({', '.join(sorted(knihovny))}); "
                         "list the header among the sources of the one it belongs to")
        elif knihovny:
            vlastnik[f] = set(knihovny)
        else:
            vlastnik[f] = {c.jmeno for c in cile.values() if c.slozka == slozka and not c.knihovna}
    return vlastnik, chyby


def predava(cile, jmeno, pamet):
    """What a target passes on to whoever links it: itself and its public links, transitively."""
    if jmeno not in pamet:
        vysledek = {jmeno}
        zasobnik = [jmeno]
        while zasobnik:
            for d in cile[zasobnik.pop()].verejne:
                if d not in vysledek:
                    vysledek.add(d)
                    zasobnik.append(d)
        pamet[jmeno] = vysledek
    return pamet[jmeno]


def includy(f):
    with open(os.path.join(KOREN, f), encoding="utf-8", errors="replace") as zdroj:
        for cislo, radek in enumerate(zdroj, 1):
            m = INCLUDE.match(radek)
            if m:
                yield cislo, m.group(1) or m.group(2), m.group(1) is not None


def najdi_hlavicku(f, jmeno, uvozovky, zname):
    # "..." also finds a header beside the includer; <...> only from the project root.
    kandidati = (jmeno, os.path.join(os.path.dirname(f), jmeno)) if uvozovky else (jmeno,)
    for kandidat in kandidati:
        cesta = v_repozitari(os.path.join(KOREN, kandidat))
        if cesta in zname:
            return cesta
    return None  # a system, Qt or generated header


def zkontroluj_build(build, soubory):
    cile = nacti_cile(build)
    vlastnik, chyby = vlastnici(cile, soubory)
    zname = set(soubory)
    pamet = {}

    def dovoleno(jmeno, jen_verejne):
        c = cile[jmeno]
        vysledek = {jmeno}
        for d in c.verejne if (jen_verejne and c.knihovna) else c.vazby:
            vysledek |= predava(cile, d, pamet)
        return vysledek

    # Layers each library includes: from any of its files, and from its headers alone.
    pouzite = defaultdict(set)
    pouzite_verejne = defaultdict(set)
    nahlaseno = set()  # (target, layer) already reported at an include line
    for f in soubory:
        majitele = vlastnik.get(f)
        if not majitele:
            continue
        hlavicka = f.endswith(".h")
        for cislo, jmeno, uvozovky in includy(f):
            cesta = najdi_hlavicku(f, jmeno, uvozovky, zname)
            if cesta is None:
                continue
            jeji = vlastnik.get(cesta)
            if not jeji:
                chyby.append(f"{f}:{cislo}: includes {cesta}, which no target builds")
                continue
            for m in sorted(majitele):
                verejne = hlavicka and cile[m].knihovna
                if not jeji & dovoleno(m, verejne):
                    proc = ("does not link PUBLIC (a header's includes reach whoever includes it)" if verejne
                            else "does not link, directly or through what its links pass on")
                    chyby.append(f"{f}:{cislo}: includes {cesta} of {', '.join(sorted(jeji))}, which {m} {proc}")
                    nahlaseno |= {(m, j) for j in jeji}
                if cile[m].knihovna:
                    for j in jeji - {m}:
                        if cile[j].knihovna:
                            pouzite[m].add(j)
                            if hlavicka:
                                pouzite_verejne[m].add(j)

    # Each library declares exactly what it includes: layers are targets that own files.
    vrstvy = {j for j, c in cile.items() if c.zdroje or any(j in v for v in vlastnik.values())}
    for j, c in sorted(cile.items()):
        if not c.knihovna or j not in vrstvy:
            continue
        vsechny = set(c.vazby) & vrstvy
        verejne = set(c.verejne) & vrstvy
        for d in sorted(pouzite[j] - vsechny - {d for m, d in nahlaseno if m == j}):
            chyby.append(f"{c.slozka}: {j} includes {d} without declaring it")
        for d in sorted(vsechny - pouzite[j]):
            chyby.append(f"{c.slozka}: {j} declares {d} but includes none of its headers")
        for d in sorted(pouzite_verejne[j] - verejne):
            if d in vsechny and (j, d) not in nahlaseno:
                chyby.append(f"{c.slozka}: a header of {j} includes {d}, so {j} has to link it PUBLIC")
        for d in sorted(verejne - pouzite_verejne[j]):
            if d in pouzite[j]:
                chyby.append(f"{c.slozka}: no header of {j} includes {d}, so {j} should link it PRIVATE")
    postavene = {f for f, m in vlastnik.items() if m}
    return chyby, postavene


def main(argv):
    jen_postavene = "--built-only" in argv
    buildy = [a for a in argv if a != "--built-only"]
    if not buildy:
        sys.exit(__doc__.strip().splitlines()[2])
    soubory = zdrojove_soubory()
    chyby = []
    postavene = set()
    for b in buildy:
        ch, p = zkontroluj_build(os.path.abspath(b), soubory)
        chyby += [ch_ for ch_ in ch if ch_ not in chyby]
        postavene |= p
    if not jen_postavene:
        chyby += [f"{f}: no target of {', '.join(buildy)} builds it" for f in soubory if f not in postavene]
    for ch in chyby:
        print(ch)
    if chyby:
        print(f"include check: {len(chyby)} problem(s)")
        return 1
    print(f"include check: {len(postavene & set(soubory))} of {len(soubory)} sources built and checked, "
          "every include within the declared layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
