/*
 * Drives the information bar inside a real window, together with the queue it shows. Messages are
 * posted to m_fronta, ZobrazInformaci picks one by index or the most recent one for -2, and the
 * tests then watch the label, the sound requests, the animation step and the height. Most
 * animation checks call KrokAnimace by hand and so do not depend on timing; casovacOtevrePruhSam
 * leaves the work to the timer. Closing or clicking a message takes it out of the same queue and
 * the bar goes on to the most recent one left. The remaining tests cover colours, layout and the
 * treatment of markup.
 */
#include <QDateTime>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "mainwindow/informace/InformacniPruh.h"
#include "mainwindow/informace/TNFrontaInformaci.h"
#include "tests/support/DocasnaSlozka.h"

using namespace diskotar;

namespace {

TNString T(const char* utf8) {
    return TNString::ZUtf8(utf8);
}

// The day, hour and minute are fixed at 5.3.2024 10:20, so messages differ in age just by this
// argument, which has to stay within 0 to 59.
TNDatumCas VSekunde(int sekunda) {
    TNDatumCas t = TNDatumCas::Datum(5, 3, 2024);
    t.Hodina = 10;
    t.Minuta = 20;
    t.Sekunda = static_cast<uint16_t>(sekunda);
    return t;
}

// The two colour classes cannot overlap, as one needs blue below 90 and the other blue above 200.
// Edge pixels blended with the blue background may fall into neither.
bool JeZluta(QRgb barva) {
    return qRed(barva) > 200 && qGreen(barva) > 200 && qBlue(barva) < 90;
}
bool JeBila(QRgb barva) {
    return qRed(barva) > 200 && qGreen(barva) > 200 && qBlue(barva) > 200;
}

}  // namespace

class InformacniPruhTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void zobrazeni_data();
    void zobrazeni();
    void animaceKrokyAzDoOtevreni();
    void casovacOtevrePruhSam();
    void noveZobrazeniOtevrenehoPruhuNezavira();
    void zavreniOtevreNejnovejsiZbyvajici();
    void zavreniPosledniZpravy();
    void skrytiNicNemazeAZastaviAnimaci();
    void vymazaniMimoFrontu_data();
    void vymazaniMimoFrontu();
    void klikProvedeAkciAOdebere();
    void klikBehemAkcePrisleDalsiZprava();
    void klikBezZpravyNicNedela();
    void najetiMysiZbarviPopisek();
    void prechodPanelu();
    void tlacitkoUPravehoOkraje();
    void textZeServeruNeniZnackovani();

private:
    // Posts A, B, C at 10:20:00, 10:20:02 and 10:20:01.
    void NaplnTri();

    // Owns the bar and, through Qt's parent links, the label and the timer. The raw pointers below
    // are valid from init until cleanup resets this window.
    std::unique_ptr<QWidget> m_okno;
    // The bar works on this very object: tests post here after the bar is built and see the bar's
    // removals here. It therefore has to outlive the bar.
    TNFrontaInformaci m_fronta;
    InformacniPruh* m_pruh = nullptr;
    QLabel* m_label = nullptr;
    QTimer* m_timer = nullptr;
    // Slot numbers handed to the sound callback, in the order they were requested.
    std::vector<int> m_zvuky;
};

