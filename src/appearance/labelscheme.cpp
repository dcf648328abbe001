/*
 * Sets each listed label's text colour for a scheme: one shared colour for White, Black or Gray,
 * or under Mix each entry's own white or black.
 */
#include "labelscheme.h"

#include "platform/controls.h"

namespace appearance {

void LabelScheme::apply(Skins::Scheme scheme) const
{
    static const QColor white(255, 255, 255), black(0, 0, 0), grey(120, 125, 129);
    for (const Entry& e : labels_) {
        // An entry with a null label gets no colour.
        if (!e.label) continue;
        switch (scheme) {
        case Skins::Scheme::White: e.label->setTextColor(white); break;
        case Skins::Scheme::Black: e.label->setTextColor(black); break;
        case Skins::Scheme::Gray: e.label->setTextColor(grey); break;
        case Skins::Scheme::Mix: e.label->setTextColor(e.whiteWhenMixed ? white : black); break;
        }
    }
}

}  // namespace appearance
