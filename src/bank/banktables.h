// The tables of the bank and the columns of each that the program's
// statements name: a file that lacks one of them is no question bank this
// program can use (its statements would fail on the missing column, each in
// its own way, long after the opening), so the opening refuses it as it
// refuses a file without one of the tables. Columns a bank carries but the
// program never names (Questions' are all named by the whole bank's select;
// Clone's picbox, Page, Clone, Total and D_Strip1; Settings1's Images and
// Call) are not asked for. Names compare ignoring letter case, as SQLite's.
#pragma once

#include "platform/database.h"

#include <QStringList>

namespace bank {

struct NeededTable {
    QString name;
    QStringList columns;
};
const QList<NeededTable>& neededTables();

// How the bank's tables fit the program: all there with their columns, one
// lacking (a table, or a column of one), or the schema could not be read
// (a lock held too long: wasBusy() tells).
enum class TableFit { Fits, Lacking, Unreadable };
// `lacking`: the first table or column found missing, as "Table" or "Table.Column".
TableFit checkNeededTables(Database& db, QString* lacking = nullptr);

}  // namespace bank
