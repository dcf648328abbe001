// The stopwatch in the status bar: whole seconds since the session began,
// less the time it was paused, shown as minutes and seconds ("65:07",
// "100:00"). Timer1 runs while the watch runs; each tick refreshes the text.
// A reset (the right arrow, the menu item, the hidden button) stops the
// watch and shows "00:00".
#include "frmmain.h"

#include "platform/clock.h"

void frmMain::StartStopWatch()
{
    Timer* t = timer("Timer1");
    if (!t || t->mode() != Timer::Off) return;
    started_ = qint32(Clock::seconds() - elapsed_);
    t->setMode(Timer::Multiple);
}

void frmMain::StopStopWatch()
{
    Timer* t = timer("Timer1");
    if (!t || t->mode() != Timer::Multiple) return;
    UpdateStopWatch();
    t->setMode(Timer::Off);
}

void frmMain::UpdateStopWatch()
{
    elapsed_ = qint32(Clock::seconds() - started_);
    const qint32 shown = qMax(0, elapsed_);
    const qint32 minutes = shown / 60;
    const qint32 seconds = shown % 60;
    setText("txtTimer2", QString("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(seconds, 2, 10, QChar('0')));
}

void frmMain::Timer1_Action() { UpdateStopWatch(); }

bool frmMain::PopupArrow1_MouseDown(int, int)
{
    if (!stopwatchPaused_) {
        StopStopWatch();
        stopwatchPaused_ = true;
    } else {
        StartStopWatch();
        stopwatchPaused_ = false;
    }
    return false;
}

bool frmMain::PopupArrow2_MouseDown(int, int)
{
    cmdReset_Action();
    stopwatchPaused_ = true;
    return false;
}

// A reset stops the watch at zero, running or not; a start then counts from zero.
void frmMain::cmdReset_Action()
{
    if (Timer* t = timer("Timer1")) t->setMode(Timer::Off);
    elapsed_ = 0;
    started_ = qint32(Clock::seconds());
    UpdateStopWatch();
}

bool frmMain::_OptionsStartStopwatch_Action()
{
    StartStopWatch();
    return false;
}

bool frmMain::_OptionsStopStopwatch_Action()
{
    StopStopWatch();
    return false;
}

bool frmMain::_OptionsResetStopwatch_Action()
{
    cmdReset_Action();
    return false;
}
