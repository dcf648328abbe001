#pragma once

// Starts the program: the application object, its menu bar and the splash
// window; returns the exit status.
int runProgram(int argc, char** argv);
