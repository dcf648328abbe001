/*
 * Gives every picture named in the list below an accessor that returns one shared pixmap, made on
 * its first call and kept in g_made for the rest of the run. The list expands four times, into an
 * index enum, a file-name array, an accessor array and the accessor functions, so all four keep
 * one order. readAhead may start decoding a file on a background thread. load, on the GUI thread,
 * takes that pending image if there is one or reads the file itself, then makes the pixmap. A
 * failed read leaves no pixmap, so each later call reads the file again.
 */
#include "pictures.h"

#include "platform/background.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <future>
#include <iterator>
#include <mutex>

// Each picture once: its accessor and its file in the resources folder.
#define QF_PICTURES(X) \
    X(sunset, "sunset") \
    X(beach1, "beach1.jpg") \
    X(Bluff, "Bluff.jpg") \
    X(Cherry, "Cherry.jpg") \
    X(Beach3, "Beach3.jpg") \
    X(Beach22, "Beach22.jpg") \
    X(Beach4, "Beach4.jpg") \
    X(Dune2, "Dune2.jpg") \
    X(Gray, "Gray.jpg") \
    X(Apple2, "Apple2") \
    X(White, "White.jpg") \
    X(Quillfen11, "Quillfen11.jpg") \
    X(Quillfen13, "Quillfen13.jpg") \
    X(Dune3, "Dune3.jpg") \
    X(beach1C, "beach1C.jpg") \
    X(Beach3c, "Beach3c.jpg") \
    X(Beach22c, "Beach22c.jpg") \
    X(Beach4c, "Beach4c.jpg") \
    X(Apple2c, "Apple2c.jpg") \
    X(Dune3c, "Dune3c.jpg") \
    X(Bluffc, "Bluffc.jpg") \
    X(Grayc, "Grayc.jpg") \
    X(Cherryc, "Cherryc.jpg") \
    X(Whitec, "Whitec.jpg") \
    X(sunsetc, "sunsetc.jpg") \
    X(Bluff_med, "Bluff_med.jpg") \
    X(radOn, "radOn.jpg") \
    X(radOff, "radOff.jpg") \
    X(lighthouseTerms2, "lighthouseTerms2.jpg") \
    X(Terminology, "Terminology.jpg") \
    X(Fire, "Fire.jpg") \
    X(FireC, "FireC") \
    X(vocabulary, "vocabulary.jpg") \
    X(breakers, "breakers") \
    X(BreakersC, "BreakersC") \
    X(QuillfenNitec, "QuillfenNitec.jpg") \
    X(QuillfenNite, "QuillfenNite.jpg") \
    X(back1, "back1.jpg") \
    X(Plasma, "Plasma.jpg") \
    X(Beach5, "Beach5.jpg") \
    X(Plasmac, "Plasmac.jpg") \
    X(bluec, "bluec.jpg") \
    X(Beach5c, "Beach5c.jpg") \
    X(QVR5Ombrel, "QVR5-Ombrel.jpg") \
    X(AboutQVR5, "About-QVR5")

namespace {

enum Index {
#define QF_INDEX(name, file) k_##name,
    QF_PICTURES(QF_INDEX)
#undef QF_INDEX
    kPictureCount
};

const char* const kFiles[] = {
#define QF_FILE(name, file) file,
    QF_PICTURES(QF_FILE)
#undef QF_FILE
};

// readAhead finds a picture's index by searching this array for the accessor's address.
const Pictures::Accessor kAccessors[] = {
#define QF_ACCESSOR(name, file) Pictures::name,
    QF_PICTURES(QF_ACCESSOR)
#undef QF_ACCESSOR
};

// The pictures made, on the GUI thread only.
Picture g_made[kPictureCount];

// Files read ahead on threads of their own, each taken by the picture's first use.
struct Ahead {
    bool begun = false;  // read ahead, or made: not to be read ahead again
    std::future<QImage> image;
};
// Guards g_ahead only; g_made is read and written without it.
std::mutex g_aheadLock;
Ahead g_ahead[kPictureCount];

// Any thread. Files without an extension are recognised by their content.
QImage readFile(int i)
{
    const QDir res(Paths::resources());
    // No folder or no regular file gives a null image, which load reports as no picture.
    if (!res.exists()) return QImage();
    const QString path = res.filePath(QString::fromUtf8(kFiles[i]));
    if (!QFileInfo(path).isFile()) return QImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

Picture load(int i)
{
    if (g_made[i]) return g_made[i];
    std::future<QImage> ahead;
    {
        const std::lock_guard<std::mutex> hold(g_aheadLock);
        // Taking the future and setting begun under one hold means a readAhead racing this call
        // has either finished starting its read, which is waited for below, or starts none.
        ahead = std::move(g_ahead[i].image);
        g_ahead[i].begun = true;
    }
    // get() blocks until the background read is done; a slot already taken holds an invalid
    // future, so the file is read here instead.
    const QImage img = ahead.valid() ? ahead.get() : readFile(i);
    if (img.isNull()) return nullptr;
    g_made[i] = std::make_shared<const QPixmap>(QPixmap::fromImage(img));
    return g_made[i];
}

}  // namespace

namespace Pictures {

#define QF_DEFINE(name, file) \
    Picture name() { return load(k_##name); }
QF_PICTURES(QF_DEFINE)
#undef QF_DEFINE

void readAhead(Accessor picture)
{
    const Accessor* found = std::find(std::begin(kAccessors), std::end(kAccessors), picture);
    if (found == std::end(kAccessors)) return;
    const int i = int(found - kAccessors);
    const std::lock_guard<std::mutex> hold(g_aheadLock);
    if (g_ahead[i].begun) return;
    g_ahead[i].begun = true;
    g_ahead[i].image = background::begin([i] { return readFile(i); });
}

}  // namespace Pictures
