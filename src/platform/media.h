// Sound and movie playback. Relative file names resolve in the folder that
// holds the program. Tests mute playback: nothing touches the audio or video
// devices and every file asked to play is kept in Media::played().
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QTimer;
class QVideoWidget;

class Media {
public:
    Media() = delete;

    static void setMuted(bool on);
    static bool muted();
    // The files asked to play while muted, as they were given.
    static QStringList& played();

    // `file` as an absolute path: relative names are taken from the program's folder.
    static QString resolve(const QString& file);

    // What a picture file turned out to hold: its content decides, never its name.
    enum class PictureRead { Picture, NotPicture, TooLarge, Unreadable };
    // The picture in `file`, scaled down (keeping its proportions) to fit
    // `bounds` when it is larger, so a picture of any size is decoded only as
    // large as it is shown; an invalid `bounds` reads it at its own size.
    // A null image when there is none: `read` says why (not a picture, a
    // picture too large to read even scaled, a damaged one).
    static QImage readPicture(const QString& file, const QSize& bounds, PictureRead* read = nullptr);
    // Whether the multimedia stack opens `file` as a video: the file is loaded
    // (nothing plays, no device is used) and the verdict waited for, at most
    // `waitMs` (user input waits meanwhile; a file still loading then counts
    // as none).
    static bool opensAsVideo(const QString& file, int waitMs = 10000);

    // The multimedia stack (its backend and the device monitor it starts)
    // takes from a few hundred milliseconds to over a second to set up, in
    // the making of the program's first player. prepareStack begins that
    // set-up on a thread of its own (abandonable work: the program's end does
    // not wait for it, and it writes nothing), so that the thread that takes
    // the user's input never sits in it; true while it is under way (a player
    // made now would wait for it), false once it has ended, or when no thread
    // could be started for it (the first player then sets the stack up as it
    // is made).
    static bool prepareStack();
};

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Starts playing `file`; false when the file does not exist.
    bool play(const QString& file);
    void stop();
    bool isPlaying() const;

    static void setMuted(bool on) { Media::setMuted(on); }
    static bool muted() { return Media::muted(); }
    static QStringList& played() { return Media::played(); }

private:
    void release();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
};

// A movie player control: shows the movie's picture and plays its sound.
// Its area is drawn whatever it plays, or whether anything can be played:
// a movie without a picture (or no movie) leaves the area clear inside its
// border, when it has one.
// A sound (a file of an audio type) costs nothing until it plays: its player
// is made when the event loop next runs after play() (a player shown but not
// yet drawn: once it is drawn, so that the window is on the screen first),
// and released when the sound ends, fails or is stopped. The multimedia stack
// behind the first one is set up on a thread (Media::prepareStack) while the
// event loop runs on: the player is made once that has ended, and an Exit
// meanwhile waits for none of it.
class MoviePlayer : public QWidget {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent = nullptr);
    ~MoviePlayer() override;

    // An empty or missing file leaves the player empty.
    void setMovie(const QString& file);
    QString movie() const { return m_movie; }

    // With autoplay on, setting a movie starts it.
    void setAutoPlay(bool on) { m_autoPlay = on; }
    bool autoPlay() const { return m_autoPlay; }

    void play();
    void stop();
    // Playing, or a sound asked to play that starts when the event loop runs.
    bool isPlaying() const;
    // Whether a player (and the multimedia stack behind it) is held now.
    bool holdsPlayer() const { return m_player != nullptr; }
    // A sound asked to play whose player waits for the multimedia stack's
    // set-up on its thread.
    bool waitsForStack() const;

    // A one-pixel frame around the area; the picture shows inside it.
    void setBorder(bool on);
    bool hasBorder() const { return m_border; }
    static QColor borderColour() { return QColor(0x80, 0x80, 0x80); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void ensurePlayer();
    void releasePlayer();
    void startPendingSound();

    QString m_movie;
    bool m_autoPlay = false;
    bool m_loaded = false;
    bool m_sound = false;    // the file is a sound: played by a player made for it
    bool m_pending = false;  // a sound asked to play, its player not made yet
    bool m_drawn = false;    // the area was drawn once
    bool m_border = false;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QVideoWidget* m_video = nullptr;
    QTimer* m_stackWait = nullptr;  // looks now and then whether the stack is set up
};
