#pragma once

#include <cstdint>
#include <vector>

#include "mainwindow/OtevreniStranky.h"

namespace diskotar {

class PrikazyZalozek;
class SeznamZaznamu;
class TNProstredi;
struct TNVysledekDialogu;

// The commands on the records of the list: add (through the kind page or directly),
// edit, duplicate, move to the bin or remove for good, and restore from the bin.
class PrikazyZaznamu {
public:
    PrikazyZaznamu(TNProstredi& p, const SeznamZaznamu& seznam, PrikazyZalozek& zalozky,
                   OtevreniStranky otevri, TNVysledekDialogu& vysledek);

    void NovyZaznam();
    // typ: 1 audio, 2 video, 3 book.
    void NovyZaznamPrimo(int32_t typ);
    void Upravit();
    void Duplikovat();
    void Vymazat();
    void Obnovit();
    // "Půjčit / Vrátit": the current record's open loan, or a new loan of it.
    void PujcitVratit();
    // "Přehled půjček": the loans overview, then the list as the loans left it.
    void PrehledPujcek();
    // "Vytisknout kartu záznamu...": the print preview of the current record's card.
    void VytisknoutKartu();

    // The catalogue index of the list's current record, -1 when none.
    int32_t AktualniIndex() const;
    bool JeVybranZaznam() const { return AktualniIndex() >= 0; }
    bool JeKosZobrazen() const;

private:
    // The catalogue indexes of the marked rows, with the current one when asked,
    // ascending and without repeats.
    std::vector<int32_t> Vybrane(bool vcetneAktualniho) const;
    void OtevriEditor(int32_t index, int32_t typ);

    TNProstredi& m_p;
    const SeznamZaznamu& m_seznam;
    PrikazyZalozek& m_zalozky;
    OtevreniStranky m_otevri;
    TNVysledekDialogu& m_vysledek;
};

}  // namespace diskotar
