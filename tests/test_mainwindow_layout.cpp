// The main test window's layout: every control by name, kind, container,
// rectangle, text and initial state, in the order of creation; the window's
// own properties; the settings that differ from a kind's usual ones; and the
// scaling of the controls with the window.
#include "platform/media.h"
#include "appearance/pictures.h"
#include "platform/clock.h"
#include "platform/spell.h"
#include "testsupport.h"
#include "testwindow/frmmain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// One control of the layout. The rectangle is in window coordinates, not relative to the
// container: txtTimer2 at 471,732 lies inside GroupBox3 at 467,727. Timers have an empty container
// and a zero rectangle. kind selects a widget class through isKind.
struct Row {
    const char* name;
    const char* kind;
    const char* in;  // "" for the window
    int left, top, width, height;
    const char* text;
    // Any of: hidden disabled readonly bold default cancel centred right
    const char* flags;
};

// The whole layout, in the order of creation.
const Row kLayout[] = {
    {"cmdReset", "PushButton", "", 1125, 337, 29, 12, "T", "hidden default"},
    {"GroupBox1", "GroupBox", "", 2, 718, 1278, 39, "", ""},
    {"GroupBox3", "GroupBox", "GroupBox1", 467, 727, 48, 25, "", ""},
    {"txtTimer2", "Label", "GroupBox3", 471, 732, 44, 17, "00:00", "bold centred"},
    {"ProgressBar1", "ProgressBar", "GroupBox1", 228, 733, 219, 11, "0", ""},
    {"GroupBox4", "GroupBox", "GroupBox1", 15, 727, 201, 25, "", ""},
    {"txtOption", "Label", "GroupBox4", 20, 732, 186, 16, "", "centred"},
    {"GroupBox5", "GroupBox", "GroupBox1", 532, 727, 392, 25, "", ""},
    {"lblTime", "Label", "GroupBox5", 835, 732, 87, 18, "lblTime", "bold right"},
    {"lblDate", "Label", "GroupBox5", 641, 732, 213, 16, "lblDate", "bold"},
    {"lbl2", "Label", "GroupBox5", 540, 732, 98, 16, "Session Start: ", "bold centred"},
    {"PopupArrow1", "PopupArrow", "GroupBox1", 457, 734, 11, 13, "", ""},
    {"PopupArrow2", "PopupArrow", "GroupBox1", 519, 734, 10, 16, "", ""},
    {"GroupBox6", "GroupBox", "GroupBox1", 926, 727, 133, 25, "", ""},
    {"lblQuillfen", "Label", "GroupBox6", 946, 732, 126, 16, "Quillfen Software", "centred"},
    {"GroupBox8", "GroupBox", "GroupBox1", 1065, 727, 41, 25, "", ""},
    {"lblX", "Label", "GroupBox8", 1084, 732, 24, 16, "", "bold centred"},
    {"GroupBox7", "GroupBox", "GroupBox1", 1110, 727, 75, 24, "", ""},
    {"lblState", "Label", "GroupBox7", 1120, 732, 65, 16, "Locked", "bold centred"},
    {"txtSet", "Label", "GroupBox1", 1233, 730, 33, 16, "txtSet", "centred"},
    {"lblB", "Label", "GroupBox1", 1189, 732, 33, 16, "B", "bold centred"},
    {"txtN", "TextField", "", 1075, 288, 76, 22, "", "hidden"},
    {"cmdFindFast", "PushButton", "", 1139, 324, 111, 15, "Find Fast", "hidden"},
    {"txtSkin", "TextField", "", 1166, 313, 103, 19, "", "hidden"},
    {"cmdResume3", "PushButton", "", 1153, 317, 109, 15, "Resume3", "hidden"},
    {"grp1", "GroupBox", "", 979, 1, 289, 59, "", ""},

    {"txtCorrect", "TextField", "grp1", 989, 27, 60, 20, "", "readonly right"},
    {"lblScore", "Label", "grp1", 1204, 7, 48, 20, "Score", "centred"},
    {"lblCount2", "Label", "grp1", 1138, 7, 48, 20, "Count", "centred"},
    {"lblIncorrect", "Label", "grp1", 1064, 7, 58, 20, "Incorrect", ""},
    {"lblCorrect", "Label", "grp1", 995, 7, 48, 20, "Correct", "centred"},
    {"txtScore", "TextField", "grp1", 1201, 27, 54, 20, "", "readonly right"},
    {"txtCount1", "TextField", "grp1", 1135, 27, 54, 20, "", "readonly right"},
    {"txtIncorrect", "TextField", "grp1", 1067, 27, 54, 20, "", "readonly right"},
    {"txtLastScore", "TextField", "grp1", 1110, 6, 80, 22, "", "hidden"},
    {"grp2", "GroupBox", "", 851, 246, 275, 89, "", "hidden"},
    {"txtX", "TextField", "grp2", 991, 251, 26, 21, "", "readonly centred"},
    {"txtElephant", "TextField", "grp2", 991, 278, 26, 21, "", "readonly centred"},
    {"txtSnoop", "TextField", "grp2", 991, 305, 26, 21, "", "readonly centred"},
    {"sta11", "Label", "grp2", 866, 251, 116, 15, "Question Memory", ""},
    {"sta12", "Label", "grp2", 866, 278, 114, 15, "Elephant Memory", ""},
    {"lblSnoop", "Label", "grp2", 866, 305, 84, 15, "Snoop", ""},
    {"txtRemember", "TextField", "grp2", 1023, 251, 26, 21, "", "hidden readonly"},
    {"cmdClearSnoop", "PushButton", "grp2", 1058, 307, 52, 18, "Clear", ""},
    {"cmdClearMemory", "PushButton", "grp2", 1058, 253, 52, 18, "Clear", ""},
    {"cmdClearElephant", "PushButton", "grp2", 1058, 280, 52, 18, "Clear", ""},
    {"cmdResume2", "PushButton", "", 1131, 301, 119, 19, "Resume2", "hidden"},
    {"cmdReport", "PushButton", "", 1142, 328, 120, 18, "Report", "hidden"},
    {"txtSnoop2", "TextField", "", 1120, 279, 147, 20, "", "hidden"},
    {"cmdReport2", "PushButton", "txtSnoop2", 1145, 280, 105, 19, "Report2", "hidden"},
    {"cmdUnanswered", "PushButton", "", 1150, 258, 109, 16, "Unanswered", "hidden"},
    {"cmdCheat", "PushButton", "", 1131, 58, 134, 19, "Cheat", ""},
    {"GroupBox11", "GroupBox", "", 667, 676, 599, 44, "", ""},
    {"cmdTerms", "PushButton", "GroupBox11", 669, 688, 103, 20, "Terminology", ""},

    {"cmdBuild", "PushButton", "GroupBox11", 903, 688, 69, 20, "Print", ""},
    {"cmdExit", "PushButton", "GroupBox11", 1205, 688, 55, 20, "Exit", ""},
    {"cmdNotes", "PushButton", "GroupBox11", 776, 688, 56, 20, "Notes", ""},
    {"cmdTransfer", "PushButton", "GroupBox11", 976, 688, 78, 20, "Transport", "hidden"},
    {"cmdRecall", "PushButton", "GroupBox11", 1062, 688, 29, 20, "R", ""},
    {"cmdSearch", "PushButton", "GroupBox11", 1140, 688, 59, 20, "Search", ""},
    {"cmdClone", "PushButton", "GroupBox11", 1099, 688, 35, 20, "CL", ""},
    {"cmdReview1", "PushButton", "GroupBox11", 835, 688, 64, 20, "Review", ""},
    {"GroupBox13", "GroupBox", "", 15, 1, 945, 59, "", ""},
    {"lblChapter", "Label", "GroupBox13", 20, 5, 100, 20, "Chapter", ""},
    {"txtChapter", "TextField", "GroupBox13", 27, 27, 316, 22, "", "readonly"},
    {"lblChapter1", "Label", "GroupBox13", 338, 5, 68, 20, "Question #", ""},
    {"txtQNUM", "TextField", "GroupBox13", 351, 27, 54, 22, "", "readonly right"},
    {"lblChapter2", "Label", "GroupBox13", 403, 6, 100, 20, "Database #", "centred"},
    {"txtCall", "TextField", "GroupBox13", 414, 27, 69, 22, "", "readonly centred"},
    {"lblChapter3", "Label", "GroupBox13", 519, 6, 174, 20, "Select Another Chapter", "centred"},
    {"txtLevel", "TextField", "GroupBox13", 769, 27, 36, 22, "", "readonly centred"},
    {"lblLevel", "Label", "GroupBox13", 769, 7, 34, 20, "Level", ""},
    {"txtCount", "TextField", "GroupBox13", 817, 27, 53, 22, "", "readonly right"},
    {"lblCount", "Label", "GroupBox13", 820, 7, 49, 20, "Count", ""},
    {"txtSqlCall", "TextField", "GroupBox13", 887, 27, 54, 22, "", "readonly centred"},
    {"lblTCount", "Label", "GroupBox13", 873, 6, 80, 20, "Total Count", ""},
    {"lblFont", "Label", "GroupBox13", 700, 7, 57, 20, "Type", "right"},
    {"txtChapterLook", "TextField", "GroupBox13", 186, 1, 218, 19, "", "hidden"},
    {"txtTeach", "TextField", "txtChapterLook", 192, 6, 192, 14, "", "hidden"},
    {"txtQNUMLook", "TextField", "GroupBox13", 425, 1, 143, 19, "", "hidden"},
    {"txtVideo", "TextField", "GroupBox13", 340, 6, 146, 18, "", "hidden"},
    {"txtK", "TextField", "GroupBox13", 15, 9, 129, 20, "", "hidden"},
    {"txtIDKey", "TextField", "GroupBox13", 145, 38, 172, 22, "txtIDKey", "hidden"},
    {"txtCloneTell", "TextField", "GroupBox13", 594, 3, 123, 23, "txtCloneTell", "hidden"},

    {"cmb1", "PopupMenu", "GroupBox13", 488, 28, 269, 20, "List Of Chapters", ""},
    {"cmdElephant", "PushButton", "", 1132, 331, 118, 32, "Elephant", "hidden"},
    {"grpNotes", "GroupBox", "", 851, 67, 411, 172, "", "hidden"},
    {"txtNotes", "TextArea", "grpNotes", 861, 79, 389, 147, "", "readonly"},
    {"grpVeltrane", "GroupBox", "", 850, 349, 418, 323, "", "hidden"},
    {"List1", "ListBox", "grpVeltrane", 867, 418, 238, 242, "", ""},
    {"cmdAdd", "PushButton", "grpVeltrane", 1111, 610, 69, 20, "Add", "disabled"},
    {"txtSelectChapter", "TextField", "grpVeltrane", 867, 389, 238, 23, "", ""},
    {"lblChapterName", "Label", "grpVeltrane", 867, 370, 188, 18, "Chapter Name", ""},
    {"lblQuestionCount", "Label", "grpVeltrane", 1138, 380, 103, 23, "Question Count", "right"},
    {"txtQuestionCount", "TextField", "grpVeltrane", 1159, 410, 61, 20, "", "readonly centred"},
    {"lblDatabaseCount", "Label", "grpVeltrane", 1130, 442, 117, 18, "Database Count", "right"},
    {"txtDatabaseCount", "TextField", "grpVeltrane", 1160, 464, 61, 20, "", "readonly centred"},
    {"cmdCancel", "PushButton", "grpVeltrane", 1190, 610, 59, 20, "Cancel", "cancel"},
    {"txtAddData", "TextField", "grpVeltrane", 1075, 360, 96, 17, "", "hidden"},
    {"txtAddChapter", "TextField", "grpVeltrane", 985, 368, 93, 17, "", "hidden"},
    {"txtMessage", "TextField", "grpVeltrane", 1114, 499, 142, 26, "Choose Chapter", "readonly centred"},
    {"lblVeltrane", "Label", "grpVeltrane", 856, 349, 184, 20, "Copy Question To Chapter", ""},
    {"cmdAnswer", "PushButton", "grpVeltrane", 1179, 576, 77, 20, "Answer", ""},
    {"cmdUpdateDatabase", "PushButton", "grpVeltrane", 1120, 638, 130, 20, "Update Database", ""},
    {"txtInput", "TextField", "", 1066, 655, 165, 21, "", "hidden centred"},
    {"txtImage", "TextField", "", 93, -1, 218, 21, "", "hidden"},
    {"txtCloneNum", "TextField", "", 2, 39, 113, 18, "txtCloneNum", "hidden"},
    {"txtKey", "TextField", "", 329, 38, 116, 27, "txtKey", "hidden"},
    {"GroupBox14", "GroupBox", "", 14, 67, 828, 562, "", ""},
    {"Canvas1", "Canvas", "GroupBox14", 24, 78, 808, 542, "", ""},
    {"lblA", "Label", "Canvas1", 63, 195, 17, 37, "A", "bold"},

    {"lblB1", "Label", "Canvas1", 63, 293, 17, 37, "B", "bold"},
    {"lblC", "Label", "Canvas1", 63, 393, 17, 37, "C", "bold"},
    {"optC", "RadioButton", "Canvas1", 100, 94, 36, 20, "", "hidden"},
    {"lblD", "Label", "Canvas1", 63, 495, 17, 37, "D", "bold"},
    {"optD", "RadioButton", "Canvas1", 125, 94, 36, 20, "", "hidden"},
    {"optA", "RadioButton", "Canvas1", 37, 92, 23, 28, "", "hidden"},
    {"optB", "RadioButton", "Canvas1", 63, 94, 38, 19, "", "hidden"},
    {"radB", "Canvas", "Canvas1", 38, 301, 22, 21, "", ""},
    {"radC", "Canvas", "Canvas1", 38, 401, 22, 21, "", ""},
    {"radD", "Canvas", "Canvas1", 38, 503, 22, 21, "", ""},
    {"radA", "Canvas", "Canvas1", 38, 203, 22, 21, "", ""},
    {"txtQuestion", "TextArea", "Canvas1", 47, 90, 776, 106, "", "readonly"},
    {"txtA", "TextArea", "Canvas1", 88, 208, 735, 95, "", "readonly"},
    {"txtB", "TextArea", "Canvas1", 88, 305, 735, 95, "", "readonly"},
    {"txtC", "TextArea", "Canvas1", 88, 405, 735, 95, "", "readonly"},
    {"txtD", "TextArea", "GroupBox14", 88, 507, 735, 95, "", "readonly"},
    {"canChapters", "Canvas", "", 2, 63, 840, 557, "", "hidden"},
    {"cmdLoadList", "PushButton", "canChapters", 159, 552, 132, 23, "cmdLoadList", "hidden"},
    {"cmdCancel1", "PushButton", "canChapters", 744, 519, 66, 20, "Cancel", "cancel"},
    {"cmdClear", "PushButton", "canChapters", 630, 519, 78, 20, "Clear Box", ""},
    {"cmdCreate", "PushButton", "canChapters", 480, 519, 98, 20, "Create Test", "default"},
    {"txtNum", "TextField", "canChapters", 411, 517, 43, 22, "", "centred"},
    {"staQ", "Label", "canChapters", 205, 517, 208, 20, "Enter Number Of Questions -->", ""},
    {"cmdHelp", "PushButton", "canChapters", 34, 521, 66, 20, "Help", ""},
    {"List12", "ListBox", "canChapters", 345, 138, 285, 368, "", ""},
    {"List11", "ListBox", "canChapters", 46, 136, 285, 370, "", ""},
    {"txtCount2", "TextField", "canChapters", 637, 138, 41, 21, "", "right"},
    {"staC", "Label", "canChapters", 637, 118, 96, 21, "Count:", ""},
    {"staI", "Label", "canChapters", 349, 112, 259, 23, "Chapters To Include In Random Test", ""},
    {"txtList", "TextField", "canChapters", 185, 105, 94, 19, "", "hidden"},

    {"staChap", "Label", "canChapters", 45, 113, 224, 21, "Available Chapters", ""},
    {"GroupBox9", "GroupBox", "", 2, 676, 324, 44, "", ""},
    {"cmdFirst", "PushButton", "GroupBox9", 12, 686, 69, 20, "First", ""},
    {"cmdPrevious", "PushButton", "GroupBox9", 91, 686, 69, 20, "<Back<", ""},
    {"cmdNext", "PushButton", "GroupBox9", 170, 686, 69, 20, ">Next>", "default"},
    {"cmdLast", "PushButton", "GroupBox9", 248, 686, 69, 20, "Last", "default"},
    {"GroupBox10", "GroupBox", "", 329, 676, 331, 44, "", ""},
    {"cmdNew", "PushButton", "GroupBox10", 342, 686, 69, 20, "New", "disabled default"},
    {"cmdSave", "PushButton", "GroupBox10", 420, 686, 69, 20, "Save", "disabled default"},
    {"cmdSave2", "PushButton", "GroupBox10", 501, 686, 69, 20, "Update", ""},
    {"cmdDelete", "PushButton", "GroupBox10", 582, 686, 69, 20, "Delete", "disabled default"},
    {"cmdAnswer2", "PushButton", "", 15, 640, 66, 20, "Answer", "hidden"},
    {"GroupBox12", "GroupBox", "", 93, 631, 128, 40, "", ""},
    {"cmdRead", "PushButton", "GroupBox12", 102, 641, 50, 20, "Read", ""},
    {"cmdStop", "PushButton", "GroupBox12", 162, 641, 49, 20, "Stop", ""},
    {"chkSpeak", "CheckBox", "", 228, 645, 18, 15, "", ""},
    {"lblSpeak", "Label", "", 248, 643, 109, 17, "Use Voice Assist", "bold"},
    {"txtAnswer", "TextField", "", 369, 638, 44, 29, "", "hidden readonly bold centred"},
    {"txtSA", "TextField", "", 422, 638, 107, 29, "", "hidden bold centred"},
    {"cmdPicture", "PushButton", "", 542, 640, 26, 20, "P", ""},
    {"cmdVideo", "PushButton", "", 580, 640, 26, 20, "V", ""},
    {"cmdTeach2", "PushButton", "", 618, 640, 26, 20, "T", "hidden"},
    {"cmdImage", "PushButton", "", 655, 640, 62, 20, "Images", "hidden"},
    {"cmdSpell", "PushButton", "", 725, 640, 57, 20, "Spell", "hidden"},
    {"cmdTeach", "PushButton", "", 788, 640, 54, 20, "Teach", "hidden default"},
    {"canFont", "Canvas", "", 558, 61, 383, 231, "", "hidden"},
    {"GroupBox16", "GroupBox", "canFont", 572, 69, 359, 210, "", ""},
    {"StaticText16", "Label", "GroupBox16", 587, 81, 96, 16, "Type Face", ""},
    {"txtFont", "TextField", "GroupBox16", 587, 103, 240, 20, "", ""},
    {"StaticText17", "Label", "GroupBox16", 860, 85, 51, 15, "Size", "centred"},

    {"txtFontSize", "TextField", "GroupBox16", 861, 102, 50, 20, "", "right"},
    {"StaticText18", "Label", "GroupBox16", 840, 130, 80, 14, "Font Color", "right"},
    {"recTextColor", "Rectangle", "GroupBox16", 868, 153, 37, 37, "", ""},
    {"cmdOk", "PushButton", "GroupBox16", 852, 250, 68, 20, "Ok", ""},
    {"cmdDefaults", "PushButton", "GroupBox16", 582, 250, 78, 20, "Defaults", ""},
    {"cmdColor", "PushButton", "GroupBox16", 779, 207, 117, 15, "Untitled", "hidden"},
    {"cmb2", "ComboBox", "GroupBox16", 587, 134, 240, 21, "", ""},
    {"txtP", "TextField", "GroupBox16", 859, 239, 37, 21, "txtP", "hidden"},
    {"txtE", "TextField", "GroupBox16", 796, 239, 64, 23, "txtE", "hidden"},
    {"Timer1", "Timer", "", 0, 0, 0, 0, "", ""},
    {"Timer2", "Timer", "", 0, 0, 0, 0, "", ""},
    {"CanRecall", "Canvas", "", 2, 74, 840, 556, "", "hidden"},
    {"cmdDelete2", "PushButton", "CanRecall", 367, 571, 70, 20, "Delete", "disabled"},
    {"cmdCancel2", "PushButton", "CanRecall", 717, 571, 68, 20, "Cancel", ""},
    {"GroupBox15", "GroupBox", "CanRecall", 37, 145, 736, 375, "", ""},
    {"List2", "ListBox", "GroupBox15", 61, 165, 700, 335, "", ""},
    {"cmdDeleteAll", "PushButton", "CanRecall", 492, 571, 79, 20, "Delate All", ""},
    {"txtID", "TextField", "CanRecall", 37, 112, 49, 22, "", "readonly"},
    {"txtChapter2", "TextField", "CanRecall", 98, 112, 401, 21, "", ""},
    {"staID", "Label", "CanRecall", 37, 93, 42, 20, "ID", ""},
    {"sta15", "Label", "CanRecall", 96, 93, 169, 20, "Chapter Name", ""},
    {"Timer3", "Timer", "", 0, 0, 0, 0, "", ""},
    {"Timer4", "Timer", "", 0, 0, 0, 0, "", ""},
    {"Timer5", "Timer", "", 0, 0, 0, 0, "", ""},
    {"txtLook", "TextField", "CanRecall", 51, 521, 96, 19, "", "hidden"},
    {"cmdLoad", "PushButton", "CanRecall", 273, 571, 70, 20, "Load", "disabled"},

    {"Canvas4", "Canvas", "", 11, 1, 109, 90, "", "hidden"},
    {"cmdCopy", "PushButton", "", 1208, 228, 57, 20, "Copy", "hidden"},
    {"txtLastClone", "TextField", "", 970, 56, 89, 22, "txtLastClone", "hidden"},
    {"txtTemp", "TextField", "", 888, 662, 161, 19, "", "hidden"},
    {"mov1", "MoviePlayer", "", 1, 1, 27, 33, "", "hidden"},
    {"Timer8", "Timer", "", 0, 0, 0, 0, "", ""},
    {"cmdUpdate", "PushButton", "GroupBox16", 680, 250, 68, 20, "Update", "hidden"},
    {"cmdPrint2", "PushButton", "", 1120, 335, 111, 21, "Print", "hidden"},
    {"PushButton2", "PushButton", "", 1125, 324, 125, 22, "Print Nootes", "hidden"},
    {"cmdPrint", "PushButton", "", 1161, 338, 86, 18, "Print", "hidden"},
    {"txtPrintBox", "TextArea", "grpNotes", 1107, 218, 194, 8, "", "hidden"},
};

