#include "frmcontents.h"

frmContents::frmContents() = default;
frmContents::~frmContents() = default;

void frmContents::Layout() { setDesignSize(800, 600); }
void frmContents::Event_Open() {}
void frmContents::Event_Resized() {}
void frmContents::Event_Resizing() {}
void frmContents::Event_Paint(QPainter&) {}
void frmContents::GetScore() {}
void frmContents::SaveLastScore() {}
