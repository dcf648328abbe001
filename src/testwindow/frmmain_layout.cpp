// The main test window's layout: its window properties and its 203 controls,
// created in a fixed order (a control created later lies over an earlier one
// where they overlap). Rectangles are in window coordinates for the design
// size 1277 x 765. The classes that own the handlers bind them (ownhandlers.h,
// parts.h), so the layout carries no binding code.
#include "frmmain.h"

#include "platform/media.h"
#include "appearance/pictures.h"
#include "platform/spell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace {

// The question, choice and notes areas: borderless, vertical scrolling only.
void cardArea(QWidget* w)
{
    // qobject_cast yields null both when add returned no widget and when the control is not a
    // SpellTextArea, so callers can pass add's result straight in and anything else is left as it
    // was.
    auto* a = qobject_cast<SpellTextArea*>(w);
    if (!a) return;
    a->setFrameShape(QFrame::NoFrame);
    // With no horizontal bar and wrapping at the widget's width, a long line breaks onto the next
    // line instead of scrolling sideways; the vertical bar appears only once the text outgrows the
    // area.
    a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    a->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab moves the focus on to the next control instead of typing a tab character, so the tab
    // order that the tab= options below set still runs through the card's text areas.
    a->setTabChangesFocus(true);
}

void whiteText(QWidget* w)
{
    // Only Label controls take the white text colour; any other widget, or a null one, is left
    // unchanged.
    if (auto* l = qobject_cast<Label*>(w)) l->setTextColor(Qt::white);
}

}  // namespace

