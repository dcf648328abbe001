#include "platform/speech.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTextToSpeech>
#include <QTimer>

namespace {

bool g_recording = false;

// The speech log (QUILLFEN_SPEECH_LOG): the variable is read at every line,
// so a run, or a test, can switch it on and off.
void logSpeech(const QString& line)
{
    const QString path = qEnvironmentVariable("QUILLFEN_SPEECH_LOG");
    static QFile file;
    static QString refused;  // told once
    if (path.isEmpty()) {
        file.close();
        return;
    }
    if (!file.isOpen() || file.fileName() != path) {
        file.close();
        file.setFileName(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            if (refused != path) qWarning("speech log: cannot write %s", qPrintable(path));
            refused = path;
            return;
        }
    }
    file.write(line.toUtf8() + '\n');
    file.flush();
}

QString logged(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        default: out += c;
        }
    }
    return out;
}

// The voice and the queue of texts waiting for it. QTextToSpeech says one
// text at a time and a new say() cuts off the old one, so the next text is
// handed over only when the voice reports it is ready again.
class Voice : public QObject {
public:
    static Voice& instance()
    {
        static Voice* voice = new Voice;  // lives to the end of the run
        return *voice;
    }

    void speak(const QString& text, bool interrupt)
    {
        if (!engine()) return;
        if (interrupt) {
            m_queue.clear();
            m_queue.append(text);
            if (m_busy || m_tts->state() == QTextToSpeech::Speaking || m_tts->state() == QTextToSpeech::Paused) {
                m_tts->stop();
                // If the voice went quiet at once, go on now; otherwise its
                // return to Ready hands over the new text.
                if (!m_queue.isEmpty() && m_tts->state() != QTextToSpeech::Speaking) {
                    m_busy = false;
                    feed();
                }
            } else {
                feed();
            }
            return;
        }
        m_queue.append(text);
        if (!m_busy) feed();
    }

    void stop()
    {
        m_queue.clear();
        if (!m_tts) return;
        if (m_busy || m_tts->state() != QTextToSpeech::Ready) m_tts->stop();
        // A voice still winding down reports Ready when it is quiet; until
        // then a new text waits in the queue rather than cutting in.
        m_busy = m_tts->state() == QTextToSpeech::Speaking || m_tts->state() == QTextToSpeech::Paused;
    }

    bool speaking() const
    {
        if (!m_tts) return false;
        return m_busy || !m_queue.isEmpty() || m_tts->state() == QTextToSpeech::Speaking;
    }

private:
    Voice() = default;

    QTextToSpeech* engine()
    {
        if (m_tts) return m_tts;
        if (m_failed || !QCoreApplication::instance()) return nullptr;
        m_failed = true;  // until proven otherwise
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) return nullptr;
        QTextToSpeech* tts = engines.contains(QStringLiteral("flite"))
            ? new QTextToSpeech(QStringLiteral("flite"), this)
            : new QTextToSpeech(this);
        if (tts->state() == QTextToSpeech::Error) {
            delete tts;
            return nullptr;
        }
        m_failed = false;
        m_tts = tts;
        connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            switch (state) {
            case QTextToSpeech::Speaking:
                m_started = true;
                break;
            case QTextToSpeech::Ready:
                m_busy = false;
                feed();
                break;
            case QTextToSpeech::Error:
                // Give up on this text, try the next one.
                m_busy = false;
                QTimer::singleShot(0, this, [this] { feed(); });
                break;
            case QTextToSpeech::Paused:
                break;
            }
        });
        return m_tts;
    }

    void feed()
    {
        if (!m_tts || m_busy) return;
        while (!m_queue.isEmpty()) {
            const QString text = m_queue.takeFirst();
            if (text.trimmed().isEmpty()) continue;
            m_busy = true;
            m_started = false;
            const int ticket = ++m_ticket;
            m_tts->say(text);
            // A voice that never starts must not hold up the queue for good.
            QTimer::singleShot(5000, this, [this, ticket] {
                if (ticket == m_ticket && m_busy && !m_started && m_tts->state() != QTextToSpeech::Speaking) {
                    m_busy = false;
                    feed();
                }
            });
            return;
        }
    }

    QPointer<QTextToSpeech> m_tts;
    QStringList m_queue;
    bool m_busy = false;     // a text has been handed to the voice and has not ended
    bool m_started = false;  // the voice reported Speaking for the current text
    bool m_failed = false;
    int m_ticket = 0;
};

}  // namespace

void Speech::speak(const QString& text, bool interrupt)
{
    logSpeech((interrupt ? QLatin1String("interrupt\t") : QLatin1String("say\t")) + logged(text));
    if (g_recording) {
        if (interrupt) recorded().append(QStringLiteral("<interrupt>"));
        recorded().append(text);
        return;
    }
    Voice::instance().speak(text, interrupt);
}

void Speech::stop()
{
    logSpeech(QStringLiteral("stop"));
    if (g_recording) {
        recorded().append(QStringLiteral("<stop>"));
        return;
    }
    Voice::instance().stop();
}

bool Speech::isSpeaking()
{
    if (g_recording) return false;
    return Voice::instance().speaking();
}

void Speech::setRecording(bool on) { g_recording = on; }
bool Speech::recording() { return g_recording; }

QStringList& Speech::recorded()
{
    static QStringList list;
    return list;
}
