// A large generated bank for load and speed testing. Texts are stitched
// together from everyday words so that their lengths and shapes look like
// a real study bank; a fixed seed always yields the same bank.
#include "bankmaker.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>

namespace bankmaker {

namespace {

// Small, portable generator (splitmix64): same numbers on every platform.
class Rng {
public:
    // Mixes the seed into the starting state, so each seed gives its own fixed stream and the same
    // seed always gives the same bank.
    explicit Rng(unsigned seed) : m_state(0x9E3779B97F4A7C15ull ^ (uint64_t(seed) * 0xBF58476D1CE4E5B9ull)) {}
    // Advances the state by a fixed step and scrambles the result. Every helper below draws from
    // this one stream.
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Reduces a draw to [0, n) by remainder and returns 0 for n <= 0; below(4) gives one of 0..3.
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    // Includes both ends: range(3, 6) is 3 + below(4), one of 3, 4, 5 or 6.
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True for percent of the 100 possible draws: chance(60) is true when below(100) gives 0..59.
    bool chance(int percent) { return below(100) < percent; }
    // The array length N comes from the template, so pick only takes real arrays, not pointers.
    template <typename T, size_t N> const T& pick(const T (&a)[N]) { return a[below(int(N))]; }

private:
    uint64_t m_state;
};

const char* const kSubjects[] = {
    "Anatomy", "Physiology", "Pharmacology", "Microbiology", "Pathology", "Nutrition",
    "Cardiology", "Neurology", "Radiology", "Dermatology", "Immunology", "Genetics",
    "Biochemistry", "Statistics", "Ethics", "Public Health", "First Aid", "Oncology",
    "Pediatrics", "Nursing Practice", "Medical Terminology", "Patient's Rights",
    "Hydrology", "Meteorology", "Navigation", "Astronomy", "Botany", "Zoology",
    "Ecology", "Geology", "Economics", "Accounting", "Contract Law", "World History",
    "European History", "Music Theory", "Art History", "Linguistics", "Philosophy",
    "Psychology", "Français", "Mécanique"};

const char* const kOpeners[] = {
    "Which of the following best describes", "What is the main function of",
    "Which statement about", "What is the most common cause of", "Which term refers to",
    "What happens to", "Which of these is an example of", "What is the usual treatment for",
    "Which structure is responsible for", "Why is", "When should a student consider",
    "Which factor most affects", "What is the first step in assessing",
    "According to the standard model, what limits"};

const char* const kNouns[] = {
    "the left ventricle", "a river's flood plain", "the cell membrane", "the balance sheet",
    "an enzyme", "the lymphatic system", "a cold front", "the inner ear", "the central bank",
    "a legal contract", "the food chain", "a sonnet", "the kidney", "the tide", "a vaccine",
    "the nervous system", "the market price", "a glacier", "the immune response",
    "the patient's airway", "a sample mean", "the ozone layer", "a sedimentary layer",
    "the Renaissance", "the harmonic series", "an insurance policy", "the water table",
    "the carbon cycle", "a migrating bird", "a compass heading", "the red blood cell"};

const char* const kClauses[] = {
    "under normal conditions", "in an adult at rest", "during the first hour",
    "when the temperature rises", "in most textbooks", "after a sudden change in pressure",
    "over a period of several years", "in a healthy population", "at sea level",
    "in the presence of oxygen", "once the process has started", "in the example above"};

const char* const kWords[] = {
    "increase", "decrease", "pressure", "volume", "blood", "flow", "energy", "signal",
    "balance", "growth", "tissue", "demand", "supply", "current", "layer", "surface",
    "response", "rate", "reaction", "carbon", "water", "heat", "light", "sound", "nerve",
    "muscle", "system", "cycle", "factor", "level", "change", "control", "exchange",
    "transport", "storage", "release", "barrier", "limit", "cost", "value", "risk",
    "café", "naïve", "façade", "µg", "°C", "résumé"};

const char* const kCases[] = {
    "A student measures the", "In a small clinic the nurse records the", "During a field trip the class observes the",
    "An engineer compares the", "The textbook's diagram shows the", "A company reports that the"};

const char* const kTeach[] = {
    "Remember the rule of thumb from the lecture: start with the structure, then the function.",
    "Draw the diagram from memory before checking the answer; it makes the steps stick.",
    "Compare this with the question before it: the two are often confused on exams.",
    "Read the stem twice. The word 'most' means more than one choice may be partly true."};

// Joins range(minWords, maxWords) words with single spaces and upper-cases the first character;
// callers that want it lower-case call toLower afterwards. kWords holds UTF-8 words such as café
// and °C, hence fromUtf8.
QString sentenceOfWords(Rng& r, int minWords, int maxWords)
{
    const int n = r.range(minWords, maxWords);
    QString s;
    for (int i = 0; i < n; ++i) {
        if (i)
            s += QLatin1Char(' ');
        s += QString::fromUtf8(r.pick(kWords));
    }
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

// Builds an opener and a noun, adds a clause with a 60% chance and a "given that" phrase with a
// 35% chance, and ends with '?'. Opener "Why is", noun "the tide" and clause "at sea level" give
// "Why is the tide at sea level?".
QString makeQuestion(Rng& r)
{
    QString s = QLatin1String(r.pick(kOpeners));
    s += QLatin1Char(' ');
    s += QLatin1String(r.pick(kNouns));
    if (r.chance(60)) {
        s += QLatin1Char(' ');
        s += QLatin1String(r.pick(kClauses));
    }
    if (r.chance(35)) {
        s += QStringLiteral(", given that the ");
        s += sentenceOfWords(r, 3, 9).toLower();
        s += QStringLiteral(" stays the same");
    }
    s += QLatin1Char('?');
    return s;
}

// The stem of a case-study question: a paragraph of a few sentences before
// the question itself.
QString makeCase(Rng& r)
{
    // Writes 3 to 6 sentences whose endings alternate by index. Every sentence ends with a space,
    // so the question prepended after the paragraph starts after a blank.
    QString s;
    const int sentences = r.range(3, 6);
    for (int i = 0; i < sentences; ++i) {
        s += QLatin1String(r.pick(kCases));
        s += QLatin1Char(' ');
        s += sentenceOfWords(r, 8, 20).toLower();
        s += i % 2 ? QStringLiteral(" and notes a change.") : QStringLiteral(" over a week.");
        s += QLatin1Char(' ');
    }
    return s;
}

QString makeChoice(Rng& r)
{
    // Four equally likely shapes: one to three words, an "It ..." sentence, a number with a word
    // such as "42 heat", or a capitalised noun phrase.
    switch (r.below(4)) {
    case 0:
        return sentenceOfWords(r, 1, 3);
    case 1:
        return QStringLiteral("It ") + sentenceOfWords(r, 3, 8).toLower() + QLatin1Char('.');
    case 2:
        return QString::number(r.range(1, 999)) + QStringLiteral(" ") + QString::fromUtf8(r.pick(kWords));
    default: {
        QString n = QLatin1String(r.pick(kNouns));
        n[0] = n[0].toUpper();
        return n;
    }
    }
}

// A memo is one sentence, with a second one 40% of the time. The two tags exclude each other: NTQ
// is drawn only when CodeRQ was not.
QString makeMemo(Rng& r)
{
    QString s = sentenceOfWords(r, 8, 30) + QLatin1Char('.');
    if (r.chance(40))
        s += QLatin1Char(' ') + sentenceOfWords(r, 5, 20) + QStringLiteral(" (see the chapter's summary).");
    if (r.chance(3))
        s += QStringLiteral(" CodeRQ");
    else if (r.chance(3))
        s += QStringLiteral(" NTQ");
    return s;
}

} // namespace

// Every part of the bank draws from one Rng in a fixed order. Adding, removing or moving a draw
// anywhere changes every value generated after it, even with the same seed.
Bank largeBank(int questions, int chapters, unsigned seed)
{
    Bank bank;
    Rng r(seed);
    // A negative question count becomes 0 and a chapter count below 1 becomes 1, so the chapter
    // index below always exists.
    questions = qMax(0, questions);
    chapters = qMax(1, chapters);

    const int subjects = int(sizeof(kSubjects) / sizeof(kSubjects[0]));
    for (int i = 0; i < chapters; ++i) {
        // After the subject list runs out the names repeat with a number, which keeps them
        // distinct. The list has 42 subjects, so index 42 is "Anatomy 2" and index 43 is
        // "Physiology 2".
        QString name = QString::fromUtf8(kSubjects[i % subjects]);
        if (i >= subjects)
            name += QStringLiteral(" %1").arg(i / subjects + 1);
        bank.chapters << name;
        // Most chapters have been tested and keep a high score.
        bank.highScores << (r.chance(60) ? QString::number(r.range(40, 100)) : QString());
    }

    bank.questions.reserve(questions);
    static const char* const letters[] = {"A", "B", "C", "D"};
    static const char* const snoops[] = {"A", "B", "C", "D"};
    // Question i goes to chapter i * chapters / questions, computed in 64 bits so the product
    // cannot overflow. With 10 questions and 3 chapters, questions 0-3 go to chapter 0, 4-6 to
    // chapter 1 and 7-9 to chapter 2.
    for (int i = 0; i < questions; ++i) {
        Question q;
        // Chapters get contiguous runs of questions, as a real bank built
        // chapter by chapter would.
        q.chapter = bank.chapters[int((qint64(i) * chapters) / qMax(1, questions))];
        q.question = makeQuestion(r);
        // About 4% of questions get a case-study paragraph in front of the question.
        if (r.chance(4))
            q.question.prepend(makeCase(r));
        q.a = makeChoice(r);
        q.b = makeChoice(r);
        q.c = makeChoice(r);
        q.d = makeChoice(r);
        // The answer letter is drawn on its own, independently of the four choice texts.
        q.answer = QLatin1String(letters[r.below(4)]);
        q.level = r.chance(45) ? QStringLiteral("1") : QStringLiteral("2");
        if (r.chance(80))
            q.memo = makeMemo(r);
        if (r.chance(5))
            q.teach = QLatin1String(r.pick(kTeach));
        if (r.chance(3))
            q.picture = r.chance(50) ? QStringLiteral("volcano.jpg") : QStringLiteral("figure%1.jpg").arg(i + 1);
        if (r.chance(1))
            q.video = QStringLiteral("clip%1.mp4").arg(i + 1);

        // Memory columns as a student's bank would look after some study.
        if (r.chance(40)) {
            // 40% of questions count as answered: Remember "X" and a Snoop letter. Of these, 30%
            // also get X, Elephant and E; of the rest, 20% get Elephant and E only.
            q.remember = QStringLiteral("X");
            q.snoop = QLatin1String(r.pick(snoops));
            if (r.chance(30)) {
                q.x = QStringLiteral("X");
                q.elephant = QStringLiteral("X");
                q.e = QStringLiteral("X");
            } else if (r.chance(20)) {
                q.elephant = QStringLiteral("X");
                q.e = QStringLiteral("X");
            }
        } else {
            // Every unanswered question gets Remember "R", so no question leaves this loop with an
            // empty remember.
            q.remember = QStringLiteral("R");
        }
        bank.questions.append(q);
    }

    // The last session: a test of the middle chapter, left part-way.
    const int answered = r.range(10, 60), wrong = r.below(answered / 3 + 1);
    // answered is 10..60 and wrong is at most answered/3, so Score never divides by zero. With 30
    // answered and 7 wrong, Correct is 23 and Score is 100*23/30 = 76 by integer division. Every
    // key here must be a column of kSettingsCols, or create rejects the bank.
    bank.settings = {
        {QStringLiteral("Chapter"), bank.chapters[chapters / 2]},
        {QStringLiteral("Correct"), QString::number(answered - wrong)},
        {QStringLiteral("Incorrect"), QString::number(wrong)},
        {QStringLiteral("Score"), QString::number(100 * (answered - wrong) / answered)},
        {QStringLiteral("Count"), QString::number(answered)},
        {QStringLiteral("Total"), QString::number(answered + r.below(20))},
        {QStringLiteral("balloon"), QStringLiteral("%1:%2").arg(r.range(5, 59), 2, 10, QLatin1Char('0')).arg(r.below(60), 2, 10, QLatin1Char('0'))},
        {QStringLiteral("Date1"), QStringLiteral("Tuesday, 3 March 2026")},
        {QStringLiteral("Time1"), QStringLiteral("18:42:10")},
        {QStringLiteral("User"), QStringLiteral("Student")},
    };

    // The number of terms is questions/50, kept between 20 and 500. 100 questions give 20 terms,
    // 10000 give 200 and 100000 give 500; the number appended to each term keeps them distinct.
    for (int i = 0; i < qMin(500, qMax(20, questions / 50)); ++i) {
        QString term = QString::fromUtf8(r.pick(kWords));
        term[0] = term[0].toUpper();
        term += QStringLiteral(" %1").arg(i + 1);
        bank.terms.append({term, sentenceOfWords(r, 6, 24) + QLatin1Char('.')});
    }
    return bank;
}

bool lengthenSessionChapter(Bank& bank, int length)
{
    // Only the first "Chapter" entry in the settings counts as the last session.
    auto session = std::find_if(bank.settings.begin(), bank.settings.end(),
                                [](const auto& s) { return s.first == QLatin1String("Chapter"); });
    if (session == bank.settings.end())
        return false;
    const QString name = session->second;
    // gap is the number of characters to add; a negative gap means length is shorter than the
    // current name.
    const int gap = length - int(name.size());
    if (gap < 0 || !bank.chapters.contains(name))
        return false;
    // The 20-character filler is repeated gap/20 + 1 times and cut to gap characters, so longName
    // has exactly length characters. For "Botany" and length 20, gap is 14 and one copy is cut to
    // 14.
    QString longName = name + QStringLiteral(" and many more words").repeated(gap / 20 + 1).left(gap);
    // The last four characters become " end" only when more than four characters were added, so
    // the ending never overwrites the original name.
    if (gap > 4)
        longName.replace(length - 4, 4, QStringLiteral(" end"));
    session->second = longName;
    // indexOf cannot return -1 here, because contains was checked above; only the first matching
    // chapter is renamed.
    bank.chapters.replace(bank.chapters.indexOf(name), longName);
    for (Question& q : bank.questions)
        if (q.chapter == name)
            q.chapter = longName;
    return true;
}

} // namespace bankmaker
