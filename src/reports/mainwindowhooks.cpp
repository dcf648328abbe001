// The main test window's printouts and reading aloud: the two reports the
// table of contents hands over ("Print Test Results", the wrongly answered
// questions) with their hidden Report buttons, the three hidden print
// buttons, Stop and "T". Made at the window's opening; it binds them itself,
// and the printouts reach the window only as a ReportHost.
#include "reports/mainwindowhooks.h"

#include "reports/chapterprintouts.h"
#include "testwindow/readaloud.h"
#include "reports/sessionreport.h"
#include "reports/wronganswers.h"
#include "testwindow/frmmain.h"
#include "testwindow/parts.h"
#include "testwindow/reporthost.h"

namespace reports {

namespace {

class MainWindowHooks : public ReportsPart {
public:
    explicit MainWindowHooks(frmMain& w) : host_(w)
    {
        using H = MainWindowHooks;
        w.bindAction("cmdReport", this, &H::cmdReport_Action);
        w.bindAction("cmdReport2", this, &H::cmdReport2_Action);
        w.bindAction("cmdPrint2", this, &H::cmdPrint2_Action);
        w.bindAction("PushButton2", this, &H::PushButton2_Action);
        w.bindAction("cmdPrint", this, &H::cmdPrint_Action);
        w.bindAction("cmdStop", this, &H::cmdStop_Action);
        w.bindAction("cmdTeach2", this, &H::cmdTeach2_Action);
    }

    void printSessionReport() override { reports::printSessionReport(host_); }
    void printWrongAnswers() override { reports::printWrongAnswers(host_); }
    void cmdReport_Action() { printSessionReport(); }
    void cmdReport2_Action() { printWrongAnswers(); }
    void cmdPrint2_Action() { printChapterQuestions(host_); }
    void PushButton2_Action() { printQuestionsWithNotes(host_); }
    void cmdPrint_Action() { printChapterText(host_); }
    void cmdStop_Action() { testwindow::ReadAloud::stop(); }
    void cmdTeach2_Action()
    {
        testwindow::ReadAloud::stop();
        testwindow::ReadAloud::teaching(host_.shownQuestion().teach);
    }

private:
    ReportHost& host_;
};

}  // namespace

std::unique_ptr<ReportsPart> makeMainWindowHooks(frmMain& window) { return std::make_unique<MainWindowHooks>(window); }

}  // namespace reports
