#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

class QListWidget;

namespace diskotar {

class TNCiselnik;

// A check list over a code list: every entry in the list's order, checked when the
// record holds its ID. Each check or uncheck replaces the record's IDs by those of all
// checked entries, in list order. IDs that no entry has any more are neither shown
// nor kept once the user changes a check.
class SeznamCiselniku : public QObject {
    Q_OBJECT
public:
    // ciselnik gives the entries; idZaznamu the record's ID list, asked for anew each
    // time, since the working record's kind part may be replaced between calls.
    SeznamCiselniku(QListWidget& seznam, std::function<const TNCiselnik&()> ciselnik,
                    std::function<std::vector<int32_t>&()> idZaznamu);

    // Lists every entry unchecked with the first one current, then checks the
    // record's (VypisSeznam... and Zaskrtej... together).
    void Vypis();
    // The record's IDs from the checks (ZaskrtejPodle...Chlistu).
    void UlozZaskrtnuti();

    QListWidget& Seznam() const { return m_seznam; }

private:
    QListWidget& m_seznam;
    std::function<const TNCiselnik&()> m_ciselnik;
    std::function<std::vector<int32_t>&()> m_id;
};

}  // namespace diskotar
