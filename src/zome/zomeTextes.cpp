// The report texts of the zome: timber list, row description and
// construction guide.

#include "zome.h"

#include "geometrie.h"
#include "rapport.h"

#include <QObject>
#include <cmath>

using namespace rapport;

namespace {

QString degres(double radians, int decimales)
{
    // Angles stay in radians in the results and become degrees here, at the moment of printing, so
    // a rounded value is not fed back into a calculation.
    return nombre(radiansVersDegres(radians), decimales);
}

// " (<strong>" + the row number + "</strong>) ".
QString numeroRangee(int numero)
{
    return QStringLiteral(" (<strong>") + compte(numero) + QStringLiteral("</strong>) ");
}

QString titreDebit(const QString &titre)
{
    return titreSection(FormeTitre::TailleEtCouleur, titre);
}

QString imageZome(const char *nom, int hauteur, int largeur)
{
    // The name is given without folder or extension and must be plain Latin-1. The height comes
    // before the width, in the order image takes them: 143, 208 is a picture 208 wide.
    return image(QStringLiteral(":/images/zome/") + QLatin1String(nom), hauteur, largeur);
}

} // namespace

// The frames of triangles stand tilted as their faces: the underside of
// their base rafter and feet, square to the frame's plane across the
// depth, leans from the horizontal as the face's normal does. The sill is
// bevelled to that angle: cutting the frames level instead would take a
// wedge the depth times the tangent of that angle high, more than the
// base rafter's thickness as soon as the frames lean a little. Upright
// frames, whose underside is level to the printed millimetre, stand as
// they are.
QString zome::phraseAssiseTriangles(const rangeeZome &f) const
{
    // Omega is measured from the downward vertical, so 90° means an upright face and the distance
    // from 90° is the lean. With Omega at 80° and a depth of 0.20 m, the lean is 10° and the
    // underside drops 0.20 x sin 10° = 0.035 m across the depth. The sine is used, not the
    // tangent, because the depth runs along the leaning underside itself.
    const double pente = std::abs(f.angleOmega - geometrie::PI_SUR_2);
    const double denivele = retombee * std::sin(pente);
    // The drop is printed in centimetres with one decimal, so less than half a millimetre would
    // read as 0.0. The sentence is then dropped and texteRangee appends an empty string.
    if (denivele < 0.0005)
        return QString();
    // Below 90° the outward normal points partly down, so the underside descends towards the
    // outside and its outer edge is the lower one; above 90° it is the reverse. The text ends with
    // a line break and not a closing tag, as it continues the paragraph texteRangee has opened.
    return QObject::tr("Les triangles de cette rangée ne reposent pas à plat : leur dessous fait "
                       "un angle de")
           + valeurEnLigne(degres(pente, 1)) + QStringLiteral("° ")
           + QObject::tr("avec l'horizontale, son arête extérieure étant")
           + valeurEnLigne(centimetres(denivele, 1)) + QStringLiteral("cm ")
           + (f.angleOmega < geometrie::PI_SUR_2
                  ? QObject::tr("plus basse que son arête intérieure")
                  : QObject::tr("plus haute que son arête intérieure"))
           + QStringLiteral(". ")
           + QObject::tr("La lisse qui les porte doit être chanfreinée à cet angle")
           + QStringLiteral(".<br />");
}

