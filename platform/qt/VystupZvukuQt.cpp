#include "platform/qt/VystupZvukuQt.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QThread>
#include <bit>

namespace diskotar {

// The part that lives in the output thread: the audio sink must be created, fed and
// destroyed by the thread whose event loop serves it.
class PrehravacZvuku final : public QObject {
public:
    void Prehraj(const TNFormatWav& format, QByteArray pcm) {
        Utis();
        const QAudioDevice zarizeni = QMediaDevices::defaultAudioOutput();
        if (zarizeni.isNull()) {
            return;
        }
        QAudioFormat formatQt;
        formatQt.setSampleRate(static_cast<int>(format.Vzorkovani));
        formatQt.setChannelCount(format.Kanaly);
        formatQt.setSampleFormat(format.Bity == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!zarizeni.isFormatSupported(formatQt)) {
            return;
        }
        if constexpr (std::endian::native == std::endian::big) {
            // The file holds little-endian samples; the sink takes them in the machine's order.
            if (format.Bity == 16) {
                char* b = pcm.data();
                for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) {
                    std::swap(b[i], b[i + 1]);
                }
            }
        }
        m_zdroj = new QBuffer(this);
        m_zdroj->setData(pcm);
        m_zdroj->open(QIODevice::ReadOnly);
        m_vystup = new QAudioSink(zarizeni, formatQt, this);
        connect(m_vystup, &QAudioSink::stateChanged, this, [this](QAudio::State stav) {
            // Idle: the buffer has run out; Stopped: the sound system gave up.
            if (stav == QAudio::IdleState || stav == QAudio::StoppedState) {
                Utis();
            }
        });
        m_vystup->start(m_zdroj);
        if (m_vystup && m_vystup->error() != QAudio::NoError) {
            Utis();
        }
    }

private:
    void Utis() {
        if (m_vystup) {
            // No more state reports: stopping on purpose is not an event to handle.
            disconnect(m_vystup, nullptr, this, nullptr);
            m_vystup->stop();
            m_vystup->deleteLater();
            m_vystup = nullptr;
        }
        if (m_zdroj) {
            m_zdroj->deleteLater();
            m_zdroj = nullptr;
        }
    }

    QAudioSink* m_vystup = nullptr;
    QBuffer* m_zdroj = nullptr;
};

VystupZvukuQt::VystupZvukuQt() : m_vlakno(std::make_unique<QThread>()), m_prehravac(new PrehravacZvuku) {
    m_vlakno->setObjectName(QStringLiteral("VystupZvuku"));
    m_prehravac->moveToThread(m_vlakno.get());
    QObject::connect(m_vlakno.get(), &QThread::finished, m_prehravac, &QObject::deleteLater);
    m_vlakno->start();
}

VystupZvukuQt::~VystupZvukuQt() {
    m_vlakno->quit();
    m_vlakno->wait();
}

void VystupZvukuQt::Prehraj(const TNFormatWav& format, const QByteArray& pcm) {
    PrehravacZvuku* prehravac = m_prehravac;
    QMetaObject::invokeMethod(
        prehravac, [prehravac, format, pcm] { prehravac->Prehraj(format, pcm); }, Qt::QueuedConnection);
}

}  // namespace diskotar
