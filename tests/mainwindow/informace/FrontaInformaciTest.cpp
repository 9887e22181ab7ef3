/*
 * Checks the message queue on its own, with no window or event loop. Posts go in through
 * PridejInformaci, and the tests then read back indices, counts, titles and identities to see
 * where the messages ended up. Message times come from a fixed clock, which init sets before each
 * test function or data row and nejnovejsi moves forward or back between posts. The larger tests
 * are table driven: a slot ending in _data fills the rows and the slot of the same name without
 * the suffix runs once per row.
 */
#include <QDateTime>
#include <QTest>
#include <climits>

#include "mainwindow/informace/TNFrontaInformaci.h"
#include "tests/support/DocasnaSlozka.h"

using namespace diskotar;

namespace {

// The model's clock at the given second of the calendar (its parts read as UTC).
TNDatumCas CasVSekunde(qint64 sekundy) {
    // Breaking the seconds up in UTC keeps the result independent of the time zone of the machine.
    // zpravaNeseHodnotyACasHodin relies on it when it expects the stored time to equal Zaklad to
    // the second.
    const QDateTime d = QDateTime::fromSecsSinceEpoch(sekundy, Qt::UTC);
    TNDatumCas t;
    t.Den = static_cast<uint16_t>(d.date().day());
    t.Mesic = static_cast<uint16_t>(d.date().month());
    t.Rok = static_cast<uint16_t>(d.date().year());
    t.Hodina = static_cast<uint16_t>(d.time().hour());
    t.Minuta = static_cast<uint16_t>(d.time().minute());
    t.Sekunda = static_cast<uint16_t>(d.time().second());
    return t;
}

TNString T(const char* utf8) {
    return TNString::ZUtf8(utf8);
}

// An index without a message yields a marker text, so a wrong index shows up as a failed
// comparison and not as a null dereference.
QString Titulek(const TNFrontaInformaci& fronta, int32_t index) {
    const TNInformace* i = fronta.Informace(index);
    return i ? QString::fromStdString(i->Titulek.Utf8()) : QStringLiteral("<none>");
}

constexpr qint64 Zaklad = 1709634030;  // 5.3.2024 10:20:30

}  // namespace

class FrontaInformaciTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row too, so no row starts with the second left behind by
    // the row before it.
    void init() { test::PevneHodiny::Nastav(CasVSekunde(Zaklad)); }
    void cleanup() { TNHodiny::Nastav(nullptr); }

    void pridani_data();
    void pridani();
    void zpravaNeseHodnotyACasHodin();
    void nejnovejsi_data();
    void nejnovejsi();
    void vymazani_data();
    void vymazani();
    void plnaFrontaOdmitaDalsi();
};

// Each post is a type and the unique flag; the rows give the indices returned.
void FrontaInformaciTest::pridani_data() {
    // The three lists run in parallel: entry i of each describes post number i. They must have the
    // same length, because the loop in pridani is bounded by typy alone.
    QTest::addColumn<QList<int>>("typy");
    QTest::addColumn<QList<bool>>("unikatni");
    QTest::addColumn<QList<int>>("indexy");
    QTest::addColumn<int>("pocet");

    QTest::newRow("two unique of type 0 leave one")
        << QList<int>{0, 0} << QList<bool>{true, true} << QList<int>{0, 0} << 1;
    QTest::newRow("unique of different types")
        << QList<int>{0, 4, 6} << QList<bool>{true, true, true} << QList<int>{0, 1, 2} << 3;
    QTest::newRow("non-unique repeat")
        << QList<int>{1, 1} << QList<bool>{false, false} << QList<int>{0, 1} << 2;
    // Posts 0 and 1 are not unique and take indices 0 and 1. Post 2 is unique, finds type 1
    // already queued and gets 0, the earliest match and not the latest, so the count stays 2.
    QTest::newRow("unique finds the first of its type")
        << QList<int>{1, 1, 1} << QList<bool>{false, false, true} << QList<int>{0, 1, 0} << 2;
    QTest::newRow("unique behind another type")
        << QList<int>{4, 1, 4} << QList<bool>{true, false, true} << QList<int>{0, 1, 0} << 2;
    // The flag belongs to the post being made, not to the message already queued: a message posted
    // as unique does not stop a later non-unique post of its type.
    QTest::newRow("non-unique after unique adds")
        << QList<int>{6, 6} << QList<bool>{true, false} << QList<int>{0, 1} << 2;
}

