#include "platform/qt/DialogySouboruQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QString>

#include "platform/qt/CestyQt.h"

namespace diskotar {

namespace {

QString NaQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Qt's file list writes sizes and dates in the system locale and leaves the folder's
// type untranslated; the program's own locale is Czech on every machine.
class CeskySeznamSouboru : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* soubory = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || soubory == nullptr || index.column() == 0) {
            return QIdentityProxyModel::data(index, role);
        }
        const QFileInfo info = soubory->fileInfo(mapToSource(index));
        switch (index.column()) {
            case 1:
                return info.isDir() ? QString() : QLocale().formattedDataSize(info.size());
            case 2:
                return info.isDir() ? QStringLiteral("Složka") : QIdentityProxyModel::data(index, role);
            case 3:
                return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }
};

std::optional<TNVybranySoubor> ZobrazDialog(const TNDotazNaSoubor& dotaz, bool ukladani) {
    QFileDialog dialog(QApplication::activeWindow(), NaQString(dotaz.Titulek));
    dialog.setProxyModel(new CeskySeznamSouboru(&dialog));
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
    QFileDialog dialog(QApplication::activeWindow(), NaQString(dotaz.Titulek),
                       CestaNaQString(dotaz.PocatecniSlozka));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setProxyModel(new CeskySeznamSouboru(&dialog));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QString slozka = dialog.selectedFiles().value(0);
    if (slozka.isEmpty()) {
        return std::nullopt;
    }
    return CestaZQString(slozka);
}

QStringList FiltryQt(std::string_view filtr) {
    const QStringList casti = NaQString(filtr).split(QLatin1Char('|'));
    QStringList vysledek;
    // Names and patterns alternate: "Název|*.a|Jiný|*.b;*.c" splits into four parts, taken as
    // pairs at i = 0 and 2. A last name with no partner is left out. An empty filter splits into
    // one empty part, so the loop does not run and the list stays empty.
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString nazev = casti[i].trimmed();
        QStringList vzory = casti[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& vzor : vzory) {
            vzor = vzor.trimmed();
        }
        // SkipEmptyParts lets a part made of spaces through; once trimmed it is empty and goes
        // here, so "*.b; ;*.c" gives two patterns.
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
        // A name such as "(*.jpg)" is empty by now, so its patterns stand alone.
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
