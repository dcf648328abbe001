/*
 * Defines the application-wide menu bar as a static table of entries and keeps one instance of it
 * per run, parented to the application object rather than to a window. The first instance() call
 * builds it before any window exists. If the Qt bar it drives is gone, the next call throws the
 * old object away and builds a fresh one from the same table.
 */
#include "menubar1.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

// Each entry gives a name, its menu's name (empty for a top-level menu), a caption and a shortcut.
// The table is built once, and item lookups use its first field.
const QList<MenuEntry>& MenuBar1::entries()
{
    static const QList<MenuEntry> table = {
        {"FileMenu", "", "&File", ""},
        {"FileQuit", "FileMenu", "&Quit", "Cmd+Q"},
        {"FileEnd", "FileMenu", "End", ""},

        {"OptionsMenu", "", "Options", ""},
        {"ClearClearChpterScoreMemory", "OptionsMenu", "Clear Chapter Score Memory", ""},
        {"UntitledSeparator0", "OptionsMenu", "-", ""},
        {"mnuMax", "OptionsMenu", "Maximize Window", ""},
        {"mnuNormal", "OptionsMenu", "Normal Window Size", ""},

        {"mnuHelp", "", "Help", ""},
        {"AccessC", "mnuHelp", "Access Quillfen Website", ""},
        {"Help_User_Guide", "mnuHelp", "Download Quillfen User Guide", ""},
        {"HelpAccessInstructionVideos", "mnuHelp", "Access Instruction Videos", ""},
        {"UntitledSeparator", "mnuHelp", "-", ""},
        {"AboutC", "mnuHelp", "About Quillfen Veltrane 5.0", ""},
    };
    return table;
}

MenuBar1::MenuBar1() : MenuBar(entries(), QCoreApplication::instance())
{
    // QuitRole lets Qt move Quit into the macOS application menu; the check skips this when no
    // action has that name.
    if (QAction* quit = item(QStringLiteral("FileQuit"))) quit->setMenuRole(QAction::QuitRole);
}

MenuBar1* MenuBar1::instance()
{
    // QPointer turns null on its own when the bar object is deleted, so a stale pointer is never
    // returned.
    static QPointer<MenuBar1> one;
    // deleteLater defers the deletion to the event loop, and the pointer is cleared at once so the
    // line below builds a replacement.
    if (one && !one->bar()) {
        one->deleteLater();
        one = nullptr;
    }
    if (!one) one = new MenuBar1;
    return one;
}
