// The item models of the loans overview and the address book under Qt's model tester:
// every reset the pages make, with the model's rows read back against the collection.
#include <QAbstractItemModelTester>
#include <QTest>
#include <string>

#include "catalogue/TNMediaPujcky.h"
#include "contacts/TNIndexyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "core/TNDatumCas.h"
#include "dialog/kontakty/SeznamKontaktu.h"
#include "dialog/pujcky/ModelPujcek.h"
#include "gui/TextQt.h"
#include "tests/dialog/Pomocne.h"

using namespace diskotar;

namespace {

const TNDatumCas kDnes = TNDatumCas::Datum(14, 5, 2022);

// Reads every cell in the roles the views ask for, so that the tester's checks run over
// real values and a cell outside the data shows at once.
void PrectiVse(const QAbstractItemModel& model) {
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int s = 0; s < model.columnCount(); ++s) {
            const QModelIndex i = model.index(r, s);
            QVERIFY(i.isValid());
            for (const int role : {int{Qt::DisplayRole}, int{Qt::ToolTipRole}, int{Qt::TextAlignmentRole},
                                   int{Qt::ForegroundRole}, ModelKontaktu::RoleTelefonu}) {
                (void)model.data(i, role);
            }
        }
    }
}

}  // namespace

class ModelyTest : public QObject {
    Q_OBJECT

private slots:
    // The overview's refresh: the view is rebuilt, then the model reset; loans added,
    // filtered, a column hidden, loans removed and the list emptied.
    void modelPujcek() {
        test::ProstrediTestu p;
        TNMediaPujcky& pujcky = p.Db.Pujcky;
        ModelPujcek model(pujcky);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        const auto obnov = [&] {
            pujcky.NastavZmeny(false);
            pujcky.SestavPohled(p.Common, nullptr);
            model.Obnov(kDnes);
            PrectiVse(model);
            QCOMPARE(model.rowCount(), static_cast<int>(pujcky.Pohled.Polozky.size()));
            for (int r = 0; r < model.rowCount(); ++r) {
                const TNMediaPujcka* pujcka = model.Pujcka(r);
                QVERIFY(pujcka != nullptr);
                QCOMPARE(pujcka->ID, pujcky.Polozky[static_cast<size_t>(pujcky.Pohled.Polozky[r].Index)].ID);
            }
        };
        obnov();
        QCOMPARE(model.rowCount(), 0);

        const char* nazvy[] = {"Údolí", "Alfa", "čas", "Beta", "Zeta"};
        for (int i = 0; i < 5; ++i) {
            TNMediaPujcka& x = pujcky.Polozky.at(static_cast<size_t>(pujcky.Pridej()));
            x.Typ = i % 3 + 1;
            x.Nazev = TNString::ZUtf8(nazvy[i]);
            x.CeleJmeno = TNString::ZUtf8("Jan Novák");
            x.PujcenoDne = TNDatumCas::Datum(1, 5, 2022);
            x.MaVratitDne = TNDatumCas::Datum(static_cast<uint16_t>(10 + i), 5, 2022);  // some overdue
            x.Vraceno = i % 2 == 1;
            x.Pujcovne = 1250 * i;
        }
        obnov();
        QCOMPARE(model.rowCount(), 5);
        int viditelnych = 0;
        for (const TNSloupec& s : pujcky.Sloupce.Sloupce) {
            viditelnych += s.Viditelny ? 1 : 0;
        }
        QVERIFY(viditelnych > 1);
        QCOMPARE(model.columnCount(), viditelnych);

        pujcky.Pohled.Pujcky = TNMediaPujcky::FiltrVracene;
        obnov();
        QCOMPARE(model.rowCount(), 2);

        for (TNSloupec& s : pujcky.Sloupce.Sloupce) {
            if (s.Viditelny) {
                s.Viditelny = false;
                break;
            }
        }
        obnov();
        QCOMPARE(model.columnCount(), viditelnych - 1);

        pujcky.Pohled.Pujcky = 0;
        pujcky.Polozky[0].KOdstraneni = true;
        pujcky.Polozky[3].KOdstraneni = true;
        pujcky.Zhustit();
        obnov();
        QCOMPARE(model.rowCount(), 3);

        pujcky.Vymaz();
        obnov();
        QCOMPARE(model.rowCount(), 0);
    }

    // The address book's refresh: the index is rebuilt, then the model reset; contacts
    // added, one deleted, the groups narrowed and opened again.
    void modelKontaktu() {
        test::ProstrediTestu p;
        TNKontakty& k = p.Kontakty;
        TNIndexyKontaktu index;
        ModelKontaktu model(k, index);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        TNIndexySkupin& vyber = k.VyberSkupin;
        QVERIFY(vyber.ObnovVyber(k.Skupiny));
        const auto obnov = [&] {
            index.SestavIndex(k, vyber);
            model.Obnov();
            PrectiVse(model);
            QCOMPARE(model.rowCount(), static_cast<int>(index.Polozky.size()));
            for (int r = 0; r < model.rowCount(); ++r) {
                const int32_t c = model.Kontakt(r);
                QCOMPARE(c, index.Polozky[static_cast<size_t>(r)]);
                QCOMPARE(model.data(model.index(r), Qt::DisplayRole).toString(),
                         NaQString(k.Kontakty[static_cast<size_t>(c)].CeleJmeno));
            }
        };
        obnov();
        QCOMPARE(model.rowCount(), 0);

        for (const char* jmeno : {"Eva Malá", "Adam Velký", "Žofie Nová", "Čeněk Starý"}) {
            QVERIFY(k.PridejKontakt(TNString::ZUtf8(jmeno)) >= 0);
        }
        QVERIFY(k.Skupiny.Pocet() > 0);
        k.Kontakty[1].Skupiny.push_back(k.Skupiny.Skupiny[0].ID);
        k.OznacZmenu();
        obnov();
        QCOMPARE(model.rowCount(), 4);

        QVERIFY(k.VymazKontakt(0));
        obnov();
        QCOMPARE(model.rowCount(), 3);

        // Only the first group: the one contact in it.
        vyber.VyberVse(false);
        vyber.Polozky[0].Vybrana = true;
        vyber.Nezarazene = false;
        obnov();
        QCOMPARE(model.rowCount(), 1);

        vyber.VyberVse(true);
        vyber.Nezarazene = true;
        obnov();
        QCOMPARE(model.rowCount(), 3);
    }
};

QTEST_MAIN(ModelyTest)
#include "ModelyTest.moc"
