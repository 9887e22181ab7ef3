#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QLineEdit;

namespace diskotar {

class IZpravy;

// A numeric field of a sub-list. Every change stores the value of the text's digits,
// whatever else was typed. The file holds some of these numbers narrowly (a track's
// minutes in one byte, a chapter's pages in two); leaving such a field with a larger
// value tells the user the largest value, sets it and returns the focus, so that the
// field, the element and the message agree and nothing is cut down silently.
class CisloPodseznamu : public QObject {
    Q_OBJECT
public:
    struct Definice {
        const char* Polozka;  // the field's name in the messages
        int64_t MaxUlozeni;   // the largest value the file holds
        int Cislic = 6;
        bool Sekundy = false;  // 0 to 59, shown with two digits
    };

    CisloPodseznamu(QLineEdit& pole, const Definice& definice, IZpravy& zpravy);

    // Shows a value without storing it anywhere.
    void Zobraz(int64_t hodnota);
    // The value of the field's digits.
    int64_t Hodnota() const;
    // The leaving step: false when the focus went back to the field.
    bool Opust();

    // After every change, with the value saturated to what the record's int32 holds.
    std::function<void(int32_t)> PriZmene;

    QLineEdit& Pole() const { return m_pole; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Zmena();

    QLineEdit& m_pole;
    const Definice m_definice;
    IZpravy& m_zpravy;
    bool m_zobrazuje = false;
};

}  // namespace diskotar
