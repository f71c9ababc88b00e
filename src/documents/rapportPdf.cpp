#include "rapportPdf.h"

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

namespace {

const char *const ouvertureOrange =
    "<p><br /><br /></p><p align=center><span style=\"font-size: 18pt; color: #ff9900;\"><strong>";
const char *const suiteNoire =
    "</strong></span><span style=\"font-size: 14pt; color: #000000;\"><strong>";
const char *const ouvertureNoire =
    "<p><br /><br /></p><p align=center><span style=\"font-size: 18pt; color: #000000;\"><strong>";
const char *const suiteOrange =
    "</strong></span><span style=\"font-size: 14pt; color: #ff9900;\"><strong>";
const char *const ouvertureNoireApresUnSaut =
    "<p><br /></p><p align=center><span style=\"font-size: 18pt; color: #000000;\"><strong>";
const char *const ouvertureSuite =
    "<p><br /><br /></p><p align=center><span style=\"font-size: 14pt; color: "
    "#000000;\"><strong>... "
    "</strong></span><span style=\"font-size: 18pt; color: #ff9900;\"><strong>";
const char *const ouvertureSousTitre =
    "<p><br /><br /></p><p><span style=\"font-size: 14pt; color: #000000;\"><strong>";
const char *const fermeture = "</strong></span></p>";
const char *const fermetureEllipse = " ...</strong></span></p>";
const char *const fermetureDeuxPoints = " :</strong></span></p>";

// The capture is shown at most 600 pixels on its longer side.
const int tailleVue = 600;

} // namespace

void documentRapport::ajouter(const QString &html)
{
    texte += html;
}

void documentRapport::titreOrange(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureOrange) + initiale + QLatin1String(suiteNoire) + reste
             + QLatin1String(fermeture);
}

void documentRapport::titreOrangeEllipse(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureOrange) + initiale + QLatin1String(suiteNoire) + reste
             + QLatin1String(fermetureEllipse);
}

void documentRapport::titreNoir(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureNoire) + initiale + QLatin1String(suiteOrange) + reste
             + QLatin1String(fermeture);
}

void documentRapport::titreNoirApresUnSaut(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureNoireApresUnSaut) + initiale + QLatin1String(suiteOrange)
             + reste + QLatin1String(fermeture);
}

void documentRapport::titreSuite(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureSuite) + initiale + QLatin1String(suiteNoire) + reste
             + QLatin1String(fermeture);
}

void documentRapport::sousTitre(const QString &texteTitre)
{
    texte += QLatin1String(ouvertureSousTitre) + texteTitre + QLatin1String(fermeture);
}

void documentRapport::sousTitreDeuxPoints(const QString &texteTitre)
{
    texte += QLatin1String(ouvertureSousTitre) + texteTitre + QLatin1String(fermetureDeuxPoints);
}

void documentRapport::saut()
{
    texte += QStringLiteral("<p><br /></p>");
}

void documentRapport::entete(const QString &titre, const QString &version,
                             const QString &adresseSite, const QImage &vue)
{
    texte +=
        QStringLiteral("<p align=center><span style=\"font-size: 18pt; color: #000000;\"><strong>")
        + titre + QLatin1String(fermeture);
    texte += QStringLiteral("<p align=right><span style=\"font-size: 12pt; color: #000000;\"><em>")
             + QObject::tr("Compte-rendu réalisé avec Vizudiradi (version") + QStringLiteral(" ")
             + version + QStringLiteral(") ") + QObject::tr("disponible sur")
             + QStringLiteral(" <a href=\"") + adresseSite + QStringLiteral("\">") + adresseSite
             + QStringLiteral("</a></em></span></p>");
    texte += QStringLiteral(
        "<p align=right><img height=\"91\" width=\"220\" src=\":/images/zoraVedared\" /></p>");
    ajouterImage(QStringLiteral("im1.bmp"),
                 vue.scaled(tailleVue, tailleVue, Qt::KeepAspectRatio, Qt::FastTransformation));
    texte += QStringLiteral("<p><br /><br /></p><p align=center><img src=\"im1.bmp\" /></p>");
}

void documentRapport::ajouterImage(const QString &nom, const QImage &image)
{
    pictures.append({nom, image});
}

void documentRapport::ajouterDessin(const QString &nom, int largeur, int hauteur,
                                    const std::function<void(QPaintDevice *)> &dessiner)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    dessiner(&image);
    ajouterImage(nom, image);
}

bool documentRapport::ecrirePdf(const QString &nomFichier) const
{
    QSaveFile fichier(nomFichier);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&fichier);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(1200);
        QTextDocument document;
        for (const auto &image : pictures)
            document.addResource(QTextDocument::ImageResource, QUrl(image.first), image.second);
        document.setHtml(texte);
        document.print(&pdf);
    }
    return fichier.commit();
}
