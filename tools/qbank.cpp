// qbank: makes a new, encrypted question-bank file.
//
//   qbank --empty|--sample|--large N [--chapters C] [--seed S] [--mark-rows M]
//         [--long-name LENGTH] [--force] [--if-missing] [--key-from-settings]
//         [OUT_PATH]
//
// --long-name gives a --large bank's last-session chapter a name of LENGTH
// characters, as another program may store one, for timing such names.
#include "bankmaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <QStandardPaths>

#include <cstdio>

namespace {

// Prints the help text to the stream it is given. The help request sends it to stdout. Every parse
// error sends it to stderr, right after its own one-line message.
void usage(FILE* out)
{
    std::fputs(
        "Usage: qbank --empty|--sample|--large N [options] [OUT_PATH]\n"
        "\n"
        "Creates a new encrypted question-bank file at OUT_PATH (default: the bank the\n"
        "program opens, ~/Documents/Quillfen Data/QVR5.rsd).\n"
        "\n"
        "  --empty              no chapters, questions or terms (settings and marks only)\n"
        "  --sample             the starter bank: four chapters of questions and a glossary\n"
        "  --large N            N generated questions, for load and speed testing\n"
        "  --chapters C         number of chapters of a --large bank (default 20)\n"
        "  --seed S             seed of a --large bank (default 1); same seed, same bank\n"
        "  --mark-rows M        at least M rows in the Mark table (default 1000, never\n"
        "                       fewer than the number of questions)\n"
        "  --long-name LENGTH   with --large: the last session's chapter gets a name of\n"
        "                       exactly LENGTH characters (its own name, a blank, words,\n"
        "                       \" end\"), in the chapter list, its questions and the\n"
        "                       settings; never shorter than the chapter's own name\n"
        "  --force              replace OUT_PATH when it exists\n"
        "  --if-missing         do nothing, successfully, when OUT_PATH exists\n"
        "  --key-from-settings  use the key the program itself opens its bank with:\n"
        "                       the setting bank/key of Quillfen/Veltrane when one is\n"
        "                       stored, else the built-in key\n"
        "  -h, --help           show this text\n",
        out);
}

// Prints the message with the "qbank: " prefix on stderr and returns 1, so a caller can end main
// with a single return fail(...).
int fail(const QString& msg)
{
    std::fprintf(stderr, "qbank: %s\n", qPrintable(msg));
    return 1;
}

// Succeeds only when s is a whole number of at least min. On any failure *out keeps its old value,
// so a default such as chapters = 20 stays until a valid number replaces it. For example, "0" with
// min 1 fails, and "abc" fails for any min.
bool toInt(const QString& s, int min, int* out)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok || v < min)
        return false;
    *out = v;
    return true;
}

} // namespace

