#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QObject>
#include <vector>

#include "catalogue/TNMediaObal.h"

namespace diskotar {

class TNDatabaze;
class TNMediaItem;

// The previews of first covers at one size (40 pixels for the list, 135 for the
// preview panel), made from the stored thumbnail the first time they are needed and
// kept in a bounded cache. A preview that cannot be made is remembered as missing, so
// a damaged thumbnail is reported once and not on every repaint.
class PrehledyObalu : public QObject {
public:
    PrehledyObalu(int velikost, int kapacitaKB, QObject* rodic = nullptr);

    // Without a database no previews are made.
    void NastavDatabazi(TNDatabaze* databaze);
    // The preview of the record's first cover; nullptr when the record has no cover
    // thumbnail or the thumbnail cannot be decoded. While painting (vKresleni) no
    // message may be shown, so a failure is reported just after the paint.
    const QImage* Prehled(const TNMediaItem& zaznam, bool vKresleni);
    // Forgets every preview (another database, or covers edited in place).
    void Vymaz();
    int Velikost() const { return m_velikost; }

private:
    // Record ID, cover file and name, and a digest of the thumbnail bytes: a cover
    // replaced under the same name gets a new preview.
    struct Klic {
        int32_t ID = 0;
        QByteArray Soubor;
        QByteArray Nazev;
        size_t Otisk = 0;
        friend bool operator==(const Klic&, const Klic&) = default;
        friend size_t qHash(const Klic& k, size_t seed = 0) noexcept {
            return qHashMulti(seed, k.ID, k.Soubor, k.Nazev, k.Otisk);
        }
    };

    void OhlasChyby();

    int m_velikost;
    TNDatabaze* m_databaze = nullptr;
    QCache<Klic, QImage> m_cache;
    std::vector<TNMediaObal> m_chybne;
    bool m_ohlaseniNaplanovano = false;
};

}  // namespace diskotar
