#include "startup.h"

#include "app/benchrun.h"
#include "app/frmsplash.h"
#include "contents/frmcontents.h"
#include "editing/editing.h"
#include "modes/studymodes.h"
#include "platform/background.h"
#include "printcentre/frmbuild.h"
#include "reports/frmread.h"
#include "reports/mainwindowhooks.h"
#include "shell/menubar1.h"
#include "shell/showwindow.h"
#include "shell/windows.h"
#include "terms/frmterms.h"

#include <QApplication>
#include <QFontDatabase>

void useInterfaceFont()
{
    // Liberation Sans and Arimo share Arial's metrics, which are Helvetica's;
    // Nimbus Sans is Helvetica's own clone.
    static const char* const families[] = {"Liberation Sans", "Arimo", "Helvetica", "Arial", "Nimbus Sans"};
    QString family = QString::fromLatin1(families[0]);
    for (const char* f : families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(f))) {
            family = QString::fromLatin1(f);
            break;
        }
    }
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void connectWindows()
{
    windows::install({
        [](windows::Reach how) -> ContentsWindow* {
            switch (how) {
            case windows::Reach::Existing: return frmContents::existing();
            case windows::Reach::Made: return frmContents::instance();
            case windows::Reach::Shown: return showWindow<frmContents>();
            }
            return nullptr;
        },
        [] { showWindow<frmBuild>(); },
        [] { showWindow<frmTerms>(); },
        [] { showWindow<frmRead>(); },
    });
    testwindow::installParts({editing::makeQuestionEditing, modes::makeStudyModes, reports::makeMainWindowHooks});
}

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program ends when its last window closes (Window::closeWindow), by
    // its own rule: Qt's would not count the splash, a tool window, and would
    // end the program when a box shown over the splash is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillfen"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillfen Veltrane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.0"));
    frmSplash::beginWork();  // beside the font, the menu bar and the splash's picture
    useInterfaceFont();
    connectWindows();

    MenuBar1::instance();   // the application's bar, before any window
    frmSplash::instance();  // shown at once; its opening runs before the event loop
    benchrun::startIfAsked();
    const int status = app.exec();
    // Work begun for the windows that may be left unfinished (the dictionary's
    // loading) is not waited for: the program ends now.
    background::leave(status);
    return status;
}