// Steps run in a fixed order: parse the options, check them against each other, build the bank in
// memory, remove any old file, pick the key, then create and report. The bank is built before the
// old file is removed, so a build failure leaves the old file untouched.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    // None means no mode was given yet. It stays None only when none of the three mode options
    // appeared.
    enum Kind { None, Empty, Sample, Large } kind = None;
    // -1 for longName and 0 for markRows mean "not given". Both are checked for later: longName >=
    // 0 at the cross-checks, and markRows > 0 in the report.
    int largeCount = 0, chapters = 20, markRows = 0, longName = -1;
    unsigned seed = 1;
    bool force = false, ifMissing = false, keyFromSettings = false;
    QString outPath;

    // mid(1) drops the program's own name, so args holds only the user's words.
    const QStringList args = app.arguments().mid(1);
    // Giving the same mode twice is accepted, but a second, different mode is refused. So
    // "--sample --sample" passes, while "--sample --large 5" fails here.
    auto setKind = [&kind](Kind k) {
        if (kind != None && kind != k) {
            std::fputs("qbank: give only one of --empty, --sample and --large\n", stderr);
            return false;
        }
        kind = k;
        return true;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the argument after the option as its value and advances the loop index past it. It
        // fails when the option is the last argument. In "--chapters --force", "--force" would be
        // taken as the text to parse and then rejected by toInt.
        auto value = [&](QString* v) {
            if (i + 1 >= args.size())
                return false;
            *v = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            usage(stdout);
            return 0;
        } else if (a == QLatin1String("--empty")) {
            if (!setKind(Empty))
                return usage(stderr), 1;
        } else if (a == QLatin1String("--sample")) {
            if (!setKind(Sample))
                return usage(stderr), 1;
        } else if (a == QLatin1String("--large")) {
            if (!setKind(Large))
                return usage(stderr), 1;
            // The minimum is 0, so "--large 0" is accepted and gives a bank with no generated
            // questions.
            if (!value(&v) || !toInt(v, 0, &largeCount)) {
                std::fputs("qbank: --large needs a number of questions\n", stderr);
                return usage(stderr), 1;
            }
        } else if (a == QLatin1String("--chapters")) {
            if (!value(&v) || !toInt(v, 1, &chapters)) {
                std::fputs("qbank: --chapters needs a number of 1 or more\n", stderr);
                return usage(stderr), 1;
            }
        } else if (a == QLatin1String("--seed")) {
            bool ok = false;
            // The comma expression assigns seed first and then tests ok. toUInt rejects signs and
            // non-digits, so "-1" fails rather than wrapping around.
            if (!value(&v) || (seed = v.toUInt(&ok), !ok)) {
                std::fputs("qbank: --seed needs a whole number\n", stderr);
                return usage(stderr), 1;
            }
        } else if (a == QLatin1String("--mark-rows")) {
            if (!value(&v) || !toInt(v, 1, &markRows)) {
                std::fputs("qbank: --mark-rows needs a number of 1 or more\n", stderr);
                return usage(stderr), 1;
            }
        } else if (a == QLatin1String("--long-name")) {
            if (!value(&v) || !toInt(v, 0, &longName)) {
                std::fputs("qbank: --long-name needs a number of characters\n", stderr);
                return usage(stderr), 1;
            }
        } else if (a == QLatin1String("--force")) {
            force = true;
        } else if (a == QLatin1String("--if-missing")) {
            ifMissing = true;
        } else if (a == QLatin1String("--key-from-settings")) {
            keyFromSettings = true;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            std::fprintf(stderr, "qbank: unknown option %s\n", qPrintable(a));
            return usage(stderr), 1;
        } else if (outPath.isEmpty()) {
            outPath = a;
        } else {
            std::fputs("qbank: only one output file may be given\n", stderr);
            return usage(stderr), 1;
        }
    }
    // A run without a mode prints only the help text and fails.
    if (kind == None) {
        usage(stderr);
        return 1;
    }
    // Without a path: the bank the program opens, in the user's documents folder.
    if (outPath.isEmpty())
        outPath = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                      .filePath(QStringLiteral("Quillfen Data/QVR5.rsd"));
    // Checked only after the whole loop, so these errors do not depend on the order in which the
    // options were given.
    if (force && ifMissing)
        return fail(QStringLiteral("--force and --if-missing cannot be used together"));
    // longName >= 0 means the option was given. Even "--long-name 0" counts, and it is refused for
    // an empty or sample bank.
    if (longName >= 0 && kind != Large)
        return fail(QStringLiteral("--long-name is for a --large bank only"));

    const QFileInfo out(outPath);
    // exists() follows a symbolic link, so a link to nothing would report false. isSymLink() still
    // counts such a link as an existing path.
    const bool exists = out.exists() || out.isSymLink();
    // --if-missing turns an existing path into a successful run that writes nothing.
    if (exists && ifMissing) {
        std::printf("%s exists; left as it is.\n", qPrintable(QDir::toNativeSeparators(outPath)));
        return 0;
    }
    if (exists && !force)
        return fail(QStringLiteral("%1 already exists (use --force to replace it)")
                        .arg(QDir::toNativeSeparators(outPath)));

    // Made before the old file goes, so that a bank that cannot be made leaves it.
    bankmaker::Bank bank;
    // An empty bank takes the default branch and keeps the default-constructed Bank from above.
    switch (kind) {
    case Sample:
        bank = bankmaker::sampleBank();
        break;
    case Large:
        bank = bankmaker::largeBank(largeCount, chapters, seed);
        // When lengthenSessionChapter refuses the length, the message quotes the chapter at index
        // chapters / 2. With the default 20 chapters, that is index 10.
        if (longName >= 0 && !bankmaker::lengthenSessionChapter(bank, longName))
            return fail(QStringLiteral("--long-name %1 is shorter than the chapter's name \"%2\" (%3 characters)")
                            .arg(longName)
                            .arg(bank.chapters[chapters / 2])
                            .arg(bank.chapters[chapters / 2].size()));
        break;
    default:
        break;
    }
    // Passed on as given, so 0 reaches the bank when --mark-rows was not used.
    bank.markRows = markRows;

    // Reached only when --force was given, because an existing path without --force already
    // returned.
    if (exists) {
        // A real folder is refused. A symbolic link, even one to a folder, goes on to
        // QFile::remove.
        if (out.isDir() && !out.isSymLink())
            return fail(QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(outPath)));
        if (!QFile::remove(outPath))
            return fail(QStringLiteral("cannot remove the old %1").arg(QDir::toNativeSeparators(outPath)));
        // The result is ignored, because the old bank may have no "-journal" file beside it.
        QFile::remove(outPath + QStringLiteral("-journal"));
    }

    // The built-in key stays unless --key-from-settings finds a non-empty stored value. An empty
    // or missing setting falls back to it.
    QString key = bankmaker::defaultKey();
    if (keyFromSettings) {
        // The same setting the program reads before it opens the bank.
        QSettings settings(QStringLiteral("Quillfen"), QStringLiteral("Veltrane"));
        const QString stored = settings.value(QStringLiteral("bank/key")).toString();
        if (!stored.isEmpty())
            key = stored;
    }

    // Only the create call below is timed. Building the bank in memory happened earlier and is not
    // counted.
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!bankmaker::create(outPath, bank, key, &error))
        return fail(error);

    // The printed count is worked out here and is never below the number of questions. Without
    // --mark-rows, a 5000-question bank reports max(1000, 5000) = 5000.
    const int marks = qMax(markRows > 0 ? markRows : 1000, int(bank.questions.size()));
    std::printf("Created %s: %d chapters, %d questions, %d terms, %d mark rows (%lld ms).\n",
                qPrintable(QDir::toNativeSeparators(outPath)), int(bank.chapters.size()),
                int(bank.questions.size()), int(bank.terms.size()), marks,
                static_cast<long long>(timer.elapsed()));
    return 0;
}
