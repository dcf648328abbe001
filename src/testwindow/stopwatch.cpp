// The stopwatch in the status bar: whole seconds since the session began,
// less the time it was paused, shown as minutes and seconds ("65:07",
// "100:00"). Timer1 runs while the watch runs; each tick refreshes the text.
// A reset (the right arrow, the menu item, the hidden button) stops the
// watch and shows "00:00". The watch holds the time it shows; a time written
// into txtTimer2 ("125:05") is the time shown until the next tick.
#include "testwindow/ownhandlers.h"

#include "platform/clock.h"

namespace testwindow {

namespace {
QString minutesAndSeconds(qint32 seconds)
{
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}
}  // namespace

// The clock counts from the window's opening until the opening restarts it.
Stopwatch::Stopwatch(frmMain& w) : w_(w), started_(qint32(Clock::seconds()))
{
    using S = Stopwatch;
    w.bindAction("Timer1", this, &S::Timer1_Action);
    w.bindMouseDown("PopupArrow1", this, &S::PopupArrow1_MouseDown);
    w.bindMouseDown("PopupArrow2", this, &S::PopupArrow2_MouseDown);
    w.bindAction("cmdReset", this, &S::cmdReset_Action);
    w.bindMenu("OptionsStartStopwatch", this, &S::_OptionsStartStopwatch_Action);
    w.bindMenu("OptionsStopStopwatch", this, &S::_OptionsStopStopwatch_Action);
    w.bindMenu("OptionsResetStopwatch", this, &S::_OptionsResetStopwatch_Action);
    w.holdValue("txtTimer2", [this](const QString& time) { show(time); });
}

void Stopwatch::show(const QString& time) { w_.setHeld(shown_, "txtTimer2", time); }

void Stopwatch::restart()
{
    show(minutesAndSeconds(0));
    cmdReset_Action();
    elapsed_ = 0;
    StartStopWatch();
}

void Stopwatch::StartStopWatch()
{
    Timer* t = w_.timer("Timer1");
    if (!t || t->mode() != Timer::Off) return;
    started_ = qint32(Clock::seconds() - elapsed_);
    t->setMode(Timer::Multiple);
}

void Stopwatch::StopStopWatch()
{
    Timer* t = w_.timer("Timer1");
    if (!t || t->mode() != Timer::Multiple) return;
    UpdateStopWatch();
    t->setMode(Timer::Off);
}

void Stopwatch::UpdateStopWatch()
{
    elapsed_ = qint32(Clock::seconds() - started_);
    show(minutesAndSeconds(qMax(0, elapsed_)));
}

void Stopwatch::Timer1_Action() { UpdateStopWatch(); }

bool Stopwatch::PopupArrow1_MouseDown(int, int)
{
    if (!paused_) {
        StopStopWatch();
        paused_ = true;
    } else {
        StartStopWatch();
        paused_ = false;
    }
    return false;
}

bool Stopwatch::PopupArrow2_MouseDown(int, int)
{
    cmdReset_Action();
    paused_ = true;
    return false;
}

// A reset stops the watch at zero, running or not; a start then counts from zero.
void Stopwatch::cmdReset_Action()
{
    if (Timer* t = w_.timer("Timer1")) t->setMode(Timer::Off);
    elapsed_ = 0;
    started_ = qint32(Clock::seconds());
    UpdateStopWatch();
}

void Stopwatch::_OptionsStartStopwatch_Action() { StartStopWatch(); }

void Stopwatch::_OptionsStopStopwatch_Action() { StopStopWatch(); }

void Stopwatch::_OptionsResetStopwatch_Action() { cmdReset_Action(); }

}  // namespace testwindow
