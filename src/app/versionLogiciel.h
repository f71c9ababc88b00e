#ifndef VERSIONLOGICIEL_H
#define VERSIONLOGICIEL_H

#include <QString>

// The program's version, year.month.day with two digits each: shown in the
// about window and written into project files and reports.
QString versionLogiciel();

#endif
