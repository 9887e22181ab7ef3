/*
 * Drives the status bar widget through its public setters and checks the result on its child
 * widgets, which are looked up by object name: texts, visibility, pictures and pixel widths.
 * QtTest calls init and cleanup around each data row, so a row starts with a newly built window
 * and inherits no state. Tests that measure widths go through Sirka, because setters may leave the
 * new geometry pending in the layouts. Expected widths are built from the label's own size hint
 * plus fixed margins, so they hold for whatever font the machine supplies.
 */
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "mainwindow/informace/StavovyRadek.h"

using namespace diskotar;

namespace {

// The literals hold accented Czech letters as UTF-8, so they must be decoded as such before being
// compared with widget texts.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Green has to lead both other channels by more than 40, which rules out white and greys: (0, 128,
// 0) passes, while (255, 255, 255) fails because 255 is not above 295.
bool JeZelena(QRgb barva) {
    return qGreen(barva) > qRed(barva) + 40 && qGreen(barva) > qBlue(barva) + 40;
}

}  // namespace

class StavovyRadekTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Deleting the window also deletes the bar, its child, so m_radek dangles from here until the
    // next init assigns it.
    void cleanup() { m_okno.reset(); }

    void poleAkce_data();
    void poleAkce();
    void verze_data();
    void verze();
    void online_data();
    void online();
    void bezServeru();
    void prepnutiOnlineMeniObrazek();
    void znackaAktualizaceURavehoOkraje();
    void textySekci_data();
    void textySekci();
    void poradiPoliAZapusteni();
    void skrytiANovyZobrazeni();
    void sirkyNasledujiPismo();

private:
    // Searches all descendants of the bar, so object names and widget types are part of what these
    // tests depend on. A miss aborts the whole run through qFatal, which lets callers use the
    // pointer without a null check.
    template <typename T>
    T* Najdi(const char* jmeno) {
        T* w = m_radek->findChild<T*>(QString::fromLatin1(jmeno));
        if (w == nullptr) {
            qFatal("missing control %s", jmeno);
        }
        return w;
    }
    // The width the layout gave the field, once it has settled.
    int Sirka(const char* pole) {
        // Activating a layout applies pending changes now instead of on a later pass of the event
        // loop. The window goes first because it hands the bar its width, which pStatus then
        // divides among the fields. pStatus must exist and carry a layout.
        m_okno->layout()->activate();
        m_radek->findChild<QWidget*>("pStatus")->layout()->activate();
        return Najdi<QFrame>(pole)->width();
    }

    std::unique_ptr<QWidget> m_okno;
    // Not owned: the bar belongs to the window in m_okno.
    StavovyRadek* m_radek = nullptr;
};

void StavovyRadekTest::init() {
    m_okno = std::make_unique<QWidget>();
    auto* rozvrzeni = new QVBoxLayout(m_okno.get());
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    // The offscreen platform cannot take a window's size limits; the tests need none.
    rozvrzeni->setSizeConstraint(QLayout::SetNoConstraint);
    // The stretch absorbs the spare height, which keeps the bar at the bottom and lets
    // skrytiANovyZobrazeni see its own height.
    rozvrzeni->addStretch(1);
    m_radek = new StavovyRadek(m_okno.get());
    rozvrzeni->addWidget(m_radek);
    // The width matters: poradiPoliAZapusteni expects more than 600 pixels to remain for the text
    // field.
    m_okno->resize(900, 200);
    m_okno->show();
    // A widget's isVisible is true only once its ancestors are shown, so the visibility checks
    // depend on the window being up.
    QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
}