QString zome::texteDebit() const
{
    // Both tests come before any row is read: a refused zome has empty row lists, and a code that
    // is no method has no timber list.
    if (!geometrieValide() || !proprietesMethode(methode).connue)
        return QString();
    // The bar method must leave here, because its inner rows are not computed and the rest of the
    // list indexes them.
    if (methode == methodeSimple)
        return QStringLiteral("<p>")
               + QObject::tr(
                   "Pour cette méthode de construction, toutes les infos sont rassemblées dans "
                   "l'onglet \"Aide à la construction\"")
               + QStringLiteral("</p>");

    const int n = nombreOrdre, r = rangees;
    // With as many rows as the order, the last row has no width: there are no triangles, and L3
    // stays zero and is not printed.
    const bool triangles = r < n;
    // One board length serves for the whole list, the longest raw rafter of the real rows, so the
    // totals below are upper estimates for rows with shorter rafters.
    const double Lmax = longueurBruteMaximale();
    const double L3 = triangles ? rangeesInterieures[r - 1].longueurL3 : 0.0;

    QString texte = titreDebit(QObject::tr("Les losanges"));
    // The rhombi fill r - 1 rows in both cases, since the last row is either triangles or
    // degenerate. With n = 13 and r = 9 that is 8 rows of 13, or 104 rhombi. The paragraph opened
    // here is closed in both branches below.
    texte += QStringLiteral("<p>") + QObject::tr("Il y a en tout") + valeurEnLigne(compte(r - 1))
             + QObject::tr("rangees de losanges complets, avec à chaque fois")
             + valeurEnLigne(compte(n)) + QObject::tr("losanges par rangée soit un total de")
             + valeurEnLigne(compte(qint64(r - 1) * n)) + QObject::tr("losanges complets");
    if (triangles)
        texte += QStringLiteral(".<br />")
                 + QObject::tr("Il y a aussi la première rangée constituée de")
                 + valeurEnLigne(compte(n)) + QObject::tr("triangles") + QStringLiteral("</p>");
    else
        texte += QStringLiteral(".</p>");

    texte += teteListe(
        QObject::tr("Les planches (4 par losange) pour tailler ces losanges auront au maximum "
                    "les dimensions suivantes"),
        FinTeteListe::DeuxPoints);
    texte += ligneValeur(QObject::tr("epaisseur"), centimetres(epaisseur, 1), QStringLiteral("cm"),
                         FinLigne::Suivie);
    texte += ligneValeur(QObject::tr("retombee"), centimetres(retombee, 1), QStringLiteral("cm"),
                         FinLigne::Suivie);
    texte += ligneValeur(QObject::tr("longueur la plus grande"), centimetres(Lmax, 1),
                         QStringLiteral("cm"), FinLigne::Derniere);

    // Four boards per rhombus, plus two per triangle for its sides: (4 (r - 1) + 2) n = (4 r - 2)
    // n. With n = 13 and r = 9 this gives 34 x 13 = 442. The 13 base rafters are counted apart
    // because they have their own length L3. When r = n = 13, the rhombi alone give 48 x 13 = 624.
    const qint64 planches = triangles ? qint64(4 * r - 2) * n : qint64(4 * r - 4) * n;
    texte += QStringLiteral("<p>") + QObject::tr("Il faut donc") + valeurEnLigne(compte(planches));
    if (triangles)
        texte += QObject::tr("planches de cette longueur, et aussi") + valeurEnLigne(compte(n))
                 + QObject::tr("planches de longueur") + valeurEnLigne(centimetres(L3, 2))
                 + QStringLiteral("cm ") + QObject::tr("qui constitueront les bas des triangles")
                 + QStringLiteral(".</p>");
    else
        texte += QObject::tr("planches de cette longueur") + QStringLiteral(".</p>");

    // Total length in metres, each side rafter being counted at the longest length. With 442
    // boards of 1.5 m and 13 bases of 1.2 m, D is 663 + 15.6 = 678.6 m; a section of 0.04 x 0.20 m
    // then makes a volume of 5.43 m3.
    const double D = triangles ? n * L3 + Lmax * double(planches) : Lmax * (n * (r - 1) * 4);
    const double V = D * epaisseur * retombee;
    texte += phraseResultat(QObject::tr("Ce qui nous donne un métrage linéaire total de")
                                + valeurEnLigne(nombre(D, 2)) + QStringLiteral("m ")
                                + QObject::tr("et un débit total de"),
                            nombre(V, 2), QStringLiteral("m3"));
    texte += paragrapheVide();

    double S2 = 0.0, S3 = 0.0;
    // The sum stops at row r - 2, the last row of rhombi. In the triangle row the same fields hold
    // other things, L3 being the base rafter already counted above, so including it would mix
    // braces with rafters.
    for (int j = 0; j <= r - 2; ++j) {
        S2 += rangeesInterieures[j].longueurL2;
        S3 += rangeesInterieures[j].longueurL3;
    }
    // S2 and S3 add one face per row, hence the factor n. The two sentences are alternatives,
    // bracing one way or the other, and neither quantity is part of the total D.
    texte += titreDebit(QObject::tr("Les diagonales pour contreventer les losanges"));
    texte += phraseResultat(
        QObject::tr("Si vous souhaitez contreventer les losanges avec des diagonales "
                    "verticales, vous aurez alors")
            + valeurEnLigne(nombre(n * S2, 1)) + QStringLiteral("ml ")
            + QObject::tr("de planches supplémentaire à prévoir, soit un débit de"),
        nombre(n * S2 * retombee * epaisseur, 2), QStringLiteral("m3"));
    texte += phraseResultat(
        QObject::tr("Si vous souhaitez contreventer les losanges avec des diagonales "
                    "horizontales, vous aurez alors")
            + valeurEnLigne(nombre(n * S3, 1)) + QStringLiteral("ml ")
            + QObject::tr("de planches supplémentaire à prévoir, soit un débit de"),
        nombre(n * S3 * retombee * epaisseur, 2), QStringLiteral("m3"));
    return texte;
}

