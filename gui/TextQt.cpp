/*
 * Converts texts between single Windows-1250 bytes and the UTF-16 units of a QString, one unit for
 * one byte, through the table functions of the cp1250 namespace. The two directions back differ in
 * what they do with a character that has no byte: ZQString gives up, ZQStringSNahradou
 * substitutes.
 */
#include "gui/TextQt.h"

#include "core/Cp1250.h"

namespace diskotar {

QString NaQString(std::string_view cp1250) {
    QString vysledek;
    vysledek.resize(static_cast<qsizetype>(cp1250.size()));
    // The string already has its final size, so the loop writes straight into its buffer.
    QChar* cil = vysledek.data();
    for (char znak : cp1250) {
        *cil++ = QChar(cp1250::NaUnicode(static_cast<uint8_t>(znak)));
    }
    return vysledek;
}

qsizetype PrvniNepodporovanyZnak(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar znak = text.at(i);
        // A surrogate pair is a character outside the Basic Multilingual Plane, which
        // Windows-1250 never holds.
        if (znak.isSurrogate() || cp1250::ZUnicode(znak.unicode()) < 0) {
            return i;
        }
    }
    return -1;
}

TNString ZQStringSNahradou(const QString& text, char nahrada) {
    std::string bajty;
    bajty.reserve(static_cast<size_t>(text.size()));
    for (const QChar znak : text) {
        // A character outside the Basic Multilingual Plane is two surrogates, so it becomes two
        // replacement bytes.
        const int bajt = znak.isSurrogate() ? -1 : cp1250::ZUnicode(znak.unicode());
        bajty.push_back(bajt < 0 ? nahrada : static_cast<char>(bajt));
    }
    return TNString(std::string_view(bajty));
}

std::optional<TNString> ZQString(const QString& text) {
    std::string bajty;
    bajty.reserve(static_cast<size_t>(text.size()));
    for (const QChar znak : text) {
        const int bajt = znak.isSurrogate() ? -1 : cp1250::ZUnicode(znak.unicode());
        if (bajt < 0) {
            return std::nullopt;
        }
        bajty.push_back(static_cast<char>(bajt));
    }
    return TNString(std::string_view(bajty));
}

QString SKlavesou(QString titulek, QChar pismeno) {
    // For example "Otevrit" with 'T' becomes "O&tevrit".
    const qsizetype i = titulek.indexOf(pismeno, 0, Qt::CaseInsensitive);
    if (i >= 0) {
        titulek.insert(i, QLatin1Char('&'));
    }
    return titulek;
}

}  // namespace diskotar
