/*
 * Draws a fixed table of pictures into a folder, or writes a Qt resource list naming those same
 * pictures. One table in main pairs a relative path with a drawing function and serves both modes,
 * so the list and the drawn files stay in step. In drawing mode each entry is painted, saved
 * through a temporary file and reported; in list mode the paths alone are used and no drawing
 * function is called. The exit code is 0 on success, 1 when something could not be written and 2
 * for a missing list file name.
 */
#include "dessins.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <iterator>
#include <memory>

namespace {

// One entry of the picture table. The drawing is held as a callable, so the table can be built and
// walked without painting anything. The suffix of chemin also decides the file format, see
// enregistrer.
struct Image
{
    const char *chemin; // relative to the output folder
    std::function<QImage()> dessiner;
};

// QSaveFile writes to a temporary file and replaces the target in commit(), so a failure at any
// step leaves an earlier picture at this path untouched. A null image fails in save() and returns
// false too.
bool enregistrer(const QImage &image, const QString &chemin)
{
    // The test is case-sensitive and knows this one spelling: a path ending in ".JPG" or ".jpeg"
    // would be written as PNG data.
    const bool jpeg = chemin.endsWith(QLatin1String(".jpg"));
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    // JPEG has no alpha channel, so the image is first brought to an opaque format; PNG keeps its
    // transparency. In the save below, 92 is the JPEG quality and -1 asks for the default PNG
    // settings.
    const QImage aEcrire = jpeg ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!aEcrire.save(&fichier, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

// The resource list that embeds every picture, under its path without the
// suffix ("images/vna/vnaAngleBeta"), from the pictures in dossierImages.
bool ecrireListeRessources(const Image *debut, const Image *fin, const QString &dossierImages,
                           const QString &chemin)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    QTextStream liste(&fichier);
    // Set before the first write, because the codec applies to text as it is encoded; folder names
    // may hold accented letters.
    liste.setCodec("UTF-8");
    liste << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Image *image = debut; image != fin; ++image) {
        const QString relatif = QString::fromLatin1(image->chemin);
        // Two entries that differ only in suffix would get the same alias, so base names must be
        // unique within a subfolder. A path without a dot would be kept whole, since left(-1)
        // returns the full string.
        const QString alias =
            QStringLiteral("images/") + relatif.left(relatif.lastIndexOf(QLatin1Char('.')));
        // rcc resolves relative names against the folder of the .qrc file; absolute paths let the
        // list be written anywhere.
        liste << "    <file alias=\"" << alias << "\">"
              << QDir::cleanPath(QDir(dossierImages).absoluteFilePath(relatif)) << "</file>\n";
    }
    liste << "</qresource>\n</RCC>\n";
    // The stream has its own buffer. It must be emptied into the file before commit(), or the end
    // of the list would be missing. If the status is bad, commit() is skipped and the temporary
    // file is dropped.
    liste.flush();
    return liste.status() == QTextStream::Ok && fichier.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    // "--liste <file.qrc> [images folder]" writes the resource list, drawing
    // nothing; otherwise every picture is drawn into the folder.
    QStringList arguments;
    // Collected by hand because list mode creates no application object, and before
    // QGuiApplication can remove the options it recognises from argv.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The option is recognised in first position only; elsewhere it is taken as an ordinary
    // argument.
    const bool liste = !arguments.isEmpty() && arguments.first() == QLatin1String("--liste");
    if (liste)
        arguments.removeFirst();
    if (liste && arguments.isEmpty()) {
        QTextStream(stderr)
            << "Usage : dessiner_images --liste <fichier.qrc> [dossier des images]\n";
        return 2;
    }
    // takeFirst() removes the list name, so the next argument is the folder in both modes. With
    // "--liste a.qrc out", sortieListe is "a.qrc" and dossier is "out"; with "out" alone, dossier
    // is "out".
    const QString sortieListe = liste ? arguments.takeFirst() : QString();
    const QString dossier =
        !arguments.isEmpty() ? arguments.first() : QStringLiteral(DOSSIER_IMAGES);

    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared outside the condition so that the application outlives the drawing of fonts and
    // images below. The platform variable has to be set before this construction, which loads the
    // platform plugin.
    std::unique_ptr<QGuiApplication> application;
    if (!liste)
        application = std::make_unique<QGuiApplication>(argc, argv);

    // A new picture needs just one entry here to be both drawn and listed. The lambdas capture
    // nothing and run when the loop below calls them.
    const Image images[] = {
        {"vna/vnaDroitdeFace.png", [] { return dessinerVouteChevronDeFace(false); }},
        {"vna/vnaGauchedeFace.png", [] { return dessinerVouteChevronDeFace(true); }},
        {"vna/vnaDroitCoupeBas.png",
         [] { return dessinerVouteChevronTronque(CoupeChevronTronque::DroitBas); }},
        {"vna/vnaDroitCoupeHaut.png",
         [] { return dessinerVouteChevronTronque(CoupeChevronTronque::DroitHaut); }},
        {"vna/vnaGaucheCoupeBas.png",
         [] { return dessinerVouteChevronTronque(CoupeChevronTronque::GaucheBas); }},
        {"vna/vnaGaucheCoupeHaut.png",
         [] { return dessinerVouteChevronTronque(CoupeChevronTronque::GaucheHaut); }},
        {"vna/vnaCoupeDeuxBouts.png",
         [] { return dessinerVouteChevronTronque(CoupeChevronTronque::DeuxBouts); }},
        {"vna/vnaAngleBeta.png", [] { return dessinerVouteAngleBeta(); }},
        {"vna/vnaDecalage.png", [] { return dessinerVouteDecalageNoeud(); }},
        {"vna/vnaAngleTracage.png", [] { return dessinerGuideAngleTracage(); }},
        {"vna/vnaAngleCoupe.png", [] { return dessinerGuideAngleCoupe(); }},
        {"vna/vnaArriveeSabliere.png", [] { return dessinerGuideArriveeSabliere(); }},
        {"vna/vnaFixationSabliere.png", [] { return dessinerGuideFixationSabliere(); }},
        {"vna/vnaRives.png", [] { return dessinerGuideRives(); }},
        {"vna/vnaFixationFaitiere.png", [] { return dessinerGuideFixationFaitiere(); }},
        {"vna/vnaArriveeFaitiere.png", [] { return dessinerGuideArriveeFaitiere(); }},
        {"vna/vnaAssemblage.png", [] { return dessinerGuideAssemblage(); }},
        {"dna/dnaDroitdeFace.png", [] { return dessinerDomeChevronDeFace(false); }},
        {"dna/dnaGauchedeFace.png", [] { return dessinerDomeChevronDeFace(true); }},
        {"dna/dnaDroitdeFacePliA.png",
         [] { return dessinerDomeChevronDeFace(false, true, false); }},
        {"dna/dnaDroitdeFacePliD.png",
         [] { return dessinerDomeChevronDeFace(false, false, true); }},
        {"dna/dnaDroitdeFacePlis.png", [] { return dessinerDomeChevronDeFace(false, true, true); }},
        {"dna/dnaGauchedeFacePliA.png",
         [] { return dessinerDomeChevronDeFace(true, true, false); }},
        {"dna/dnaGauchedeFacePliD.png",
         [] { return dessinerDomeChevronDeFace(true, false, true); }},
        {"dna/dnaGauchedeFacePlis.png", [] { return dessinerDomeChevronDeFace(true, true, true); }},
        {"dna/dnaSabliere.png", [] { return dessinerDomeSabliere(); }},
        {"zome/zomLosange.png", [] { return dessinerZomeLosange(); }},
        {"zome/zomTriangle.png", [] { return dessinerZomeTriangle(); }},
        {"zome/zomAngle.png", [] { return dessinerZomeAngle(); }},
        {"zome/zomLosangePhoto.png", [] { return dessinerZomeSommet(); }},
        {"zome/zomMethode0.png", [] { return dessinerZomeMethode0(); }},
        {"zome/zomOmega.png", [] { return dessinerZomeOmega(); }},
        {"hly/hlyPerche.jpg", [] { return dessinerHeliyourtePerche(); }},
        {"hly/hlyMontantA.jpg", [] { return dessinerHeliyourteMontantA(); }},
        {"hly/hlyMontantC.jpg", [] { return dessinerHeliyourteMontantC(); }},
        {"hly/hlyCroix.jpg", [] { return dessinerHeliyourteCroix(); }},
        {"hly/hlyTraverse.jpg", [] { return dessinerHeliyourteTraverse(); }},
        {"hly/hlyImplantation.png", [] { return dessinerHeliyourteImplantation(); }},
        {"hly/hlyAssemblage.png", [] { return dessinerHeliyourteAssemblage(); }},
        {"hly/hlyTonoo.png", [] { return dessinerHeliyourteTonoo(); }},
        {"hly/hlyToileMur.jpg", [] { return dessinerToileMur(); }},
        {"hly/hlyToileVue.jpg", [] { return dessinerToileVue(); }},
        {"geo/geoFace.png", [] { return dessinerGeodomeFace(); }},
        {"geo/geoArete.png", [] { return dessinerGeodomeArete(); }},
        {"fleche.png", [] { return dessinerFlecheBoiteOutils(); }},
        {"licenseCC.png", [] { return dessinerBadgeLicence(); }},
        {"zoraVedared.png", [] { return dessinerLogo(); }},
        {"icone.png", [] { return dessinerIconeApplication(); }},
        {"filaire.png", [] { return dessinerIconeFilaire(); }},
        {"plein.png", [] { return dessinerIconePlein(); }},
    };

    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    if (liste) {
        // The list is written without checking that the pictures exist in the folder.
        if (ecrireListeRessources(std::begin(images), std::end(images), dossier, sortieListe))
            return 0;
        erreurs << "Impossible d'écrire " << sortieListe << "\n";
        return 1;
    }
    int echecs = 0;
    for (const Image &image : images) {
        const QString chemin =
            QDir::cleanPath(QDir(dossier).filePath(QString::fromLatin1(image.chemin)));
        // Creates subfolders such as "vna" as needed and succeeds if they are there already. Its
        // result is not tested: without the folder, enregistrer fails to open the file and the
        // error is reported there.
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        const QImage dessin = image.dessiner();
        if (enregistrer(dessin, chemin)) {
            sortie << chemin << " " << dessin.width() << "x" << dessin.height() << "\n";
        } else {
            erreurs << "Impossible d'écrire " << chemin << "\n";
            // A failure does not stop the run, so the remaining pictures are still drawn and each
            // failed path is printed.
            ++echecs;
        }
    }
    return echecs == 0 ? 0 : 1;
}
