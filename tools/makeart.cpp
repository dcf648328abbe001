// makeart: paints the program's artwork (skins, question cards, marks,
// banners, the splash and About pictures, the sample question picture) and
// writes the start-up chime. Run at build time:
//
//   makeart OUTPUT_DIR
//
// writes OUTPUT_DIR/Resources/<pictures>, OUTPUT_DIR/Pictures/volcano.jpg
// and OUTPUT_DIR/splash1.aif. Everything is drawn procedurally and the same
// every run (fixed seeds), so the build is reproducible.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Small maths and noise toolkit
// ---------------------------------------------------------------------------

class Rng {
public:
    // Same step and mixing as a 64-bit splitmix stream, so a seed gives the same numbers on every
    // platform and every build paints identical pictures.
    explicit Rng(uint64_t seed) : m_s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t next()
    {
        uint64_t z = (m_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Turns the high bits of next() into a double in [0, 1).
    double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // The result can reach lo but never hi.
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }

private:
    uint64_t m_s;
};

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// A smooth ease from 0 at e0 to 1 at e1. e0 may be the larger bound, which reverses the ramp:
// smoothstep(1.0, 0.6, t) is 1 for t <= 0.6 and 0 for t >= 1. Many masks below rely on that
// reversed form.
inline double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Hashes a lattice point and a seed to a fraction in [0, 1]. Equal inputs always give equal
// values, which keeps the noise and the grain the same on every run.
inline double hash2(int x, int y, int seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0xffffff);
}

// Smooth value noise in [0,1].
double vnoise(double x, double y, int seed)
{
    // Interpolates the hashes of the four lattice corners around (x, y). tx and ty first pass
    // through a quintic fade, so the noise has no creases at cell edges; floor keeps negative
    // coordinates in the correct cell.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const double a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
    const double c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

// Fractal sum of octaves, roughly in [0,1].
double fbm(double x, double y, int octaves, int seed, double gain = 0.5)
{
    // Each octave scales the amplitude by gain, roughly doubles the frequency, shifts the
    // coordinates and uses its own seed (seed + i*131). Dividing by norm keeps the sum in vnoise's
    // range whatever the octave count: two octaves weigh 0.5 and 0.25, and norm is 0.75.
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * vnoise(x, y, seed + i * 131);
        norm += amp;
        amp *= gain;
        x = x * 2.03 + 17.1;
        y = y * 2.01 + 9.7;
    }
    return sum / norm;
}

// Channels are nominally 0..1. Intermediate results may leave that range and are clamped only by
// toQRgb and qc.
struct Rgb {
    double r, g, b;
};
// Splits 0xRRGGBB into fractions: rgb(0xff8000) is {1, 0.502, 0}.
inline Rgb rgb(int hex) { return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0}; }
inline Rgb mix(const Rgb& a, const Rgb& b, double t) { return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)}; }
inline Rgb scale(const Rgb& a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb add(const Rgb& a, const Rgb& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
// Clamps each channel and rounds it to the nearest 8-bit value: 0.5 becomes 128.
inline QRgb toQRgb(const Rgb& c)
{
    return qRgb(int(clamp01(c.r) * 255 + 0.5), int(clamp01(c.g) * 255 + 0.5), int(clamp01(c.b) * 255 + 0.5));
}
inline Rgb fromQRgb(QRgb p) { return {qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0}; }
inline QColor qc(const Rgb& c, double alpha = 1.0)
{
    QColor q;
    q.setRgbF(float(clamp01(c.r)), float(clamp01(c.g)), float(clamp01(c.b)), float(clamp01(alpha)));
    return q;
}

// A colour ramp through evenly spaced or positioned stops.
struct Ramp {
    // The positions must ascend and the list must not be empty; at() relies on both.
    std::vector<std::pair<double, Rgb>> stops;
    // Holds the end colour below the first stop and past the last, and mixes the two stops around
    // t in between. With stops at 0, 0.7 and 1, t = 0.85 lies halfway between the second and third
    // colours.
    Rgb at(double t) const
    {
        if (t <= stops.front().first)
            return stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (t <= stops[i].first) {
                const double k = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
                return mix(stops[i - 1].second, stops[i].second, k);
            }
        }
        return stops.back().second;
    }
};

using PixelFn = std::function<Rgb(int x, int y)>;

// Writes each pixel straight into the scanline as a QRgb. This needs a 32-bit format such as the
// RGB32 that newImage makes.
void fillPixels(QImage& img, const PixelFn& fn)
{
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = toQRgb(fn(x, y));
    }
}

// Changes every pixel through fn(old colour, x, y).
void shadePixels(QImage& img, const std::function<Rgb(const Rgb&, int, int)>& fn)
{
    // Reads each pixel and writes it back in place, so fn sees what earlier passes left.
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = toQRgb(fn(fromQRgb(line[x]), x, y));
    }
}

// RGB32 is the format fillPixels and shadePixels write into. The black fill shows only where a
// scene leaves a pixel unset.
QImage newImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// Adds one offset to all three channels of a pixel, between -amount/2 and +amount/2. The seed
// fixes the pattern, so the grain is the same on every build.
void addGrain(QImage& img, double amount, int seed)
{
    shadePixels(img, [&](const Rgb& c, int x, int y) {
        const double n = (hash2(x, y, seed) - 0.5) * amount;
        return add(c, Rgb{n, n, n});
    });
}

// Darkens towards the edges. d is an elliptical distance that is 1 at the top and bottom edge
// centres but about 0.89 at the side centres, because the x term weighs 0.8. Nothing changes below
// d = 0.55, and the full strength applies from d = 1.45.
void vignette(QImage& img, double strength)
{
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    shadePixels(img, [&](const Rgb& c, int x, int y) {
        const double dx = (x - cx) / cx, dy = (y - cy) / cy;
        const double d = std::sqrt(dx * dx * 0.8 + dy * dy);
        return scale(c, 1.0 - strength * smoothstep(0.55, 1.45, d));
    });
}

// Question cards carry black text, so their pictures are washed out
// towards a light tint while keeping the scene recognisable.
void washForCard(QImage& img, const Rgb& tint, double amount)
{
    shadePixels(img, [&](const Rgb& c, int, int) {
        // Lift the darks more than the lights so the card stays even.
        const double lum = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        // A pixel moves towards the tint by amount plus a share that grows in the dark. With
        // amount 0.6, k = 0.6 + 0.14*(1 - lum): black moves 74% of the way and white 60%.
        const double k = amount + (1 - amount) * 0.35 * (1 - lum);
        return mix(c, tint, clamp01(k));
    });
}

// Window pictures carry the skins' labels, drawn straight over them in one
// colour per skin (some skins mix white and black labels). White text keeps a
// contrast of 3:1 and more over a lightness (CIE L*) up to about 59, black
// text over a lightness from about 41; the window pictures are toned into the
// range their labels need.
constexpr double kLightestUnderWhite = 57.5;
// Both limits keep a margin inside the 59 and 41 named above.
constexpr double kDarkestUnderBlack = 43.0;

// The sRGB transfer curve and its inverse, for channels in 0..1.
inline double toLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
inline double toGamma(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }
// CIE L* (0..100) from relative luminance (0..1), with the standard linear segment near black.
// luminanceOf below is its inverse.
inline double lightnessOf(double y) { return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27; }
inline double luminanceOf(double l)
{
    const double f = (l + 16) / 116;
    return l > 8 ? f * f * f : l * 27.0 / 24389;
}

// Where a picture's lightness has to stay: at most `cap` for white labels,
// at least `floor` for black ones, both where either colour may lie.
struct Lightness {
    // A floor of 0 or a cap of 100 means no limit on that side; toneInto tests exactly those
    // values.
    double floor = 0, cap = 100;
};
const Lightness kUnderWhite{0, kLightestUnderWhite};
const Lightness kUnderBlack{kDarkestUnderBlack, 100};
// kUnderEither is only 14.5 wide, less than two knees, so toneInto always squeezes it through its
// midpoint.
const Lightness kUnderEither{kDarkestUnderBlack, kLightestUnderWhite};

// Lightness `l` brought into `range`: the darks and mid-tones of a scene stay
// as they are, and what lies beyond a knee is rolled off smoothly towards the
// limit; a narrow range is a gentle curve through its middle.
double toneInto(double l, const Lightness& range)
{
    // Worked case for kUnderWhite (cap 57.5): pixels below the knee at 35.5 are kept. A pixel at
    // L* 80 becomes 35.5 + 22*tanh(44.5/22), about 56.7, which stays under the cap.
    const double knee = 22;
    // A range narrower than two knees has no room for an untouched middle, so the whole scale
    // passes through a tanh around its centre. For kUnderEither, L* 90 becomes about 57.3.
    if (range.cap - range.floor < 2 * knee) {
        const double mid = (range.cap + range.floor) / 2, half = (range.cap - range.floor) / 2;
        return mid + half * std::tanh((l - mid) / (2.5 * half));
    }
    if (range.cap < 100 && l > range.cap - knee)
        return range.cap - knee + knee * std::tanh((l - range.cap + knee) / knee);
    if (range.floor > 0 && l < range.floor + knee)
        return range.floor + knee - knee * std::tanh((range.floor + knee - l) / knee);
    return l;
}

// Tones each pixel into the range of its row: darkening keeps the hue,
// lightening lays a haze over the dark parts.
void toneForLabels(QImage& img, const std::function<double(const Rgb&, int y)>& tone)
{
    // Works in linear light. The target is the luminance of the wanted L*; the darkening branch
    // keeps the hue, and the lightening branch mixes towards white.
    shadePixels(img, [&](const Rgb& c, int, int y) {
        const Rgb lin{toLinear(c.r), toLinear(c.g), toLinear(c.b)};
        const double lum = 0.2126 * lin.r + 0.7152 * lin.g + 0.0722 * lin.b;
        const double target = luminanceOf(tone(c, y));
        Rgb out;
        if (target < lum) {
            // Dimmed colours look greyer than they are: their colourfulness
            // is raised a little with the dimming.
            out = scale(lin, target / std::max(lum, 1e-6));
            // The boost grows with the dimming and stops at 1.5x: halving the luminance gives
            // 2^0.3, about 1.23. It is applied around the target grey.
            const double boost = std::min(1.5, std::pow(lum / std::max(target, 1e-6), 0.3));
            out = add(Rgb{target, target, target}, scale(add(out, Rgb{-target, -target, -target}), boost));
            // The boost can push a channel below zero; it is clamped here, before the gamma step.
            out = {std::max(0.0, out.r), std::max(0.0, out.g), std::max(0.0, out.b)};
        } else
            out = mix(lin, Rgb{1, 1, 1}, (target - lum) / std::max(1 - lum, 1e-6));
        return Rgb{toGamma(out.r), toGamma(out.g), toGamma(out.b)};
    });
}

// L* of a gamma-encoded colour, using the sRGB luminance weights.
double lightnessOfPixel(const Rgb& c)
{
    return lightnessOf(0.2126 * toLinear(c.r) + 0.7152 * toLinear(c.g) + 0.0722 * toLinear(c.b));
}

// Uses one range for every row. The overload above, which takes a function, serves pictures whose
// label colour changes down the image, as in the breakers job in main.
void toneForLabels(QImage& img, const Lightness& range)
{
    toneForLabels(img, [&](const Rgb& c, int) { return toneInto(lightnessOfPixel(c), range); });
}

// ---------------------------------------------------------------------------
// Scene parts
// ---------------------------------------------------------------------------

// Sky gradient with an optional sun glow and drifting clouds.
struct SkyStyle {
    Ramp ramp;               // t = 0 at the top, 1 at the horizon
    double sunX = -1, sunY = -1, sunRadius = 0;  // in pixels; sunX < 0: no sun
    Rgb sunColor{1, 1, 0.9};
    Rgb glowColor{1, 0.9, 0.6};
    double glow = 0.0;       // strength of the halo
    double clouds = 0.0;     // 0 = clear, 1 = overcast
    Rgb cloudLight{1, 1, 1};
    Rgb cloudShade{0.7, 0.72, 0.8};
    // Seeds only the cloud noise.
    int seed = 1;
};

// horizon is the row where the ramp reaches its last stop; callers cap y there, so sand and water
// rows get the horizon colour for their reflections. The halo adds a wide falloff over five radii
// and a brighter one over 1.6, and the disc gets a two-pixel soft edge. unit scales the cloud
// sizes with the picture width.
Rgb skyAt(const SkyStyle& s, double x, double y, double horizon, double unit)
{
    Rgb c = s.ramp.at(clamp01(y / horizon));
    if (s.sunX >= 0) {
        const double dx = x - s.sunX, dy = y - s.sunY;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double halo = s.glow * std::exp(-d / (s.sunRadius * 5.0)) + 0.5 * s.glow * std::exp(-d / (s.sunRadius * 1.6));
        c = add(c, scale(s.glowColor, halo));
        if (d < s.sunRadius)
            c = mix(c, s.sunColor, smoothstep(s.sunRadius, s.sunRadius - 2.0, d));
    }
    if (s.clouds > 0) {
        // Stretched noise gives the flat, layered look of distant clouds,
        // flattening further towards the horizon.
        const double persp = 0.35 + 1.6 * (1 - clamp01(y / horizon));
        const double nx = x / (unit * 420.0), ny = y / (unit * 95.0 * persp);
        const double n = fbm(nx, ny, 6, s.seed);
        // More cover lowers both thresholds. At clouds 0 the cover starts at noise 0.62; at clouds
        // 1 it starts at 0.32 and is full from 0.53.
        const double cover = smoothstep(0.62 - s.clouds * 0.3, 0.78 - s.clouds * 0.25, n);
        if (cover > 0) {
            const double shade = fbm(nx + 0.08, ny + 0.18, 4, s.seed);
            Rgb cl = mix(s.cloudLight, s.cloudShade, smoothstep(0.45, 0.8, shade));
            if (s.sunX >= 0) {
                const double dx = x - s.sunX, dy = y - s.sunY;
                // Clouds near the sun are rimmed in the glow colour, fading over about 260 units
                // whatever sunRadius is.
                const double rim = std::exp(-std::sqrt(dx * dx + dy * dy) / (unit * 260.0));
                cl = add(cl, scale(s.glowColor, rim * 0.5));
            }
            // Even full cover lets 8% of the sky colour through.
            c = mix(c, cl, cover * 0.92);
        }
    }
    return c;
}

