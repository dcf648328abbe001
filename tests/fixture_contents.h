// A bank for the table of contents' tests, with answered, wrongly answered
// and unanswered questions, an empty chapter and a name with an apostrophe:
//   Alpha      A1 wrong, A2 and A3 right, A4 unanswered
//   Beta       B1 unanswered
//   Gamma      no questions
//   O'Brien's  O1 wrong, O2 right
//   Delta      D1 marked wrong but counted unanswered (memories that disagree)
#pragma once

#include "contents/frmcontents.h"
#include "testsupport.h"
#include "platform/ui.h"

#include <QtTest>

namespace contents_fixture {

inline bankmaker::Bank fixtureBank()
{
    bankmaker::Bank b;
    b.chapters = {"Alpha", "Beta", "Gamma", "O'Brien's", "Delta"};
    auto q = [&](const char* text, const char* chapter, const char* x, const char* remember) {
        bankmaker::Question r;
        r.question = text;
        r.a = "one";
        r.b = "two";
        r.c = "three";
        r.d = "four";
        r.answer = "B";
        r.chapter = chapter;
        r.x = x;
        r.elephant = x;
        r.remember = remember;
        r.memo = QStringLiteral("notes of ") + text;
        r.teach = QStringLiteral("teach ") + text;
        r.picture = QStringLiteral("pic.jpg");
        r.level = "1";
        b.questions << r;
    };
    q("A1", "Alpha", "X", "X");
    q("A2", "Alpha", "", "X");
    q("A3", "Alpha", "", "X");
    q("A4", "Alpha", "", "R");
    q("B1", "Beta", "", "R");
    q("O1", "O'Brien's", "X", "X");
    q("O2", "O'Brien's", "", "X");
    q("D1", "Delta", "X", "R");
    b.markRows = 20;
    return b;
}

inline bankmaker::Bank emptyBank()
{
    bankmaker::Bank b;
    b.markRows = 5;
    return b;
}

// Runs statements on a connection of the test's own.
inline void exec(const TestBank& tb, const QString& sql, const QVariantList& params = {})
{
    auto db = tb.open();
    QVERIFY2(db->SQLExecute(sql, params), qPrintable(db->ErrorMessage()));
}

// New tests call testing::openContents, which this name forwards to.
inline frmContents* openContents() { return testing::openContents(); }

// Chooses a chapter in the chapter list as a click would.
inline bool choose(frmContents* w, const QString& chapter)
{
    auto* list = w->c<ListBox>("List1");
    for (int i = 0; i < list->rowCount(); ++i)
        if (list->cell(i, 0) == chapter) {
            list->setListIndex(i);
            return true;
        }
    return false;
}

inline QStringList listRows(frmContents* w, const char* list)
{
    QStringList r;
    auto* l = w->c<ListBox>(list);
    for (int i = 0; i < l->rowCount(); ++i) r << l->cell(i, 0);
    return r;
}

}  // namespace contents_fixture
