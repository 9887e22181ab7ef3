#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "core/TNString.h"

// The only place where the model's Windows-1250 texts meet the window's Unicode.
namespace diskotar {

QString NaQString(std::string_view cp1250);
inline QString NaQString(const TNString& text) {
    return NaQString(text.Pohled());
}
// A program literal (UTF-8) for a widget.
inline QString Qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Nothing when the text holds a character that Windows-1250 cannot hold.
std::optional<TNString> ZQString(const QString& text);
// Every character that Windows-1250 cannot hold becomes the replacement byte.
TNString ZQStringSNahradou(const QString& text, char nahrada);
// The first character of the text that Windows-1250 cannot hold; -1 when there is none.
qsizetype PrvniNepodporovanyZnak(const QString& text);
// A caption whose Alt letter is the first pismeno in it (either case); the caption as
// it is when it has no such letter.
QString SKlavesou(QString titulek, QChar pismeno);

}  // namespace diskotar
