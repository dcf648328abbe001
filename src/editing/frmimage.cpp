/*
 * Window for the picture and video attached to the question the editor shows. `openFor` sets
 * `editor_`, and until then each handler does nothing. `followShownQuestion` reads both attachment
 * names from the editor and shows them. Load asks for a file, and `bringIntoFolder` checks what
 * the file holds and copies it into the pictures or video folder under its bare name. The editor
 * then attaches that name, and the window and the main window show it. Delete attaches an empty
 * name after a confirmation, and Help reads the `kHelp` paragraphs aloud or stops them.
 */
#include "editing/frmimage.h"

#include "appearance/pictures.h"
#include "editing/questioneditor.h"
#include "platform/media.h"
#include "platform/paths.h"
#include "platform/speech.h"
#include "platform/ui.h"
#include "shell/showwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

using Attachment = editing::QuestionEditor::Attachment;

namespace {

// Spoken one paragraph after another, in this order, by `cmdRead_Action`.
const char* const kHelp[] = {
    "Pictures and videos must be stored in specific folders in order for this feature to work correctly.  Images "
    "should be stored in the pictures folder in the main application directory.  Likewise videos are stored in the "
    "video directory of the application folder.  If you would like to add images or videos to your questions, you "
    "must first copy your source files to their prospective directories.",
    "To add a picture, click on the load image button, and select your image from the Pictures folder.  Likewise to "
    "add a video to a question, click on the Load Video button and select the desired file from the Videos folder",
    "The image or video file name will be stored in the database and attached to the question.  To play, click on "
    "the P button to display a picture, and the V button to display a video on the main test page.",
};

Attachment kindOf(bool picture) { return picture ? Attachment::Picture : Attachment::Video; }

// Whether two files hold the same bytes.
bool sameContents(const QString& a, const QString& b)
{
    // Files of different sizes, or either one failing to open, count as different. Equal sizes
    // keep the 65536-byte chunks (1 << 16) of both files aligned until the end.
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    while (!fa.atEnd())
        if (fa.read(1 << 16) != fb.read(1 << 16)) return false;
    return true;
}

// Why a chosen file cannot be attached, by what it holds: "" when it can.
QString refusal(const QString& file, bool picture, const QSize& shown)
{
    // Messages name only the file, not its path.
    const QString name = QFileInfo(file).fileName();
    if (!QFileInfo(file).isFile()) return QStringLiteral("The file ") + name + QStringLiteral(" can not be read.");
    if (!picture) {
        Ui::WaitCursor wait;
        // A video is judged by whether the media stack can open it, under a wait cursor since that
        // can take a while; an empty string means accepted.
        return Media::opensAsVideo(file) ? QString()
                                         : QStringLiteral("The file ") + name +
                                               QStringLiteral(" is not a video that can be played.");
    }
    Media::PictureRead read = Media::PictureRead::NotPicture;
    Media::readPicture(file, shown, &read);
    switch (read) {
    case Media::PictureRead::Picture:
        return QString();
    case Media::PictureRead::NotPicture:
        return QStringLiteral("The file ") + name + QStringLiteral(" is not a picture.");
    case Media::PictureRead::TooLarge:
        return QStringLiteral("The picture ") + name + QStringLiteral(" is too large to load.");
    case Media::PictureRead::Unreadable:
        break;
    }
    // Unreadable ends here with the "damaged" message, as does any result not handled above.
    return QStringLiteral("The picture ") + name + QStringLiteral(" is damaged and can not be read.");
}

}  // namespace

frmImage::frmImage() = default;

