// The sill ring of the honeycomb dome seen from above, as the construction
// guide describes it: a ring assembled from pieces, its outer and inner
// radii, and the feet of the first rafters fixed on it at regular
// intervals, the rafters leaning in turn to the right and to the left.

#include "outilsDessin.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>
#include <QtMath>

using namespace dessin;

namespace {

// Screen point at `rayon` from the centre in the direction `angle`
// (degrees, counter-clockwise on screen, 0 to the right).
QPointF polaire(const QPointF &centre, double rayon, double angle)
{
    return surDirection(centre, angle, rayon);
}

QImage dessinerSabliere()
{
    QImage image = nouvelleImage(250, 273);
    QPainter p(&image);
    preparer(p);

    const QPointF centre(125.0, 133.0);
    const double rayonExterieur = 95.0, rayonInterieur = 76.0;
    const int chevrons = 12;
    const double pas = 360.0 / chevrons;
    // The feet stand half a step off the vertical, so that two of them lie
    // level at the top of the ring.
    const double premierPied = 90.0 - pas / 2;
    const QFont petite = police(10.5), titre = police(11.0, true);

    // The ring, filled between its two circles.
    QPainterPath anneau;
    anneau.addEllipse(centre, rayonExterieur, rayonExterieur);
    anneau.addEllipse(centre, rayonInterieur, rayonInterieur);
    anneau.setFillRule(Qt::OddEvenFill);
    p.fillPath(anneau, couleurBois);
    p.setPen(stylo(couleurBoisFonce, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rayonExterieur, rayonExterieur);
    p.drawEllipse(centre, rayonInterieur, rayonInterieur);

    // The joints between the pieces of the ring, half-way between feet.
    p.setPen(stylo(couleurBoisFonce, 0.9));
    for (int k = 1; k < chevrons; k += 2) {
        const double a = premierPied + (k + 0.5) * pas;
        p.drawLine(polaire(centre, rayonInterieur, a), polaire(centre, rayonExterieur, a));
    }

    // The feet of the first rafters on the outer edge, every other one
    // leaning the other way, each rising towards the dome's inside.
    QVector<QPointF> pieds;
    for (int k = 0; k < chevrons; ++k) {
        const double a = premierPied + k * pas;
        const QPointF pied = polaire(centre, rayonExterieur, a);
        pieds << pied;
        const double penche = (k % 2 == 0) ? 16.0 : -16.0;
        const QPointF haut = polaire(pied, 24.0, a + 180.0 + penche);
        p.setPen(stylo(couleurAccent, 4.0));
        p.drawLine(pied, haut);
        pointMarque(p, pied, 2.4, couleurBoisFonce);
    }

    // Centre and radii.
    p.setPen(stylo(couleurRepere, 0.8, Qt::DashDotLine));
    p.drawLine(QPointF(centre.x() - 8, centre.y()), QPointF(centre.x() + 8, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - 8), QPointF(centre.x(), centre.y() + 8));
    pointMarque(p, centre, 2.0, couleurRepere);
    texte(p, centre + QPointF(-4, 12), QStringLiteral("centre"), Qt::AlignRight, petite, couleurRepere);

    // Both radii run between two feet.
    const double angleExterieur = premierPied + 2.5 * pas;
    fleche(p, centre, polaire(centre, rayonExterieur, angleExterieur), 6, couleurCote, 1.1);
    texte(p, polaire(centre, 40.0, angleExterieur) + QPointF(14, -10), QStringLiteral("rayon extérieur"),
          Qt::AlignHCenter | Qt::AlignBottom, petite, couleurCote);

    const double angleInterieur = premierPied + 7.5 * pas;
    fleche(p, centre, polaire(centre, rayonInterieur, angleInterieur), 6, couleurCote, 1.1);
    texte(p, polaire(centre, 38.0, angleInterieur) + QPointF(8, 0), QStringLiteral("rayon intérieur"),
          Qt::AlignLeft | Qt::AlignVCenter, petite, couleurCote);

    // The interval between two neighbouring feet, measured along the chord
    // between them, above the two feet that lie level at the top.
    cote(p, pieds[1], pieds[0], 14.0, QStringLiteral("intervalle"), petite, couleurCote);

    // A legend for the feet, then the title.
    p.setPen(stylo(couleurAccent, 4.0));
    p.drawLine(QPointF(14, 247), QPointF(28, 247));
    texte(p, QPointF(33, 247), QStringLiteral("pied d'un chevron de la 1re rangée"),
          Qt::AlignLeft | Qt::AlignVCenter, petite);
    texte(p, QPointF(125.0, 268.0), QStringLiteral("Sablière vue de dessus"),
          Qt::AlignHCenter | Qt::AlignBottom, titre);
    p.end();
    return image;
}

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
    const QString chemin = QDir(dossier).filePath(QStringLiteral("dna/dnaSabliere.png"));
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QTextStream sortie(stdout);
    if (!enregistrer(dessinerSabliere(), chemin)) {
        QTextStream(stderr) << "Impossible d'écrire " << chemin << "\n";
        return 1;
    }
    sortie << chemin << "\n";
    return 0;
}
