// The sub-list editors of the record editor, hosted in a plain tab widget over the
// catalogue's working record, as the editor page hosts them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "dialog/zaznam/EditorKapitol.h"
#include "dialog/zaznam/EditorMedii.h"
#include "dialog/zaznam/EditorPostav.h"
#include "dialog/zaznam/TNKontextEditoru.h"
#include "dialog/zaznam/ZalozkaZvukFilmu.h"
#include "gui/KresleniBunek.h"
#include "gui/TextQt.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZpravyQt.h"

using namespace diskotar;
using namespace diskotar::test;

namespace {

TNString T(const char* utf8) {
    return TNString::ZUtf8(utf8);
}

// The alpha byte is masked off because QImage::pixel returns it set for an RGB32 image, while the
// colours compared with it are written without one: white arrives as 0xFFFFFFFF and leaves as
// 0x00FFFFFF.
QRgb Pixel(const QImage& obraz, int x, int y) {
    return obraz.pixel(x, y) & 0xFFFFFF;
}

// The object names of one kind of the media family, and how to reach its media.
struct Druh {
    // Media goes to the constructor of EditorMedii and Typ to NastavTyp of the record. SMedii also
    // branches on Typ, so both have to name the same kind.
    TNDruhMedii Media;
    int32_t Typ;
    const char* Combo;
    const char* Combo2;
    const char* Typu;
    const char* Oznaceni;
    const char* Pridat;
    const char* Smazat;
    const char* Stopy;
    const char* PridatStopu;
    const char* NazevStopy;
    const char* TokStopy;
    // For audio this is the minutes field that stands beside a separate seconds field; for video
    // it is the single length field. PolozkaMinut is the item name that uzkaCisla expects inside
    // the message text.
    const char* MinutyStopy;
    const char* PolozkaMinut;
};

// The initialisers are matched to the members by position. All but the first two are plain
// strings, so two swapped names would still compile and only show up as a control not found or a
// wrong control driven.
const Druh Audio{TNDruhMedii::Audio,
                 TypAudio,
                 "combo15AudioMedium",
                 "combo15AudioMedium2",
                 "combo15AudioMediaTyp",
                 "edit15AudioMediaOznaceni",
                 "btn15AudioMediaPridat",
                 "btn15AudioMediaSmazat",
                 "list15AudioStopy",
                 "btn15AudioStopyPridat",
                 "edit15AudioStopyNazev",
                 "edit15AudioStopyDatovyTok",
                 "edit15AudioStopyDelkaMinuty",
                 "Délka stopy - minuty"};
const Druh Video{TNDruhMedii::Video,       TypVideo,
                 "combo15VideoMedium",     "combo15VideoMedium2",
                 "combo15VideoMediumTyp",  "edit15VideoMediumOznaceni",
                 "btn15VideoMediumPridat", "btn15VideoMediumSmazat",
                 "list15VideoStopy",       "btn15VideoStopyPridat",
                 "edit15VideoStopyNazev",  "edit15VideoStopyDatovyTok",
                 "edit15VideoStopyDelka",  "Délka stopy"};

const Druh& DruhPodle(bool video) {
    return video ? Video : Audio;
}

}  // namespace

// Each test runs the same path: init builds a new environment, context and window, the test puts
// data into the working record, an editor is built on named tab pages, and Zobraz brings the
// record into the controls. The test then drives the controls by object name and checks three
// places: the record, the other controls, and the messages collected in m_p->Zpravy. The two
// callbacks of the context only record what an editor asks for, so no real nested page opens.
class PodseznamyTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProstrediTestu> m_p;
    std::unique_ptr<TNKontextEditoru> m_k;
    std::unique_ptr<QTabWidget> m_okno;
    // Names of the nested pages the editors asked for, in order of the requests. They pile up over
    // a whole test and are cleared in init.
    std::vector<std::string> m_vnorene;
    // Pages an editor asked to have brought forward. The callback stores them and does not switch
    // the tab widget.
    std::vector<QWidget*> m_zalozky;
    // What a test wants to happen while a nested page would be open. When empty, the request is
    // only recorded.
    std::function<void(std::string_view)> m_priVnorene;

    // The object name doubles as the tab caption. The tab widget takes ownership of the page, so
    // resetting m_okno deletes it with its child controls.
    QWidget* Zalozka(const char* jmeno) {
        auto* z = new QWidget;
        z->setObjectName(jmeno);
        m_okno->addTab(z, Qs(jmeno));
        return z;
    }

    // The search runs through the whole window and needs both the name and the type to match, so
    // it also finds controls on tabs that are not in front. qFatal ends the whole test program,
    // which is why callers use the result without a null check.
    template <class T>
    T* Najdi(const char* jmeno) {
        T* w = m_okno->findChild<T*>(jmeno);
        if (w == nullptr) {
            qFatal("control %s not found", jmeno);
        }
        return w;
    }

    TNMediaItem& Z() { return m_p->Db.AktivniZaznam; }

    // Audio and video media are different types with different track fields, so f has to be a
    // generic lambda taking auto&; it is instantiated for both kinds whichever one runs. The
    // record must already be of kind d, since the part is dereferenced at once.
    template <class F>
    void SMedii(const Druh& d, F f) {
        if (d.Typ == TypAudio) {
            f(Z().UpravAudio()->Media);
        } else {
            f(Z().UpravVideo()->Media);
        }
    }

    int32_t PocetMedii(const Druh& d) {
        int32_t n = 0;
        SMedii(d, [&](auto& m) { n = m.Pocet(); });
        return n;
    }

    // A record of the kind with a media editor on tabs "Média" and "Stopy".
    EditorMedii* Media(const Druh& d) {
        // The kind is set before the editor is built and before a test reaches for the media
        // through SMedii.
        Z().NastavTyp(d.Typ);
        QWidget* media = Zalozka(d.Typ == TypAudio ? "tab15AudioMedia" : "tab15VideoMedia");
        QWidget* stopy = Zalozka(d.Typ == TypAudio ? "tab15AudioStopy" : "tab15VideoStopy");
        // The media list is filled by the tests only after this returns, so they call Zobraz
        // themselves once the data is in place.
        return new EditorMedii(*m_k, media, stopy, d.Media);
    }

    // Leaves a field the way the user does, by another control taking the focus.
    void Opust(QWidget* pole, QWidget* dalsi) {
        // Focus moves between controls only in a visible, active window, hence the wait before
        // anything is focused.
        m_okno->show();
        m_okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
        // A control on a hidden page cannot take the focus, so its page is brought forward first.
        // The parent is taken to be the page itself, which means the field has to be a direct
        // child of it.
        m_okno->setCurrentWidget(pole->parentWidget());
        pole->setFocus(Qt::OtherFocusReason);
        // The focus may arrive only after events are processed. Unless the field really has it,
        // the next step would send no focus-out event to the field, and the checks made on leaving
        // would not run.
        QTRY_COMPARE(QApplication::focusWidget(), pole);
        dalsi->setFocus(Qt::TabFocusReason);
    }

