#!/usr/bin/env python3
"""Writes the hand-checked database files of the catalogue tests, field by field
from the byte layout of the database file, without the program's own writer:

  databaze_v1.dtb     format version 1: one column set (set version 1), a loans
                      block of version 1 (2-byte title lengths, no Kod, no
                      Vraceno), two code lists, three records in the version-1
                      layout (kind part presence byte 0)
  databaze_v2.dtb     format version 2, exactly as the program writes it: five
                      column sets, a loans block of version 3 with two loans, five
                      code lists, records of every kind (audio with a medium,
                      tracks and a cover; video with cast, lists and a medium; a
                      book with chapters; a record of an unknown kind 7)
  databaze_heslo.dtb  format version 2, protected by the password "Tajne123";
                      empty column sets and lists, one book record whose kind
                      part presence byte is 0 (the part keeps its defaults)

Run it from anywhere: python3 tests/data/make_fixtures.py
The tests check the values written here, so change both together."""
import pathlib
import struct

OUT = pathlib.Path(__file__).resolve().parent


# --- primitives ---------------------------------------------------------------
def u8(v):
    return struct.pack("<B", v)


def u16(v):
    return struct.pack("<H", v)


def i32(v):
    return struct.pack("<i", v)


def boolean(b):
    return u8(1 if b else 0)


def text(s, prefix_bytes, inverted=True):
    """A text: little-endian length prefix, then the Windows-1250 bytes, each
    complemented when inverted. s may be str (encoded) or bytes (as they are)."""
    raw = s if isinstance(s, bytes) else s.encode("cp1250")
    body = bytes(255 - b for b in raw) if inverted else raw
    return len(raw).to_bytes(prefix_bytes, "little") + body


def t8(s):
    return text(s, 1)


def t16(s):
    return text(s, 2)


def t32(s):
    return text(s, 4)


def date(d, m, y):
    """Den uint8, Mesic uint8, Rok uint16."""
    return u8(d) + u8(m) + u16(y)


def datetime(d, m, y, h=12, mi=0, s=0):
    """The date, then Hodina, Minuta, Sekunda uint8."""
    return date(d, m, y) + u8(h) + u8(mi) + u8(s)


def signature(version):
    """Two-number header: length, "VemkMediaList" plain, version, product number 4."""
    sig = b"VemkMediaList"
    return u16(len(sig)) + sig + u16(version) + u16(4)


# --- column sets ----------------------------------------------------------------
def column(cid, key, caption, description, width, visible, resizable, left, v2=None):
    """One column; v2 = (min row height, lines, sortable, sorted by, ascending) or None."""
    b = i32(cid) + t8(key) + t8(caption) + t8(description) + u16(width)
    b += boolean(visible) + boolean(resizable) + boolean(left)
    if v2 is not None:
        height, lines, sortable, sorted_by, ascending = v2
        b += u16(height) + u8(lines) + boolean(sortable) + boolean(sorted_by) + boolean(ascending)
    return b


def column_set(version, next_id, columns):
    """Set version uint16, column count int32, next column identifier int32, columns."""
    return u16(version) + i32(len(columns)) + i32(next_id) + b"".join(columns)


# --- code lists -----------------------------------------------------------------
def code_list(next_id, entries):
    """Version uint16 (1), entry count int32, DalsiID int32, then ID int32 + Nazev text8 per entry."""
    b = u16(1) + i32(len(entries)) + i32(next_id)
    for eid, name in entries:
        b += i32(eid) + t8(name)
    return b


def id_list(ids):
    """int32 count, then the IDs as int32."""
    return i32(len(ids)) + b"".join(i32(x) for x in ids)


def collection(elements):
    """Collection block: version uint16 (1), count int32, the elements."""
    return u16(1) + i32(len(elements)) + b"".join(elements)