void InformacniPruhTest::init() {
    test::PevneHodiny::Nastav(VSekunde(0));
    // The test object lives through the whole run, so the queue and the recorded sounds have to be
    // emptied for each row.
    m_fronta = TNFrontaInformaci();
    m_zvuky.clear();
    m_okno = std::make_unique<QWidget>();
    auto* rozvrzeni = new QVBoxLayout(m_okno.get());
    // Without margins the bar is as wide as the window, which tlacitkoUPravehoOkraje relies on
    // when it compares the panel width with the window width.
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    // The offscreen platform cannot take a window's size limits; the tests need none.
    rozvrzeni->setSizeConstraint(QLayout::SetNoConstraint);
    m_pruh = new InformacniPruh(m_fronta, m_okno.get());
    rozvrzeni->addWidget(m_pruh);
    // The stretch takes the free height, so the bar is not pulled open by the layout.
    rozvrzeni->addStretch(1);
    m_pruh->NastavPozadavekZvuku([this](int slot) { m_zvuky.push_back(slot); });
    m_okno->resize(600, 200);
    m_okno->show();
    // Visibility, layout and mouse events mean something only once the window is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
    m_label = m_pruh->findChild<QLabel*>("labelInfo");
    m_timer = m_pruh->findChild<QTimer*>("timerAnimace");
    QVERIFY(m_label != nullptr);
    QVERIFY(m_timer != nullptr);
}

void InformacniPruhTest::cleanup() {
    // The window goes first, while the queue its bar refers to is still there.
    m_okno.reset();
    TNHodiny::Nastav(nullptr);
}

void InformacniPruhTest::NaplnTri() {
    // Queue order and age differ on purpose: A is the oldest at index 0, B the most recent at
    // index 1 and C in between at index 2. Code that took the last message for the most recent
    // would pick C. The values run 10, 11, 12.
    const std::pair<const char*, int> zpravy[] = {{"A", 0}, {"B", 2}, {"C", 1}};
    int hodnota = 10;
    for (const auto& [titulek, sekunda] : zpravy) {
        test::PevneHodiny::Nastav(VSekunde(sekunda));
        const std::string text = std::string("hint ") + titulek;
        QVERIFY(m_fronta.PridejInformaci(T(titulek), TNString(text), false, hodnota++, 4) >= 0);
    }
}

void InformacniPruhTest::zobrazeni_data() {
    QTest::addColumn<bool>("sFrontou");
    QTest::addColumn<bool>("sZvukem");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<int>("tag");

    // The tag is the index of the shown message in the queue, or -1 when nothing is shown. Here
    // the request -2 resolves to B, so the tag is 1 and not -2.
    QTest::newRow("-2 picks the most recent") << true << true << -2 << "B" << 1;
    QTest::newRow("by index") << true << true << 2 << "C" << 2;
    QTest::newRow("first") << true << true << 0 << "A" << 0;
    // No sound thread yet: nothing is asked, the bar still slides in.
    QTest::newRow("without a sound thread") << true << false << -2 << "B" << 1;
    QTest::newRow("-1 shows nothing") << true << true << -1 << "" << -1;
    QTest::newRow("past the end shows nothing") << true << true << 3 << "" << -1;
    // With no message to pick, -2 has to end like an invalid index: empty label, no sound and no
    // animation.
    QTest::newRow("-2 on an empty queue") << false << true << -2 << "" << -1;
}

void InformacniPruhTest::zobrazeni() {
    QFETCH(bool, sFrontou);
    QFETCH(bool, sZvukem);
    QFETCH(int, index);
    QFETCH(QString, titulek);
    QFETCH(int, tag);

    if (sFrontou) {
        NaplnTri();
    }
    if (!sZvukem) {
        // An empty callback is a legal state, so the bar has to check it before asking for a
        // sound.
        m_pruh->NastavPozadavekZvuku(nullptr);
    }
    m_pruh->ZobrazInformaci(index);

    QCOMPARE(m_label->text(), titulek);
    QCOMPARE(m_label->toolTip(), titulek.isEmpty() ? QString() : QStringLiteral("hint ") + titulek);
    QCOMPARE(m_pruh->ZobrazenaInformace(), tag);
    const bool zobrazeno = tag >= 0;
    QCOMPARE(m_zvuky, (zobrazeno && sZvukem) ? std::vector<int>{0} : std::vector<int>{});
    // Showing a message only arms the animation: the step is 1 and the timer runs, but the height
    // stays 0 until the first tick.
    QCOMPARE(m_pruh->Krok(), zobrazeno ? 1 : 0);
    QCOMPARE(m_timer->isActive(), zobrazeno);
    QCOMPARE(m_pruh->VyskaPruhu(), 0);
    // Showing takes nothing out of the queue; only closing or clicking does.
    QCOMPARE(m_fronta.Pocet(), sFrontou ? 3 : 0);
}

