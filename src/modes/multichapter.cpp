// The multi-chapter random-test panel canChapters: chapters are moved from
// List11 ("Available Chapters") into List12 by double-click, and Create Test
// draws txtNum questions at random from the chosen chapters.
#include "modes/counts.h"
#include "modes/texts.h"
#include "platform/speech.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

#include <QLineEdit>

bool frmMain::_RandomMultiple_Action()
{
    push("cmdCancel2");
    setShown("canChapters", true);
    setShown("Canvas1", false);
    push("cmdLoadList");
    return false;
}

void frmMain::setChapterCount(int n)
{
    NZ = n;
    setText("txtCount2", QString::number(NZ));
}

// Every chapter of the bank in List11, in table order; an earlier choice is
// dropped, so the count and List12 always agree.
void frmMain::cmdLoadList_Action()
{
    auto* available = c<ListBox>("List11");
    auto* chosen = c<ListBox>("List12");
    if (!available || !chosen) return;
    available->deleteAllRows();
    chosen->deleteAllRows();
    if (RecordSetPtr chapters = QVR5 ? QVR5->SQLSelect("select ID, Chapter, Line from Chapters") : nullptr)
        for (chapters->MoveFirst(); !chapters->eof(); chapters->MoveNext()) available->addRow(chapters->field("Chapter"));
    setChapterCount(0);
}

void frmMain::cmdClear_Action() { cmdLoadList_Action(); }

void frmMain::List11_Change() { setText("txtList", c<ListBox>("List11")->text()); }
void frmMain::List12_Change() { setText("txtList", c<ListBox>("List12")->text()); }

bool frmMain::moveChapter(const QString& from, const QString& to)
{
    auto* source = c<ListBox>(from);
    auto* target = c<ListBox>(to);
    if (!source || !target) return false;
    const int row = source->listIndex();
    if (row < 0) return false;
    target->addRow(source->cell(row, 0));
    source->removeRow(row);
    return true;
}

void frmMain::List11_DoubleClick()
{
    if (moveChapter("List11", "List12")) setChapterCount(NZ + 1);
}

void frmMain::List12_DoubleClick()
{
    if (moveChapter("List12", "List11")) setChapterCount(NZ - 1);
}

void frmMain::List11_MouseEnter() { c("List11")->setCursor(Qt::PointingHandCursor); }
void frmMain::List12_MouseEnter() { c("List12")->setCursor(Qt::PointingHandCursor); }

void frmMain::List12_Open() { c<ListBox>("List12")->acceptsText = true; }
void frmMain::List12_DropObject() {}

void frmMain::cmdHelp_Action()
{
    if (text("cmdHelp").compare("Help", Qt::CaseInsensitive) == 0) {
        Speech::speak("To make a random test from multiple chapters, double click on a chapter title in the left "
                      "list box and it will transfer to the right list box.");
        Speech::speak("Then enter the number of questions you would like to select from your chapters.");
        Speech::speak("Finally, click the Create Test Button.");
        setText("cmdHelp", "Stop");
    } else {
        Speech::speak(" ", true);
        setText("cmdHelp", "Help");
    }
}

bool frmMain::txtNum_KeyDown(const QString& key)
{
    if (key == "\r") push("cmdCreate");
    return false;
}

void frmMain::cmdCreate_Action()
{
    int n = 0;
    if (!modes::parseCount(text("txtNum"), &n)) {
        Ui::message(QString::fromUtf8(modes::kNotNumeric));
        setText("txtNum", QString());
        c("txtNum")->setFocus();
        return;
    }
    auto* chosen = c<ListBox>("List12");
    QStringList marks;
    QVariantList params;
    for (int row = 0; chosen && row < chosen->rowCount(); ++row) {
        marks << "?";
        params << chosen->cell(row, 0).trimmed().toUpper();
    }
    if (marks.isEmpty()) {
        Ui::message(modes::kNothingFound);
        return;
    }
    params << n;
    if (!loadQuestions("select * from questions where UPPER(chapter) in (" + marks.join(", ")
                           + ") order by random() limit ?",
                       params, QString()))
        return;
    show();
    QWidget::raise();
    setShown("Canvas1", true);
    setShown("canChapters", false);
}

void frmMain::cmdCancel1_Action()
{
    setShown("canChapters", false);
    setShown("Canvas1", true);
}
