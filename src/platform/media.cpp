#include "platform/media.h"

#include "platform/background.h"
#include "platform/paths.h"

#include <QAudioOutput>
#include <QCameraDevice>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageReader>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <atomic>
#include <chrono>
#include <future>

namespace {
bool g_muted = false;

// The multimedia stack's set-up by prepareStack.
enum class Stack { NotBegun, Preparing, Ready };
std::atomic<Stack> g_stack{Stack::NotBegun};
}

void Media::setMuted(bool on) { g_muted = on; }
bool Media::muted() { return g_muted; }

QStringList& Media::played()
{
    static QStringList list;
    return list;
}

QString Media::resolve(const QString& file)
{
    if (file.isEmpty()) return file;
    if (QDir::isAbsolutePath(file)) return file;
    return QDir(Paths::appDir()).filePath(file);
}

QImage Media::readPicture(const QString& file, const QSize& bounds, PictureRead* read)
{
    auto tell = [read](PictureRead r) {
        if (read) *read = r;
    };
    QImageReader reader(file);
    if (!reader.canRead()) {
        tell(PictureRead::NotPicture);
        return QImage();
    }
    // The size its header gives: a large picture is decoded at the size it is
    // shown (a JPEG decodes scaled straight away), never whole and then shrunk.
    const QSize size = reader.size();
    if (size.isValid() && bounds.isValid() && (size.width() > bounds.width() || size.height() > bounds.height()))
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (!image.isNull()) {
        tell(PictureRead::Picture);
        return image;
    }
    // A picture whose pixels pass the reader's allocation limit is a picture
    // too large, not a file that holds none.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const bool tooLarge = size.isValid() && limit > 0 && qint64(size.width()) * size.height() * 4 > limit;
    tell(tooLarge ? PictureRead::TooLarge : PictureRead::Unreadable);
    return QImage();
}

bool Media::opensAsVideo(const QString& file, int waitMs)
{
    if (!QFileInfo(file).isFile()) return false;
    QMediaPlayer probe;
    QEventLoop loop;
    bool decided = false, opens = false;
    auto decide = [&](bool verdict) {
        if (decided) return;
        decided = true;
        opens = verdict;
        loop.quit();
    };
    QObject::connect(&probe, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia) decide(false);
        else if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) decide(probe.hasVideo());
    });
    QObject::connect(&probe, &QMediaPlayer::errorOccurred, &loop, [&] { decide(false); });
    QTimer::singleShot(waitMs, &loop, [&] { decide(false); });
    probe.setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    if (!decided && probe.mediaStatus() == QMediaPlayer::LoadedMedia) decide(probe.hasVideo());
    if (!decided && probe.mediaStatus() == QMediaPlayer::InvalidMedia) decide(false);
    if (!decided) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return opens;
}

bool Media::prepareStack()
{
    if (g_stack == Stack::NotBegun) {
        g_stack = Stack::Preparing;
        // The list of video devices asks the backend what is there: it loads
        // the backend and starts its device monitor, the part of a first
        // player's making that takes long. Both are the stack's own, kept for
        // the program's life and made once under its lock (a player made on
        // another thread meanwhile waits for them, and uses them after). The
        // backend's watch of the video devices is then this thread's: the
        // program uses no camera.
        std::future<void> done = background::beginAbandonable([] {
            QMediaDevices::videoInputs();
            g_stack = Stack::Ready;
        });
        // No thread for it: the player sets the stack up as it is made.
        if (done.wait_for(std::chrono::seconds(0)) == std::future_status::deferred) g_stack = Stack::NotBegun;
    }
    return g_stack == Stack::Preparing;
}

// ---------------------------------------------------------------------------
// SoundPlayer

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    if (m_player) m_player->stop();
}

bool SoundPlayer::play(const QString& file)
{
    const QString path = Media::resolve(file);
    const bool exists = !path.isEmpty() && QFileInfo(path).isFile();
    if (Media::muted()) {
        if (!file.isEmpty()) Media::played().append(file);
        return exists;
    }
    if (!exists) return false;
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_audio = new QAudioOutput(this);
        m_player->setAudioOutput(m_audio);
        // The player (and the multimedia stack behind it) is held only while it plays.
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) release();
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, &SoundPlayer::release);
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
    return true;
}

void SoundPlayer::stop() { release(); }

void SoundPlayer::release()
{
    if (!m_player) return;
    m_player->disconnect(this);
    m_player->stop();
    // Called from the player's own signals: it goes once they are delivered.
    m_player->deleteLater();
    m_audio->deleteLater();
    m_player = nullptr;
    m_audio = nullptr;
}

