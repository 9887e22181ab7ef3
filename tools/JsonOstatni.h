#pragma once

#include <nlohmann/json.hpp>

#include "contacts/TNKontakty.h"
#include "online/TNUpdate.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"

namespace diskotar::nastroj {

// The address book and the settings as JSON documents (texts UTF-8, keys the
// model's field names; tools/README-json.md describes them). Passwords never leave
// the model: a password setting says only whether it is set.
nlohmann::ordered_json KontaktyNaJson(const TNKontakty& kontakty);
nlohmann::ordered_json NastaveniNaJson(const TNSetup& nastaveni);
nlohmann::ordered_json UzivateleNaJson(const TNUzivatele& uzivatele);
nlohmann::ordered_json AktualizaceNaJson(const TNUpdate& aktualizace);

}  // namespace diskotar::nastroj
