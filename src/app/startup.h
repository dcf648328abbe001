#pragma once

// Starts the program: the application object, its menu bar and the splash
// window; returns the exit status.
int runProgram(int argc, char** argv);

// Makes the interface font the application's font. The windows were drawn for
// a Helvetica-metric font at 12 pixels (the layouts' unit), so their captions
// fit their rectangles only in such a font: the first of Liberation Sans and
// its metric twins that is installed. Call once the application object exists;
// the tests' application does the same.
void useInterfaceFont();

// Tells the lower layers which window classes they open and ask
// (shell/windows.h); the program and the tests' application call it once.
void connectWindows();
