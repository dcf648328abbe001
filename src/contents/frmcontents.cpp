// The contents window's opening, last session, high score, window-size mode,
// skins and colour schemes, and its Options menu commands.
#include "frmcontents.h"

#include "appearance/skins.h"
#include "platform/menubar.h"
#include "shell/bankopen.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

#include <QAction>
#include <QPainter>

namespace {

const QString CR = QStringLiteral("\r");

// The labels that the colour schemes paint.
const char* const kSchemeLabels[] = {"staCount", "lbl2",      "staScores",    "staScores2", "lbl1",  "lbl5",
                                     "txtChk",   "lbl3",      "lblChapter",   "Reset",      "txtLastScore",
                                     "lblScore", "lblPercent", "lbl4",        "lblSelect",  "lblSource",
                                     "lblDes"};
const char* const kToolLabels[] = {"lbl4", "lblSelect", "lblSource", "lblDes"};

}  // namespace

const QString frmContents::kTitle = QStringLiteral("Table Of Contents - Quillfen Veltrane Version 5.0  -  Apple Version");
const QString frmContents::kModeTitle = QStringLiteral("Table Of Contents - Veltrane Version 5.0  - Apple Version  - ");

frmContents::frmContents() = default;
frmContents::~frmContents() = default;

// ---------------------------------------------------------------- what other windows read

QString frmContents::chapterKey() const { return text("txtK"); }
QString frmContents::chapterName() const { return text("txtChapter"); }
QString frmContents::skinName() const { return text("txtSkin"); }
QString frmContents::windowMode() const { return text("txtDetect"); }
QString frmContents::highScore() const { return text("txtLastScore"); }
QString frmContents::questionToFind() const { return text("txtQuestion"); }

bool frmContents::offerHighScore(const QString& score)
{
    setText("txtLastScore", score);
    return SaveLastScore();
}

void frmContents::refreshLastSession()
{
    GetScore();
    cmdGet_Action();
}

// ---------------------------------------------------------------- opening

void frmContents::Event_Open()
{
    setText("txtWz", "1");

    if (!openConnection()) return;
    setShown("grpVeltrane", true);
    LoadList();
    GetScore();
    push("cmdGet");

    auto* skins = c<PopupMenu>("cmbSkin");
    const QSignalBlocker quiet(skins);
    for (const QString& s : Skins::names()) skins->addRow(s);
    applySkin(text("txtSkin"));

    GetLastScore();

    RecordSetPtr recall = QVR5->SQLSelect("select * from Recall");
    setText("txtDetect", recall ? recall->field("Count") : QString());
    if (text("txtDetect").isEmpty()) CallMax();
    setWindowTitle(windowTitle() + " - " + text("txtDetect"));
    setModeItems(text("txtDetect"));
}

bool frmContents::openConnection()
{
    if (!openBankOrQuit(QVR5)) return false;
    // The statistics read the whole question table on every choice of a
    // chapter; a page cache that holds a large bank keeps that quick.
    QVR5->SQLExecute("PRAGMA cache_size = -65536");
    return true;
}

// Of the two window-size items, the one of the mode in force is disabled;
// any other mode leaves both as they are.
void frmContents::setModeItems(const QString& mode)
{
    MenuBar* bar = menuBarObject();
    if (!bar) return;
    const bool max = mode.compare("Max", Qt::CaseInsensitive) == 0;
    if (!max && mode.compare("Normal", Qt::CaseInsensitive) != 0) return;
    bar->setAutoEnable("mnuMax", !max);
    bar->setAutoEnable("mnuNormal", max);
}

void frmContents::Event_Resized() { update(); }

// The window draws its backdrop (the current skin's picture) over its whole area.
void frmContents::Event_Paint(QPainter&) {}

// ---------------------------------------------------------------- skins

bool frmContents::applySkin(const QString& name)
{
    const Skins::Skin* s = Skins::find(name);
    if (!s) return false;
    setBackdrop(Skins::picture(s->contentsPicture));
    Skins::applyScheme(this, s->contentsScheme);
    return true;
}

static void paintLabels(frmContents* w, const QColor& colour)
{
    for (const char* n : kSchemeLabels)
        if (auto* l = w->c<Label>(n)) l->setTextColor(colour);
}

void frmContents::CallWhite() { paintLabels(this, Qt::white); }
void frmContents::CallBlack() { paintLabels(this, Qt::black); }
void frmContents::CallGray() { paintLabels(this, QColor(0x4c, 0x4c, 0x4c)); }

void frmContents::CallMixColors()
{
    paintLabels(this, Qt::white);
    for (const char* n : kToolLabels) c<Label>(n)->setTextColor(Qt::black);
}

// ---------------------------------------------------------------- last session