void frmImage::Layout()
{
    setFixedFrame(QStringLiteral("Add Images And Videos To Questions"), 1084, 694);

    add("Canvas3", Kind::Canvas, "", 2, 0, 1082, 698);
    c<Canvas>("Canvas3")->setBackdrop(Pictures::White());
    c("Canvas3")->setFocusPolicy(Qt::NoFocus);
    add("StaticText1", Kind::Label, "Canvas3", 27, 24, 224, 17, QStringLiteral("Image File Name"));
    add("txtImage", Kind::TextField, "Canvas3", 25, 46, 226, 20);
    add("Canvas1", Kind::Canvas, "Canvas3", 25, 78, 409, 317);
    add("StaticText2", Kind::Label, "Canvas3", 509, 23, 244, 18, QStringLiteral("Video File Name"));
    add("txtVideo", Kind::TextField, "Canvas3", 509, 46, 226, 21);
    add("mov1", Kind::MoviePlayer, "Canvas3", 509, 78, 402, 317);
    add("cmdLoad", Kind::PushButton, "Canvas3", 25, 640, 103, 20, QStringLiteral("Load Image"));
    add("cmdDelete", Kind::PushButton, "Canvas3", 140, 640, 103, 20, QStringLiteral("Delete Image"));
    add("cmdLoadVideo", Kind::PushButton, "Canvas3", 509, 640, 103, 20, QStringLiteral("Load Video"));
    add("cmdDeleteVideo", Kind::PushButton, "Canvas3", 624, 640, 103, 20, QStringLiteral("Delete Video"));
    add("cmdRead", Kind::PushButton, "Canvas3", 810, 640, 69, 20, QStringLiteral("Help"));
    add("cmdExit", Kind::PushButton, "Canvas3", 905, 640, 58, 20, QStringLiteral("OK"));
    // With autoplay off, a video set by `showVideo` waits for the user instead of starting.
    if (auto* movie = c<MoviePlayer>("mov1")) movie->setAutoPlay(false);
    centreOnScreen(this);
}

void frmImage::bindHandlers()
{
    using C = frmImage;
    bindAction("cmdLoad", this, &C::cmdLoad_Action);
    bindAction("cmdDelete", this, &C::cmdDelete_Action);
    bindAction("cmdLoadVideo", this, &C::cmdLoadVideo_Action);
    bindAction("cmdDeleteVideo", this, &C::cmdDeleteVideo_Action);
    bindAction("cmdRead", this, &C::cmdRead_Action);
    bindAction("cmdExit", this, &C::cmdExit_Action);
}

frmImage* frmImage::openFor(editing::QuestionEditor& editor)
{
    // `showWindow` gives the window to use; each call points it at `editor` and shows that
    // editor's attachments at once.
    frmImage* w = showWindow<frmImage>();
    w->editor_ = &editor;
    w->followShownQuestion();
    return w;
}

void frmImage::followShownQuestion()
{
    // Before `openFor` has run there is no editor to read from.
    if (!editor_) return;
    showPicture(editor_->attachment(Attachment::Picture));
    showVideo(editor_->attachment(Attachment::Video));
}

void frmImage::showPicture(const QString& name)
{
    setText("txtImage", name);
    // Delete is on only while a name is attached.
    setEnabledOf("cmdDelete", !name.isEmpty());
    auto* area = c<Canvas>("Canvas1");
    if (!area) return;
    // A name that would leave the folder, or a file that is not there, shows nothing.
    const QString file = Paths::childFile(Paths::pictures(), name);
    // A picture larger than the area shows whole, scaled down to it.
    QImage image;
    // An empty path from `childFile`, or a missing file, leaves `image` null, which clears the
    // area's backdrop.
    if (!file.isEmpty() && QFileInfo(file).isFile()) image = Media::readPicture(file, area->size());
    area->setBackdrop(image.isNull() ? Picture() : std::make_shared<const QPixmap>(QPixmap::fromImage(image)));
    // With no name the area is hidden, not just blank.
    setShown("Canvas1", !name.isEmpty());
}

void frmImage::showVideo(const QString& name)
{
    setText("txtVideo", name);
    setEnabledOf("cmdDeleteVideo", !name.isEmpty());
    auto* player = c<MoviePlayer>("mov1");
    if (!player) return;
    const QString file = Paths::childFile(Paths::video(), name);
    // The movie is set only when its path changes, so following the same question again does not
    // reload the player.
    if (file != player->movie()) player->setMovie(file);
    setShown("mov1", !name.isEmpty());
}

