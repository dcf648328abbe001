#include "frmsplash.h"

#include "appearance/pictures.h"
#include "appearance/skins.h"
#include "bank/settings.h"
#include "platform/background.h"
#include "contents/frmcontents.h"
#include "platform/media.h"
#include "platform/paths.h"
#include "shell/bankopen.h"
#include "shell/showwindow.h"
#include "platform/spell.h"
#include "platform/ui.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

#include <future>

frmSplash::frmSplash() = default;
frmSplash::~frmSplash() = default;

void frmSplash::Layout()
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    setDesignSize(850, 631);
    setFixedSize(size());

    add("cmdLaunch", Kind::PushButton, "", 13, 590, 122, 21, QStringLiteral("Launch Program"));
    add("cmdExit", Kind::PushButton, "", 780, 590, 60, 21, QStringLiteral("Exit"));
    add("Canvas4", Kind::ImageWell, "", 0, 0, 848, 574);
    c<Canvas>("Canvas4")->setBackdrop(Pictures::QVR5Ombrel());
    add("Timer1", Kind::Timer, "", 0, 0, 0, 0, QString(), "period=15000|mode=1");
    add("MoviePlayer1", Kind::MoviePlayer, "Canvas4", 192, 405, 93, 66, QString(), "border");
    add("StaticText26", Kind::Label, "Canvas4", 759, 24, 79, 18, QStringLiteral("Build 3.02"), "right|bold");
    add("StaticText21", Kind::Label, "Canvas4", 701, 2, 137, 21, QStringLiteral("Apple Macintosh"), "right|bold");
    QFont underlined = c("StaticText26")->font();
    underlined.setUnderline(true);
    c("StaticText26")->setFont(underlined);
    for (const char* n : {"StaticText26", "StaticText21"}) c<Label>(n)->setTextColor(QColor(0xff, 0xff, 0x00));

    centreOnScreen(this);
    show();
}

void frmSplash::bindHandlers()
{
    using C = frmSplash;
    bindAction("cmdLaunch", this, &C::cmdLaunch_Action);
    bindAction("cmdExit", this, &C::cmdExit_Action);
    bindAction("Timer1", this, &C::Timer1_Action);
}

namespace {
// The splash's slow work, each part on a thread of its own: the bank's
// opening (tens of milliseconds), waited for as the splash opens, and the
// dictionary's loading (about 200), which only the first spelling check
// waits for; a dictionary whose files are missing is known at once. A part
// whose thread the system refuses runs here, when the splash opens. The
// splash's picture and the table of contents' one in the stored skin are
// read beside them, each taken at its first use.
struct SplashWork {
    bool begun = false;
    std::future<std::unique_ptr<Database>> bank;
    bool dictionaryFound = true;  // the dictionary's files are there (it loads on)
};

SplashWork& splashWork()
{
    static SplashWork work;
    return work;
}
}  // namespace

void frmSplash::beginWork()
{
    SplashWork& work = splashWork();
    if (work.begun) return;
    work.begun = true;
    // The dictionary is an item of the folder "base dictionary": without that
    // folder there is nothing to load and nothing to say.
    const QString dictionary = Paths::dictionary();
    Speller& speller = Speller::instance();
    if (!dictionary.isEmpty() && QFileInfo(dictionary).dir().exists())
        work.dictionaryFound = speller.initInBackground(dictionary);
    Pictures::readAhead(Pictures::QVR5Ombrel);
    work.bank = background::begin([] {
        std::unique_ptr<Database> bank = Database::openBank();
        bank::Settings stored;
        if (bank->isConnected() && bank::SettingsService::read(*bank, stored) == bank::SettingsService::Outcome::Done)
            if (const Skins::Look* look = Skins::contentsOpening(stored.skin)) Pictures::readAhead(look->picture);
        return bank;
    });
}

void frmSplash::Event_Open()
{
    beginWork();
    SplashWork& work = splashWork();
    QVR5 = work.bank.get();  // a failure is the table of contents' to report
    if (QVR5->isConnected()) watchBankSoundness(*QVR5);
    const bool dictionaryLoaded = work.dictionaryFound;
    Speller::instance().runPutOffLoad();
    work = SplashWork();  // another splash (tests make several) begins afresh

    // A folder without a readable dictionary is reported, and the start goes on either way.
    if (!dictionaryLoaded) Ui::message("The spelling dictionary could not be opened. Spelling will not be checked.");
    Speller::instance().setSuggestionLimit(5);

    auto* player = c<MoviePlayer>("MoviePlayer1");
    player->setMovie(Paths::splashSound());
    player->play();
}

void frmSplash::cmdLaunch_Action()
{
    // Stopped first: the contents' opening may stand on a question (a locked
    // bank), and the timer is not to launch a second time meanwhile.
    timer("Timer1")->setMode(Timer::Off);
    c<MoviePlayer>("MoviePlayer1")->stop();
    showWindow<frmContents>();
    hide();
}

void frmSplash::cmdExit_Action() { Ui::quit(0); }

void frmSplash::Timer1_Action()
{
    push("cmdLaunch");
    closeWindow();
}

void frmSplash::closeEvent(QCloseEvent* e)
{
    if (e->spontaneous() && !isClosing()) {
        e->ignore();
        return;
    }
    Window::closeEvent(e);
}
