/*
 * Supplies the help page addresses and opens them with Ui::showUrl. The home page and video page
 * are read from the program's settings on every call, with fixed defaults; the guide comes from
 * Paths.
 */
#include "helppages.h"

#include "platform/paths.h"
#include "platform/ui.h"

#include <QSettings>

namespace {
// A stored value that is missing, or blank after trimming, counts as unset, so the fallback is
// returned instead.
QString setting(const char* key, const char* fallback)
{
    QSettings s(QStringLiteral("Quillfen"), QStringLiteral("Veltrane"));
    const QString v = s.value(QLatin1String(key)).toString().trimmed();
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}
}  // namespace

namespace HelpPages {

QString homePage() { return setting("help/homePage", "https://www.quillfen.com/"); }
QString userGuide() { return Paths::userGuide(); }
QString videos() { return setting("help/videos", "https://www.quillfen.com/videos/"); }

void openHomePage() { Ui::showUrl(homePage()); }
void openUserGuide() { Ui::showUrl(userGuide()); }
void openVideos() { Ui::showUrl(videos()); }

}  // namespace HelpPages
