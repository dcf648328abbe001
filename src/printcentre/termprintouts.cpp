#include "printcentre/termprintouts.h"

#include "bank/words.h"
#include "platform/ui.h"

namespace printcentre {

using printing::PageFrame;

namespace {

// The line the student writes on: 75 underscores and a blank, wrapped wider
// than the body.
const QString kWriteIn = QString(75, QLatin1Char('_')) + QLatin1Char(' ');
constexpr int kWriteInWrap = 504;
constexpr int kGlossaryBreakLines = 5;

// The rows read, or nothing after telling the user they could not be.
std::optional<QVector<TermRow>> readOrTell(Database& db, std::optional<QVector<TermRow>> rows)
{
    if (!rows)
        Ui::message(QStringLiteral("The terminology could not be read from the question bank.") + bank::kLineBreak +
                    db.ErrorMessage());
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

std::optional<QVector<TermRow>> vocabularyRows(Database& db) { return readOrTell(db, bank::Vocab(db).list()); }

std::optional<QVector<TermRow>> randomTermRows(Database& db, int count)
{
    return readOrTell(db, bank::Terms(db).random(count));
}

std::optional<QVector<TermRow>> glossaryRows(Database& db) { return readOrTell(db, bank::Terms(db).sortedByTerm()); }

PrintedCount printTermTest(const QVector<TermRow>& rows, const PrintLook& look, TermForm form, int breakLines)
{
    return printItems(rows, look, breakLines, true, [form](int n, const TermRow& row) {
        return form == TermForm::Test ? QString::number(n) + QStringLiteral(") ") + Ui::elided(row.term)
                                      : QString::number(n) + QStringLiteral(")  The Answer Is -->  ") + row.definition;
    });
}

PrintedCount printGlossary(const QVector<TermRow>& rows, const PrintLook& look, bool numbered)
{
    return printItems(rows, look, kGlossaryBreakLines, false, [numbered](int n, const TermRow& row) {
        return (numbered ? QString::number(n) + QStringLiteral(") ") : QString()) + Ui::elided(row.term) + QStringLiteral("  -  ") +
               row.definition;
    });
}

}  // namespace printcentre
