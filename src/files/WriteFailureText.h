#pragma once

#include <QString>

// What the user is told when a file the program writes whole could not be written. It is
// spelled here, in the lowest folder, because the palette windows, which sit below the
// drawing's layers, say it as well as the picture, print and movie commands.
inline const QString kErrorWritingFileText = QStringLiteral("Error writing file");
