#include "pictures.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

struct Slot {
    const char* file;
    Picture picture;
};

Slot g_slots[] = {
    {"sunset", nullptr},
    {"beach1.jpg", nullptr},
    {"Bluff.jpg", nullptr},
    {"Cherry.jpg", nullptr},
    {"Beach3.jpg", nullptr},
    {"Beach22.jpg", nullptr},
    {"Beach4.jpg", nullptr},
    {"Dune2.jpg", nullptr},
    {"Gray.jpg", nullptr},
    {"Apple2", nullptr},
    {"White.jpg", nullptr},
    {"Quillfen11.jpg", nullptr},
    {"Quillfen13.jpg", nullptr},
    {"Dune3.jpg", nullptr},
    {"beach1C.jpg", nullptr},
    {"Beach3c.jpg", nullptr},
    {"Beach22c.jpg", nullptr},
    {"Beach4c.jpg", nullptr},
    {"Apple2c.jpg", nullptr},
    {"Dune3c.jpg", nullptr},
    {"Bluffc.jpg", nullptr},
    {"Grayc.jpg", nullptr},
    {"Cherryc.jpg", nullptr},
    {"Whitec.jpg", nullptr},
    {"sunsetc.jpg", nullptr},
    {"Bluff_med.jpg", nullptr},
    {"radOn.jpg", nullptr},
    {"radOff.jpg", nullptr},
    {"lighthouseTerms2.jpg", nullptr},
    {"Terminology.jpg", nullptr},
    {"Fire.jpg", nullptr},
    {"FireC", nullptr},
    {"vocabulary.jpg", nullptr},
    {"breakers", nullptr},
    {"BreakersC", nullptr},
    {"QuillfenNitec.jpg", nullptr},
    {"QuillfenNite.jpg", nullptr},
    {"back1.jpg", nullptr},
    {"Plasma.jpg", nullptr},
    {"Beach5.jpg", nullptr},
    {"Plasmac.jpg", nullptr},
    {"bluec.jpg", nullptr},
    {"Beach5c.jpg", nullptr},
    {"QVR5-Ombrel.jpg", nullptr},
    {"About-QVR5", nullptr},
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
}  // namespace Pictures
