// The attachment window: one picture and one video attached to the question
// the main test window shows, each kept as a bare file name in the folder
// "Pictures" or "Video". A file chosen elsewhere is copied into its folder
// first. The window follows the main window to the question it shows.
#pragma once

#include "platform/window.h"

namespace editing {
class QuestionEditor;
}

class frmImage : public Window, public Single<frmImage> {
    Q_OBJECT
public:
    frmImage();

    // "Images" of the main window: the window in front, showing the
    // attachments of the shown question.
    static frmImage* openFor(editing::QuestionEditor& editor);

    void cmdLoad_Action();
    void cmdDelete_Action();
    void cmdLoadVideo_Action();
    void cmdDeleteVideo_Action();
    void cmdRead_Action();
    void cmdExit_Action();

public slots:
    // The main window shows another question (or the same one again).
    void followShownQuestion();

protected:
    void Layout() override;
    void bindHandlers() override;

private:
    void load(bool picture);
    void remove(bool picture);
    // The chosen file inside its folder under a bare name: `name` receives
    // it. False (after telling why) when it is not a picture or video, or a
    // different file of that name is there already; false without a word
    // when the window was closed while the file was looked into (the window
    // may be gone: its caller touches nothing of it then).
    bool bringIntoFolder(const QString& chosen, bool picture, QString& name);
    void showPicture(const QString& name);
    void showVideo(const QString& name);

    editing::QuestionEditor* editor_ = nullptr;
    // The spoken help is running (Help reads "Stop").
    bool helpSpeaking_ = false;
};
