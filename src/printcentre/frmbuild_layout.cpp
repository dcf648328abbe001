// The print centre's controls, one line each, rectangles in window
// coordinates at the design size.
#include "frmbuild.h"

#include "appearance/pictures.h"

void frmBuild::Layout()
{
    // Coordinates below are window coordinates at this 1280 by 479 design size, children included:
    // optNoAnswers sits at x 45 inside GroupBox1 at x 29, not at x 16 from the box. Moving a group
    // box therefore means shifting each of its children too.
    setDesignSize(1280, 479);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("Quillfen Printing Center"));
    setBackdrop(Pictures::back1());

    // Print options.
    add("StaticText11", Kind::Label, "", 29, 12, 244, 20, "Choose Print Options", "bold");
    // GroupBox1 holds the four test options and the buttons that print from the main test window's
    // question set. Each of these buttons goes through setToPrint, so none of them prints without
    // a set.
    add("GroupBox1", Kind::GroupBox, "", 29, 36, 298, 344);
    // None of the four options starts checked. Checking any of them runs its _Action, which only
    // enables cmdBuild.
    add("optNoAnswers", Kind::RadioButton, "GroupBox1", 45, 52, 216, 24, "Print Test Without Answers");
    add("optAnswers", Kind::RadioButton, "GroupBox1", 45, 87, 230, 24, "Print Test With Answers");
    add("optNotes", Kind::RadioButton, "GroupBox1", 45, 123, 260, 24, "Print Test With Notes But No Answers");
    add("optNotesAnswers", Kind::RadioButton, "GroupBox1", 45, 159, 249, 24, "Print Test With Notes And Answers");
    // Starts disabled, so Build Test cannot run before an option is picked. cmdBuild_Action prints
    // nothing when no option is checked.
    add("cmdBuild", Kind::PushButton, "GroupBox1", 109, 195, 127, 21, "Build Test ", "disabled");
    add("Line1", Kind::Line, "GroupBox1", 42, 245, 262, 1);
    add("cmdAnswers", Kind::PushButton, "GroupBox1", 93, 248, 165, 20, "Print Answers");
    add("cmdAnswerSheet", Kind::PushButton, "GroupBox1", 93, 289, 165, 20, "Print Answer Sheets");
    add("cmdCorrection", Kind::PushButton, "GroupBox1", 58, 334, 236, 20, "Print Answer Sheet Correction Key");
    // Its handler is PushButton1_Action, which prints each question with only its correct choice
    // and its notes.
    add("PushButton1", Kind::PushButton, "", 44, 392, 261, 20, "Print Question And Correct Answer", "cancel");
    add("cmdPrintPictures", Kind::PushButton, "", 44, 435, 261, 20, "Print Questions With Images");

    // Titles and typefaces.
    add("StaticText9", Kind::Label, "", 348, 12, 244, 20, "Titles And Typefaces", "bold");
    add("GroupBox5", Kind::GroupBox, "", 348, 37, 496, 387);
    add("StaticText10", Kind::Label, "GroupBox5", 409, 48, 244, 20, "Test Title", "bold");
    add("GroupBox2", Kind::GroupBox, "GroupBox5", 409, 69, 374, 122);
    // Checked at start. While it stays checked, useDefaultTitle overwrites txtTestTitle before
    // each terminology printout and the glossary; with optCustomTitle checked, the typed title is
    // kept.
    add("optDefaultTitle", Kind::RadioButton, "GroupBox2", 421, 87, 144, 25, "Use Default Title", "checked");
    add("optCustomTitle", Kind::RadioButton, "GroupBox2", 628, 90, 141, 18, "Custom Title");
    add("StaticText1", Kind::Label, "GroupBox2", 519, 127, 157, 16, "Test Title", "bold|centred");
    // Filled with the shown question's chapter by optDefaultTitle_Action, or cleared and focused
    // by optCustomTitle_Action.
    add("txtTestTitle", Kind::TextField, "GroupBox2", 421, 152, 348, 20, "", "centred");
    add("StaticText6", Kind::Label, "GroupBox5", 441, 202, 123, 24, "Title Color", "bold|centred");
    add("StaticText7", Kind::Label, "GroupBox5", 617, 202, 123, 24, "Text  Color", "bold|centred");
    // A click here pushes the hidden cmdTitleColor. This swatch has no key handler and keeps its
    // default focus policy.
    add("recTitleColor", Kind::Rectangle, "GroupBox5", 472, 233, 61, 51);
    add("recTextColor", Kind::Rectangle, "GroupBox5", 648, 233, 61, 51);
    add("StaticText2", Kind::Label, "GroupBox5", 373, 302, 210, 24, "Typeface", "bold");
    add("StaticText3", Kind::Label, "GroupBox5", 599, 301, 106, 19, "Printer Font", "bold|centred");
    add("StaticText8", Kind::Label, "GroupBox5", 711, 301, 119, 19, "Screen Font Size", "bold");
    // Change stores all three boxes: the typeface as typed, the screen size through
    // bank::SizeText::from, and the print size through bank::leadingNumber. Choosing from popFont
    // stores only the first two.
    add("txtFont", Kind::TextField, "GroupBox5", 373, 327, 220, 21);
    add("txtPrintFont", Kind::TextField, "GroupBox5", 627, 326, 51, 22, "", "right");
    add("txtFontSize", Kind::TextField, "GroupBox5", 739, 326, 51, 22, "", "right");
    // The rows are filled from QFontDatabase::families() each time the popup opens. Choosing a row
    // copies it into txtFont.
    add("popFont", Kind::PopupMenu, "GroupBox5", 371, 360, 222, 40, "Change Font");
    add("cmdChange", Kind::PushButton, "GroupBox5", 684, 361, 66, 20, "Change");
    // Defaults stores typeface System, screen size 0 and print size 10, then writes the same
    // values into the three boxes.
    add("cmdRestore", Kind::PushButton, "GroupBox5", 441, 393, 77, 20, "Defaults");

    // Terminology.
    add("StaticText12", Kind::Label, "", 860, 12, 244, 20, "Terminology Section", "bold");
    add("GroupBox3", Kind::GroupBox, "", 860, 37, 372, 201);
    // The handler name cmCustomTest_Action follows this name as it stands, so renaming one means
    // renaming the other.
    add("cmCustomTest", Kind::PushButton, "GroupBox3", 888, 56, 196, 20, "Print Your Custom Test");
    add("cmdCustomJeopardy", Kind::PushButton, "GroupBox3", 888, 90, 236, 20, "Print Your Custom Jeopardy Test");
    add("cmdGlossary", Kind::PushButton, "GroupBox3", 888, 128, 229, 20, "Print Terminology Glossary");
    // Read only by the glossary: when checked, each entry gets its "n) " prefix.
    add("chkNumbered", Kind::CheckBox, "GroupBox3", 1129, 132, 78, 19, "Number?");
    add("cmdTermTest", Kind::PushButton, "GroupBox3", 888, 165, 196, 20, "Random Terminology Test");
    // The count for Random Terminology Test. Text that bank::parseWholeCount rejects brings up a
    // message, puts the focus back here and prints nothing.
    add("txtRanTest", Kind::TextField, "GroupBox3", 1092, 165, 38, 19, "", "right");
    add("StaticText4", Kind::Label, "GroupBox3", 1142, 165, 81, 20, "# Questions", "bold");
    add("cmdRanJep", Kind::PushButton, "GroupBox3", 888, 201, 190, 20, "Random Jeopardy Test");
    // The count for Random Jeopardy Test, checked the same way as txtRanTest.
    add("txtJep", Kind::TextField, "GroupBox3", 1092, 200, 38, 20, "", "right");
    add("StaticText5", Kind::Label, "GroupBox3", 1142, 200, 81, 20, "# Questions", "bold");

    // Flash cards.
    add("StaticText13", Kind::Label, "", 869, 270, 244, 20, "Flash Cards", "bold");
    add("GroupBox4", Kind::GroupBox, "", 870, 293, 317, 127);
    add("cmdFlash1", Kind::PushButton, "GroupBox4", 912, 314, 233, 20, "Print Side 1 Of Flashcards");
    add("cmdFlash2", Kind::PushButton, "GroupBox4", 912, 352, 230, 20, "Print Side 2 Of Flashcards");
    // Its caption switches between Help and Stop as cmdRead_Action starts or stops speaking the
    // flash card directions.
    add("cmdRead", Kind::PushButton, "GroupBox4", 1123, 390, 49, 20, "Help");

    add("cmdExit", Kind::PushButton, "", 1184, 435, 63, 21, "Exit");

    // Hidden: where the last printout ended, the number of questions in the
    // main test window's set, and the colour pickers the swatches push.
    add("txtN", Kind::TextField, "", 370, 419, 110, 20, "txtN", "hidden");
    // showCounters writes the last printed page number here whenever a printout returns more than
    // 0 pages.
    add("txtP", Kind::TextField, "", 368, 434, 97, 21, "txtP", "hidden");
    add("txtTerms", Kind::TextField, "", 461, 427, 172, 22, "txtTerms", "hidden");
    add("txtDef", Kind::TextField, "", 879, 420, 161, 29, "txtDef", "hidden");
    add("txtCount", Kind::TextField, "", 497, 439, 115, 24, "txtCount", "hidden");
    // The swatches reach these hidden buttons through push(). Their actions open the colour
    // chooser, fill the swatch and store the colour.
    add("cmdTitleColor", Kind::PushButton, "", 654, 420, 99, 21, "Title Color", "hidden");
    add("cmdTextColor", Kind::PushButton, "", 759, 436, 99, 20, "Text Color", "hidden");

    // These are the 13 labels added above, and each is drawn in white over the back1 backdrop. A
    // new label needs adding here to match.
    for (const char* name : {"StaticText11", "StaticText9", "StaticText10", "StaticText1", "StaticText6",
                             "StaticText7", "StaticText2", "StaticText3", "StaticText8", "StaticText12",
                             "StaticText4", "StaticText5", "StaticText13"})
        c<Label>(name)->setTextColor(Qt::white);
    // The text swatch also answers keys.
    c("recTextColor")->setFocusPolicy(Qt::StrongFocus);
}
