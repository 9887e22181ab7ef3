/*
 * Shows what an import would bring before it is added, and then adds it. Otevri takes the file
 * already read from the dialog's environment, fills the mapping table, marks possible duplicates
 * and lets Obnov write the summary. A changed column or kind goes through ZmenaMapovani, which
 * reads the file again and replaces the batch. Uloz prepares the covers, adds the batch to the
 * catalogue and creates contacts for unknown borrowers. The duplicate marks are matched to the
 * batch's records by position, so the two must be replaced together.
 */
#include "dialog/import/StrankaImportu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <unordered_set>

#include "catalogue/ObalyImportu.h"
#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "contacts/TNKontakty.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/import/PripravaImportu.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace {

constexpr int RadkuVzorku = 3;

QString U8(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Each entry carries its target's number as item data, so the table can be read back without
// relying on the order of the list. A target that is not in the list gives -1 from findData, which
// becomes the first entry.
QComboBox* VyberPole(QWidget* rodic, int sloupec, TNCilCsv cil) {
    auto* c = new QComboBox(rodic);
    c->setObjectName(QStringLiteral("combo37Pole%1").arg(sloupec));
    for (const TNPopisCileCsv& p : CileCsv()) {
        c->addItem(QString::fromUtf8(p.Nazev.data(), static_cast<qsizetype>(p.Nazev.size())),
                   static_cast<int>(p.Cil));
    }
    c->setCurrentIndex(std::max(0, c->findData(static_cast<int>(cil))));
    c->setMaxVisibleItems(16);
    return c;
}

// A borrower an import brings becomes a contact when the address book has no one of that name,
// with what the loan knows of them.
int32_t PridejVypujcovatele(TNKontakty& kontakty, const std::vector<TNMediaPujcka>& pujcky) {
    // Names already in the address book and names added in this run share one set, so a borrower
    // with three loans gets one contact, filled from the first of them.
    std::unordered_set<std::string> jmena;
    for (const TNKontakt& k : kontakty.Kontakty) {
        jmena.emplace(k.CeleJmeno.Pohled());
    }
    int32_t pridano = 0;
    for (const TNMediaPujcka& p : pujcky) {
        // The order of the tests matters: an empty name is skipped before it reaches the set, and
        // emplace reports false for a name already there.
        if (p.CeleJmeno.Prazdny() || !jmena.emplace(p.CeleJmeno.Pohled()).second) {
            continue;
        }
        // A negative index means no contact was created. The loop ends there, and the contacts
        // added so far stay and are counted.
        const int32_t i = kontakty.PridejKontakt(p.CeleJmeno);
        if (i < 0) {
            break;
        }
        TNKontakt& k = kontakty.Kontakty[static_cast<size_t>(i)];
        // The fields the loan page takes from a contact, the other way round.
        k.Ulice = p.Ulice;
        k.PSC = p.PSC;
        k.Obec = p.Obec;
        k.Okres = p.Okres;
        k.Kraj = p.Kraj;
        k.Stat = p.Stat;
        k.PevnaLinka = p.PevnaLinka;
        k.CisloPrukazu = p.CisloPrukazu;
        k.MobilniTelefon = p.Telefon;
        k.Email = p.Email;
        ++pridano;
    }
    // A change flag set earlier must survive an import that adds no contact.
    kontakty.Zmeneno = kontakty.Zmeneno || pridano > 0;
    return pridano;
}

}  // namespace