void StavovyRadekTest::poleAkce_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("viditelna");
    QTest::addColumn<int>("ikona");
    QTest::addColumn<int>("levyOkraj");  // -1: field hidden
    QTest::addColumn<int>("pridavek");   // width = left + label + this
    QTest::addColumn<bool>("sIkonou");
    QTest::addColumn<bool>("bilaIkona");

    const QString prihlaseni = U("Přihlašuji se k serveru...");
    // Without a picture the label starts at 6 and the field ends 8 after it, so a 100 pixel label
    // gives 114. With a picture the same label starts at 26 and gives 26 + 100 + 15 = 141.
    QTest::newRow("visible, no picture") << prihlaseni << true << -1 << 6 << 8 << false << false;
    QTest::newRow("visible, hourglass") << prihlaseni << true << 0 << 26 << 15 << true << false;
    QTest::newRow("visible, mail") << U("Odesílám e-mail") << true << 2 << 26 << 15 << true << false;
    // An index with no matching picture still reserves the picture's space and shows a blank white
    // square.
    QTest::newRow("picture past the list stays white") << prihlaseni << true << 7 << 26 << 15 << true << true;
    QTest::newRow("hidden with picture") << prihlaseni << false << 1 << -1 << 0 << false << false;
    QTest::newRow("hidden, no picture") << QString() << false << -1 << -1 << 0 << false << false;
}

void StavovyRadekTest::poleAkce() {
    QFETCH(QString, text);
    QFETCH(bool, viditelna);
    QFETCH(int, ikona);
    QFETCH(int, levyOkraj);
    QFETCH(int, pridavek);
    QFETCH(bool, sIkonou);
    QFETCH(bool, bilaIkona);

    m_radek->NastavAkci(text, viditelna, ikona);
    auto* label = Najdi<QLabel>("labelStatusAkce");
    auto* obrazek = Najdi<QLabel>("imgStatusAkce");
    // The text is stored even for a hidden field, as the row "hidden with picture" requires.
    QCOMPARE(label->text(), text);
    QCOMPARE(label->isVisible(), viditelna);
    QCOMPARE(obrazek->isVisible(), sIkonou);
    // A hidden field shrinks to 6 pixels instead of disappearing, and its label position is then
    // of no interest.
    if (levyOkraj < 0) {
        QCOMPARE(Sirka("pStatusAkce"), 6);
        return;
    }
    const int sirkaPopisku = label->sizeHint().width();
    QCOMPARE(label->x(), levyOkraj);
    QCOMPARE(Sirka("pStatusAkce"), levyOkraj + sirkaPopisku + pridavek);
    // The whole text fits inside the field.
    QCOMPARE(label->width(), sirkaPopisku);
    // QRect::right() is x + width - 1, the last pixel inside the label, so a strict comparison is
    // right here.
    QVERIFY(label->geometry().right() < Sirka("pStatusAkce"));
    if (sIkonou) {
        const QImage obraz = obrazek->pixmap().toImage();
        QCOMPARE(obraz.size(), QSize(16, 16));
        QVERIFY(obrazek->geometry().right() < label->x());
        // Drawn on a picture cleared to white.
        QCOMPARE(QColor(obraz.pixel(0, 0)), QColor(Qt::white));
        // One pixel of another colour clears the flag, so a real icon must have drawn something.
        // The comparison includes alpha, so a transparent pixel would not count as white.
        bool bila = true;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                bila = bila && obraz.pixel(x, y) == qRgb(255, 255, 255);
            }
        }
        QCOMPARE(bila, bilaIkona);
    }
}

void StavovyRadekTest::verze_data() {
    QTest::addColumn<bool>("viditelna");
    QTest::addColumn<int>("hlavni");
    QTest::addColumn<int>("vedlejsi");
    QTest::addColumn<QString>("text");

    QTest::newRow("this build") << true << 1 << 10 << "Verze 1.10";
    // The minor number is padded to two digits, so 2 and 5 read "2.05" and cannot be mistaken for
    // 2.50.
    QTest::newRow("minor below ten") << true << 2 << 5 << "Verze 2.05";
    QTest::newRow("hidden") << false << 1 << 10 << "Verze 1.10";
}

