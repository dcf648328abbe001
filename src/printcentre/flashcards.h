// Flash cards of the main test window's question set: side 1 the questions,
// side 2 the text of each correct choice, four cards to a sheet at the same
// places on both sides, and the spoken directions for turning the sheets.
#pragma once

#include "printcentre/printlook.h"

#include <QStringList>

class StudyHost;

namespace printcentre {

struct CardSlot {
    int x, y;
};
// The four places on a sheet, top to bottom; each card wraps at kCardWidth.
inline constexpr CardSlot kCardSlots[] = {{150, 75}, {150, 250}, {150, 425}, {150, 600}};
inline constexpr int kCardWidth = 288;

enum class CardSide { Questions = 1, Answers = 2 };

// Shows the printer dialog and prints one side (nothing when it is
// cancelled); the host then shows the first question of its set. A question
// whose answer names no choice gets an empty back, in its place all the same.
void printFlashCards(StudyHost& host, const PrintLook& look, CardSide side);

// The five directions for printing both sides, in the order they are spoken.
QStringList flashCardDirections();

}  // namespace printcentre