void FrontaInformaciTest::pridani() {
    QFETCH(QList<int>, typy);
    QFETCH(QList<bool>, unikatni);
    QFETCH(QList<int>, indexy);
    QFETCH(int, pocet);

    TNFrontaInformaci fronta;
    for (qsizetype i = 0; i < typy.size(); ++i) {
        // The title is the number of the post, which lets the check at the end tell which post a
        // queued message came from.
        const TNString titulek(std::to_string(i));
        QCOMPARE(fronta.PridejInformaci(titulek, T("hint"), unikatni[i], 0, typy[i]), indexy[i]);
    }
    QCOMPARE(fronta.Pocet(), pocet);
    // What was returned for a unique post is the message that was already there.
    for (int32_t i = 0; i < fronta.Pocet(); ++i) {
        // indexOf gives the first post that returned index i. With the indices 0, 1, 0 the message
        // at 0 must still be titled "0"; the title "2" would mean that the unique post had
        // overwritten it.
        QCOMPARE(Titulek(fronta, i), QString::number(indexy.indexOf(i)));
    }
}

void FrontaInformaciTest::zpravaNeseHodnotyACasHodin() {
    TNFrontaInformaci fronta;
    QCOMPARE(
        fronta.PridejInformaci(T("Jana Nováková má dnes narozeniny."),
                               T("Kliknutím sem otevřete okno s informacemi o kontaktu..."), false, 17, 1),
        0);
    const TNInformace* zprava = fronta.Informace(0);
    QVERIFY(zprava != nullptr);
    QCOMPARE(zprava->Typ, 1);
    QCOMPARE(zprava->Hodnota, 17);
    QCOMPARE(zprava->Titulek.Utf8(), std::string("Jana Nováková má dnes narozeniny."));
    QCOMPARE(zprava->Text.Utf8(), std::string("Kliknutím sem otevřete okno s informacemi o kontaktu..."));
    // The clock is handed over as calendar parts, yet the message keeps seconds since the epoch,
    // so this also proves the conversion back.
    QCOMPARE(zprava->Cas, Zaklad);
    QVERIFY(fronta.Informace(1) == nullptr);
    QVERIFY(fronta.Informace(-1) == nullptr);
}

// Messages posted at the given seconds; the row gives the index of the most recent.
void FrontaInformaciTest::nejnovejsi_data() {
    QTest::addColumn<QList<qint64>>("casy");
    QTest::addColumn<int>("nejnovejsi");

    QTest::newRow("empty queue") << QList<qint64>{} << -1;
    QTest::newRow("one") << QList<qint64>{Zaklad} << 0;
    QTest::newRow("ascending") << QList<qint64>{Zaklad, Zaklad + 1, Zaklad + 60} << 2;
    QTest::newRow("descending") << QList<qint64>{Zaklad + 60, Zaklad + 1, Zaklad} << 0;
    QTest::newRow("tie at the top: the first")
        << QList<qint64>{Zaklad, Zaklad + 5, Zaklad + 2, Zaklad + 5} << 1;
    QTest::newRow("all in one second") << QList<qint64>{Zaklad, Zaklad, Zaklad} << 0;
    // The last two times are above 2147483647, the largest signed 32-bit value, while the first is
    // still below it. Wrapped to 32 bits they would turn negative and index 0 would win; the
    // expected answer is 1.
    QTest::newRow("after 2038") << QList<qint64>{2145916800, 2208988800, 2177452800} << 1;
}

