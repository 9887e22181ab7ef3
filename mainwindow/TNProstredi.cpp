/*
 * Sets up what the program needs before its main window: the platform services, the look of the
 * windows and the long-lived model objects. PlatformaQt owns the registry and protection services
 * and lends pointers to them in a TNPlatforma, which the caller completes and hands to
 * TNProstredi.
 */
#include "mainwindow/TNProstredi.h"

#include <QApplication>
#include <QFont>

#include "platform/IZpravy.h"
#include "platform/OchranaDatSodium.h"
#include "platform/qt/PrekladQt.h"
#include "platform/qt/Prohlizec.h"
#include "platform/qt/RegistrQt.h"

namespace diskotar {

PlatformaQt::PlatformaQt(IZpravy& zpravy, std::filesystem::path slozkaProgramu)
    : m_zpravy(zpravy),
      m_slozkaProgramu(std::move(slozkaProgramu)),
      m_registr(std::make_unique<RegistrQt>()),
      m_ochrana(std::make_unique<OchranaDatSodium>(SlozkaKonfiguraceQt())) {}

// Defined here because unique_ptr needs the complete service types, which the header only
// declares.
PlatformaQt::~PlatformaQt() = default;

// Dialogy, Hodiny and OtevriAdresu stay empty here.
TNPlatforma PlatformaQt::Platforma() const {
    TNPlatforma platforma;
    platforma.Zpravy = &m_zpravy;
    platforma.Registr = m_registr.get();
    platforma.Ochrana = m_ochrana.get();
    platforma.SlozkaProgramu = m_slozkaProgramu;
    platforma.SlozkaAplikacnichDat = SlozkaAplikacnichDatQt();
    return platforma;
}

void NastavVzhledQt(QApplication& aplikace) {
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    QApplication::setFont(pismo);
    NactiCeskyPrekladQt(aplikace);
}

// The parameter is moved away first, so the later members read the member Platforma, which must
// stay declared before them. Zpravy must not be null, since the last initializer dereferences it.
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
    // A negative index means that no account is current.
    if (Uzivatele.AktualniUzivatel() < 0) {
        return {};
    }
    return Uzivatele.JmenoAktualniho().Utf8();
}

bool TNProstredi::OtevriWebovouStranku(const std::string& adresa, bool sReferentem) const {
    return Platforma.OtevriAdresu
               ? Platforma.OtevriAdresu(AdresaSReferentem(adresa, sReferentem, Slozky.Referent()))
               : false;
}

}  // namespace diskotar
