/*
 * Builds the process-wide objects in the order of their declaration and offers two helpers on top
 * of them. Platforma comes first because the later members read its folders and services, and Db
 * precedes Databaze, which takes it.
 */
#include "mainwindow/TNProstredi.h"

#include "platform/IZpravy.h"
#include "platform/qt/Prohlizec.h"

namespace diskotar {

TNProstredi::TNProstredi(TNPlatforma platforma)
    : Platforma(std::move(platforma)),
      Common(Platforma.SlozkaProgramu),
      Slozky(Platforma.SlozkaProgramu, Platforma.SlozkaAplikacnichDat),
      Setup(Platforma.Zpravy, Platforma.Ochrana),
      Uzivatele(Platforma.Zpravy, Platforma.Ochrana),
      HodnotyKontaktu_(Setup, Slozky, Uzivatele),
      Kontakty(Common, HodnotyKontaktu_, Platforma.Zpravy),
      Db(Common),
      HodnotyDatabaze_(Setup, Slozky, Uzivatele),
      Databaze(Db, HodnotyDatabaze_, *Platforma.Zpravy) {}

std::string TNProstredi::JmenoUzivatele() const {
    // A negative index means that there is no current user.
    if (Uzivatele.AktualniUzivatel() < 0) {
        return {};
    }
    return Uzivatele.JmenoAktualniho().Utf8();
}

bool TNProstredi::OtevriWebovouStranku(const std::string& adresa, bool sReferentem) const {
    // Without an opener the result is false, as for a refused address.
    return Platforma.OtevriAdresu
               ? Platforma.OtevriAdresu(AdresaSReferentem(adresa, sReferentem, Slozky.Referent()))
               : false;
}

}  // namespace diskotar
