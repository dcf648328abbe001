#include "startup.h"

#include "shell/frmsplash.h"
#include "shell/menubar1.h"

#include <QApplication>

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillfen"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillfen Veltrane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.0"));

    MenuBar1::instance();   // the application's bar, before any window
    frmSplash::instance();  // shown at once; its opening runs before the event loop
    return app.exec();
}
