// The table of contents' controls, one line each, rectangles in window
// coordinates at the design size.
#include "frmcontents.h"

#include "shell/menubar1.h"

#include <QLabel>

// Builds every control of the contents window by name. The other files reach controls only through
// these names (c<...>("name"), text, setText, setShown, setEnabledOf), so renaming a control here
// breaks them without a compile error. Each add takes the kind, the parent group ("" for the
// window), x, y, width, height, an optional text and optional "|"-separated flags.
void frmContents::Layout()
{
    setMenuBarObject(MenuBar1::instance());
    // The rectangles below are at this size. Every control placed above it (y -7) or below it (y
    // 781 to 840) is also flagged hidden.
    setDesignSize(1280, 778);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWindowTitle(kTitle);

    // Last session.
    add("grp1", Kind::GroupBox, "", 399, 18, 861, 161);
    add("lbl1", Kind::Label, "grp1", 411, 26, 166, 18, "Last Session Information:", "bold|multiline");
    add("staScores", Kind::Label, "grp1", 408, 43, 314, 130, "Untitled", "bold|right|multiline");
    add("staScores2", Kind::Label, "grp1", 732, 43, 381, 136, "Untitled", "multiline|lines");
    // cmdPrint unchecks this box before printing when no wrong answer has been counted.
    add("chkQuestions", Kind::CheckBox, "grp1", 938, 151, 22, 22);
    add("txtChk", Kind::Label, "grp1", 958, 150, 299, 23, "Include All Questions Incorrectly Answered?", "bold");
    // Resume Test and Print Test Results both hand the main window the last session, without
    // hiding this window.
    add("cmdReLoad", Kind::PushButton, "grp1", 1116, 90, 128, 21, "Resume Test");
    add("cmdPrint", Kind::PushButton, "grp1", 1116, 123, 134, 21, "Print Test Results");
    add("lbl5", Kind::Label, "grp1", 1071, 28, 54, 15, "Skin", "bold");
    add("cmbSkin", Kind::PopupMenu, "grp1", 1064, 47, 180, 20, "Available Skins");
    // The visible skin popup is cmbSkin. The skin's name is held in the separate hidden txtSkin,
    // set by setSkinName.
    add("txtSkin1", Kind::TextField, "grp1", 921, 18, 136, 23, "", "hidden");

    // Chapter list.
    add("GroupBox5", Kind::GroupBox, "", 13, 18, 363, 528);
    add("lblChapter", Kind::Label, "GroupBox5", 20, 24, 56, 21, "Chapter", "bold");
    add("lblScore", Kind::Label, "GroupBox5", 76, 25, 91, 20, "High Score -->", "size=10");
    add("txtLastScore", Kind::Label, "GroupBox5", 164, 24, 25, 20, "", "size=10|right");
    add("lblPercent", Kind::Label, "GroupBox5", 190, 24, 14, 20, "%", "size=10");
    // A label that works as a button: Reset_MouseDown chooses the whole bank and refreshes the
    // statistics.
    add("Reset", Kind::Label, "GroupBox5", 312, 24, 57, 15, "Find All", "bold|help=Resets Database To All");
    // Starts as "ALL". List1_Change writes the chosen chapter here, and chooseWholeBank writes the
    // all-chapters key.
    add("txtChapter", Kind::TextField, "GroupBox5", 20, 47, 349, 23, "ALL");
    // Each row holds the chapter id under Qt::UserRole, added by addChapterRow. chosenChapter and
    // selectChapterRow read it back, so rows must be added only through that helper.
    add("List1", Kind::ListBox, "GroupBox5", 20, 82, 349, 453, "", "bold");

    // Question-bank information.
    add("GroupBox1", Kind::GroupBox, "", 395, 197, 302, 303);
    add("lbl2", Kind::Label, "GroupBox1", 404, 205, 180, 19, "Question Bank Information:", "bold");
    // Filled by showStatistics with the statistics text of the chosen chapter name.
    add("staCount", Kind::Label, "GroupBox1", 412, 228, 271, 242, "Untitled", "multiline");
    add("cmdReset", Kind::PushButton, "GroupBox1", 404, 467, 91, 21, "Reset Stats", "hidden");
    add("cmdReport2", Kind::PushButton, "GroupBox1", 626, 470, 57, 18, "Print", "size=10");

    // Incorrectly answered questions.
    add("GroupBox4", Kind::GroupBox, "", 709, 197, 551, 452);
    add("lbl3", Kind::Label, "GroupBox4", 855, 204, 285, 19, "List Of Incorrectly Answered Questions:", "bold");
    // showStatistics fills this list a page at a time, with an empty row after each question.
    // List2_DoubleClick returns early on an empty text, so double-clicking a spacer row does
    // nothing.
    add("List2", Kind::ListBox, "GroupBox4", 725, 228, 519, 404);

    // Load buttons.
    add("GroupBox3", Kind::GroupBox, "", 395, 514, 302, 167);
    add("cmdLoadChapter", Kind::PushButton, "GroupBox3", 412, 536, 127, 20, "Load Chapter");
    add("cmdLoadAll", Kind::PushButton, "GroupBox3", 562, 536, 127, 20, "Load All Chapters");
    add("PushButton1", Kind::PushButton, "GroupBox3", 412, 574, 277, 20, "Load Unanswered Questions Only");
    add("PushButton2", Kind::PushButton, "GroupBox3", 412, 611, 277, 20, "Load Questions From Elephant Memory");
    // Writes QVR5.rsd to the Desktop through backupBank, which replaces an earlier copy only after
    // the new one is complete.
    add("cmdBackup", Kind::PushButton, "GroupBox3", 412, 646, 140, 20, "Backup Database",
        "cancel|help=Backs up a copy of your question database to your desktop.");
    add("PushButton3", Kind::PushButton, "GroupBox3", 566, 646, 117, 20, "Video Tutorials", "default");

    // Buttons outside the group boxes.
    add("cmdMistakes", Kind::PushButton, "", 1015, 667, 216, 20, "Load Incorrect Questions Only");
    add("cmdFindNew", Kind::PushButton, "", 709, 661, 148, 20, "Load New Questions", "hidden|default");
    add("cmdChange", Kind::PushButton, "", 703, 687, 179, 20, "Load Updated Questions", "hidden");
    add("cmdReview", Kind::PushButton, "", 347, 792, 178, 20, "Try New Review Feature", "hidden");

    // Bottom buttons.
    add("GroupBox2", Kind::GroupBox, "", 1015, 708, 216, 46);
    add("cmdTerms", Kind::PushButton, "GroupBox2", 1032, 720, 105, 21, "Terminology");
    add("cmdExit", Kind::PushButton, "GroupBox2", 1152, 720, 75, 21, "Exit", "cancel|help=Exit Program");

    // Chapter tools.
    add("grpVeltrane", Kind::GroupBox, "", 13, 564, 356, 192, "", "hidden");
    // The group holding these chapter tools is hidden at design time.
    add("lbl4", Kind::Label, "grpVeltrane", 27, 564, 184, 23, "Chapter Tools");
    add("lblSelect", Kind::Label, "grpVeltrane", 265, 568, 98, 19, "", "right");
    add("lblSource", Kind::Label, "grpVeltrane", 27, 588, 321, 17, "Source");
    // Disabled except after Add New Chapter. In Copy, Merge and Rename modes it shows the chosen
    // source chapter, read-only.
    add("txtNewChapter", Kind::TextField, "grpVeltrane", 27, 609, 328, 21, "", "disabled");
    add("lblDes", Kind::Label, "grpVeltrane", 27, 633, 321, 16, "Destination");
    // Holds the destination name. enterMode shows it, and cmdCancel_Action empties and hides it
    // again.
    add("txtRename", Kind::TextField, "grpVeltrane", 27, 652, 327, 24, "", "hidden");
    add("cmdNew", Kind::PushButton, "grpVeltrane", 20, 687, 131, 20, "Add New Chapter");
    // Enabled only by cmdNew_Action. It is disabled again once a chapter is created.
    add("cmdSave", Kind::PushButton, "grpVeltrane", 167, 687, 61, 20, "Save", "disabled");
    add("cmdDelete", Kind::PushButton, "grpVeltrane", 246, 686, 114, 20, "Delete Chapter");
    add("cmdInput", Kind::PushButton, "grpVeltrane", 20, 720, 68, 20, "Rename");
    add("cmdMerge", Kind::PushButton, "grpVeltrane", 94, 720, 64, 20, "Merge");
    add("cmdCopy", Kind::PushButton, "grpVeltrane", 163, 720, 55, 20, "Copy");
    // Commit runs whichever tool enterMode stored in toolMode_: Copy, Merge or Rename.
    add("cmdRename", Kind::PushButton, "grpVeltrane", 223, 719, 73, 20, "Commit", "hidden");
    add("cmdCancel", Kind::PushButton, "grpVeltrane", 301, 720, 59, 20, "Cancel");

    // Hidden fields and buttons that carry values and operations.
    add("txtK", Kind::TextField, "", 854, -7, 244, 21, "All", "hidden");
    add("txtN", Kind::TextField, "", 1203, -7, 57, 19, "", "hidden");
    add("txtTC", Kind::TextField, "", 886, 727, 74, 21, "", "hidden");
    add("txtCC", Kind::TextField, "", 827, 734, 82, 22, "", "hidden");
    add("txtXX", Kind::TextField, "", 804, 744, 93, 19, "", "hidden");
    add("txtUn", Kind::TextField, "", 620, 812, 56, 25, "", "hidden");
    add("txtChapterLook", Kind::TextField, "", 804, 733, 167, 31, "", "hidden");
    add("txtDate", Kind::TextField, "", 833, 729, 175, 18, "", "hidden");
    add("txtTime2", Kind::TextField, "", 841, 729, 89, 25, "", "hidden");
    add("txtTime", Kind::TextField, "", 827, 729, 130, 20, "", "hidden");
    add("txtCorrect", Kind::TextField, "", 841, 740, 116, 24, "", "hidden");
    add("txtIncorrect", Kind::TextField, "", 818, 729, 128, 32, "txtIncorrect", "hidden");
    add("txtScore", Kind::TextField, "", 827, 730, 119, 24, "", "hidden");
    add("txtCount", Kind::TextField, "", 824, 727, 125, 30, "", "hidden");
    add("txtQNUMLook", Kind::TextField, "", 838, 725, 176, 26, "", "hidden");
    add("txtUser", Kind::TextField, "", 108, 799, 192, 23, "", "hidden");
    add("txtSkin", Kind::TextField, "", 600, -7, 136, 23, "", "hidden");
    add("txtQuestion", Kind::TextField, "", 875, 733, 28, 36, "txtQuestion", "hidden");
    add("txtDetect", Kind::TextField, "", 214, 747, 160, 22, "txtDetect", "hidden");
    // CheckList writes the existing chapter name matching the typed destination here, or an empty
    // string when there is none.
    add("txtCheck", Kind::TextField, "", 323, 840, 261, 21, "", "hidden");
    add("txtWz", Kind::TextField, "", 779, 834, 80, 22, "", "hidden");
    // Never shown. Its action redraws the statistics together with the wrong-answer list, and the
    // other handlers call cmdGet_Action directly.
    add("cmdGet", Kind::PushButton, "", 1029, 781, 158, 19, "Get", "hidden");
    add("Timer2", Kind::Timer, "", 0, 0, 0, 0, "", "period=0|mode=1");
    add("StaticText2", Kind::Label, "", 39, 792, 37, 21, "User:", "hidden");
    add("StaticText3", Kind::Label, "", 838, 724, 102, 20, "Total Answered", "hidden");
    add("StaticText4", Kind::Label, "", 829, 733, 80, 18, "Total Correct", "hidden");
    add("StaticText5", Kind::Label, "", 849, 737, 38, 15, "%", "hidden");

    // Design colours; the skin's colour scheme repaints the seventeen labels.
    const QColor grey(0x4c, 0x4c, 0x4c);
    c<Label>("lblChapter")->setTextColor(grey);
    c<Label>("StaticText2")->setTextColor(grey);
    // White here, but CallPlain turns every white label to the platform's window text colour.
    c<Label>("staCount")->setTextColor(Qt::white);
    // StrongFocus lets this list take the keyboard focus from both Tab and a click.
    c<ListBox>("List2")->setFocusPolicy(Qt::StrongFocus);
    c<ListBox>("List1")->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long chapter names and questions are cut off at the list edge instead of scrolling sideways.
    c<ListBox>("List2")->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Texts from the bank (chapter names, questions) are shown as typed, never as markup.
    for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
}
