/*
 * Writes a model as an OBJ file with its MTL file, and an image as JPG or BMP, through QSaveFile,
 * so that a target changes only on commit. ecrireObjEtMtl passes the body on chunk by chunk and
 * scans each chunk for its highest colour code; the MTL text is built after the last chunk, once
 * that code is known. Failures end in raisonEchec, which makes the sentence put in erreur.
 */
#include "exportObj.h"

#include "messagesFichier.h"
#include "palette.h"

#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>

namespace {

// Materials the MTL file always defines: the palette's 19 colours twice.
constexpr int nombreMateriauxMinimal = 38;
// Number of entries of the palette: colour codes wrap within it.
constexpr int nombreCouleursPalette = 76;

// Must name materials as the "newmtl" lines of texteMtl do, or the codes found in the body would
// not match those defined.
const QString prefixeMateriau = QStringLiteral("usemtl couleur");

QString composante(int canal)
{
    // The number is written with a point whatever the locale, as the format requires: 204 gives
    // "0.8000".
    return QString::number(canal / 255.0, 'f', 4);
}

// The highest colour code named by the "usemtl couleurN" lines of a text,
// or -1.
int codeMaximalUtilise(const QString &texte)
{
    int maximal = -1;
    int position = texte.indexOf(prefixeMateriau);
    while (position >= 0) {
        const int debut = position + prefixeMateriau.size();
        int fin = debut;
        while (fin < texte.size() && texte.at(fin).isDigit())
            ++fin;
        bool ok = false;
        const int code = texte.mid(debut, fin - debut).toInt(&ok);
        // No digits after the prefix, or a number too large for an int, leaves ok false and the
        // line is passed over.
        if (ok)
            maximal = std::max(maximal, code);
        position = texte.indexOf(prefixeMateriau, fin);
    }
    return maximal;
}

QString raisonEchec(const QString &nom, const QString &cause)
{
    return messageEchec(QObject::tr("Le fichier %1 n'a pas pu être écrit"), nom, cause);
}

QString raisonEchec(const QString &nom, const QSaveFile &fichier)
{
    return raisonEchec(nom, causeEchecEcriture(nom, fichier));
}

bool ecrireTexte(QSaveFile &fichier, const QString &texte)
{
    const QByteArray octets = texte.toUtf8();
    // A failed write returns -1 and a partial one a smaller count, so both give false.
    return fichier.write(octets) == octets.size();
}

} // namespace

QString nomBaseObj(const QString &nomChoisi)
{
    if (nomChoisi.endsWith(QLatin1String(".obj"), Qt::CaseInsensitive))
        return nomChoisi.left(nomChoisi.size() - 4);
    return nomChoisi;
}

QString texteMtl(int codeMaximal)
{
    // Code -1 (no colour used) gives 38 materials, 50 gives 51, and 200 is held to 75 and gives
    // 76.
    const int nombre =
        std::max(nombreMateriauxMinimal, std::min(codeMaximal, nombreCouleursPalette - 1) + 1);
    QString texte;
    for (int i = 0; i < nombre; ++i) {
        const QColor c = couleurPalette(i);
        const QString rvb = composante(c.red()) + QLatin1Char(' ') + composante(c.green())
                            + QLatin1Char(' ') + composante(c.blue());
        texte += QLatin1String("newmtl couleur") + QString::number(i) + QLatin1Char('\n');
        texte += QLatin1String("Ka ") + rvb + QLatin1Char('\n');
        texte += QLatin1String("Kd ") + rvb + QLatin1Char('\n');
        texte += QLatin1String("Ks ") + rvb + QLatin1Char('\n');
        texte += QLatin1String("Ns 500\n\n");
    }
    return texte;
}

bool ecrireObjEtMtl(const QString &nomChoisi, const QString &nomModele,
                    const ecrivainCorpsObj &ecrireCorps, QString &erreur)
{
    const QString nomMtl = nomBaseObj(nomChoisi) + QLatin1String(".mtl");
    QSaveFile obj(nomChoisi);
    if (!obj.open(QIODevice::WriteOnly | QIODevice::Text)) {
        erreur = raisonEchec(nomChoisi, obj);
        return false;
    }
    int codeMaximal = -1;
    bool ecrit =
        ecrireTexte(obj, QLatin1Char('#') + nomModele + QLatin1Char('\n') + QLatin1String("mtllib ")
                             + QFileInfo(nomMtl).fileName() + QLatin1Char('\n'));
    // The body is skipped if the opening lines failed. Chunks must hold whole lines: "couleur12"
    // cut after the 1 would be counted as code 1.
    ecrit = ecrit && ecrireCorps([&](const QString &lignes) {
                codeMaximal = std::max(codeMaximal, codeMaximalUtilise(lignes));
                return ecrireTexte(obj, lignes);
            });
    if (!ecrit) {
        erreur = raisonEchec(nomChoisi, obj);
        obj.cancelWriting();
        return false;
    }
    // The MTL file is committed while the OBJ file is still pending, so a failure here can cancel
    // the OBJ file and leave the old one in place.
    QSaveFile mtl(nomMtl);
    if (!mtl.open(QIODevice::WriteOnly | QIODevice::Text)
        || !ecrireTexte(mtl, texteMtl(codeMaximal)) || !mtl.commit()) {
        erreur = raisonEchec(nomMtl, mtl);
        obj.cancelWriting();
        return false;
    }
    if (!obj.commit()) {
        erreur = raisonEchec(nomChoisi, obj);
        return false;
    }
    return true;
}

QString nomCapture(const QString &nomChoisi)
{
    // Only what follows the last dot counts: "vue.png" becomes "vue.png.jpg".
    const QString suffixe = QFileInfo(nomChoisi).suffix().toLower();
    if (suffixe == QLatin1String("jpg") || suffixe == QLatin1String("jpeg")
        || suffixe == QLatin1String("bmp"))
        return nomChoisi;
    return nomChoisi + QLatin1String(".jpg");
}

bool enregistrerCapture(const QImage &image, const QString &nomChoisi, QString &erreur)
{
    const QString nom = nomCapture(nomChoisi);
    // Tested on the completed name, which ends in one of the three suffixes, so whatever is not
    // BMP is JPEG.
    const bool bmp =
        QFileInfo(nom).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    // Checked before the file is opened, so an empty picture touches nothing on the disc.
    if (image.isNull()) {
        erreur = raisonEchec(nom, QObject::tr("la vue 3D n'a pas d'image"));
        return false;
    }
    QSaveFile fichier(nom);
    if (!fichier.open(QIODevice::WriteOnly)) {
        erreur = raisonEchec(nom, fichier);
        return false;
    }
    if (!image.save(&fichier, bmp ? "BMP" : "JPG", 100)) {
        erreur = raisonEchec(nom, QObject::tr("l'image n'a pas pu être codée"));
        fichier.cancelWriting();
        return false;
    }
    if (!fichier.commit()) {
        erreur = raisonEchec(nom, fichier);
        return false;
    }
    return true;
}
