#include "bank/banktables.h"

#include "bank/columns.h"

#include <QSet>

namespace bank {

const QList<NeededTable>& neededTables()
{
    // A function-local static, built by the lambda on the first call and returned by reference
    // after that.
    static const QList<NeededTable> tables = [] {
        // The whole bank's select names every column of Questions.
        QStringList questions{columns::kId};
        for (const QuestionColumn& c : kQuestionColumns) questions << c.name;
        // Three more columns of Questions follow the shared question columns.
        questions << QStringLiteral("picbox") << QStringLiteral("Photo") << QStringLiteral("D_Strip1");
        // A saved session's rows: the copied question columns, the session's own, and the
        // columns an answer or an update writes while the session is loaded.
        QStringList clone{columns::kId};
        for (const QuestionColumn& c : kQuestionColumns) clone << c.name;
        clone << QStringLiteral("Date") << QStringLiteral("Time") << QStringLiteral("Right") << QStringLiteral("Wrong")
              << QStringLiteral("Score") << QStringLiteral("Bookmark") << QStringLiteral("MarkLast");
        return QList<NeededTable>{
            {columns::kQuestionsTable, questions},
            {QStringLiteral("Chapters"), {QStringLiteral("ID"), QStringLiteral("Chapter"), QStringLiteral("Line")}},
            {QStringLiteral("Mark"), {QStringLiteral("ID"), QStringLiteral("Key"), QStringLiteral("XX")}},
            {QStringLiteral("Recall"), {QStringLiteral("ID"), QStringLiteral("Count")}},
            {QStringLiteral("Clone"), clone},
            {QStringLiteral("Settings1"),
             {QStringLiteral("ID"), QStringLiteral("fontmain"), QStringLiteral("fontbold"), QStringLiteral("fontItal"),
              QStringLiteral("fontColor"), QStringLiteral("backcolor"), QStringLiteral("balloon"), QStringLiteral("skin"),
              QStringLiteral("state"), QStringLiteral("Correct"), QStringLiteral("Incorrect"), QStringLiteral("Score"),
              QStringLiteral("Count"), QStringLiteral("Total"), QStringLiteral("Chapter"), QStringLiteral("Date1"),
              QStringLiteral("Time1"), QStringLiteral("User"), QStringLiteral("First")}},
            {QStringLiteral("Terms"), {QStringLiteral("ID"), QStringLiteral("terms"), QStringLiteral("def"), QStringLiteral("chapter")}},
            {QStringLiteral("Vocab"), {QStringLiteral("ID"), QStringLiteral("Terms"), QStringLiteral("Def"), QStringLiteral("Extra")}},
        };
    }();
    return tables;
}

TableFit checkNeededTables(Database& db, QString* lacking)
{
    for (const NeededTable& table : neededTables()) {
        // The names are the program's own; PRAGMA takes no parameter for them.
        RecordSetPtr info = db.SQLSelect(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table.name));
        if (!info) return TableFit::Unreadable;
        QSet<QString> have;
        for (info->MoveFirst(); !info->eof(); info->MoveNext()) have.insert(info->field(QStringLiteral("name")).toLower());
        // table_info yields no rows for a table that does not exist, so an empty set means the
        // table itself is lacking, reported by its name alone.
        if (have.isEmpty()) {
            if (lacking) *lacking = table.name;
            return TableFit::Lacking;
        }
        for (const QString& column : table.columns)
            if (!have.contains(column.toLower())) {
                // For example, a Mark table without XX is reported as "Mark.XX", with the column
                // spelled as in the list above.
                if (lacking) *lacking = table.name + QLatin1Char('.') + column;
                return TableFit::Lacking;
            }
    }
    return TableFit::Fits;
}

}  // namespace bank
