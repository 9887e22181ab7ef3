#!/usr/bin/env python3
"""The include check over a tiny made-up project: a clean one passes, and each kind of
fault, put into a copy of it, fails with its own message.

Usage: scripts/check-includes-test.py (exit 0 when every case behaves)
"""

import os
import subprocess
import sys
import tempfile

SKRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-includes.py")
MODELOVE = ("platform", "core", "catalogue", "contacts", "settings", "settings/hodnoty", "online", "sluzby",
            "server", "tools")

# The clean project: core at the bottom, catalogue on it, gui (with Qt) on both, the
# window's nested list folder below the window, a program on top.
ZDROJE = {
    "core/Text.h": "#pragma once\n#include <string>\n",
    "core/Text.cpp": '#include "core/Text.h"\n',
    "catalogue/Seznam.h": '#pragma once\n#include "core/Text.h"\n',
    "catalogue/Seznam.cpp": '#include "catalogue/Seznam.h"\n',
    "gui/Okno.h": "#pragma once\n#include <QWidget>\n",
    "gui/Okno.cpp": '#include "gui/Okno.h"\n#include "catalogue/Seznam.h"\n#include "gui/seznam/Radek.h"\n',
    "gui/seznam/Radek.h": '#pragma once\n#include "core/Text.h"\n',
    "gui/seznam/Radek.cpp": '#include "gui/seznam/Radek.h"\n',
    "app/main.cpp": '#include "gui/Okno.h"\n',
}
# name, type, folder, sources, links, interface links (the columns of targets.tsv)
CILE = [
    ("core", "STATIC_LIBRARY", "core", "Text.cpp", "", ""),
    ("catalogue", "STATIC_LIBRARY", "catalogue", "Seznam.cpp", "core", "core"),
    ("gui_seznam", "STATIC_LIBRARY", "gui/seznam", "Radek.cpp", "core", "core"),
    ("gui", "STATIC_LIBRARY", "gui", "Okno.cpp", "catalogue;gui_seznam;Qt6::Widgets",
     "$<LINK_ONLY:catalogue>;$<LINK_ONLY:gui_seznam>;Qt6::Widgets"),
    ("program", "EXECUTABLE", "app", "main.cpp", "gui", ""),
]
# The other model folders hold a target each, so that the list of them is not stale.
PRAZDNE = [(f"model_{m.replace('/', '_')}", "INTERFACE_LIBRARY", m, "", "", "")
           for m in MODELOVE if m not in ("core", "catalogue")]


def spust(zdroje, cile):
    with tempfile.TemporaryDirectory() as koren:
        for cesta, text in zdroje.items():
            os.makedirs(os.path.dirname(os.path.join(koren, cesta)), exist_ok=True)
            with open(os.path.join(koren, cesta), "w", encoding="utf-8") as f:
                f.write(text)
        build = os.path.join(koren, "build")
        os.makedirs(os.path.join(build, "include-check"))
        open(os.path.join(build, "CMakeCache.txt"), "w").close()
        with open(os.path.join(build, "include-check", "targets.tsv"), "w", encoding="utf-8") as f:
            for jmeno, typ, slozka, soubory, vazby, rozhrani in cile + PRAZDNE:
                f.write("\t".join([jmeno, typ, os.path.join(koren, slozka), soubory, vazby, rozhrani]) + "\n")
        vysledek = subprocess.run([sys.executable, SKRIPT, "--root", koren, build], capture_output=True, text=True,
                                  env=dict(os.environ, GIT_CEILING_DIRECTORIES=os.path.dirname(koren)))
        return vysledek.returncode, vysledek.stdout + vysledek.stderr


def zmen_cil(jmeno, **zmeny):
    poradi = ("jmeno", "typ", "slozka", "zdroje", "vazby", "rozhrani")
    return [tuple(zmeny.get(k, v) for k, v in zip(poradi, c)) if c[0] == jmeno else c for c in CILE]


def main():
    pripady = [
        # what is wrong, sources, targets, a text the report must hold
        ("an include of a layer that is not linked",
         dict(ZDROJE, **{"catalogue/Seznam.cpp": '#include "catalogue/Seznam.h"\n#include "gui/Okno.h"\n'}),
         CILE, "catalogue/Seznam.cpp:2: includes gui/Okno.h of gui, which catalogue does not link"),
        ("a linked layer no source includes",
         ZDROJE, zmen_cil("gui_seznam", vazby="core;catalogue"), "gui_seznam declares catalogue but includes none"),
        ("a lower layer including a higher one it links",
         dict(ZDROJE, **{"core/Text.cpp": '#include "core/Text.h"\n#include "catalogue/Seznam.h"\n'}),
         zmen_cil("core", vazby="catalogue"), "which runs up the layers from core (catalogue/ is a higher layer"),
        ("a nested folder including the folder that links it",
         dict(ZDROJE, **{"gui/seznam/Radek.cpp": '#include "gui/seznam/Radek.h"\n#include "gui/Okno.h"\n'}),
         zmen_cil("gui_seznam", vazby="core;gui"), "which runs up the layers from gui_seznam (gui links gui_seznam"),
        ("Qt included in a model layer",
         dict(ZDROJE, **{"core/Text.cpp": '#include "core/Text.h"\n#include <QString>\n'}),
         CILE, "core/Text.cpp:2: includes <QString>, but core is a model layer"),
        ("a Qt module included in a model layer",
         dict(ZDROJE, **{"catalogue/Seznam.h": '#pragma once\n#include "core/Text.h"\n#include <QtCore/QList>\n'}),
         CILE, "includes <QtCore/QList>, but catalogue is a model layer"),
        ("Qt linked by a model layer",
         ZDROJE, zmen_cil("core", vazby="Qt6::Core"), "core: core is a model layer and links Qt"),
        ("a model folder that no target has",
         ZDROJE, [c for c in CILE if c[0] != "catalogue"] +
         [("catalogue", "STATIC_LIBRARY", "katalog", "", "core", "core")],
         "catalogue: named a model layer"),
    ]
    chyby = 0
    kod, vystup = spust(ZDROJE, CILE)
    if kod != 0:
        print(f"FAIL the clean project is refused:\n{vystup}")
        chyby += 1
    for popis, zdroje, cile, ocekavano in pripady:
        kod, vystup = spust(zdroje, cile)
        if kod == 0 or ocekavano not in vystup:
            print(f"FAIL {popis}: exit {kod}, expected \"{ocekavano}\" in:\n{vystup}")
            chyby += 1
        else:
            print(f"ok   {popis}")
    print(f"{len(pripady) + 1 - chyby} of {len(pripady) + 1} cases behave")
    return 1 if chyby else 0


if __name__ == "__main__":
    sys.exit(main())
