#include "skins.h"

#include "pictures.h"

#include <QImage>
#include <QPainter>

namespace Skins {

namespace P = Pictures;
constexpr Accessor None = nullptr;
constexpr Scheme W = Scheme::White;
constexpr Scheme B = Scheme::Black;
constexpr Scheme M = Scheme::Mix;

const QList<Skin>& all()
{
    // name, contents picture and scheme, main window backdrop, card and
    // scheme, main window painting, question card painting.
    static const QList<Skin> skins = {
        {"Apple", P::Apple2, B, P::Apple2, P::Apple2c, B, P::Apple2, P::Apple2c},
        {"Beach 1", P::beach1, W, P::beach1, P::beach1C, W, P::beach1, P::beach1C},
        {"Beach 2", P::Beach22, W, P::Beach22, P::Beach22c, W, P::Beach22, P::Beach22c},
        {"Beach 3", P::Beach3, W, P::Beach3, P::Beach3c, W, P::Beach3, P::Beach3c},
        {"Beach 4", P::Beach4, B, P::Beach4, P::Beach4c, B, P::Beach4, P::Beach4c},
        {"Beach 5", P::Beach5, W, P::Beach5, P::Beach5c, W, P::Beach5, P::Beach5c},
        {"Blue Linin", P::back1, W, P::back1, P::bluec, W, None, P::bluec},
        {"Bluff", P::Bluff, W, P::Bluff, P::Bluffc, W, P::Bluff, P::Bluffc},
        {"Breakers", P::breakers, M, P::breakers, P::BreakersC, M, P::breakers, P::BreakersC},
        {"Dune", P::Dune2, B, P::Dune3, P::Dune3c, B, P::Dune2, P::Dune3c},
        {"Fire", P::Fire, W, P::Fire, P::FireC, W, P::Fire, P::FireC},
        {"Gray", P::Gray, W, P::Gray, P::Grayc, W, P::Gray, P::Grayc},
        {"Quillfen 1", P::Quillfen11, B, P::Quillfen13, P::Whitec, B, P::Quillfen13, P::Whitec},
        {"Quillfen 2", P::QuillfenNite, W, P::QuillfenNite, P::QuillfenNitec, W, P::QuillfenNite, P::QuillfenNitec},
        {"Plasma", P::Plasma, W, P::Plasma, P::Plasmac, W, P::Plasma, P::Plasmac},
        {"Fenwold Cherry", P::Cherry, W, P::Cherry, P::Cherryc, W, P::Cherry, P::Cherryc},
        {"Sunset", P::sunset, W, P::sunset, P::sunsetc, W, P::sunset, P::sunsetc},
        {"White", P::White, B, None, None, B, P::White, P::Whitec},
    };
    return skins;
}

QStringList names()
{
    QStringList r;
    for (const Skin& s : all()) r << s.displayName();
    return r;
}

const Skin* find(const QString& name)
{
    for (const Skin& s : all())
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

Picture stretched(const Picture& source, const QSize& size)
{
    if (!source || source->isNull() || size.isEmpty()) return nullptr;
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter g(&out);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawPixmap(QRect(QPoint(0, 0), size), *source, source->rect());
    }
    return std::make_shared<const QPixmap>(QPixmap::fromImage(out));
}

}  // namespace Skins