// Water seen in perspective: ripples get finer towards the horizon and the
// sun (or moon) lays a glittering path on it.
struct SeaStyle {
    Rgb far{0.35, 0.55, 0.7}, near{0.05, 0.3, 0.4};
    Rgb glint{1, 1, 0.9};
    double glintX = -1;      // column of the sun path; < 0: none
    double glintWidth = 60;  // at the horizon, in pixels
    double glintStrength = 0.8;
    double ripple = 0.12;
    int seed = 7;
};

Rgb seaAt(const SeaStyle& s, double x, double y, double horizon, double bottom, double width, const Rgb& skyColor)
{
    // d runs from 0 at the horizon to 1 at bottom. z = 1/(d + 0.03) rises to about 33 at the
    // horizon, which spreads the noise coordinates there so the ripples look finer.
    const double d = clamp01((y - horizon) / std::max(1.0, bottom - horizon));
    const double z = 1.0 / (d + 0.03);  // distance into the scene
    const double wx = (x - width / 2) / width * z * 6.0;
    const double wz = z * 3.0;
    const double n = fbm(wx * 1.3, wz * 6.0, 5, s.seed);
    // pow(d, 0.7) brings the near colour up the picture faster than a straight blend.
    Rgb c = mix(s.far, s.near, std::pow(d, 0.7));
    // Reflect a bit of the sky near the horizon (Fresnel).
    c = mix(c, skyColor, 0.35 * (1 - d));
    // The ripple shifts all channels around zero, blue slightly more than the others.
    c = add(c, Rgb{(n - 0.5) * s.ripple * 2, (n - 0.5) * s.ripple * 2, (n - 0.5) * s.ripple * 2.2});
    if (s.glintX >= 0) {
        // The glint band widens from glintWidth at the horizon to six times that at bottom.
        const double w = s.glintWidth * (1 + d * 5);
        const double band = std::exp(-std::pow((x - s.glintX) / w, 2.0));
        const double sparkle = smoothstep(0.55, 0.8, n) * band;
        c = add(c, scale(s.glint, s.glintStrength * (sparkle + 0.25 * band * (1 - d))));
    }
    return c;
}

// A shoreline: sand, wet sand and foam, with the sea behind.
struct BeachStyle {
    SkyStyle sky;
    SeaStyle sea;
    double horizon = 0.42;      // fraction of the height
    double shore = 0.66;        // mean line where the sea meets the sand
    double shoreTilt = 0.05;    // the shore runs diagonally
    Rgb sandLight{0.93, 0.85, 0.68}, sandDark{0.78, 0.66, 0.48}, wetSand{0.6, 0.52, 0.4};
    double foam = 1.0;
    bool palms = false;
    bool headland = false;
    Rgb headlandColor{0.25, 0.35, 0.3};
    bool grassDune = false;
    bool pebbles = false;
    int seed = 3;
};

// The mean line runs from shore - shoreTilt/2 at the left to shore + shoreTilt/2 at the right, as
// fractions of the height. On top come a sine of 1.8% of the height and noise of up to ±1.5%. With
// shore 0.66 and tilt 0.05, the base line runs from 0.635h to 0.685h.
double shoreLineY(const BeachStyle& b, double x, int w, int h)
{
    const double t = x / w;
    return h * (b.shore + b.shoreTilt * (t - 0.5)) + h * 0.018 * std::sin(t * 7.3 + b.seed) +
           h * 0.03 * (fbm(t * 4, 0.5, 4, b.seed + 50) - 0.5);
}

// The trunk follows a quadratic Bézier from base through ctrl to a top shifted by lean*height, as
// 40 ellipses narrowing upward with alternating shade. seed fixes the fronds' random angles and
// leaf tints.
void drawPalm(QPainter& p, QPointF base, double height, double lean, const Rgb& trunk, const Rgb& leaf, int seed)
{
    Rng r{uint64_t(seed)};
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF top(base.x() + lean * height, base.y() - height);
    const QPointF ctrl(base.x() + lean * height * 0.15, base.y() - height * 0.55);
    // Trunk: a tapering curve drawn as many rings.
    const int rings = 40;
    for (int i = 0; i < rings; ++i) {
        const double t = double(i) / rings;
        const double mt = 1 - t;
        const QPointF pt = mt * mt * base + 2 * mt * t * ctrl + t * t * top;
        const double wdt = height * (0.05 - 0.025 * t);
        const Rgb c = scale(trunk, (i % 2) ? 0.85 : 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(qc(c));
        p.drawEllipse(pt, wdt * 0.55, wdt * 0.35);
    }
    // Fronds: curved, drooping leaves with many leaflets.
    for (int f = 0; f < 9; ++f) {
        // Nine fronds fan out 0.42 rad apart around straight up; -pi/2 is up because y grows
        // downward.
        const double ang = -kPi / 2 + (f - 4) * 0.42 + r.range(-0.1, 0.1);
        const double len = height * r.range(0.42, 0.6);
        QPointF prev = top;
        double a = ang;
        const int segs = 14;
        for (int s = 1; s <= segs; ++s) {
            const double t = double(s) / segs;
            // Per segment, fronds on the right turn by 0.11 rad and fronds on the left by -0.03
            // rad.
            a += (std::cos(ang) >= 0 ? 1 : -1) * 0.07 + 0.04;  // droop
            const QPointF cur = prev + QPointF(std::cos(a), std::sin(a)) * (len / segs);
            // Leaflet width follows a sine along the frond, zero at both ends and tapering
            // slightly towards the tip.
            const double leaflet = height * 0.11 * std::sin(t * kPi) * (1 - 0.3 * t);
            const QPointF nrm(-std::sin(a), std::cos(a));
            QPainterPath lp;
            lp.moveTo(prev);
            // Each leaflet is a quad from the previous point, out to both sides of the current one
            // and back, pulled slightly downward.
            lp.lineTo(cur + nrm * leaflet + QPointF(0, leaflet * 0.5));
            lp.lineTo(cur);
            lp.lineTo(cur - nrm * leaflet + QPointF(0, leaflet * 0.5));
            lp.closeSubpath();
            p.setBrush(qc(scale(leaf, 0.8 + 0.3 * r.uni())));
            p.drawPath(lp);
            prev = cur;
        }
    }
    p.setBrush(qc(scale(trunk, 0.5)));
    p.drawEllipse(top, height * 0.03, height * 0.03);
}

// Paints in two passes. A per-pixel pass chooses sky, sea or sand from the row's position against
// the horizon and the shore line. QPainter then adds headland, dune grass, pebbles and palms in
// that order, so the palms end up in front.
void drawBeach(QImage& img, const BeachStyle& b)
{
    const int w = img.width(), h = img.height();
    // unit is 1 at the window width of 1277 pixels, so every size here scales with the picture's
    // width.
    const double unit = w / 1277.0;
    const double horizon = b.horizon * h;
    fillPixels(img, [&](int x, int y) -> Rgb {
        // The sky is sampled at min(y, horizon), so below the horizon it returns the horizon
        // colour that the sea and wet sand reflect.
        const Rgb sky = skyAt(b.sky, x, std::min<double>(y, horizon), horizon, unit);
        if (y < horizon)
            return sky;
        const double shore = shoreLineY(b, x, w, h);
        if (y < shore) {
            // bottom is 10% of the height below the shore, so the sea never reaches d = 1 and
            // keeps some of its far colour at the waterline.
            Rgb c = seaAt(b.sea, x, y, horizon, shore + h * 0.1, w, sky);
            // Lines of surf rolling in, thicker near the shore.
            const double d = (y - horizon) / std::max(1.0, shore - horizon);
            // The sine's scale grows from 4 units at the horizon to 30 at the shore, and fbm bends
            // the rows so they are not straight.
            const double waveRow = std::sin((y - shore) / (unit * (4 + 26 * d)) + fbm(x / (unit * 180), y / (unit * 40), 3, b.seed) * 6);
            const double crest = smoothstep(0.86, 0.98, waveRow) * smoothstep(0.35, 0.9, d) * b.foam;
            const double n = fbm(x / (unit * 20), y / (unit * 6), 4, b.seed + 9);
            c = mix(c, Rgb{0.97, 0.98, 0.98}, crest * smoothstep(0.35, 0.6, n));
            // The foam edge where the last wave runs up the sand.
            const double edge = smoothstep(unit * 14, 0, shore - y) * b.foam;
            const double lace = smoothstep(0.4, 0.65, fbm(x / (unit * 14), y / (unit * 5), 4, b.seed + 3));
            c = mix(c, Rgb{0.98, 0.98, 0.97}, edge * (0.45 + 0.55 * lace));
            return c;
        }
        // Sand: wet just below the water line, dry and bright further up.
        const double below = (y - shore) / (unit * 55);
        const double grain = fbm(x / (unit * 3), y / (unit * 3), 2, b.seed + 11) - 0.5;
        const double dunes = fbm(x / (unit * 300), y / (unit * 60), 4, b.seed + 12);
        const double ripples = std::sin(x / (unit * 9) + y / (unit * 3.5) + 7 * dunes) * 0.5 + 0.5;
        Rgb sand = mix(b.sandDark, b.sandLight, 0.35 + 0.65 * dunes);
        sand = mix(sand, scale(sand, 0.9), ripples * 0.3);
        sand = mix(b.wetSand, sand, smoothstep(0.0, 1.0, below));
        // Glossy wet strip reflects the sky.
        sand = mix(sand, sky, 0.25 * (1 - smoothstep(0.0, 0.6, below)));
        return add(sand, Rgb{grain * 0.12, grain * 0.11, grain * 0.09});
    });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (b.headland) {
        // A wooded point reaching into the sea on the right.
        QPainterPath path;
        // The headland's top runs from 60% of the width past the right edge, just above the
        // horizon.
        path.moveTo(w * 0.6, horizon + 1);
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            const double x = w * (0.6 + 0.42 * t);
            const double y = horizon - h * (0.012 + 0.09 * std::sin(t * kPi * 0.75) * (0.8 + 0.4 * fbm(t * 6, 1, 3, b.seed + 30)));
            path.lineTo(x, y);
        }
        path.lineTo(w * 1.02, horizon + 2);
        path.closeSubpath();
        QLinearGradient g(0, horizon - h * 0.1, 0, horizon);
        g.setColorAt(0, qc(b.headlandColor));
        g.setColorAt(1, qc(scale(b.headlandColor, 0.7)));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(path);
    }
    if (b.grassDune) {
        // Marram grass on a low dune along the bottom edge.
        Rng r(uint64_t(b.seed) + 77);
        QPainterPath dune;
        dune.moveTo(0, h);
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            // The dune outline is repeated below for each blade's root and must stay identical to
            // it.
            dune.lineTo(w * t, h * (0.9 - 0.07 * std::sin(t * kPi * 0.9 + 0.3)) - h * 0.03 * fbm(t * 5, 2, 3, b.seed + 31));
        }
        dune.lineTo(w, h);
        dune.closeSubpath();
        QLinearGradient g(0, h * 0.8, 0, h);
        g.setColorAt(0, qc(b.sandLight));
        g.setColorAt(1, qc(b.sandDark));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(dune);
        // The blade count scales with unit: 700 at window width, about 443 at card width.
        for (int i = 0; i < int(700 * unit); ++i) {
            const double t = r.uni();
            const double bx = w * t;
            // Each blade roots 2 to 30 units below the dune outline at its own x.
            const double by = h * (0.9 - 0.07 * std::sin(t * kPi * 0.9 + 0.3)) - h * 0.03 * fbm(t * 5, 2, 3, b.seed + 31) + r.range(2, 30) * unit;
            const double len = r.range(25, 70) * unit;
            const double bend = r.range(-0.5, 0.7);
            QPainterPath blade;
            blade.moveTo(bx, by);
            blade.quadTo(bx + bend * len * 0.3, by - len * 0.6, bx + bend * len, by - len);
            const Rgb gc = mix(rgb(0x6b7a3a), rgb(0xc9c27a), r.uni());
            p.setPen(QPen(qc(gc, 0.9), r.range(1.0, 2.2) * unit));
            p.setBrush(Qt::NoBrush);
            p.drawPath(blade);
        }
    }
    if (b.pebbles) {
        Rng r(uint64_t(b.seed) + 91);
        for (int i = 0; i < int(260 * unit); ++i) {
            const double x = r.range(0, w);
            // Pebbles lie from 40 units below the shore line to the bottom, and grow with y so the
            // nearer ones are larger.
            const double y = r.range(shoreLineY(b, x, w, h) + 40 * unit, h);
            const double s = r.range(3, 11) * unit * (0.4 + y / h);
            QRadialGradient g(QPointF(x - s * 0.3, y - s * 0.3), s * 1.2);
            const Rgb base = mix(rgb(0x8a8278), rgb(0xd8d0c4), r.uni());
            g.setColorAt(0, qc(add(base, Rgb{0.12, 0.12, 0.12})));
            g.setColorAt(1, qc(scale(base, 0.6)));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), s * 1.3, s * 0.8);
        }
    }
    if (b.palms) {
        drawPalm(p, QPointF(w * 0.08, h * 1.02), h * 0.8, 0.22, rgb(0x5a4630), rgb(0x2f5a2a), b.seed + 1);
        drawPalm(p, QPointF(w * 0.16, h * 1.05), h * 0.62, 0.05, rgb(0x4f3d2a), rgb(0x36652f), b.seed + 2);
    }
}

