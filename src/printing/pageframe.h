// The printed page frame that the program's printouts share: a heading at the
// top of every page, the firm's name and the page number at its foot, the
// body's left edge and first line, the page-break test before each item and
// the closing page. A printout gives its look and draws its own lines; the
// frame numbers the items and the pages.
#pragma once

#include "platform/printing.h"

#include <QColor>
#include <QString>
#include <functional>

namespace printing {

// How a printout's pages look.
struct FrameLook {
    // Typeface set before each item; "" keeps the page's own typeface.
    QString typeface;
    // The heading, read afresh for each page.
    std::function<QString()> heading;
    QColor headingColour = Qt::red;  // heading and firm name
    QColor numberColour = Qt::black;  // page number
    QColor textColour = Qt::black;    // body
    double bodySize = 10;             // 0: the page's default size
    int left = 50;                    // heading, firm name and body
    int breakLines = 13;              // lines kept free below an item's first line
};

class PageFrame {
public:
    static constexpr int kFirstLine = 50;  // first body line on every page
    static constexpr int kWrap = 468;      // body wrap width
    static constexpr int kHeadingY = 20;
    static constexpr int kFootY = 730;     // firm name and page number
    static constexpr int kNumberX = 300;
    static constexpr double kHeadingSize = 15;
    static constexpr double kFootSize = 10;
    static constexpr int kClosingX = 50;
    static constexpr int kClosingY = 150;
    static constexpr double kClosingSize = 12;
    static const QString kFirmName;

    PageFrame(PageGraphics& page, FrameLook look);

    // Begins an item whose first line is `firstLine`: sets the typeface,
    // decorates page 1 at the first item, then begins a new page when the
    // first line and breakLines line heights, measured at the size in force,
    // do not fit below y. Leaves the body size and colour set; returns the
    // item's number (1 for the first).
    int beginItem(const QString& firstLine);
    // The same with the break test on the item's whole height, which
    // `itemHeight` measures at the body size.
    int beginItem(const std::function<int()>& itemHeight);

    // One body line at the left edge from y, wrapped at `wrap`; y then grows
    // by its height and `gaps` line heights.
    void line(const QString& text, int gaps = 0, int wrap = kWrap);
    // Moves y down.
    void advance(int points) { y_ += points; }
    int y() const { return y_; }

    // Draws the heading, firm name and number of a page (the decoration
    // leaves size 10 and the number's colour in force). `heading` "" uses
    // the look's heading. A heading names a chapter, a title or a user: one
    // too long to print is printed shortened, as Ui::elided shortens it, and
    // then to the page's width, its end still showing.
    void decorate(int number, const QString& heading = QString());
    // Ends the page and decorates the next one; y goes back to the first line.
    void newPage();
    // The closing page: on a page of its own after the decorated ones, with
    // its own heading and a text block in black. The block sums up a
    // session or chapter by name: a line too long to print is shortened as
    // Ui::elided shortens it, and wrapped at the page's edge.
    void closingPage(const QString& heading, const QString& text);

    int items() const { return items_; }
    int pages() const { return pages_; }  // pages decorated
    PageGraphics& page() { return page_; }
    const FrameLook& look() const { return look_; }

private:
    int begin(const std::function<int()>& need, bool measureAtBodySize);
    void bodyLook();

    PageGraphics& page_;
    FrameLook look_;
    int y_ = kFirstLine;
    int items_ = 0;
    int pages_ = 0;
};

}  // namespace printing
