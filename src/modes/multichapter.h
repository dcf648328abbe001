// The multi-chapter random-test panel canChapters: chapters are moved from
// List11 ("Available Chapters") into List12 by double-click, and Create Test
// draws the typed number of questions at random from the chosen chapters.
#pragma once

#include "testwindow/panelviews.h"

class StudyHost;

namespace modes {

class MultiChapterTest {
public:
    // The panel's controls through `panel`, the rest of the window through `host`.
    MultiChapterTest(StudyHost& host, ChapterPickerView panel) : host_(host), panel_(panel) {}

    // Shows the panel with every chapter available.
    void open();
    // Every chapter of the bank available, in table order; an earlier choice
    // is dropped, so the count and the chosen list always agree.
    void reload();
    void close();

    void noteSelection(ChapterPickerView::List list) { panel_.noteSelection(list); }
    // Moves the selected chapter to the other list.
    void choose();
    void unchoose();
    void pointAt(ChapterPickerView::List list) { panel_.pointAt(list); }
    void acceptDroppedChapters() { panel_.acceptDroppedChapters(); }
    // Speaks how the panel is used, or stops speaking.
    void help();
    // Return in the number box creates the test.
    bool numberKey(const QString& key);
    void create();

private:
    StudyHost& host_;
    ChapterPickerView panel_;
};

}  // namespace modes