// ---------------------------------------------------------------------------
// Individual scenes
// ---------------------------------------------------------------------------

QImage sceneBeach(int w, int h, int variant)
{
    // Every variant other than 1 to 4 gets the northern-shore preset labelled 5. seed = 10 +
    // variant*7, and the sky and sea get seed + 1 and seed + 2, so each variant and each layer has
    // its own noise.
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    BeachStyle b;
    b.seed = 10 + variant * 7;
    b.sky.seed = b.seed + 1;
    b.sea.seed = b.seed + 2;
    switch (variant) {
    case 1:  // tropical midday
        b.sky.ramp = {{{0, rgb(0x2a6fc0)}, {0.7, rgb(0x7fb6e6)}, {1, rgb(0xcfe6f5)}}};
        b.sky.clouds = 0.35;
        b.sea.far = rgb(0x1f7fa8);
        b.sea.near = rgb(0x22c4c0);
        b.sea.glintX = -1;
        b.palms = true;
        b.horizon = 0.40;
        b.shore = 0.68;
        break;
    case 2:  // soft morning with a wooded headland
        b.sky.ramp = {{{0, rgb(0x6d93c4)}, {0.8, rgb(0xc8d8e8)}, {1, rgb(0xf1e4d0)}}};
        b.sky.sunX = w * 0.3;
        b.sky.sunY = h * 0.3;
        b.sky.sunRadius = 20 * unit;
        b.sky.glow = 0.35;
        b.sky.clouds = 0.25;
        b.sea.far = rgb(0x4f86a8);
        b.sea.near = rgb(0x3aa6a5);
        b.sea.glintX = w * 0.3;
        b.sea.glintStrength = 0.5;
        b.headland = true;
        b.horizon = 0.44;
        break;
    case 3:  // hazy pastel afternoon, gentle surf
        b.sky.ramp = {{{0, rgb(0x8fb0d6)}, {0.6, rgb(0xd7e1ea)}, {1, rgb(0xf3efe7)}}};
        b.sky.clouds = 0.55;
        b.sky.cloudShade = rgb(0xc7ccd6);
        b.sea.far = rgb(0x7fa9bd);
        b.sea.near = rgb(0x6cc0bb);
        b.sea.ripple = 0.08;
        b.shoreTilt = -0.08;
        b.horizon = 0.38;
        b.shore = 0.62;
        break;
    case 4:  // golden evening
        b.sky.ramp = {{{0, rgb(0x3b5a8f)}, {0.55, rgb(0xd9a27a)}, {1, rgb(0xf6d49a)}}};
        b.sky.sunX = w * 0.72;
        b.sky.sunY = h * 0.33;
        b.sky.sunRadius = 26 * unit;
        b.sky.sunColor = rgb(0xfff2c8);
        b.sky.glowColor = rgb(0xffb060);
        b.sky.glow = 0.7;
        b.sky.clouds = 0.3;
        b.sky.cloudLight = rgb(0xf7c9a0);
        b.sky.cloudShade = rgb(0x8d6f7f);
        b.sea.far = rgb(0x5b6e8a);
        b.sea.near = rgb(0x2e5d6e);
        b.sea.glint = rgb(0xffd08a);
        b.sea.glintX = w * 0.72;
        b.sea.glintStrength = 0.9;
        b.sandLight = rgb(0xe8c49a);
        b.sandDark = rgb(0xa9815f);
        b.wetSand = rgb(0x6d5547);
        break;
    default:  // 5: cool northern shore with pebbles and marram grass
        b.sky.ramp = {{{0, rgb(0x4a78a8)}, {0.75, rgb(0xa9c4dc)}, {1, rgb(0xe2ebf0)}}};
        b.sky.clouds = 0.6;
        b.sky.cloudShade = rgb(0x9aa5b5);
        b.sea.far = rgb(0x3d6f8c);
        b.sea.near = rgb(0x3f8a8e);
        b.pebbles = true;
        b.grassDune = true;
        b.sandLight = rgb(0xe0d4bc);
        b.sandDark = rgb(0xb3a68c);
        b.horizon = 0.43;
        b.shore = 0.6;
        break;
    }
    drawBeach(img, b);
    addGrain(img, 0.025, b.seed);
    return img;
}

QImage sceneSunset(int w, int h)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    SkyStyle s;
    // Red and orange to the horizon: yellows would turn olive where the
    // picture is toned down for its white labels.
    s.ramp = {{{0, rgb(0x1d1a4a)}, {0.35, rgb(0x5a2f6e)}, {0.65, rgb(0xd2566a)}, {0.85, rgb(0xf0764a)}, {1, rgb(0xff9658)}}};
    const double horizon = h * 0.6;
    s.sunX = w * 0.55;
    // The sun sits 8 units above the horizon, so its lower glow meets the sea.
    s.sunY = horizon - 8 * unit;
    s.sunRadius = 42 * unit;
    s.sunColor = rgb(0xffc8a8);
    s.glowColor = rgb(0xff5a30);
    s.glow = 0.6;
    s.clouds = 0.42;
    s.cloudLight = rgb(0xf7a07a);
    s.cloudShade = rgb(0x4a2a52);
    s.seed = 41;
    SeaStyle sea;
    sea.far = rgb(0x6a3a5a);
    sea.near = rgb(0x1b1a33);
    sea.glint = rgb(0xffc070);
    sea.glintX = s.sunX;
    sea.glintWidth = 45 * unit;
    sea.glintStrength = 1.0;
    sea.seed = 42;
    fillPixels(img, [&](int x, int y) -> Rgb {
        if (y < horizon)
            return skyAt(s, x, y, horizon, unit);
        // Every water row reflects the sky colour one row above the horizon.
        const Rgb sky = skyAt(s, x, horizon - 1, horizon, unit);
        return seaAt(sea, x, y, horizon, h, w, sky);
    });
    // A dark headland on the left with a few pines against the glow.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qc(rgb(0x1a1225)));
    QPainterPath land;
    land.moveTo(0, h);
    land.lineTo(0, horizon - h * 0.16);
    for (int i = 0; i <= 50; ++i) {
        const double t = i / 50.0;
        // The headland's top is the parabola 1 - t², from 16% of the height above the horizon at
        // the left edge down to the horizon at 32% of the width.
        land.lineTo(w * 0.32 * t, horizon - h * 0.16 * (1 - t * t) - h * 0.02 * fbm(t * 8, 3, 3, 45) + h * 0.005);
    }
    land.lineTo(w * 0.34, horizon + h * 0.02);
    land.lineTo(w * 0.2, h);
    land.closeSubpath();
    p.drawPath(land);
    Rng r(46);
    for (int i = 0; i < 9; ++i) {
        const double t = r.range(0.02, 0.26);
        const double bx = w * t;
        // Tree bases use the same parabola with t/0.32 but without the noise term, 4 units lower,
        // so the trees stand inside the dark land.
        const double by = horizon - h * 0.16 * (1 - (t / 0.32) * (t / 0.32)) + 4 * unit;
        const double th = r.range(40, 90) * unit;
        QPainterPath tree;
        tree.moveTo(bx, by - th);
        tree.lineTo(bx + th * 0.22, by);
        tree.lineTo(bx - th * 0.22, by);
        tree.closeSubpath();
        p.drawPath(tree);
    }
    // The painter is ended before the grain pass writes the pixels directly.
    p.end();
    addGrain(img, 0.02, 47);
    return img;
}

QImage sceneBluff(int w, int h)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    SkyStyle s;
    s.ramp = {{{0, rgb(0x2f67a8)}, {0.7, rgb(0x8ab8e0)}, {1, rgb(0xd9e9f2)}}};
    s.clouds = 0.45;
    s.seed = 51;
    SeaStyle sea;
    sea.far = rgb(0x2c6f96);
    sea.near = rgb(0x1f5e70);
    sea.seed = 52;
    const double horizon = h * 0.45;
    // The face runs from 0.46w at the top to 0.36w at the bottom, plus noise and a small sine.
    auto cliffEdge = [&](double y) {
        // x of the cliff face at height y: ragged, leaning back at the top.
        const double t = y / h;
        return w * (0.46 - 0.1 * t) + w * 0.05 * (fbm(y / (unit * 90), 3.3, 5, 53) - 0.5) + w * 0.015 * std::sin(y / (unit * 23));
    };
    // The cliff's top edge lies at about 22% of the height on the left and 28% on the right, plus
    // noise.
    auto cliffTop = [&](double x) {
        const double t = x / w;
        return h * (0.22 + 0.06 * t) + h * 0.04 * (fbm(t * 5, 1.7, 4, 54) - 0.5);
    };
    fillPixels(img, [&](int x, int y) -> Rgb {
        const Rgb sky = skyAt(s, x, std::min<double>(y, horizon), horizon, unit);
        Rgb c;
        if (y < horizon) {
            c = sky;
        } else {
            c = seaAt(sea, x, y, horizon, h, w, sky);
            // Surf breaking at the foot of the cliff.
            const double foot = cliffEdge(y);
            // Surf lies within 70 units right of the cliff face and fades in between 55% and 75%
            // of the height.
            const double surf = smoothstep(unit * 70, 0, x - foot) * smoothstep(h * 0.55, h * 0.75, y);
            const double n = fbm(x / (unit * 16), y / (unit * 8), 4, 55);
            c = mix(c, Rgb{0.95, 0.97, 0.98}, surf * smoothstep(0.35, 0.6, n));
        }
        const double edge = cliffEdge(y);
        const double top = cliffTop(x);
        // Rock only where the pixel is left of the face and below the top edge.
        if (x < edge && y > top) {
            // Layered sandstone with weathering.
            const double n = fbm(x / (unit * 60), y / (unit * 30), 5, 56);
            const double strata = 0.5 + 0.5 * std::sin(y / (unit * 7) + n * 9);
            Rgb rock = mix(rgb(0x8d7157), rgb(0xcdb08a), 0.4 * strata + 0.6 * n);
            // crack is a thin band where the noise crosses 0.5: it rises over 0.47-0.5 and falls
            // over 0.5-0.53, which draws dark lines.
            const double crack = smoothstep(0.47, 0.5, fbm(x / (unit * 25), y / (unit * 120), 4, 57)) -
                                 smoothstep(0.5, 0.53, fbm(x / (unit * 25), y / (unit * 120), 4, 57));
            rock = scale(rock, 1 - 0.35 * crack);
            // The face in shadow near the edge, lit on the plateau side.
            const double faceShade = smoothstep(w * 0.18, 0, edge - x);
            rock = scale(rock, 1 - 0.35 * faceShade);
            // Grass on the top.
            const double grassDepth = unit * (14 + 18 * fbm(x / (unit * 40), 9.1, 3, 58));
            if (y - top < grassDepth) {
                const double g = fbm(x / (unit * 6), y / (unit * 6), 3, 59);
                rock = mix(rgb(0x3f6a2c), rgb(0x7ea050), g);
            }
            // Slight haze with distance from the viewer.
            c = mix(rock, sky, 0.08);
            // Soft anti-aliased edge.
            const double a = clamp01(edge - x) * clamp01(y - top);
            // a is the pixel's share of rock over one pixel at the face and at the top. It blends
            // with the sky colour, not with the sea under it.
            c = mix(sky, c, a);
        }
        return c;
    });
    addGrain(img, 0.025, 60);
    vignette(img, 0.15);
    return img;
}