StrankaImportu::StrankaImportu(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(12, 8, 12, 8);
    m_label37Soubor = new QLabel(this);
    m_label37Soubor->setObjectName(QStringLiteral("label37Soubor"));
    m_label37Pocty = new QLabel(this);
    m_label37Pocty->setObjectName(QStringLiteral("label37Pocty"));
    QFont tucne = m_label37Pocty->font();
    tucne.setBold(true);
    m_label37Pocty->setFont(tucne);
    svisle->addWidget(m_label37Soubor);
    svisle->addWidget(m_label37Pocty);

    auto* duplicity = new QHBoxLayout;
    m_label37Duplicity = new QLabel(this);
    m_label37Duplicity->setObjectName(QStringLiteral("label37Duplicity"));
    m_radio37Preskocit = new QRadioButton(Qs("&Přeskočit"), this);
    m_radio37Preskocit->setObjectName(QStringLiteral("radio37Preskocit"));
    m_radio37Preskocit->setChecked(true);
    m_radio37Pridat = new QRadioButton(Qs("Přidat &i tak"), this);
    m_radio37Pridat->setObjectName(QStringLiteral("radio37Pridat"));
    duplicity->addWidget(m_label37Duplicity, 1);
    duplicity->addWidget(m_radio37Preskocit);
    duplicity->addWidget(m_radio37Pridat);
    svisle->addLayout(duplicity);
    // The two buttons exclude each other, so listening to one of them catches a switch in either
    // direction.
    connect(m_radio37Pridat, &QRadioButton::toggled, this, &StrankaImportu::Obnov);

    m_group37Mapovani = new QGroupBox(Qs("Přiřazení sloupců souboru k polím záznamu"), this);
    m_group37Mapovani->setObjectName(QStringLiteral("group37Mapovani"));
    auto* mapovani = new QVBoxLayout(m_group37Mapovani);
    auto* druh = new QHBoxLayout;
    auto* popisDruhu =
        new QLabel(Qs("&Druh záznamů, jejichž druh žádný sloupec neuvádí:"), m_group37Mapovani);
    m_combo37Druh = new QComboBox(m_group37Mapovani);
    m_combo37Druh->setObjectName(QStringLiteral("combo37Druh"));
    m_combo37Druh->addItems({Qs("Hudba"), Qs("Video"), Qs("Kniha")});
    popisDruhu->setBuddy(m_combo37Druh);
    druh->addWidget(popisDruhu);
    druh->addWidget(m_combo37Druh);
    druh->addStretch(1);
    mapovani->addLayout(druh);
    m_table37Mapovani = new QTableWidget(m_group37Mapovani);
    m_table37Mapovani->setObjectName(QStringLiteral("table37Mapovani"));
    m_table37Mapovani->verticalHeader()->hide();
    m_table37Mapovani->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table37Mapovani->setSelectionMode(QAbstractItemView::NoSelection);
    m_table37Mapovani->horizontalHeader()->setStretchLastSection(true);
    mapovani->addWidget(m_table37Mapovani);
    svisle->addWidget(m_group37Mapovani, 1);
    // Connected after the items are added: the first item moves the current index from -1 to 0,
    // which would otherwise call ZmenaMapovani before the page has been opened.
    connect(m_combo37Druh, &QComboBox::currentIndexChanged, this, &StrankaImportu::ZmenaMapovani);

    m_label37Zmeneno = new QLabel(this);
    m_label37Zmeneno->setObjectName(QStringLiteral("label37Zmeneno"));
    m_label37Zmeneno->setWordWrap(true);
    svisle->addWidget(m_label37Zmeneno);
    auto* popisPreskoceno = new QLabel(Qs("Co se nepřevezme:"), this);
    svisle->addWidget(popisPreskoceno);
    m_list37Preskoceno = new QListWidget(this);
    m_list37Preskoceno->setObjectName(QStringLiteral("list37Preskoceno"));
    m_list37Preskoceno->setMaximumHeight(90);
    svisle->addWidget(m_list37Preskoceno);
    // Without the mapping (a file that maps itself) the lines keep together at the top.
    svisle->addStretch(0);
}

QSize StrankaImportu::VelikostNavrhu() const {
    // The mapping's table needs room; a file that maps itself shows only the summary.
    const bool mapovani = Prostredi().Import != nullptr && Prostredi().Import->Vstup.Mapovani;
    return mapovani ? QSize(680, 520) : QSize(620, 300);
}

TNNadpisyStranky StrankaImportu::Nadpisy(int32_t, int32_t) const {
    return {Qs("Import"), Qs("Import záznamů"), Qs("Co se ze souboru přidá do databáze, než to přidáte")};
}

