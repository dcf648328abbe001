/*
 * Sorts word texts and finds a list row by its text, for both term windows.
 */
#include "terms/wordlists.h"

#include "platform/controls.h"

#include <QCollator>
#include <algorithm>

namespace terms {

QStringList sortedWords(const QVector<bank::Term>& words)
{
    QStringList texts;
    texts.reserve(words.size());
    for (const bank::Term& w : words) texts << w.term;
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps words that collate as equal, such as "apple" and "Apple", in the order the
    // store gave them.
    std::stable_sort(texts.begin(), texts.end(), [&order](const QString& a, const QString& b) { return order(a, b); });
    return texts;
}

int rowShowing(const ListBox* list, const QString& text)
{
    // The selected row is checked first, so among duplicate texts the one the user picked is
    // returned.
    if (list->listIndex() >= 0 && list->text() == text) return list->listIndex();
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->cell(row, 0) == text) return row;
    return -1;
}

}  // namespace terms
