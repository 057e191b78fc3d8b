/*
 * Returns the version text the build defines as DAUBRIX_VERSION.
 */
#include "app/ProgramVersion.h"

QString ProgramVersion()
{
    return QStringLiteral(DAUBRIX_VERSION);
}