void StrankaImportu::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitTitulek = Qs("&Importovat");
    tlacitka.UlozitNapoveda = Qs("Přidá záznamy souboru do databáze");
    tlacitka.ZavritTitulek = Qs("Zrušit");
    tlacitka.ZavritNapoveda = Qs("Zavře okno a nepřidá nic");
}

// Needs a non-null import in the environment; Otevri tests for it before its first call here.
TNPripravaImportu& StrankaImportu::Import() const {
    return *Prostredi().Import;
}

// Refuses to open without an import or with a batch that was not read properly. The duplicate
// marks must be filled before Obnov, which reads one for each record.
bool StrankaImportu::Otevri() {
    if (Prostredi().Import == nullptr || !Import().Vstup.Davka.Ok) {
        return false;
    }
    SestavMapovani();
    m_duplikaty = NajdiDuplikaty(Import().Vstup.Davka, Prostredi().Db);
    Obnov();
    return true;
}

void StrankaImportu::SestavMapovani() {
    const TNSouborImportu& s = Import().Vstup;
    m_group37Mapovani->setVisible(s.Mapovani);
    if (!s.Mapovani) {
        return;
    }
    const auto& hlavicka = s.Nahled.Hlavicka;
    const int vzorku = std::min<int>(RadkuVzorku, static_cast<int>(s.Nahled.Radky.size()));
    m_table37Mapovani->setColumnCount(2 + vzorku);
    QStringList nadpisy{Qs("Sloupec"), Qs("Pole záznamu")};
    for (int r = 0; r < vzorku; ++r) {
        nadpisy.append(Qs("%1. řádek").arg(r + 1));
    }
    m_table37Mapovani->setHorizontalHeaderLabels(nadpisy);
    m_table37Mapovani->setRowCount(static_cast<int>(hlavicka.size()));
    // The choosers are kept in the order of the file's columns, and ZmenaMapovani builds the new
    // mapping by walking them in that order.
    m_pole.clear();
    for (size_t i = 0; i < hlavicka.size(); ++i) {
        const int radek = static_cast<int>(i);
        m_table37Mapovani->setItem(radek, 0, new QTableWidgetItem(U8(hlavicka[i])));
        QComboBox* pole = VyberPole(m_table37Mapovani, radek, s.Pouzite.Sloupce[i]);
        m_table37Mapovani->setCellWidget(radek, 1, pole);
        m_pole.push_back(pole);
        // VyberPole has already selected the current target, so filling the table does not start a
        // new read of the file.
        connect(pole, &QComboBox::currentIndexChanged, this, &StrankaImportu::ZmenaMapovani);
        for (int r = 0; r < vzorku; ++r) {
            m_table37Mapovani->setItem(radek, 2 + r,
                                       new QTableWidgetItem(U8(s.Nahled.Radky[static_cast<size_t>(r)][i])));
        }
    }
    m_table37Mapovani->resizeColumnsToContents();
    // Long sample texts are limited to 160 pixels after the fit to contents; the last column may
    // still stretch to fill the table.
    for (int c = 2; c < m_table37Mapovani->columnCount(); ++c) {
        m_table37Mapovani->setColumnWidth(c, std::min(m_table37Mapovani->columnWidth(c), 160));
    }
    // Without the blocker, setting the kind could call ZmenaMapovani and read the file again while
    // the page is being set up. The list follows the type numbers from TypAudio up, so TypAudio +
    // 1 selects index 1, "Video".
    const QSignalBlocker blok(m_combo37Druh);
    m_combo37Druh->setCurrentIndex(s.Pouzite.Druh - TypAudio);
}

