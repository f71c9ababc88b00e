#include "dessins.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

#include <functional>

namespace {

struct Image
{
    const char *chemin;  // relative to the output folder
    std::function<QImage()> dessiner;
};

bool enregistrer(const QImage &image, const QString &chemin)
{
    const bool jpeg = chemin.endsWith(QLatin1String(".jpg"));
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    const QImage aEcrire = jpeg ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!aEcrire.save(&fichier, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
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
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QStringLiteral(DOSSIER_IMAGES);

    const Image images[] = {
        {"vna/vnaDroitdeFace.png", [] { return dessinerVouteChevronDeFace(false); }},
        {"vna/vnaGauchedeFace.png", [] { return dessinerVouteChevronDeFace(true); }},
        {"vna/vnaDroitCoupeBas.png", [] { return dessinerVouteChevronTronque(CoupeChevronTronque::DroitBas); }},
        {"vna/vnaDroitCoupeHaut.png", [] { return dessinerVouteChevronTronque(CoupeChevronTronque::DroitHaut); }},
        {"vna/vnaGaucheCoupeBas.png", [] { return dessinerVouteChevronTronque(CoupeChevronTronque::GaucheBas); }},
        {"vna/vnaGaucheCoupeHaut.png", [] { return dessinerVouteChevronTronque(CoupeChevronTronque::GaucheHaut); }},
        {"vna/vnaCoupeDeuxBouts.png", [] { return dessinerVouteChevronTronque(CoupeChevronTronque::DeuxBouts); }},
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
        {"dna/dnaSabliere.png", [] { return dessinerDomeSabliere(); }},
        {"zome/zomLosange.png", [] { return dessinerZomeLosange(); }},
        {"zome/zomTriangle.png", [] { return dessinerZomeTriangle(); }},
        {"hly/hlyPerche.jpg", [] { return dessinerHeliyourtePerche(); }},
        {"hly/hlyMontantA.jpg", [] { return dessinerHeliyourteMontantA(); }},
        {"hly/hlyMontantC.jpg", [] { return dessinerHeliyourteMontantC(); }},
        {"hly/hlyCroix.jpg", [] { return dessinerHeliyourteCroix(); }},
        {"hly/hlyTraverse.jpg", [] { return dessinerHeliyourteTraverse(); }},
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
    int echecs = 0;
    for (const Image &image : images) {
        const QString chemin = QDir::cleanPath(QDir(dossier).filePath(QString::fromLatin1(image.chemin)));
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        const QImage dessin = image.dessiner();
        if (enregistrer(dessin, chemin)) {
            sortie << chemin << " " << dessin.width() << "x" << dessin.height() << "\n";
        } else {
            erreurs << "Impossible d'écrire " << chemin << "\n";
            ++echecs;
        }
    }
    return echecs == 0 ? 0 : 1;
}