// The constructor runs AddMenuHandlers and then this, all before Event_Open; the opening and the
// handlers find these controls by name (txtK, txtSkin, txtLastScore, lblDate, lblTime, cmb1,
// cmdNext, Timer8, mov1 and more), so renaming or dropping a control here means changing those
// lookups too.
void frmMain::Layout()
{
    // This backdrop is what the window shows before the opening applies the skin's backdrops and
    // label colours through GetColors.
    setBackdrop(Pictures::QuillfenNite());
    // setupMenuBar();  -- the menu bar MenuBar2 is installed by the shell's own code
    //                     (src/shell), not here.
    setWindowTitle("Quillfen Veltrane Version 5.0 - Apple Version");
    // A document window with minimize and maximize buttons and no close box:
    // the window is left only through Exit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    // Every rectangle below is in this 1277 x 765 space: for example the status bar's y of 718
    // plus its height of 39 puts its bottom edge at 757, inside the 765-high design.
    setDesignSize(1277, 765);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    // Created first, this hidden T button lies under every later control that overlaps it:
    // cmdFindFast, at 1139,324 and 111 x 15, covers its right part (1125 to 1154 across, 337 to
    // 349 down).
    add("cmdReset", Kind::PushButton, "", 1125, 337, 29, 12, "T", "hidden|default|tab=75");
    // Status bar along the bottom edge.
    add("GroupBox1", Kind::GroupBox, "", 2, 718, 1278, 39, "", "tab=63");
    add("GroupBox3", Kind::GroupBox, "GroupBox1", 467, 727, 48, 25, "", "tab=2");
    add("txtTimer2", Kind::Label, "GroupBox3", 471, 732, 44, 17, "00:00", "bold|centred|tab=0");
    // The 0 to 100 range is only a starting range; alignSetAt sets the bar's range and value from
    // the question set once a set is shown.
    add("ProgressBar1", Kind::ProgressBar, "GroupBox1", 228, 733, 219, 11, "", "value=0|max=100");
    add("GroupBox4", Kind::GroupBox, "GroupBox1", 15, 727, 201, 25, "", "tab=3");
    add("txtOption", Kind::Label, "GroupBox4", 20, 732, 186, 16, "", "centred|tab=0");
    add("GroupBox5", Kind::GroupBox, "GroupBox1", 532, 727, 392, 25, "", "tab=8");
    // The texts lblTime and lblDate are placeholders: showSessionStart replaces them at the
    // opening with the current long date and the long time format with its 't' zone letters
    // removed.
    add("lblTime", Kind::Label, "GroupBox5", 835, 732, 87, 18, "lblTime", "bold|right|tab=3");
    add("lblDate", Kind::Label, "GroupBox5", 641, 732, 213, 16, "lblDate", "bold|left|tab=4");
    add("lbl2", Kind::Label, "GroupBox5", 540, 732, 98, 16, "Session Start: ", "bold|centred|tab=5");
    add("PopupArrow1", Kind::PopupArrow, "GroupBox1", 457, 734, 11, 13, "", "facing=0|tab=11");
    add("PopupArrow2", Kind::PopupArrow, "GroupBox1", 519, 734, 10, 16, "", "facing=1|tab=12");
    add("GroupBox6", Kind::GroupBox, "GroupBox1", 926, 727, 133, 25, "", "tab=13");
    add("lblQuillfen", Kind::Label, "GroupBox6", 946, 732, 126, 16, "Quillfen Software", "centred|tab=0");
    add("GroupBox8", Kind::GroupBox, "GroupBox1", 1065, 727, 41, 25, "", "tab=18");
    add("lblX", Kind::Label, "GroupBox8", 1084, 732, 24, 16, "", "bold|centred|tab=0");
    add("GroupBox7", Kind::GroupBox, "GroupBox1", 1110, 727, 75, 24, "", "tab=19");
    add("lblState", Kind::Label, "GroupBox7", 1120, 732, 65, 16, "Locked", "bold|centred|multiline|tab=0");
    add("txtSet", Kind::Label, "GroupBox1", 1233, 730, 33, 16, "txtSet", "centred|fit|tab=20");
    add("lblB", Kind::Label, "GroupBox1", 1189, 732, 33, 16, "B", "bold|centred|fit|tab=21");
    add("txtN", Kind::TextField, "", 1075, 288, 76, 22, "", "hidden|tab=64");
    add("cmdFindFast", Kind::PushButton, "", 1139, 324, 111, 15, "Find Fast", "hidden|tab=0");
    // Holds the skin's name for display only; Event_Open routes it through holdValue to
    // setSkinName, and the window keeps the name in skinName_ rather than reading it back from
    // here.
    add("txtSkin", Kind::TextField, "", 1166, 313, 103, 19, "", "hidden|tab=0");
    add("cmdResume3", Kind::PushButton, "", 1153, 317, 109, 15, "Resume3", "hidden|tab=100");
    // Score panel, top right.
    add("grp1", Kind::GroupBox, "", 979, 1, 289, 59, "", "tab=78");

    add("txtCorrect", Kind::TextField, "grp1", 989, 27, 60, 20, "", "readonly|right|tab=0");
    add("lblScore", Kind::Label, "grp1", 1204, 7, 48, 20, "Score", "centred|tab=1");
    add("lblCount2", Kind::Label, "grp1", 1138, 7, 48, 20, "Count", "centred|tab=2");
    add("lblIncorrect", Kind::Label, "grp1", 1064, 7, 58, 20, "Incorrect", "left|tab=3");
    add("lblCorrect", Kind::Label, "grp1", 995, 7, 48, 20, "Correct", "centred|tab=4");
    // Filled by showSession with ScoreText's whole percent of right among right and wrong answers:
    // 3 right and 1 wrong give 75.
    add("txtScore", Kind::TextField, "grp1", 1201, 27, 54, 20, "", "readonly|right|tab=5");
    add("txtCount1", Kind::TextField, "grp1", 1135, 27, 54, 20, "", "readonly|right|tab=6");
    add("txtIncorrect", Kind::TextField, "grp1", 1067, 27, 54, 20, "", "readonly|right|tab=7");
    // Hidden inside the score panel over the labels; setHighScore puts the table of contents' high
    // score for the chapter here during finishOpening.
    add("txtLastScore", Kind::TextField, "grp1", 1110, 6, 80, 22, "", "hidden|tab=8");
    // Memory panel.
    add("grp2", Kind::GroupBox, "", 851, 246, 275, 89, "", "hidden|tab=86");
    add("txtX", Kind::TextField, "grp2", 991, 251, 26, 21, "", "readonly|centred|tab=0");
    add("txtElephant", Kind::TextField, "grp2", 991, 278, 26, 21, "", "readonly|centred|tab=1");
    add("txtSnoop", Kind::TextField, "grp2", 991, 305, 26, 21, "", "readonly|centred|tab=2");
    add("sta11", Kind::Label, "grp2", 866, 251, 116, 15, "Question Memory", "multiline|tab=3");
    add("sta12", Kind::Label, "grp2", 866, 278, 114, 15, "Elephant Memory", "multiline|tab=4");
    add("lblSnoop", Kind::Label, "grp2", 866, 305, 84, 15, "Snoop", "multiline|tab=5");
    add("txtRemember", Kind::TextField, "grp2", 1023, 251, 26, 21, "", "hidden|readonly|tab=6");
    add("cmdClearSnoop", Kind::PushButton, "grp2", 1058, 307, 52, 18, "Clear", "tab=8");
    add("cmdClearMemory", Kind::PushButton, "grp2", 1058, 253, 52, 18, "Clear", "tab=9");
    add("cmdClearElephant", Kind::PushButton, "grp2", 1058, 280, 52, 18, "Clear", "tab=10");
    add("cmdResume2", Kind::PushButton, "", 1131, 301, 119, 19, "Resume2", "hidden|tab=97");
    add("cmdReport", Kind::PushButton, "", 1142, 328, 120, 18, "Report", "hidden|tab=101");
    add("txtSnoop2", Kind::TextField, "", 1120, 279, 147, 20, "", "hidden|tab=102");
    add("cmdReport2", Kind::PushButton, "txtSnoop2", 1145, 280, 105, 19, "Report2", "hidden|tab=104");
    add("cmdUnanswered", Kind::PushButton, "", 1150, 258, 109, 16, "Unanswered", "hidden|tab=105");
    add("cmdCheat", Kind::PushButton, "", 1131, 58, 134, 19, "Cheat", "tab=106");
    // Bottom command row, right part.
    add("GroupBox11", Kind::GroupBox, "", 667, 676, 599, 44, "", "tab=109");
    add("cmdTerms", Kind::PushButton, "GroupBox11", 669, 688, 103, 20, "Terminology", "tab=0");

    add("cmdBuild", Kind::PushButton, "GroupBox11", 903, 688, 69, 20, "Print", "tab=1");
    add("cmdExit", Kind::PushButton, "GroupBox11", 1205, 688, 55, 20, "Exit", "tab=2");
    add("cmdNotes", Kind::PushButton, "GroupBox11", 776, 688, 56, 20, "Notes", "tab=3");
    // Created hidden, but Opening::run shows it as soon as the connection and session marks are
    // open, so it is visible only when the bank opened.
    add("cmdTransfer", Kind::PushButton, "GroupBox11", 976, 688, 78, 20, "Transport", "hidden|tab=5");
    add("cmdRecall", Kind::PushButton, "GroupBox11", 1062, 688, 29, 20, "R", "help=Reloads Saved Session|tab=6");
    add("cmdSearch", Kind::PushButton, "GroupBox11", 1140, 688, 59, 20, "Search", "tab=8");
    add("cmdClone", Kind::PushButton, "GroupBox11", 1099, 688, 35, 20, "CL", "help=Clone This Session|tab=135");
    add("cmdReview1", Kind::PushButton, "GroupBox11", 835, 688, 64, 20, "Review", "tab=136");
    // Chapter header.
    add("GroupBox13", Kind::GroupBox, "", 15, 1, 945, 59, "", "tab=113");
    add("lblChapter", Kind::Label, "GroupBox13", 20, 5, 100, 20, "Chapter");
    // Read-only for the user; promptForEmptyChapter writes the chapter key into it when the
    // chapter has no questions and a first question is to be written.
    add("txtChapter", Kind::TextField, "GroupBox13", 27, 27, 316, 22, "", "readonly");
    add("lblChapter1", Kind::Label, "GroupBox13", 338, 5, 68, 20, "Question #");
    add("txtQNUM", Kind::TextField, "GroupBox13", 351, 27, 54, 22, "", "readonly|right");
    add("lblChapter2", Kind::Label, "GroupBox13", 403, 6, 100, 20, "Database #", "centred");
    add("txtCall", Kind::TextField, "GroupBox13", 414, 27, 69, 22, "", "readonly|centred");
    add("lblChapter3", Kind::Label, "GroupBox13", 519, 6, 174, 20, "Select Another Chapter", "centred");
    add("txtLevel", Kind::TextField, "GroupBox13", 769, 27, 36, 22, "", "readonly|centred");
    add("lblLevel", Kind::Label, "GroupBox13", 769, 7, 34, 20, "Level");
    add("txtCount", Kind::TextField, "GroupBox13", 817, 27, 53, 22, "", "readonly|right");
    add("lblCount", Kind::Label, "GroupBox13", 820, 7, 49, 20, "Count");
    // openConnectionAndMarks writes the bank's whole question count here, counted before the
    // session marks are prepared.
    add("txtSqlCall", Kind::TextField, "GroupBox13", 887, 27, 54, 22, "", "readonly|centred");
    add("lblTCount", Kind::Label, "GroupBox13", 873, 6, 80, 20, "Total Count");
    add("lblFont", Kind::Label, "GroupBox13", 700, 7, 57, 20, "Type", "right");
    // Hidden fields kept in the header.
    add("txtChapterLook", Kind::TextField, "GroupBox13", 186, 1, 218, 19, "", "hidden|tab=95");
    add("txtTeach", Kind::TextField, "txtChapterLook", 192, 6, 192, 14, "", "hidden|tab=0");
    add("txtQNUMLook", Kind::TextField, "GroupBox13", 425, 1, 143, 19, "", "hidden|tab=96");
    add("txtVideo", Kind::TextField, "GroupBox13", 340, 6, 146, 18, "", "hidden|tab=97");
    // Holds the chapter key for display only; setChapterKey writes it, and chapterKey_ is the
    // value the window reads.
    add("txtK", Kind::TextField, "GroupBox13", 15, 9, 129, 20, "", "hidden|tab=98");
    add("txtIDKey", Kind::TextField, "GroupBox13", 145, 38, 172, 22, "txtIDKey", "hidden|tab=99");
    // The placeholder text "txtCloneTell" does not survive the opening: openConnectionAndMarks
    // empties this field.
    add("txtCloneTell", Kind::TextField, "GroupBox13", 594, 3, 123, 23, "txtCloneTell", "hidden|tab=100");

    // fillChapterPopup looks this control up as a PopupMenu and appends every chapter name in
    // table order; if the cast finds no PopupMenu the popup is left as created here.
    add("cmb1", Kind::PopupMenu, "GroupBox13", 488, 28, 269, 20, "List Of Chapters");
    add("cmdElephant", Kind::PushButton, "", 1132, 331, 118, 32, "Elephant", "hidden|tab=114");
    // Notes panel.
    add("grpNotes", Kind::GroupBox, "", 851, 67, 411, 172, "", "hidden|tab=115");
    // The notes panel's text area gets the same borderless, wrapping, tab-passing setup as the
    // question card's areas.
    cardArea(add("txtNotes", Kind::TextArea, "grpNotes", 861, 79, 389, 147, "", "readonly|multiline|spell|tab=48"));
    // Transport panel: copies the current question into another chapter.
    add("grpVeltrane", Kind::GroupBox, "", 850, 349, 418, 323, "", "hidden|tab=119");
    add("List1", Kind::ListBox, "grpVeltrane", 867, 418, 238, 242, "", "tab=0");
    add("cmdAdd", Kind::PushButton, "grpVeltrane", 1111, 610, 69, 20, "Add", "disabled|tab=1");
    add("txtSelectChapter", Kind::TextField, "grpVeltrane", 867, 389, 238, 23, "", "tab=2");
    add("lblChapterName", Kind::Label, "grpVeltrane", 867, 370, 188, 18, "Chapter Name", "tab=3");
    add("lblQuestionCount", Kind::Label, "grpVeltrane", 1138, 380, 103, 23, "Question Count", "right|tab=4");
    add("txtQuestionCount", Kind::TextField, "grpVeltrane", 1159, 410, 61, 20, "", "readonly|centred|tab=5");
    add("lblDatabaseCount", Kind::Label, "grpVeltrane", 1130, 442, 117, 18, "Database Count", "right|tab=6");
    add("txtDatabaseCount", Kind::TextField, "grpVeltrane", 1160, 464, 61, 20, "", "readonly|centred|tab=7");
    add("cmdCancel", Kind::PushButton, "grpVeltrane", 1190, 610, 59, 20, "Cancel", "cancel|tab=8");
    add("txtAddData", Kind::TextField, "grpVeltrane", 1075, 360, 96, 17, "", "hidden|tab=9");
    add("txtAddChapter", Kind::TextField, "grpVeltrane", 985, 368, 93, 17, "", "hidden|tab=10");
    // add may return null, so the palette is changed only when the field exists; the message is
    // drawn as white text on a red base.
    if (QWidget* m = add("txtMessage", Kind::TextField, "grpVeltrane", 1114, 499, 142, 26, "Choose Chapter",
                         "readonly|centred|size=15|tab=11")) {
        QPalette p = m->palette();
        p.setColor(QPalette::Text, Qt::white);
        p.setColor(QPalette::Base, Qt::red);
        m->setPalette(p);
    }
    add("lblVeltrane", Kind::Label, "grpVeltrane", 856, 349, 184, 20, "Copy Question To Chapter", "tab=12");
    add("cmdAnswer", Kind::PushButton, "grpVeltrane", 1179, 576, 77, 20, "Answer", "tab=13");
    add("cmdUpdateDatabase", Kind::PushButton, "grpVeltrane", 1120, 638, 130, 20, "Update Database", "tab=14");
    // Hidden fields.
    add("txtInput", Kind::TextField, "", 1066, 655, 165, 21, "", "hidden|centred|tab=132");
    add("txtImage", Kind::TextField, "", 93, -1, 218, 21, "", "hidden|tab=138");
    add("txtCloneNum", Kind::TextField, "", 2, 39, 113, 18, "txtCloneNum", "hidden|tab=151");
    add("txtKey", Kind::TextField, "", 329, 38, 116, 27, "txtKey", "hidden|tab=160");
    // Question card.
    add("GroupBox14", Kind::GroupBox, "", 14, 67, 828, 562, "", "tab=161");
    add("Canvas1", Kind::Canvas, "GroupBox14", 24, 78, 808, 542);
    // The card canvas is looked up straight after it is created and given its backdrop; the choice
    // labels, marks and text areas that follow are its children.
    c<Canvas>("Canvas1")->setBackdrop(Pictures::Bluffc());
    // Each choice row keeps one spacing: the letter labels sit at 195, 293, 393 and 495, their
    // marks 8 lower at 203, 301, 401 and 503, and the text areas at 208, 305, 405 and 507.
    add("lblA", Kind::Label, "Canvas1", 63, 195, 17, 37, "A", "bold|size=20");

    add("lblB1", Kind::Label, "Canvas1", 63, 293, 17, 37, "B", "bold|size=20");
    add("lblC", Kind::Label, "Canvas1", 63, 393, 17, 37, "C", "bold|size=20");
    // The four radio buttons are hidden and bunched at the card's top; the visible choice marks
    // are the radA to radD canvases, and ClearChoice and showChoice keep both in step.
    add("optC", Kind::RadioButton, "Canvas1", 100, 94, 36, 20, "", "hidden");
    add("lblD", Kind::Label, "Canvas1", 63, 495, 17, 37, "D", "bold|size=20");
    add("optD", Kind::RadioButton, "Canvas1", 125, 94, 36, 20, "", "hidden");
    add("optA", Kind::RadioButton, "Canvas1", 37, 92, 23, 28, "", "hidden");
    add("optB", Kind::RadioButton, "Canvas1", 63, 94, 38, 19, "", "hidden");
    add("radB", Kind::Canvas, "Canvas1", 38, 301, 22, 21);
    // Every mark starts with the off picture, so a freshly laid out card shows no choice taken.
    c<Canvas>("radB")->setBackdrop(Pictures::radOff());
    add("radC", Kind::Canvas, "Canvas1", 38, 401, 22, 21);
    c<Canvas>("radC")->setBackdrop(Pictures::radOff());
    add("radD", Kind::Canvas, "Canvas1", 38, 503, 22, 21);
    c<Canvas>("radD")->setBackdrop(Pictures::radOff());
    add("radA", Kind::Canvas, "Canvas1", 38, 203, 22, 21);
    c<Canvas>("radA")->setBackdrop(Pictures::radOff());
    cardArea(add("txtQuestion", Kind::TextArea, "Canvas1", 47, 90, 776, 106, "", "readonly|multiline|spell|tab=20"));
    cardArea(add("txtA", Kind::TextArea, "Canvas1", 88, 208, 735, 95, "", "readonly|multiline|spell|tab=21"));
    cardArea(add("txtB", Kind::TextArea, "Canvas1", 88, 305, 735, 95, "", "readonly|multiline|spell|tab=22"));
    cardArea(add("txtC", Kind::TextArea, "Canvas1", 88, 405, 735, 95, "", "readonly|multiline|spell|tab=23"));
    cardArea(add("txtD", Kind::TextArea, "GroupBox14", 88, 507, 735, 95, "", "readonly|multiline|spell"));
    // Multi-chapter test panel.
    add("canChapters", Kind::Canvas, "", 2, 63, 840, 557, "", "hidden|tab=162");
    add("cmdLoadList", Kind::PushButton, "canChapters", 159, 552, 132, 23, "cmdLoadList", "hidden|tab=7");
    add("cmdCancel1", Kind::PushButton, "canChapters", 744, 519, 66, 20, "Cancel", "cancel|tab=8");
    add("cmdClear", Kind::PushButton, "canChapters", 630, 519, 78, 20, "Clear Box", "tab=9");
    add("cmdCreate", Kind::PushButton, "canChapters", 480, 519, 98, 20, "Create Test", "default|tab=10");
    add("txtNum", Kind::TextField, "canChapters", 411, 517, 43, 22, "", "centred|tab=11");
    add("staQ", Kind::Label, "canChapters", 205, 517, 208, 20, "Enter Number Of Questions -->", "tab=12");
    add("cmdHelp", Kind::PushButton, "canChapters", 34, 521, 66, 20, "Help", "tab=13");
    // By position, List11 on the left sits under "Available Chapters" and List12 under "Chapters
    // To Include In Random Test"; both allow dragging, and the window counts the chosen chapters
    // in NZ.
    add("List12", Kind::ListBox, "canChapters", 345, 138, 285, 368, "", "drag|tab=14");
    add("List11", Kind::ListBox, "canChapters", 46, 136, 285, 370, "", "drag|tab=15");
    add("txtCount2", Kind::TextField, "canChapters", 637, 138, 41, 21, "", "right|tab=16");
    add("staC", Kind::Label, "canChapters", 637, 118, 96, 21, "Count:", "tab=17");
    add("staI", Kind::Label, "canChapters", 349, 112, 259, 23, "Chapters To Include In Random Test", "tab=18");
    add("txtList", Kind::TextField, "canChapters", 185, 105, 94, 19, "", "hidden|tab=19");

    add("staChap", Kind::Label, "canChapters", 45, 113, 224, 21, "Available Chapters", "tab=20");
    // Bottom command row, left part: navigation and editing.
    add("GroupBox9", Kind::GroupBox, "", 2, 676, 324, 44, "", "tab=163");
    add("cmdFirst", Kind::PushButton, "GroupBox9", 12, 686, 69, 20, "First", "help=Move to first question|tab=0");
    add("cmdPrevious", Kind::PushButton, "GroupBox9", 91, 686, 69, 20, "<Back<", "help=Move back a question|tab=1");
    // finishOpening gives this button the keyboard focus when the card is locked, so the menu's
    // keys such as Ctrl+A reach the menu instead of a text area.
    add("cmdNext", Kind::PushButton, "GroupBox9", 170, 686, 69, 20, ">Next>",
        "default|help=Move forward one question|tab=2");
    add("cmdLast", Kind::PushButton, "GroupBox9", 248, 686, 69, 20, "Last", "default|help=Move to last question|tab=3");
    add("GroupBox10", Kind::GroupBox, "", 329, 676, 331, 44, "", "tab=164");
    add("cmdNew", Kind::PushButton, "GroupBox10", 342, 686, 69, 20, "New", "disabled|default|tab=0");
    add("cmdSave", Kind::PushButton, "GroupBox10", 420, 686, 69, 20, "Save", "disabled|default|tab=1");
    // Update is laid out visible, but loadChapterSet hides it at every opening.
    add("cmdSave2", Kind::PushButton, "GroupBox10", 501, 686, 69, 20, "Update", "tab=2");
    add("cmdDelete", Kind::PushButton, "GroupBox10", 582, 686, 69, 20, "Delete", "disabled|default|tab=3");
    // Answer, speech and tool row.
    add("cmdAnswer2", Kind::PushButton, "", 15, 640, 66, 20, "Answer", "hidden|tab=165");
    add("GroupBox12", Kind::GroupBox, "", 93, 631, 128, 40, "", "tab=166");
    add("cmdRead", Kind::PushButton, "GroupBox12", 102, 641, 50, 20, "Read", "help=Reads question out loud|tab=0");
    add("cmdStop", Kind::PushButton, "GroupBox12", 162, 641, 49, 20, "Stop", "help=Stops speech|tab=1");
    // voiceAssist reports whether this box is checked.
    add("chkSpeak", Kind::CheckBox, "", 228, 645, 18, 15, "", "tab=167");
    add("lblSpeak", Kind::Label, "", 248, 643, 109, 17, "Use Voice Assist", "bold|left|tab=168");
    // The limit of one character fits the single answer letter it shows; ClearChoice hides it
    // again.
    add("txtAnswer", Kind::TextField, "", 369, 638, 44, 29, "", "hidden|readonly|limit=1|bold|size=20|centred|tab=169");
    add("txtSA", Kind::TextField, "", 422, 638, 107, 29, "", "hidden|bold|size=20|centred|tab=170");
    // Laid out visible, the P and V buttons are shown by loadChapterSet only when the shown
    // question has a picture or a video; T, hidden here, is shown only when the question has
    // teaching text.
    add("cmdPicture", Kind::PushButton, "", 542, 640, 26, 20, "P", "help=Shows stored picture|tab=171");
    add("cmdVideo", Kind::PushButton, "", 580, 640, 26, 20, "V", "help=Shows stored video|tab=172");
    add("cmdTeach2", Kind::PushButton, "", 618, 640, 26, 20, "T",
        "hidden|help=Speaks information stored in Teach Mode|tab=173");
    add("cmdImage", Kind::PushButton, "", 655, 640, 62, 20, "Images", "hidden|tab=174");
    add("cmdSpell", Kind::PushButton, "", 725, 640, 57, 20, "Spell", "hidden|tab=175");
    add("cmdTeach", Kind::PushButton, "", 788, 640, 54, 20, "Teach", "hidden|default|tab=176");
    // Font panel.
    add("canFont", Kind::Canvas, "", 558, 61, 383, 231, "", "hidden|tab=154");
    c<Canvas>("canFont")->setBackdrop(Pictures::Beach3());
    add("GroupBox16", Kind::GroupBox, "canFont", 572, 69, 359, 210, "", "tab=0");
    whiteText(add("StaticText16", Kind::Label, "GroupBox16", 587, 81, 96, 16, "Type Face", "tab=0"));
    add("txtFont", Kind::TextField, "GroupBox16", 587, 103, 240, 20, "", "tab=1");
    whiteText(add("StaticText17", Kind::Label, "GroupBox16", 860, 85, 51, 15, "Size", "centred|tab=2"));

    add("txtFontSize", Kind::TextField, "GroupBox16", 861, 102, 50, 20, "", "right|tab=3");
    whiteText(add("StaticText18", Kind::Label, "GroupBox16", 840, 130, 80, 14, "Font Color", "right|tab=4"));
    add("recTextColor", Kind::Rectangle, "GroupBox16", 868, 153, 37, 37, "", "tab=5");
    add("cmdOk", Kind::PushButton, "GroupBox16", 852, 250, 68, 20, "Ok", "tab=6");
    add("cmdDefaults", Kind::PushButton, "GroupBox16", 582, 250, 78, 20, "Defaults", "tab=7");
    add("cmdColor", Kind::PushButton, "GroupBox16", 779, 207, 117, 15, "Untitled", "hidden|tab=9");
    // Without a completer the box makes no suggestions while typing, and NoInsert keeps typed text
    // out of its list; if the cast finds no QComboBox these settings are skipped.
    if (auto* box = qobject_cast<QComboBox*>(add("cmb2", Kind::ComboBox, "GroupBox16", 587, 134, 240, 21, "", "tab=10"))) {
        box->setCompleter(nullptr);  // no automatic completion
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    add("txtP", Kind::TextField, "GroupBox16", 859, 239, 37, 21, "txtP", "hidden|tab=68");
    add("txtE", Kind::TextField, "GroupBox16", 796, 239, 64, 23, "txtE", "hidden|tab=98");
    // The stopwatch's display refresh runs from the start; it shows whole
    // seconds, so it wakes once a second, just as the second turns.
    add("Timer1", Kind::Timer, "", 0, 0, 0, 0, "", "mode=2|period=1");
    timer("Timer1")->setWholeSeconds(true);
    add("Timer2", Kind::Timer, "", 0, 0, 0, 0, "", "mode=0|period=500");
    // Saved-session panel.
    add("CanRecall", Kind::Canvas, "", 2, 74, 840, 556, "", "hidden|tab=177");
    add("cmdDelete2", Kind::PushButton, "CanRecall", 367, 571, 70, 20, "Delete", "disabled|tab=2");
    add("cmdCancel2", Kind::PushButton, "CanRecall", 717, 571, 68, 20, "Cancel", "tab=3");
    add("GroupBox15", Kind::GroupBox, "CanRecall", 37, 145, 736, 375, "", "tab=5");
    // The five columns get empty headings and widths given as text; the horizontal scroll bar is
    // kept off.
    if (auto* list = qobject_cast<ListBox*>(add("List2", Kind::ListBox, "GroupBox15", 61, 165, 700, 335, "", "columns=5|tab=0"))) {
        list->setHeadings({"", "", "", "", ""});
        list->setColumnWidthsText("30, 75, 200, 340, 600");
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    add("cmdDeleteAll", Kind::PushButton, "CanRecall", 492, 571, 79, 20, "Delate All", "tab=6");
    add("txtID", Kind::TextField, "CanRecall", 37, 112, 49, 22, "", "readonly|tab=7");
    add("txtChapter2", Kind::TextField, "CanRecall", 98, 112, 401, 21, "", "tab=8");
    add("staID", Kind::Label, "CanRecall", 37, 93, 42, 20, "ID", "tab=9");
    add("sta15", Kind::Label, "CanRecall", 96, 93, 169, 20, "Chapter Name", "tab=10");
    add("Timer3", Kind::Timer, "", 0, 0, 0, 0, "", "mode=0|period=1");
    add("Timer4", Kind::Timer, "", 0, 0, 0, 0, "", "mode=0|period=1");
    add("Timer5", Kind::Timer, "", 0, 0, 0, 0, "", "mode=0|period=1");
    add("txtLook", Kind::TextField, "CanRecall", 51, 521, 96, 19, "", "hidden|tab=11");
    add("cmdLoad", Kind::PushButton, "CanRecall", 273, 571, 70, 20, "Load", "disabled|tab=12");

    add("Canvas4", Kind::Canvas, "", 11, 1, 109, 90, "", "hidden|tab=141");
    add("cmdCopy", Kind::PushButton, "", 1208, 228, 57, 20, "Copy", "hidden|tab=178");
    add("txtLastClone", Kind::TextField, "", 970, 56, 89, 22, "txtLastClone", "hidden|tab=179");
    add("txtTemp", Kind::TextField, "", 888, 662, 161, 19, "", "hidden|tab=182");
    // Auto play is turned off so a video starts only when asked; the opening then shrinks the
    // player to 0 x 0 and loadChapterSet hides it, so it takes no room until used.
    if (auto* movie = qobject_cast<MoviePlayer*>(add("mov1", Kind::MoviePlayer, "", 1, 1, 27, 33, "", "hidden|tab=183")))
        movie->setAutoPlay(false);
    // promptForEmptyChapter switches this timer to Timer::Single when the chapter set has no rows,
    // and Navigation::Timer8_Action switches it again while another box is up, so the
    // empty-chapter question waits until no box is shown.
    add("Timer8", Kind::Timer, "", 0, 0, 0, 0, "", "mode=0|period=10");
    // The font panel's hidden Update, which nothing shows.
    add("cmdUpdate", Kind::PushButton, "GroupBox16", 680, 250, 68, 20, "Update", "hidden|tab=11");
    // The hidden print buttons, and a hidden text area of the notes panel.
    add("cmdPrint2", Kind::PushButton, "", 1120, 335, 111, 21, "Print", "hidden|tab=184");
    add("PushButton2", Kind::PushButton, "", 1125, 324, 125, 22, "Print Nootes", "hidden|tab=185");
    add("cmdPrint", Kind::PushButton, "", 1161, 338, 86, 18, "Print", "hidden|tab=186");
    add("txtPrintBox", Kind::TextArea, "grpNotes", 1107, 218, 194, 8, "", "hidden|multiline|tab=187");
}