void StavovyRadekTest::verze() {
    QFETCH(bool, viditelna);
    QFETCH(int, hlavni);
    QFETCH(int, vedlejsi);
    QFETCH(QString, text);

    m_radek->NastavVerzi(viditelna, hlavni, vedlejsi);
    auto* label = Najdi<QLabel>("labelStatusVerze");
    QCOMPARE(label->text(), text);
    QCOMPARE(label->isVisible(), viditelna);
    // A 70 pixel label gives 12 + 70 + 2 = 84; a hidden field shrinks to 6, like the action field.
    QCOMPARE(Sirka("pStatusVerze"), viditelna ? 6 * 2 + label->sizeHint().width() + 2 : 6);
    if (viditelna) {
        QCOMPARE(label->x(), 6);
    }
}

void StavovyRadekTest::online_data() {
    QTest::addColumn<bool>("pripojeno");
    QTest::addColumn<bool>("viditelne");
    QTest::addColumn<QString>("text");

    QTest::newRow("connected") << true << true << U("Připojeno");
    QTest::newRow("not connected") << false << true << U("Nepřipojeno");
    QTest::newRow("hidden, connected") << true << false << U("Připojeno");
}

void StavovyRadekTest::online() {
    QFETCH(bool, pripojeno);
    QFETCH(bool, viditelne);
    QFETCH(QString, text);

    m_radek->NastavOnline(pripojeno, viditelne);
    auto* label = Najdi<QLabel>("labelStatusOnline");
    auto* obrazek = Najdi<QLabel>("imgStatusOnline");
    // The connection state and text are kept even while the field is hidden, see the row "hidden,
    // connected".
    QCOMPARE(m_radek->Pripojeno(), pripojeno);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->isVisible(), viditelne);
    QCOMPARE(obrazek->isVisible(), viditelne);
    if (!viditelne) {
        QCOMPARE(Sirka("pStatusOnline"), 6);
        return;
    }
    // The 20 pixels after the text leave room for the update mark, whose place
    // znackaAktualizaceURavehoOkraje checks.
    QCOMPARE(Sirka("pStatusOnline"), label->x() + label->sizeHint().width() + 20);
    QVERIFY(obrazek->geometry().right() < label->x());
    const QImage obraz = obrazek->pixmap().toImage();
    QCOMPARE(QColor(obraz.pixel(0, 0)), QColor(Qt::white));
    // The corner pixel shows the background, whereas this one lies near the middle, inside the
    // drawing, and tells the two states apart by colour.
    QCOMPARE(JeZelena(obraz.pixel(8, 6)), pripojeno);
}

// Without a service server the field says so and where to set it, until a connection.
void StavovyRadekTest::bezServeru() {
    auto* label = Najdi<QLabel>("labelStatusOnline");
    m_radek->NastavOnline(false, true);
    // Setting the flag must change the text at once, with no further call to NastavOnline.
    m_radek->NastavBezServeru(true);
    QCOMPARE(label->text(), U("Server nenastaven"));
    QVERIFY(Najdi<QWidget>("pStatusOnline")->toolTip().contains(U("Proxy server...")));
    QCOMPARE(Sirka("pStatusOnline"), label->x() + label->sizeHint().width() + 20);
    // The flag is still set here, so this shows that a live connection takes precedence over it.
    m_radek->NastavOnline(true, true);
    QCOMPARE(label->text(), U("Připojeno"));
    m_radek->NastavOnline(false, true);
    // Clearing the flag while disconnected must bring back the ordinary text and remove the hint
    // from the tooltip.
    m_radek->NastavBezServeru(false);
    QCOMPARE(label->text(), U("Nepřipojeno"));
    QVERIFY(Najdi<QWidget>("pStatusOnline")->toolTip().isEmpty());
}

void StavovyRadekTest::prepnutiOnlineMeniObrazek() {
    auto* obrazek = Najdi<QLabel>("imgStatusOnline");
    m_radek->NastavOnline(false, true);
    const QImage nepripojeno = obrazek->pixmap().toImage();
    m_radek->NastavOnline(true, true);
    const QImage pripojeno = obrazek->pixmap().toImage();
    // If both states gave the same picture, the comparisons below would prove nothing.
    QVERIFY(nepripojeno != pripojeno);
    // Hiding keeps the last picture; showing again draws the state at hand.
    m_radek->NastavOnline(false, false);
    QCOMPARE(obrazek->pixmap().toImage(), pripojeno);
    m_radek->NastavOnline(false, true);
    QCOMPARE(obrazek->pixmap().toImage(), nepripojeno);
}