void InformacniPruhTest::animaceKrokyAzDoOtevreni() {
    NaplnTri();
    QCOMPARE(m_timer->interval(), 30);
    m_pruh->ZobrazInformaci(-2);
    // Each step adds 5 pixels and the last is cut to the full height: 25 + 5 would be 30, but the
    // bar ends at 29. The timer has to stop in that same sixth step.
    const int vysky[] = {5, 10, 15, 20, 25, 29};
    for (int krok = 0; krok < 6; ++krok) {
        // Called directly, with no event loop running in between, so ticks of the real timer
        // cannot add steps of their own.
        m_pruh->KrokAnimace();
        QCOMPARE(m_pruh->VyskaPruhu(), vysky[krok]);
        QCOMPARE(m_pruh->maximumHeight(), vysky[krok]);
        QCOMPARE(m_timer->isActive(), krok < 5);
    }
    QCOMPARE(m_pruh->Krok(), 0);
    // A stray tick after the end changes nothing.
    m_pruh->KrokAnimace();
    QCOMPARE(m_pruh->VyskaPruhu(), 29);
    QVERIFY(!m_timer->isActive());
    // The maximum height changes at once, but the real height follows when the layout handles its
    // events, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(m_pruh->height(), 29, 2000);
}

void InformacniPruhTest::casovacOtevrePruhSam() {
    NaplnTri();
    m_pruh->ZobrazInformaci(-2);
    // Six ticks of 30 ms take about 180 ms; the generous limit is there for slow machines.
    QTRY_COMPARE_WITH_TIMEOUT(m_pruh->VyskaPruhu(), 29, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_timer->isActive(), 1000);
    QCOMPARE(m_pruh->Krok(), 0);
}

void InformacniPruhTest::noveZobrazeniOtevrenehoPruhuNezavira() {
    NaplnTri();
    m_pruh->ZobrazInformaci(0);
    for (int i = 0; i < 6; ++i) {
        m_pruh->KrokAnimace();
    }
    // The bar is already fully open here. A second message must replace the text and ask for a
    // sound again without dropping the height to 0, and the steps that follow must leave it at 29.
    m_pruh->ZobrazInformaci(2);
    QCOMPARE(m_label->text(), QStringLiteral("C"));
    QCOMPARE(m_zvuky.size(), size_t{2});
    for (int i = 0; i < 6; ++i) {
        m_pruh->KrokAnimace();
        QCOMPARE(m_pruh->VyskaPruhu(), 29);
    }
    QVERIFY(!m_timer->isActive());
}

void InformacniPruhTest::zavreniOtevreNejnovejsiZbyvajici() {
    NaplnTri();
    m_pruh->ZobrazInformaci(-2);
    for (int i = 0; i < 6; ++i) {
        m_pruh->KrokAnimace();
    }
    QCOMPARE(m_label->text(), QStringLiteral("B"));

    auto* zavrit = m_pruh->findChild<QToolButton*>("btnInfoZavrit");
    QVERIFY(zavrit != nullptr);
    QTest::mouseClick(zavrit, Qt::LeftButton);

    // B left the queue; C (10:20:01) is more recent than A (10:20:00) and opens at once.
    QCOMPARE(m_fronta.Pocet(), 2);
    QCOMPARE(m_label->text(), QStringLiteral("C"));
    QCOMPARE(m_label->toolTip(), QStringLiteral("hint C"));
    // Removing B at index 1 moved C from 2 to 1, so the tag has to follow the new position.
    QCOMPARE(m_pruh->ZobrazenaInformace(), 1);
    QCOMPARE(m_zvuky, (std::vector<int>{0, 0}));
    // Unlike a new message on an open bar, closing starts the slide from the beginning: height 0,
    // step 1, and 5 pixels after the next tick.
    QCOMPARE(m_pruh->VyskaPruhu(), 0);
    QCOMPARE(m_pruh->Krok(), 1);
    QVERIFY(m_timer->isActive());
    m_pruh->KrokAnimace();
    QCOMPARE(m_pruh->VyskaPruhu(), 5);
}

