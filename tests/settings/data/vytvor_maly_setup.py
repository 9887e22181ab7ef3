#!/usr/bin/env python3
"""Writes maly.setup.dat, a small settings file made by hand, independent of the
program's writer, with one item of every type code.

Layout: 2-byte signature length, "VemkMediaList_SetupFile", 2-byte version 1, 4-byte item
count, then per item: 1-byte type code, name with 1-byte length and complemented bytes,
the value in the form of the type code. All integers little-endian; every text complemented.

Run from this folder: python3 vytvor_maly_setup.py
"""
import struct

def inv(b):
    return bytes(x ^ 0xFF for x in b)

def text(b, width):
    fmt = {1: "<B", 2: "<H", 4: "<I"}[width]
    return struct.pack(fmt, len(b)) + inv(b)

def item(code, name, value=b""):
    return struct.pack("<B", code) + text(name.encode("ascii"), 1) + value

items = [
    item(1, "PoziceSidebaru2", struct.pack("<B", 200)),
    item(2, "SirkaSidebaru", struct.pack("<H", 65535)),
    item(3, "OknoX", struct.pack("<i", -7)),
    item(4, "Maximalizovano", b"\x01"),
    # "Žluťoučký" in Windows-1250
    item(50, "Novinky_Nadpis", text("Žluťoučký".encode("cp1250"), 1)),
    item(51, "SouborMediaList", text(b"C:\\Data\\filmy.dtb", 2)),
    item(52, "Homepage", text(b"http://example.org/", 4)),
    item(90, "Datum", struct.pack("<BBH", 24, 12, 2023)),
    item(91, "Cas", struct.pack("<BBB", 23, 59, 58)),
    item(92, "DatumCas", struct.pack("<BBHBBB", 29, 2, 2024, 7, 5, 3)),
    item(100, "Cisla4", struct.pack("<I", 3) + struct.pack("<iii", -1, 0, 2147483647)),
    item(101, "Cisla1", struct.pack("<I", 2) + bytes([0, 255])),
    item(102, "Cisla2", struct.pack("<I", 2) + struct.pack("<HH", 1, 65535)),
    item(110, "Texty4", struct.pack("<I", 2) + text(b"abc", 4) + text(b"", 4)),
    item(111, "Texty1", struct.pack("<I", 1) + text(b"x", 1)),
    item(112, "Texty2", struct.pack("<I", 1) + text(b"yz", 2)),
    item(7, "NeznamyKod"),
]

sig = b"VemkMediaList_SetupFile"
data = struct.pack("<H", len(sig)) + sig + struct.pack("<H", 1) + struct.pack("<I", len(items))
data += b"".join(items)
with open("maly.setup.dat", "wb") as f:
    f.write(data)