// Draws one curved limb, then recurses. Tips collects the midpoint of each inner branch and the
// end of each final one. Recursion stops at depth 0 or below 12 units; each child is 60-80% as
// long and two-thirds as wide, with 2 children, or 3 with a 35% chance. The draws come from r in
// drawing order, so a seed fixes the whole tree.
void drawBranch(QPainter& p, Rng& r, QPointF from, double angle, double length, double width, int depth,
                std::vector<QPointF>& tips, double unit)
{
    const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
    const QPointF mid = (from + to) / 2 + QPointF(r.range(-0.15, 0.15) * length, r.range(-0.15, 0.15) * length);
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(mid, to);
    p.setPen(QPen(qc(mix(rgb(0x2b1d1a), rgb(0x4a3530), r.uni())), width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (depth <= 0 || length < 12 * unit) {
        tips.push_back(to);
        return;
    }
    tips.push_back(mid);
    const int kids = 2 + (r.uni() < 0.35 ? 1 : 0);
    for (int i = 0; i < kids; ++i) {
        const double a = angle + r.range(-0.75, 0.75);
        drawBranch(p, r, to, a, length * r.range(0.6, 0.8), width * 0.66, depth - 1, tips, unit);
    }
}

// Draws five petals at 72-degree steps along +x, each rotated into place. save/restore keeps the
// original transform for the centre and stamens; turn is in radians and converted to degrees for
// rotate.
void drawBlossom(QPainter& p, QPointF c, double size, double turn, const Rgb& petal)
{
    p.setPen(QPen(qc(scale(petal, 0.85)), std::max(0.5, size * 0.06)));
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * 2 * kPi / 5;
        p.save();
        p.translate(c);
        p.rotate(a * 180 / kPi);
        QRadialGradient g(QPointF(size * 0.55, 0), size * 0.6);
        g.setColorAt(0, qc(mix(petal, Rgb{1, 1, 1}, 0.55)));
        g.setColorAt(1, qc(petal));
        p.setBrush(g);
        QPainterPath pet;
        pet.moveTo(0, 0);
        pet.cubicTo(size * 0.35, -size * 0.45, size * 0.95, -size * 0.35, size, -size * 0.08);
        pet.lineTo(size * 0.9, 0);  // the small notch of a cherry petal
        pet.lineTo(size, size * 0.08);
        pet.cubicTo(size * 0.95, size * 0.35, size * 0.35, size * 0.45, 0, 0);
        p.drawPath(pet);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(qc(rgb(0xc0305a)));
    p.drawEllipse(c, size * 0.18, size * 0.18);
    p.setBrush(qc(rgb(0xf3d36a)));
    for (int i = 0; i < 6; ++i) {
        const double a = turn + i * kPi / 3;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * size * 0.3, size * 0.05, size * 0.05);
    }
}

// Paints a background gradient, 60 blurred discs, two boughs, blossom clusters with a bud at each
// tip, and falling petals. Every random draw comes from one Rng(62) in that order.
QImage sceneCherry(int w, int h)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    fillPixels(img, [&](int x, int y) -> Rgb {
        const double t = double(y) / h;
        Rgb c = mix(rgb(0xbcd6ee), rgb(0xf7dfe8), smoothstep(0.0, 1.0, t));
        const double n = fbm(x / (unit * 300), y / (unit * 200), 4, 61);
        return mix(c, rgb(0xfff4f6), 0.3 * n);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng r(62);
    // Out-of-focus blossoms far behind.
    for (int i = 0; i < 60; ++i) {
        const QPointF c(r.range(0, w), r.range(0, h));
        const double rad = r.range(20, 70) * unit;
        QRadialGradient g(c, rad);
        const Rgb col = mix(rgb(0xf4a6c0), rgb(0xffffff), r.uni() * 0.5);
        g.setColorAt(0, qc(col, 0.35));
        g.setColorAt(0.8, qc(col, 0.2));
        g.setColorAt(1, qc(col, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, rad, rad);
    }
    // Two boughs entering from the top left and the right.
    std::vector<QPointF> tips;
    // Both boughs add to the same tips list, so blossoms follow both.
    drawBranch(p, r, QPointF(-20 * unit, h * 0.12), 0.25, w * 0.22, 26 * unit, 5, tips, unit);
    drawBranch(p, r, QPointF(w + 20 * unit, h * 0.05), kPi - 0.45, w * 0.18, 22 * unit, 5, tips, unit);
    // Clusters of flowers and buds along the twigs.
    for (const QPointF& tip : tips) {
        // Two to five blossoms per tip, scattered up to 28 units sideways and 22 units up or down.
        const int n = 2 + int(r.uni() * 4);
        for (int i = 0; i < n; ++i) {
            const QPointF c = tip + QPointF(r.range(-28, 28), r.range(-22, 22)) * unit;
            const Rgb petal = mix(rgb(0xf08cae), rgb(0xfbd3e0), r.uni());
            drawBlossom(p, c, r.range(9, 17) * unit, r.range(0, 2 * kPi), petal);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(qc(rgb(0xd9507a)));
        p.drawEllipse(tip + QPointF(r.range(-20, 20), r.range(-15, 15)) * unit, 3.5 * unit, 4.5 * unit);
    }
    // Falling petals.
    for (int i = 0; i < 90; ++i) {
        const QPointF c(r.range(0, w), r.range(h * 0.25, h));
        p.save();
        p.translate(c);
        p.rotate(r.range(0, 360));
        p.setBrush(qc(mix(rgb(0xf4a6c0), rgb(0xffffff), r.uni() * 0.6), 0.85));
        p.drawEllipse(QPointF(0, 0), r.range(4, 8) * unit, r.range(2, 4) * unit);
        p.restore();
    }
    p.end();
    addGrain(img, 0.015, 63);
    return img;
}

QImage sceneDunes(int w, int h, int variant)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    SkyStyle s;
    // Variant 2 is the clear blue sky; any other value gets the low sun and warm colours.
    if (variant == 2) {
        s.ramp = {{{0, rgb(0x2b63b0)}, {0.8, rgb(0x8ec1e8)}, {1, rgb(0xe8efe9)}}};
        s.clouds = 0.15;
    } else {
        s.ramp = {{{0, rgb(0x3c5f98)}, {0.6, rgb(0xc99a86)}, {1, rgb(0xf5c98a)}}};
        s.sunX = w * 0.82;
        s.sunY = h * 0.3;
        s.sunRadius = 24 * unit;
        s.glow = 0.55;
        s.glowColor = rgb(0xffb870);
    }
    s.seed = 70 + variant;
    const double horizon = h * (variant == 2 ? 0.42 : 0.48);
    struct Layer {
        double base, amp, freq, phase;
        Rgb lit, shade;
    };
    std::vector<Layer> layers;
    const Rgb litFar = variant == 2 ? rgb(0xe7c89a) : rgb(0xeab27c);
    const Rgb shadeFar = variant == 2 ? rgb(0xb89a78) : rgb(0x9a6a5a);
    const Rgb litNear = variant == 2 ? rgb(0xf0c98c) : rgb(0xf2b06a);
    const Rgb shadeNear = variant == 2 ? rgb(0xa97a4f) : rgb(0x8a4f3c);
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        // Five ridges from far (i = 0) to near (i = 4), each lower and taller with fewer crests.
        // The base moves from 0.02h to 0.86h below the horizon, and the crests per width from 2.8
        // to 1.2.
        layers.push_back({horizon + h * (0.02 + 0.13 * i + 0.02 * i * i), h * (0.06 + 0.05 * t), 1.2 + 1.6 * (1 - t),
                          i * 1.7 + variant, mix(litFar, litNear, t), mix(shadeFar, shadeNear, t)});
    }
    auto ridge = [&](const Layer& L, double x) {
        const double u = x / w * L.freq + L.phase;
        // Sharp-crested dune profile: a skewed wave.
        const double sa = std::sin(u * 2 * kPi) + 0.35 * std::sin(u * 4 * kPi + 1.3);
        // Returns the crest's y. A larger wave value raises the ridge, which means a smaller y.
        return L.base - L.amp * (0.6 + 0.4 * sa) - h * 0.02 * fbm(x / (unit * 420), L.phase, 2, 72);
    };
    fillPixels(img, [&](int x, int y) -> Rgb {
        Rgb c = skyAt(s, x, std::min<double>(y, horizon), horizon, unit);
        if (y >= horizon - h * 0.01)
            c = mix(c, rgb(0xd8b58e), smoothstep(horizon - h * 0.01, horizon + h * 0.02, y));
        // Layers are applied far to near, so a nearer dune covers the farther ones wherever the
        // pixel is below its ridge.
        for (size_t i = 0; i < layers.size(); ++i) {
            const Layer& L = layers[i];
            const double top = ridge(L, x);
            if (y >= top) {
                // The ridge's slope over 3 pixels, passed through tanh, lights the faces that rise
                // to the right and shades the others.
                const double slope = ridge(L, x + 1.5) - ridge(L, x - 1.5);
                const double lit = 0.5 + 0.5 * std::tanh(-slope * 0.45 / unit);
                Rgb sand = mix(L.shade, L.lit, lit);
                const double depth = (y - top) / (unit * 120);
                sand = scale(sand, 1 - 0.12 * smoothstep(0, 1, depth));
                // Wind ripples, finer on the far dunes.
                const double k = 0.4 + 0.6 * (double(i) / (layers.size() - 1));
                const double rip = std::sin(x / (unit * 6 * k) * 0.6 + y / (unit * 2.4 * k) + 6 * fbm(x / (unit * 80), y / (unit * 40), 3, 73));
                sand = scale(sand, 1 - 0.05 * k * (rip * 0.5 + 0.5));
                // Atmospheric haze on the distant ridges.
                sand = mix(sand, s.ramp.at(1.0), 0.25 * (1 - k));
                // The dune edge is blended over about one pixel.
                c = mix(c, sand, clamp01(y - top + 0.5));
            }
        }
        return c;
    });
    addGrain(img, 0.03, 74 + variant);
    return img;
}

QImage sceneGray(int w, int h)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    fillPixels(img, [&](int x, int y) -> Rgb {
        // Brushed steel: long horizontal strokes of slightly varying tone.
        const double streak = fbm(x / (unit * 400), y / (unit * 0.9), 4, 81);
        // x/3 in integer division gives three neighbouring columns the same fine noise.
        const double fine = hash2(x / 3, y, 82) - 0.5;
        const double sheen = 0.5 + 0.5 * std::sin(double(x) / w * kPi * 1.2 + 0.4);
        double v = 0.5 + 0.12 * sheen + 0.14 * (streak - 0.5) + 0.03 * fine;
        // The picture darkens by 0.08 from top to bottom, and the final channels get a slight blue
        // cast.
        v -= 0.08 * double(y) / h;
        return Rgb{v * 0.98, v * 0.99, v * 1.03};
    });
    vignette(img, 0.25);
    return img;
}

QImage sceneWhite(int w, int h, bool lighter)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    fillPixels(img, [&](int x, int y) -> Rgb {
        // Soft handmade paper with a few fibres.
        const double cloud = fbm(x / (unit * 160), y / (unit * 160), 5, 91);
        // Fibres are noise stretched one way and then the other, kept only above 0.62, giving thin
        // streaks in both directions.
        const double fibre = smoothstep(0.62, 0.7, fbm(x / (unit * 30), y / (unit * 3), 3, 92)) * 0.5 +
                             smoothstep(0.62, 0.7, fbm(x / (unit * 3), y / (unit * 30), 3, 93)) * 0.5;
        double v = (lighter ? 0.975 : 0.955) + 0.03 * (cloud - 0.5) - 0.02 * fibre;
        v += (hash2(x, y, 94) - 0.5) * 0.012;
        return Rgb{v, v * 0.995, v * 0.985};
    });
    if (!lighter)
        vignette(img, 0.06);
    return img;
}

// A plain weave of 3-pixel threads. Warp and weft alternate on top in a checkerboard of cells, and
// the upper thread takes its tone from its column or row and is brightest across its middle.
// contrast stretches v around 0.45 between 55% of base and base + 0.15; at v = 0.45 the result is
// halfway.
QImage sceneLinen(int w, int h, const Rgb& base, double contrast)
{
    QImage img = newImage(w, h);
    const double pitch = 3.0;
    fillPixels(img, [&](int x, int y) -> Rgb {
        const int cx = int(x / pitch), cy = int(y / pitch);
        const double fx = std::fmod(x, pitch) / pitch, fy = std::fmod(y, pitch) / pitch;
        // Each thread has its own tone and slubs along its length.
        const double warp = 0.75 * hash2(cx, 0, 101) + 0.25 * vnoise(cx * 0.7, y / 40.0, 102);
        const double weft = 0.75 * hash2(0, cy, 103) + 0.25 * vnoise(x / 40.0, cy * 0.7, 104);
        const bool warpOnTop = ((cx + cy) & 1) == 0;
        const double across = warpOnTop ? fx : fy;
        const double round = std::sin(across * kPi);  // a thread is brighter at its middle
        double v = warpOnTop ? warp : weft;
        v = 0.6 + 0.4 * v;
        v *= 0.75 + 0.25 * round;
        const double mottle = fbm(x / 220.0, y / 220.0, 4, 105);
        v *= 0.9 + 0.2 * mottle;
        return mix(scale(base, 0.55), add(base, Rgb{0.15, 0.15, 0.15}), clamp01((v - 0.45) * contrast + 0.5));
    });
    vignette(img, 0.18);
    return img;
}

QImage sceneFire(int w, int h, bool pale)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    // The card's flames burn white-hot under their wash; the window's stay
    // orange at their hottest, so that toned down for white labels they
    // keep their colour instead of turning to grey.
    const Ramp ramp = pale ? Ramp{{{0, rgb(0x050000)}, {0.25, rgb(0x4a0502)}, {0.45, rgb(0xb5200a)},
                                   {0.65, rgb(0xf26a12)}, {0.85, rgb(0xffc040)}, {1.0, rgb(0xfff3c0)}}}
                           : Ramp{{{0, rgb(0x050000)}, {0.25, rgb(0x4a0502)}, {0.45, rgb(0xb5200a)},
                                   {0.65, rgb(0xe8500e)}, {0.85, rgb(0xf87a14)}, {1.0, rgb(0xff9a1c)}}};
    fillPixels(img, [&](int x, int y) -> Rgb {
        const double fy = double(y) / h;
        // Warp the noise upward so it reads as licking flames.
        const double qx = fbm(x / (unit * 120), y / (unit * 90), 4, 111);
        const double qy = fbm(x / (unit * 120) + 5.2, y / (unit * 90) + 1.3, 4, 112);
        const double n = fbm(x / (unit * 70) + 2.5 * qx, y / (unit * 160) + 3.0 * qy, 6, 113);
        const double tongues = 0.5 + 0.5 * std::sin(x / (unit * 55) + 4 * qx);
        // At the top edge heat is 0.4n - 0.25, mostly black. At the bottom it is 1.3n plus up to
        // 0.25 from the tongues, so the flames rise from below.
        double heat = n * (0.4 + 0.9 * std::pow(fy, 1.4)) + 0.25 * tongues * fy - 0.25 * (1 - fy);
        heat = clamp01(heat * 1.35);
        return ramp.at(heat);
    });
    // The card version is washed towards a light tint without grain. The window version gets grain
    // and is toned in main.
    if (pale)
        washForCard(img, rgb(0xfff1e0), 0.62);
    else
        addGrain(img, 0.02, 114);
    return img;
}