void InformacniPruhTest::zavreniPosledniZpravy() {
    QCOMPARE(m_fronta.PridejInformaci(T("Jediná"), T("nápověda"), true, 0, 0), 0);
    m_pruh->ZobrazInformaci(-2);
    m_pruh->KrokAnimace();
    // Two steps leave the bar at 10 pixels with the timer running, so the close comes in the
    // middle of the slide.
    m_pruh->KrokAnimace();

    QTest::mouseClick(m_pruh->findChild<QToolButton*>("btnInfoZavrit"), Qt::LeftButton);

    QCOMPARE(m_fronta.Pocet(), 0);
    QCOMPARE(m_label->text(), QString());
    QCOMPARE(m_label->toolTip(), QString());
    QCOMPARE(m_pruh->ZobrazenaInformace(), -1);
    QCOMPARE(m_pruh->VyskaPruhu(), 0);
    QVERIFY(!m_timer->isActive());
    // The half-finished slide must not reopen the closed bar.
    m_pruh->KrokAnimace();
    QCOMPARE(m_pruh->VyskaPruhu(), 0);
    // Just the first display asked for a sound; closing on an empty queue asks for none.
    QCOMPARE(m_zvuky.size(), size_t{1});
}

void InformacniPruhTest::skrytiNicNemazeAZastaviAnimaci() {
    NaplnTri();
    m_pruh->ZobrazInformaci(-2);
    m_pruh->KrokAnimace();
    m_pruh->KrokAnimace();
    QCOMPARE(m_pruh->VyskaPruhu(), 10);

    // Hiding differs from closing: the queue keeps its three messages and the bar does not move on
    // to another one.
    m_pruh->SkryjInformace();
    QCOMPARE(m_fronta.Pocet(), 3);
    QCOMPARE(m_pruh->VyskaPruhu(), 0);
    QCOMPARE(m_pruh->ZobrazenaInformace(), -1);
    QVERIFY(!m_timer->isActive());
    m_pruh->KrokAnimace();
    QCOMPARE(m_pruh->VyskaPruhu(), 0);

    // The queue still has them: the next request shows the most recent again.
    m_pruh->ZobrazInformaci(-2);
    QCOMPARE(m_label->text(), QStringLiteral("B"));
}

void InformacniPruhTest::vymazaniMimoFrontu_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // Three messages are queued, so 3 is the first index past the end.
    QTest::newRow("past the end") << 3;
    QTest::newRow("far out") << 1000;
}

void InformacniPruhTest::vymazaniMimoFrontu() {
    QFETCH(int, index);
    NaplnTri();
    // A is shown although B is more recent, so the text changing to B proves that the bar really
    // went through closing and opening.
    m_pruh->ZobrazInformaci(0);
    m_pruh->VymazAktivniInformaci(index);
    QCOMPARE(m_fronta.Pocet(), 3);
    // The bar closed and opened again on the most recent message.
    QCOMPARE(m_label->text(), QStringLiteral("B"));
    QCOMPARE(m_pruh->VyskaPruhu(), 0);
    QCOMPARE(m_pruh->Krok(), 1);
}