QString zome::texteRangee(int a) const
{
    // The row list decides which rows have a text, so this test also covers a refused zome and the
    // bar method, whose inner rows are empty. It must stay ahead of the indexing below.
    if (a < 0 || a >= listeRangees().size())
        return QString();
    const rangeeZome &f = rangeesInterieures[a];
    const int n = nombreOrdre;
    const QString cm = QStringLiteral("cm"), deg = QStringLiteral("°");

    // The triangle row is the last one, so a + 1 equals r and the text can print r as the row
    // number. Its three rafters differ, which is why three lengths are given where a rhombus needs
    // one.
    if (estRangeeTriangles(a)) {
        const int r = rangees;
        QString texte = QStringLiteral("<p>") + QObject::tr("Il y a") + valeurEnLigne(compte(n))
                        + QObject::tr("triangles sur la rangée n°") + QStringLiteral(" ")
                        + enGras(compte(r)) + QStringLiteral(".<br />");
        texte += QObject::tr(
                     "Un triangle est composé de 3 chevrons différents, aux dimensions suivantes")
                 + QStringLiteral(" :<br />");
        texte += ligneValeur(QObject::tr("épaisseur (commune aux 3)"), centimetres(epaisseur, 1),
                             cm, FinLigne::Suivie);
        texte += ligneValeur(QObject::tr("retombée (commune aux 3)"), centimetres(retombee, 1), cm,
                             FinLigne::Suivie);
        texte += ligneValeur(QObject::tr("longueur") + QStringLiteral(" L1"),
                             centimetres(f.longueurL1, 1), cm, FinLigne::Suivie);
        texte += ligneValeur(QObject::tr("longueur") + QStringLiteral(" L1'"),
                             centimetres(f.longueurL1Prime, 1), cm, FinLigne::Suivie);
        texte += ligneValeur(QObject::tr("longueur") + QStringLiteral(" L3"),
                             centimetres(f.longueurL3, 1), cm, FinLigne::Suivie);
        texte += ligneValeur(QObject::tr("angle") + QStringLiteral(" alpha1"),
                             degres(f.anglePointeVerticale, 1), deg, FinLigne::Suivie);
        // The stored angle is the side angle of a whole rhombus; the triangle is its upper half,
        // so a base corner has half of it. With 70° at the apex the side angle is 110° and each
        // base corner 55°, and 70 + 55 + 55 = 180.
        texte += ligneValeur(QObject::tr("angle") + QStringLiteral(" alpha2 = alpha"),
                             degres(f.anglePointeHorizontale * 0.5, 1), deg, FinLigne::Derniere);
        // One Beta is enough here: the upper edges are shared with the row above, while the base
        // stands on the ground and meets no other face.
        texte +=
            QStringLiteral("<p>") + QObject::tr("Les triangles de cette rangée") + numeroRangee(r)
            + QObject::tr("font un angle Beta de") + valeurEnLigne(degres(f.angleBetaHaut, 0))
            + QStringLiteral("° ") + QObject::tr("avec les losanges de la rangée précédente")
            + QStringLiteral(" (<strong>") + compte(r - 1) + QStringLiteral("</strong>).<br />");
        texte += QObject::tr("Les triangles de cette rangée") + numeroRangee(r)
                 + QObject::tr("font un angle Omega avec l'horizontale de")
                 + valeurEnLigne(degres(f.angleOmega, 1)) + QStringLiteral("°.<br />");
        // Comes last, as it builds on the Omega just printed; it adds nothing when the frames
        // stand upright.
        texte += phraseAssiseTriangles(f);
        return texte;
    }

    QString texte = QStringLiteral("<p>") + QObject::tr("Il y a") + valeurEnLigne(compte(n))
                    + QObject::tr("losanges sur la rangée n°") + QStringLiteral(" ")
                    + enGras(compte(a + 1)) + QStringLiteral(".<br />");
    texte +=
        QObject::tr("Un losange est constitué de 4 chevrons identiques, aux dimensions suivantes")
        + QStringLiteral(" :<br />");
    texte += ligneValeur(QObject::tr("épaisseur"), centimetres(epaisseur, 1), cm, FinLigne::Suivie);
    texte += ligneValeur(QObject::tr("retombée"), centimetres(retombee, 1), cm, FinLigne::Suivie);
    // Two lengths are given for the same rafter: the raw one is what to saw from the board, L1 is
    // what remains after the end cuts. The blade tilt printed below belongs to those cuts.
    texte += ligneValeur(QObject::tr("longueur 'brute, hors coupe'"),
                         centimetres(f.longueurBrute, 1), cm, FinLigne::Suivie);
    texte += ligneValeur(QObject::tr("longueur") + QStringLiteral(" L1"),
                         centimetres(f.longueurL1, 1), cm, FinLigne::Suivie);
    texte += ligneValeur(QObject::tr("angle") + QStringLiteral(" alpha1"),
                         degres(f.anglePointeVerticale, 1), deg, FinLigne::Suivie);
    texte += ligneValeur(QObject::tr("angle inclinaison lame"), degres(f.angleInclinaisonLame, 1),
                         deg, FinLigne::Derniere);

    texte += QStringLiteral("<p>");
    // The upper edges of row 0 run up to the apex and are shared between neighbours of that same
    // row, so the angle is among themselves. For the other rows angleBetaHaut is the angle with
    // the row above, whose printed number is a because the printed numbers start at 1.
    if (a > 0)
        texte += QObject::tr("Les losanges de cette rangée") + numeroRangee(a + 1)
                 + QObject::tr("font un angle Beta de") + valeurEnLigne(degres(f.angleBetaHaut, 0))
                 + QStringLiteral("° ") + QObject::tr("avec les losanges de la rangée précédente")
                 + QStringLiteral(" (<strong>") + compte(a) + QStringLiteral("</strong>).<br />");
    else
        texte += QObject::tr("Les losanges la première rangée") + numeroRangee(1)
                 + QObject::tr("font un angle Beta entre eux de")
                 + valeurEnLigne(degres(f.angleBetaHaut, 0)) + QStringLiteral("°.<br />");
    // Holds for the last row of rhombi of a zome closed at the bottom, whose lower edges meet
    // their own neighbours at the bottom point. With n = rangees = 13 this is a = 11, printed as
    // row 12. Otherwise the row below is printed as a + 2; it may be the triangle row, so the
    // sentence says "ceux" without naming a shape.
    if (n == a + 2 && n == rangees)
        texte += QObject::tr("Les losanges de la dernière rangée") + numeroRangee(a + 1)
                 + QObject::tr("font un angle Beta entre eux de")
                 + valeurEnLigne(degres(f.angleBetaBas, 0)) + QStringLiteral("°.<br />");
    else
        texte += QObject::tr("Les losanges de cette rangée") + numeroRangee(a + 1)
                 + QObject::tr("font un angle Beta de") + valeurEnLigne(degres(f.angleBetaBas, 0))
                 + QStringLiteral("° ") + QObject::tr("avec ceux de la rangée suivante")
                 + QStringLiteral(" (<strong>") + compte(a + 2)
                 + QStringLiteral("</strong>).<br />");
    texte += QObject::tr("Les losanges de cette rangée") + numeroRangee(a + 1)
             + QObject::tr("font un angle Omega avec l'horizontale de")
             + valeurEnLigne(degres(f.angleOmega, 1)) + QStringLiteral("°.<br />");
    // A vertical brace ends in the top and bottom corners of the rhombus, so its tips are cut to
    // the vertical corner angle, the value already given as alpha1. The horizontal brace below
    // takes the side angle in the same way, whole and not halved as for a triangle. This last
    // sentence closes the paragraph that began with the Beta angles.
    texte += QObject::tr("Si vous souhaitez contreventer avec des diagonales verticales : la "
                         "longueur L2 (point à "
                         "pointe) est de")
             + valeurEnLigne(centimetres(f.longueurL2, 1)) + QStringLiteral("cm ")
             + QObject::tr("et l'angle des pointes est de")
             + valeurEnLigne(degres(f.anglePointeVerticale, 1)) + QStringLiteral("°.<br />");
    texte += QObject::tr("Si vous souhaitez contreventer avec des diagonales horizontales : la "
                         "longueur L3 (point à "
                         "pointe) est de")
             + valeurEnLigne(centimetres(f.longueurL3, 1)) + QStringLiteral("cm ")
             + QObject::tr("et l'angle des pointes est de")
             + valeurEnLigne(degres(f.anglePointeHorizontale, 1)) + QStringLiteral("°.</p>");
    return texte;
}

