#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "online/TNWeb.h"
#include "online/TNWebData.h"

namespace diskotar {

// One answer of a service script: the text as received and its items.
struct TNOdpovedSluzby {
    std::string Text;  // empty when nothing came back
    TNWebData Polozky;
};

// The one way every service sends its GET of a full script address: the session, the
// automatic update, the lookup and the upload all take one, so a test hands them its own.
// preruseni, when set by another thread, ends the request at once (null: it runs its course).
using TNPozadavek = std::function<TNOdpovedSluzby(const std::string& adresa, const TNProxy& proxy,
                                                  const std::atomic<bool>* preruseni)>;

// The real request through TNWeb, parsing the answer's items.
[[nodiscard]] TNOdpovedSluzby PosliPozadavek(const std::string& adresa, const TNProxy& proxy,
                                             const std::atomic<bool>* preruseni);

// p when set, otherwise the real request.
[[nodiscard]] inline TNPozadavek NeboWeb(TNPozadavek p) {
    return p ? std::move(p) : TNPozadavek(&PosliPozadavek);
}

}  // namespace diskotar