# --- loans ----------------------------------------------------------------------
BORROWER_FIELDS = ("Ulice", "PSC", "Obec", "Okres", "Kraj", "Stat", "PevnaLinka", "CisloPrukazu", "Telefon", "Email",
                   "Poznamka")


def loan(version, f):
    """One loan in the layout of the loans block's version (1, 2 or 3)."""
    b = i32(f["ID"]) + u16(f["Typ"])
    if version == 1:
        b += t16(f["Nazev"]) + t16(f["PuvodniNazev"])  # no Kod; 2-byte lengths
    else:
        b += t8(f["Kod"]) + t8(f["Nazev"]) + t8(f["PuvodniNazev"])
    b += t8(f["Interpret"])
    b += f["DatumVydani"] + f["PujcenoDne"] + f["MaVratitDne"]
    if version == 3:
        b += boolean(f["Vraceno"])
    b += f["VracenoDne"]
    b += u16(f["Pujcovne"]) + u16(f["Splaceno"])
    b += t16(f["CeleJmeno"])
    for name in BORROWER_FIELDS:
        b += t8(f[name])
    return b


# --- records --------------------------------------------------------------------
def audio_track(typ, cislo, rez1, minuty, sekundy, nazev, interpret, text_, hudba, popis, tok, velikost, komprese):
    return (u8(typ) + u16(cislo) + u8(rez1) + u8(minuty) + u8(sekundy) + t8(nazev) + t8(interpret) + t8(text_) +
            t8(hudba) + t16(popis) + i32(tok) + i32(velikost) + t8(komprese))


def audio_medium(typ, r1, r2, r3, oznaceni, nazev, obsah, rezerva4, tracks):
    return (u8(typ) + u8(r1) + u8(r2) + u8(r3) + t8(oznaceni) + t8(nazev) + t8(obsah) + t16(rezerva4) +
            collection(tracks))


def video_track(typ, delka, nazev, popis, komprese, tok, komprese_zvuku, tok_zvuku, velikost, format_, rozliseni):
    return (u8(typ) + u8(delka) + t8(nazev) + t16(popis) + t8(komprese) + i32(tok) + t8(komprese_zvuku) +
            i32(tok_zvuku) + i32(velikost) + u8(format_) + t8(rozliseni))


def video_medium(typ, r1, r2, r3, oznaceni, nazev, obsah, tracks):
    return u8(typ) + u8(r1) + u8(r2) + u8(r3) + t8(oznaceni) + t8(nazev) + t8(obsah) + collection(tracks)


def cast(hlavni, herec, postava, typ):
    return boolean(hlavni) + t8(herec) + t8(postava) + u8(typ)


def chapter(cislo, od, pocet, nazev, popis):
    return u16(cislo) + u16(od) + u16(pocet) + t8(nazev) + t32(popis)


def cover(soubor, nahled, nazev, poznamka):
    """File name text16, thumbnail text32 PLAIN (JPEG bytes), name text16, note text16."""
    return t16(soubor) + text(nahled, 4, inverted=False) + t16(nazev) + t16(poznamka)


