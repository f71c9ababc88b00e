#ifndef LOCALEFRANCAISE_H
#define LOCALEFRANCAISE_H

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>

// Puts the program's locale and the C library's locale on French (decimal
// comma) for its lifetime. When no French C locale is installed it compiles
// one into a temporary folder with localedef, as far as the machine allows.
class localeFrancaise
{
public:
    localeFrancaise()
        : localeQtAvant(QLocale()),
          localeCAvant(std::setlocale(LC_ALL, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        actif = essayerLocalesC() || (preparerLocaleCompilee() && essayerLocalesC());
    }

    ~localeFrancaise()
    {
        std::setlocale(LC_ALL, localeCAvant.constData());
        qunsetenv("LOCPATH");
        QLocale::setDefault(localeQtAvant);
    }

    localeFrancaise(const localeFrancaise &) = delete;
    localeFrancaise &operator=(const localeFrancaise &) = delete;

    bool localeCActive() const { return actif; }

private:
    static bool essayerLocalesC()
    {
        for (const char *nom : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "French_France.1252"})
            if (std::setlocale(LC_ALL, nom))
                return true;
        return false;
    }

    static bool preparerLocaleCompilee()
    {
        static QTemporaryDir dossier;
        static const bool compilee =
            dossier.isValid()
            && QProcess::execute(QStringLiteral("localedef"),
                                 {QStringLiteral("-i"), QStringLiteral("fr_FR"),
                                  QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                  dossier.filePath(QStringLiteral("fr_FR.UTF-8"))})
                   >= 0;
        if (compilee)
            qputenv("LOCPATH", QFile::encodeName(dossier.path()));
        return compilee;
    }

    QLocale localeQtAvant;
    QByteArray localeCAvant;
    bool actif = false;
};

#endif
