// The question's picture and video, kept as bare file names in the folders
// "Pictures" and "Video" beside the program. A name that would leave its
// folder, or a file that is missing or unreadable, shows nothing.
#include "frmmain.h"

#include "platform/media.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QPixmap>

void frmMain::cmdPicture_Action()
{
    if (shown("Canvas4")) {
        setShown("Canvas4", false);
        return;
    }
    auto* canvas = c<Canvas>("Canvas4");
    if (!canvas) return;
    const QString file = Paths::childFile(Paths::pictures(), text("txtImage"));
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    // A picture larger than the window shows whole, scaled down to it.
    const QImage image = Media::readPicture(file, designSize());
    if (image.isNull()) return;
    auto picture = std::make_shared<const QPixmap>(QPixmap::fromImage(image));

    moveTo("Canvas4", 0, 0);
    resizeTo("Canvas4", picture->width(), picture->height());
    canvas->setBackdrop(picture);
    canvas->raise();
    setShown("Canvas4", true);
}

bool frmMain::Canvas4_MouseDown(int, int)
{
    setShown("Canvas4", false);
    return false;
}

void frmMain::cmdVideo_Action()
{
    auto* player = c<MoviePlayer>("mov1");
    if (!player) return;
    if (shown("mov1")) {
        player->stop();
        resizeTo("mov1", 1, 1);
        setShown("mov1", false);
        update();
        if (QWidget* popup = c("cmb1")) popup->setFocus();
        UpdateDisplay();
        if (QWidget* button = c("cmdVideo")) button->setFocus();
        return;
    }
    const QString file = Paths::childFile(Paths::video(), text("txtVideo"));
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;

    player->setMovie(file);
    moveTo("mov1", 0, 0);
    // The player takes the room of a common movie frame with its controls.
    resizeTo("mov1", 480, 300);
    player->raise();
    setShown("mov1", true);
}