void StavovyRadekTest::znackaAktualizaceURavehoOkraje() {
    auto* znacka = Najdi<QLabel>("labelStatusOnlineUpdate");
    QCOMPARE(znacka->text(), QStringLiteral("*"));
    QCOMPARE(znacka->toolTip(), U("Stahuji data pro automatickou aktualizaci"));
    QVERIFY(!znacka->isVisible());
    m_radek->NastavStahovaniAktualizace(true);
    QVERIFY(znacka->isVisible());
    // The two state texts differ in length and so change the field's width; the mark has to follow
    // the right edge each time.
    for (const bool pripojeno : {true, false}) {
        m_radek->NastavOnline(pripojeno, true);
        const int sirka = Sirka("pStatusOnline");
        // x + width is the first pixel past the mark, so in a 120 pixel field the mark ends at
        // 114.
        QCOMPARE(znacka->x() + znacka->width(), sirka - 6);
        // Clear of the state text.
        QVERIFY(znacka->x() > Najdi<QLabel>("labelStatusOnline")->geometry().right());
    }
    m_radek->NastavStahovaniAktualizace(false);
    QVERIFY(!znacka->isVisible());
}

void StavovyRadekTest::textySekci_data() {
    QTest::addColumn<int>("sekce");
    QTest::addColumn<int>("aktivni");
    QTest::addColumn<bool>("ulozeno");
    QTest::addColumn<bool>("zobrazeno");

    QTest::newRow("active section 0") << 0 << 0 << true << true;
    // A text for a section that is not active is stored but leaves the label alone.
    QTest::newRow("inactive section") << 3 << 0 << true << false;
    QTest::newRow("last section, active") << 15 << 15 << true << true;
    // Valid sections run from 0 to 15. Here the active section equals the given one, so the range
    // check alone must keep the text off the label.
    QTest::newRow("section 16 ignored") << 16 << 16 << false << false;
    QTest::newRow("negative ignored") << -1 << -1 << false << false;
}

void StavovyRadekTest::textySekci() {
    QFETCH(int, sekce);
    QFETCH(int, aktivni);
    QFETCH(bool, ulozeno);
    QFETCH(bool, zobrazeno);

    auto* label = Najdi<QLabel>("labelStatusText");
    // This earlier text acts as a marker: if it is still in the label afterwards, the section text
    // was not displayed.
    m_radek->NastavText(QStringLiteral("Položek: 3"));
    m_radek->NastavStatusSekce(U("Připraven"), sekce, aktivni);
    // Asking for a section out of range must return an empty string, which the rows 16 and -1
    // exercise.
    QCOMPARE(m_radek->StatusSekce(sekce), ulozeno ? U("Připraven") : QString());
    QCOMPARE(label->text(), zobrazeno ? U("Připraven") : QStringLiteral("Položek: 3"));
    // The other sections keep their own texts.
    for (int i = 0; i < StavovyRadek::PocetSekci; ++i) {
        if (i != sekce) {
            QCOMPARE(m_radek->StatusSekce(i), QString());
        }
    }
}