// Maps a layout kind to the widget class that must implement it. PopupMenu and ComboBox share one
// class and differ only by isEditable. An unknown kind returns false, so a mistyped kind in the
// table fails its row.
bool isKind(QWidget* w, const QString& kind)
{
    if (kind == "PushButton") return qobject_cast<QPushButton*>(w);
    if (kind == "Label") return qobject_cast<Label*>(w);
    if (kind == "TextField") return qobject_cast<QLineEdit*>(w);
    if (kind == "TextArea") return qobject_cast<SpellTextArea*>(w);
    if (kind == "GroupBox") return qobject_cast<QGroupBox*>(w);
    if (kind == "Canvas") return qobject_cast<Canvas*>(w);
    if (kind == "ListBox") return qobject_cast<ListBox*>(w);
    if (kind == "PopupMenu") return qobject_cast<PopupMenu*>(w) && !static_cast<PopupMenu*>(w)->isEditable();
    if (kind == "ComboBox") return qobject_cast<PopupMenu*>(w) && static_cast<PopupMenu*>(w)->isEditable();
    if (kind == "CheckBox") return qobject_cast<QCheckBox*>(w);
    if (kind == "RadioButton") return qobject_cast<QRadioButton*>(w);
    if (kind == "Rectangle") return qobject_cast<RectShape*>(w);
    if (kind == "ProgressBar") return qobject_cast<QProgressBar*>(w);
    if (kind == "PopupArrow") return qobject_cast<PopupArrow*>(w);
    if (kind == "MoviePlayer") return qobject_cast<MoviePlayer*>(w);
    return false;
}