namespace {

// The guide's section letters are written into the helpers and not counted, so
// texteAideConstruction must call them in alphabetical order. Section A is used whatever the
// method; B is written by the caller.
QString sectionGeneralites()
{
    QString texte =
        titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('A'), QObject::tr("Généralités"));
    texte +=
        ouvertureParagraphe()
        + QObject::tr(
            "La géométrie du zome a été étudiée pour l'habitat dans les années soixante, et c'est "
            "alors qu'il a reçu son nom, fait de \"ZO\", tiré de \"rhombizonaèdre\", et de \"ME\", "
            "tiré de \"dôme\"")
        + QStringLiteral(".<br />");
    texte +=
        paragraphe(QObject::tr("Solide géométrique rythmé par les nombres (nombre de forme, nombre "
                               "d'ordre..), il rappelle des structures "
                               "observables dans la nature, architectures minérales et végétales "
                               "fondées sur le nombre d'or. Il constitue "
                               "en effet un assemblage de rangées de losanges successifs, ayant "
                               "tous la même longueur de côté mais des "
                               "rapport entre diagonales différents, enroulés en double hélice"));
    texte += paragrapheSaut();
    return texte;
}

// Gives sections C and D together, for the frame method. The bar method has its own section C, so
// the two must not appear in one guide.
QString sectionLosanges()
{
    QString texte =
        titreSection(FormeTitre::CouleurPuisTaille, QLatin1Char('C'), QObject::tr("Les losanges"));
    texte += paragraphe(
        QObject::tr("Nous allons dans un premier temps faire du travail à la chaîne, c'est-à-dire "
                    "fabriquer tous les losanges"));
    // The steps lean on figures printed elsewhere: the raw length, the corner angle and the blade
    // tilt come from texteRangee, one set per row.
    texte += paragrapheAnnonce(
        QObject::tr("La méthode proposée pour tailler un losange est la suivante"));
    texte += etape(1, QObject::tr("couper les planches à la longueur brute"));
    texte += etape(2, QObject::tr("découper les angles des 2 bouts"));
    texte += etape(
        3, QObject::tr(
               "assembler les 4 planches en les vissant en bout afin de constituer un losange"));
    texte += etape(
        4, QObject::tr(
               "renforcer les losanges avec un contreventement horizontal ou vertical si vous le "
               "souhaitez"));
    texte += paragrapheSaut();

    texte += titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('D'),
                          QObject::tr("Fixations des Losanges entre eux"));
    texte += imageZome("zomAngle", 143, 208);
    // The Beta named here is the angle between neighbouring faces that texteRangee prints in whole
    // degrees, not the Beta column of the bar method's table.
    texte +=
        ouvertureParagraphe()
        + QObject::tr(
            "La méthode proposée pour l'assemblage des losanges entre eux est d'utiliser des tiges "
            "filetées préalablement coudées à l'angle Beta indiqué. Selon la taille de la "
            "structure, il "
            "peut être pertinent de mettre 2 ou 3 tiges filetées par côté de losange")
        + QStringLiteral(". <br />") + retrait()
        + QObject::tr("Pour couder une tige fileté sans l'abimer, on utilisera par exemple un etau "
                      "qui tient un "
                      "côté entre des cales en bois, et de l'autre, un tube assez long pour avoir "
                      "un bras de levier "
                      "suffisant afin de couder")
        + QStringLiteral(".</p>");
    texte += paragrapheSaut();
    return texte;
}

