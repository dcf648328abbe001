// The rows of a list painted in the colours of a skin: every row, and the
// empty room below the last one, in the skin's colour for other rows, the
// selected row in its colour for the selected row, the text in the skin's
// text colour. The list's own background and selection highlight are never
// painted. A skin without list colours fills nothing, and a name that is no
// skin keeps the platform's text colour.
#pragma once

#include <QString>
#include <functional>

class ListBox;

namespace appearance {

// Paints `list` from now on in the colours of the skin that `skinName`
// names at each paint.
void paintInSkinColours(ListBox* list, std::function<QString()> skinName);

}  // namespace appearance