void InformacniPruhTest::klikProvedeAkciAOdebere() {
    NaplnTri();
    m_pruh->ZobrazInformaci(2);
    // The spy has to be connected before the click, since it records just the signals emitted
    // after its creation.
    QSignalSpy kliknuti(m_pruh, &InformacniPruh::InformaceKliknuta);

    QTest::mouseClick(m_label, Qt::LeftButton);

    QCOMPARE(kliknuti.size(), 1);
    QCOMPARE(kliknuti.at(0).at(0).toInt(), 4);   // type
    QCOMPARE(kliknuti.at(0).at(1).toInt(), 12);  // value of C
    QCOMPARE(m_fronta.Pocet(), 2);
    QCOMPARE(m_label->text(), QStringLiteral("B"));
    // C was behind B, so removing it leaves B at index 1.
    QCOMPARE(m_pruh->ZobrazenaInformace(), 1);
    // A right click is no click on the message.
    QTest::mouseClick(m_label, Qt::RightButton);
    QCOMPARE(kliknuti.size(), 1);
}

// The action may open a modal dialog, and a message posted meanwhile is shown at
// once; the message clicked must still be the one that leaves the queue.
void InformacniPruhTest::klikBehemAkcePrisleDalsiZprava() {
    NaplnTri();
    m_pruh->ZobrazInformaci(0);
    connect(m_pruh, &InformacniPruh::InformaceKliknuta, this, [this] {
        // At 10:20:30 D is newer than the others, so -2 picks it while the click on A is still
        // being handled.
        test::PevneHodiny::Nastav(VSekunde(30));
        QCOMPARE(m_fronta.PridejInformaci(T("D"), T("hint D"), false, 0, 6), 3);
        m_pruh->ZobrazInformaci(-2);
    });

    QTest::mouseClick(m_label, Qt::LeftButton);

    QCOMPARE(m_fronta.Pocet(), 3);
    QStringList titulky;
    for (int32_t i = 0; i < m_fronta.Pocet(); ++i) {
        titulky << QString::fromStdString(m_fronta.Informace(i)->Titulek.Utf8());
    }
    // By the time the action returns the bar shows D at index 3. Removing whatever is shown would
    // delete D and keep A; the list proves that A left. D then moves from 3 to 2, as the tag
    // confirms below.
    QCOMPARE(titulky, (QStringList{"B", "C", "D"}));
    QCOMPARE(m_label->text(), QStringLiteral("D"));
    QCOMPARE(m_pruh->ZobrazenaInformace(), 2);
}

void InformacniPruhTest::klikBezZpravyNicNedela() {
    // Messages are waiting but none has been shown, so a click on the empty label has nothing to
    // act on and must not pick one.
    NaplnTri();
    QSignalSpy kliknuti(m_pruh, &InformacniPruh::InformaceKliknuta);
    QTest::mouseClick(m_label, Qt::LeftButton);
    QCOMPARE(kliknuti.size(), 0);
    QCOMPARE(m_fronta.Pocet(), 3);
    QCOMPARE(m_pruh->ZobrazenaInformace(), -1);
}

void InformacniPruhTest::najetiMysiZbarviPopisek() {
    // Wide letters give plenty of solid pixels, enough to pass the limit of 20 by a clear margin.
    QCOMPARE(m_fronta.PridejInformaci(T("WWWWWWWW"), T(""), false, 0, 4), 0);
    m_pruh->ZobrazInformaci(0);
    auto* panel = m_pruh->findChild<QWidget*>("pInfo0");
    QVERIFY(panel != nullptr);
    QCOMPARE(m_label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(m_label->font().bold());
    QCOMPARE(m_label->font().pixelSize(), 11);

    // Counts the pixels of the label's text of the given colour class.
    const auto spocitej = [&](bool (*trida)(QRgb)) {
        const QImage obraz = panel->grab().toImage();
        // The label's geometry is in its parent's coordinates and is used here directly on the
        // picture of the panel. This holds only while the label sits directly in that panel and
        // the picture is not scaled.
        const QRect r = m_label->geometry();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                n += trida(obraz.pixel(x, y)) ? 1 : 0;
            }
        }
        return n;
    };

    QVERIFY(spocitej(JeBila) > 20);
    QCOMPARE(spocitej(JeZluta), 0);
    QVERIFY(!m_label->font().underline());

    // Enter and leave are sent straight to the label, so the result does not depend on where the
    // real pointer is.
    QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(m_label, &vstup);
    QVERIFY(spocitej(JeZluta) > 20);
    QCOMPARE(spocitej(JeBila), 0);
    QVERIFY(m_label->font().underline());

    QEvent odchod(QEvent::Leave);
    QCoreApplication::sendEvent(m_label, &odchod);
    QVERIFY(spocitej(JeBila) > 20);
    QCOMPARE(spocitej(JeZluta), 0);
    QVERIFY(!m_label->font().underline());
}