QImage scenePlasma(int w, int h)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    fillPixels(img, [&](int x, int y) -> Rgb {
        // Coordinates in window units, so a card shows the same layout as the window, only
        // smaller.
        const double u = x / unit, v = y / unit;
        const double cx = u - 900, cy = v - 300;
        double s = std::sin(u / 83.0) + std::sin(v / 61.0) + std::sin((u + v) / 97.0) +
                   std::sin(std::sqrt(cx * cx + cy * cy) / 47.0);
        s += 1.2 * (fbm(u / 260.0, v / 260.0, 4, 121) - 0.5);
        // The four sines sum to [-4, 4]; with the noise added, s/4 + 0.5 lies roughly in 0..1 and
        // drives a cosine palette per channel.
        const double t = s / 4.0 + 0.5;
        // Cosine palette: violet, magenta, electric blue, teal.
        return Rgb{0.45 + 0.4 * std::cos(2 * kPi * (t * 1.0 + 0.80)),
                   0.3 + 0.3 * std::cos(2 * kPi * (t * 1.0 + 0.95)),
                   0.6 + 0.35 * std::cos(2 * kPi * (t * 1.0 + 0.55))};
    });
    // Bright filaments along the zero lines.
    shadePixels(img, [&](const Rgb& c, int x, int y) {
        const double u = x / unit, v = y / unit;
        // f is near 0 where the warped sine meets cos(v/90); only values below 0.06 are
        // brightened, which draws thin filaments.
        const double f = std::fabs(std::sin(u / 120.0 + 3 * fbm(u / 300.0, v / 300.0, 4, 122)) -
                                   std::cos(v / 90.0));
        return add(c, scale(Rgb{0.9, 0.8, 1.0}, 0.35 * smoothstep(0.06, 0.0, f)));
    });
    return img;
}

QImage sceneBreakers(int w, int h)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    SkyStyle s;
    s.ramp = {{{0, rgb(0x3b5576)}, {0.7, rgb(0x93a9bf)}, {1, rgb(0xd3dde4)}}};
    s.clouds = 0.7;
    s.cloudLight = rgb(0xeef2f5);
    s.cloudShade = rgb(0x6c7a8c);
    s.sunX = w * 0.25;
    s.sunY = h * 0.12;
    // With a radius of 1 the disc and halo are tiny. The sun shows mostly as the rim light on the
    // clouds, which does not depend on the radius.
    s.sunRadius = 1;
    s.glow = 0.25;
    s.glowColor = rgb(0xfff6e0);
    s.seed = 131;
    const double horizon = h * 0.36;
    SeaStyle sea;
    sea.far = rgb(0x30576e);
    sea.near = rgb(0x17465a);
    sea.seed = 132;
    struct Wave {
        double y, amp, len, phase, height;
    };
    // Far to near: the row as a fraction of height, swell amplitude, wavelength as a fraction of
    // width, phase, and face height as a fraction of height.
    const Wave waves[] = {{0.47, 0.008, 0.23, 0.3, 0.04}, {0.58, 0.014, 0.37, 1.9, 0.07}, {0.76, 0.02, 0.6, 4.1, 0.13}};
    fillPixels(img, [&](int x, int y) -> Rgb {
        const Rgb sky = skyAt(s, x, std::min<double>(y, horizon), horizon, unit);
        if (y < horizon)
            return sky;
        Rgb c = seaAt(sea, x, y, horizon, h, w, sky);
        for (const Wave& wv : waves) {
            const double crest = h * wv.y + h * wv.amp * std::sin(double(x) / (w * wv.len) * 2 * kPi + wv.phase) +
                                 h * 0.015 * (fbm(x / (unit * 150), wv.phase, 3, 133) - 0.5);
            const double face = h * wv.height;
            // Only rows from 30% of a face above the crest to one face below it are touched.
            if (y > crest - face * 0.3 && y < crest + face) {
                const double t = (y - crest) / face;  // 0 at the crest, 1 at the trough
                // The translucent green face of the wave, darker below.
                Rgb faceCol = mix(rgb(0x5fb0a6), rgb(0x133c4c), smoothstep(0, 1, t));
                // The phase also offsets the noise seed, so each wave gets its own streaks.
                const double streak = fbm(x / (unit * 40), y / (unit * 8), 4, 134 + int(wv.phase * 10));
                faceCol = add(faceCol, Rgb{0.08 * (streak - 0.5), 0.1 * (streak - 0.5), 0.1 * (streak - 0.5)});
                if (t >= 0)
                    c = mix(c, faceCol, smoothstep(1.0, 0.6, t));
                // Foam tumbling over the lip and spray above it.
                const double n = fbm(x / (unit * 26), y / (unit * 6), 5, 135 + int(wv.phase * 10));
                // The lip band starts 30% of a face above the crest, peaks at the crest and fades
                // out by 45% below it.
                const double lip = smoothstep(-0.3, 0.0, t) * smoothstep(0.45, 0.05, t);
                // breakMask lets only parts of each crest break into foam.
                const double breakMask = smoothstep(0.35, 0.6, fbm(x / (unit * 260), wv.phase, 3, 136));
                c = mix(c, Rgb{0.96, 0.97, 0.98}, clamp01(lip * breakMask * smoothstep(0.28, 0.62, n) * 1.1));
                // Foam streaks sliding down the back of the wave before.
                const double trail = smoothstep(1.0, 0.5, t) * smoothstep(0.58, 0.7, n) * (t > 0.4 ? 1 : 0);
                c = mix(c, Rgb{0.85, 0.9, 0.92}, trail * 0.6);
            }
        }
        // Whitewash in the foreground.
        const double fore = smoothstep(h * 0.84, h * 0.98, y);
        const double wash = fbm(x / (unit * 70), y / (unit * 10), 6, 137);
        c = mix(c, Rgb{0.93, 0.95, 0.96}, fore * smoothstep(0.38, 0.7, wash) * 0.9);
        return c;
    });
    addGrain(img, 0.02, 138);
    return img;
}

