// The settings: the question font, the print look, the skin, the answer mode
// and the last session, as typed values, and the one gateway through which
// every window reads and writes them (bank::settings()).
//
// The bank keeps them in its settings row (table Settings1) as texts; they
// are parsed here when the row is read and written back here in the same
// text forms. The gateway holds the value last read or stored: a window reads
// the row at its opening (load), every write goes through store, which writes
// only the columns whose value changed and then announces each changed key
// with changed(key). Windows follow the announcements; nothing reads the row
// again to see whether another window changed it. A store may also name keys
// whose columns are rewritten in their written form (see store).
#pragma once

#include "bank/words.h"
#include "platform/database.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace bank {

// A size as the student wrote it ("14", "12.5", "20 pixels"): the text is kept
// as written (the boxes show it, the row keeps it) with the number it begins
// with, 0 when it begins with none or with one of 0 or less.
struct SizeText {
    QString text;
    double size = 0;
    static SizeText from(const QString& text);
};

// The last test session as the main window left it, in the texts it showed
// (the saved question number compares as text: "017" is not "17").
struct LastSession {
    QString chapter;   // its chapter key ("All": the whole bank)
    QString date, time;  // when it began
    QString duration;  // the stopwatch's reading
    QString correct, incorrect, score, answered;
    QString total;     // the number of the last question shown (QNUM, or Call for the whole bank)
};

// What changed(key) names: one key per setting.
enum class SettingKey {
    Typeface,      // the typeface of the question and of printouts
    QuestionSize,  // the question's text size
    PrintSize,     // the size of printed text
    TitleColour,   // the printed title's colour
    TextColour,    // the question's and the printed text's colour
    Skin,
    AnswerMode,
    LastSession,
    UserName,
};

struct Settings {
    QString typeface;        // "System": the system's typeface
    SizeText questionSize;   // 0: the standard size
    int printSize = 0;       // 0 or less: the printer's default size
    QColor titleColour = Qt::black;
    QColor textColour = Qt::black;
    QString skin;            // a skin's name (a key into the skin tables)
    AnswerMode answerMode = AnswerMode::None;
    LastSession last;
    QString firstName, userName;

    // "Report For User: " takes this name.
    QString reportName() const { return firstName + QLatin1Char(' ') + userName; }
};

class SettingsService : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Done,    // read, or stored (also when nothing differed)
        NoRow,   // the bank has no settings row: nothing read or stored
        Failed,  // the row could not be read or written (the connection's ErrorMessage() tells why)
    };

    // Reads the row on `db` and holds it; a key whose value differs from the
    // one held is announced. Without a readable row the value held stays.
    Outcome load(Database& db);
    // Reads the row on `db`, lets `change` edit its value and writes the
    // columns of each key whose value changed; then holds the new value and
    // announces each key that differs from the value held before. A store
    // that fails writes nothing, holds what it held and announces nothing.
    Outcome store(Database& db, const std::function<void(Settings&)>& change);
    // The same, and the columns of the keys in `shown` are written whenever
    // the row's text is not already their written form, also when it reads as
    // the same value: what a panel shows is stored as it is written
    // ("&h0000FF" becomes "#ff0000", an unreadable colour the black it is
    // shown in). Only keys whose value changed are announced.
    Outcome store(Database& db, const QList<SettingKey>& shown, const std::function<void(Settings&)>& change);
    // Reads the row on `db` into `value` only: nothing held, nothing
    // announced, so any thread may read this way on a connection of its own.
    static Outcome read(Database& db, Settings& value);

    // The value last read or stored (the defaults before the first).
    const Settings& value() const { return value_; }
    // Whether the last read or store found the row.
    bool hasRow() const { return hasRow_; }

signals:
    void changed(bank::SettingKey key);

private:
    void hold(const Settings& now);
    Settings value_;
    bool hasRow_ = false;
};

// The program's one settings service.
SettingsService& settings();

}  // namespace bank
