/*
 * Puts file failures into French and keeps names, signs and units from being split at a line's
 * end. The two functions causeEchecEcriture and causeEchecLecture look at the path first, then
 * match the device's error text against a table of system errors, and last fall back on the
 * device's kind of error, so that there is always a cause to give. messageEchec joins such a cause
 * to the quoted name. The file system is read at the time of the call, so ask for the cause right
 * after the failure.
 */
#include "messagesFichier.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>

#include <cerrno>

namespace {

// The system errors a user can meet while saving or opening, with their
// French words.
struct erreurSysteme
{
    // An errno value; the words beside it are the untranslated source text, passed through tr()
    // when used.
    int code;
    const char *cause;
};

// QT_TRANSLATE_NOOP only marks the words for translation, and its "QObject" context must stay the
// one that QObject::tr looks in. The first match wins if two codes share a system text.
const erreurSysteme erreursSysteme[] = {
    {ENOENT, QT_TRANSLATE_NOOP("QObject", "un dossier du chemin n'existe pas")},
    {EACCES, QT_TRANSLATE_NOOP("QObject", "accès refusé")},
    {EPERM, QT_TRANSLATE_NOOP("QObject", "accès refusé")},
    {ENOSPC, QT_TRANSLATE_NOOP("QObject", "le disque est plein")},
    {EDQUOT, QT_TRANSLATE_NOOP("QObject", "le quota du disque est atteint")},
    {EFBIG, QT_TRANSLATE_NOOP("QObject", "le fichier est trop grand pour ce disque")},
    {EROFS, QT_TRANSLATE_NOOP("QObject", "le disque est en lecture seule")},
    {EISDIR, QT_TRANSLATE_NOOP("QObject", "c'est un dossier, pas un fichier")},
    {ENOTDIR, QT_TRANSLATE_NOOP("QObject", "un élément du chemin n'est pas un dossier")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("QObject", "le nom du fichier est trop long")},
    {EIO, QT_TRANSLATE_NOOP("QObject", "le disque ne répond pas (erreur d'entrée-sortie)")},
    {EBUSY, QT_TRANSLATE_NOOP("QObject", "le fichier est occupé par un autre programme")},
    {ETXTBSY, QT_TRANSLATE_NOOP("QObject", "le fichier est occupé par un autre programme")},
    {EMFILE, QT_TRANSLATE_NOOP("QObject", "trop de fichiers sont ouverts")},
    {ENFILE, QT_TRANSLATE_NOOP("QObject", "trop de fichiers sont ouverts")},
    {ENXIO, QT_TRANSLATE_NOOP("QObject", "le disque n'est pas disponible")},
    {ENODEV, QT_TRANSLATE_NOOP("QObject", "le disque n'est pas disponible")},
};

// What the file system says of the file's place before any device error:
// its folder missing or not a folder, or a folder where the file should be.
QString causeDuChemin(const QString &nom)
{
    if (nom.isEmpty())
        return QObject::tr("aucun nom de fichier n'a été donné");
    const QFileInfo info(nom);
    // absolutePath() resolves a relative name against the current folder, so a bare file name is
    // checked there.
    const QFileInfo dossier(info.absolutePath());
    // Existence comes before the kind: a path that exists but is no folder gets its own words
    // below.
    if (!dossier.exists())
        return QObject::tr("le dossier %1 n'existe pas")
            .arg(nomEntreGuillemets(dossier.filePath()));
    if (!dossier.isDir())
        return QObject::tr("%1 n'est pas un dossier").arg(nomEntreGuillemets(dossier.filePath()));
    if (info.isDir())
        return QObject::tr("c'est un dossier, pas un fichier");
    return QString();
}

// The device's error in French when its system text is unknown.
QString causeDuGenre(QFileDevice::FileError genre, bool ecriture)
{
    switch (genre) {
    case QFileDevice::ResourceError:
        return QObject::tr("le disque est plein ou le système manque de ressources");
    case QFileDevice::PermissionsError:
        return QObject::tr("accès refusé");
    case QFileDevice::RenameError:
        return QObject::tr("le nouveau fichier n'a pas pu remplacer l'ancien");
    case QFileDevice::OpenError:
        return ecriture ? QObject::tr("le fichier n'a pas pu être créé")
                        : QObject::tr("le fichier n'a pas pu être ouvert");
    case QFileDevice::ReadError:
        return QObject::tr("la lecture du disque a échoué");
    case QFileDevice::WriteError:
        return QObject::tr("l'écriture sur le disque a échoué");
    default:
        return ecriture ? QObject::tr("le système a refusé l'écriture")
                        : QObject::tr("le système a refusé la lecture");
    }
}

// The known system error whose toolkit text is `texteSysteme`, or null.
const erreurSysteme *erreurDuTexte(const QString &texteSysteme)
{
    if (texteSysteme.isEmpty())
        return nullptr;
    // QFileDevice gives its error as a text and a broad kind, not as an errno, so each code's
    // toolkit text is compared with it. The pointer returned leads into the static table and stays
    // valid.
    for (const erreurSysteme &e : erreursSysteme)
        if (texteSysteme == qt_error_string(e.code))
            return &e;
    return nullptr;
}

bool accesRefuse(const erreurSysteme *e)
{
    // A null pointer, meaning an unknown error, counts as not refused.
    return e && (e->code == EACCES || e->code == EPERM);
}

} // namespace