private slots:
    void init() {
        m_p = std::make_unique<ProstrediTestu>();
        // The program's collation: sorting the cast compares by it.
        QVERIFY(m_p->Common.NactiTabulku(TabulkaZnaku()));
        m_vnorene.clear();
        m_zalozky.clear();
        m_priVnorene = nullptr;
        // The context is built after m_p because it is given m_p->Prostredi.
        m_k = std::make_unique<TNKontextEditoru>(
            TNKontextEditoru{m_p->Prostredi,
                             [this](std::string_view s) {
                                 // The name is copied into a string, since the view need not
                                 // outlive the call. It is recorded before the hook runs, so a
                                 // hook already finds its own request in the list.
                                 m_vnorene.emplace_back(s);
                                 // Calling an empty std::function throws, and most tests set no
                                 // hook.
                                 if (m_priVnorene) {
                                     m_priVnorene(s);
                                 }
                             },
                             [this](QWidget* z) { m_zalozky.push_back(z); }});
        m_okno = std::make_unique<QTabWidget>();
        QFont pismo(QStringLiteral("Arial"));
        // A size in pixels does not depend on the screen resolution, unlike one in points.
        // rozmisteni measures captions against fixed widths and kresleniRadku reads single pixels,
        // so both lean on this font.
        pismo.setPixelSize(11);
        m_okno->setFont(pismo);
        m_okno->resize(560, 330);
        Z().Obnov();
    }

    // Taken down in the reverse order of init: the editors on the pages were given *m_k, and the
    // context was given the environment, so the window has to go first.
    void cleanup() {
        m_okno.reset();
        m_k.reset();
        m_p.reset();
    }

    // Shared rows for the tests that run once per kind. Qt Test does not run slots ending in _data
    // as tests; it looks up the one named after each test, hence the small forwarding slots below.
    void druhy_data() {
        QTest::addColumn<bool>("video");
        QTest::newRow("audio") << false;
        QTest::newRow("video") << true;
    }

    void polozkyMedii_data() { druhy_data(); }
    void polozkyMedii() {
        QFETCH(bool, video);
        const Druh& d = DruhPodle(video);
        EditorMedii* e = Media(d);
        SMedii(d, [](auto& media) {
            // Only the first medium gets a label and a type. The second keeps just its name, which
            // covers the fallback in the item text.
            media.Pridej(T("Zadejte název"));
            media[0].Oznaceni = T("CD 1");
            media[0].TypMedia = 1;
            media.Pridej(T("Bonus"));
        });
        e->Zobraz();
        auto* combo = Najdi<QComboBox>(d.Combo);
        auto* combo2 = Najdi<QComboBox>(d.Combo2);
        QCOMPARE(combo->count(), 2);
        // An item reads as position from 1, then the label, then the type in brackets. Medium 0
        // has the label "CD 1" and type 1, giving "1) CD 1 [CD]"; its name is not shown. Medium 1
        // has no label and no type, so the name stands in: "2) Bonus".
        QCOMPARE(combo->itemText(0), QStringLiteral("1) CD 1 [CD]"));
        QCOMPARE(combo->itemText(1), QStringLiteral("2) Bonus"));
        QCOMPARE(combo2->itemText(1), QStringLiteral("2) Bonus"));
        QCOMPARE(combo->currentIndex(), 0);

        // Choosing on tab "Stopy" chooses on tab "Média" too, and the other way round.
        combo2->setCurrentIndex(1);
        QCOMPARE(combo->currentIndex(), 1);
        // The field shows the stored label, which is empty here. The name that stands in for it in
        // the list must not leak into the field, or it would be saved as a label.
        QCOMPARE(Najdi<QLineEdit>(d.Oznaceni)->text(), QString());
        combo->setCurrentIndex(0);
        QCOMPARE(combo2->currentIndex(), 0);
        QCOMPARE(Najdi<QLineEdit>(d.Oznaceni)->text(), QStringLiteral("CD 1"));

        // A typed label goes into the medium and both lists show it at once.
        Najdi<QComboBox>(d.Typu)->setCurrentIndex(4);
        Najdi<QLineEdit>(d.Oznaceni)->setText(QStringLiteral("Disk A"));
        SMedii(d, [](auto& media) {
            QCOMPARE(media[0].Oznaceni, T("Disk A"));
            QCOMPARE(media[0].TypMedia, 4);
        });
        QCOMPARE(combo2->itemText(0), QStringLiteral("1) Disk A [DVD]"));
    }

    void pridatMedium_data() { druhy_data(); }
    void pridatMedium() {
        QFETCH(bool, video);
        const Druh& d = DruhPodle(video);
        Media(d)->Zobraz();
        // With no medium there is nothing to delete, so the button starts disabled and is enabled
        // once one has been added.
        QVERIFY(!Najdi<QPushButton>(d.Smazat)->isEnabled());
        Najdi<QPushButton>(d.Pridat)->click();
        Najdi<QPushButton>(d.Pridat)->click();
        QCOMPARE(PocetMedii(d), 2);
        SMedii(d, [](auto& media) {
            QCOMPARE(media[1].Nazev, T("Zadejte název"));
            QCOMPARE(media[1].Oznaceni, T("Médium č. ???"));
        });
        // The new medium is the chosen one on both tabs.
        QCOMPARE(Najdi<QComboBox>(d.Combo)->currentIndex(), 1);
        QCOMPARE(Najdi<QComboBox>(d.Combo2)->currentIndex(), 1);
        QCOMPARE(Najdi<QComboBox>(d.Combo)->currentText(), Qs("2) Médium č. ???"));
        QVERIFY(Najdi<QPushButton>(d.Smazat)->isEnabled());
        QVERIFY(m_p->Zpravy.Zpravy().empty());
    }

    // Every list refuses one element over its limit with the information box and
    // changes nothing.
    void limity_data() {
        // The numbers 0 to 3 carry two answers: odd means video, and 2 or more means tracks. Case
        // 3 is therefore video tracks, since 3 % 2 is 1 and 3 >= 2.
        QTest::addColumn<int>("pripad");
        QTest::newRow("audio media") << 0;
        QTest::newRow("video media") << 1;
        QTest::newRow("audio tracks") << 2;
        QTest::newRow("video tracks") << 3;
        QTest::newRow("cast") << 4;
        QTest::newRow("chapters") << 5;
    }
    void limity() {
        QFETCH(int, pripad);
        const char* tlacitko = nullptr;
        std::string titulek;
        std::string limit;
        // Each branch sets its own way of counting, so the click and the checks at the end are
        // written once for all six lists.
        std::function<int32_t()> pocet;
        if (pripad <= 3) {
            const Druh& d = DruhPodle(pripad % 2 == 1);
            EditorMedii* e = Media(d);
            const bool stopy = pripad >= 2;
            SMedii(d, [&](auto& media) {
                // The list is filled exactly to its limit, so the next click is the first one to
                // be refused. For tracks one medium is enough, as the 500 are put into that single
                // medium.
                QVERIFY(media.NastavPocet(stopy ? 1 : 100));
                if (stopy) {
                    QVERIFY(media[0].Stopy.NastavPocet(500));
                }
            });
            e->Zobraz();
            tlacitko = stopy ? d.PridatStopu : d.Pridat;
            titulek = stopy ? "Nelze přidat další stopu" : "Nelze přidat další médium";
            limit = stopy ? "Maximální počet stop v jednom záznamu je 500."
                          : "Maximální počet médií v jednom záznamu je 100.";
            // d is captured by value: it is a reference local to this branch, and the function is
            // called after the branch has ended.
            pocet = [this, d, stopy] {
                int32_t n = 0;
                SMedii(d, [&](auto& media) { n = stopy ? media[0].Stopy.Pocet() : media.Pocet(); });
                return n;
            };
        } else if (pripad == 4) {
            Z().NastavTyp(TypVideo);
            QVERIFY(Z().UpravVideo()->Postavy.NastavPocet(500));
            (new EditorPostav(*m_k, Zalozka("tab15VideoPostavy")))->Zobraz();
            tlacitko = "btn15VideoPostavyPridat";
            titulek = "Nelze přidat další postavu";
            limit = "Maximální počet postav v jednom záznamu je 500.";
            pocet = [this] { return Z().Video()->Postavy.Pocet(); };
        } else {
            Z().NastavTyp(TypKniha);
            QVERIFY(Z().UpravKniha()->Kapitoly.NastavPocet(500));
            (new EditorKapitol(*m_k, Zalozka("tab15KnihaKapitoly")))->Zobraz();
            // Despite its prefix this object is a push button, and Najdi has to look for it as
            // one.
            tlacitko = "label15KnihaKapitolyPridat";
            titulek = "Nelze přidat další kapitolu";
            limit = "Maximální počet kapitol v jednom záznamu je 500.";
            pocet = [this] { return Z().Kniha()->Kapitoly.Pocet(); };
        }
        const int32_t pred = pocet();
        Najdi<QPushButton>(tlacitko)->click();
        QCOMPARE(pocet(), pred);
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t(1));
        const auto& z = m_p->Zpravy.Zpravy()[0];
        QCOMPARE(z.Titulek, titulek);
        QCOMPARE(z.Ikona, TNIkona::Informace);
        // The limit is looked for anywhere in the text and the closing sentence only at the end,
        // so the wording between them is left open.
        QVERIFY2(z.Text.find(limit) != std::string::npos, z.Text.c_str());
        QVERIFY(z.Text.ends_with("kontaktujte, prosíme, naši technickou podporu."));
    }

    void stopaBezMedia_data() { druhy_data(); }
    void stopaBezMedia() {
        QFETCH(bool, video);
        const Druh& d = DruhPodle(video);
        Media(d)->Zobraz();
        Najdi<QPushButton>(d.PridatStopu)->click();
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t(1));
        // Adding a track with no medium is refused with a message, and the editor then asks for
        // the media tab to be brought forward, as that is where a medium can be added. The request
        // is seen in m_zalozky.
        QCOMPARE(m_p->Zpravy.Zpravy()[0],
                 test::OcekavanaZprava("Nejprve zvolte nebo přidejte médium, na které se mají stopy přidat!",
                                       "Zvolte médium"));
        QCOMPARE(m_zalozky.size(), size_t(1));
        QCOMPARE(m_zalozky[0]->objectName(),
                 QString::fromLatin1(video ? "tab15VideoMedia" : "tab15AudioMedia"));
        QCOMPARE(PocetMedii(d), 0);
    }

    void smazatJedineMedium_data() { druhy_data(); }
    void smazatJedineMedium() {
        QFETCH(bool, video);
        const Druh& d = DruhPodle(video);
        EditorMedii* e = Media(d);
        SMedii(d, [](auto& media) {
            media.Pridej(T("A"));
            media[0].Stopy.Pridej(T("Stopa 1"));
            // A value other than 0 is needed here: after the medium is deleted the field must show
            // "0", and a track that had 0 all along could not tell a cleared field from a stale
            // one.
            media[0].Stopy[0].DatovyTok = 320;
        });
        e->Zobraz();
        QCOMPARE(Najdi<QLineEdit>(d.TokStopy)->text(), QStringLiteral("320"));

        // "Ne" keeps it.
        m_p->Zpravy.Odpovez(TNOdpoved::Ne);
        Najdi<QPushButton>(d.Smazat)->click();
        QCOMPARE(PocetMedii(d), 1);
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Titulek, std::string("Odstranit médium"));
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Tlacitka, TNTlacitka::AnoNe);

        Najdi<QPushButton>(d.Smazat)->click();
        QCOMPARE(PocetMedii(d), 0);
        QCOMPARE(Najdi<QComboBox>(d.Combo)->count(), 0);
        QCOMPARE(Najdi<QListWidget>(d.Stopy)->count(), 0);
        // With the last medium gone no track is chosen, and the fields fall back to their empty
        // state: numbers to "0", texts to nothing, and the audio seconds to two digits, "00".
        QCOMPARE(Najdi<QLineEdit>(d.TokStopy)->text(), QStringLiteral("0"));
        QCOMPARE(Najdi<QLineEdit>(d.NazevStopy)->text(), QString());
        QVERIFY(!Najdi<QPushButton>(d.Smazat)->isEnabled());
        if (!video) {
            QCOMPARE(Najdi<QLineEdit>("edit15AudioStopyDelkaSekundy")->text(), QStringLiteral("00"));
            QCOMPARE(Najdi<QComboBox>("combo15AudioStopyTyp")->currentIndex(), 0);
        }
    }

    void upravyStopy_data() { druhy_data(); }
    void upravyStopy() {
        QFETCH(bool, video);
        const Druh& d = DruhPodle(video);
        EditorMedii* e = Media(d);
        SMedii(d, [](auto& media) {
            // Both media get the same two tracks, so an edit that landed in the wrong medium or
            // the wrong row would show. The test edits medium 1, track 1, then checks medium 0,
            // track 1 and medium 1, track 0 as untouched.
            for (int m = 0; m < 2; ++m) {
                media.Pridej(T("M"));
                media[m].Stopy.Pridej(T("a"));
                media[m].Stopy.Pridej(T("b"));
            }
        });
        e->Zobraz();
        Najdi<QComboBox>(d.Combo2)->setCurrentIndex(1);
        auto* stopy = Najdi<QListWidget>(d.Stopy);
        stopy->setCurrentRow(1);
        Najdi<QLineEdit>(d.NazevStopy)->setText(QStringLiteral("Intro"));
        // The number is taken from the leading digits, so "12x" is stored as 12.
        Najdi<QLineEdit>(d.TokStopy)->setText(QStringLiteral("12x"));
        QCOMPARE(stopy->item(1)->text(), QStringLiteral("Intro"));
        SMedii(d, [](auto& media) {
            QCOMPARE(media[1].Stopy[1].Nazev, T("Intro"));
            QCOMPARE(media[1].Stopy[1].DatovyTok, 12);
            QCOMPARE(media[0].Stopy[1].Nazev, T("b"));
            QCOMPARE(media[1].Stopy[0].DatovyTok, 0);
        });
        // The field keeps what was typed; only the record holds the number.
        QCOMPARE(Najdi<QLineEdit>(d.TokStopy)->text(), QStringLiteral("12x"));

        // Adding selects the new last track; moving it up keeps it selected.
        Najdi<QPushButton>(d.PridatStopu)->click();
        QCOMPARE(stopy->count(), 3);
        QCOMPARE(stopy->currentRow(), 2);
        QCOMPARE(Najdi<QLineEdit>(d.NazevStopy)->text(), QStringLiteral("Zadejte název"));
        // The tracks of medium 1 are now a, Intro and the new one. Moving row 2 up gives a, new,
        // Intro with row 1 still chosen, so Down is enabled again, and deleting the chosen row
        // leaves a, Intro.
        Najdi<QPushButton>(video ? "btn15VideoStopyVys" : "btn15AudioStopyVys")->click();
        QCOMPARE(stopy->currentRow(), 1);
        SMedii(d, [](auto& media) {
            QCOMPARE(media[1].Stopy[1].Nazev, T("Zadejte název"));
            QCOMPARE(media[1].Stopy[2].Nazev, T("Intro"));
        });
        QVERIFY(Najdi<QPushButton>(video ? "btn15VideoStopyNiz" : "btn15AudioStopyNiz")->isEnabled());
        Najdi<QPushButton>(video ? "btn15VideoStopySmazat" : "btn15AudioStopySmazat")->click();
        SMedii(d, [](auto& media) {
            QCOMPARE(media[1].Stopy.Pocet(), 2);
            QCOMPARE(media[1].Stopy[1].Nazev, T("Intro"));
        });
        // Deleting a track asks nothing, unlike deleting a medium, and the odd text in the number
        // field raised no message either.
        QVERIFY(m_p->Zpravy.Zpravy().empty());
    }

    void sekundy_data() {
        QTest::addColumn<QString>("zadano");
        QTest::addColumn<QString>("zobrazeno");
        QTest::addColumn<int>("ulozeno");
        QTest::addColumn<bool>("zprava");
        // Seconds outside 0 to 59 become 0 and are not cut to the nearest allowed value, unlike
        // the minutes in uzkaCisla. 60 is the first value refused and 59 the last one kept.
        QTest::newRow("75") << "75"
                            << "00" << 0 << true;
        QTest::newRow("60") << "60"
                            << "00" << 0 << true;
        // An accepted value is padded to two digits in the field, "07", while the track holds the
        // plain number 7.
        QTest::newRow("7") << "7"
                           << "07" << 7 << false;
        QTest::newRow("59") << "59"
                            << "59" << 59 << false;
    }
    void sekundy() {
        QFETCH(QString, zadano);
        QFETCH(QString, zobrazeno);
        QFETCH(int, ulozeno);
        QFETCH(bool, zprava);
        EditorMedii* e = Media(Audio);
        Z().UpravAudio()->Media.Pridej(T("M"));
        Z().UpravAudio()->Media[0].Stopy.Pridej(T("a"));
        e->Zobraz();
        auto* sekundy = Najdi<QLineEdit>("edit15AudioStopyDelkaSekundy");
        sekundy->setText(zadano);
        // The range is checked when the field loses the focus, so setting the text alone would not
        // be enough.
        Opust(sekundy, Najdi<QLineEdit>("edit15AudioStopyNazev"));
        QCOMPARE(sekundy->text(), zobrazeno);
        QCOMPARE(Z().Audio()->Media[0].Stopy[0].DelkaSekundy, ulozeno);
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t(zprava ? 1 : 0));
        if (zprava) {
            QCOMPARE(m_p->Zpravy.Zpravy()[0],
                     test::OcekavanaZprava("Hodnota položky Délka stopy - sekundy musí být mezi 0 a 59!\n"
                                           "Hodnota bude automaticky nastavena na 0.",
                                           "Chyba"));
            // Opust had sent the focus to the name field. After the message it must be back on the
            // seconds, and already so here, since this check does not wait.
            QCOMPARE(QApplication::focusWidget(), sekundy);
        }
    }

    // Numbers the file holds narrowly: too large a value is named on leaving, and the
    // field and the track take the largest one the message names; the focus comes back.
    void uzkaCisla_data() {
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("zadano");
        QTest::addColumn<QString>("zobrazeno");
        QTest::addColumn<bool>("zprava");
        QTest::newRow("audio minutes 300") << false << "300"
                                           << "255" << true;
        // 255 is the largest value that passes, so it is kept without a message and the focus
        // stays where the user sent it.
        QTest::newRow("audio minutes 255") << false << "255"
                                           << "255" << false;
        QTest::newRow("video minutes 300") << true << "300"
                                           << "255" << true;
        QTest::newRow("video minutes 999999") << true << "999999"
                                              << "255" << true;
        QTest::newRow("audio minutes 999999") << false << "999999"
                                              << "255" << true;
    }
    void uzkaCisla() {
        QFETCH(bool, video);
        QFETCH(QString, zadano);
        QFETCH(QString, zobrazeno);
        QFETCH(bool, zprava);
        const Druh& d = DruhPodle(video);
        EditorMedii* e = Media(d);
        SMedii(d, [](auto& media) {
            media.Pridej(T("M"));
            media[0].Stopy.Pridej(T("a"));
        });
        e->Zobraz();
        auto* minuty = Najdi<QLineEdit>(d.MinutyStopy);
        minuty->setText(zadano);
        Opust(minuty, Najdi<QLineEdit>(d.NazevStopy));
        QCOMPARE(minuty->text(), zobrazeno);
        SMedii(d, [&](auto& media) {
            const auto& s = media[0].Stopy[0];
            // Audio tracks have DelkaMinuty and video tracks have Delka. The test for the member
            // works because s depends on the lambda's auto parameter; the branch that does not fit
            // the type is dropped and never compiled for it.
            if constexpr (requires { s.DelkaMinuty; }) {
                QCOMPARE(s.DelkaMinuty, zobrazeno.toInt());
            } else {
                QCOMPARE(s.Delka, zobrazeno.toInt());
            }
        });
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t(zprava ? 1 : 0));
        if (zprava) {
            QCOMPARE(m_p->Zpravy.Zpravy()[0].Text, "Hodnota položky " + std::string(d.PolozkaMinut) +
                                                       " je příliš velká.\nDatabáze uloží nejvýše 255.\n"
                                                       "Hodnota bude automaticky nastavena na 255.");
            QCOMPARE(QApplication::focusWidget(), minuty);
        } else {
            QCOMPARE(QApplication::focusWidget(), Najdi<QLineEdit>(d.NazevStopy));
        }
    }

    // Leaving too large a value by choosing another track leaves no track with a value
    // the file cannot hold.
    void uzkeCisloPriVyberuJineStopy() {
        const Druh& d = Audio;
        EditorMedii* e = Media(d);
        Z().UpravAudio()->Media.Pridej(T("M"));
        Z().UpravAudio()->Media[0].Stopy.Pridej(T("a"));
        Z().UpravAudio()->Media[0].Stopy.Pridej(T("b"));
        e->Zobraz();
        auto* minuty = Najdi<QLineEdit>(d.MinutyStopy);
        // The typed number belongs to track 0. Opust moves the focus to the list, where the value
        // is cut to 255, and only then does the row change. Coming back to row 0 shows what the
        // track really holds.
        minuty->setText(QStringLiteral("999999"));
        auto* stopy = Najdi<QListWidget>(d.Stopy);
        Opust(minuty, stopy);
        stopy->setCurrentRow(1);
        QCOMPARE(Z().Audio()->Media[0].Stopy[0].DelkaMinuty, 255);
        stopy->setCurrentRow(0);
        QCOMPARE(minuty->text(), QStringLiteral("255"));
    }

    void cisloKapitolyPrilisVelke() {
        Z().NastavTyp(TypKniha);
        Z().UpravKniha()->Kapitoly.Pridej(T("K"));
        (new EditorKapitol(*m_k, Zalozka("tab15KnihaKapitoly")))->Zobraz();
        auto* strany = Najdi<QLineEdit>("edit15KnihaKapitolyPocetStran");
        // Page counts have a wider limit than minutes: 70000 is over 65535, so both the chapter
        // and the field take 65535 and the focus returns to the field.
        strany->setText(QStringLiteral("70000"));
        Opust(strany, Najdi<QLineEdit>("edit15KnihaKapitolyNazev"));
        QCOMPARE(Z().Kniha()->Kapitoly[0].PocetStran, 65535);
        QCOMPARE(strany->text(), QStringLiteral("65535"));
        QCOMPARE(m_p->Zpravy.Zpravy().size(), size_t(1));
        QCOMPARE(m_p->Zpravy.Zpravy()[0].Text,
                 std::string("Hodnota položky Počet stran je příliš velká.\nDatabáze uloží nejvýše 65535.\n"
                             "Hodnota bude automaticky nastavena na 65535."));
        QCOMPARE(QApplication::focusWidget(), strany);
    }

    void postavyRazeni() {
        Z().NastavTyp(TypVideo);
        auto& p = Z().UpravVideo()->Postavy;
        // Two entries share the actor "Novák" and differ only in the role, "první" standing before
        // "druhý". Sorting by actor must keep that order, although by role alone "druhý" would
        // come first.
        const char* herci[][2] = {{"Novák", "první"}, {"Adam", "x"}, {"Novák", "druhý"}};
        for (const auto& h : herci) {
            const int32_t i = p.Pridej();
            p[i].Herec = T(h[0]);
            p[i].Postava = T(h[1]);
        }
        PocitaniHodin hodiny;
        // The counter takes the place of the hourglass: Zobrazeno counts how often it was shown,
        // and Hloubka has to be back at 0 once the sort is done.
        m_p->Prostredi.PresypaciHodiny = &hodiny;
        auto* e = new EditorPostav(*m_k, Zalozka("tab15VideoPostavy"));
        e->Zobraz();
        auto* seznam = Najdi<QListWidget>("list15VideoPostavy");
        seznam->setCurrentRow(2);
        Najdi<QPushButton>("btn15VideoPostavyPodleHercu")->click();
        QCOMPARE(p[0].Herec, T("Adam"));
        QCOMPARE(p[1].Postava, T("první"));
        QCOMPARE(p[2].Postava, T("druhý"));
        QCOMPARE(hodiny.Zobrazeno, 1);
        QCOMPARE(hodiny.Hloubka, 0);
        // The selection goes to the first row and does not follow the entry: row 2 was chosen, and
        // its entry "druhý" is still in row 2 after the sort.
        QCOMPARE(seznam->currentRow(), 0);
        QCOMPARE(Najdi<QLineEdit>("edit15VideoHerec")->text(), QStringLiteral("Adam"));
        QCOMPARE(seznam->item(1)->data(EditorPostav::RolePostava).toString(), Qs("první"));

        Najdi<QPushButton>("btn15VideoPostavyPodlePostav")->click();
        // By role the order becomes "druhý", "první", "x", so the last of the three entries moves
        // to the front.
        QCOMPARE(p[0].Postava, T("druhý"));

        // With one entry there is nothing to sort.
        Najdi<QPushButton>("btn15VideoPostavySmazat")->click();
        Najdi<QPushButton>("btn15VideoPostavySmazat")->click();
        QCOMPARE(p.Pocet(), 1);
        QVERIFY(!Najdi<QPushButton>("btn15VideoPostavyPodleHercu")->isEnabled());
        QVERIFY(Najdi<QPushButton>("btn15VideoPostavySmazat")->isEnabled());
        QVERIFY(!Najdi<QPushButton>("btn15VideoPostavyVys")->isEnabled());
    }

    void postavaDruhaRadka_data() {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("hlavni");
        QTest::addColumn<QString>("text");
        QTest::newRow("type and main role") << 1 << true << Qs("Kladný hrdina, Hlavní role");
        QTest::newRow("main role only") << 0 << true << Qs("Hlavní role");
        // Position 7 in the type list is only a dividing line. It is stored like any other choice
        // but adds no text to the second line.
        QTest::newRow("separator") << 7 << false << QString();
        QTest::newRow("other type") << 14 << false << Qs("Jiný typ postavy");
    }
    void postavaDruhaRadka() {
        QFETCH(int, typ);
        QFETCH(bool, hlavni);
        QFETCH(QString, text);
        Z().NastavTyp(TypVideo);
        (new EditorPostav(*m_k, Zalozka("tab15VideoPostavy")))->Zobraz();
        Najdi<QPushButton>("btn15VideoPostavyPridat")->click();
        QCOMPARE(Z().Video()->Postavy[0].Herec, T("Zadejte jméno"));
        Najdi<QComboBox>("combo15VideoTypPostavy")->setCurrentIndex(typ);
        Najdi<QCheckBox>("check15VideoHlavniRole")->setChecked(hlavni);
        const auto& p = Z().Video()->Postavy[0];
        QCOMPARE(p.TypPostavy, typ);
        QCOMPARE(p.HlavniRole, hlavni);
        // The second line is read from its own data role of the item. It joins the type and the
        // main role with a comma and leaves out whichever is missing: type 1 with the box ticked
        // gives "Kladný hrdina, Hlavní role".
        QCOMPARE(
            Najdi<QListWidget>("list15VideoPostavy")->item(0)->data(EditorPostav::RoleDruhaRadka).toString(),
            text);
    }

    void kapitoly() {
        Z().NastavTyp(TypKniha);
        auto* e = new EditorKapitol(*m_k, Zalozka("tab15KnihaKapitoly"));
        e->Zobraz();
        auto* pridat = Najdi<QPushButton>("label15KnihaKapitolyPridat");
        QCOMPARE(pridat->text(), Qs("Přidat kapitolu"));
        QVERIFY(!Najdi<QPushButton>("btn15KnihaKapitolySmazat")->isEnabled());
        pridat->click();
        // "1." is stored as 1, again from the leading digits.
        Najdi<QLineEdit>("edit15KnihaKapitolyCislo")->setText(QStringLiteral("1."));
        // The second chapter is added while the first is being edited. It becomes the chosen one,
        // so the texts that follow go into it and the first keeps its number 1.
        pridat->click();
        Najdi<QLineEdit>("edit15KnihaKapitolyNazev")->setText(QStringLiteral("Druhá"));
        Najdi<QLineEdit>("edit15KnihaKapitolyOdStranky")->setText(QStringLiteral("12"));
        const auto& k = Z().Kniha()->Kapitoly;
        QCOMPARE(k.Pocet(), 2);
        QCOMPARE(k[0].Nazev, T("Název kapitoly"));
        QCOMPARE(k[0].Cislo, 1);
        QCOMPARE(k[1].Nazev, T("Druhá"));
        QCOMPARE(k[1].OdStranky, 12);

        auto* seznam = Najdi<QListWidget>("list15KnihaKapitoly");
        QCOMPARE(seznam->currentRow(), 1);
        QVERIFY(!Najdi<QPushButton>("btn15KnihaKapitolyNiz")->isEnabled());
        Najdi<QPushButton>("btn15KnihaKapitolyVys")->click();
        // The whole chapter moves, not just its name: number 1 goes to row 1 with its owner, and
        // the fields still show page 12 because the selection moved along with "Druhá".
        QCOMPARE(k[0].Nazev, T("Druhá"));
        QCOMPARE(k[1].Cislo, 1);
        QCOMPARE(seznam->currentRow(), 0);
        QCOMPARE(seznam->item(1)->data(EditorKapitol::RoleCislo).toString(), QStringLiteral("1"));
        QCOMPARE(Najdi<QLineEdit>("edit15KnihaKapitolyOdStranky")->text(), QStringLiteral("12"));

        Najdi<QPushButton>("btn15KnihaKapitolySmazat")->click();
        QCOMPARE(k.Pocet(), 1);
        QCOMPARE(k[0].Nazev, T("Název kapitoly"));
        // Once the chosen chapter is deleted, the one that remains is chosen and its values
        // replace those in the fields.
        QCOMPARE(Najdi<QLineEdit>("edit15KnihaKapitolyNazev")->text(), Qs("Název kapitoly"));
    }

    void kontrolniSeznamy() {
        Z().NastavTyp(TypVideo);
        TNMediaVideoTitulky& titulky = m_p->Db.Titulky;
        // The catalogue's own entries are removed first, so the three added here have the
        // positions 0, 1 and 2.
        titulky.Polozky.clear();
        const int32_t cz = titulky.Pridej(T("České"));
        const int32_t en = titulky.Pridej(T("Anglické"));
        titulky.Pridej(T("Německé"));
        const int32_t idCz = titulky.IDNaPozici(cz);
        const int32_t idEn = titulky.IDNaPozici(en);
        // The record holds ids, not positions. They are out of order on purpose, and 999 belongs
        // to no entry: the first two rows must be ticked all the same and the unknown id must not
        // add a row.
        Z().UpravVideo()->Titulky = {idEn, 999, idCz};
        auto* e = new ZalozkaZvukFilmu(*m_k, Zalozka("tab15VideoZvuk"));
        e->Zobraz();
        auto* seznam = Najdi<QListWidget>("chlist15VideoTitulky");
        QCOMPARE(seznam->count(), 3);
        QCOMPARE(seznam->item(0)->checkState(), Qt::Checked);
        QCOMPARE(seznam->item(1)->checkState(), Qt::Checked);
        QCOMPARE(seznam->item(2)->checkState(), Qt::Unchecked);
        QCOMPARE(Najdi<QListWidget>("chlist15VideoZvuky")->count(), m_p->Db.Zvuky.Pocet());

        // The nested page renames one entry and removes another.
        m_priVnorene = [&](std::string_view) {
            // The rename has to come before the removal, because removing position 0 shifts the
            // rest down and position 1 would then be "Německé". Afterwards "Anglické (UK)" is in
            // row 0 and still ticked, since its id has not changed.
            titulky.Polozky[1].Nazev = T("Anglické (UK)");
            titulky.Odeber(0);
        };
        Najdi<QPushButton>("btn15VideoUpravitTitulky")->click();
        QCOMPARE(m_vnorene, std::vector<std::string>{"SeznamTitulku"});
        QCOMPARE(seznam->count(), 2);
        QCOMPARE(seznam->item(0)->text(), Qs("Anglické (UK)"));
        QCOMPARE(seznam->item(0)->checkState(), Qt::Checked);

        for (int i = 0; i < seznam->count(); ++i) {
            seznam->item(i)->setCheckState(Qt::Unchecked);
        }
        // The list ends up fully empty, so neither 999 nor the id of the removed entry stays
        // behind in the record.
        QVERIFY(Z().Video()->Titulky.empty());

        // The hook would run for these buttons too and change the subtitles again.
        m_priVnorene = nullptr;
        Najdi<QPushButton>("btn15VideoUpravitZvuky")->click();
        Najdi<QPushButton>("btn15VideoUpravitRegiony")->click();
        QCOMPARE(m_vnorene, (std::vector<std::string>{"SeznamTitulku", "SeznamZvuku", "SeznamRegionu"}));
    }

    // A record of another kind has no part to edit: the editors show nothing and
    // their buttons change nothing.
    void jinyDruh() {
        Z().NastavTyp(TypKniha);
        auto* media =
            new EditorMedii(*m_k, Zalozka("tab15AudioMedia"), Zalozka("tab15AudioStopy"), TNDruhMedii::Audio);
        auto* postavy = new EditorPostav(*m_k, Zalozka("tab15VideoPostavy"));
        auto* zvuk = new ZalozkaZvukFilmu(*m_k, Zalozka("tab15VideoZvuk"));
        media->Zobraz();
        postavy->Zobraz();
        zvuk->Zobraz();
        Najdi<QPushButton>("btn15AudioMediaPridat")->click();
        Najdi<QPushButton>("btn15VideoPostavyPridat")->click();
        QCOMPARE(Najdi<QComboBox>("combo15AudioMedium")->count(), 0);
        QCOMPARE(Najdi<QListWidget>("list15VideoPostavy")->count(), 0);
        QCOMPARE(Najdi<QListWidget>("chlist15VideoZvuky")->count(), 0);
        // Pressing the buttons must not create an audio or video part in a book record.
        QVERIFY(!Z().Audio() && !Z().Video());
    }

    void kresleniRadku_data() {
        QTest::addColumn<int>("radek");
        QTest::addColumn<bool>("fokus");
        QTest::addColumn<QRgb>("pozadi");
        QTest::addColumn<QRgb>("text");
        QTest::newRow("selected, focused") << 0 << true << QRgb(BarvaVyberu) << QRgb(0xFFFFFF);
        QTest::newRow("selected, not focused") << 0 << false << QRgb(BarvaVyberuBezFokusu) << QRgb(0x000000);
        QTest::newRow("other row") << 1 << true << QRgb(0xFFFFFF) << QRgb(0x000000);
    }
    void kresleniRadku() {
        QFETCH(int, radek);
        QFETCH(bool, fokus);
        QFETCH(QRgb, pozadi);
        QFETCH(QRgb, text);
        EditorMedii* e = Media(Audio);
        Z().UpravAudio()->Media.Pridej(T("M"));
        // The first track is the chosen one after Zobraz, so row 0 stands for the selected row and
        // row 1 for any other.
        Z().UpravAudio()->Media[0].Stopy.Pridej(T("WWWWWWWW"));
        Z().UpravAudio()->Media[0].Stopy.Pridej(T("WWWWWWWW"));
        e->Zobraz();
        auto* seznam = Najdi<QListWidget>("list15AudioStopy");
        m_okno->show();
        m_okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
        m_okno->setCurrentWidget(seznam->parentWidget());
        (fokus ? static_cast<QWidget*>(seznam) : Najdi<QLineEdit>("edit15AudioStopyNazev"))->setFocus();
        QTRY_COMPARE(seznam->hasFocus(), fokus);
        QImage obraz(seznam->viewport()->size(), QImage::Format_RGB32);
        seznam->viewport()->render(&obraz);
        // Rows are 22 pixels high: 21 of background and one dividing line at the bottom. For row 1
        // that makes y0 = 22, the background sample at y 32 and the line at y 43. Column 150 lies
        // to the right of the short name, so no letter is hit.
        const int y0 = radek * 22;
        QCOMPARE(Pixel(obraz, 150, y0 + 10), pozadi);
        QCOMPARE(Pixel(obraz, 150, y0 + 21), QRgb(BarvaOddelovace));
        // The name is written in the text colour from x + 5 on.
        bool nalezen = false;
        for (int x = 5; x < 60 && !nalezen; ++x) {
            for (int y = y0 + 4; y < y0 + 18 && !nalezen; ++y) {
                // One pixel of exactly the text colour is enough. Smoothed edges of letters have
                // mixed colours, so the search covers an area and does not rely on a fixed point.
                nalezen = Pixel(obraz, x, y) == text;
            }
        }
        QVERIFY(nalezen);
        // Column 2 lies left of the text, so it shows that the background fills the row from near
        // its edge down to the dividing line.
        for (int y = y0; y < y0 + 21; ++y) {
            QCOMPARE(Pixel(obraz, 2, y), pozadi);
        }
    }

    // Every control lies inside its tab page of 544 x 296 pixels and every caption fits.
    void rozmisteni() {
        Z().NastavTyp(TypAudio);
        // All editors are placed in one window whatever the kind of the record, and Zobraz is not
        // called: the positions checked here are those set when an editor is built.
        new EditorMedii(*m_k, Zalozka("tab15AudioMedia"), Zalozka("tab15AudioStopy"), TNDruhMedii::Audio);
        new EditorMedii(*m_k, Zalozka("tab15VideoMedia"), Zalozka("tab15VideoStopy"), TNDruhMedii::Video);
        new EditorPostav(*m_k, Zalozka("tab15VideoPostavy"));
        new EditorKapitol(*m_k, Zalozka("tab15KnihaKapitoly"));
        new ZalozkaZvukFilmu(*m_k, Zalozka("tab15VideoZvuk"));
        const QRect stranka(0, 0, 544, 296);
        for (int t = 0; t < m_okno->count(); ++t) {
            QWidget* z = m_okno->widget(t);
            // Only direct children are taken, because their geometry is given relative to the
            // page. The inner parts of a list or combo box use the coordinates of their own
            // parent.
            for (QWidget* w : z->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QString kde = z->objectName() + QChar('/') + w->objectName() + QChar(' ') +
                                    (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : QString());
                QVERIFY2(stranka.contains(w->geometry()), qPrintable(kde));
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(kde));
                }
                if (auto* b = qobject_cast<QPushButton*>(w)) {
                    // Text and button are compared with 8 pixels to spare, so a caption of 60
                    // pixels needs a button at least 68 wide.
                    QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width(),
                             qPrintable(kde));
                }
                // Nothing lies over another control.
                for (QWidget* jiny : z->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // Labels are left out on both sides, so a label's box may reach under a
                    // control. Controls that merely touch pass, as intersects needs a shared
                    // pixel.
                    if (jiny != w && !qobject_cast<QLabel*>(jiny) && !qobject_cast<QLabel*>(w)) {
                        QVERIFY2(!w->geometry().intersects(jiny->geometry()),
                                 qPrintable(kde + QStringLiteral(" x ") + jiny->objectName()));
                    }
                }
            }
        }
    }
};

// Creates the QApplication the widgets need and runs the private slots. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PodseznamyTest)
#include "PodseznamyTest.moc"
