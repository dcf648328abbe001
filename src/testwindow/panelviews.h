// The main test window's controls that the study subsystems show, fill and
// read beyond StudyHost, each named once here: the multi-chapter panel
// canChapters, the saved-session panel CanRecall, and the hidden fields the
// saved and resumed sessions keep. The two panels live on the main window, so
// their subsystems see them through these small typed views, which the
// window makes over itself; everything else of the window they reach through
// StudyHost.
#pragma once

#include <QString>
#include <QStringList>

class Window;

namespace modes {

// The canChapters panel: List11 holds the chapters to choose from, List12
// the chosen ones; the window keeps their number (NZ) and shows it.
class ChapterPickerView {
public:
    enum class List { Available, Chosen };

    ChapterPickerView(Window& window, qint32& chosenCount) : w_(window), count_(chosenCount) {}

    // Shows the panel over the question card, or the card again.
    void open();
    void close();
    // Brings the window itself to the front.
    void bringWindowToFront();

    // Lists `chapters` as available; none is chosen.
    void listChapters(const QStringList& chapters);
    int chosenCount() const { return count_; }
    void setChosenCount(int n);
    // Moves the selected row of `from` to the end of the other list; false
    // when nothing is selected there.
    bool moveSelected(List from);
    QStringList chosenChapters() const;
    // Notes the selected row of `list` as the chapter under the cursor.
    void noteSelection(List list);
    void pointAt(List list);
    void acceptDroppedChapters();

    // The number of questions typed into the panel; clearing it puts the
    // focus back into the box.
    QString typedCount() const;
    void clearTypedCount();
    // The help button's caption ("Help", or "Stop" while the help is spoken).
    void setHelpCaption(const QString& caption);

private:
    Window& w_;
    qint32& count_;
};

// The CanRecall panel: List2 lists the saved sessions (ID, Time, Date,
// Chapter, Score); the chosen one is shown in txtID and txtChapter2.
class RecallView {
public:
    explicit RecallView(Window& window) : w_(window) {}

    // Shows the panel in place of the question card, with the save and
    // recall buttons off; or the card again, with them on.
    void open();
    void close();
    void showCard();

    // Empties the list (its headings stay).
    void clearSessions();
    void addSession(const QStringList& cells);
    // The selected row and its cells (-1 when none).
    int selectedRow() const;
    QString cell(int row, int column) const;
    void removeRow(int row);
    // Shows the session chosen: its ID and chapter; and whether Load and Delete act.
    void showChosen(const QString& id, const QString& chapter);
    void enableActions(bool on);
    bool loadEnabled() const;
    // Keeps the bookmark of the last stored row.
    void setLastBookmark(const QString& bookmark);
    void pointAtList();
    void arrowOverPanel();

private:
    Window& w_;
};

// The start of the session as the status bar shows it (lblDate, lblTime);
// the main window holds it.
struct SessionStart {
    QString date;
    QString time;
};

// The hidden fields of the main window that saved and resumed sessions
// fill, and the start of the session.
class SessionFieldsView {
public:
    SessionFieldsView(Window& window, const SessionStart& start) : w_(window), start_(start) {}

    QString startDate() const { return start_.date; }
    QString startTime() const { return start_.time; }
    // Shows the number of the session saved last (txtCloneNum).
    void setSavedNumber(const QString& number);
    // Shows the bank number of the question shown when a session was saved (txtLastClone).
    void setSavedCall(const QString& call);
    // Shows the position and chapter of the resumed last test (txtQNUMLook, txtChapterLook).
    void setResumed(const QString& position, const QString& chapter);

private:
    Window& w_;
    const SessionStart& start_;
};

}  // namespace modes
