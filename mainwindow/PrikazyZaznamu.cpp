/*
 * Carries out the commands on the record list. Commands on existing records turn list rows into
 * catalogue indexes through the current tab's filter entries, then open a page through m_otevri or
 * change m_p.Db directly. The add and edit pages answer through the shared m_vysledek, so its
 * field is reset before the page opens and read once it returns. After a change m_zalozky shows
 * the tab again, because rows may have moved or gone.
 */
#include "mainwindow/PrikazyZaznamu.h"

#include <algorithm>

#include "catalogue/Zalozky.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"

namespace diskotar {

PrikazyZaznamu::PrikazyZaznamu(TNProstredi& p, const SeznamZaznamu& seznam, PrikazyZalozek& zalozky,
                               OtevreniStranky otevri, TNVysledekDialogu& vysledek)
    : m_p(p), m_seznam(seznam), m_zalozky(zalozky), m_otevri(std::move(otevri)), m_vysledek(vysledek) {}

// A list row is a position in the current tab's Polozky, not a catalogue index. Both steps are
// range-checked, so a missing row or an entry pointing past the catalogue gives -1.
int32_t PrikazyZaznamu::AktualniIndex() const {
    const TNFiltr& filtr = m_p.Db.Filtry[static_cast<size_t>(m_p.Db.Zalozka)];
    const int32_t radek = m_seznam.AktualniRadek();
    if (radek < 0 || radek >= static_cast<int32_t>(filtr.Polozky.size())) {
        return -1;
    }
    const int32_t index = filtr.Polozky[static_cast<size_t>(radek)].Index;
    return index >= 0 && index < m_p.Db.Pocet() ? index : -1;
}

bool PrikazyZaznamu::JeKosZobrazen() const {
    return m_p.Db.Zalozka == ZalozkaSmazane;
}

std::vector<int32_t> PrikazyZaznamu::Vybrane(bool vcetneAktualniho) const {
    const TNFiltr& filtr = m_p.Db.Filtry[static_cast<size_t>(m_p.Db.Zalozka)];
    std::vector<int32_t> radky = m_seznam.OznaceneRadky();
    if (vcetneAktualniho) {
        // The current row may be -1 or already marked; the range check below drops the first and
        // the unique step the second.
        radky.push_back(m_seznam.AktualniRadek());
    }
    std::vector<int32_t> indexy;
    for (const int32_t radek : radky) {
        if (radek < 0 || radek >= static_cast<int32_t>(filtr.Polozky.size())) {
            continue;
        }
        const int32_t index = filtr.Polozky[static_cast<size_t>(radek)].Index;
        if (index >= 0 && index < m_p.Db.Pocet()) {
            indexy.push_back(index);
        }
    }
    // unique removes only neighbouring repeats, so the sort must come first: 7, 3, 7 becomes 3, 7.
    std::sort(indexy.begin(), indexy.end());
    indexy.erase(std::unique(indexy.begin(), indexy.end()), indexy.end());
    return indexy;
}

void PrikazyZaznamu::NovyZaznam() {
    // The limit is tested before the kind page opens, so a full catalogue gets the message and no
    // page.
    if (m_p.Db.Pocet() >= TNMediaList::MaxZaznamu) {
        m_p.Zpravy().Zobraz(
            "Nelze přidat další záznam, databáze je plná!\nMaximální počet záznamů je " +
                std::to_string(TNMediaList::MaxZaznamu) +
                ".\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu.",
            "Nelze přidat další záznam", TNIkona::Informace, TNTlacitka::OK);
        return;
    }
    // Zero lies outside the accepted kinds 1 to 3, so a page that sets no kind leads to no editor.
    m_vysledek.DruhZaznamu = 0;
    m_otevri(stranka::PridatZaznam, 0, 0);
    const int32_t typ = m_vysledek.DruhZaznamu;
    if (typ >= TypAudio && typ <= TypKniha) {
        NovyZaznamPrimo(typ);
    }
}

void PrikazyZaznamu::NovyZaznamPrimo(int32_t typ) {
    OtevriEditor(-1, typ);
}

void PrikazyZaznamu::Upravit() {
    const int32_t index = AktualniIndex();
    if (index >= 0) {
        OtevriEditor(index, m_p.Db.Zaznamy[static_cast<size_t>(index)].Typ);
    }
}

// An index of -1 asks for a new record, any other edits that one. Unless the page sets
// ZaznamUlozen, the list is left as it was. With 10 records, a saved new one makes the count 11
// and index 10 is shown.
void PrikazyZaznamu::OtevriEditor(int32_t index, int32_t typ) {
    m_vysledek.ZaznamUlozen = false;
    const int32_t pocet = m_p.Db.Pocet();
    m_otevri(stranka::ZaznamAudioVideoKniha, index, typ);
    if (m_vysledek.ZaznamUlozen) {
        // A new record is the one appended last; the user sees it selected in its tab.
        m_zalozky.PouzijSloupce(index >= 0 && index < pocet ? index : m_p.Db.Pocet() - 1);
    }
}

void PrikazyZaznamu::PujcitVratit() {
    const int32_t index = AktualniIndex();
    if (index < 0) {
        return;
    }
    const TNMediaItem& z = m_p.Db.Zaznamy[static_cast<size_t>(index)];
    // A loan id goes to the page only when the record is lent and has one; otherwise -1 goes with
    // the record's index.
    const int32_t idPujcky = z.Pujceno && z.IDPujcky >= 0 ? z.IDPujcky : -1;
    m_otevri(stranka::Pujcka, idPujcky, index);
    // The record's lent mark may have changed, and with it its place in the loan filter.
    m_zalozky.ZobrazZalozku(m_p.Db.Zalozka, index);
}

void PrikazyZaznamu::PrehledPujcek() {
    // Taken before the page opens so the same record can be made current afterwards; with -1 no
    // row is asked for.
    const int32_t index = AktualniIndex();
    m_otevri(stranka::Pujcky, 0, 0);
    // Loans returned or removed there change the records' lent marks.
    m_zalozky.ZobrazZalozku(m_p.Db.Zalozka, index);
}

void PrikazyZaznamu::Duplikovat() {
    const int32_t index = AktualniIndex();
    if (index < 0) {
        m_p.Zpravy().Chyba("Není vybrána položka k duplikaci!");
        return;
    }
    // This check comes before Duplikuj, so a record failing it leaves the catalogue untouched.
    if (!m_p.Db.Zaznamy[static_cast<size_t>(index)].CastCitelna()) {
        const TNZprava z = ZpravaZmenenehoSouboru(m_p.Db.SouborDatabaze.Utf8());
        m_p.Zpravy().Zobraz(z.Text, z.Titulek, TNIkona::Chyba, TNTlacitka::OK);
        return;
    }
    if (!m_p.Db.Duplikuj(index).Zmeneno) {
        m_p.Zpravy().Chyba(
            "Došlo k chybě při přidávání nové položky!\nProgram nemá pravděpodobně dostatek paměti pro "
            "svou "
            "práci.\nUkončete některé programy a opakujte akci. Případně restartujte počítač.");
        return;
    }
    m_zalozky.ZobrazZalozku(m_p.Db.Zalozka);
}

// In the bin tab the records are removed for good, and only after a Yes; in other tabs they move
// to the bin without a question.
void PrikazyZaznamu::Vymazat() {
    const std::vector<int32_t> indexy = Vybrane(true);
    if (indexy.empty()) {
        m_p.Zpravy().Chyba("Není vybrána žádná položka k označení!");
        return;
    }
    if (JeKosZobrazen()) {
        if (m_p.Zpravy().Zobraz("Přejete si trvale odstranit vybrané položky?", "Vymazání", TNIkona::Otaznik,
                                TNTlacitka::AnoNe) != TNOdpoved::Ano) {
            return;
        }
        // Created after the answer and destroyed with this branch, before the list is shown again.
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Db.OdstranTrvale(indexy);
    } else {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Db.PresunDoKose(indexy);
    }
    m_zalozky.ZobrazZalozku(m_p.Db.Zalozka);
}

void PrikazyZaznamu::Obnovit() {
    if (!JeKosZobrazen()) {
        m_p.Zpravy().Chyba("Položky lze obnovovat pouze ze záložky Smazané!");
        return;
    }
    const std::vector<int32_t> indexy = Vybrane(true);
    if (indexy.empty()) {
        m_p.Zpravy().Chyba("Není vybrána žádná položka k obnovení!");
        return;
    }
    {
        // The block ends the hourglass before the tab is rebuilt.
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Db.ObnovZKose(indexy);
    }
    m_zalozky.ZobrazZalozku(m_p.Db.Zalozka);
}

}  // namespace diskotar
