// Where the program's files live. Everything the program ships resolves from
// the folder that holds the executable, the bank from the documents folder;
// nothing resolves from the current folder.
#pragma once

#include <QString>

namespace Paths {
QString appDir();        // the folder of the executable
QString resources();     // "Resources" beside the executable
// The pictures and videos attached to questions: the folders "Pictures" and
// "Video" beside the executable, or inside the folder that the setting
// media/folder names (an installed program's own folder may be read-only).
QString pictures();
QString video();
QString dictionary();    // "base dictionary/MagicSpeller SCOWL-6 base dict" (no extension)
QString splashSound();   // "splash1.aif" beside the executable
QString userGuide();     // the user guide page shipped with the program
QString documents();     // the user's documents folder
QString desktop();       // the user's desktop folder
QString bankFolder();    // documents/"Quillfen Data"
QString bankFile();      // documents/"Quillfen Data"/"QVR5.rsd"

// The file `name` inside `folder`, or "" when `name` is not a bare file name
// (empty, ".", "..", a separator, or anything that would leave the folder),
// or when it is a symbolic link that leads out of the folder or nowhere.
QString childFile(const QString& folder, const QString& name);

// Test hooks: point the special folders somewhere else.
void setAppDir(const QString& dir);
void setDocuments(const QString& dir);
void setDesktop(const QString& dir);
}  // namespace Paths