void StavovyRadekTest::poradiPoliAZapusteni() {
    m_radek->NastavStatusSekce(U("Připraven"), 0, 0);
    m_radek->NastavAkci(QString(), false, -1);
    m_radek->NastavVerzi(true, 1, 10);
    m_radek->NastavOnline(false, true);
    // Called for its side effect of settling the layouts, since the loop below reads positions
    // directly.
    Sirka("pStatus0");

    const char* poradi[] = {"pStatus0", "pStatusAkce", "pStatusVerze", "pStatusOnline"};
    // Starts at -1 so that a first field at x = 0 passes. Comparing with the previous right edge
    // proves both the order and that the fields do not overlap.
    int predchozi = -1;
    for (const char* jmeno : poradi) {
        auto* pole = Najdi<QFrame>(jmeno);
        QCOMPARE(pole->frameStyle(), static_cast<int>(QFrame::Panel | QFrame::Sunken));
        QVERIFY2(pole->x() > predchozi, jmeno);
        predchozi = pole->geometry().right();
    }
    // The online field is the rightmost, the text field takes the rest.
    auto* status = Najdi<QWidget>("pStatus");
    // A field flush with the edge gives 1 here, because right() is the last pixel inside, so up to
    // 3 spare pixels are tolerated.
    QVERIFY(status->width() - Najdi<QFrame>("pStatusOnline")->geometry().right() <= 4);
    QVERIFY(Sirka("pStatus0") > 600);
    QCOMPARE(Sirka("pStatusAkce"), 6);
    auto* text = Najdi<QLabel>("labelStatusText");
    QCOMPARE(text->text(), U("Připraven"));
    QVERIFY(text->geometry().right() < Sirka("pStatus0"));
    // File names and server answers are shown as written, never as markup.
    for (const char* jmeno :
         {"labelStatusText", "labelStatusAkce", "labelStatusVerze", "labelStatusOnline"}) {
        QVERIFY2(Najdi<QLabel>(jmeno)->textFormat() == Qt::PlainText, jmeno);
    }
}

void StavovyRadekTest::skrytiANovyZobrazeni() {
    auto* status = Najdi<QWidget>("pStatus");
    QCOMPARE(m_radek->objectName(), QStringLiteral("pBottom"));
    // Heights change as events are processed, so they are polled for up to two seconds instead of
    // being read once.
    QTRY_COMPARE_WITH_TIMEOUT(m_radek->height(), 27, 2000);
    QCOMPARE(status->height(), 27);

    m_radek->Zobraz(false);
    QVERIFY(!m_radek->JeZobrazen());
    QTRY_COMPARE_WITH_TIMEOUT(m_radek->height(), 0, 2000);
    // Hiding has to collapse the inner panel through its maximum height; showing must lift that
    // limit again, or the last check would time out.
    QCOMPARE(status->maximumHeight(), 0);

    m_radek->Zobraz(true);
    QTRY_COMPARE_WITH_TIMEOUT(m_radek->height(), 27, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(status->height(), 27, 2000);
}

// The window sets its font after building the bar; the fields must fit the new texts.
void StavovyRadekTest::sirkyNasledujiPismo() {
    m_radek->NastavAkci(U("Přihlašuji se k serveru..."), true, 0);
    m_radek->NastavVerzi(true, 1, 10);
    m_radek->NastavOnline(true, true);
    const int predtim = Sirka("pStatusVerze");

    QFont velke = m_okno->font();
    velke.setPixelSize(22);
    // Children without a font of their own inherit this one. The check on pixelSize below confirms
    // it reached the labels, without which the width checks would mean little.
    m_okno->setFont(velke);

    auto* verze = Najdi<QLabel>("labelStatusVerze");
    auto* akce = Najdi<QLabel>("labelStatusAkce");
    auto* online = Najdi<QLabel>("labelStatusOnline");
    QCOMPARE(verze->font().pixelSize(), 22);
    QVERIFY(Sirka("pStatusVerze") > predtim);
    // The size hint is read again after the font change, so these are the same margins as in the
    // other tests around a wider text.
    QCOMPARE(Sirka("pStatusVerze"), 6 * 2 + verze->sizeHint().width() + 2);
    QCOMPARE(Sirka("pStatusAkce"), 26 + akce->sizeHint().width() + 15);
    QCOMPARE(Sirka("pStatusOnline"), 26 + online->sizeHint().width() + 20);
    // The label itself must have grown too, not just its field, or the text would be cut off.
    QCOMPARE(verze->width(), verze->sizeHint().width());
}

// Supplies main with an application object, which widgets need. The moc output is included after
// the class because Q_OBJECT is used in a source file, not a header.
QTEST_MAIN(StavovyRadekTest)
#include "StavovyRadekTest.moc"
