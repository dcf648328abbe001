#include "pictures.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

struct Slot {
    const char* accessor;
    const char* file;
    Picture picture;
};

Slot g_slots[] = {
    {"sunset", "sunset", nullptr},
    {"beach1", "beach1.jpg", nullptr},
    {"Bluff", "Bluff.jpg", nullptr},
    {"Cherry", "Cherry.jpg", nullptr},
    {"Beach3", "Beach3.jpg", nullptr},
    {"Beach22", "Beach22.jpg", nullptr},
    {"Beach4", "Beach4.jpg", nullptr},
    {"Dune2", "Dune2.jpg", nullptr},
    {"Gray", "Gray.jpg", nullptr},
    {"Apple2", "Apple2", nullptr},
    {"White", "White.jpg", nullptr},
    {"Quillfen11", "Quillfen11.jpg", nullptr},
    {"Quillfen13", "Quillfen13.jpg", nullptr},
    {"Dune3", "Dune3.jpg", nullptr},
    {"beach1C", "beach1C.jpg", nullptr},
    {"Beach3c", "Beach3c.jpg", nullptr},
    {"Beach22c", "Beach22c.jpg", nullptr},
    {"Beach4c", "Beach4c.jpg", nullptr},
    {"Apple2c", "Apple2c.jpg", nullptr},
    {"Dune3c", "Dune3c.jpg", nullptr},
    {"Bluffc", "Bluffc.jpg", nullptr},
    {"Grayc", "Grayc.jpg", nullptr},
    {"Cherryc", "Cherryc.jpg", nullptr},
    {"Whitec", "Whitec.jpg", nullptr},
    {"sunsetc", "sunsetc.jpg", nullptr},
    {"Bluff_med", "Bluff_med.jpg", nullptr},
    {"radOn", "radOn.jpg", nullptr},
    {"radOff", "radOff.jpg", nullptr},
    {"lighthouseTerms2", "lighthouseTerms2.jpg", nullptr},
    {"Terminology", "Terminology.jpg", nullptr},
    {"Fire", "Fire.jpg", nullptr},
    {"FireC", "FireC", nullptr},
    {"vocabulary", "vocabulary.jpg", nullptr},
    {"breakers", "breakers", nullptr},
    {"BreakersC", "BreakersC", nullptr},
    {"QuillfenNitec", "QuillfenNitec.jpg", nullptr},
    {"QuillfenNite", "QuillfenNite.jpg", nullptr},
    {"back1", "back1.jpg", nullptr},
    {"Plasma", "Plasma.jpg", nullptr},
    {"Beach5", "Beach5.jpg", nullptr},
    {"Plasmac", "Plasmac.jpg", nullptr},
    {"bluec", "bluec.jpg", nullptr},
    {"Beach5c", "Beach5c.jpg", nullptr},
    {"QVR5Ombrel", "QVR5-Ombrel.jpg", nullptr},
    {"AboutQVR5", "About-QVR5", nullptr},
};

Picture load(Slot& s)
{
    if (s.picture) return s.picture;
    const QDir res(Paths::resources());
    if (!res.exists()) return nullptr;
    const QString path = res.filePath(QString::fromUtf8(s.file));
    if (!QFileInfo(path).isFile()) return nullptr;
    // Files without an extension are recognised by their content.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    if (img.isNull()) return nullptr;
    s.picture = std::make_shared<const QPixmap>(QPixmap::fromImage(img));
    return s.picture;
}

Slot& slot(int i) { return g_slots[i]; }

}  // namespace

namespace Pictures {
Picture sunset() { return load(slot(0)); }
Picture beach1() { return load(slot(1)); }
Picture Bluff() { return load(slot(2)); }
Picture Cherry() { return load(slot(3)); }
Picture Beach3() { return load(slot(4)); }
Picture Beach22() { return load(slot(5)); }
Picture Beach4() { return load(slot(6)); }
Picture Dune2() { return load(slot(7)); }
Picture Gray() { return load(slot(8)); }
Picture Apple2() { return load(slot(9)); }
Picture White() { return load(slot(10)); }
Picture Quillfen11() { return load(slot(11)); }
Picture Quillfen13() { return load(slot(12)); }
Picture Dune3() { return load(slot(13)); }
Picture beach1C() { return load(slot(14)); }
Picture Beach3c() { return load(slot(15)); }
Picture Beach22c() { return load(slot(16)); }
Picture Beach4c() { return load(slot(17)); }
Picture Apple2c() { return load(slot(18)); }
Picture Dune3c() { return load(slot(19)); }
Picture Bluffc() { return load(slot(20)); }
Picture Grayc() { return load(slot(21)); }
Picture Cherryc() { return load(slot(22)); }
Picture Whitec() { return load(slot(23)); }
Picture sunsetc() { return load(slot(24)); }
Picture Bluff_med() { return load(slot(25)); }
Picture radOn() { return load(slot(26)); }
Picture radOff() { return load(slot(27)); }
Picture lighthouseTerms2() { return load(slot(28)); }
Picture Terminology() { return load(slot(29)); }
Picture Fire() { return load(slot(30)); }
Picture FireC() { return load(slot(31)); }
Picture vocabulary() { return load(slot(32)); }
Picture breakers() { return load(slot(33)); }
Picture BreakersC() { return load(slot(34)); }
Picture QuillfenNitec() { return load(slot(35)); }
Picture QuillfenNite() { return load(slot(36)); }
Picture back1() { return load(slot(37)); }
Picture Plasma() { return load(slot(38)); }
Picture Beach5() { return load(slot(39)); }
Picture Plasmac() { return load(slot(40)); }
Picture bluec() { return load(slot(41)); }
Picture Beach5c() { return load(slot(42)); }
Picture QVR5Ombrel() { return load(slot(43)); }
Picture AboutQVR5() { return load(slot(44)); }

QStringList fileNames()
{
    QStringList r;
    for (const Slot& s : g_slots) r << QString::fromUtf8(s.file);
    return r;
}

Picture byName(const QString& accessor)
{
    for (Slot& s : g_slots)
        if (accessor == QLatin1String(s.accessor)) return load(s);
    return nullptr;
}
}  // namespace Pictures
