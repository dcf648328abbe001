// The main test window's look: its skin, painting and question card
// (appearance::MainSkin), the colour schemes of its labels, and the question
// font (appearance::QuestionFont, whose handlers are in fonts.cpp). The
// window names its controls; the work is src/appearance's.
#include "frmmain.h"

#include "appearance/labelscheme.h"
#include "bank/settings.h"
#include "shell/windows.h"
#include "testwindow/looks.h"

void frmMain::LooksDeleter::operator()(Looks* looks) const { delete looks; }

frmMain::Looks& frmMain::looks()
{
    if (!looks_) looks_.reset(new Looks(*this));
    return *looks_;
}

QString frmMain::skinName() const { return skinName_; }

void frmMain::setSkinName(const QString& name) { setHeld(skinName_, "txtSkin", name); }

Canvas* frmMain::questionCard() const { return c<Canvas>("Canvas1"); }

// A skin chosen in the table of contents, and a question font stored in the
// print centre, reach the open window as the settings announce them.
void frmMain::followSettings()
{
    connect(&bank::settings(), &bank::SettingsService::changed, this, [this](bank::SettingKey key) {
        if (isClosing()) return;
        switch (key) {
        case bank::SettingKey::Skin:
            setSkinName(bank::settings().value().skin);
            GetColors();
            DrawMyCanvas();
            area()->update();
            break;
        case bank::SettingKey::Typeface:
        case bank::SettingKey::QuestionSize:
        case bank::SettingKey::TextColour: looks().font.follow(); break;
        default: break;
        }
    });
}

void frmMain::GetColors() { looks().skin.takeOpeningLook(); }

void frmMain::Event_Paint(QPainter& g) { looks().skin.paint(g); }
bool frmMain::paintCoversArea() const { return looks_ && looks_->skin.paintsOver(); }

// The card follows the window's size, and the picture is painted again.
void frmMain::Event_Resized()
{
    DrawMyCanvas();
    area()->update();
}

void frmMain::DrawMyCanvas() { looks().skin.fitCard(); }

// ---------------------------------------------------------------- colour schemes

namespace {

// The 36 labels of the schemes, each with its colour in the mixed scheme.
appearance::LabelScheme schemeLabels(const frmMain& w)
{
    static const struct {
        const char* name;
        bool whiteWhenMixed;
    } labels[] = {
        // chapter bar
        {"lblChapter", true}, {"lblChapter1", true}, {"lblChapter2", true}, {"lblChapter3", true},
        {"lblLevel", true}, {"lblCount", true}, {"lblTCount", true}, {"lblFont", true},
        // score panel
        {"lblCount2", true}, {"lblCorrect", true}, {"lblIncorrect", true}, {"lblScore", true},
        // status bar
        {"txtOption", false}, {"txtTimer2", false}, {"lblDate", false}, {"lbl2", false}, {"lblQuillfen", false},
        {"lblB", false}, {"lblState", false}, {"lblTime", false}, {"txtSet", false}, {"lblX", true},
        // copy panel
        {"lblChapterName", true}, {"lblQuestionCount", false}, {"lblDatabaseCount", false}, {"lblVeltrane", true},
        // the voice check box's label
        {"lblSpeak", false},
        // memory panel
        {"sta11", true}, {"sta12", true}, {"lblSnoop", true},
        // random-test panel
        {"staChap", true}, {"staQ", false}, {"staI", true}, {"staC", true},
        // saved-session panel
        {"staID", true}, {"sta15", true},
    };
    QList<appearance::LabelScheme::Entry> entries;
    for (const auto& l : labels) entries.append({w.c<Label>(l.name), l.whiteWhenMixed});
    return appearance::LabelScheme(entries);
}

}  // namespace

void frmMain::CallWhite() { schemeLabels(*this).apply(Skins::Scheme::White); }
void frmMain::CallBlack() { schemeLabels(*this).apply(Skins::Scheme::Black); }
void frmMain::CallGray() { schemeLabels(*this).apply(Skins::Scheme::Gray); }
void frmMain::CallMixColors() { schemeLabels(*this).apply(Skins::Scheme::Mix); }

QString MainSkinWindow::currentSkin() const
{
    const ContentsWindow* contents = windows::existingContents();
    return contents ? contents->skinName() : QString();
}