// Runs after each change of a column's field or of the default kind. It turns the controls back
// into a mapping and reads the whole file with it, since different columns can give different
// records, skipped lines and duplicates.
void StrankaImportu::ZmenaMapovani() {
    TNMapovaniCsv m;
    m.Druh = m_combo37Druh->currentIndex() + TypAudio;
    for (QComboBox* pole : m_pole) {
        m.Sloupce.push_back(static_cast<TNCilCsv>(pole->currentData().toInt()));
    }
    TNSouborImportu s;
    {
        // The inner block destroys the hourglass object before an error message can be shown.
        TNPresypaciHodiny hodiny(Prostredi().PresypaciHodiny);
        s = NactiSouborImportu(Import().Soubor, m);
    }
    if (!s.Davka.Ok) {
        // The file changed on the disk since it was read: what was shown stays.
        Prostredi().Zpravy.Chyba(s.Davka.Chyba);
        return;
    }
    // The old batch is replaced only after a good read, and its duplicate marks are computed anew
    // right away, because marks from the previous batch could point at other records or be too
    // few.
    Import().Vstup = std::move(s);
    m_duplikaty = NajdiDuplikaty(Import().Vstup.Davka, Prostredi().Db);
    Obnov();
}

// Recomputes the whole summary from the current batch, the duplicate marks and the radio buttons.
// With 10 records of known kinds, 3 of them duplicates, it announces 7 while "Přeskočit" is chosen
// and 10 after a switch to "Přidat i tak"; the number of duplicates shown stays 3.
void StrankaImportu::Obnov() {
    const TNSouborImportu& s = Import().Vstup;
    const TNDavkaImportu& d = s.Davka;
    m_label37Soubor->setText(
        Qs("Soubor: %1 (%2)")
            .arg(QString::fromStdU16String(Import().Soubor.filename().u16string()), U8(d.Format)));
    const bool pridatDuplikaty = m_radio37Pridat->isChecked();
    std::array<int, 3> podleDruhu{};
    int duplikatu = 0;
    for (size_t i = 0; i < d.Zaznamy.size(); ++i) {
        duplikatu += m_duplikaty[i] ? 1 : 0;
        const int32_t typ = d.Zaznamy[i].Zaznam.Typ;
        // The range test guards the array index: a type outside TypAudio to TypKniha is left out
        // of the three counts and so out of their total.
        if ((!m_duplikaty[i] || pridatDuplikaty) && typ >= TypAudio && typ <= TypKniha) {
            ++podleDruhu[static_cast<size_t>(typ - TypAudio)];
        }
    }
    m_label37Pocty->setText(Qs("Přidá se záznamů: %1 (hudba %2, video %3, knihy %4)")
                                .arg(podleDruhu[0] + podleDruhu[1] + podleDruhu[2])
                                .arg(podleDruhu[0])
                                .arg(podleDruhu[1])
                                .arg(podleDruhu[2]));
    m_label37Duplicity->setText(
        Qs("Možné duplicity (stejný druh, název a interpret jako záznam v databázi): %1").arg(duplikatu));
    // Without duplicates both choices give the same result, so neither can be switched.
    m_radio37Preskocit->setEnabled(duplikatu > 0);
    m_radio37Pridat->setEnabled(duplikatu > 0);
    m_label37Zmeneno->setText(
        Qs("Upravené hodnoty (znak, který databáze neumí, nahrazen nejbližším, nebo text zkrácen na délku "
           "pole): %1")
            .arg(d.Zmeneno));
    m_list37Preskoceno->clear();
    for (const std::string& p : d.Preskoceno) {
        m_list37Preskoceno->addItem(U8(p));
    }
    if (d.Preskoceno.empty()) {
        m_list37Preskoceno->addItem(Qs("Nic, převezme se všechno."));
    }
    // An empty batch has nothing to add. A later change of mapping that yields records enables the
    // button again through this same line.
    Dialog().TlacitkoUlozit()->setEnabled(!d.Zaznamy.empty());
}