// A moonlit fen: stars, moon, layered hills, still water and reeds.
QImage sceneNight(int w, int h, int seed, bool splash = false)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    const double horizon = h * 0.62;
    // splash moves the moon further right and makes it 30% larger.
    const QPointF moon(w * (splash ? 0.78 : 0.7), h * 0.2);
    const double moonR = 34 * unit * (splash ? 1.3 : 1.0);
    const Ramp sky{{{0, rgb(0x050a1e)}, {0.55, rgb(0x142a55)}, {0.9, rgb(0x2e4a7c)}, {1, rgb(0x4c5f8e)}}};
    fillPixels(img, [&](int x, int y) -> Rgb {
        // Water rows read the sky at the mirrored row, so the glow and the star band are
        // reflected. The painted stars get their own reflections below.
        const double yy = y < horizon ? y : 2 * horizon - y;  // mirror for the water
        Rgb c = sky.at(clamp01(yy / horizon));
        const double dx = x - moon.x(), dy = yy - moon.y();
        const double d = std::sqrt(dx * dx + dy * dy);
        c = add(c, scale(rgb(0x8fa6d8), 0.45 * std::exp(-d / (moonR * 4))));
        // Milky band of faint stars.
        const double band = std::exp(-std::pow((yy - (h * 0.15 + x * 0.2 * h / w)) / (h * 0.12), 2));
        c = add(c, scale(rgb(0x5060a0), 0.12 * band * fbm(x / (unit * 60), yy / (unit * 60), 5, seed)));
        if (y >= horizon) {
            // Water: darker, with long horizontal ripples breaking the reflection.
            const double dd = (y - horizon) / (h - horizon);
            const double rip = fbm(x / (unit * 260), (y - horizon) / (unit * (2 + 10 * dd)), 4, seed + 1);
            c = scale(c, 0.55 + 0.25 * rip);
            const double path = std::exp(-std::pow((x - moon.x()) / (moonR * (1.3 + 3 * dd)), 2));
            c = add(c, scale(rgb(0xdfe6ff), path * smoothstep(0.5, 0.75, rip) * 0.9));
        }
        return c;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Stars.
    Rng r(uint64_t(seed) + 2);
    // The star count scales with the area: 1100 at window size, about 560 at the card width of
    // 808.
    for (int i = 0; i < int(900 * unit * unit + 200); ++i) {
        const QPointF c(r.range(0, w), r.range(0, horizon * 0.95));
        // b = uni³ makes most stars faint. About 16% exceed 0.6 and get a halo, and about 26%
        // exceed 0.4 and get a reflection.
        const double b = std::pow(r.uni(), 3.0);
        const double rad = (0.4 + 1.4 * b) * std::max(0.7, unit);
        const Rgb col = mix(rgb(0xbfd0ff), rgb(0xfff1d8), r.uni());
        if (b > 0.6) {
            QRadialGradient g(c, rad * 4);
            g.setColorAt(0, qc(col, 0.5));
            g.setColorAt(1, qc(col, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, rad * 4, rad * 4);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(qc(col, 0.5 + 0.5 * b));
        p.drawEllipse(c, rad, rad);
        // Faint reflection of the brighter stars.
        if (b > 0.4 && 2 * horizon - c.y() < h) {
            p.setBrush(qc(col, 0.25 * b));
            p.drawEllipse(QPointF(c.x(), 2 * horizon - c.y()), rad * 1.6, rad * 0.5);
        }
    }
    // The moon, with soft maria.
    {
        QRadialGradient g(moon - QPointF(moonR * 0.3, moonR * 0.3), moonR * 1.4);
        g.setColorAt(0, QColor(0xfbfaf0));
        g.setColorAt(1, QColor(0xd8d6c8));
        p.setBrush(g);
        p.drawEllipse(moon, moonR, moonR);
        Rng mr(uint64_t(seed) + 3);
        for (int i = 0; i < 7; ++i) {
            const QPointF c = moon + QPointF(mr.range(-0.55, 0.55), mr.range(-0.55, 0.55)) * moonR;
            p.setBrush(QColor(170, 172, 165, 60));
            p.drawEllipse(c, moonR * mr.range(0.12, 0.3), moonR * mr.range(0.1, 0.25));
        }
        // Reflection of the moon.
        QRadialGradient rg(QPointF(moon.x(), 2 * horizon - moon.y()), moonR * 1.2);
        rg.setColorAt(0, QColor(230, 232, 240, 110));
        rg.setColorAt(1, QColor(230, 232, 240, 0));
        p.setBrush(rg);
        p.drawEllipse(QPointF(moon.x(), 2 * horizon - moon.y()), moonR * 1.4, moonR * 0.6);
    }
    // Hills, far (lighter, hazier) to near, mirrored in the water.
    const Rgb hillCols[] = {rgb(0x253a66), rgb(0x1a2b4f), rgb(0x101c36)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill, refl;
        hill.moveTo(0, horizon + 1);
        refl.moveTo(0, horizon - 1);
        for (int i = 0; i <= 200; ++i) {
            const double t = i / 200.0;
            // Farther hills are lower: the height scale grows from 5% to 15% of the height, and
            // each layer gets its own noise frequency and seed.
            const double hgt = h * (0.05 + 0.05 * layer) * (0.45 + fbm(t * (3 + layer * 2), layer * 3.1, 4, seed + 10 + layer)) -
                               h * 0.02 * layer;
            // Hills keep at least 2 pixels of height, so every ridge shows above the horizon.
            hill.lineTo(w * t, horizon - std::max(2.0, hgt));
            refl.lineTo(w * t, horizon + std::max(2.0, hgt) * 0.9);
        }
        hill.lineTo(w, horizon + 1);
        refl.lineTo(w, horizon - 1);
        p.setBrush(qc(hillCols[layer]));
        p.drawPath(hill);
        p.setBrush(qc(scale(hillCols[layer], 0.8), 0.75));
        p.drawPath(refl);
        // A few trees on the nearest ridge.
        if (layer == 2) {
            Rng tr(uint64_t(seed) + 20);
            for (int i = 0; i < 26; ++i) {
                const double t = tr.uni();
                // Repeats layer 2's height formula (scale 0.15, fbm at t*7 and 6.2, seed + 12,
                // minus 0.04h) so the trees stand on the nearest ridge.
                const double hgt = h * 0.15 * (0.45 + fbm(t * 7, 6.2, 4, seed + 12)) - h * 0.04;
                const double bx = w * t, by = horizon - std::max(2.0, hgt) + 2;
                const double th = tr.range(14, 34) * unit;
                QPainterPath tree;
                tree.moveTo(bx, by - th);
                tree.lineTo(bx + th * 0.28, by + 2);
                tree.lineTo(bx - th * 0.28, by + 2);
                tree.closeSubpath();
                p.setBrush(qc(hillCols[2]));
                p.drawPath(tree);
            }
        }
    }
    // Reeds and bulrushes in the foreground.
    Rng rr(uint64_t(seed) + 30);
    for (int i = 0; i < int(260 * unit); ++i) {
        const bool left = rr.uni() < 0.55;
        // 55% of the reeds grow on the left, from just past the edge to 30% of the width; the rest
        // grow from 75% to just past the right edge.
        const double bx = left ? rr.range(-10, w * 0.3) : rr.range(w * 0.75, w + 10);
        const double by = h + 5;
        const double len = rr.range(0.12, 0.34) * h;
        const double bend = rr.range(-0.25, 0.25);
        QPainterPath reed;
        reed.moveTo(bx, by);
        reed.quadTo(bx + bend * len * 0.3, by - len * 0.6, bx + bend * len, by - len);
        p.setPen(QPen(QColor(6, 10, 22), rr.range(1.2, 3.0) * unit, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(reed);
        // About 12% of the reeds get a bulrush head near their tip.
        if (rr.uni() < 0.12) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(10, 12, 20));
            const QPointF head(bx + bend * len * 0.95, by - len * 0.95);
            p.drawRoundedRect(QRectF(head.x() - 3 * unit, head.y() - 14 * unit, 6 * unit, 24 * unit), 3 * unit, 3 * unit);
        }
    }
    p.end();
    addGrain(img, 0.02, seed + 40);
    return img;
}

// Misty morning over the fen: the daylight companion of the night scene.
QImage sceneFenMorning(int w, int h, int seed, bool loneTree)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    const double horizon = h * 0.58;
    SkyStyle s;
    s.ramp = {{{0, rgb(0x7d9cc4)}, {0.6, rgb(0xe3d3c8)}, {1, rgb(0xfbe3c0)}}};
    // loneTree moves the sun to the left and adds the willow on the right.
    s.sunX = w * (loneTree ? 0.32 : 0.62);
    s.sunY = horizon - h * 0.1;
    s.sunRadius = 22 * unit;
    s.sunColor = rgb(0xfff6dc);
    s.glowColor = rgb(0xffd9a0);
    s.glow = 0.6;
    s.clouds = 0.25;
    s.cloudLight = rgb(0xfbeee0);
    s.cloudShade = rgb(0xb9a9b5);
    s.seed = seed;
    // A copy of the sky with sunRadius 0, so the disc test never passes in the reflection.
    SkyStyle water = s;
    water.sunRadius = 0;
    fillPixels(img, [&](int x, int y) -> Rgb {
        if (y < horizon)
            return skyAt(s, x, y, horizon, unit);
        // The water mirrors the sky (without the sun's disc, which breaks up
        // into a shimmering path on the ripples).
        Rgb c = skyAt(water, x, 2 * horizon - y, horizon, unit);
        const double dd = (y - horizon) / (h - horizon);
        const double rip = fbm(x / (unit * 300), (y - horizon) / (unit * (2 + 12 * dd)), 4, seed + 1);
        c = mix(scale(c, 0.86), rgb(0x5e6e78), 0.2 + 0.25 * dd);
        c = add(c, Rgb{0.06 * (rip - 0.5), 0.06 * (rip - 0.5), 0.07 * (rip - 0.5)});
        // The sun's path on the water widens from 18 units at the horizon to 108 at the bottom.
        const double path = std::exp(-std::pow((x - s.sunX) / (unit * (18 + 90 * dd)), 2));
        c = add(c, scale(s.glowColor, path * (0.25 + 0.6 * smoothstep(0.5, 0.75, rip))));
        return c;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Distant tree lines in fading blue-greys, each mirrored.
    const Rgb lines[] = {rgb(0xa7a9b8), rgb(0x7f8596), rgb(0x50596a)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath band, refl;
        band.moveTo(0, horizon + 1);
        refl.moveTo(0, horizon - 1);
        for (int i = 0; i <= 320; ++i) {
            const double t = i / 320.0;
            const double bumps = fbm(t * (14 + 6 * layer), layer * 2.3, 5, seed + 5 + layer);
            const double hgt = h * (0.025 + 0.022 * layer) * (0.5 + bumps) + h * 0.01 * std::sin(t * 5 + layer);
            band.lineTo(w * t, horizon - hgt);
            refl.lineTo(w * t, horizon + hgt * 0.85);
        }
        band.lineTo(w, horizon + 1);
        refl.lineTo(w, horizon - 1);
        p.setPen(Qt::NoPen);
        p.setBrush(qc(lines[layer]));
        p.drawPath(band);
        p.setBrush(qc(lines[layer], 0.55));
        p.drawPath(refl);
    }
    if (loneTree) {
        // A lone willow on a spit of land to the right.
        const QPointF base(w * 0.74, horizon + h * 0.02);
        p.setBrush(qc(rgb(0x3b4038)));
        QPainterPath spit;
        spit.moveTo(w * 0.6, horizon + h * 0.03);
        spit.quadTo(w * 0.75, horizon - h * 0.01, w * 0.92, horizon + h * 0.035);
        spit.closeSubpath();
        p.drawPath(spit);
        p.setPen(QPen(qc(rgb(0x2c2a26)), 7 * unit, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, base + QPointF(4 * unit, -h * 0.16));
        Rng tr(uint64_t(seed) + 9);
        // 900 strands start inside a half-ellipse above the crown's centre (a in -pi..0 points up)
        // and hang down 10 to 45 units.
        for (int i = 0; i < 900; ++i) {
            const double a = tr.range(-kPi, 0);
            const double rr = tr.range(0, 1);
            const QPointF c = base + QPointF(4 * unit, -h * 0.2) + QPointF(std::cos(a) * w * 0.06 * rr, std::sin(a) * h * 0.08 * rr);
            const double len = tr.range(10, 45) * unit;
            p.setPen(QPen(qc(mix(rgb(0x3d4a33), rgb(0x6f7a52), tr.uni()), 0.8), 1.6 * unit));
            p.drawLine(c, c + QPointF(tr.range(-2, 2) * unit, len));
        }
    }
    p.end();
    // Morning mist lying on the water.
    shadePixels(img, [&](const Rgb& c, int x, int y) {
        const double band = std::exp(-std::pow((y - horizon) / (h * 0.05), 2));
        const double n = fbm(x / (unit * 240), y / (unit * 30), 4, seed + 20);
        return mix(c, rgb(0xf4ebe3), band * (0.3 + 0.5 * n));
    });
    // Reeds in the foreground.
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    Rng rr(uint64_t(seed) + 31);
    for (int i = 0; i < int(220 * unit); ++i) {
        const double bx = rr.uni() < 0.5 ? rr.range(-10, w * 0.22) : rr.range(w * 0.82, w + 10);
        const double len = rr.range(0.1, 0.3) * h;
        const double bend = rr.range(-0.2, 0.3);
        QPainterPath reed;
        reed.moveTo(bx, h + 4);
        reed.quadTo(bx + bend * len * 0.3, h - len * 0.6, bx + bend * len, h - len);
        q.setPen(QPen(qc(mix(rgb(0x4a4a30), rgb(0x9a8a58), rr.uni()), 0.95), rr.range(1.2, 2.8) * unit,
                      Qt::SolidLine, Qt::RoundCap));
        q.drawPath(reed);
    }
    q.end();
    addGrain(img, 0.02, seed + 41);
    return img;
}

QImage sceneOrchard(int w, int h)
{
    QImage img = newImage(w, h);
    const double unit = w / 1277.0;
    SkyStyle s;
    s.ramp = {{{0, rgb(0x4f8fd0)}, {0.8, rgb(0xa8d0ee)}, {1, rgb(0xe5f1e8)}}};
    s.clouds = 0.35;
    s.seed = 141;
    const double horizon = h * 0.45;
    // Four hill bands, k = 0..3, each 9% of the height lower with a deeper and longer sine swell.
    auto hillTop = [&](double x, int k) {
        const double t = x / w;
        return horizon + h * (0.02 + 0.09 * k) - h * (0.05 + 0.03 * k) * std::sin(t * kPi * (1.1 + 0.3 * k) + k * 1.7) -
               h * 0.02 * fbm(t * 4, k, 3, 142);
    };
    fillPixels(img, [&](int x, int y) -> Rgb {
        Rgb c = skyAt(s, x, std::min<double>(y, horizon), horizon, unit);
        // Later bands cover earlier ones, so nearer hills overlap farther ones. Each band's edge
        // is blended over one pixel.
        for (int k = 0; k < 4; ++k) {
            const double top = hillTop(x, k);
            if (y >= top) {
                const double tk = k / 3.0;
                Rgb g = mix(rgb(0x9dbf7a), rgb(0x4f8a2c), tk);
                const double n = fbm(x / (unit * (30 + 40 * tk)), y / (unit * (12 + 20 * tk)), 4, 143 + k);
                g = scale(g, 0.85 + 0.3 * n);
                // The far bands mix up to 35% of the horizon colour in, for haze.
                g = mix(g, s.ramp.at(1.0), 0.35 * (1 - tk));
                c = mix(c, g, clamp01(y - top + 0.5));
            }
        }
        return c;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng r(144);
    // Rows of apple trees, small and far to big and near.
    for (int row = 0; row < 4; ++row) {
        const double tk = row / 3.0;
        // Tree size grows from 14 units in the far row to 60 in the near one. The count spaces
        // trees 2.6 sizes apart, plus two extra, so the rows run past both edges.
        const double size = (14 + 46 * tk * tk) * unit;
        const int count = int(w / (size * 2.6)) + 2;
        for (int i = 0; i < count; ++i) {
            const double x = (i + 0.5 + r.range(-0.2, 0.2)) * size * 2.6 - size;
            // A tree's foot sits 3% to 8% of the height below its band's hill line.
            const double groundY = hillTop(x, row) + h * (0.03 + 0.05 * tk);
            const QPointF crown(x, groundY - size * 1.3);
            p.setPen(Qt::NoPen);
            // Shadow on the grass.
            p.setBrush(QColor(30, 60, 20, 70));
            p.drawEllipse(QPointF(x + size * 0.3, groundY), size * 1.0, size * 0.22);
            p.setBrush(qc(rgb(0x5a4330)));
            p.drawRect(QRectF(x - size * 0.1, groundY - size * 0.9, size * 0.2, size * 0.9));
            for (int blob = 0; blob < 9; ++blob) {
                const QPointF c = crown + QPointF(r.range(-0.6, 0.6), r.range(-0.45, 0.35)) * size;
                const double rad = size * r.range(0.45, 0.7);
                QRadialGradient g(c - QPointF(rad * 0.35, rad * 0.4), rad * 1.3);
                g.setColorAt(0, qc(mix(rgb(0x8fc25a), rgb(0x5c9a36), r.uni())));
                g.setColorAt(1, qc(rgb(0x2c5a1f)));
                p.setBrush(g);
                p.drawEllipse(c, rad, rad * 0.9);
            }
            // Apples per tree grow from 6 in the far row to 16 in the near one.
            for (int a = 0; a < 6 + int(10 * tk); ++a) {
                const QPointF c = crown + QPointF(r.range(-0.85, 0.85), r.range(-0.6, 0.55)) * size;
                const double rad = std::max(1.5, size * 0.08);
                QRadialGradient g(c - QPointF(rad * 0.3, rad * 0.3), rad * 1.2);
                g.setColorAt(0, QColor(0xff6a50));
                g.setColorAt(1, QColor(0x9a1010));
                p.setBrush(g);
                p.drawEllipse(c, rad, rad);
            }
        }
    }
    p.end();
    addGrain(img, 0.02, 145);
    return img;
}

QImage sceneLighthouse(int w, int h)
{
    QImage img = newImage(w, h);
    // Uses the larger side, times 2.2. For the 241 x 430 call in main, unit is about 0.74.
    const double unit = std::max(w, h) / 1277.0 * 2.2;
    const double horizon = h * 0.7;
    SkyStyle s;
    s.ramp = {{{0, rgb(0x141d45)}, {0.55, rgb(0x46457e)}, {0.85, rgb(0xd0768a)}, {1, rgb(0xf5b07e)}}};
    s.clouds = 0.3;
    s.cloudLight = rgb(0xe08a90);
    s.cloudShade = rgb(0x2e2a52);
    s.seed = 151;
    SeaStyle sea;
    sea.far = rgb(0x5b4a70);
    sea.near = rgb(0x141a33);
    sea.seed = 152;
    fillPixels(img, [&](int x, int y) -> Rgb {
        const Rgb sky = skyAt(s, x, std::min<double>(y, horizon), horizon, unit);
        return y < horizon ? sky : seaAt(sea, x, y, horizon, h, w, sky);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double towerX = w * 0.42, towerBase = h * 0.74, towerTop = h * 0.28;
    const double lampY = towerTop - h * 0.045;
    // Beams sweeping out from the lantern.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath beam;
        beam.moveTo(towerX, lampY);
        beam.lineTo(towerX + side * w * 1.4, lampY - h * 0.12);
        beam.lineTo(towerX + side * w * 1.4, lampY + h * 0.06);
        beam.closeSubpath();
        QLinearGradient g(towerX, lampY, towerX + side * w, lampY);
        g.setColorAt(0, QColor(255, 244, 200, 150));
        g.setColorAt(1, QColor(255, 244, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(beam);
    }
    // Rocks.
    QPainterPath rocks;
    rocks.moveTo(0, h);
    rocks.lineTo(0, h * 0.8);
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        const double y = h * (0.78 - 0.06 * std::sin(t * kPi)) - h * 0.05 * fbm(t * 9, 4.4, 4, 153);
        rocks.lineTo(w * t, y);
    }
    rocks.lineTo(w, h);
    rocks.closeSubpath();
    QLinearGradient rg(0, h * 0.7, 0, h);
    rg.setColorAt(0, QColor(0x3a3345));
    rg.setColorAt(1, QColor(0x121018));
    p.setBrush(rg);
    p.drawPath(rocks);
    // The tower: tapering, white with red bands, lit on the left.
    const double bw = w * 0.11, tw = w * 0.07;
    QPainterPath tower;
    tower.moveTo(towerX - bw, towerBase);
    tower.lineTo(towerX - tw, towerTop);
    tower.lineTo(towerX + tw, towerTop);
    tower.lineTo(towerX + bw, towerBase);
    tower.closeSubpath();
    QLinearGradient tg(towerX - bw, 0, towerX + bw, 0);
    tg.setColorAt(0, QColor(0xf3ece6));
    tg.setColorAt(0.55, QColor(0xcfc6cf));
    tg.setColorAt(1, QColor(0x7d7690));
    p.setBrush(tg);
    p.drawPath(tower);
    p.save();
    // The red bands are clipped to the tower's outline, so they follow its taper.
    p.setClipPath(tower);
    for (int band = 0; band < 3; ++band) {
        // Bands start at 14%, 44% and 74% of the tower's height, each 13% tall.
        const double y0 = towerTop + (towerBase - towerTop) * (0.14 + band * 0.3);
        QLinearGradient bg(towerX - bw, 0, towerX + bw, 0);
        bg.setColorAt(0, QColor(0xd23a32));
        bg.setColorAt(1, QColor(0x6a1a22));
        p.setBrush(bg);
        p.drawRect(QRectF(towerX - bw, y0, bw * 2, (towerBase - towerTop) * 0.13));
    }
    p.restore();
    // Gallery, lantern and cap.
    p.setBrush(QColor(0x2a2630));
    p.drawRect(QRectF(towerX - tw * 1.35, towerTop - 3 * unit, tw * 2.7, 6 * unit));
    QRadialGradient lamp(QPointF(towerX, lampY), tw * 2.2);
    lamp.setColorAt(0, QColor(255, 250, 220, 255));
    lamp.setColorAt(0.35, QColor(255, 220, 140, 180));
    lamp.setColorAt(1, QColor(255, 200, 120, 0));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(towerX, lampY), tw * 2.2, tw * 2.2);
    p.setBrush(QColor(0xfff3c4));
    p.drawRect(QRectF(towerX - tw * 0.75, lampY - h * 0.025, tw * 1.5, h * 0.05));
    p.setPen(QPen(QColor(0x2a2630), 1.2 * unit));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(towerX + i * tw * 0.4, lampY - h * 0.025), QPointF(towerX + i * tw * 0.4, lampY + h * 0.025));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a2a30));
    QPainterPath cap;
    cap.moveTo(towerX - tw * 0.95, lampY - h * 0.025);
    cap.lineTo(towerX, lampY - h * 0.06);
    cap.lineTo(towerX + tw * 0.95, lampY - h * 0.025);
    cap.closeSubpath();
    p.drawPath(cap);
    // A couple of lit windows.
    p.setBrush(QColor(0xffd98a));
    p.drawRect(QRectF(towerX - 3 * unit, towerTop + (towerBase - towerTop) * 0.32, 6 * unit, 10 * unit));
    p.drawRect(QRectF(towerX - 3 * unit, towerTop + (towerBase - towerTop) * 0.62, 6 * unit, 10 * unit));
    p.end();
    addGrain(img, 0.02, 154);
    return img;
}

QImage sceneVolcano(int w, int h)
{
    QImage img = newImage(w, h);
    // unit is 1 at 640 pixels, the width main draws this picture at.
    const double unit = w / 640.0;
    const double horizon = h * 0.7;
    SkyStyle s;
    s.ramp = {{{0, rgb(0x3a70b0)}, {0.8, rgb(0x9cc3e2)}, {1, rgb(0xd8e4e8)}}};
    s.clouds = 0.2;
    s.seed = 161;
    auto slope = [&](double x) {
        const double t = (x - w * 0.5) / (w * 0.5);
        // The flanks run from 28% of the height at the centre down to 78% at the edges, capped at
        // 5% below the horizon.
        const double cone = h * 0.28 + std::pow(std::fabs(t), 1.25) * h * 0.5;
        return std::min(horizon + h * 0.05, cone + h * 0.03 * (fbm(x / (unit * 40), 1.1, 4, 162) - 0.5));
    };
    fillPixels(img, [&](int x, int y) -> Rgb {
        Rgb c = skyAt(s, x, y, horizon, unit);
        // Ash plume rising from the crater and drifting right.
        const double py = (h * 0.28 - y) / (h * 0.28);
        if (py > -0.05) {
            const double cx = w * 0.5 + py * py * w * 0.25;
            const double spread = unit * (18 + 120 * std::max(0.0, py));
            const double d = std::fabs(x - cx) / spread;
            const double n = fbm(x / (unit * 30), y / (unit * 30), 5, 163);
            const double dens = smoothstep(1.2, 0.2, d + 0.6 * (0.5 - n)) * smoothstep(-0.05, 0.05, py);
            c = mix(c, mix(rgb(0x5a5450), rgb(0xb9b2aa), n), dens * 0.9);
        }
        const double top = slope(x);
        if (y >= top) {
            const double n = fbm(x / (unit * 25), y / (unit * 25), 5, 164);
            const double gully = 0.5 + 0.5 * std::sin((x - w * 0.5) / (unit * 9) + 6 * n);
            Rgb rock = mix(rgb(0x3b3230), rgb(0x7a6a5e), 0.5 * n + 0.3 * gully);
            // Lava channels glowing down the flank.
            const double lava = smoothstep(0.035, 0.0, std::fabs(x - (w * 0.5 + 0.3 * (y - h * 0.28) + unit * 14 * std::sin(y / (unit * 22)))) / w +
                                                          0.02 * (n - 0.5)) *
                                smoothstep(h * 0.3, h * 0.34, y);
            rock = mix(rock, mix(rgb(0xff4a10), rgb(0xffd060), n), lava);
            // Green foothills at the base.
            rock = mix(rock, mix(rgb(0x3c6a2c), rgb(0x6f9a48), n), smoothstep(h * 0.58, h * 0.7, y));
            c = mix(c, rock, clamp01(y - top + 0.5));
        }
        return c;
    });
    // Glow at the crater.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(w * 0.5, h * 0.29), w * 0.08);
    g.setColorAt(0, QColor(255, 180, 60, 220));
    g.setColorAt(1, QColor(255, 80, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(w * 0.5, h * 0.29), w * 0.08, w * 0.05);
    p.end();
    addGrain(img, 0.02, 165);
    return img;
}

// ---------------------------------------------------------------------------
// Titles, banners and marks
// ---------------------------------------------------------------------------

void drawGlowText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                  const QColor& glow, int align = Qt::AlignCenter)
{
    // reach is pixelSize/10, kept between 1 and 6; a 63-pixel title gives 6. For each radius from
    // reach down to 1, the text is drawn at nine offsets at 12% of the glow's alpha, followed by a
    // dark shadow and then the fill.
    p.setFont(font);
    const int reach = std::max(1, std::min(6, font.pixelSize() / 10));
    for (int r = reach; r >= 1; --r) {
        QColor g = glow;
        g.setAlphaF(glow.alphaF() * 0.12);
        p.setPen(g);
        for (int dx = -r; dx <= r; dx += r)
            for (int dy = -r; dy <= r; dy += r)
                p.drawText(box.translated(dx * 0.6, dy * 0.6), align, text);
    }
    p.setPen(QColor(0, 0, 0, 150));
    // The shadow is offset by half the reach, at least 1 pixel.
    p.drawText(box.translated(std::max(1, reach / 2), std::max(1, reach / 2)), align, text);
    p.setPen(fill);
    p.drawText(box, align, text);
}

// The quill that stands for the program: a feather with a split nib.
void drawQuill(QPainter& p, QPointF tip, double length, double angleDeg, const QColor& vane, const QColor& shaft)
{
    // Draws in a frame moved to the tip and rotated by angleDeg, with the feather along +x.
    // save/restore returns the caller's painter state unchanged, including the antialiasing hint
    // set here.
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath feather;
    feather.moveTo(length * 0.18, 0);
    feather.cubicTo(length * 0.45, -length * 0.2, length * 0.85, -length * 0.18, length, -length * 0.02);
    feather.cubicTo(length * 0.8, length * 0.06, length * 0.45, length * 0.1, length * 0.18, 0);
    QLinearGradient g(0, -length * 0.2, 0, length * 0.1);
    g.setColorAt(0, vane.lighter(130));
    g.setColorAt(1, vane.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(feather);
    p.setPen(QPen(vane.darker(160), std::max(1.0, length * 0.006)));
    // 13 barbs between 0.22 and 0.94 of the length, longest where sin(t*pi) peaks.
    for (int i = 1; i < 14; ++i) {
        const double t = 0.22 + i * 0.055;
        p.drawLine(QPointF(length * t, 0), QPointF(length * (t + 0.07), -length * 0.11 * std::sin(t * kPi)));
    }
    p.setPen(QPen(shaft, std::max(1.2, length * 0.012), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.98, -length * 0.02));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a2420));
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(length * 0.12, -length * 0.02);
    nib.lineTo(length * 0.12, length * 0.02);
    nib.closeSubpath();
    p.drawPath(nib);
    p.restore();
}

QImage splashPicture(int w, int h)
{
    // The splash flag moves and enlarges the moon; the quill and title are then drawn over it.
    QImage img = sceneNight(w, h, 171, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawQuill(p, QPointF(w * 0.42, h * 0.27), w * 0.17, -24, QColor(0xe8e2d2), QColor(0xf6f0e0));
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(int(h * 0.11));
    title.setBold(true);
    drawGlowText(p, QRectF(0, h * 0.3, w, h * 0.16), QStringLiteral("Quillfen Veltrane 5.0"), title,
                 QColor(0xfff4d6), QColor(0x9fb8ff));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(int(h * 0.038));
    sub.setItalic(true);
    p.setFont(sub);
    p.setPen(QColor(0xd8e0f6));
    p.drawText(QRectF(0, h * 0.46, w, h * 0.06), Qt::AlignCenter,
               QStringLiteral("Multiple-choice study, one question at a time"));
    p.setPen(QPen(QColor(255, 240, 200, 150), 1.2));
    p.drawLine(QPointF(w * 0.3, h * 0.455), QPointF(w * 0.7, h * 0.455));
    return img;
}

QImage aboutPicture(int w, int h)
{
    QImage img = newImage(w, h);
    fillPixels(img, [&](int x, int y) -> Rgb {
        const double t = double(y) / h;
        Rgb c = mix(rgb(0x1b2d5c), rgb(0x4c6aa8), t);
        const double n = fbm(x / 90.0, y / 60.0, 5, 181);
        return mix(c, rgb(0x8aa2d8), 0.25 * smoothstep(0.45, 0.8, n));
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A soft light behind the emblem.
    QRadialGradient halo(QPointF(w * 0.5, h * 0.36), w * 0.35);
    halo.setColorAt(0, QColor(255, 240, 200, 120));
    halo.setColorAt(1, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(w * 0.5, h * 0.36), w * 0.35, h * 0.3);
    drawQuill(p, QPointF(w * 0.36, h * 0.55), w * 0.42, -42, QColor(0xf1ead8), QColor(0xfffaf0));
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(int(h * 0.1));
    title.setBold(true);
    drawGlowText(p, QRectF(0, h * 0.62, w, h * 0.14), QStringLiteral("Quillfen Veltrane 5.0"), title,
                 QColor(0xfff4d6), QColor(0x9fb8ff));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(int(h * 0.055));
    p.setFont(sub);
    p.setPen(QColor(0xd0dbf5));
    p.drawText(QRectF(0, h * 0.78, w, h * 0.1), Qt::AlignCenter, QStringLiteral("Question bank and study companion"));
    return img;
}

QImage banner(int w, int h, const QString& word, const Rgb& top, const Rgb& bottom, int seed)
{
    QImage img = newImage(w, h);
    fillPixels(img, [&](int x, int y) -> Rgb {
        Rgb c = mix(top, bottom, double(y) / h);
        const double n = fbm(x / 40.0, y / 25.0, 4, seed);
        return mix(c, scale(c, 1.25), 0.4 * n);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A thin gold rule along the bottom and a small quill before the word.
    p.setPen(QPen(QColor(0xe9c97a), 1.5));
    p.drawLine(QPointF(h * 0.2, h * 0.86), QPointF(w - h * 0.2, h * 0.86));
    drawQuill(p, QPointF(h * 0.18, h * 0.72), h * 0.62, -52, QColor(0xf3ecd8), QColor(0xffffff));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setItalic(true);
    // Shrinks the font one pixel at a time until the word fits room, stopping at 8 pixels even if
    // it still does not fit. For the 271 x 83 banner, room is about 199 pixels.
    int px = int(h * 0.5);
    f.setPixelSize(px);
    const double room = w - h * 0.75 - h * 0.12;
    while (px > 8 && QFontMetricsF(f).horizontalAdvance(word) > room) {
        f.setPixelSize(--px);
    }
    drawGlowText(p, QRectF(h * 0.62, 0, room + h * 0.1, h * 0.84), word, f, QColor(0xfff7e2), QColor(0xffd890));
    return img;
}

QImage radioMark(bool on)
{
    // A fixed 22 x 21 mark on an off-white ground, whatever the window size.
    const int w = 22, h = 21;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0xf6f6f4));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w / 2.0, h / 2.0);
    const double r = 8.6;
    // Drop shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c + QPointF(0.6, 0.9), r, r);
    if (on) {
        QRadialGradient g(c - QPointF(2.5, 3), r * 1.6);
        g.setColorAt(0, QColor(0x7fb6ff));
        g.setColorAt(0.6, QColor(0x2a6fd6));
        g.setColorAt(1, QColor(0x164a9c));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x12386f), 1.0));
        p.drawEllipse(c, r, r);
        // Check mark.
        QPainterPath tick;
        tick.moveTo(c + QPointF(-4.2, 0.2));
        tick.lineTo(c + QPointF(-1.2, 3.4));
        tick.lineTo(c + QPointF(4.4, -3.6));
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        QRadialGradient g(c - QPointF(2, 2.5), r * 1.5);
        g.setColorAt(0, QColor(0xffffff));
        g.setColorAt(1, QColor(0xdcdfe4));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x6d7582), 1.3));
        p.drawEllipse(c, r, r);
    }
    return img;
}

