#pragma once

#include <QIcon>

namespace diskotar {

// The pictures of the tool bar and the menus, drawn by the program so that they look
// the same on every desktop.
enum class TNIkonaNastroje {
    NovySoubor,
    Otevrit,
    Ulozit,
    Kopirovat,
    Vyjmout,
    Vlozit,
    Odstranit,
    NovyZaznam,
    Kontakty,
    Napoveda,
};

QIcon IkonaNastroje(TNIkonaNastroje ikona);

}  // namespace diskotar
