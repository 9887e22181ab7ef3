#pragma once

#include <memory>

class QObject;

namespace diskotar {

class TNPracovnik;
class TNVyhledavani;

// The window's workers that a user waits for, started with the window and stopped before
// anything their results are queued to goes away. Every result comes back as a queued call
// on the window's thread and is dropped once the window is gone.
class PracovniciOkna {
public:
    explicit PracovniciOkna(QObject& okno);
    ~PracovniciOkna();
    PracovniciOkna(const PracovniciOkna&) = delete;
    PracovniciOkna& operator=(const PracovniciOkna&) = delete;

    void Spust();
    void Ukonci();

    // The record lookup of the editor.
    TNVyhledavani& Vyhledavani() { return *m_vyhledavani; }

private:
    std::unique_ptr<TNPracovnik> m_pracovnik;
    std::unique_ptr<TNVyhledavani> m_vyhledavani;
};

}  // namespace diskotar