// ---------------------------------------------------------------------------
// The start-up chime: a soft three-note bell arpeggio, written as AIFF.
// ---------------------------------------------------------------------------

void putBE16(QByteArray& a, int v)
{
    // Big-endian, as AIFF stores all its numbers.
    a.append(char((v >> 8) & 0xff));
    a.append(char(v & 0xff));
}
void putBE32(QByteArray& a, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        a.append(char((v >> s) & 0xff));
}
// IEEE 754 80-bit extended, as AIFF stores its sample rate.
void putExtended(QByteArray& a, double v)
{
    // frexp gives mant in [0.5, 1). The 80-bit format keeps an explicit leading bit, so the stored
    // exponent is exp - 1 + 16383 and the mantissa is mant shifted by 64 bits. For 22050, mant is
    // about 0.673 with exp 15, giving 16397. No sign bit is written, so only positive values come
    // out right.
    int exp = 0;
    double mant = std::frexp(v, &exp);  // v = mant * 2^exp, mant in [0.5, 1)
    const int biased = exp - 1 + 16383;
    const uint64_t bits = uint64_t(std::ldexp(mant, 64));  // explicit leading one
    putBE16(a, biased & 0x7fff);
    for (int s = 56; s >= 0; s -= 8)
        a.append(char((bits >> s) & 0xff));
}

