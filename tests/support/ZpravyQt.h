#pragma once

#include <QTest>

#include "tests/support/ZaznamZprav.h"

// Qt Test's report of a message check: QCOMPARE(zpravy.Zpravy()[0], OcekavanaZprava(...))
// prints both messages when they differ (found by argument-dependent lookup).
namespace diskotar::test {

inline char* toString(const ZaznamZprav::Zprava& zprava) {
    return qstrdup(Popis(zprava).c_str());
}

inline char* toString(const OcekavanaZprava& ocekavana) {
    return qstrdup(Popis(ocekavana).c_str());
}

}  // namespace diskotar::test