// Section F, to be appended after section E, which the caller writes itself.
QString sectionCouverture()
{
    QString texte = titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('F'),
                                 QObject::tr("Couverture, Ouvertures, Isolation"));
    texte +=
        ouvertureParagraphe()
        + QObject::tr(
            "Pour couvrir ce genre de structure, on peut utiliser tous les types de couverture "
            "traditionnelle. On apportera cependant un soin tout particulier à toutes les arêtes, "
            "potentielles sources de fuite")
        + QStringLiteral(" ...<br />") + retrait() + QStringLiteral(" ")
        + QObject::tr(
            "Si l'on désire effectuer une ouverture style velux, on prendra soin de consolider la "
            "structure au niveau du chevêtre")
        + separateurPhrases()
        + QObject::tr("Si une porte de grandes dimensions doit être effectuée (style hangar), on "
                      "reprendra le "
                      "poids de la charpente par un linteau et deux poteaux descendant au sol")
        + QStringLiteral(".<br />") + retrait()
        + QObject::tr(
            "L'isolation peut se faire directement dans les caissons avec un isolant rigide ou "
            "semi-rigide. Pour les jonctions, il peut être utile d'utiliser un isolant souple que "
            "l'on "
            "pourra comprimer comme de la laine de chanvre")
        + QStringLiteral("</p>");
    texte += paragrapheSaut();
    texte += imageZome("zomLosangePhoto", 502, 601);
    return texte;
}

} // namespace

