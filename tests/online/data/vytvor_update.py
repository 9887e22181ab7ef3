#!/usr/bin/env python3
"""Writes update.dat, a small update state file made by hand from the file layout,
independent of the program's writer: signature header, version 111 being downloaded,
prepared, not complete, three texts with 4-byte prefixes, two files.
Every text is stored with complemented bytes. Run from this folder."""
import struct

def inv(b):
    return bytes(x ^ 0xFF for x in b)

def text(b, width):
    return struct.pack({2: "<H", 4: "<I"}[width], len(b)) + inv(b)

d = struct.pack("<H", 15) + b"Vemk_AutoUpdate" + struct.pack("<H", 1)  # signature, format version 1
d += struct.pack("<i", 111) + b"\x01\x00"  # version, prepared, complete
d += text(b"http://example.invalid/", 4) + text(b"diskotar.exe;znaky.dat;", 4) + text(b"?;?;", 4)
d += struct.pack("<I", 2)  # file count
d += b"\x01\x00" + text(b"diskotar.exe", 2) + text(b"?", 2) + struct.pack("<ii", 1000, 1000)
d += b"\x00\x00" + text(b"znaky.dat", 2) + text(b"?", 2) + struct.pack("<ii", 327, 100)
open("update.dat", "wb").write(d)