// Only labels and line edits report an alignment; any other widget counts as left-aligned, so a
// "centred" or "right" flag on it fails the check.
Qt::Alignment horizontal(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->alignment() & Qt::AlignHorizontal_Mask;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->alignment() & Qt::AlignHorizontal_Mask;
    return Qt::AlignLeft;
}

// Only line edits and text edits can be read-only here; for any other widget the answer is false,
// so a "readonly" flag on a button fails.
bool readOnly(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->isReadOnly();
    return false;
}

// A window whose notes area binds the spelling kit's context-menu event.
class NotesWindow : public Window {
    Q_OBJECT
public:
    // Counts how often the context-menu handler runs and keeps the last menu it received, so the
    // test can confirm the event reached the window.
    int calls = 0;
    QMenu* lastMenu = nullptr;
    bool txtNotes_MagicSpeller_ConstructContextualMenu(QMenu* menu, int, int)
    {
        ++calls;
        lastMenu = menu;
        // Returning false lets the caller know the handler added nothing to the menu.
        return false;  // nothing to show
    }

protected:
    // Binds the handler by the control's name, so the area named txtNotes must exist once Layout
    // has run.
    void bindHandlers() override
    {
        bindContextMenu("txtNotes", [this](QMenu* menu, int x, int y) {
            return txtNotes_MagicSpeller_ConstructContextualMenu(menu, x, y);
        });
    }
    // A 300 by 200 window holding the bound notes area with the "spell" setting, plus a second
    // area with default settings.
    void Layout() override
    {
        setDesignSize(300, 200);
        add("txtNotes", Kind::TextArea, "", 10, 10, 280, 180, "the hosue", "spell");
        add("txtOther", Kind::TextArea, "", 0, 0, 5, 5);
    }
};

