#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString g_appDir, g_documents, g_desktop;

// Where the attachment folders live.
QString mediaFolder()
{
    const QString chosen = QSettings(QStringLiteral("Quillfen"), QStringLiteral("Veltrane"))
                               .value(QStringLiteral("media/folder"))
                               .toString()
                               .trimmed();
    return chosen.isEmpty() ? Paths::appDir() : chosen;
}
}  // namespace

namespace Paths {

QString appDir()
{
    if (!g_appDir.isEmpty()) return g_appDir;
    return QCoreApplication::applicationDirPath();
}
QString resources() { return QDir(appDir()).filePath("Resources"); }
QString pictures() { return QDir(mediaFolder()).filePath("Pictures"); }
QString video() { return QDir(mediaFolder()).filePath("Video"); }
QString dictionary() { return QDir(appDir()).filePath("base dictionary/MagicSpeller SCOWL-6 base dict"); }
QString splashSound() { return QDir(appDir()).filePath("splash1.aif"); }
QString userGuide() { return QDir(appDir()).filePath("help/index.html"); }

QString documents()
{
    if (!g_documents.isEmpty()) return g_documents;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
QString desktop()
{
    if (!g_desktop.isEmpty()) return g_desktop;
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
QString bankFolder() { return QDir(documents()).filePath("Quillfen Data"); }
QString bankFile() { return QDir(bankFolder()).filePath("QVR5.rsd"); }

QString childFile(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\\')
        || name.contains(QChar(0)))
        return {};
    const QString base = QDir(folder).absolutePath();
    const QString path = QDir(base).filePath(name);
    if (QFileInfo(path).absolutePath() != base) return {};
    // A name that is already there must still be inside the folder once its
    // symbolic links are followed: a link in the folder to a file elsewhere
    // is refused, and so is a link that leads nowhere. A name not there yet
    // is the plain file it names.
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return path;
    const QString real = info.canonicalFilePath();
    QString realBase = QFileInfo(base).canonicalFilePath();
    if (real.isEmpty() || realBase.isEmpty()) return {};
    if (!realBase.endsWith('/')) realBase += '/';
    if (!real.startsWith(realBase)) return {};
    return path;
}

void setAppDir(const QString& dir) { g_appDir = dir; }
void setDocuments(const QString& dir) { g_documents = dir; }
void setDesktop(const QString& dir) { g_desktop = dir; }

}  // namespace Paths
