#pragma once

#include <optional>

#include "platform/IDialogySouboru.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

class TNSetup;

// Which remembered folder a dialog starts in: data files (database, contacts) or backups.
enum class TNDruhDialogu { DatovySoubor, Zaloha };

// The save and open dialogs that remember their folders: a dialog starts in the
// remembered folder of its kind (SaveDir / OpenDir, SaveZalohyDir / OpenZalohyDir)
// when that is set, and a confirmed choice stores the chosen file's folder back. A backup
// dialog whose own folder is not set yet starts where the other backup dialog was last
// used, and then in the dotaz's PocatecniSlozka (the callers give the data folder).
std::optional<TNVybranySoubor> UlozitJakoDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                                TNDotazNaSoubor dotaz, TNDruhDialogu druh);
std::optional<TNVybranySoubor> OtevritDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                             TNDotazNaSoubor dotaz, TNDruhDialogu druh);
// The same with a folder of its own (ObalyOpenDir for the pictures of covers).
std::optional<TNVybranySoubor> OtevritDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                             TNDotazNaSoubor dotaz, const KlicTextu& slozka);

}  // namespace diskotar
