#include "traductionBoites.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installerTraductionBoites()
{
    // Lives as long as the program, as the application keeps a pointer to it.
    static QTranslator traduction;
    if (!traduction.isEmpty())
        return true;
    if (!traduction.load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduction);
}
