// A window's label colour schemes: one colour for a fixed set of labels
// (white, black or grey), or the mixed scheme, in which each label has its
// own of white and black. The window names its labels; a scheme changes
// nothing but their text colour.
#pragma once

#include "appearance/skins.h"

#include <QList>

class Label;

namespace appearance {

class LabelScheme {
public:
    struct Entry {
        Label* label;
        bool whiteWhenMixed;
    };
    explicit LabelScheme(QList<Entry> labels) : labels_(std::move(labels)) {}

    void apply(Skins::Scheme scheme) const;

private:
    QList<Entry> labels_;
};

}  // namespace appearance

namespace appearance {

// Calls the window's method of the scheme (CallWhite, CallBlack, CallGray
// or CallMixColors).
template <class W>
void callScheme(W& w, Skins::Scheme scheme)
{
    switch (scheme) {
    case Skins::Scheme::White: w.CallWhite(); break;
    case Skins::Scheme::Black: w.CallBlack(); break;
    case Skins::Scheme::Gray: w.CallGray(); break;
    case Skins::Scheme::Mix: w.CallMixColors(); break;
    }
}

}  // namespace appearance
