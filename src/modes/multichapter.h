// The multi-chapter random-test panel canChapters: chapters are moved from
// List11 ("Available Chapters") into List12 by double-click, and Create Test
// draws the typed number of questions at random from the chosen chapters.
#pragma once

#include "testwindow/panelviews.h"

class StudyHost;
class Window;

namespace modes {

class MultiChapterTest {
public:
    // The panel's controls through `panel`, the rest of the window through `host`.
    // Binds its controls' events on the window.
    MultiChapterTest(StudyHost& host, Window& window, ChapterPickerView panel);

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

    // The handlers.
    void cmdLoadList_Action() { reload(); }
    void cmdClear_Action() { reload(); }
    void List11_Change() { noteSelection(ChapterPickerView::List::Available); }
    void List12_Change() { noteSelection(ChapterPickerView::List::Chosen); }
    void List11_DoubleClick() { choose(); }
    void List12_DoubleClick() { unchoose(); }
    void List11_MouseEnter() { pointAt(ChapterPickerView::List::Available); }
    void List12_MouseEnter() { pointAt(ChapterPickerView::List::Chosen); }
    void List12_Open() { acceptDroppedChapters(); }
    void cmdHelp_Action() { help(); }
    bool txtNum_KeyDown(const QString& key) { return numberKey(key); }
    void cmdCreate_Action() { create(); }
    void cmdCancel1_Action() { close(); }

private:
    StudyHost& host_;
    ChapterPickerView panel_;
    // The spoken help is running (the panel's Help reads "Stop").
    bool helpSpeaking_ = false;
};

}  // namespace modes
