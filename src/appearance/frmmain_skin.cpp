// The main test window's skin: at its opening the window takes the skin of
// the table of contents (its backdrop, the question card's picture and the
// colour scheme of its labels), and the four colour schemes.
#include "testwindow/frmmain.h"

#include "appearance/skins.h"

namespace {

// The labels that the colour schemes colour, each with its colour in the
// mixed scheme (true: white, false: black).
struct SchemeLabel {
    const char* name;
    bool whiteWhenMixed;
};

const SchemeLabel kSchemeLabels[] = {
    // chapter bar
    {"lblChapter", true}, {"lblChapter1", true}, {"lblChapter2", true}, {"lblChapter3", true},
    {"lblLevel", true}, {"lblCount", true}, {"lblTCount", true},
    // score panel
    {"lblCount2", true}, {"lblCorrect", true}, {"lblIncorrect", true}, {"lblScore", true},
    // status bar
    {"txtOption", false}, {"txtTimer2", false}, {"lblDate", false}, {"lbl2", false}, {"lblQuillfen", false},
    {"lblB", false}, {"lblState", false}, {"lblTime", false},
    // copy panel
    {"lblChapterName", true}, {"lblQuestionCount", false}, {"lblDatabaseCount", false}, {"lblVeltrane", true},
    // voice check box, chapter bar, status bar
    {"lblSpeak", false}, {"lblFont", true}, {"txtSet", false},
    // memory panel and the status bar's answered mark
    {"sta11", true}, {"sta12", true}, {"lblX", true}, {"lblSnoop", true},
    // random-test panel
    {"staChap", true}, {"staQ", false}, {"staI", true}, {"staC", true},
    // saved-session panel
    {"staID", true}, {"sta15", true},
};

void colourLabels(frmMain* w, const QColor& whiteOnes, const QColor& blackOnes)
{
    for (const SchemeLabel& l : kSchemeLabels)
        if (auto* label = w->c<Label>(l.name)) label->setTextColor(l.whiteWhenMixed ? whiteOnes : blackOnes);
}

}  // namespace

void frmMain::GetColors()
{
    const Skins::Skin* skin = Skins::find(text("txtSkin"));
    if (!skin) return;
    if (skin->mainBackdrop) setBackdrop(Skins::picture(skin->mainBackdrop));
    if (skin->mainCard) {
        if (auto* card = c<Canvas>("Canvas1")) card->setBackdrop(Skins::picture(skin->mainCard));
    }
    Skins::applyScheme(this, skin->mainScheme);
}

void frmMain::CallWhite() { colourLabels(this, Qt::white, Qt::white); }
void frmMain::CallBlack() { colourLabels(this, Qt::black, Qt::black); }
void frmMain::CallGray() { colourLabels(this, QColor(120, 125, 129), QColor(120, 125, 129)); }
void frmMain::CallMixColors() { colourLabels(this, Qt::white, Qt::black); }