bool frmImage::bringIntoFolder(const QString& chosen, bool picture, QString& name)
{
    const QFileInfo source(chosen);
    // The bare name is trimmed, e.g. " cat.jpg" becomes "cat.jpg". The copy is still read from the
    // untrimmed `chosen` path.
    name = source.fileName().trimmed();
    // What the file holds decides, wherever it was chosen. Looking into a
    // video waits for the media stack, and the window may be closed
    // meanwhile (it closes with the main window, which the window system can
    // close while user input waits): then nothing is brought in.
    const QPointer<frmImage> self(this);
    // The picture is checked against the display area's size; an empty QSize is passed when the
    // area is missing.
    const QString refused = refusal(chosen, picture, c("Canvas1") ? c("Canvas1")->size() : QSize());
    // `self` is tested before `isClosing`, because if the window was destroyed during the check,
    // calling a member would touch a deleted object.
    if (!self || isClosing()) return false;
    if (!refused.isEmpty()) {
        Ui::message(refused);
        return false;
    }
    const QString folder = picture ? Paths::pictures() : Paths::video();
    const QString folderName = picture ? QStringLiteral("pictures") : QStringLiteral("video");
    const QString target = Paths::childFile(folder, name);
    // An empty result means the name cannot be placed in the folder.
    if (target.isEmpty()) {
        Ui::message(QStringLiteral("The file name ") + source.fileName() + QStringLiteral(" can not be used."));
        return false;
    }
    const QFileInfo there(target);
    if (there.exists()) {
        // The same file, or one with identical bytes, is reused without copying. Choosing a file
        // already in the folder ends here.
        if (there.canonicalFilePath() == source.canonicalFilePath() || sameContents(chosen, target)) return true;
        Ui::message(QStringLiteral("The ") + folderName + QStringLiteral(" folder already holds another file named ") +
                    name + QStringLiteral(".  Please rename your file and load it again."));
        return false;
    }
    // `mkpath` creates the folder if needed; the target is known not to exist, so the copy creates
    // it fresh.
    if (!QDir().mkpath(folder) || !QFile::copy(chosen, target)) {
        Ui::message(QStringLiteral("The file ") + name + QStringLiteral(" could not be copied into the ") + folderName +
                    QStringLiteral(" folder."));
        return false;
    }
    return true;
}

void frmImage::load(bool picture)
{
    // Nothing is chosen unless the editor agrees that storing is possible now.
    if (!editor_ || !editor_->canStore(true)) return;
    // Pictures are offered as JPEG only; the video dialog has no filter, and `refusal` decides.
    const QString chosen = picture ? Ui::openFile(QStringLiteral("Choose Picture"), Paths::pictures(),
                                                  QStringLiteral("image/jpeg (*.jpg *.jpeg)"))
                                   : Ui::openFile(QString(), Paths::video());
    if (chosen.isEmpty()) return;
    QString name;
    if (!bringIntoFolder(chosen, picture, name)) return;
    // The window refreshes only after the editor has stored the name; if storing fails the display
    // stays as it was.
    if (!editor_->attach(kindOf(picture), name)) return;
    followShownQuestion();
    editor_->showAttachment(kindOf(picture), true);
}

void frmImage::remove(bool picture)
{
    if (!editor_ || !editor_->canStore(true)) return;
    const QString question = picture ? QStringLiteral("Do you really want to delete this picture? ")
                                     : QStringLiteral("Do you really want to delete this video? ");
    if (!Ui::confirm(question)) return;
    // An empty name is stored as the attachment, which clears it.
    if (!editor_->attach(kindOf(picture), QString())) return;
    followShownQuestion();
    editor_->showAttachment(kindOf(picture), false);
}

void frmImage::cmdLoad_Action() { load(true); }
void frmImage::cmdDelete_Action() { remove(true); }
void frmImage::cmdLoadVideo_Action() { load(false); }
void frmImage::cmdDeleteVideo_Action() { remove(false); }

void frmImage::cmdRead_Action()
{
    // `helpSpeaking_` flips after either branch, so the button alternates between "Help" and
    // "Stop".
    if (!helpSpeaking_) {
        for (const char* paragraph : kHelp) Speech::speak(QLatin1String(paragraph), false);
        setText("cmdRead", QStringLiteral("Stop"));
    } else {
        // Stopping speaks a single space with the flag true.
        Speech::speak(QStringLiteral(" "), true);
        setText("cmdRead", QStringLiteral("Help"));
    }
    helpSpeaking_ = !helpSpeaking_;
}

void frmImage::cmdExit_Action() { closeWindow(); }
