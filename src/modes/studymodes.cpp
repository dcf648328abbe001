// The main test window's study modes: one object of each study subsystem,
// made at the window's opening; each binds its own controls and menu items.
// The two side panels (canChapters and CanRecall) close each other.
#include "modes/studymodes.h"

#include "modes/memories.h"
#include "modes/multichapter.h"
#include "modes/randomtests.h"
#include "modes/resume.h"
#include "modes/selections.h"
#include "modes/sessions.h"
#include "testwindow/frmmain.h"
#include "testwindow/parts.h"

namespace modes {

namespace {

class StudyModes : public StudyModesPart {
public:
    explicit StudyModes(frmMain& w)
        : selections(w, w),
          memories(w, w),
          randomTests(w, w),
          multiChapter(w, w, w.chapterPicker()),
          savedSessions(w, w, RecallView(w), w.sessionFields()),
          resume(w, w, w.sessionFields())
    {
        w.bindMenu("RandomMultiple", this, &StudyModes::_RandomMultiple_Action);
        w.bindAction("cmdRecall", this, &StudyModes::cmdRecall_Action);
    }

    void drillUnanswered() override { selections.unansweredFromContents(); }
    void drillElephants() override { selections.elephantFromContents(); }
    void drillMistakes() override { selections.wrongFromContents(); }
    void resumeLastSession() override { resume.resume(); }

    // The chapter picker opens, the saved sessions' panel closes.
    void _RandomMultiple_Action()
    {
        savedSessions.close();
        multiChapter.open();
    }
    // The saved sessions' panel opens, the chapter picker closes.
    void cmdRecall_Action()
    {
        multiChapter.close();
        savedSessions.open();
    }

    Selections selections;
    Memories memories;
    RandomTests randomTests;
    MultiChapterTest multiChapter;
    SavedSessionsPanel savedSessions;
    ResumeTest resume;
};

}  // namespace

std::unique_ptr<StudyModesPart> makeStudyModes(frmMain& window) { return std::make_unique<StudyModes>(window); }

}  // namespace modes
