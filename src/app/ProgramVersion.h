#pragma once

#include <QString>

// The program's version, from the one number the build is given ("1.01"): shown by
// --version and the About box, and carried by the installable package.
QString ProgramVersion();
