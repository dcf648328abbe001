// The question's picture and video, kept as bare file names in the folders
// "Pictures" and "Video" beside the program. A name that would leave its
// folder, or a file that is missing or unreadable, shows nothing.
#include "testwindow/ownhandlers.h"

#include "platform/media.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QPixmap>

namespace testwindow {

QuestionMedia::QuestionMedia(frmMain& w) : w_(w)
{
    w.bindAction("cmdPicture", this, &QuestionMedia::cmdPicture_Action);
    w.bindMouseDown("Canvas4", this, &QuestionMedia::Canvas4_MouseDown);
    w.bindAction("cmdVideo", this, &QuestionMedia::cmdVideo_Action);
}

void QuestionMedia::cmdPicture_Action()
{
    if (w_.shown("Canvas4")) {
        w_.setShown("Canvas4", false);
        return;
    }
    auto* canvas = w_.c<Canvas>("Canvas4");
    if (!canvas) return;
    const QString file = Paths::childFile(Paths::pictures(), w_.question_.picture);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    // A picture larger than the window shows whole, scaled down to it.
    const QImage image = Media::readPicture(file, w_.designSize());
    if (image.isNull()) return;
    auto picture = std::make_shared<const QPixmap>(QPixmap::fromImage(image));

    w_.moveTo("Canvas4", 0, 0);
    w_.resizeTo("Canvas4", picture->width(), picture->height());
    canvas->setBackdrop(picture);
    canvas->raise();
    w_.setShown("Canvas4", true);
}

bool QuestionMedia::Canvas4_MouseDown(int, int)
{
    w_.setShown("Canvas4", false);
    return false;
}

void QuestionMedia::cmdVideo_Action()
{
    auto* player = w_.c<MoviePlayer>("mov1");
    if (!player) return;
    if (w_.shown("mov1")) {
        player->stop();
        w_.resizeTo("mov1", 1, 1);
        w_.setShown("mov1", false);
        w_.update();
        if (QWidget* popup = w_.c("cmb1")) popup->setFocus();
        w_.UpdateDisplay();
        if (QWidget* button = w_.c("cmdVideo")) button->setFocus();
        return;
    }
    const QString file = Paths::childFile(Paths::video(), w_.question_.video);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;

    player->setMovie(file);
    w_.moveTo("mov1", 0, 0);
    // The player takes the room of a common movie frame with its controls.
    w_.resizeTo("mov1", 480, 300);
    player->raise();
    w_.setShown("mov1", true);
}

}  // namespace testwindow
