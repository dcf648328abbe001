// The program's own pictures, each read from the resources folder on its
// first use and kept for the rest of the run. Every accessor hands out the
// same object on every call, so pictures can be compared by identity.
#pragma once

#include "platform/controls.h"

#include <QString>
#include <QStringList>

namespace Pictures {
using Accessor = Picture (*)();

Picture sunset();
Picture beach1();
Picture Bluff();
Picture Cherry();
Picture Beach3();
Picture Beach22();
Picture Beach4();
Picture Dune2();
Picture Gray();
Picture Apple2();
Picture White();
Picture Quillfen11();
Picture Quillfen13();
Picture Dune3();
Picture beach1C();
Picture Beach3c();
Picture Beach22c();
Picture Beach4c();
Picture Apple2c();
Picture Dune3c();
Picture Bluffc();
Picture Grayc();
Picture Cherryc();
Picture Whitec();
Picture sunsetc();
Picture Bluff_med();
Picture radOn();
Picture radOff();
Picture lighthouseTerms2();
Picture Terminology();
Picture Fire();
Picture FireC();
Picture vocabulary();
Picture breakers();
Picture BreakersC();
Picture QuillfenNitec();
Picture QuillfenNite();
Picture back1();
Picture Plasma();
Picture Beach5();
Picture Plasmac();
Picture bluec();
Picture Beach5c();
Picture QVR5Ombrel();
Picture AboutQVR5();

// Begins reading the file of `picture` (one of the accessors above) on a
// thread of its own, from any thread; the picture's first use takes the image
// read and only makes the pixmap. A picture read ahead or made already is not
// read again.
void readAhead(Accessor picture);
}  // namespace Pictures
