// Saved test sessions: "CL" stores the question set with the session's counts,
// start and position; the panel CanRecall lists the sessions, resumes one,
// deletes one or deletes them all.
#pragma once

#include "testwindow/panelviews.h"

class StudyHost;
class Window;

namespace modes {

class SavedSessionsPanel {
public:
    // The panel's controls through `panel`, the fields a save keeps through
    // `fields`, the rest of the window through `host`.
    // Binds its controls' events on the window.
    SavedSessionsPanel(StudyHost& host, Window& window, RecallView panel, SessionFieldsView fields);

    // Stores the question set as the next numbered session.
    void save();

    // Shows the panel listing every session.
    void open();
    void close();
    // The chosen row becomes the session that Load and Delete act on.
    void showChosen();
    // A double-click loads the chosen session.
    void loadChosen();
    // Resumes the chosen session: its rows become the question set, with its
    // counts, at the question shown when it was saved.
    void load();
    void remove();
    void removeAll();
    void pointAtList() { panel_.pointAtList(); }
    void arrowOverPanel() { panel_.arrowOverPanel(); }

    // The handlers ("CL" and the panel; its opening is the study modes').
    void cmdClone_Action() { save(); }
    void List2_Change() { showChosen(); }
    void List2_DoubleClick() { loadChosen(); }
    void List2_MouseEnter() { pointAtList(); }
    void CanRecall_MouseEnter() { arrowOverPanel(); }
    void cmdLoad_Action() { load(); }
    void cmdDelete2_Action() { remove(); }
    void cmdDeleteAll_Action() { removeAll(); }
    void cmdCancel2_Action() { close(); }

private:
    void fillList();
    StudyHost& host_;
    RecallView panel_;
    SessionFieldsView fields_;
    // The ID of the session chosen in the list, which Load and Delete act on
    // (shown in txtID; empty when none is chosen).
    QString chosenId_;
};

}  // namespace modes