QString nomEntier(const QString &nom)
{
    // A word joiner between every two characters (never inside a
    // surrogate pair): a line may otherwise break after a slash or a
    // hyphen, before an opening bracket ...
    const QChar joint(0x2060);
    // For display only: the added characters make the result useless as a path. "a/b" becomes five
    // characters, with a joiner on each side of the slash.
    QString resultat;
    resultat.reserve(2 * nom.size());
    for (int i = 0; i < nom.size(); ++i) {
        if (i > 0 && !nom.at(i).isLowSurrogate())
            resultat += joint;
        resultat += nom.at(i) == QLatin1Char(' ') ? QChar(QChar::Nbsp) : nom.at(i);
    }
    return resultat;
}

QString nomEntreGuillemets(const QString &nom)
{
    return QStringLiteral("«\u00A0") + nomEntier(QDir::toNativeSeparators(nom))
           + QStringLiteral("\u00A0»");
}

QString espacesInsecables(const QString &texte)
{
    QString resultat = texte;
    // Read as UTF-8 because the closing quote takes two bytes there.
    for (const char *signe : {":", ";", "!", "?", "\u00BB"})
        resultat.replace(QLatin1Char(' ') + QString::fromUtf8(signe),
                         QChar(QChar::Nbsp) + QString::fromUtf8(signe));
    // A number and its unit: metres and their parts, areas and volumes,
    // degrees, per cent and kilobytes.
    static const QRegularExpression unite(
        QStringLiteral("(\\d) ((?:mm|cm|m2|m3|m²|m³|m|°|%|Ko)(?![\\w²³]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The lookahead wants no word character after the unit: "40 cm" is joined, while "3 mètres"
    // keeps its plain blank. That relies on the Unicode option, without which "è" would not count
    // as a word character and the "m" would match.
    resultat.replace(unite, QStringLiteral("\\1\u00A0\\2"));
    return resultat.replace(QStringLiteral("\u00AB "), QStringLiteral("\u00AB\u00A0"));
}

QString messageEchec(const QString &phrase, const QString &nom, const QString &cause)
{
    // The cause is appended after arg() has run, so a "%1" inside it stays as it is. It must come
    // without a full stop, as one is added here.
    return espacesInsecables(phrase.arg(nomEntreGuillemets(nom)) + QStringLiteral(" : ") + cause
                             + QLatin1Char('.'));
}

QString causeErreurSysteme(const QString &texteSysteme)
{
    const erreurSysteme *e = erreurDuTexte(texteSysteme);
    return e ? QObject::tr(e->cause) : QString();
}

QString causeEchecEcriture(const QString &nom, const QFileDevice &fichier)
{
    // The state of the path comes first, as it names the faulty folder where a device error would
    // be vaguer.
    const QString chemin = causeDuChemin(nom);
    if (!chemin.isEmpty())
        return chemin;
    const QFileInfo info(nom);
    // The save file refuses to replace a file that may not be written.
    if (info.exists() && !info.isWritable())
        return QObject::tr("accès refusé : le fichier existant est protégé en écriture");
    const erreurSysteme *e = erreurDuTexte(fichier.errorString());
    // An existing file is known to be writable by now, so the refusal is put down to the folder,
    // where QSaveFile has to create its temporary file.
    if (accesRefuse(e))
        return QObject::tr("accès refusé : vous n'avez pas le droit d'écrire dans le dossier %1")
            .arg(nomEntreGuillemets(info.absolutePath()));
    return e ? QObject::tr(e->cause) : causeDuGenre(fichier.error(), true);
}

QString causeEchecLecture(const QString &nom, const QFileDevice &fichier)
{
    const QFileInfo info(nom);
    // causeDuChemin says nothing of a missing file, which is normal when writing, so reading tests
    // for it here. An empty name is left to causeDuChemin.
    if (!nom.isEmpty() && !info.exists() && QFileInfo(info.absolutePath()).isDir())
        return QObject::tr("le fichier n'existe pas");
    const QString chemin = causeDuChemin(nom);
    if (!chemin.isEmpty())
        return chemin;
    const erreurSysteme *e = erreurDuTexte(fichier.errorString());
    // The permission test also catches a refusal whose system text is not in the table.
    if (accesRefuse(e) || (info.exists() && !info.isReadable()))
        return QObject::tr("accès refusé : vous n'avez pas le droit de lire ce fichier");
    return e ? QObject::tr(e->cause) : causeDuGenre(fichier.error(), false);
}
