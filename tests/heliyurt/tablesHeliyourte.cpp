/*
 * Builds the frames that several heli-yurt tests run on and judges the result of a calculation.
 * The builders start from a default parametresHeliyourte and overwrite some fields, so what they
 * leave alone follows the form's defaults. A test turns such a set of parameters into a heliyourte
 * and can hand it to defautDuCalcul, whose empty string means that nothing is wrong. No state is
 * kept between calls, except that extremes adds its rows to the Qt Test table being filled, so it
 * has to be called from a _data function.
 */
#include "tablesHeliyourte.h"

#include <QtTest>
#include <cmath>

namespace tablesHeliyourte {

void extremes()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    // The five loops give 2 x 4 x 2 x 2 x 2 = 64 rows. The 16 rows with 3 pans are there for the
    // refusal, since a frame needs at least 5 pans.
    for (double diametre : {1.0, 50.0})
        for (int pans : {3, 5, 16, 50})
            for (int pente : {5, 80})
                for (double hauteur : {0.5, 10.0})
                    for (bool boisMaximal : {false, true}) {
                        parametresHeliyourte p;
                        p.diametre = diametre;
                        p.nombrePans = pans;
                        p.penteToit = pente;
                        p.hauteurMur = hauteur;
                        if (boisMaximal) {
                            p.epaisseurPerche = 30;
                            p.retombeePerches = 500;
                            p.depassementHautPerche = 40;
                            p.retombeeTonoo = 500;
                            p.retombeeTraverse = 20;
                            p.epaisseurCroix = 4;
                            p.retombeeCroix = 14;
                        } else {
                            p.epaisseurPerche = 1;
                            p.retombeePerches = 0.1;
                            p.depassementHautPerche = 3;
                            p.retombeeTonoo = 5;
                            p.retombeeTraverse = 10;
                            p.epaisseurCroix = 1;
                            p.retombeeCroix = 7;
                        }
                        // The name carries all five loop values, so it is unique and a failure
                        // identifies its frame; the first row is "1 m, 3 pans, pente 5, murs 0.5
                        // m, bois min".
                        QTest::newRow(QByteArray::number(diametre) + " m, "
                                      + QByteArray::number(pans) + " pans, pente "
                                      + QByteArray::number(pente) + ", murs "
                                      + QByteArray::number(hauteur) + " m, bois "
                                      + (boisMaximal ? "max" : "min"))
                            << p;
                    }
}

// These values work together: montantsBCIrrealisables expects 0.76 m as the lowest wall that makes
// this frame possible, so changing one of them can move that figure.
parametresHeliyourte postesEncombres()
{
    parametresHeliyourte p;
    p.diametre = 1;
    p.hauteurMur = 0.5;
    p.nombrePans = 8;
    p.penteToit = 60;
    p.epaisseurPerche = 1;
    p.epaisseurCroix = 1;
    p.depassementHautPerche = 3.8;
    return p;
}

QString defautDuCalcul(const heliyourte &h)
{
    // A refused frame has empty contours, so this return must come before the size check below. A
    // refusal that gives its reason counts as sound.
    if (!h.geometrieValide())
        return h.messageGeometrie().isEmpty() ? QStringLiteral("refus sans motif") : QString();
    // Some entries add up several fields of one opening: a NaN or an infinity in any term leaves
    // the sum non-finite, so one test covers them all.
    const struct
    {
        const char *nom;
        double valeur;
    } valeurs[] = {
        {"rayonTonoo", h.rayonTonoo},
        {"coteTonoo", h.coteTonoo},
        {"inclinaisonPerche", h.inclinaisonPerche},
        {"retombeePercheCalculee", h.retombeePercheCalculee},
        {"longueurPerche", h.longueurPerche},
        {"hauteurDuTonoo", h.hauteurDuTonoo},
        {"longueurTraverseV", h.longueurTraverseV},
        {"longueurTraverseW", h.longueurTraverseW},
        {"angleCroix", h.angleCroix},
        {"margeCroix", h.margeCroix},
        {"longueurCroix", h.longueurCroix},
        {"angleCroixPlan1", h.angleCroixPlan1},
        {"angleCroixPlan2", h.angleCroixPlan2},
        {"centrePercheX", h.centrePercheX},
        {"centrePercheY", h.centrePercheY},
        {"surfaceAuSol", h.surfaceAuSol()},
        {"surfaceMur", h.surfaceMur()},
        {"surfaceDeToit", h.surfaceDeToit()},
        {"volume", h.volume()},
        {"trouBasA", h.trouBasA.debut + h.trouBasA.fin + h.trouBasA.decalage},
        {"trouHautA", h.trouHautA.debut + h.trouHautA.fin + h.trouHautA.angleBiais},
        {"encocheHautC", h.encocheHautC.debut + h.encocheHautC.fin},
        {"boutB2", h.boutB2.longueur},
        {"boutB3", h.boutB3.longueur},
    };
    for (const auto &v : valeurs)
        if (!std::isfinite(v.valeur))
            return QString::fromLatin1(v.nom);
    for (const QVector<QVector2D> *liste :
         {&h.pointsTravail, &h.contourCroix, &h.contourPercheW, &h.contourPercheV})
        for (const QVector2D &p : *liste)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return QStringLiteral("point non fini");
    // Other tests read these outlines by fixed index, up to contourCroix[27] and
    // contourPercheW[16].
    if (h.contourCroix.size() != 28 || h.contourPercheW.size() != 17)
        return QStringLiteral("taille des contours");
    return QString();
}

parametresHeliyourte cadre(double diametre, double mur, int pans, int pente, double epaisseur)
{
    parametresHeliyourte p;
    p.diametre = diametre;
    p.hauteurMur = mur;
    p.nombrePans = pans;
    p.penteToit = pente;
    p.epaisseurPerche = epaisseur;
    return p;
}

QVector<parametresHeliyourte> grilleDesPieces()
{
    QVector<parametresHeliyourte> grille;
    for (double diametre : {1.0, 2.0, 4.0, 8.0, 16.0, 30.0, 50.0})
        for (double mur : {0.5, 2.0, 6.0})
            for (int pans : {5, 6, 8, 12, 16, 20, 24, 30, 40, 50})
                for (int pente : {5, 10, 15, 20, 30, 45, 60, 80})
                    for (double epaisseur : {1.5, 3.0, 6.0}) {
                        parametresHeliyourte p = cadre(diametre, mur, pans, pente, epaisseur);
                        const bornesDepassementPerche bornes(diametre, pans, pente, epaisseur);
                        // The 10 has to match the crown drop that cadre leaves at its default. A
                        // negative minimum counts as 0: for 8 m, 16 pans, 30° and 3 cm the maximum
                        // is about 20.37, which gives an overhang near 10.2 cm.
                        p.depassementHautPerche =
                            (std::max(bornes.minimum(10), 0.0) + bornes.maximum(10)) / 2;
                        grille << p;
                    }
    return grille;
}

} // namespace tablesHeliyourte
