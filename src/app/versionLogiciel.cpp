/*
 * Returns the version as a fixed literal, with nothing computed.
 */
#include "versionLogiciel.h"

QString versionLogiciel()
{
    return QStringLiteral("15.03.05");
}