def record(version, f, kind_block):
    """One record, fields 1-37 of the record layout; version 1 lacks the marked ones."""
    v2 = version == 2
    b = i32(f["ID"])                                   # 1
    b += boolean(f["Smazany"])                         # 2
    b += boolean(f["NaSeznamuPrani"])                  # 3
    b += f["Vytvoreno"]                                # 4 date-time
    b += f["Zmeneno"]                                  # 5 date-time
    b += u16(f["Typ"])                                 # 6
    if v2:
        b += boolean(f["MamShlednuto"])                # 7 (v2)
    b += t8(f["Kod"])                                  # 8
    b += bytes(f["Barva"])                             # 9 three uint8
    b += t8(f["Nazev"]) + t8(f["PuvodniNazev"]) + t8(f["Interpret"])  # 10-12
    b += f["DatumPorizeni"]                            # 13 date
    if v2:
        b += u16(f["PorizovaciCena"])                  # 14 (v2)
    b += f["DatumVydani"]                              # 15 date
    b += t8(f["Jazyk"]) + t8(f["ZemePuvodu"])          # 16-17
    b += t16(f["Poznamka"])                            # 18
    if v2:
        b += t16(f["Popis"])                           # 19 (v2)
    b += t8(f["EAN"])                                  # 20
    b += u8(f["Original"])                             # 21
    b += boolean(f["Rezerva1"])                        # 22
    b += boolean(f["PovolitOdeslani"])                 # 23
    b += u8(f["Hodnoceni"])                            # 24
    b += u8(f["Rezerva2"])                             # 25
    b += i32(f["IDZaznamu"])                           # 26
    if v2:
        b += i32(f["Odeslano"]) + i32(f["Rezerva3"])   # 27-28 (v2)
    b += id_list(f["Kategorie"])                       # 29
    b += id_list(f["KlicovaSlova"])                    # 30
    b += boolean(f["Pujceno"])                         # 31
    if f["Pujceno"]:
        b += i32(f["IDPujcky"])                        #    IDPujcky only when lent
    b += u16(f["Pujcovne"])                            # 32
    if v2:
        b += collection(f["Obaly"])                    # 33 (v2)
    b += t8(f["Homepage"]) + t8(f["FanClubHomepage"])  # 34-35
    if v2:
        b += t8(f["Umisteni"])                         # 36 (v2)
    if f["Typ"] in (1, 2, 3):                          # 37 presence byte and kind block
        if kind_block is None:
            b += u8(0)
        else:
            b += u8(1) + kind_block
    return b


def base_record(**over):
    f = dict(ID=1, Smazany=False, NaSeznamuPrani=False, Vytvoreno=datetime(1, 1, 1980), Zmeneno=datetime(1, 1, 1980),
             Typ=1, MamShlednuto=False, Kod="", Barva=(255, 255, 255), Nazev="", PuvodniNazev="", Interpret="",
             DatumPorizeni=date(1, 1, 1980), PorizovaciCena=0, DatumVydani=date(1, 1, 1980), Jazyk="", ZemePuvodu="",
             Poznamka="", Popis="", EAN="", Original=0, Rezerva1=False, PovolitOdeslani=True, Hodnoceni=0,
             Rezerva2=0, IDZaznamu=-1, Odeslano=1, Rezerva3=0, Kategorie=[], KlicovaSlova=[], Pujceno=False,
             IDPujcky=-1, Pujcovne=0, Obaly=[], Homepage="", FanClubHomepage="", Umisteni="")
    f.update(over)
    return f


def catalogue_header(count, next_id, aplikace, vytvorena, ulozena, nazev, vlastnik, chranena, heslo, poznamka):
    """Record count, DalsiID, Aplikace, Vytvorena, Ulozena, NazevDatabaze, Vlastnik,
    ChranenaHeslem, Heslo, PoznamkaDatabaze (text16); the column sets follow."""
    return (i32(count) + i32(next_id) + t8(aplikace) + vytvorena + ulozena + t8(nazev) + t8(vlastnik) +
            boolean(chranena) + t8(heslo) + t16(poznamka))


