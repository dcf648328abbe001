// The print settings as every printout of the print centre reads them at the
// moment it prints: the title, its colour, the text colour, the typeface and
// the size of printed text.
#pragma once

#include "printing/pageframe.h"

#include <QColor>
#include <QString>

namespace printcentre {

struct PrintLook {
    QString title;
    QColor titleColour = Qt::black;
    QColor textColour = Qt::black;
    QString typeface;   // "System": the system's typeface
    int printSize = 0;  // 0 or less: the printer's default size

    // The page frame of the question and terminology printouts: the title
    // and firm name in the title colour, page number and body in the text
    // colour, body text at the print size.
    printing::FrameLook frame(int breakLines = 13) const
    {
        printing::FrameLook f;
        f.typeface = typeface;
        const QString heading = title;
        f.heading = [heading] { return heading; };
        f.headingColour = titleColour;
        f.numberColour = textColour;
        f.textColour = textColour;
        f.bodySize = printSize;
        f.breakLines = breakLines;
        return f;
    }
};

}  // namespace printcentre