void FrontaInformaciTest::nejnovejsi() {
    QFETCH(QList<qint64>, casy);
    QFETCH(int, nejnovejsi);

    TNFrontaInformaci fronta;
    for (const qint64 cas : casy) {
        // The clock has to be moved before the post, since a message takes its time at the moment
        // it is queued.
        test::PevneHodiny::Nastav(CasVSekunde(cas));
        QVERIFY(fronta.PridejInformaci(T("x"), T("y"), false, 0, 4) >= 0);
    }
    QCOMPARE(fronta.NejnovejsiIndex(), nejnovejsi);
}

void FrontaInformaciTest::vymazani_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("vymazano");
    QTest::addColumn<QStringList>("zbyva");

    const QStringList vse{"A", "B", "C"};
    QTest::newRow("first") << 0 << true << QStringList{"B", "C"};
    QTest::newRow("middle keeps the order") << 1 << true << QStringList{"A", "C"};
    QTest::newRow("last") << 2 << true << QStringList{"A", "B"};
    QTest::newRow("one past the end") << 3 << false << vse;
    QTest::newRow("none shown (-1)") << -1 << false << vse;
    // The bar understands -2 as a request for the most recent message. The queue gives it no such
    // meaning when removing, and nothing may be deleted.
    QTest::newRow("most recent marker (-2)") << -2 << false << vse;
    // The two extremes would expose index arithmetic that overflows before the range is checked.
    QTest::newRow("far out") << INT_MAX << false << vse;
    QTest::newRow("far negative") << INT_MIN << false << vse;
}

void FrontaInformaciTest::vymazani() {
    QFETCH(int, index);
    QFETCH(bool, vymazano);
    QFETCH(QStringList, zbyva);

    TNFrontaInformaci fronta;
    std::vector<uint64_t> cisla;
    for (const char* titulek : {"A", "B", "C"}) {
        const int32_t i = fronta.PridejInformaci(T(titulek), T(""), false, 0, 1);
        // Indices shift when an earlier message is removed, so the identity is noted right after
        // each post, while the returned index is still valid.
        cisla.push_back(fronta.Informace(i)->Cislo);
    }
    QCOMPARE(fronta.Vymaz(index), vymazano);
    QStringList titulky;
    for (int32_t i = 0; i < fronta.Pocet(); ++i) {
        titulky << Titulek(fronta, i);
    }
    QCOMPARE(titulky, zbyva);
    // Each message is still found by its identity at its new place; the removed one not.
    for (size_t k = 0; k < cisla.size(); ++k) {
        const int32_t i = fronta.IndexCisla(cisla[k]);
        // k = 1 stands for "B". After removing index 1 the rest is A, C, so A is expected at 0, B
        // at -1 and C at 1; indexOf and IndexCisla both use -1 for not found.
        const QString puvodni = QString(QChar('A' + static_cast<int>(k)));
        QCOMPARE(i, static_cast<int32_t>(zbyva.indexOf(puvodni)));
    }
}

void FrontaInformaciTest::plnaFrontaOdmitaDalsi() {
    TNFrontaInformaci fronta;
    for (int32_t i = 0; i < TNFrontaInformaci::MaxPocet; ++i) {
        // Queued without the unique flag, messages of one type can fill the whole queue, and each
        // returned index equals the count before the post.
        QCOMPARE(fronta.PridejInformaci(T("narozeniny"), T(""), false, i, 1), i);
    }
    QCOMPARE(fronta.PridejInformaci(T("novinka"), T(""), false, 0, 4), -1);
    QCOMPARE(fronta.Pocet(), TNFrontaInformaci::MaxPocet);
    // A unique post of a queued type still finds its message.
    QCOMPARE(fronta.PridejInformaci(T("narozeniny"), T(""), true, 0, 1), 0);
    // Room again after a removal.
    QVERIFY(fronta.Vymaz(0));
    // The removal left MaxPocet - 1 messages, so the new one goes to the end at exactly that
    // index.
    QCOMPARE(fronta.PridejInformaci(T("novinka"), T(""), false, 0, 4), TNFrontaInformaci::MaxPocet - 1);
}

QTEST_APPLESS_MAIN(FrontaInformaciTest)
#include "FrontaInformaciTest.moc"
