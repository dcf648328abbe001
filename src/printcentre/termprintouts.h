// The terminology printouts: the custom vocabulary tests (table Vocab), the
// random terminology tests (table Terms), each plain or in its jeopardy form,
// and the glossary of every term.
#pragma once

#include "bank/terms.h"
#include "printcentre/printlook.h"

#include <QVector>
#include <optional>

namespace printcentre {

// A term of the library or a word of the vocabulary test, with its definition.
using TermRow = bank::Term;

// The rows of each printout; nothing, after telling the user, when the
// table cannot be read.
std::optional<QVector<TermRow>> vocabularyRows(Database& db);
std::optional<QVector<TermRow>> randomTermRows(Database& db, int count);
std::optional<QVector<TermRow>> glossaryRows(Database& db);

// A term too long to print is printed shortened, as Ui::elided shortens
// it; a definition is printed whole.
enum class TermForm {
    Test,      // "1) term", a line to write the definition on
    Jeopardy,  // "1)  The Answer Is -->  definition", a line for the term
};

// Where a printout ended: its last item and page (0 when nothing printed).
struct PrintedCount {
    int items = 0;
    int pages = 0;
};

// Each shows the printer dialog and prints nothing when it is cancelled.
// `breakLines`: the lines kept free below an item's first line.
PrintedCount printTermTest(const QVector<TermRow>& rows, const PrintLook& look, TermForm form, int breakLines);
PrintedCount printGlossary(const QVector<TermRow>& rows, const PrintLook& look, bool numbered);

}  // namespace printcentre
