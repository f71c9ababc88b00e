/*
 * Renders eight guide pictures to PNG files below an output folder, taken from the first argument
 * or from DOSSIER_IMAGES, and reports each written path with its pixel size.
 */
#include "dessinsGuideVoute.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <functional>

namespace {

struct Image
{
    const char *chemin; // relative to the output folder
    std::function<QImage()> dessiner;
};

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed encoding or
// a full disk leaves the previous picture as it was.
bool enregistrer(const QImage &image, const QString &chemin)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&fichier, "PNG")) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString dossier =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(DOSSIER_IMAGES);

    const Image images[] = {
        {"vna/vnaAngleTracage.png", dessinerGuideAngleTracage},
        {"vna/vnaAngleCoupe.png", dessinerGuideAngleCoupe},
        {"vna/vnaArriveeSabliere.png", dessinerGuideArriveeSabliere},
        {"vna/vnaFixationSabliere.png", dessinerGuideFixationSabliere},
        {"vna/vnaRives.png", dessinerGuideRives},
        {"vna/vnaFixationFaitiere.png", dessinerGuideFixationFaitiere},
        {"vna/vnaArriveeFaitiere.png", dessinerGuideArriveeFaitiere},
        {"vna/vnaAssemblage.png", dessinerGuideAssemblage},
    };

    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    int echecs = 0;
    for (const Image &image : images) {
        const QString chemin = QDir(dossier).filePath(QString::fromLatin1(image.chemin));
        // QSaveFile does not create folders. The result is not tested here, since a missing folder
        // makes the open in enregistrer fail.
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        const QImage dessin = image.dessiner();
        if (enregistrer(dessin, chemin)) {
            sortie << chemin << " " << dessin.width() << "x" << dessin.height() << "\n";
        } else {
            erreurs << "Impossible d'écrire " << chemin << "\n";
            // A failure does not stop the loop: the other pictures are still written, and the exit
            // code becomes 1.
            ++echecs;
        }
    }
    return echecs == 0 ? 0 : 1;
}
