#!/usr/bin/env python3
"""Fails when a source includes a header of a layer its target does not link, a header
of a higher layer, or Qt in a model layer.

Usage: scripts/check-includes.py [--built-only] [--root DIR] BUILD_DIR...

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

Layers run one way, even where a link would allow the include. The folders are ordered
as the build adds them (the top CMakeLists.txt adds the layers from the bottom up, and
targets.tsv lists the targets in that order): a library includes nothing of a library
whose folder the build adds later. A folder and the folders inside it (mainwindow and
mainwindow/seznam, platform and platform/qt) are ordered by their links instead: a
library includes nothing of one that links it. The model layers (MODELOVE below, the one
list kept here, since no build can say which folders must stay free of Qt) include no Qt
header and link no Qt library.

Several build folders (the full build and the fuzz build) are checked one after the
other; every source has to be built by at least one of them, unless --built-only asks
to check only what the given builds compile. --root names the sources' folder (the
script's own repository unless given), for the script's own test.
"""

import os
import re
import subprocess
import sys
from collections import defaultdict

KOREN = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
QT = re.compile(r"^Qt[A-Za-z]*(/|$)|^Q[A-Z][A-Za-z]*(\.h)?$")
# Folders whose targets are model layers: no Qt. The plain part of platform is "platform"
# itself; platform/qt is the window's.
MODELOVE = ("platform", "core", "catalogue", "contacts", "settings", "settings/hodnoty", "online", "sluzby",
            "server", "tools")
KNIHOVNY = {"STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "MODULE_LIBRARY", "INTERFACE_LIBRARY"}


class Cil:
    def __init__(self, jmeno, typ, slozka, zdroje, vazby, verejne, poradi=0, qt=False):
        self.jmeno = jmeno
        self.poradi = poradi  # the row of targets.tsv: the order the build adds the folders in
        self.qt = qt  # links a Qt library
        self.typ = typ
        self.slozka = slozka
        self.zdroje = zdroje
        self.vazby = vazby
        self.verejne = verejne

    @property
    def knihovna(self):
        return self.typ in KNIHOVNY

    @property
    def modelova(self):
        return self.slozka in MODELOVE


def je_qt(hlavicka):
    return QT.match(hlavicka) is not None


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
    for poradi, (jmeno, typ, slozka, zdroje, vazby, rozhrani) in enumerate(radky):
        soubory = set()
        for z in filter(None, zdroje.split(";")):
            cesta = v_repozitari(os.path.join(slozka, z))
            if cesta is not None:
                soubory.add(cesta)
        # A static library passes its private links on for linking only, as $<LINK_ONLY:...>.
        verejne = nase(";".join(v for v in rozhrani.split(";") if not v.startswith("$<LINK_ONLY:")))
        vsechny = nase(rozhrani if typ == "INTERFACE_LIBRARY" else vazby)
        qt = any(v.removeprefix("$<LINK_ONLY:").startswith(("Qt6::", "Qt5::", "Qt::"))
                 for v in (vazby + ";" + rozhrani).split(";"))
        cile[jmeno] = Cil(jmeno, typ, v_repozitari(slozka) or "", soubory, vsechny, verejne, poradi, qt)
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


def vsechny_vazby(cile, jmeno, pamet):
    """Every target a target links, directly or through the links of those."""
    if jmeno not in pamet:
        vysledek = set()
        zasobnik = [jmeno]
        while zasobnik:
            for d in cile[zasobnik.pop()].vazby:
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
    pamet_vazeb = {}
    # A folder's place among the layers: where the build first adds a target of it.
    poradi_slozky = {}
    for c in sorted(cile.values(), key=lambda c: c.poradi):
        poradi_slozky.setdefault(c.slozka, c.poradi)

    def uvnitr(a, b):
        return a == b or a.startswith(b + "/") or b.startswith(a + "/")

    def nahoru(m, j):
        """Why library m may not include library j, or None when j lies below m."""
        a, b = cile[m], cile[j]
        if not uvnitr(a.slozka, b.slozka):
            if poradi_slozky[b.slozka] > poradi_slozky[a.slozka]:
                return f"{b.slozka}/ is a higher layer than {a.slozka}/"
            return None
        # A folder and the folders inside it are added together: their links order them.
        if m in vsechny_vazby(cile, j, pamet_vazeb):
            return f"{j} links {m}, so it stands above it"
        return None

    for j, c in sorted(cile.items()):
        if c.modelova and c.qt:
            chyby.append(f"{c.slozka}: {j} is a model layer and links Qt")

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
                modelove = sorted(m for m in majitele if cile[m].modelova)
                if modelove and je_qt(jmeno):
                    chyby.append(f"{f}:{cislo}: includes <{jmeno}>, but {', '.join(modelove)} is a model "
                                 "layer: no Qt there")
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
                    for j in sorted(jeji - {m}):
                        proc_nahoru = nahoru(m, j) if cile[j].knihovna else None
                        if proc_nahoru:
                            chyby.append(f"{f}:{cislo}: includes {cesta} of {j}, which runs up the layers "
                                         f"from {m} ({proc_nahoru})")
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
    slozky = {c.slozka for c in cile.values()}
    return chyby, postavene, slozky


def main(argv):
    global KOREN
    jen_postavene = "--built-only" in argv
    argv = [a for a in argv if a != "--built-only"]
    if "--root" in argv:
        i = argv.index("--root")
        if i + 1 >= len(argv):
            sys.exit("--root needs a folder")
        KOREN = os.path.abspath(argv[i + 1])
        del argv[i:i + 2]
    buildy = argv
    if not buildy:
        sys.exit(__doc__.strip().splitlines()[2])
    soubory = zdrojove_soubory()
    chyby = []
    postavene = set()
    slozky = set()
    for b in buildy:
        ch, p, sl = zkontroluj_build(os.path.abspath(b), soubory)
        chyby += [ch_ for ch_ in ch if ch_ not in chyby]
        postavene |= p
        slozky |= sl
    # A model folder renamed or gone would leave its successor unchecked for Qt.
    chyby += [f"{m}: named a model layer in {os.path.basename(__file__)}, but no target of "
              f"{', '.join(buildy)} lives there" for m in MODELOVE if m not in slozky]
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
