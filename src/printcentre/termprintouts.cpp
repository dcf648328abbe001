#include "printcentre/termprintouts.h"

#include "bank/terms.h"
#include "bank/vocabulary.h"
#include "bank/words.h"
#include "platform/ui.h"

namespace printcentre {

using reports::PageFrame;

namespace {

// The line the student writes on: 75 underscores and a blank, wrapped wider
// than the body.
const QString kWriteIn = QString(75, QLatin1Char('_')) + QLatin1Char(' ');
constexpr int kWriteInWrap = 504;
constexpr int kGlossaryBreakLines = 5;

std::optional<QVector<TermRow>> unreadable(Database& db)
{
    Ui::message(QStringLiteral("The terminology could not be read from the question bank.") + bank::kLineBreak +
                db.ErrorMessage());
    return std::nullopt;
}

std::optional<QVector<TermRow>> rowsOf(Database& db, const std::optional<QVector<bank::Term>>& terms)
{
    if (!terms) return unreadable(db);
    QVector<TermRow> rows;
    rows.reserve(terms->size());
    for (const bank::Term& t : *terms) rows.push_back({t.term, t.definition});
    return rows;
}

// Prints one item per row on the page frame; `lineOf` builds an item's first
// line from its number and row, `writeIn` adds the write-in line under it.
PrintedCount printItems(const QVector<TermRow>& rows, const PrintLook& look, int breakLines, bool writeIn,
                        const std::function<QString(int, const TermRow&)>& lineOf)
{
    const std::unique_ptr<PageGraphics> page = PageGraphics::open(look.title);
    if (!page) return {};
    PageFrame frame(*page, look.frame(breakLines));
    for (const TermRow& row : rows) {
        const QString first = lineOf(frame.items() + 1, row);
        frame.beginItem(first);
        frame.line(first, 1);
        if (writeIn) frame.line(kWriteIn, 1, kWriteInWrap);
    }
    return {frame.items(), frame.pages()};
}

}  // namespace

std::optional<QVector<TermRow>> vocabularyRows(Database& db)
{
    const auto words = bank::Vocabulary(db).list();
    if (!words) return unreadable(db);
    QVector<TermRow> rows;
    rows.reserve(words->size());
    for (const bank::VocabularyWord& w : *words) rows.push_back({w.word, w.definition});
    return rows;
}

std::optional<QVector<TermRow>> randomTermRows(Database& db, int count)
{
    return rowsOf(db, bank::Terms(db).random(count));
}

std::optional<QVector<TermRow>> glossaryRows(Database& db) { return rowsOf(db, bank::Terms(db).sortedByTerm()); }

PrintedCount printTermTest(const QVector<TermRow>& rows, const PrintLook& look, TermForm form, int breakLines)
{
    return printItems(rows, look, breakLines, true, [form](int n, const TermRow& row) {
        return form == TermForm::Test ? QString::number(n) + QStringLiteral(") ") + row.term
                                      : QString::number(n) + QStringLiteral(")  The Answer Is -->  ") + row.definition;
    });
}

PrintedCount printGlossary(const QVector<TermRow>& rows, const PrintLook& look, bool numbered)
{
    return printItems(rows, look, kGlossaryBreakLines, false, [numbered](int n, const TermRow& row) {
        return (numbered ? QString::number(n) + QStringLiteral(") ") : QString()) + row.term + QStringLiteral("  -  ") +
               row.definition;
    });
}

}  // namespace printcentre