// Doubles all four values, matching an area twice the design size: (47, 90, 776, 106) becomes (94,
// 180, 1552, 212).
QRect doubled(const QRect& r) { return QRect(r.left() * 2, r.top() * 2, r.width() * 2, r.height() * 2); }

}  // namespace

// All tests share one window built in initTestCase, so each test that changes shown panels,
// checked buttons or texts puts them back for the tests after it.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    // Members are destroyed in reverse order of declaration, so the window goes before the bank it
    // reads; cleanupTestCase also resets it explicitly.
    std::unique_ptr<frmMain> w_;

private slots:
    void init() { testing::failOnWrongNames(); }
    void initTestCase()
    {
        // The bank is static because TestBank only holds its address, so it must outlive bank_.
        static const bankmaker::Bank small = testing::smallBank();
        bank_ = std::make_unique<TestBank>(&small);
        testing::useRecorders();
        // The stopwatch's timer ticks from the window's creation: a still
        // clock keeps its text as laid out, however slowly the test runs.
        Clock::setSource([] { return qint64(0); });
        // The layout's own state: no Open event runs.
        w_ = std::make_unique<frmMain>();
        w_->buildLayoutOnly();
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        // Once shown, the area must be exactly the design size, so design and window rectangles
        // can be compared directly.
        QCOMPARE(w_->area()->size(), QSize(1277, 765));
    }

    void cleanupTestCase()
    {
        // The window is destroyed before the other windows are closed and before the clock source
        // is reset, so none of its timers reads the real clock.
        w_.reset();
        testing::closeAllWindows();
        Clock::reset();
    }

    void controlsInCreationOrder()
    {
        QStringList names;
        for (const Row& r : kLayout) names << r.name;
        // 208 names, and 208 once duplicates are removed, so each name in the table is unique; the
        // window must list them in the same order.
        QCOMPARE(names.size(), 208);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 208);
        QCOMPARE(w_->controlNames(), names);
    }

    void control_data()
    {
        QTest::addColumn<int>("row");
        // Each row is named after its control, so a failure names the control.
        for (int i = 0; i < int(std::size(kLayout)); ++i) QTest::newRow(kLayout[i].name) << i;
    }

    void control()
    {
        QFETCH(int, row);
        const Row& r = kLayout[row];
        const QString name = r.name;
        const QStringList flags = QString(r.flags).split(' ', Qt::SkipEmptyParts);
        // Every flag must come from the known set, so a typo in the table fails instead of being
        // silently ignored.
        for (const QString& f : flags)
            QVERIFY2(QStringList({"hidden", "disabled", "readonly", "bold", "default", "cancel", "centred", "right"})
                         .contains(f),
                     qPrintable(f));

        // Timers are not widgets: timer() finds them and has() must not.
        if (QString(r.kind) == "Timer") {
            QVERIFY(w_->timer(name));
            QVERIFY(!w_->has(name));
            return;
        }
        QVERIFY(w_->has(name));
        QWidget* w = w_->c(name);
        QVERIFY2(isKind(w, r.kind), w->metaObject()->className());
        // A control placed directly in the area has an empty container, matching the table's ""
        // entries.
        const QString parent = w->parentWidget() == w_->area() ? QString() : w->parentWidget()->objectName();
        QCOMPARE(parent, QString(r.in));

        const QRect rect(r.left, r.top, r.width, r.height);
        // At design size the design rectangle and the window rectangle are the same rectangle.
        QCOMPARE(w_->designRect(name), rect);
        QCOMPARE(w_->windowRect(name), rect);

        QCOMPARE(w_->text(name), QString(r.text));
        // shown reports the control's own flag rather than visibility, so txtX inside the hidden
        // grp2 counts as shown because its own flag is set.
        QCOMPARE(!w_->shown(name), flags.contains("hidden"));
        QCOMPARE(!w->isEnabled(), flags.contains("disabled"));
        QCOMPARE(readOnly(w), flags.contains("readonly"));
        QCOMPARE(w->font().bold(), flags.contains("bold"));
        QCOMPARE(w->font().italic(), false);
        // default and cancel are checked only on push buttons; on other kinds the table's flags
        // are not tested for them.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(b->isDefault(), flags.contains("default"));
            QCOMPARE(b->property("cancel").toBool(), flags.contains("cancel"));
        }
        const Qt::Alignment a = horizontal(w);
        // Without an alignment flag, either an explicit left alignment or no horizontal alignment
        // is accepted.
        if (flags.contains("centred")) QCOMPARE(a, Qt::AlignHCenter);
        else if (flags.contains("right")) QCOMPARE(a, Qt::AlignRight);
        else QVERIFY(a == Qt::AlignLeft || a == Qt::Alignment());
    }

    void windowProperties()
    {
        QCOMPARE(w_->windowTitle(), QString("Quillfen Veltrane Version 5.0 - Apple Version"));
        QCOMPARE(w_->designSize(), QSize(1277, 765));
        QCOMPARE(w_->minimumSize(), QSize(64, 64));
        QCOMPARE(w_->maximumSize(), QSize(32000, 32000));
        // The window has minimize and maximize buttons but no close button.
        QVERIFY(!(w_->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(w_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w_->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(w_->backdrop(), Pictures::QuillfenNite());
    }

    void pictures()
    {
        QCOMPARE(w_->c<Canvas>("Canvas1")->backdrop(), Pictures::Bluffc());
        for (const char* mark : {"radA", "radB", "radC", "radD"})
            QCOMPARE(w_->c<Canvas>(mark)->backdrop(), Pictures::radOff());
        QCOMPARE(w_->c<Canvas>("canFont")->backdrop(), Pictures::Beach3());
        // Canvas4 must have no backdrop at all.
        QVERIFY(!w_->c<Canvas>("Canvas4")->backdrop());
    }

    void timers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("period");
        // Only Timer1 starts running, repeating every 1 unit; the others start Off with their own
        // periods. Modes are compared as int.
        QTest::newRow("Timer1") << "Timer1" << int(Timer::Multiple) << 1;
        QTest::newRow("Timer2") << "Timer2" << int(Timer::Off) << 500;
        QTest::newRow("Timer3") << "Timer3" << int(Timer::Off) << 1;
        QTest::newRow("Timer4") << "Timer4" << int(Timer::Off) << 1;
        QTest::newRow("Timer5") << "Timer5" << int(Timer::Off) << 1;
        QTest::newRow("Timer8") << "Timer8" << int(Timer::Off) << 10;
    }

    void timers()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(int, period);
        QCOMPARE(w_->timer(name)->mode(), mode);
        QCOMPARE(w_->timer(name)->period(), period);
    }

    void settingsThatDiffer()
    {
        // lblChapter keeps the system font and serves as the reference: cmdNext must keep the same
        // point size, while the listed controls use fixed pixel sizes.
        const qreal system = w_->c("lblChapter")->font().pointSizeF();
        for (const char* n : {"lblA", "lblB1", "lblC", "lblD", "txtAnswer", "txtSA"})
            QCOMPARE(w_->c(n)->font().pixelSize(), 20);
        QCOMPARE(w_->c("txtMessage")->font().pixelSize(), 15);
        QCOMPARE(w_->c("txtMessage")->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(w_->c("txtMessage")->palette().color(QPalette::Base), QColor(Qt::red));
        QCOMPARE(w_->c("cmdNext")->font().pointSizeF(), system);

        for (const char* n : {"StaticText16", "StaticText17", "StaticText18"})
            QCOMPARE(w_->c<Label>(n)->textColor(), QColor(Qt::white));
        QCOMPARE(w_->c<Label>("lblVeltrane")->textColor(), QColor(Qt::black));
        for (const char* n : {"lblState", "sta11", "sta12", "lblSnoop"}) QVERIFY(w_->c<Label>(n)->wordWrap());
        QCOMPARE(w_->c<RectShape>("recTextColor")->fillColor(), QColor(Qt::white));

        QCOMPARE(w_->c<QLineEdit>("txtAnswer")->maxLength(), 1);
        QCOMPARE(w_->c<QProgressBar>("ProgressBar1")->maximum(), 100);
        QCOMPARE(w_->c<PopupArrow>("PopupArrow1")->facing(), 0);
        QCOMPARE(w_->c<PopupArrow>("PopupArrow2")->facing(), 1);
        QVERIFY(!w_->c<QCheckBox>("chkSpeak")->isChecked());
        QCOMPARE(w_->c("cmdRecall")->toolTip(), QString("Reloads Saved Session"));
        QCOMPARE(w_->c("cmdClone")->toolTip(), QString("Clone This Session"));
        QCOMPARE(w_->c("cmdFirst")->toolTip(), QString("Move to first question"));
        QCOMPARE(w_->c("cmdPrevious")->toolTip(), QString("Move back a question"));
        QCOMPARE(w_->c("cmdNext")->toolTip(), QString("Move forward one question"));
        QCOMPARE(w_->c("cmdLast")->toolTip(), QString("Move to last question"));
        QCOMPARE(w_->c("cmdRead")->toolTip(), QString("Reads question out loud"));
        QCOMPARE(w_->c("cmdStop")->toolTip(), QString("Stops speech"));
        QCOMPARE(w_->c("cmdPicture")->toolTip(), QString("Shows stored picture"));
        QCOMPARE(w_->c("cmdVideo")->toolTip(), QString("Shows stored video"));
        QCOMPARE(w_->c("cmdTeach2")->toolTip(), QString("Speaks information stored in Teach Mode"));
        QCOMPARE(w_->c("cmdSearch")->toolTip(), QString());

        // The chapter popup holds one row, selected; the font list is empty.
        auto* cmb1 = w_->c<PopupMenu>("cmb1");
        // cmb1 starts with exactly one row selected, and cmb2 has no rows and no completer.
        QCOMPARE(cmb1->count(), 1);
        QCOMPARE(cmb1->listIndex(), 0);
        QCOMPARE(w_->c<PopupMenu>("cmb2")->count(), 0);
        QVERIFY(!w_->c<PopupMenu>("cmb2")->completer());

        // The five card areas and the notes: read-only, checked as typed, no border.
        for (const char* n : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"}) {
            auto* a = w_->c<SpellTextArea>(n);
            QVERIFY(a->automaticallyCheckSpelling());
            QCOMPARE(a->frameShape(), QFrame::NoFrame);
            QCOMPARE(a->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }

        // The radio buttons form one group in Canvas1 and start cleared.
        for (const char* n : {"optA", "optB", "optC", "optD"}) QVERIFY(!w_->c<QRadioButton>(n)->isChecked());
        // Checking optD must clear optB, which shows all four buttons are in one exclusive group.
        w_->c<QRadioButton>("optB")->setChecked(true);
        w_->c<QRadioButton>("optD")->setChecked(true);
        QVERIFY(!w_->c<QRadioButton>("optB")->isChecked());
        // An auto-exclusive radio button that is checked ignores setChecked(false). Exclusivity is
        // turned off briefly so optD can be cleared, leaving all four cleared for later tests.
        w_->c<QRadioButton>("optD")->setAutoExclusive(false);
        w_->c<QRadioButton>("optD")->setChecked(false);
        w_->c<QRadioButton>("optD")->setAutoExclusive(true);

        // The saved-session list: five columns with an (empty) heading row.
        auto* list2 = w_->c<ListBox>("List2");
        QCOMPARE(list2->columnCount(), 5);
        QVERIFY(!list2->isHeaderHidden());
        // Only columns 0 and 3 have their widths checked: 30 and 340.
        QCOMPARE(list2->columnWidth(0), 30);
        QCOMPARE(list2->columnWidth(3), 340);
        for (int i = 0; i < 5; ++i) QCOMPARE(list2->headerItem()->text(i), QString());
        QCOMPARE(w_->c<ListBox>("List1")->columnCount(), 1);
        QVERIFY(w_->c<ListBox>("List1")->isHeaderHidden());
        // Dragging is on for the two chapter lists in canChapters and off for List1.
        QVERIFY(w_->c<ListBox>("List11")->dragEnabled());
        QVERIFY(w_->c<ListBox>("List12")->dragEnabled());
        QVERIFY(!w_->c<ListBox>("List1")->dragEnabled());
    }

    void containersHideTheirControls()
    {
        // Hiding Canvas1 hides the card's areas but not txtD, whose container is GroupBox14.
        QVERIFY(w_->c("txtA")->isVisible());
        // Hiding a container hides every control inside it; txtD is placed in GroupBox14, not
        // Canvas1, so it stays visible.
        w_->setShown("Canvas1", false);
        QVERIFY(!w_->c("txtA")->isVisible());
        QVERIFY(!w_->c("lblA")->isVisible());
        QVERIFY(w_->c("txtD")->isVisible());
        w_->setShown("Canvas1", true);
        QVERIFY(w_->c("txtA")->isVisible());

        // Showing a panel shows only the members whose own flag is set.
        w_->setShown("grp2", true);
        QVERIFY(w_->c("txtX")->isVisible());
        QVERIFY(!w_->c("txtRemember")->isVisible());
        w_->setShown("grp2", false);
        QVERIFY(!w_->c("txtX")->isVisible());
    }

    void laterControlsLieAbove()
    {
        // The question area, created after the letter A, lies over it; the
        // saved-session panel over the font panel.
        QWidget* canvas = w_->c("Canvas1");
        // Child order is stacking order, so a control later in the list is drawn over an earlier
        // one where they overlap.
        const QObjectList kids = canvas->children();
        QVERIFY(kids.indexOf(w_->c("txtQuestion")) > kids.indexOf(w_->c("lblA")));
        const QObjectList top = w_->area()->children();
        QVERIFY(top.indexOf(w_->c("CanRecall")) > top.indexOf(w_->c("canFont")));
        QVERIFY(top.indexOf(w_->c("Canvas4")) > top.indexOf(w_->c("canChapters")));
    }

    void focusFollowsTheTabIndexes()
    {
        // Header fields in creation order; the command row by its tab indexes
        // (Exit 2 before Notes 3 before Transport 5 ...).
        auto nextTab = [this](const char* a) {
            QWidget* w = w_->c(a);
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        QCOMPARE(nextTab("txtChapter"), w_->c("txtQNUM"));
        QCOMPARE(nextTab("txtSqlCall"), w_->c("cmb1"));
        // In the command row, focus follows the tab indexes rather than creation order: cmdBuild
        // passes to cmdExit although cmdExit is created later.
        QCOMPARE(nextTab("cmdTerms"), w_->c("cmdBuild"));
        QCOMPARE(nextTab("cmdBuild"), w_->c("cmdExit"));
        QCOMPARE(nextTab("cmdExit"), w_->c("cmdNotes"));
        QCOMPARE(nextTab("cmdSearch"), w_->c("cmdClone"));
        QCOMPARE(nextTab("cmdFirst"), w_->c("cmdPrevious"));
    }

    void cancelButtonsAnswerEscape()
    {
        int pushed = 0;
        auto* cancel1 = w_->c<QPushButton>("cmdCancel1");
        // Counts clicks of canChapters' cancel button; the connection is removed at the end so
        // later tests do not count.
        QMetaObject::Connection con = connect(cancel1, &QPushButton::clicked, this, [&] { ++pushed; });
        w_->setShown("canChapters", true);
        w_->activateWindow();
        // The key press only works once the panel is shown and the window is active with focus in
        // txtNum.
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        w_->c("txtNum")->setFocus();
        // Escape pressed in a field of the panel must click cmdCancel1 exactly once.
        QTest::keyClick(w_->c("txtNum"), Qt::Key_Escape);
        QCOMPARE(pushed, 1);
        w_->setShown("canChapters", false);
        disconnect(con);
    }

    void scalesWithTheWindow()
    {
        const QSize before = w_->size();
        // The frame size is kept, so adding one design size to the window doubles the area: 1277
        // by 765 becomes 2554 by 1530.
        w_->resize(before + w_->designSize());
        QTRY_COMPARE(w_->area()->size(), QSize(2554, 1530));
        // Rectangles double for controls at every depth, including hidden ones and one with a
        // negative top (txtImage).
        for (const char* n : {"GroupBox1", "txtTimer2", "GroupBox14", "Canvas1", "lblA", "txtQuestion", "txtD",
                              "txtTeach", "cmdReport2", "cmdExit", "List2", "txtImage"})
            QCOMPARE(w_->windowRect(n), doubled(w_->designRect(n)));
        // Pixel fonts scale with the area: 20 becomes 40 and 15 becomes 30, and bold is kept.
        QCOMPARE(w_->c("lblA")->font().pixelSize(), 40);
        QCOMPARE(w_->c("txtMessage")->font().pixelSize(), 30);
        QCOMPARE(w_->c("lblA")->font().bold(), true);
        // Back at the design size, every control is where the layout put it.
        w_->resize(before);
        QTRY_COMPARE(w_->area()->size(), QSize(1277, 765));
        // After shrinking back, every non-timer control matches its table rectangle exactly, so
        // scaling up and down leaves no rounding drift.
        for (const Row& r : kLayout)
            if (QString(r.kind) != "Timer") QCOMPARE(w_->windowRect(r.name), QRect(r.left, r.top, r.width, r.height));
        QCOMPARE(w_->c("lblA")->font().pixelSize(), 20);
    }

    void contextMenuReachesTheWindow()
    {
        // A separate small window built without the shared one, so its handler count starts at 0.
        NotesWindow n;
        n.buildLayoutOnly();
        auto* area = n.c<SpellTextArea>("txtNotes");
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), area->mapToGlobal(QPoint(5, 5)));
        // The event goes to the area's viewport, where the scroll area receives mouse events, not
        // to the area itself.
        QCoreApplication::sendEvent(area->viewport(), &e);
        QCOMPARE(n.calls, 1);
        QVERIFY(n.lastMenu);
    }

    // The question's position in a bank of a million reads whole in its
    // narrow label: the ink stays clear of both ends, where a number cut off
    // would touch them. A short number keeps the label's own font.
    void positionNumbersFitTheirLabels_data()
    {
        // Two labels times three numbers give six rows, named like "txtSet 1000000".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        for (const char* name : {"txtSet", "lblB"})
            for (const char* number : {"7", "100000", "1000000"}) QTest::newRow(qPrintable(QString(name) + " " + number)) << name << number;
    }
    void positionNumbersFitTheirLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        auto* label = w_->c<QLabel>(name);
        const QString before = label->text();
        w_->setText(name, number);
        // The label is rendered with the test number and its old text is restored at once, so the
        // shared window stays as laid out.
        const QImage image = label->grab().toImage();
        w_->setText(name, before);
        const QColor ink = label->palette().color(QPalette::WindowText);
        // Starting left at the width and right at -1 means that if no pixel matches the ink, right
        // stays below left.
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as ink when its lightness is within 64 of the text colour's, so
                // anti-aliased edges close to the text colour also count.
                if (qAbs(c.lightness() - ink.lightness()) < 64) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        QVERIFY2(right >= left, "no text drawn");
        // The ink must stay out of the first and last columns; a number cut off at either side
        // would reach them.
        QVERIFY2(left > 0 && right < image.width() - 1,
                 qPrintable(QString("ink from %1 to %2 of %3").arg(left).arg(right).arg(image.width())));
        // For the one-digit number, the label's own font must fit the digit within the contents
        // rectangle.
        if (number.size() == 1) QVERIFY(QFontMetrics(label->font()).horizontalAdvance(number) < label->contentsRect().width());
    }

    void theSingleWindowBuildsTheSameLayout()
    {
        // instance() gives a window other than the test's own w_, built with the same 208 controls
        // and layout values.
        frmMain* m = frmMain::instance();
        QVERIFY(m != w_.get());
        QCOMPARE(m->controlNames().size(), 208);
        QCOMPARE(m->text("lblB"), QString("B"));
        QCOMPARE(m->designRect("txtQuestion"), QRect(47, 90, 776, 106));
        // After closing it and letting events settle, no single window remains.
        m->closeWindow();
        testing::settle();
        QVERIFY(!frmMain::exists());
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "test_mainwindow_layout.moc"
