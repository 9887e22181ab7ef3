/*
 * Drives real modal Qt windows that would otherwise wait for a user, and checks what they show and
 * what the calls that opened them return. A test first arms AzSeOtevre with a step and then makes
 * the blocking call; in the reverse order nothing would answer the window. The step runs inside
 * the window's event loop, stores what it sees in the test's local variables and closes the
 * window, so the comparisons follow once the call has returned. The cursor tests work on the
 * application-wide stack of override cursors and leave it empty for the tests after them.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <functional>

#include "platform/qt/DialogySouboruQt.h"
#include "platform/qt/PrekladQt.h"
#include "platform/qt/PresypaciHodinyQt.h"
#include "platform/qt/ZpravyQt.h"
#include "tests/support/DocasnaSlozka.h"

using namespace diskotar;

// Test table columns and QFETCH carry values through Qt's metatype system, so these enums must be
// declared to it at global scope before the first addColumn uses them.
Q_DECLARE_METATYPE(TNTlacitka)
Q_DECLARE_METATYPE(TNOdpoved)
Q_DECLARE_METATYPE(TNIkona)

namespace {

// Runs krok on the first modal window of type T once it is open: the dialogs under test
// block in their own event loop, so the test acts from a timer inside it. Bounded: after
// five seconds the timer gives up and closes whatever modal window blocks, so the test
// fails instead of hanging.
template <typename T>
void AzSeOtevre(std::function<void(T*)> krok) {
    // The timer has no parent and outlives this call, which returns at once; it frees itself in
    // the tick that ends the wait.
    auto* casovac = new QTimer;
    // 500 ticks of 10 ms make the five seconds. The counter is shared because the lambda outlives
    // this function and its captured copies are const, while the number behind the pointer can
    // still change.
    auto zbyva = std::make_shared<int>(500);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, zbyva, krok] {
        auto* okno = qobject_cast<T*>(QApplication::activeModalWidget());
        // A found window short-circuits the countdown; otherwise the 500th tick brings the counter
        // to 0 and ends the wait without one.
        if (okno || --*zbyva == 0) {
            // Stopped before krok runs, because krok may enter a nested event loop, as accept()
            // does when it asks about overwriting. A running timer would fire there and start the
            // same step again. Deletion is deferred since this lambda, which belongs to the timer,
            // is still executing.
            casovac->stop();
            casovac->deleteLater();
            if (okno) {
                // From here on the five-second limit no longer applies, so krok has to close the
                // window itself. It may capture the test's locals by reference, as the test is
                // still blocked in the call that opened the window.
                krok(okno);
            } else if (QWidget* jine = QApplication::activeModalWidget()) {
                jine->close();
            }
        }
    });
    casovac->start(10);
}

// Types the file name into the dialog's own field, as a user does. selectFile would race
// the dialog's folder listing, which loads in the background and may apply the initial
// name after ours.
void Napis(QFileDialog* dialog, const QString& nazev) {
    // This is the object name inside Qt's own widget dialog; a native system dialog has no such
    // child.
    auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(pole);
    pole->setText(nazev);
}

// fromStdString reads the bytes as UTF-8, which keeps names such as kůň.dtb intact where paths are
// stored in UTF-8.
QString CestaQt(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

}  // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data fills the
// table for the test named before that suffix. A new test belongs above ceskyPreklad, whose
// translation would otherwise affect it.
class DialogyQtTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a button set and icon with one way of answering. Together the rows cover five
    // icons and, for the three button sets, a click on each button as well as both keys.
    void zpravy_data() {
        QTest::addColumn<TNTlacitka>("tlacitka");
        QTest::addColumn<TNIkona>("ikona");
        QTest::addColumn<QString>("akce");  // a button's caption, "Enter" or "Esc"
        QTest::addColumn<QStringList>("popisky");
        QTest::addColumn<QMessageBox::Icon>("ikonaQt");
        QTest::addColumn<TNOdpoved>("odpoved");

        const QStringList ok{"OK"};
        const QStringList anoNe{"Ano", "Ne"};
        const QStringList anoNeZrusit{"Ano", "Ne", QString::fromUtf8("Zrušit")};
        QTest::newRow("OK clicked") << TNTlacitka::OK << TNIkona::Chyba << "OK" << ok << QMessageBox::Critical
                                    << TNOdpoved::OK;
        QTest::newRow("OK by Enter") << TNTlacitka::OK << TNIkona::Informace << "Enter" << ok
                                     << QMessageBox::Information << TNOdpoved::OK;
        // With a single button Esc has nothing to cancel, so it still answers OK.
        QTest::newRow("OK by Esc") << TNTlacitka::OK << TNIkona::Varovani << "Esc" << ok
                                   << QMessageBox::Warning << TNOdpoved::OK;
        QTest::newRow("Ano clicked") << TNTlacitka::AnoNe << TNIkona::Otaznik << "Ano" << anoNe
                                     << QMessageBox::Question << TNOdpoved::Ano;
        QTest::newRow("Ne clicked") << TNTlacitka::AnoNe << TNIkona::Otaznik << "Ne" << anoNe
                                    << QMessageBox::Question << TNOdpoved::Ne;
        QTest::newRow("yes/no Enter") << TNTlacitka::AnoNe << TNIkona::Zadna << "Enter" << anoNe
                                      << QMessageBox::NoIcon << TNOdpoved::Ano;
        // There is no cancel button here, so Esc must count as the negative answer, Ne.
        QTest::newRow("yes/no Esc") << TNTlacitka::AnoNe << TNIkona::Otaznik << "Esc" << anoNe
                                    << QMessageBox::Question << TNOdpoved::Ne;
        QTest::newRow("3 Ano") << TNTlacitka::AnoNeZrusit << TNIkona::Otaznik << "Ano" << anoNeZrusit
                               << QMessageBox::Question << TNOdpoved::Ano;
        QTest::newRow("3 Ne") << TNTlacitka::AnoNeZrusit << TNIkona::Otaznik << "Ne" << anoNeZrusit
                              << QMessageBox::Question << TNOdpoved::Ne;
        QTest::newRow("3 Zrušit") << TNTlacitka::AnoNeZrusit << TNIkona::Otaznik
                                  << QString::fromUtf8("Zrušit") << anoNeZrusit << QMessageBox::Question
                                  << TNOdpoved::Zrusit;
        QTest::newRow("3 Enter") << TNTlacitka::AnoNeZrusit << TNIkona::Otaznik << "Enter" << anoNeZrusit
                                 << QMessageBox::Question << TNOdpoved::Ano;
        // Once a cancel button exists, Esc means Zrusit and no longer Ne, so a caller can tell "do
        // not" from "stop".
        QTest::newRow("3 Esc") << TNTlacitka::AnoNeZrusit << TNIkona::Otaznik << "Esc" << anoNeZrusit
                               << QMessageBox::Question << TNOdpoved::Zrusit;
    }

    void zpravy() {
        QFETCH(TNTlacitka, tlacitka);
        QFETCH(TNIkona, ikona);
        QFETCH(QString, akce);
        QFETCH(QStringList, popisky);
        QFETCH(QMessageBox::Icon, ikonaQt);
        QFETCH(TNOdpoved, odpoved);

        QString titulek, text;
        QStringList videne;
        QMessageBox::Icon videnaIkona = QMessageBox::NoIcon;
        // Starts at a value other than the expected PlainText, so the comparison below passes only
        // if the step really read the box.
        Qt::TextFormat format = Qt::AutoText;
        // Everything is copied out of the box before it is answered, because the comparisons run
        // only after Zobraz has returned.
        AzSeOtevre<QMessageBox>([&](QMessageBox* box) {
            titulek = box->windowTitle();
            text = box->text();
            videnaIkona = box->icon();
            format = box->textFormat();
            for (QAbstractButton* b : box->buttons()) {
                videne.append(b->text());
            }
            if (akce == "Enter") {
                // The key goes to the box and not to a particular button, so the row tests which
                // button the box treats as its default; Esc below does the same for the escape
                // button.
                QTest::keyClick(box, Qt::Key_Return);
            } else if (akce == "Esc") {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                // Captions are compared exactly, so a caption with a mnemonic mark such as "&Ano"
                // would not match "Ano".
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == akce) {
                        b->click();
                    }
                }
            }
        });

        ZpravyQt zpravy;
        const TNOdpoved vysledek =
            zpravy.Zobraz("Soubor <b>filmy.dtb</b> nelze otevřít!", "Uložení databáze", ikona, tlacitka);
        QCOMPARE(vysledek, odpoved);
        QCOMPARE(titulek, QString::fromUtf8("Uložení databáze"));
        // Texts are shown as they are: a file name never turns into markup.
        QCOMPARE(text, QString::fromUtf8("Soubor <b>filmy.dtb</b> nelze otevřít!"));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(videnaIkona, ikonaQt);
        // The order of buttons depends on the platform's layout, so both lists are sorted: "Ne",
        // "Ano" and "Ano", "Ne" compare as equal.
        videne.sort();
        popisky.sort();
        QCOMPARE(videne, popisky);
    }

    // A message shown without naming a parent has to attach itself to the window that is active at
    // that moment.
    void zpravaNadAktivnimOknem() {
        QWidget okno;
        okno.show();
        QApplication::setActiveWindow(&okno);
        // The window system may activate a window with a delay. Without this wait the message
        // could open while no window is active, and rodic would stay null.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == &okno, 5000);
        QWidget* rodic = nullptr;
        AzSeOtevre<QMessageBox>([&](QMessageBox* box) {
            rodic = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        ZpravyQt().Chyba("Chyba při čtení.");
        QCOMPARE(rodic, &okno);
    }

    // The input alternates names and patterns separated by "|", with ";" between the patterns of
    // one filter; Qt expects one string per filter, with its patterns in brackets and separated by
    // spaces.
    void filtry_data() {
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QStringList>("ocekavane");
        QTest::newRow("one") << "Kavilon Diskotar|*.dtb" << QStringList{"Kavilon Diskotar (*.dtb)"};
        QTest::newRow("several patterns, two filters")
            << QString::fromUtf8("Obrázky|*.jpg;*.jpeg|Všechny soubory|*.*")
            << QStringList{QString::fromUtf8("Obrázky (*.jpg *.jpeg)"),
                           QString::fromUtf8("Všechny soubory (*.*)")};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("name only") << "Jen název" << QStringList{};
        // The pieces pair up as A with *.a, and B is left without a partner, so only the first
        // pair gives a filter.
        QTest::newRow("last name without pattern") << "A|*.a|B" << QStringList{"A (*.a)"};
        // The pattern ";" splits into two empty pieces; with no pattern left, the whole filter B
        // goes, not just its brackets.
        QTest::newRow("empty pattern dropped") << "A|*.a|B|;" << QStringList{"A (*.a)"};
        QTest::newRow("blanks around patterns") << "A| *.a ; *.b " << QStringList{"A (*.a *.b)"};
        // The name already ends with the same pattern in brackets, so it is not added a second
        // time.
        QTest::newRow("patterns already in the name")
            << QString::fromUtf8("Obrázky JPEG (*.jpg)|*.jpg")
            << QStringList{QString::fromUtf8("Obrázky JPEG (*.jpg)")};
        // Without a name the pattern stands alone, with no brackets around it.
        QTest::newRow("no name") << "|*.txt" << QStringList{"*.txt"};
    }

    void filtry() {
        QFETCH(QString, filtr);
        QFETCH(QStringList, ocekavane);
        QCOMPARE(FiltryQt(filtr.toStdString()), ocekavane);
    }

    // The save dialog starts where it is told, shows the filters and title, appends the
    // default extension to a bare name and reports the chosen filter counted from 1.
    void ulozitJako_data() {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<int>("filtr");  // 0-based index to choose in the dialog
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<int>("index");
        QTest::newRow("bare name gets dtb") << "sbirka" << 0 << "sbirka.dtb" << 1;
        // The default extension is only for names without one: "sbirka.bak" does not become
        // "sbirka.bak.dtb", even though the chosen filter is *.dtb.
        QTest::newRow("typed extension stays") << "sbirka.bak" << 0 << "sbirka.bak" << 1;
        // Index 1 in the dialog's list comes back as 2. The name also checks that letters outside
        // ASCII survive the way there and back.
        QTest::newRow("second filter")
            << QString::fromUtf8("kůň.dtb") << 1 << QString::fromUtf8("kůň.dtb") << 2;
    }

    void ulozitJako() {
        QFETCH(QString, napsano);
        QFETCH(int, filtr);
        QFETCH(QString, soubor);
        QFETCH(int, index);
        test::DocasnaSlozka slozka;

        QString titulek, adresar;
        QStringList filtry;
        // Title, folder and filters are read before the step changes anything, so they show how
        // the dialog was opened.
        AzSeOtevre<QFileDialog>([&](QFileDialog* d) {
            titulek = d->windowTitle();
            adresar = d->directory().absolutePath();
            filtry = d->nameFilters();
            // value() gives an empty string for an index past the end, so a list that is too short
            // shows up in the comparison of filtry below and does not crash here.
            d->selectNameFilter(filtry.value(filtr));
            Napis(d, napsano);
            // QFileDialog declares accept() protected, while it is public in QDialog. The call is
            // virtual, so the file dialog's own version still runs, with its checks and the
            // default extension.
            static_cast<QDialog*>(d)->accept();
        });
        DialogySouboruQt dialogy;
        // The suggested name filmy.dtb differs from the names in the table, so the result can only
        // match if the typed name replaced it.
        const auto volba =
            dialogy.UlozitJako({"Uložit databázi jako...", "Kavilon Diskotar|*.dtb|Všechny soubory|*.*",
                                slozka.Cesta(), "filmy.dtb", "dtb"});
        QVERIFY(volba.has_value());
        QCOMPARE(titulek, QString::fromUtf8("Uložit databázi jako..."));
        QCOMPARE(adresar, CestaQt(slozka.Cesta()));
        QCOMPARE(filtry,
                 (QStringList{"Kavilon Diskotar (*.dtb)", QString::fromUtf8("Všechny soubory (*.*)")}));
        QCOMPARE(QString::fromStdString(volba->Cesta.string()), CestaQt(slozka / soubor.toStdString()));
        QCOMPARE(volba->IndexFiltru, index);
    }

    // Saving over an existing file must raise the dialog's own question, and answering Yes must
    // let the save go on with the same path.
    void ulozitPresExistujiciSePtaPlatforma() {
        test::DocasnaSlozka slozka;
        std::ofstream(slozka / "stara.dtb") << "x";
        bool otazka = false;
        AzSeOtevre<QFileDialog>([&](QFileDialog* d) {
            Napis(d, QStringLiteral("stara.dtb"));
            // Armed before accept(), because accept() blocks while the question is open. By then
            // the file dialog's timer has stopped, so a second one has to answer the question.
            AzSeOtevre<QMessageBox>([&](QMessageBox* box) {
                otazka = true;
                box->button(QMessageBox::Yes)->click();
            });
            static_cast<QDialog*>(d)->accept();
        });
        const auto volba =
            DialogySouboruQt().UlozitJako({"Uložit", "Kavilon Diskotar|*.dtb", slozka.Cesta(), "", "dtb"});
        QVERIFY(otazka);
        QVERIFY(volba.has_value());
        QCOMPARE(volba->Cesta, slozka / "stara.dtb");
    }

    void otevritAZrusit() {
        test::DocasnaSlozka slozka;
        // The dialog accepts only files that exist, so the file has to be there before its name is
        // typed.
        std::ofstream(slozka / "filmy.dtb") << "x";
        AzSeOtevre<QFileDialog>([&](QFileDialog* d) {
            QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
            Napis(d, QStringLiteral("filmy.dtb"));
            static_cast<QDialog*>(d)->accept();
        });
        DialogySouboruQt dialogy;
        const TNDotazNaSoubor dotaz{"Otevřít", "Kavilon Diskotar|*.dtb", slozka.Cesta(), "", "dtb"};
        const auto volba = dialogy.Otevrit(dotaz);
        QVERIFY(volba.has_value());
        QCOMPARE(volba->Cesta, slozka / "filmy.dtb");
        QCOMPARE(volba->IndexFiltru, 1);

        // The same request is cancelled this time, which must give an empty result and not the
        // file chosen before.
        AzSeOtevre<QFileDialog>([](QFileDialog* d) { d->reject(); });
        QVERIFY(!dialogy.Otevrit(dotaz).has_value());
    }

    void presypaciHodiny() {
        // Reports no override cursor as an arrow, so it cannot tell the two apart; where that
        // matters, the pointer itself is compared with null.
        auto tvar = [] {
            const QCursor* kurzor = QApplication::overrideCursor();
            return kurzor ? kurzor->shape() : Qt::ArrowCursor;
        };
        {
            PresypaciHodinyQt hodiny;
            {
                TNPresypaciHodiny vnejsi(&hodiny);
                {
                    TNPresypaciHodiny vnitrni(&hodiny);
                    QCOMPARE(tvar(), Qt::WaitCursor);
                }
                // Shows nest: the end of the inner guard takes away only its own, and the
                // hourglass stays until the outer one ends.
                QCOMPARE(tvar(), Qt::WaitCursor);
            }
            QVERIFY(QApplication::overrideCursor() == nullptr);

            // A cursor someone else put up survives an unbalanced hide.
            QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
            // No Zobraz is outstanding here, so this Skryj must not pop the cross cursor from the
            // shared stack.
            hodiny.Skryj();
            QCOMPARE(tvar(), Qt::CrossCursor);
            QApplication::restoreOverrideCursor();

            // Two shows are left without a hide on purpose; the closing brace destroys hodiny,
            // which has to undo both.
            hodiny.Zobraz();
            hodiny.Zobraz();
        }
        // The object took back what it had left up.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A message asked under the hourglass is answered with the normal pointer, and the
    // hourglass comes back after it.
    void zpravaPodHodinami() {
        PresypaciHodinyQt hodiny;
        TNPresypaciHodiny prace(&hodiny);
        // Starts as the hourglass, so finding an arrow later proves that the step ran and read the
        // cursor during the message.
        Qt::CursorShape behemZpravy = Qt::WaitCursor;
        AzSeOtevre<QMessageBox>([&behemZpravy](QMessageBox* box) {
            behemZpravy = QApplication::overrideCursor()->shape();
            box->button(QMessageBox::Ok)->click();
        });
        ZpravyQt().Zobraz("Hotovo", "Zálohováno", TNIkona::Informace, TNTlacitka::OK);
        QCOMPARE(behemZpravy, Qt::ArrowCursor);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }

    // Qt's own texts of its dialogs in Czech (last, as it stays installed).
    void ceskyPreklad() {
        // The translation file comes from the system, so its absence is reported by name and ends
        // the test before a dialog opens.
        QVERIFY2(NactiCeskyPrekladQt(*qApp), "qtbase_cs.qm of qt6-translations-l10n is not installed");
        QStringList texty;
        AzSeOtevre<QFileDialog>([&texty](QFileDialog* d) {
            // The object names are those of Qt's widget dialog, so the captions read here are Qt's
            // own and not texts passed in by the program.
            const auto* tlacitka = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            for (QAbstractButton* b : tlacitka->buttons()) {
                // Captions carry "&" before the shortcut letter, which may stand anywhere in the
                // word; it is removed so that whole words can be compared.
                texty << b->text().remove(QLatin1Char('&'));
            }
            texty << d->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text().remove(QLatin1Char('&'));
            d->reject();
        });
        // The step rejects the dialog, so no file may come back; the empty folder leaves the
        // starting place open.
        QVERIFY(!DialogySouboruQt().UlozitJako(
            {"Uložit databázi jako...", "Kavilon Diskotar|*.dtb", {}, "", "dtb"}));
        QVERIFY2(texty.contains(QString::fromUtf8("Uložit")), qPrintable(texty.join(QLatin1Char('|'))));
        QVERIFY2(texty.contains(QString::fromUtf8("Zrušit")), qPrintable(texty.join(QLatin1Char('|'))));
        QVERIFY2(texty.contains(QString::fromUtf8("Název souboru:")),
                 qPrintable(texty.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(DialogyQtTest)
#include "DialogyQtTest.moc"