QByteArray chimeAiff()
{
    // 22050 Hz mono for 1.5 s gives 33075 frames.
    const int rate = 22050;
    const double seconds = 1.5;
    const int frames = int(rate * seconds);
    std::vector<double> buf(size_t(frames), 0.0);
    // E5, G#5, B5 then E6: a major arpeggio, each a small bell.
    const double notes[] = {659.26, 830.61, 987.77, 1318.51};
    const double starts[] = {0.0, 0.12, 0.24, 0.38};
    const double partials[] = {1.0, 2.0, 2.76, 5.4};
    const double weights[] = {1.0, 0.35, 0.22, 0.08};
    for (int n = 0; n < 4; ++n) {
        const int s0 = int(starts[n] * rate);
        // Each note rings from its start to the end of the buffer, so the notes overlap. There is
        // a 4 ms attack, and each partial decays faster than the one before (2.6 + 2.2k per
        // second).
        for (int i = s0; i < frames; ++i) {
            const double t = double(i - s0) / rate;
            const double attack = std::min(1.0, t / 0.004);
            double v = 0;
            for (int k = 0; k < 4; ++k)
                v += weights[k] * std::sin(2 * kPi * notes[n] * partials[k] * t) * std::exp(-t * (2.6 + 2.2 * k));
            buf[size_t(i)] += 0.24 * attack * v;
        }
    }
    // Gentle fade at the very end so it stops without a click.
    const int fade = rate / 10;
    // The last 2205 frames, a tenth of a second, fall linearly to zero at the final frame.
    for (int i = 0; i < fade; ++i)
        buf[size_t(frames - 1 - i)] *= double(i) / fade;

    QByteArray ssnd;
    putBE32(ssnd, 0);  // offset
    putBE32(ssnd, 0);  // block size
    for (double v : buf) {
        // Clamped to [-1, 1], then rounded to a signed 16-bit sample.
        const int s = int(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        putBE16(ssnd, s);
    }
    QByteArray comm;
    putBE16(comm, 1);                   // channels
    putBE32(comm, uint32_t(frames));    // sample frames
    putBE16(comm, 16);                  // bits per sample
    putExtended(comm, rate);

    // FORM's size counts everything after it, including the "AIFF" type; each chunk's size
    // excludes its own ID and length.
    QByteArray body("AIFF");
    body += "COMM";
    putBE32(body, uint32_t(comm.size()));
    body += comm;
    body += "SSND";
    putBE32(body, uint32_t(ssnd.size()));
    body += ssnd;
    QByteArray file("FORM");
    putBE32(file, uint32_t(body.size()));
    file += body;
    return file;
}

// ---------------------------------------------------------------------------

bool saveJpeg(const QImage& img, const QString& path)
{
    // The format is given explicitly, so names without .jpg, such as "sunset" or "Apple2", are
    // still written as JPEG, at quality 90.
    if (!img.save(path, "JPG", 90)) {
        std::fprintf(stderr, "makeart: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one was chosen, so no display is needed. QGuiApplication
    // must exist before fonts and text drawing are used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Usage: makeart OUTPUT_DIR\n"
                             "Draws the program's pictures into OUTPUT_DIR/Resources, the sample\n"
                             "question picture into OUTPUT_DIR/Pictures and writes OUTPUT_DIR/splash1.aif.\n");
        return 1;
    }
    const QDir out(args[1]);
    const QString res = out.filePath(QStringLiteral("Resources"));
    const QString pics = out.filePath(QStringLiteral("Pictures"));
    // The Video folder is only created and stays empty.
    for (const QString& d : {res, pics, out.filePath(QStringLiteral("Video"))}) {
        if (!QDir().mkpath(d)) {
            std::fprintf(stderr, "makeart: cannot create %s\n", qPrintable(d));
            return 1;
        }
    }

    // Window pictures fill the main window; card pictures the question card.
    const int WW = 1277, WH = 765;
    // Card pictures are 808 x 542 and window pictures 1277 x 765; unit in the scenes is relative
    // to the window width.
    const int CW = 808, CH = 542;
    const Rgb cardTint = rgb(0xfbfaf6);

    struct Job {
        const char* file;
        std::function<QImage()> draw;
    };
    // card and under return closures that hold copies of their arguments, so each job can run
    // later on any worker thread.
    auto card = [&](std::function<QImage(int, int)> scene, const Rgb& tint, double amount) {
        return [=]() {
            QImage img = scene(CW, CH);
            washForCard(img, tint, amount);
            return img;
        };
    };
    // A window picture toned for the colour of the labels drawn over it.
    auto under = [&](std::function<QImage(int, int)> scene, const Lightness& range) {
        return [=]() {
            QImage img = scene(WW, WH);
            toneForLabels(img, range);
            return img;
        };
    };
    // Each entry is a file name under Resources and the code that draws it. Window-size entries go
    // through under, card-size entries through card, and the rest draw at their own fixed sizes.
    const std::vector<Job> jobs = {
        {"sunset", under(sceneSunset, kUnderWhite)},
        {"beach1.jpg", under([](int w, int h) { return sceneBeach(w, h, 1); }, kUnderWhite)},
        // The table of contents labels these two in black or in white.
        {"Bluff.jpg", under(sceneBluff, kUnderEither)},
        {"Cherry.jpg", under(sceneCherry, kUnderWhite)},
        {"Beach3.jpg", under([](int w, int h) { return sceneBeach(w, h, 3); }, kUnderWhite)},
        {"Beach22.jpg", under([](int w, int h) { return sceneBeach(w, h, 2); }, kUnderEither)},
        {"Beach4.jpg", under([](int w, int h) { return sceneBeach(w, h, 4); }, kUnderBlack)},
        {"Dune2.jpg", under([](int w, int h) { return sceneDunes(w, h, 2); }, kUnderBlack)},
        {"Gray.jpg", under(sceneGray, kUnderWhite)},
        {"Apple2", under(sceneOrchard, kUnderBlack)},
        {"White.jpg", under([](int w, int h) { return sceneWhite(w, h, false); }, kUnderBlack)},
        {"Quillfen11.jpg", under([](int w, int h) { return sceneFenMorning(w, h, 201, false); }, kUnderBlack)},
        {"Quillfen13.jpg", under([](int w, int h) { return sceneFenMorning(w, h, 213, true); }, kUnderBlack)},
        {"Dune3.jpg", under([](int w, int h) { return sceneDunes(w, h, 3); }, kUnderBlack)},
        {"beach1C.jpg", card([](int w, int h) { return sceneBeach(w, h, 1); }, cardTint, 0.6)},
        {"Beach3c.jpg", card([](int w, int h) { return sceneBeach(w, h, 3); }, cardTint, 0.6)},
        {"Beach22c.jpg", card([](int w, int h) { return sceneBeach(w, h, 2); }, cardTint, 0.6)},
        {"Beach4c.jpg", card([](int w, int h) { return sceneBeach(w, h, 4); }, rgb(0xfdf6ec), 0.62)},
        {"Apple2c.jpg", card([](int w, int h) { return sceneOrchard(w, h); }, rgb(0xf8fcf2), 0.62)},
        {"Dune3c.jpg", card([](int w, int h) { return sceneDunes(w, h, 3); }, rgb(0xfdf6ec), 0.6)},
        {"Bluffc.jpg", card([](int w, int h) { return sceneBluff(w, h); }, cardTint, 0.6)},
        {"Grayc.jpg", card([](int w, int h) { return sceneGray(w, h); }, rgb(0xf2f3f5), 0.55)},
        {"Cherryc.jpg", card([](int w, int h) { return sceneCherry(w, h); }, rgb(0xfff8fa), 0.5)},
        {"Whitec.jpg", [&] { return sceneWhite(CW, CH, true); }},
        {"sunsetc.jpg", card([](int w, int h) { return sceneSunset(w, h); }, rgb(0xfff3e8), 0.68)},
        {"Bluff_med.jpg", [&] { return sceneBluff(700, 470); }},
        {"radOn.jpg", [&] { return radioMark(true); }},
        {"radOff.jpg", [&] { return radioMark(false); }},
        {"lighthouseTerms2.jpg", [&] { return sceneLighthouse(241, 430); }},
        {"Terminology.jpg", [&] { return banner(271, 83, QStringLiteral("Terminology"), rgb(0x1c2550), rgb(0x8a4a6e), 191); }},
        {"Fire.jpg", under([](int w, int h) { return sceneFire(w, h, false); }, kUnderWhite)},
        {"FireC", [&] { return sceneFire(CW, CH, true); }},
        {"vocabulary.jpg", [&] { return banner(173, 54, QStringLiteral("Vocabulary"), rgb(0x1f4a6a), rgb(0x2f7a7a), 192); }},
        {"breakers", [&] {
             // White labels over the sky and the sea, black ones over the
             // whitewash of the lower third.
             QImage img = sceneBreakers(WW, WH);
             // Rows above 60% of the height are toned for white labels and rows below 66% for
             // black ones, with a smooth blend between.
             toneForLabels(img, [&](const Rgb& c, int y) {
                 const double l = lightnessOfPixel(c);
                 return lerp(toneInto(l, kUnderWhite), toneInto(l, kUnderBlack),
                             smoothstep(0.6, 0.66, double(y) / WH));
             });
             return img;
         }},
        {"BreakersC", card([](int w, int h) { return sceneBreakers(w, h); }, rgb(0xf4f8fa), 0.6)},
        {"QuillfenNitec.jpg", card([](int w, int h) { return sceneNight(w, h, 221); }, rgb(0xeef1fb), 0.72)},
        {"QuillfenNite.jpg", under([](int w, int h) { return sceneNight(w, h, 221); }, kUnderWhite)},
        {"back1.jpg", under([](int w, int h) { return sceneLinen(w, h, rgb(0x3d5f93), 1.6); }, kUnderWhite)},
        {"Plasma.jpg", under(scenePlasma, kUnderWhite)},
        {"Beach5.jpg", under([](int w, int h) { return sceneBeach(w, h, 5); }, kUnderWhite)},
        {"Plasmac.jpg", card([](int w, int h) { return scenePlasma(w, h); }, rgb(0xfaf6fd), 0.7)},
        {"bluec.jpg", [&] { return sceneLinen(CW, CH, rgb(0xc4d4ec), 0.9); }},
        {"Beach5c.jpg", card([](int w, int h) { return sceneBeach(w, h, 5); }, cardTint, 0.6)},
        {"QVR5-Ombrel.jpg", [&] { return splashPicture(848, 574); }},
        {"About-QVR5", [&] { return aboutPicture(348, 258); }},
    };

    // The pictures are independent of one another: paint them on all cores.
    std::atomic<size_t> nextJob{0};
    // Any failed save clears allSaved, while the other jobs still run.
    std::atomic<bool> allSaved{true};
    auto worker = [&]() {
        // Each thread takes the next index from the shared counter until none are left, so every
        // job runs exactly once.
        for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            if (!saveJpeg(jobs[i].draw(), QDir(res).filePath(QString::fromLatin1(jobs[i].file))))
                allSaved = false;
        }
    };
    // hardware_concurrency may return 0, so at least one thread runs, and never more than eight.
    const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < cores; ++i)
        workers.emplace_back(worker);
    for (std::thread& t : workers)
        t.join();
    bool ok = allSaved;
    // The volcano is saved before && ok is evaluated, so it is written even when an earlier
    // picture failed.
    ok = saveJpeg(sceneVolcano(640, 480), QDir(pics).filePath(QStringLiteral("volcano.jpg"))) && ok;

    QFile aif(out.filePath(QStringLiteral("splash1.aif")));
    // The chime is written even if pictures failed; any failure makes main return 1 without the
    // summary line.
    if (!aif.open(QIODevice::WriteOnly | QIODevice::Truncate) || aif.write(chimeAiff()) < 0) {
        std::fprintf(stderr, "makeart: cannot write %s\n", qPrintable(aif.fileName()));
        ok = false;
    }
    aif.close();
    if (!ok)
        return 1;
    std::printf("makeart: %d pictures in %s, volcano.jpg in %s, splash1.aif\n", int(jobs.size()),
                qPrintable(QDir::toNativeSeparators(res)), qPrintable(QDir::toNativeSeparators(pics)));
    return 0;
}
