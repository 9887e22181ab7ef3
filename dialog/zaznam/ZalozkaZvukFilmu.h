#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

class QWidget;

namespace diskotar {

class SeznamCiselniku;
struct TNKontextEditoru;

// The film's tab "Zvuk": the check lists of audio languages, subtitles and DVD
// regions, each with the button that edits its code list in a nested dialog.
class ZalozkaZvukFilmu : public QObject {
    Q_OBJECT
public:
    ZalozkaZvukFilmu(TNKontextEditoru& k, QWidget* tabZvuk);

    // Lists and checks all three (VypisSeznam.../Zaskrtej... of each).
    void Zobraz();

    void btn15VideoUpravitZvukyClick();
    void btn15VideoUpravitTitulkyClick();
    void btn15VideoUpravitRegionyClick();

private:
    void Uprav(const char* stranka, SeznamCiselniku& seznam);

    TNKontextEditoru& m_k;
    // What a check list of a record without a video part writes to: nothing that stays.
    std::vector<int32_t> m_zadne;
    SeznamCiselniku* m_zvuky;
    SeznamCiselniku* m_titulky;
    SeznamCiselniku* m_regiony;
};

}  // namespace diskotar