// The order limits what a failure leaves behind: covers are prepared first, then the catalogue is
// changed, and the address book comes last. It returns true when the catalogue step succeeds, even
// if that added no record.
bool StrankaImportu::Uloz() {
    TNPripravaImportu& im = Import();
    TNDavkaImportu& davka = im.Vstup.Davka;
    TNMediaList& db = Prostredi().Db;
    // Stored before any work starts, so the mapping is remembered even if the import is then
    // cancelled or fails.
    if (im.Vstup.Mapovani) {
        ZapamatujMapovani(Prostredi().Setup, im.Vstup.Nahled.Hlavicka, im.Vstup.Pouzite);
    }
    QProgressDialog prubeh(Qs("Importují se záznamy..."), Qs("Zrušit"), 0,
                           static_cast<int>(davka.Zaznamy.size()), this);
    prubeh.setWindowTitle(Qs("Import"));
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(500);
    // The last cover can bring the bar to its maximum while the catalogue step is still ahead;
    // auto reset would hide the dialog at that point.
    prubeh.setAutoReset(false);
    prubeh.setValue(0);
    // Called during the preparation of the covers with the done and total counts; false asks it to
    // stop. The maximum stays at least 1, because a range of 0 to 0 would show a busy indicator.
    const auto hlidac = [&prubeh](int32_t hotovo, int32_t celkem) {
        prubeh.setMaximum(std::max(celkem, 1));
        prubeh.setValue(hotovo);
        return !prubeh.wasCanceled();
    };
    const bool pridatDuplikaty = m_radio37Pridat->isChecked();
    std::vector<TNMediaPujcka> pujcky;
    for (size_t i = 0; i < davka.Zaznamy.size(); ++i) {
        const bool pridat = pridatDuplikaty || !m_duplikaty[i];
        if (!pridat) {
            // Only the covers are cleared and the record itself stays in the batch, since removing
            // it would shift the later records against their marks in m_duplikaty.
            davka.Zaznamy[i].Obaly.clear();  // a record left out brings no picture
        } else if (davka.Zaznamy[i].Pujcka) {
            // Loans are gathered only from records to be added, so a skipped duplicate does not
            // create a contact for its borrower.
            pujcky.push_back(*davka.Zaznamy[i].Pujcka);
        }
    }
    // The covers are the slow part: copied into the covers folder and thumbnailed one by one,
    // under the progress bar; a cancel there deletes what it copied and adds nothing.
    std::vector<std::string> noveObrazky;
    if (Prostredi().Databaze != nullptr) {
        if (!PripravObalyDavky(davka, Prostredi().Databaze->Obaly, hlidac)) {
            return false;
        }
        // The names are collected after the preparation and before the catalogue step, so that a
        // failure there can be followed by deleting these pictures.
        for (const TNPripravenyZaznam& z : davka.Zaznamy) {
            for (std::string& soubor : SouboryObalu(z.Zaznam.Obaly)) {
                noveObrazky.push_back(std::move(soubor));
            }
        }
    }

    // The catalogue operation cannot be stopped halfway: from here the dialog only waits.
    prubeh.setCancelButton(nullptr);
    // The catalogue's size before the addition is the index of the first new record: with 120
    // records present and 5 added, PrvniNovy becomes 120.
    const auto pred = static_cast<int32_t>(db.Zaznamy.size());
    TNVysledekImportu v;
    {
        TNPresypaciHodiny hodiny(Prostredi().PresypaciHodiny);
        // When duplicates are wanted too, an empty list is passed in place of the marks, so no
        // record is named as one to leave out.
        v = PridejDavku(davka, db, pridatDuplikaty ? std::vector<bool>() : m_duplikaty);
    }
    prubeh.setValue(prubeh.maximum());
    if (!v.Ok) {
        // Nothing was added: nothing names the pictures just copied.
        if (Prostredi().Databaze != nullptr) {
            Prostredi().Databaze->Obaly.SmazOpusteneObrazky(noveObrazky);
        }
        Prostredi().Zpravy.Chyba(v.Chyba);
        return false;
    }
    im.Pridano = v.Pridano;
    // With nothing added there is no first new record, and -1 says so to the command that reads
    // the result.
    im.PrvniNovy = v.Pridano > 0 ? pred : -1;
    // Contacts are touched only after records were really added, so a failed or empty import
    // leaves the address book as it was.
    if (Prostredi().Kontakty != nullptr && v.Pridano > 0) {
        im.NovychKontaktu = PridejVypujcovatele(*Prostredi().Kontakty, pujcky);
    }
    return true;
}

}  // namespace diskotar
