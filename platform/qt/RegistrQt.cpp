/*
 * Stores named records through QSettings and finds the user's data and configuration folders. Each
 * read or write opens its own QSettings for the record under Organizace, so the class keeps no
 * state between calls; strings cross into and out of Qt as UTF-8. A missing value or folder comes
 * back as an empty result.
 */
#include "platform/qt/RegistrQt.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

namespace diskotar {

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QSettings::Format Format() {
#ifdef Q_OS_WIN
    return QSettings::NativeFormat;
#else
    // An INI file keeps integers and texts apart well enough to read them back by kind.
    return QSettings::IniFormat;
#endif
}

}  // namespace

bool RegistrQt::Existuje(std::string_view zaznam) const {
    const QSettings s(Format(), QSettings::UserScope, Organizace, Q(zaznam));
    // A record with no keys reads as one that does not exist.
    return !s.allKeys().isEmpty();
}

std::optional<std::string> RegistrQt::CtiText(std::string_view zaznam, std::string_view nazev) const {
    const QSettings s(Format(), QSettings::UserScope, Organizace, Q(zaznam));
    const QVariant v = s.value(Q(nazev));
    if (!v.isValid()) {
        return std::nullopt;
    }
    return v.toString().toStdString();
}

std::optional<int32_t> RegistrQt::CtiCislo(std::string_view zaznam, std::string_view nazev) const {
    const QSettings s(Format(), QSettings::UserScope, Organizace, Q(zaznam));
    const QVariant v = s.value(Q(nazev));
    bool ok = false;
    // A stored text of digits also counts, so "12" gives 12; an INI file hands numbers back as
    // text. A text such as "abc" leaves ok false and gives nothing.
    const int cislo = v.toInt(&ok);
    if (!v.isValid() || !ok) {
        return std::nullopt;
    }
    return static_cast<int32_t>(cislo);
}

bool RegistrQt::Zapis(std::string_view zaznam, std::span<const TNHodnotaRegistru> hodnoty) {
    QSettings s(Format(), QSettings::UserScope, Organizace, Q(zaznam));
    for (const TNHodnotaRegistru& h : hodnoty) {
        if (const auto* text = std::get_if<std::string>(&h.Hodnota)) {
            s.setValue(Q(h.Nazev), Q(*text));
        } else {
            s.setValue(Q(h.Nazev), std::get<int32_t>(h.Hodnota));
        }
    }
    // The write is forced out now so that status can report its failure; keys not named in hodnoty
    // keep their values.
    s.sync();
    return s.status() == QSettings::NoError;
}

std::filesystem::path SlozkaAplikacnichDatQt() {
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (slozka.isEmpty()) {
        return {};
    }
    return std::filesystem::path(slozka.toStdU16String()).lexically_normal();
}

std::filesystem::path SlozkaKonfiguraceQt() {
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without this check the joined path would be just Organizace, relative to whatever folder is
    // current.
    if (slozka.isEmpty()) {
        return {};
    }
    return (std::filesystem::path(slozka.toStdU16String()) / RegistrQt::Organizace).lexically_normal();
}

}  // namespace diskotar
