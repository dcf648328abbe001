/*
 * Draws the shared page decoration and keeps the body's y position and the item and page counts
 * for a printout. begin counts each item, decorates page 1 only at the first item, and starts a
 * new page when the measured need does not fit below y. line draws body text and moves y down;
 * closingPage adds a decorated page of its own. A printout with no items therefore decorates no
 * page, and pages() stays 0.
 */
#include "printing/pageframe.h"

#include "platform/ui.h"

namespace printing {

const QString PageFrame::kFirmName = QStringLiteral("Quillfen Software");

PageFrame::PageFrame(PageGraphics& page, FrameLook look) : page_(page), look_(std::move(look)) {}

void PageFrame::decorate(int number, const QString& heading)
{
    page_.setTextSize(kHeadingSize);
    page_.setForeColor(look_.headingColour);
    // The heading is chosen in this order: the heading passed in, then the look's heading
    // function, then empty.
    const QString text = !heading.isEmpty() ? heading : look_.heading ? look_.heading() : QString();
    // One line: a heading too long for it (a long chapter name) is shortened to the page.
    page_.drawString(page_.fitted(Ui::elided(text), page_.width() - look_.left), look_.left, kHeadingY);
    page_.setTextSize(kFootSize);
    page_.drawString(kFirmName, look_.left, kFootY);
    page_.setForeColor(look_.numberColour);
    page_.drawString(QString::number(number), kNumberX, kFootY);
    // pages_ follows the last decorated page number, and newPage and closingPage both number from
    // it.
    pages_ = number;
}

void PageFrame::newPage()
{
    page_.nextPage();
    y_ = kFirstLine;
    decorate(pages_ + 1);
}

void PageFrame::bodyLook()
{
    page_.setTextSize(look_.bodySize);
    page_.setForeColor(look_.textColour);
}

int PageFrame::begin(const std::function<int()>& need, bool measureAtBodySize)
{
    ++items_;
    if (!look_.typeface.isEmpty()) page_.setTextFont(look_.typeface);
    if (pages_ == 0) decorate(1);
    // The string form of beginItem skips this step, so its first line is measured at whatever size
    // is in force, such as the foot size of 10 right after page 1 is decorated.
    if (measureAtBodySize) bodyLook();
    // The test compares y plus need with the page height. For example, y 700 and a need of 40 on a
    // 720-high page gives 740, which is more than 720, so the item starts a new page.
    if (page_.height() < y_ + need()) newPage();
    bodyLook();
    return items_;
}

int PageFrame::beginItem(const QString& firstLine)
{
    return begin([&] { return page_.stringHeight(firstLine, kWrap) + look_.breakLines * page_.textHeight(); },
                 false);
}

int PageFrame::beginItem(const std::function<int()>& itemHeight) { return begin(itemHeight, true); }

void PageFrame::line(const QString& text, int gaps, int wrap)
{
    page_.drawString(text, look_.left, y_, wrap);
    y_ += page_.stringHeight(text, wrap) + gaps * page_.textHeight();
}

void PageFrame::closingPage(const QString& heading, const QString& text)
{
    // With no page decorated yet, the closing page becomes page 1 instead of ending an empty page
    // first.
    if (pages_ > 0) page_.nextPage();
    decorate(pages_ + 1, heading);
    page_.setTextSize(kClosingSize);
    page_.setForeColor(Qt::black);
    // A line too long for the page (a long chapter name) runs on below.
    page_.drawString(Ui::elided(text), kClosingX, kClosingY, page_.width() - kClosingX);
}

}  // namespace printing