void frmContents::GetScore()
{
    RecordSetPtr s = QVR5 ? QVR5->SQLSelect("select * from Settings1") : nullptr;
    auto col = [&](const char* name) { return s ? s->field(name) : QString(); };
    setText("txtCorrect", col("Correct"));
    setText("txtIncorrect", col("Incorrect"));
    setText("txtScore", col("Score"));
    setText("txtCount", col("Count"));
    setText("txtQNUMLook", col("Total"));
    setText("txtChapterLook", col("Chapter"));
    setText("txtTime", col("balloon"));
    setText("txtDate", col("Date1"));
    setText("txtTime2", col("Time1"));
    setText("txtSkin", col("skin"));
    setText("txtUser", col("First") + " " + col("User"));

    static const char* const captions[] = {"Last Chapter Accessed -", "Date Of Access -", "Time Of Access -",
                                           "Time Duration -", "Number Of Questions Answered Correctly -",
                                           "Number Of Questions Answered Incorrectly -", "Score -",
                                           "Last Question Answered -"};
    QString left, right;
    for (const char* caption : captions) left += QString::fromUtf8(caption) + CR;
    for (const QString& v : {text("txtChapterLook"), text("txtDate"), text("txtTime2"), text("txtTime"),
                             text("txtCorrect"), text("txtIncorrect"), text("txtScore") + "%", text("txtCount")})
        right += v + CR;
    setText("staScores", left);
    setText("staScores2", right);

    setText("txtK", text("txtChapterLook"));
    setText("txtChapter", text("txtChapterLook"));
}

// ---------------------------------------------------------------- high score

void frmContents::GetLastScore()
{
    rs = chapterNamed(text("txtK"));
    setText("txtLastScore", rs ? rs->field("Line") : QString());
    const bool has = !text("txtLastScore").isEmpty();
    setText("lblScore", has ? "High Score -->" : "");
    setShown("lblPercent", has);
}

bool frmContents::SaveLastScore(const QString& chapter)
{
    const QString key = chapter.isEmpty() ? text("txtK") : chapter;
    const QString score = text("txtLastScore").trimmed();
    bool stored = false;
    if (!key.isEmpty() && !isAll(key)) {
        rs = chapterNamed(key);
        // Only a score strictly above the stored one is a new high score.
        if (rs && !rs->eof() && frmMain::Val(score) > frmMain::Val(rs->field("Line"))) {
            rs->Edit();
            rs->setField("Line", score);
            stored = rs->Update() && QVR5->Commit();
        }
    }
    if (!stored) {
        GetLastScore();
        return false;
    }
    setText("lblScore", "New High Score --> ");
    return true;
}

bool frmContents::_ClearClearChpterScoreMemory_Action()
{
    if (QVR5->SQLExecute("update Chapters set Line=''") && QVR5->Commit())
        Ui::message("Your Chapter Memory will be cleared next time you run this application.");
    else
        Ui::message("The chapter high scores could not be cleared.");
    return true;
}

// ---------------------------------------------------------------- window-size mode

void frmContents::CallMax()
{
    DatabaseRecord row;
    row.Column("Count", "Max");
    QVR5->InsertRecord("Recall", row);
    QVR5->Commit();
    RecordSetPtr first = QVR5->SQLSelect("select * from Recall");
    if (first && !first->eof()) {
        first->Edit();
        first->setField("Count", "Normal");
        first->Update();
        QVR5->Commit();
    }
    setText("txtDetect", first ? first->field("Count") : QString());
    showWindowMode(true);
}

void frmContents::Timer2_Action()
{
    if (text("txtDetect").compare("Max", Qt::CaseInsensitive) == 0)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Both window-size commands store the mode in the first Recall row (one is
// added when the table has none), then apply it.
static bool storeMode(frmContents* w, const QString& mode)
{
    RecordSetPtr first = w->QVR5->SQLSelect("select * from Recall");
    if (!first) return false;
    if (first->eof()) {
        DatabaseRecord row;
        row.Column("Count", mode);
        return w->QVR5->InsertRecord("Recall", row) && w->QVR5->Commit();
    }
    first->Edit();
    first->setField("Count", mode);
    return first->Update() && w->QVR5->Commit();
}

// The title with the mode in txtDetect, the window maximised or not, and the
// two menu items set for the mode shown.
void frmContents::showWindowMode(bool maximised)
{
    setWindowTitle(kModeTitle + text("txtDetect"));
    setWindowState(maximised ? windowState() | Qt::WindowMaximized : windowState() & ~Qt::WindowMaximized);
    update();
    setModeItems(maximised ? "Max" : "Normal");
}

// Stores and shows a window-size mode chosen in the Options menu.
void frmContents::chooseWindowMode(const QString& mode)
{
    if (!storeMode(this, mode)) Ui::message("The window size could not be stored.");
    setText("txtDetect", mode);
    showWindowMode(mode == "Max");
}

bool frmContents::_mnuMax_Action()
{
    chooseWindowMode("Max");
    return true;
}

bool frmContents::_mnuNormal_Action()
{
    chooseWindowMode("Normal");
    return true;
}
