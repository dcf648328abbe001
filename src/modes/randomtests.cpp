/*
 * Handles the two random-test menu items: ask shows the shared number dialog and routes its answer
 * into draw. draw loads count questions from the chapter key or from the whole bank.
 */
#include "modes/randomtests.h"

#include "bank/words.h"
#include "modes/frminput.h"
#include "modes/questionsets.h"
#include "platform/window.h"

namespace modes {

RandomTests::RandomTests(StudyHost& host, Window& w) : host_(host)
{
    w.bindMenu("RandomFromCurrent", this, &RandomTests::_RandomFromCurrent_Action);
    w.bindMenu("RandomAll", this, &RandomTests::_RandomAll_Action);
}

void RandomTests::ask(From from)
{
    frmInput* dialog = frmInput::instance();
    // The number goes to the last asker only.
    QObject::disconnect(dialog, &frmInput::countChosen, nullptr, nullptr);
    connect(dialog, &frmInput::countChosen, this, [this, from](int count) { draw(from, count); });
    dialog->askForCount();
}

void RandomTests::draw(From from, int count)
{
    if (from == From::Chapter) {
        const bank::Scope chapter = bank::Scope::ofChapter(host_.chapterKey());
        loadQuestions(host_, [&](bank::Questions& q) { return q.random(chapter, count); });
        return;
    }
    if (loadQuestions(host_, [&](bank::Questions& q) { return q.random(bank::Scope::bank(), count); }))
        host_.setChapterKey(bank::kAllChapters);
}

}  // namespace modes
