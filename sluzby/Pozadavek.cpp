/*
 * Makes one GET with a TNWeb of its own per call; the transfer's result code is dropped, so
 * callers judge by Text.
 */
#include "sluzby/Pozadavek.h"

#include <utility>

namespace diskotar {

TNOdpovedSluzby PosliPozadavek(const std::string& adresa, const TNProxy& proxy,
                               const std::atomic<bool>* preruseni) {
    TNWeb web;
    web.Proxy = proxy;
    web.Preruseni = preruseni;
    (void)web.Posli(adresa, true);
    return {std::move(web.Odpoved), std::move(web.Polozky)};
}

}  // namespace diskotar
