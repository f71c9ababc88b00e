/*
 * Checks the entered values against each other: a result starts out accepted, and the warning and
 * correction are filled in only on refusal, p being left unchanged.
 */
#include "parametresDome.h"

#include "rapport.h"

#include <QObject>
#include <cmath>

namespace {
// The radius box holds two decimals: the bound is written as the box can
// hold it.
const int decimalesRayon = 2;
} // namespace

verificationDome verificationRayonDome(const parametresDome &p)
{
    verificationDome v;
    // The sill is in centimetres and the other lengths in metres; the defaults give sides of 3 and
    // -4.96, so d is about 5.80.
    const double d = std::sqrt(std::pow(p.diametreSol * 0.5 - p.diametreTonoo * 0.5, 2)
                               + std::pow(p.epaisseurSabliere / 100 - p.hauteur, 2));
    if (!(d > 2 * p.rayonCourbure))
        return v;
    v.accepte = false;
    v.titre = QObject::tr("Rayon de courbure trop faible");
    v.correction = rapport::valeurParExces(d * 0.5, decimalesRayon);
    v.texte = QObject::tr("Le rayon de courbure ne peut être inférieur à") + QStringLiteral(" ")
              + rapport::nombre(v.correction, decimalesRayon) + QStringLiteral(" m.");
    return v;
}

verificationDome verificationDiametresDome(const parametresDome &p, bool solModifie)
{
    verificationDome v;
    if (p.diametreTonoo < p.diametreSol)
        return v;
    v.accepte = false;
    v.titre = QObject::tr("A noter") + QStringLiteral(" :");
    v.texte = QObject::tr("Le diamètre au sol ne peut être inférieur au diamètre du tonoo");
    // Equal diameters are refused too: with both at 9, the ground becomes 9.5 or the tonoo 8.5.
    v.correction = solModifie ? p.diametreTonoo + 0.5 : p.diametreSol - 0.5;
    return v;
}
