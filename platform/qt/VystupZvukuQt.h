#pragma once

#include <QByteArray>
#include <memory>

#include "platform/Wav.h"

class QThread;

namespace diskotar {

class PrehravacZvuku;

// Plays PCM from memory through the default audio output, on a thread of its own with a
// Qt event loop, so neither the caller nor the window ever waits for the sound system.
// A new sound cuts the one still playing. No device, a format the device refuses or any
// error of the sound system means silence: nothing is reported and nothing fails.
class VystupZvukuQt {
public:
    VystupZvukuQt();
    ~VystupZvukuQt();  // cuts the sound and ends the thread
    VystupZvukuQt(const VystupZvukuQt&) = delete;
    VystupZvukuQt& operator=(const VystupZvukuQt&) = delete;

    // Callable from any thread; returns at once. The samples are shared, not copied.
    void Prehraj(const TNFormatWav& format, const QByteArray& pcm);

private:
    std::unique_ptr<QThread> m_vlakno;
    PrehravacZvuku* m_prehravac;  // lives in m_vlakno, deleted when it finishes
};

}  // namespace diskotar
