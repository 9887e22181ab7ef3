#include "platform/qt/DialogySouboruQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>

#include "platform/qt/CestyQt.h"

namespace diskotar {

namespace {

QString NaQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<TNVybranySoubor> ZobrazDialog(const TNDotazNaSoubor& dotaz, bool ukladani) {
    QFileDialog dialog(QApplication::activeWindow(), NaQString(dotaz.Titulek));
    dialog.setAcceptMode(ukladani ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(ukladani ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtry = FiltryQt(dotaz.Filtr);
    if (!filtry.isEmpty()) {
        dialog.setNameFilters(filtry);
    }
    if (!dotaz.VychoziPripona.empty()) {
        dialog.setDefaultSuffix(NaQString(dotaz.VychoziPripona));
    }
    if (!dotaz.PocatecniSlozka.empty()) {
        dialog.setDirectory(CestaNaQString(dotaz.PocatecniSlozka));
    }
    if (!dotaz.NazevSouboru.empty()) {
        dialog.selectFile(NaQString(dotaz.NazevSouboru));
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList vybrane = dialog.selectedFiles();
    if (vybrane.isEmpty() || vybrane.front().isEmpty()) {
        return std::nullopt;
    }
    TNVybranySoubor volba;
    volba.Cesta = CestaZQString(vybrane.front());
    const qsizetype index = filtry.indexOf(dialog.selectedNameFilter());
    volba.IndexFiltru = index < 0 ? 1 : static_cast<int>(index) + 1;
    return volba;
}

}  // namespace

std::optional<std::filesystem::path> DialogySouboruQt::VyberSlozku(const TNDotazNaSoubor& dotaz) {
    const QString slozka = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), NaQString(dotaz.Titulek), CestaNaQString(dotaz.PocatecniSlozka));
    if (slozka.isEmpty()) {
        return std::nullopt;
    }
    return CestaZQString(slozka);
}

QStringList FiltryQt(std::string_view filtr) {
    const QStringList casti = NaQString(filtr).split(QLatin1Char('|'));
    QStringList vysledek;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString nazev = casti[i].trimmed();
        QStringList vzory = casti[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& vzor : vzory) {
            vzor = vzor.trimmed();
        }
        vzory.removeAll(QString());
        if (vzory.isEmpty()) {
            continue;
        }
        // Qt reads the patterns from the last parentheses of the name, so a name like
        // "Obrázky (*.jpg)" keeps its words and gets the real patterns once.
        if (nazev.endsWith(QLatin1Char(')'))) {
            const qsizetype zavorka = nazev.lastIndexOf(QLatin1Char('('));
            if (zavorka >= 0) {
                nazev = nazev.left(zavorka).trimmed();
            }
        }
        const QString seznam = vzory.join(QLatin1Char(' '));
        vysledek.append(nazev.isEmpty() ? seznam : nazev + QStringLiteral(" (") + seznam + QLatin1Char(')'));
    }
    return vysledek;
}

std::optional<TNVybranySoubor> DialogySouboruQt::Otevrit(const TNDotazNaSoubor& dotaz) {
    return ZobrazDialog(dotaz, false);
}

std::optional<TNVybranySoubor> DialogySouboruQt::UlozitJako(const TNDotazNaSoubor& dotaz) {
    return ZobrazDialog(dotaz, true);
}

}  // namespace diskotar
