/*
 * Lets the user write a recommendation and sends it as a request to a script on the configured
 * server. Aktivuj fills the boxes from the settings, and Uloz hands over to
 * OdesliDoporucujiciEmail, which checks both addresses and the text, stores them, and then builds
 * and sends the request. The first failed check stops the work with the focus in the box
 * concerned. Uloz returns true only when the request itself succeeded.
 */
#include "dialog/volby/StrankaDoporucitProgram.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "core/TNCommon.h"
#include "dialog/Formular.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/volby/Informace.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "online/TNWeb.h"
#include "platform/IZpravy.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"
#include "sluzby/Sluzby.h"

namespace diskotar {

namespace {

using namespace formular;

constexpr int PoleX = 112;
constexpr int SirkaPole = 361;
// The text travels in the query string; a long letter is no recommendation.
constexpr int MaxTextu = 2000;
// The shortest accepted text in characters; the error message repeats the number as plain text, so
// the two must change together.
constexpr size_t NejkratsiText = 20;

}  // namespace

StrankaDoporucitProgram::StrankaDoporucitProgram(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pDoporucitProgram");
    auto* panel = informace::Odstavec(
        this,
        "Líbí se Vám Kavilon Diskotar? Instalační soubor programu je zdarma a smíte jej volně šířit: "
        "předejte jej svým známým, třeba na CD nebo flash disku, nebo jim pošlete doporučení s adresou, "
        "odkud si program mohou stáhnout.",
        8, 8, 465, 48);
    panel->setObjectName("panel13Informace");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setMargin(4);

    Popisek(this, "Váš e-mail:", 8, 70, 100);
    m_edit13VasEmail = Edit(this, "edit13VasEmail", PoleX, 68, SirkaPole);
    Popisek(this, "E-mail známého:", 8, 98, 100);
    m_edit13EmailZnameho = Edit(this, "edit13EmailZnameho", PoleX, 96, SirkaPole);
    Popisek(this, "Text zprávy:", 8, 126, 100);
    m_memo13Text = Memo(this, "memo13Text", PoleX, 124, SirkaPole, 200, MaxTextu);
    m_btn13VychoziText =
        Tlacitko(this, "btn13VychoziText", "Vložit výchozí text doporučení", PoleX, 334, 220);
    connect(m_btn13VychoziText, &QPushButton::clicked, this, &StrankaDoporucitProgram::btn13VychoziTextClick);
}

TNNadpisyStranky StrankaDoporucitProgram::Nadpisy(int32_t, int32_t) const {
    return {Qs("Doporučit program známému"), Qs("Doporučit program známému"),
            Qs("Zde můžete snadno a rychle doporučit Kavilon Diskotar")};
}

void StrankaDoporucitProgram::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitTitulek = Qs("Odeslat");
}

void StrankaDoporucitProgram::Aktivuj() {
    const TNSetup& setup = Prostredi().Setup;
    // The boxes are refilled at each activation, so text typed but not yet stored by a send
    // attempt is replaced by the saved values.
    ZobrazText(*m_edit13VasEmail, setup.Vrat(nastaveni::EmailDoporucujiciho));
    ZobrazText(*m_edit13EmailZnameho, setup.Vrat(nastaveni::EmailZnameho));
    NastavTextMemo(*m_memo13Text, setup.Vrat(nastaveni::TextDoporuceni));
    m_edit13VasEmail->setFocus();
}

void StrankaDoporucitProgram::btn13VychoziTextClick() {
    // Only the box changes here; the stored text is kept until the user sends. The default is held
    // as UTF-8 and is converted to the program's own string first.
    NastavTextMemo(*m_memo13Text, TNString::ZUtf8(nastaveni::TextDoporuceni.Vychozi));
}

bool StrankaDoporucitProgram::Uloz() {
    return OdesliDoporucujiciEmail();
}

bool StrankaDoporucitProgram::OdesliDoporucujiciEmail() {
    IZpravy& zpravy = Prostredi().Zpravy;
    const TNString odesilatel = TextPole(*m_edit13VasEmail);
    // Only a result of 1 means a valid address. The verifier gets the message interface, so this
    // page adds no message of its own and just returns to the box.
    if (TNCommon::OverEmail(&odesilatel, &zpravy) != 1) {
        m_edit13VasEmail->setFocus();
        return false;
    }
    const TNString znamy = TextPole(*m_edit13EmailZnameho);
    if (TNCommon::OverEmail(&znamy, &zpravy) != 1) {
        m_edit13EmailZnameho->setFocus();
        return false;
    }
    // Windows-1250 has one byte for every character, so the bytes count the characters.
    TNString text = TextMemo(*m_memo13Text);
    // A text of 19 characters is refused and one of 20 passes. The length is cast to match the
    // unsigned limit.
    if (static_cast<size_t>(text.Delka()) < NejkratsiText) {
        zpravy.Chyba("Text zprávy musí být nejméně 20 znaků dlouhý.");
        m_memo13Text->setFocus();
        return false;
    }
    TNSetup& setup = Prostredi().Setup;
    // Storing comes after all the checks but before the sending, so refused input never reaches
    // the settings, while a failed transfer does not cost the user the letter.
    setup.Nastav(nastaveni::EmailDoporucujiciho, odesilatel);
    setup.Nastav(nastaveni::EmailZnameho, znamy);
    setup.Nastav(nastaveni::TextDoporuceni, text);

    // The accents are removed only after the text was stored: the settings keep "Příklad" while
    // the request carries "Priklad". Moving this line up would put the stripped text into the box
    // next time.
    text.OdstranDiakritiku();
    // The installation number comes from a callback that may be unset; -1 is then sent in its
    // place.
    const int32_t idInstalace = Prostredi().IDInstalace ? Prostredi().IDInstalace() : -1;
    const std::string id = std::to_string(idInstalace);
    const TNNastaveniSluzby sluzby = NastaveniSluzby(setup);
    // An empty base address means no server is configured, so there is nothing to build the
    // request from and the page reports failure.
    if (sluzby.Zaklad.empty()) {
        // What was typed is kept above, so nothing is lost while the server is being set.
        zpravy.Zobraz(TextBezServeru, TitulekBezServeru, TNIkona::Informace, TNTlacitka::OK);
        return false;
    }
    // Every value is form-encoded by AdresaSkriptu, so no text can add or change a key.
    const std::string url = AdresaSkriptu(sluzby.Zaklad, "odeslat-doporuceni.php",
                                          {{"idinst", id},
                                           {"email", odesilatel.Pohled()},
                                           {"email_prijemce", znamy.Pohled()},
                                           {"zprava", text.Pohled()}});
    // The call needs somewhere to put the reply, but the outcome is judged by its return code
    // alone: 1 counts as sent, anything else as failure.
    std::string odpoved;
    return TfrmMain_HttpReturn(url, sluzby.Proxy, Prostredi().PresypaciHodiny, &zpravy, odpoved) == 1;
}

}  // namespace diskotar
