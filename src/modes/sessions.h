// Saved test sessions: "CL" stores the question set with the session's counts,
// start and position; the panel CanRecall lists the sessions, resumes one,
// deletes one or deletes them all.
#pragma once

#include "testwindow/panelviews.h"

class StudyHost;

namespace modes {

class SavedSessionsPanel {
public:
    // The panel's controls through `panel`, the fields a save keeps through
    // `fields`, the rest of the window through `host`.
    SavedSessionsPanel(StudyHost& host, RecallView panel, SessionFieldsView fields)
        : host_(host), panel_(panel), fields_(fields) {}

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

private:
    void fillList();
    StudyHost& host_;
    RecallView panel_;
    SessionFieldsView fields_;
};

}  // namespace modes
