#include <QtTest>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/qt/TZvuk.h"
#include "tests/support/DocasnaSlozka.h"

using namespace diskotar;
namespace fs = std::filesystem;

namespace {

const fs::path DodanyZvuk = fs::path(DISKOTAR_SOURCE_DIR) / "data/Sounds/info.wav";

// What the sound thread handed over for playing; filled on the sound thread.
struct Zaznam {
    std::mutex zamek;
    std::vector<int> sloty;
    std::vector<TNFormatWav> formaty;
    std::vector<qsizetype> delky;
    std::vector<std::thread::id> vlakna;

    TZvuk::TNPrehravani Prehravani() {
        return [this](int slot, const TNFormatWav& format, const QByteArray& pcm) {
            std::lock_guard z(zamek);
            sloty.push_back(slot);
            formaty.push_back(format);
            delky.push_back(pcm.size());
            vlakna.push_back(std::this_thread::get_id());
        };
    }
};

enum class Soubor { Dodany, Chybi, Poskozeny };

void PripravSlozku(const test::DocasnaSlozka& program, Soubor soubor) {
    if (soubor == Soubor::Chybi) {
        return;
    }
    fs::create_directories(program / "Sounds");
    if (soubor == Soubor::Dodany) {
        fs::copy_file(DodanyZvuk, program / "Sounds/info.wav");
    } else {
        // The shipped file with its data chunk claiming far more than is there.
        std::ifstream vstup(DodanyZvuk, std::ios::binary);
        std::vector<char> b((std::istreambuf_iterator<char>(vstup)), {});
        b.resize(200);
        std::ofstream(program / "Sounds/info.wav", std::ios::binary)
            .write(b.data(), static_cast<std::streamsize>(b.size()));
    }
}

}  // namespace

Q_DECLARE_METATYPE(Soubor)

class TZvukTest : public QObject {
    Q_OBJECT

private slots:
    void prehravani_data() {
        QTest::addColumn<Soubor>("soubor");
        QTest::addColumn<bool>("povoleno");
        QTest::addColumn<bool>("slotPovolen");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("hraje");
        QTest::newRow("shipped sound") << Soubor::Dodany << true << true << 0 << true;
        QTest::newRow("sound off") << Soubor::Dodany << false << true << 0 << false;
        QTest::newRow("slot off") << Soubor::Dodany << true << false << 0 << false;
        QTest::newRow("empty slot") << Soubor::Dodany << true << true << 3 << false;
        QTest::newRow("slot out of range") << Soubor::Dodany << true << true << 10 << false;
        QTest::newRow("negative slot") << Soubor::Dodany << true << true << -5 << false;
        QTest::newRow("missing file") << Soubor::Chybi << true << true << 0 << false;
        QTest::newRow("damaged file") << Soubor::Poskozeny << true << true << 0 << false;
    }

    // A request is taken at the next tick whatever it asks for, and played only when the
    // slot holds a sound and both switches are on; playing never happens on the caller's thread.
    void prehravani() {
        QFETCH(Soubor, soubor);
        QFETCH(bool, povoleno);
        QFETCH(bool, slotPovolen);
        QFETCH(int, slot);
        QFETCH(bool, hraje);
        test::DocasnaSlozka program;
        PripravSlozku(program, soubor);
        Zaznam zaznam;
        TZvuk zvuk(program.Cesta(), zaznam.Prehravani());
        zvuk.NastavPovoleno(povoleno);
        zvuk.PovolSlot(0, slotPovolen);
        zvuk.Spust();
        zvuk.Pozadej(slot);
        QTRY_COMPARE_WITH_TIMEOUT(zvuk.Pozadavek(), -1, 5000);
        zvuk.Zastav();
        QVERIFY(!zvuk.Bezi());

        QCOMPARE(zaznam.sloty, hraje ? std::vector<int>{0} : std::vector<int>{});
        if (hraje) {
            QCOMPARE(zaznam.formaty.front(), (TNFormatWav{1, 22050, 16}));
            QCOMPARE(zaznam.delky.front(), static_cast<qsizetype>(fs::file_size(DodanyZvuk) - 44));
            QVERIFY(zaznam.vlakna.front() != std::this_thread::get_id());
        }
    }

    void pozadavkyMimoBehSeZahodi() {
        test::DocasnaSlozka program;
        PripravSlozku(program, Soubor::Dodany);
        Zaznam zaznam;
        TZvuk zvuk(program.Cesta(), zaznam.Prehravani());
        zvuk.Pozadej(0);
        QCOMPARE(zvuk.Pozadavek(), -1);
        zvuk.Spust();
        zvuk.Zastav();
        zvuk.Pozadej(0);
        QCOMPARE(zvuk.Pozadavek(), -1);

        // A stopped thread starts again with its sound loaded afresh.
        zvuk.Spust();
        zvuk.Pozadej(0);
        QTRY_COMPARE_WITH_TIMEOUT(zvuk.Pozadavek(), -1, 5000);
        zvuk.Zastav();
        QCOMPARE(zaznam.sloty, std::vector<int>{0});
    }

    void povoleniSeMeniZaBehu() {
        test::DocasnaSlozka program;
        PripravSlozku(program, Soubor::Dodany);
        Zaznam zaznam;
        TZvuk zvuk(program.Cesta(), zaznam.Prehravani());
        zvuk.Spust();
        zvuk.NastavPovoleno(false);
        zvuk.Pozadej(0);
        QTRY_COMPARE_WITH_TIMEOUT(zvuk.Pozadavek(), -1, 5000);
        zvuk.NastavPovoleno(true);
        zvuk.Pozadej(0);
        QTRY_COMPARE_WITH_TIMEOUT(zvuk.Pozadavek(), -1, 5000);
        zvuk.Zastav();
        QCOMPARE(zaznam.sloty, std::vector<int>{0});
    }

    // The real output: without an audio device (as on a build machine) the sound is
    // silence, and with one it plays; either way nothing fails and stopping returns.
    void skutecnyVystupNikdyNeselze() {
        test::DocasnaSlozka program;
        PripravSlozku(program, Soubor::Dodany);
        TZvuk zvuk(program.Cesta());
        zvuk.Spust();
        for (int i = 0; i < 3; ++i) {
            zvuk.Pozadej(0);
            QTRY_COMPARE_WITH_TIMEOUT(zvuk.Pozadavek(), -1, 5000);
        }
        // Let the output thread take the queued sounds before it is ended.
        QTest::qWait(200);
        zvuk.Zastav();
        QVERIFY(!zvuk.Bezi());
    }

    void zastaveniBezSpusteni() {
        TZvuk zvuk("/neexistuje");
        zvuk.Zastav();
        QVERIFY(!zvuk.Bezi());
    }
};

QTEST_MAIN(TZvukTest)
#include "TZvukTest.moc"
