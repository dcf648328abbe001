#include "frmbuild.h"

#include "shell/bankopen.h"
#include "testwindow/frmmain.h"

frmBuild::frmBuild() = default;
frmBuild::~frmBuild() = default;

void frmBuild::Layout()
{
    setWindowTitle(QStringLiteral("Quillfen Printing Center"));
    setDesignSize(640, 480);
    add("lblChapter", Kind::Label, "", 20, 20, 600, 24, QString(), "bold");
    add("txtK", Kind::TextField, "", 20, 60, 200, 22, QString(), "hidden");
}

void frmBuild::Event_Open()
{
    if (!openBankOrQuit(QVR5)) return;
    rs = QVR5->SQLSelect(QStringLiteral("select ID, fontmain, fontbold, fontItal, fontColor, backcolor from Settings1"));
    const QString chapter = frmMain::exists() ? frmMain::existing()->chapterKey() : QString();
    setText("txtK", chapter);
    setText("lblChapter", QStringLiteral("Chapter: ") + chapter);
}