bool SoundPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

// ---------------------------------------------------------------------------
// MoviePlayer

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

MoviePlayer::~MoviePlayer()
{
    if (m_player) m_player->stop();
}

void MoviePlayer::setBorder(bool on)
{
    m_border = on;
    const int m = on ? 1 : 0;
    layout()->setContentsMargins(m, m, m, m);
    update();
}

void MoviePlayer::paintEvent(QPaintEvent*)
{
    if (!m_drawn) {
        m_drawn = true;
        if (m_pending) QTimer::singleShot(0, this, &MoviePlayer::startPendingSound);
    }
    // The video surface, when it shows, covers the inside; what is drawn here
    // is the frame, so that the area is there also for sound alone or when
    // nothing can be played.
    if (!m_border) return;
    QPainter g(this);
    g.setPen(borderColour());
    g.setBrush(Qt::NoBrush);
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MoviePlayer::ensurePlayer()
{
    if (m_player) return;
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    if (m_sound) {
        // A sound has nothing to show; its player goes once it is done.
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) releasePlayer();
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { releasePlayer(); });
        return;
    }
    m_video = new QVideoWidget(this);
    layout()->addWidget(m_video);
    m_player->setVideoOutput(m_video);
    // A sound-only movie shows no picture: the video surface appears only
    // once the media turns out to have one.
    m_video->hide();
    connect(m_player, &QMediaPlayer::hasVideoChanged, m_video, &QWidget::setVisible);
}

void MoviePlayer::releasePlayer()
{
    m_pending = false;
    if (!m_player) return;
    m_player->disconnect(this);
    m_player->stop();
    // Called from the player's own signals: it goes once they are delivered.
    m_player->deleteLater();
    m_audio->deleteLater();
    if (m_video) m_video->deleteLater();
    m_player = nullptr;
    m_audio = nullptr;
    m_video = nullptr;
}

void MoviePlayer::setMovie(const QString& file)
{
    m_movie = file;
    const QString path = Media::resolve(file);
    m_loaded = !path.isEmpty() && QFileInfo(path).isFile();
    if (Media::muted()) {
        if (m_autoPlay) play();
        return;
    }
    const bool sound = m_loaded && QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension)
                                       .name()
                                       .startsWith(QLatin1String("audio/"));
    // A player made for the other kind of file is not used for this one.
    if (m_player && (!m_loaded || sound != m_sound)) releasePlayer();
    m_pending = false;
    m_sound = sound;
    if (!m_loaded || m_sound) {
        if (m_loaded && m_autoPlay) play();
        return;
    }
    ensurePlayer();
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_video->setVisible(m_player->hasVideo());
    if (m_autoPlay) play();
}

void MoviePlayer::play()
{
    if (Media::muted()) {
        if (!m_movie.isEmpty()) Media::played().append(m_movie);
        return;
    }
    if (!m_loaded) return;
    if (m_player) {
        m_player->play();
        return;
    }
    if (m_sound && !m_pending) {
        m_pending = true;
        // Shown but not drawn yet (a window still opening): the sound starts
        // once the window is on the screen.
        if (m_drawn || !isVisible()) QTimer::singleShot(0, this, &MoviePlayer::startPendingSound);
    }
}

void MoviePlayer::startPendingSound()
{
    if (!m_pending || m_player) {
        if (m_stackWait) m_stackWait->stop();
        return;
    }
    if (Media::prepareStack()) {
        // Made now, the player would wait here for the set-up, and input
        // with it (the splash's Exit among it): it is made once that has
        // ended.
        if (!m_stackWait) {
            m_stackWait = new QTimer(this);
            m_stackWait->setInterval(20);
            connect(m_stackWait, &QTimer::timeout, this, &MoviePlayer::startPendingSound);
        }
        m_stackWait->start();
        return;
    }
    if (m_stackWait) m_stackWait->stop();
    m_pending = false;
    ensurePlayer();
    m_player->setSource(QUrl::fromLocalFile(Media::resolve(m_movie)));
    m_player->play();
}

void MoviePlayer::stop()
{
    m_pending = false;
    if (!m_player) return;
    if (m_sound)
        releasePlayer();
    else
        m_player->stop();
}

bool MoviePlayer::waitsForStack() const { return m_pending && m_stackWait && m_stackWait->isActive(); }

bool MoviePlayer::isPlaying() const
{
    return m_pending || (m_player && m_player->playbackState() == QMediaPlayer::PlayingState);
}