void InformacniPruhTest::prechodPanelu() {
    auto* panel = m_pruh->findChild<QWidget*>("pInfo0");
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->height(), 24);
    const QImage obraz = panel->grab().toImage();
    // Left of the icon nothing covers the gradient: 24 bands, one per row.
    QCOMPARE(QColor(obraz.pixel(1, 0)), QColor(0x31, 0x6A, 0xC5));
    QCOMPARE(QColor(obraz.pixel(1, 23)), QColor(0x00, 0x40, 0x80));
    // Blue falls from 0xC5 in the top row to 0x80 in the bottom one, so a middle row must lie
    // strictly between them; the next check makes sure that it does not rise from one row to the
    // next.
    QVERIFY(qBlue(obraz.pixel(1, 12)) < 0xC5 && qBlue(obraz.pixel(1, 12)) > 0x80);
    QVERIFY(qBlue(obraz.pixel(1, 11)) >= qBlue(obraz.pixel(1, 12)));
    // The icon is our own picture: a white disc in the middle of it.
    auto* ikona = m_pruh->findChild<QLabel*>("imgInfo");
    QVERIFY(ikona != nullptr);
    QVERIFY(!ikona->pixmap().isNull());
}

void InformacniPruhTest::tlacitkoUPravehoOkraje() {
    auto* zavrit = m_pruh->findChild<QToolButton*>("btnInfoZavrit");
    auto* panel = m_pruh->findChild<QWidget*>("pInfo0");
    QVERIFY(zavrit != nullptr && panel != nullptr);
    QCOMPARE(zavrit->text(), QStringLiteral("X"));
    QCOMPARE(zavrit->toolTip(), QString::fromUtf8("Zavřít informační pruh"));
    for (const int sirka : {600, 317, 1200}) {
        m_okno->resize(sirka, 200);
        QTRY_COMPARE_WITH_TIMEOUT(panel->width(), sirka, 2000);
        // right() is the last column inside the button. At a width of 600 it is 598, which leaves
        // column 599 free.
        QCOMPARE(zavrit->geometry().right(), sirka - 2);  // one free pixel column
        // The label ends before the button.
        QVERIFY(m_label->geometry().right() < zavrit->x());
    }
}

void InformacniPruhTest::textZeServeruNeniZnackovani() {
    const char* titulek = "<b>Nová verze</b> & <img src=\"x.png\">";
    const char* text = "<i>Stahujte</i> <a href=\"http://x\">zde</a>";
    QCOMPARE(m_fronta.PridejInformaci(T(titulek), T(text), true, 0, 4), 0);
    m_pruh->ZobrazInformaci(0);
    QCOMPARE(m_label->textFormat(), Qt::PlainText);
    QCOMPARE(m_label->text(), QString::fromUtf8(titulek));
    QTextDocument napoveda;
    // Qt may take a tooltip for rich text, so the bar has to escape the message. Reading the
    // tooltip as HTML and turning it back into plain text must return the original, tags included.
    napoveda.setHtml(m_label->toolTip());
    QCOMPARE(napoveda.toPlainText(), QString::fromUtf8(text));
}

QTEST_MAIN(InformacniPruhTest)
#include "InformacniPruhTest.moc"