# === version 2 ==================================================================
def v2_file():
    b = signature(2)
    records = []

    audio_block = (t8("Supraphon") + t8("www.supraphon.cz") + t8("OSA-77") + boolean(True) + t8("rez A1") +
                   t8("rez A2") + collection([
                       audio_medium(1, 7, 8, 9, "CD 1", "Hlavní disk", "Deset písní", "rez M4", [
                           audio_track(2, 1, 5, 3, 45, "Úvod", "Zpěvák", "Textař", "Skladatel", "Popis stopy",
                                       192, 7, "MP3"),
                           audio_track(0, 2, 0, 255, 59, "Finále", "", "", "", "", 0, 0, ""),
                       ]),
                   ]))
    records.append(record(2, base_record(
        ID=3, Vytvoreno=datetime(5, 6, 2009, 8, 30, 15), Zmeneno=datetime(6, 6, 2009, 9, 31, 16), Typ=1,
        MamShlednuto=True, Kod="A-001", Barva=(200, 100, 50), Nazev="Písně z údolí", PuvodniNazev="Songs",
        Interpret="Skupina Ozvěna", DatumPorizeni=date(24, 12, 2008), PorizovaciCena=65535,
        DatumVydani=date(1, 1, 2005), Jazyk="Česky", ZemePuvodu="ČR", Poznamka="Dárek k Vánocům",
        Popis="1. Úvod\n2. Finále", EAN="8590233012345", Original=1, Rezerva1=True, PovolitOdeslani=False,
        Hodnoceni=85, Rezerva2=7, IDZaznamu=4711, Odeslano=1262304000, Rezerva3=-5, Kategorie=[5],
        KlicovaSlova=[1, 2], Pujceno=True, IDPujcky=2, Pujcovne=2500,
        Obaly=[cover("img1262304000.jpg", bytes([0xFF, 0xD8, 0x00, 0x01, 0xFE, 0xFF, 0xD9]), "Přední strana",
                     "Poznámka k obalu")],
        Homepage="http://ozvena.example", FanClubHomepage="http://fan.ozvena.example", Umisteni="Obývák, police 2"),
        audio_block))

    video_block = (t8("Distributor s.r.o.") + t8("www.distributor.example") + t8("Producent") + t8("Námět") +
                   t8("Scénář") + t8("Kamera") + t8("Hudba") + t8("Zvuk") + t8("OSA-V") + t8("imdb.example/tt1") +
                   boolean(True) + i32(128) + boolean(False) + boolean(True) + u8(1) + u8(2) + u8(3) +
                   id_list([1, 3]) + id_list([2]) + id_list([1, 2]) +
                   collection([cast(True, "Herec Jedna", "Hlavní hrdina", 1),
                               cast(False, "Herečka Dvě", "Padouch", 2)]) +
                   collection([video_medium(4, 1, 2, 3, "DVD 1", "Film", "Celý film", [
                       video_track(8, 128, "Hlavní film", "Popis filmu", "MPEG-2", 5000, "AC3", 448, 4200, 2,
                                   "720x576"),
                   ])]))
    records.append(record(2, base_record(
        ID=7, Vytvoreno=datetime(1, 2, 2010, 20, 0, 1), Zmeneno=datetime(2, 2, 2010, 21, 1, 2), Typ=2,
        Kod="V-002", Barva=(0, 0, 0), Nazev="Dlouhá cesta", PuvodniNazev="The Long Way", Interpret="Režisér",
        DatumPorizeni=date(3, 3, 2010), PorizovaciCena=29900, DatumVydani=date(28, 11, 2007),
        Jazyk="Česky, anglicky", ZemePuvodu="USA", Original=2, Hodnoceni=100, IDZaznamu=-2, Odeslano=0,
        Kategorie=[12, 5], Pujcovne=0, Umisteni="Skříň"), video_block))

    book_block = (u8(2) + t8("www.autor.example") + t8("česká") + date(7, 8, 1950) + t8("Brno") +
                  t16("Údaje o autorovi") + t8("Překladatel") + t8("Ilustrátor") + t8("Nakladatelství") +
                  t16("www.nakladatel.example") + t8("80-7254-574-1") + u16(3) + date(1, 1, 1999) + t8("A5") +
                  u16(412) + u8(1) + u8(2) + u8(3) + boolean(True) + boolean(False) + boolean(True) + u16(2) +
                  u8(4) + boolean(True) + u8(5) +
                  collection([chapter(1, 1, 20, "První kapitola", "Začátek příběhu"),
                              chapter(2, 21, 35, "Druhá kapitola", "")]))
    records.append(record(2, base_record(
        ID=9, Typ=3, Nazev="Kniha o všem", Interpret="Autor, Jan", DatumPorizeni=date(9, 9, 2009),
        DatumVydani=date(1, 1, 0), Kategorie=[60]), book_block))

    # A record of a kind the program does not know: no presence byte, no kind part.
    records.append(record(2, base_record(ID=11, Smazany=True, NaSeznamuPrani=True, Typ=7, Nazev="Neznámý druh"),
                          None))

    b += catalogue_header(len(records), 12, "Kavilon Diskotar", datetime(3, 2, 2009, 10, 15, 30),
                          datetime(14, 3, 2010, 18, 45, 5), "Sbírka rodiny Novákových", "Jan Novák", False, "",
                          "Poznámka k databázi")
    # Five column sets, version 2.
    b += column_set(2, 4, [
        column(1, "slTyp", "", "Typ záznamu", 22, True, False, True, (22, 1, True, False, True)),
        column(2, "slNazev", "Název/Původní", "", 160, True, True, True, (0, 2, True, True, False)),
        column(3, "slRokVydani", "Rok", "Rok vydání", 40, False, True, False, (0, 1, True, False, True)),
    ])
    b += column_set(2, 2, [column(1, "slNazev", "Název", "", 300, True, True, True, (0, 1, True, True, True))])
    b += column_set(2, 2, [column(1, "slPujcovne", "Půjčovné", "", 60, True, True, False, (0, 1, True, False, True))])
    b += column_set(2, 6, [column(5, "slEAN", "EAN", "Čárový kód EAN", 80, True, True, False,
                                  (0, 1, True, False, True))])
    b += column_set(2, 1, [])  # set 4: stored, unused

    # Loans block version 3: version, count, DalsiID, column set, then the loans.
    loans = [
        dict(ID=1, Typ=2, Kod="V-002", Nazev="Dlouhá cesta", PuvodniNazev="The Long Way", Interpret="Režisér",
             DatumVydani=datetime(28, 11, 2007), PujcenoDne=datetime(1, 3, 2010, 10, 0, 0),
             MaVratitDne=datetime(8, 3, 2010, 10, 0, 0), Vraceno=True, VracenoDne=datetime(9, 3, 2010, 10, 0, 0),
             Pujcovne=5000, Splaceno=2500, CeleJmeno="Petr Svoboda", Ulice="Dlouhá 1", PSC="602 00", Obec="Brno",
             Okres="Brno-město", Kraj="Jihomoravský", Stat="ČR", PevnaLinka="541 000 000", CisloPrukazu="123456789",
             Telefon="777 000 111", Email="petr@example.cz", Poznamka="Vrátil pozdě"),
        dict(ID=2, Typ=1, Kod="A-001", Nazev="Písně z údolí", PuvodniNazev="Songs", Interpret="Skupina Ozvěna",
             DatumVydani=datetime(1, 1, 2005), PujcenoDne=datetime(10, 3, 2010, 9, 0, 0),
             MaVratitDne=datetime(17, 3, 2010, 9, 0, 0), Vraceno=False, VracenoDne=datetime(1, 1, 1980),
             Pujcovne=2500, Splaceno=0, CeleJmeno="Eva Malá", Ulice="", PSC="", Obec="Praha", Okres="", Kraj="",
             Stat="", PevnaLinka="", CisloPrukazu="", Telefon="", Email="", Poznamka=""),
    ]
    b += u16(3) + i32(len(loans)) + i32(3)
    b += column_set(2, 3, [
        column(1, "slNazev", "Název", "Název", 185, True, True, True, (0, 1, True, False, True)),
        column(2, "slPujcenoDne", "Půjčeno dne", "", 75, True, True, False, (0, 1, True, True, False)),
    ])
    b += b"".join(loan(3, f) for f in loans)

    # Code lists: categories, keywords, regions, audio languages, subtitles.
    b += code_list(80, [(5, "Rock"), (12, "Drama"), (60, "Román")])
    b += code_list(3, [(1, "vinyl"), (2, "dárek")])
    b += code_list(9, [(1, "0. Všechny"), (3, "2. Západní Evropa, Japonsko, jižní Afrika")])
    b += code_list(19, [(2, "5.1 česky")])
    b += code_list(9, [(1, "české"), (2, "anglické")])

    b += b"".join(records)
    return b


