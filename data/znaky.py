#!/usr/bin/env python3
"""Builds data/znaky.dat, the collation table: 268 Windows-1250 bytes in Czech
sorting order (upper case just before lower case, each letter with diacritics
right after its base letter, so Č follows C, Ř follows R, Š follows S and Ž
follows Z as separate letters), followed by 59 unused zero bytes."""
import pathlib

letters = ("A a Á á Â â Ä ä Ă ă Ą ą B b C c Ć ć Ç ç Č č D d Ď ď Đ đ E e É é Ě ě Ë ë Ę ę F f G g "
           "H h I i Í í Î î J j K k L l Ĺ ĺ Ľ ľ Ł ł M m N n Ń ń Ň ň O o Ó ó Ô ô Ö ö Ő ő P p Q q "
           "R r Ŕ ŕ Ř ř S s Ś ś Ş ş Š š ß T t Ť ť Ţ ţ U u Ú ú Ů ů Ü ü Ű ű V v W w X x Y y Ý ý "
           "Z z Ź ź Ż ż Ž ž").split()

def byte(ch):
    return ch.encode("cp1250")[0]

order = [0x00]  # the end of a shorter text sorts before everything
order += [b for b in range(1, 0x20)] + [0x7F, 0x81, 0x83, 0x88, 0x90, 0x98]
order += [0x20, 0xA0]
order += [b for b in range(0x21, 0x30)] + [b for b in range(0x3A, 0x41)]
order += [b for b in range(0x5B, 0x61)] + [b for b in range(0x7B, 0x7F)]
order += [b for b in range(0x30, 0x3A)]
letter_bytes = [byte(c) for c in letters]
symbols = [b for b in range(0x80, 0x100) if b not in order and b not in letter_bytes]
order += symbols
order += letter_bytes
assert len(order) == 256 and len(set(order)) == 256, (len(order), len(set(order)))
# The ordered part is 268 bytes long; the repeats change nothing (the first index counts).
order += [order[-1]] * 12
table = bytes(order) + bytes(327 - len(order))
assert len(table) == 327
pathlib.Path(__file__).with_name("znaky.dat").write_bytes(table)
