#include "frmmain.h"

#include <QDateTime>

std::function<qint64()> frmMain::clockSeconds = [] { return QDateTime::currentSecsSinceEpoch(); };

frmMain::frmMain() = default;
frmMain::~frmMain() = default;

void frmMain::Event_Open() {}
void frmMain::Event_Close() {}
void frmMain::Event_Resized() {}
void frmMain::Event_Resizing() {}
void frmMain::Event_Paint(QPainter&) {}
bool frmMain::Event_MouseDown(int, int) { return false; }
