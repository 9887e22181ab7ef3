#!/usr/bin/env python3
"""Writes the hand-checked contacts files of the tests, field by field.

Run from this folder: python3 make_contacts_fixture.py

kontakty_v1.dat         two groups, two contacts (already in name order, so the
                        program writes the file back unchanged), one stored
                        column, a custom folder tag and non-default reserved fields.
kontakty_rozsireni.dat  the same address book with extension flag 2 and extension
                        length 3: three junk bytes follow every contact. Reading it
                        skips them, so writing it back gives kontakty_v1.dat.

Every text is Windows-1250 with each byte complemented (prefixes excepted);
integers are little-endian.
"""
import struct


def u8(v):
    return struct.pack('<B', v)


def u16(v):
    return struct.pack('<H', v)


def u32(v):
    return struct.pack('<I', v)


def inv(text):
    return bytes(b ^ 0xFF for b in text.encode('cp1250'))


def t8(text):
    b = inv(text)
    return u8(len(b)) + b


def t16(text):
    b = inv(text)
    return u16(len(b)) + b


def t32(text):
    b = inv(text)
    return u32(len(b)) + b


def column_set():
    out = u16(2) + u32(1) + u32(2)        # version 2, one column, next identifier 2
    out += u32(1)                         # column identifier
    out += t8('slJmeno') + t8('Jméno') + t8('Celé jméno')
    out += u16(150)                       # width
    out += u8(1) + u8(1) + u8(1)          # visible, resizable, left-aligned
    out += u16(0) + u8(1)                 # minimum row height, lines
    out += u8(1) + u8(1) + u8(0)          # sortable, sorted by, descending
    return out


def contact(cid, groups, name, birthday, remind, reserved_a, texts, note):
    out = u32(cid) + u32(len(groups)) + b''.join(u32(g) for g in groups)
    out += t16(name)                      # CeleJmeno
    out += t8(reserved_a)                 # reserved text A
    out += u8(1)                          # reserved flag A
    out += u8(2)                          # Pohlavi
    d, m, y = birthday
    out += u8(d) + u8(m) + u16(y)         # DatumNarozeni
    out += u8(1 if remind else 0)         # Upozornovat
    out += u16(11)                        # reserved number A
    out += t8(texts['MobilniTelefon'])
    out += u16(12) + u16(13)              # reserved numbers B, C
    out += t8(texts['MobilniTelefon2'])
    out += u16(14) + u16(15)              # reserved numbers D, E
    out += t8('')                         # MobilniTelefon3
    out += u16(16)                        # reserved number F
    out += t8(texts['Email']) + t8('') + t8('')  # Email, Email2, MobilniEmail
    out += t16('https://example.cz/')     # Internet
    out += t8('') + t8('skype.jmeno')     # ICQ, Skype
    for field in ('KrestniJmeno', 'DruheJmeno', 'Prijmeni', 'TitulyPred', 'TitulyZa', 'Ulice', 'PSC',
                  'Obec', 'Okres', 'Kraj', 'Stat', 'PevnaLinka', 'Firma', 'Pozice', 'Obor', 'TelefonFirmy'):
        out += t8(texts.get(field, ''))
    out += t16('')                        # InternetFirmy
    for field in ('CisloPrukazu', 'BankovniSpojeni', 'Pomocne1', 'Pomocne2', 'Pomocne3'):
        out += t8(texts.get(field, ''))
    out += t16(note)                      # Poznamka
    out += u8(0) + u8(1) + u8(2) + u8(3)  # reserved flags B, C, D, E (defaults 1, 0, 0, 0)
    out += u32(0x01020304) + u32(0) + u32(0xFFFFFFFF)  # reserved numbers G, H, I
    out += t32('rezerva B') + t32('') + t32('ř')       # reserved texts B, C, D
    return out


def address_book(ext_flag, ext_len):
    out = u16(12) + b'VemkContacts' + u16(1) + u16(4)
    out += t8('textovka-3')               # folder tag
    out += u32(2)                         # number of contacts
    out += u32(2)                         # groups
    out += u32(0) + u32(0xFFFFFF) + t8('Rodina') + t16('')
    out += u32(7) + u32(0x00FF00) + t8('Chataři') + t16('Sousedé z chaty')
    out += u32(9)                         # next contact ID
    out += column_set()
    out += u32(ext_flag) + u32(ext_len)
    junk = bytes([0xAA, 0x00, 0x55])[:ext_len] if ext_flag > 0 else b''
    out += contact(3, [0, 7], 'Adam Novák', (29, 2, 1984), True, 'r',
                   {'MobilniTelefon': '+420 601 000 001', 'MobilniTelefon2': '', 'Email': 'adam@example.cz',
                    'KrestniJmeno': 'Adam', 'Prijmeni': 'Novák', 'Obec': 'Brno', 'PSC': '602 00'},
                   'První řádek\r\nDruhý řádek')
    out += junk
    out += contact(8, [], 'Eva Černá', (1, 1, 1980), False, '',
                   {'MobilniTelefon': '', 'MobilniTelefon2': '777 000 111', 'Email': '',
                    'CisloPrukazu': '123456789'},
                   '')
    out += junk
    return out


with open('kontakty_v1.dat', 'wb') as f:
    f.write(address_book(0, 0))
with open('kontakty_rozsireni.dat', 'wb') as f:
    f.write(address_book(2, 3))
