/*
 * Holds one static table per place that draws a skin, each row keyed by a skin name and naming
 * Pictures accessors by address, so looking up a row loads no picture. Every lookup scans its
 * table for the first row whose name equals the given text in any letter case, and returns a
 * pointer into the static table, valid for the whole run, or null. The catalogue alone decides
 * what is a skin and the popup's order. A catalogue name can still have no row in one table, as
 * "Blue Linin" in the main painting, and then that lookup gives null.
 */
#include "skins.h"

#include "pictures.h"

namespace Skins {

namespace {

namespace P = Pictures;
// Short names for the schemes, so each row of the tables stays on one line.
constexpr Scheme W = Scheme::White;
constexpr Scheme B = Scheme::Black;
constexpr Scheme M = Scheme::Mix;

// The order here is the popup's order that names() returns; the tables below keep orders of their
// own, which do not matter to lookups.
const char* const kCatalogue[] = {"Apple",     "Beach 1",  "Beach 2", "Beach 3",    "Beach 4",    "Beach 5",
                                  "Blue Linin", "Bluff",    "Breakers", "Dune",      "Fire",       "Gray",
                                  "Quillfen 1", "Quillfen 2", "Plasma", "Fenwold Cherry", "Sunset", "White"};

// The table of contents, opening with the skin stored.
const Look kContentsOpening[] = {
    {"Apple", P::Apple2, B},         {"Beach 1", P::beach1, W},      {"Beach 2", P::Beach22, W},
    {"Beach 3", P::Beach3, W},       {"Beach 4", P::Beach4, B},      {"Beach 5", P::Beach5, W},
    {"Blue Linin", P::back1, W},     {"Bluff", P::Bluff, W},         {"Breakers", P::breakers, M},
    {"Dune", P::Dune2, B},           {"Fire", P::Fire, W},           {"Gray", P::Gray, W},
    {"Quillfen 1", P::Quillfen11, B}, {"Quillfen 2", P::QuillfenNite, W}, {"Plasma", P::Plasma, W},
    {"Fenwold Cherry", P::Cherry, W}, {"Sunset", P::sunset, W},      {"White", P::White, B},
};

// The table of contents, the skin chosen in its popup.
const Look kContentsChoice[] = {
    {"Apple", P::Apple2, B},         {"Beach 1", P::beach1, W},      {"Beach 2", P::Beach22, B},
    {"Beach 3", P::Beach3, W},       {"Beach 4", P::Beach4, B},      {"Beach 5", P::Beach5, W},
    {"Blue Linin", P::back1, W},     {"Bluff", P::Bluff, B},         {"Breakers", P::breakers, M},
    {"Dune", P::Dune2, B},           {"Fire", P::Fire, W},           {"Gray", P::Gray, W},
    {"Quillfen 1", P::Quillfen11, B}, {"Quillfen 2", P::QuillfenNite, W}, {"Plasma", P::Plasma, W},
    {"Fenwold Cherry", P::Cherry, W}, {"Sunset", P::sunset, W},      {"White", P::White, B},
};

// The table of contents' painting.
const Painting kContentsPainting[] = {
    {"Beach 1", P::beach1},   {"Blue Linin", P::back1},      {"Plasma", P::Plasma},   {"Sunset", P::sunset},
    {"Bluff", P::Bluff},      {"Apple", P::Apple2},          {"Fenwold Cherry", P::Cherry}, {"Beach 3", P::Beach3},
    {"Breakers", P::breakers}, {"Beach 4", P::Beach4},       {"Beach 5", P::Beach5},  {"Beach 2", P::Beach22},
    {"Dune", P::Dune2},       {"Gray", P::Gray},             {"White", P::White},     {"Quillfen 1", P::Quillfen11},
    {"Fire", P::Fire},        {"Quillfen 2", P::QuillfenNite},
};

// The table of contents' two lists: other rows, the selected row, the text.
constexpr QRgb kBlack = 0x000000, kDarkGrey = 0x505050, kWhite = 0xFFFFFF;
// For "Quillfen 1" filled is false, so only its text colour has a use; its two fill values are
// zero.
const ListColours kListColours[] = {
    {"Apple", true, 0xDADADA, 0x949494, kBlack},
    {"Beach 1", true, 0x51779E, 0x547B8D, kWhite},
    {"Beach 2", true, 0x6E97B7, 0xA0A5A9, kWhite},
    {"Beach 3", true, 0x8596A8, 0x547B8D, kWhite},
    {"Beach 4", true, 0x587EA5, 0x547B8D, kWhite},
    {"Beach 5", true, 0x587EA5, 0x547B8D, kWhite},
    {"Blue Linin", true, 0x5E83B6, 0xB6B8BA, kWhite},
    {"Bluff", true, 0x6C909F, 0x547B8D, kWhite},
    {"Breakers", true, 0x597261, 0x547B8D, kWhite},
    {"Dune", true, 0xD6DDE9, 0xB6B8BA, kBlack},
    {"Fire", true, 0x323232, 0xB6B8BA, kWhite},
    {"Gray", true, 0x9A9FA3, 0xB6B8BA, kWhite},
    {"Quillfen 1", false, 0, 0, kDarkGrey},
    {"Quillfen 2", true, 0x3C546C, 0xB6B8BA, kWhite},
    {"Plasma", true, 0x05599A, 0xB6B8BA, kWhite},
    {"Fenwold Cherry", true, 0xEBEBEB, 0xF8F7AD, kDarkGrey},
    {"Sunset", true, 0x7F6054, 0xE88831, kWhite},
    {"White", true, 0xFFFFFF, 0xB6B8BA, kDarkGrey},
};

// The main test window's opening.
const MainLook kMainOpening[] = {
    {"Beach 1", P::beach1, P::beach1C, W},
    {"Apple", P::Apple2, P::Apple2c, B},
    {"Blue Linin", P::back1, P::bluec, W},
    {"Plasma", P::Plasma, P::Plasmac, W},
    {"Bluff", P::Bluff, P::Bluffc, W},
    {"White", nullptr, nullptr, B},
    {"Fenwold Cherry", P::Cherry, P::Cherryc, W},
    {"Quillfen 1", P::Quillfen13, P::Whitec, B},
    {"Beach 3", P::Beach3, P::Beach3c, W},
    {"Beach 4", P::Beach4, P::Beach4c, B},
    {"Beach 5", P::Beach5, P::Beach5c, W},
    {"Beach 2", P::Beach22, P::Beach22c, W},
    {"Dune", P::Dune3, P::Dune3c, B},
    {"Breakers", P::breakers, P::BreakersC, M},
    {"Gray", P::Gray, P::Grayc, W},
    {"Sunset", P::sunset, P::sunsetc, W},
    {"Quillfen 2", P::QuillfenNite, P::QuillfenNitec, W},
    {"Fire", P::Fire, P::FireC, W},
};

// The main test window's painting: no row for "Blue Linin".
const Painting kMainPainting[] = {
    {"Beach 1", P::beach1},     {"Sunset", P::sunset},  {"Bluff", P::Bluff},   {"Apple", P::Apple2},
    {"Fenwold Cherry", P::Cherry}, {"Beach 3", P::Beach3}, {"Breakers", P::breakers}, {"Beach 4", P::Beach4},
    {"Beach 5", P::Beach5},     {"Plasma", P::Plasma},  {"Beach 2", P::Beach22}, {"Dune", P::Dune2},
    {"Gray", P::Gray},          {"White", P::White},    {"Quillfen 1", P::Quillfen13}, {"Fire", P::Fire},
    {"Quillfen 2", P::QuillfenNite},
};

// The question card.
const Painting kCard[] = {
    {"Blue Linin", P::bluec},  {"Plasma", P::Plasmac},     {"Beach 1", P::beach1C},   {"Apple", P::Apple2c},
    {"Bluff", P::Bluffc},      {"White", P::Whitec},       {"Fenwold Cherry", P::Cherryc}, {"Quillfen 1", P::Whitec},
    {"Quillfen 2", P::QuillfenNitec}, {"Beach 3", P::Beach3c}, {"Beach 4", P::Beach4c}, {"Beach 5", P::Beach5c},
    {"Beach 2", P::Beach22c},  {"Dune", P::Dune3c},        {"Breakers", P::BreakersC}, {"Gray", P::Grayc},
    {"Sunset", P::sunsetc},    {"Fire", P::FireC},
};

// Whole-text comparison without trimming: "beach 1" matches "Beach 1", but " Beach 1" and "Beach"
// do not.
bool same(const QString& name, const char* skin) { return name.compare(QLatin1String(skin), Qt::CaseInsensitive) == 0; }

// The row of `table` for `name`, or null.
template <class Row, std::size_t N>
const Row* find(const Row (&table)[N], const QString& name)
{
    // Linear scan over the at most eighteen rows of these tables; a duplicated name would be found
    // at its first row.
    for (const Row& row : table)
        if (same(name, row.name)) return &row;
    // An empty or unknown name reaches here and gives null, so every caller must check the result.
    return nullptr;
}

// Copies the rows' names in table order, for namesOf.
template <class Row, std::size_t N>
QStringList rowNames(const Row (&table)[N])
{
    QStringList r;
    for (const Row& row : table) r << QString::fromUtf8(row.name);
    return r;
}

}  // namespace

QStringList names()
{
    // A new list on every call, built from the catalogue only.
    QStringList r;
    for (const char* name : kCatalogue) r << QString::fromUtf8(name);
    return r;
}

bool isSkin(const QString& name)
{
    // Asks only the catalogue; a name for which isSkin is true may still lack a row in a given
    // table.
    for (const char* skin : kCatalogue)
        if (same(name, skin)) return true;
    return false;
}

// Each lookup is find over its own table; the tables disagree for some names, as the header lists,
// so the same name can give different pictures or schemes here.
const Look* contentsOpening(const QString& name) { return find(kContentsOpening, name); }
const Look* contentsChoice(const QString& name) { return find(kContentsChoice, name); }
const Painting* contentsPainting(const QString& name) { return find(kContentsPainting, name); }
const ListColours* listColours(const QString& name) { return find(kListColours, name); }
const MainLook* mainOpening(const QString& name) { return find(kMainOpening, name); }
const Painting* mainPainting(const QString& name) { return find(kMainPainting, name); }
const Painting* cardPainting(const QString& name) { return find(kCard, name); }

QStringList namesOf(Table table)
{
    // Each enumerator maps to its table; the switch has no default, so a new table needs a case
    // here.
    switch (table) {
    case Table::ContentsOpening: return rowNames(kContentsOpening);
    case Table::ContentsChoice: return rowNames(kContentsChoice);
    case Table::ContentsPainting: return rowNames(kContentsPainting);
    case Table::ListColours: return rowNames(kListColours);
    case Table::MainOpening: return rowNames(kMainOpening);
    case Table::MainPainting: return rowNames(kMainPainting);
    case Table::Card: return rowNames(kCard);
    }
    // Reached only for a value outside the enumerators, giving an empty list.
    return {};
}

}  // namespace Skins