QString zome::texteAideConstruction() const
{
    // A refused zome gets no guide at all, not even the general section; the volume and diameters
    // would read as zero, and the rows indexed below would not exist.
    if (!geometrieValide())
        return QString();
    const proprietesMethodeZome proprietes = proprietesMethode(methode);
    const int n = nombreOrdre, r = rangees;
    // A valid zome has no more rows than its order, so "different from n" means the same as the
    // "less than n" of texteDebit.
    const bool triangles = r != n;

    QString texte = sectionGeneralites();
    texte += titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('B'),
                          QObject::tr("Rappel des paramètres constructifs importants"));
    texte +=
        ligneParametre(QObject::tr("méthode construction"),
                       methode == methodeSimple ? QObject::tr("simple") : QObject::tr("losanges"));
    texte += ligneParametre(QObject::tr("nombre d'ordre") + QStringLiteral(" <n>"), compte(n));
    texte += ligneParametre(QObject::tr("nombre de forme") + QStringLiteral(" <k>"),
                            nombreCourt(nombreForme));
    texte += ligneParametre(QObject::tr("échelle") + QStringLiteral(" <l>"), nombreCourt(echelle));
    texte += ligneParametre(QObject::tr("rangées") + QStringLiteral(" <r>"), compte(r));
    texte += ligneParametre(QObject::tr("volume"), nombre(volume(), 1), QStringLiteral("m3"));
    texte += ligneParametre(QObject::tr("surface au sol"), nombre(surfaceAuSol(), 1),
                            QStringLiteral("m2"));
    texte += ligneParametre(QObject::tr("surface de toit"), nombre(surfaceDeToit(), 1),
                            QStringLiteral("m2"));
    texte += ligneParametre(QObject::tr("hauteur"), nombre(hauteurTotale, 2), QStringLiteral("m"));
    texte += ligneParametre(QObject::tr("diametre au sol"), nombre(diametreCirconscrit, 2),
                            QStringLiteral("m"));
    texte += paragrapheSaut();
    // A code that is no method stops after the reminder, which needs nothing but the general
    // results; what follows depends on how the zome is built.
    if (!proprietes.connue)
        return texte;

    // The frame method is finished inside this block and returns; the code after it is for the bar
    // method alone.
    if (proprietes.cadres) {
        texte += sectionLosanges();
        texte += titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('E'),
                              QObject::tr("Montage structure"));
        texte += paragraphe(
            QObject::tr("Le montage débute par la rangée du bas (les triangles) et on monte en "
                        "tournant rangée par rangée, pour arriver au sommet à la rangée n°1"));
        // A closed zome ends on a point at the bottom, so the two ground circles are given only
        // when a row of triangles stands on the ground.
        if (triangles)
            texte +=
                ouvertureParagraphe()
                + QObject::tr("Le diamètre au sol du cercle inscrit au zome est de")
                + valeurEnLigne(nombre(diametreInscrit, 2)) + QStringLiteral("m, ")
                + QObject::tr(
                    "le diamètre au sol du cercle passant par les pointes des triangles est de")
                + valeurEnLigne(nombre(diametreCirconscrit, 2)) + QStringLiteral("m.</p>");
        texte += paragrapheSaut();
        texte += sectionCouverture();
        return texte;
    }

    texte +=
        titreSection(FormeTitre::CouleurPuisTaille, QLatin1Char('C'), QObject::tr("Dimensions"));
    if (triangles)
        texte += ouvertureParagraphe()
                 + QObject::tr("Le diamètre au sol du cercle inscrit au zome est de")
                 + valeurEnLigne(nombre(diametreInscrit, 2)) + QStringLiteral("m, ")
                 + QObject::tr("le diamètre au sol du cercle circonscrit, c'est à dire passant par "
                               "les pointes des "
                               "triangles est de")
                 + valeurEnLigne(nombre(diametreCirconscrit, 2)) + QStringLiteral("m.</p>");
    // Shared edges are counted once. The apex sends down n bars, and each following band between
    // two rings holds 2 n, so an open zome has n + 2 n (r - 1) = (2 r - 1) n: with n = 13 and r =
    // 9, 17 x 13 = 221. In a closed one the last band has only the n bars meeting at the bottom,
    // which gives (2 n - 2) n, or 24 x 13 = 312 for n = 13.
    const qint64 barres = triangles ? qint64(2 * r - 1) * n : qint64(2 * n - 2) * n;
    // One length is enough for these bars, because the sides of the faces are equal from row to
    // row; only the diagonals change. At 1.2 m a bar, 221 bars make 265.2 m.
    texte += paragraphe(QObject::tr("Pour construire ce zome, il vous faut")
                        + valeurEnLigne(compte(barres)) + QObject::tr("barres de")
                        + valeurEnLigne(centimetres(coteLosange, 1)) + QStringLiteral("cm ")
                        + QObject::tr("de long, soit")
                        + valeurEnLigne(nombre(double(barres) * coteLosange, 2))
                        + QStringLiteral("ml ") + QObject::tr("de barre"));
    if (triangles) {
        // Read from the outer rows, as the inner ones are not computed for this method. These n
        // bars close the triangles on the ground and are not part of the count above.
        const double base = rangeesExterieures[r - 1].diagonaleHorizontale;
        texte += paragraphe(
            QObject::tr("Il vous faudra aussi") + valeurEnLigne(compte(n))
            + QObject::tr("barres de") + valeurEnLigne(centimetres(base, 1)) + QStringLiteral("cm ")
            + QObject::tr(
                "de long afin de fermer les triangles du bas (diagonales horizontales), soit")
            + valeurEnLigne(nombre(n * base, 2)) + QStringLiteral("ml ")
            + QObject::tr("de barre supplémentaires"));
    }
    texte += paragrapheAnnonce(
        QObject::tr("Voici, rangée par rangée, quelques dimensions caractéristiques afin de "
                    "pouvoir par exemple fabriquer les connecteurs"));
    texte += paragrapheSaut();

    // The headings and the cells below must keep the same order: the row number, then six cells.
    texte += enteteTable({QObject::tr("Rangée n°"), QObject::tr("Type"),
                          QObject::tr("Diagonale Horizontale") + QStringLiteral(" (cm)"),
                          QObject::tr("Diagonale Verticale") + QStringLiteral(" (cm)"),
                          QObject::tr("Angle") + QStringLiteral(" Alpha (°)"),
                          QObject::tr("Angle") + QStringLiteral(" Beta (°)"),
                          QObject::tr("Angle") + QStringLiteral(" Omega / ")
                              + QObject::tr("horizontale") + QStringLiteral(" (°)")});
    // Stops before the degenerate last row of a closed zome, which has no face to describe.
    for (int i = 0; i < nombreRangeesReelles(); ++i) {
        const rangeeZome &f = rangeesExterieures[i];
        // Alpha and Beta here are the two corner angles of the face, side then top, unlike in
        // texteRangee, where Beta is the angle between rows. The side angle is printed whole for
        // the triangle row too, where texteRangee halves it to give the base corner.
        texte +=
            ligneTable(compte(i + 1),
                       {estRangeeTriangles(i) ? QObject::tr("triangle") : QObject::tr("losange"),
                        centimetres(f.diagonaleHorizontale, 1),
                        centimetres(f.diagonaleVerticale, 1), degres(f.anglePointeHorizontale, 1),
                        degres(f.anglePointeVerticale, 1), degres(f.angleOmega, 1)});
    }
    texte += fermetureTable();
    texte += paragrapheSaut();
    texte += imageZome("zomMethode0", 400, 693);
    texte += imageZome("zomOmega", 390, 308);
    return texte;
}