# === version 1 ==================================================================
def v1_file():
    b = signature(1)
    records = [
        record(1, base_record(ID=1, Vytvoreno=datetime(2, 1, 2007, 11, 12, 13), Zmeneno=datetime(3, 1, 2007), Typ=1,
                              Kod="S1", Nazev="Staré album", Interpret="Kapela", DatumPorizeni=date(4, 5, 2006),
                              DatumVydani=date(1, 1, 1999), Jazyk="Česky", Poznamka="Z bazaru", EAN="123",
                              Original=2, Hodnoceni=60, IDZaznamu=17, Kategorie=[2], KlicovaSlova=[1],
                              Pujceno=True, IDPujcky=1, Pujcovne=1500, Homepage="http://kapela.example"), None),
        record(1, base_record(ID=2, Typ=2, Nazev="Starý film", PovolitOdeslani=False), None),
        record(1, base_record(ID=0, Typ=3, Nazev="Stará kniha", Smazany=True), None),
    ]
    b += catalogue_header(len(records), 4, "Kavilon Diskotar", datetime(1, 1, 2007, 9, 0, 0),
                          datetime(5, 1, 2007, 17, 30, 0), "Stará databáze", "Karel", False, "", "")
    # One column set, set version 1 (no row height, lines, sortable, sorted by, ascending).
    b += column_set(1, 3, [column(1, "slNazev", "Název", "", 200, True, True, True),
                           column(2, "slInterpret", "Interpret", "", 100, True, True, True)])
    # Loans block version 1: version, count, DalsiID; no column set.
    b += u16(1) + i32(1) + i32(2)
    b += loan(1, dict(ID=1, Typ=1, Nazev="Staré album", PuvodniNazev="Old album", Interpret="Kapela",
                      DatumVydani=datetime(1, 1, 1999), PujcenoDne=datetime(1, 2, 2007, 8, 0, 0),
                      MaVratitDne=datetime(15, 2, 2007, 8, 0, 0), VracenoDne=datetime(1, 1, 1980), Pujcovne=1500,
                      Splaceno=1000, CeleJmeno="Jana Dvořáková", Ulice="Krátká 5", PSC="110 00", Obec="Praha",
                      Okres="Praha 1", Kraj="Praha", Stat="ČR", PevnaLinka="", CisloPrukazu="AB123", Telefon="",
                      Email="jana@example.cz", Poznamka=""))
    # Version 1 carries only categories and keywords.
    b += code_list(3, [(1, "Pop"), (2, "Rock")])
    b += code_list(2, [(1, "bazar")])
    b += b"".join(records)
    return b


# === protected ==================================================================
def protected_file():
    b = signature(2)
    b += catalogue_header(1, 2, "Kavilon Diskotar", datetime(1, 1, 2011), datetime(2, 1, 2011, 13, 0, 0),
                          "Soukromá sbírka", "Tajný", True, "Tajne123", "")
    for _ in range(5):
        b += column_set(2, 1, [])
    b += u16(3) + i32(0) + i32(1) + column_set(2, 1, [])
    for _ in range(5):
        b += code_list(1, [])
    b += record(2, base_record(ID=1, Typ=3, Nazev="Deník"), None)
    return b


if __name__ == "__main__":
    for name, data in (("databaze_v1.dtb", v1_file()), ("databaze_v2.dtb", v2_file()),
                       ("databaze_heslo.dtb", protected_file())):
        (OUT / name).write_bytes(data)
        print(f"{name}: {len(data)} bytes")
