// Report texts of the honeycomb vault: the standard rafter's data and point
// tables, the construction guide, the timber list and the truncated types.
#include "vouteNidAbeille.h"

#include "geometrie.h"
#include "rapport.h"

#include <QObject>

#include <initializer_list>

using namespace rapport;
using geometrie::DEUX_PI;
using geometrie::PI;
using geometrie::PI_SUR_2;

namespace {

// Markup, units and point names go through here and stay as written, while sentences go through tr
// so that a translation can replace them. The fragments hold accents and the degree sign, hence
// the UTF-8 decoding.
QString u(const char *fragment)
{
    return QString::fromUtf8(fragment);
}

// What the prose texts hold when the vault cannot be built.
QString paragrapheErreur(const QString &phrase)
{
    return u("<p>") + phrase + u("</p>");
}

// Takes radians. The angles from angleTracage and angleCoupe are in degrees already and must go to
// nombre directly, or they would be converted twice.
QString degres(double radians, int decimales)
{
    return nombre(radiansVersDegres(radians), decimales);
}

// An angle between 0 and 180 degrees brought into (-90, 90].
double versDemiTour(double degresBruts)
{
    // 135 becomes -45, while 90 itself stays 90. Only the upper side is tested, so the input must
    // not be negative.
    return degresBruts > 90 ? degresBruts - 180 : degresBruts;
}

// Tracing angle of an end: between the end's edge on the top face (from its
// inner corner to its outer one) and the board's y axis.
double angleTracage(const QVector3D &versExtrados)
{
    // The angle between two vectors has no sign, so only the y part of the edge tells a positive
    // result from a negative one: (1, 1, 0) gives 45 and (1, -1, 0) gives 135, folded to -45. The
    // argument has to run from the inner corner to the outer one.
    return versDemiTour(radiansVersDegres(angleEntreVecteurs(QVector3D(0, 1, 0), versExtrados)));
}

// Bevel of an end whose face has this normal: 0 for a cut square to the
// board faces.
double angleCoupe(const QVector3D &normaleBout)
{
    // The sign follows the way the normal points: (1, 0, 0) gives 0, (1, 0, -1) gives 45 and (1,
    // 0, 1) gives -45. Callers therefore have to keep the order of their cross products, since
    // swapping the factors flips the normal and the sign of the bevel.
    return radiansVersDegres(PI_SUR_2 - angleEntreVecteurs(QVector3D(0, 0, -1), normaleBout));
}

// The normal of an end's cut, across x along: of its edges across the
// board's thickness and along the cut, the pair whose cross product is the
// largest, so that an edge shrunk to a point (a wedge's corner that the
// cut leaves on the other face) leaves the cut defined.
QVector3D normaleDuBout(std::initializer_list<QVector3D> travers,
                        std::initializer_list<QVector3D> leLong)
{
    // Starts as the null vector, and the strict comparison never lets a null product replace it,
    // so a null result tells the caller that every pair of edges was degenerate. On equal lengths
    // the first pair wins.
    QVector3D meilleure;
    for (const QVector3D &a : travers)
        for (const QVector3D &b : leLong) {
            // The factor order, across then along, is the same for each pair, so edges that run
            // the same way give normals on the same side. The length is the area spanned by the
            // two edges and is not normalised.
            const QVector3D n = QVector3D::crossProduct(a, b);
            if (n.lengthSquared() > meilleure.lengthSquared())
                meilleure = n;
        }
    return meilleure;
}

// One row of a point table whose right-hand column may hold no point.
struct pointTable
{
    // Only the pointer is kept, so the label must outlive the row; the callers pass string
    // literals. The coordinates are stored as finished text, already converted and rounded.
    const char *libelle;
    QString x, y;
};

// The left list sets the number of rows. A shorter right list is filled up with blank cells,
// whereas right-hand points beyond the left list's length would not be shown, so the longer list
// has to go on the left.
QString tablePoints(const QVector<pointTable> &gauche, const QVector<pointTable> &droite)
{
    QString texte = entetePoints(2);
    for (int ligne = 0; ligne < gauche.size(); ++ligne) {
        QString cellules = groupePoint(u(gauche[ligne].libelle), gauche[ligne].x, gauche[ligne].y);
        if (ligne < droite.size())
            cellules += groupePoint(u(droite[ligne].libelle), droite[ligne].x, droite[ligne].y);
        else
            cellules += groupeVide();
        texte += ligneTable(cellules);
    }
    return texte + fermetureTable();
}

// The sentences that tell the faces of a type that are no quadrilateral.
QString phrasesFacesParticulieres(const typeChevronTronque &t)
{
    // The order has to follow the corner numbering, since f.a and f.b index this table directly
    // and the comparison with coinWA splits it into the upper face and the hidden one.
    static const char *const noms[8] = {"VA", "VB", "VC", "VD", "WA", "WB", "WC", "WD"};
    QString texte;
    // The case of both faces comes first so that it gets its one sentence naming all eight points.
    // Otherwise 0 stands for the upper face, another non-negative value for the hidden face, and a
    // negative value adds nothing.
    if (t.faceVide == typeChevronTronque::deuxFacesVides)
        texte += u("<br />")
                 + QObject::tr("Sur les deux faces, la coupe ne laisse pas de bois : ce chevron "
                               "est un coin taillé dans l'épaisseur de la planche, ses points")
                 + u(" VA, VB, VC, VD ") + QObject::tr("sont les coins de son dessus et ses points")
                 + u(" WA, WB, WC, WD ") + QObject::tr("ceux de son dessous, sur les coupes")
                 + u(".");
    else if (t.faceVide >= 0)
        texte += u("<br />")
                 + (t.faceVide == 0 ? QObject::tr("Sur la face supérieure")
                                    : QObject::tr("Sur la face cachée"))
                 + u(", ")
                 + QObject::tr("la coupe ne laisse pas de bois : ce chevron est un coin taillé "
                               "dans l'épaisseur de la planche, et ses points")
                 + u(" ") + u(t.faceVide == 0 ? "VA, VB, VC, VD" : "WA, WB, WC, WD") + u(" ")
                 + QObject::tr("sont sur la coupe, là où elle rencontre les arêtes de la planche")
                 + u(".");
    int precedent = -1;
    for (const typeChevronTronque::faceParticuliere &f : t.facesParticulieres) {
        // The further corners of one end after its first.
        const bool encoreUn = !f.triangle && f.a == precedent;
        // A second entry with the same a as the one just before it is worded as one more corner of
        // that end. This relies on the entries of an end standing next to each other; a triangle
        // in between resets the memory.
        precedent = f.triangle ? -1 : f.a;
        texte += u("<br />")
                 + (f.a < coinWA ? QObject::tr("Sur la face supérieure")
                                 : QObject::tr("Sur la face cachée"))
                 + u(", ");
        // For a triangle only the two merged corners are named, as the point table already gives
        // where they lie; an extra corner has no row there, so its coordinates are written in the
        // sentence, converted from metres to centimetres.
        if (f.triangle)
            texte += QObject::tr("la coupe traverse le chevron jusqu'à la coupe de son autre "
                                 "bout : cette face est un triangle, les points")
                     + u(" ") + u(noms[f.a]) + u(" ") + QObject::tr("et") + u(" ") + u(noms[f.b])
                     + u(" ") + QObject::tr("sont confondus") + u(".");
        else
            texte += (encoreUn ? QObject::tr("cette face a encore un coin entre")
                               : QObject::tr("la coupe rencontre la coupe d'about du chevron "
                                             "avant l'arc : cette face a un cinquième coin entre"))
                     + u(" ") + u(noms[f.a]) + u(" ") + QObject::tr("et") + u(" ") + u(noms[f.b])
                     + u(", x = ") + centimetres(f.point.x(), 1) + u(" cm, y = ")
                     + centimetres(f.point.y(), 1) + u(" cm.");
    }
    return texte;
}

} // namespace

// The type's own count covers one half of the vault. With two halves each rafter has a counterpart
// on the other side, so 6 becomes 12; type 1 has a single run of rafters and keeps 6.
int vouteNidAbeille::nombreChevronsDuType(int i) const
{
    const int nombre = chevronTronque(i).nombre;
    return m_param.typeVoute == 1 ? nombre : 2 * nombre;
}

QString vouteNidAbeille::texteChevrons() const
{
    if (!geometrieValide())
        return paragrapheErreur(texteErreurGeometrie());

    QString texte =
        u("<p>")
        + QObject::tr("Les chevrons gauches sont les symétriques des chevrons droits (dans un "
                      "miroir, symétrie par rapport à un plan)")
        + u(".<br />")
        + QObject::tr("Chaque chevron peut être utilisé tête-bêche (symétrie par rapport à un "
                      "axe central)")
        + u(".<p>");

    // These totals are printed as stored, without the doubling that nombreChevronsDuType applies
    // to truncated types.
    texte += u("<p>") + QObject::tr("Nombre de chevrons penchés à gauche") + u(" : ")
             + enGras(compte(m_totalChevronsGauche)) + u("<br />")
             + QObject::tr("Nombre de chevrons penchés à droite") + u(" : ")
             + enGras(compte(m_totalChevronsDroite)) + u("</p>");

    const QString cm = u("cm"), m = u("m"), deg = u("°");
    // teteListe opens a paragraph that stays open over the lines marked Suivie; the line marked
    // Derniere ends it. A list without a last line has to close the paragraph itself, as
    // texteDebit does.
    texte += teteListe(
                 QObject::tr("Dimensions des planches dans lesquelles les chevrons seront taillés"),
                 FinTeteListe::DeuxPoints)
             + ligneValeur(QObject::tr("épaisseur"), centimetres(epaisseurChevron(), 1), cm,
                           FinLigne::Suivie)
             + ligneValeur(QObject::tr("retombée"), centimetres(retombeeChevron(), 1), cm,
                           FinLigne::Suivie)
             + ligneValeur(QObject::tr("longueur"), centimetres(m_longueurPlanche, 1), cm,
                           FinLigne::Derniere);

    // The lower end cut: its tracing angle on the top face and its bevel
    // between the top face's corner and the hidden face's.
    const QVector3D &VA = m_pointVA, &VB = m_pointVB, &WA = m_pointWA;
    const double alpha = angleTracage(QVector3D(VA.x() - VB.x(), VA.y() - VB.y(), 0));
    const QVector3D leLongDeLaCoupe(VB.x() - VA.x(), VB.y() - VA.y(), 0);
    // The step from the upper face to the hidden one is given outright as minus the thickness, so
    // only x and y are taken from the two points.
    const QVector3D versFaceCachee(WA.x() - VA.x(), WA.y() - VA.y(), float(-epaisseurChevron()));
    // A cut square to the faces has (0, 0, -e) across and (0, -h, 0) along; their product (-eh, 0,
    // 0) gives 0. If the hidden corner is shifted by e along x, the product is (-eh, 0, -eh) and
    // omega is 45.
    const double omega = angleCoupe(QVector3D::crossProduct(versFaceCachee, leLongDeLaCoupe));

    // The depth of the curved rafter is the difference of the two radii, not the depth of the
    // plank listed above. Radii are written in metres with two decimals, the depth in centimetres.
    texte += teteListe(QObject::tr("Dimensions des chevrons courbes"), FinTeteListe::DeuxPoints)
             + ligneValeur(QObject::tr("retombée"),
                           centimetres(m_rayonExtrados - m_rayonIntrados, 1), cm, FinLigne::Suivie)
             + ligneValeur(QObject::tr("rayon de courbure de l'intrados"),
                           nombre(m_rayonIntrados, 2), m, FinLigne::Suivie)
             + ligneValeur(QObject::tr("rayon de courbure de l'extrados"),
                           nombre(m_rayonExtrados, 2), m, FinLigne::Suivie)
             + ligneValeur(QObject::tr("angle de traçage alpha"), nombre(alpha, 1), deg,
                           FinLigne::Suivie)
             + ligneValeur(QObject::tr("angle de coupe omega"), nombre(omega, 1), deg,
                           FinLigne::Derniere);

    texte += u("<p>")
             + QObject::tr(
                 "Les points notés V sont sur la face supérieure de la planche, les points notés "
                 "W sont sur la face cachée de la planche")
             + u(".<br />") + QObject::tr("Le point B est pris comme origine du repère")
             + u(".</p>");
    return texte;
}

namespace {

// Board-plane coordinates of the standard rafter in centimetres from the
// plank's corner B; a mirrored point is reflected about the line through O1.
struct repereChevronStandard
{
    // Mixed units: the origin is in metres like the points, while the mirror axis is already in
    // centimetres and counted from the origin.
    double origineX, origineY, axeMiroir;

    QString x(const QVector3D &p, bool miroir) const
    {
        // Widened to double before the subtraction, then scaled to centimetres. With the axis at
        // 60, a point at 45 goes to 75 and one on the axis stays put.
        const double x = (double(p.x()) - origineX) * 100;
        return nombre(miroir ? 2 * axeMiroir - x : x, 1);
    }
    QString y(const QVector3D &p) const { return nombre((double(p.y()) - origineY) * 100, 1); }
};

// The left-leaning rafter is the mirror image of the right-leaning one: its
// top face is the right one's hidden face (same outline, V and W swapped) and
// the marks of the neighbouring rafter go to the other side of O1.
QString tableChevronStandard(const vouteNidAbeille &v, bool pencheAGauche)
{
    // Gives an empty string where the prose texts give an error paragraph.
    if (!v.geometrieValide())
        return QString();
    // The origin takes x from A and y from B. O1 is brought to the same origin here, so that twice
    // the axis minus x works on comparable values.
    const repereChevronStandard repere{v.pointA().x(), v.pointB().y(),
                                       (double(v.pointO1().x()) - v.pointA().x()) * 100};
    const auto point = [&](const char *libelle, const QVector3D &p, bool miroir) {
        return pointTable{libelle, repere.x(p, miroir), repere.y(p)};
    };
    const bool g = pencheAGauche;
    // Only the labels change for the left-leaning rafter; the coordinates are not mirrored. Its
    // fifth row is thus labelled WA and holds the right-leaning rafter's VA, and its W rows come
    // before its V rows.
    const QVector<pointTable> gauche = {
        point("A", v.pointA(), false),
        point("B", v.pointB(), false),
        point("C", v.pointC(), false),
        point("D", v.pointD(), false),
        point(g ? "WA" : "VA", v.pointVA(), false),
        point(g ? "WB" : "VB", v.pointVB(), false),
        point(g ? "WC" : "VC", v.pointVC(), false),
        point(g ? "WD" : "VD", v.pointVD(), false),
        point(g ? "VA" : "WA", v.pointWA(), false),
        point(g ? "VB" : "WB", v.pointWB(), false),
        point(g ? "VC" : "WC", v.pointWC(), false),
        point(g ? "VD" : "WD", v.pointWD(), false),
    };
    const auto &s = v.pointsS();
    const auto &q = v.pointsQ();
    // These points are labelled alike for both leans but mirrored for the left one. There are 11
    // of them against 12 on the left, which leaves the last row of the table half blank.
    const QVector<pointTable> droite = {
        point("O1", v.pointO1(), g), point("O2", v.pointO2(), g), point("O3", v.pointO3(), g),
        point("s0", s[0], g),        point("s1", s[1], g),        point("s2", s[2], g),
        point("s3", s[3], g),        point("q0", q[0], g),        point("q1", q[1], g),
        point("q2", q[2], g),        point("q3", q[3], g),
    };
    return tablePoints(gauche, droite);
}

} // namespace

QString vouteNidAbeille::tableChevronDroite() const
{
    return tableChevronStandard(*this, false);
}

QString vouteNidAbeille::tableChevronGauche() const
{
    return tableChevronStandard(*this, true);
}

// Assembles lettered sections in order, mixing fixed advice with figures from the calculation. The
// letters are written out for each section, so adding or moving one means renaming those that
// follow.
QString vouteNidAbeille::texteAideConstruction() const
{
    if (!geometrieValide())
        return paragrapheErreur(texteErreurGeometrie());

    const QString separateur = separateurPhrases();
    QString texte;

    texte += titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('A'), QObject::tr("Généralités"))
             + ouvertureParagraphe()
             + QObject::tr(
                 "La charpente en nid d'abeille est un développement des charpentes de Philibert "
                 "de l'Orme (1514-1570), architecte et charpentier de la Renaissance : comme "
                 "elles, elle utilise des bois de faible section, par exemple des planches de 30 "
                 "ou 40 mm d'épaisseur, et de faible longueur (2 m 30 au maximum environ)")
             + u(".<br />") + retrait()
             + QObject::tr(
                 "Ce type de charpente renvoie toute sa poussée sur les sablières, comme toute "
                 "voûte, et il est nécessaire d'équilibrer cette force qui a tendance à pousser "
                 "les sablières vers l'extérieur en \"retenant\" les sablières avec des "
                 "\"entraits\"")
             + u(". <br />") + retrait()
             + QObject::tr(
                 "Un soliveage de plancher, au même niveau que les sablières et avec les solives "
                 "placées perpendiculairement aux sablières remplira très bien ce rôle "
                 "d'entrait. De même si les sablières sont fixées à une dalle d'un seul tenant")
             + u(".</p>") + paragrapheSaut();

    QString type;
    // Any value other than 1 and 2 is described as a regular vault with a ridge, in step with the
    // tests elsewhere in this file that treat only 1 as having none.
    switch (m_param.typeVoute) {
    case 1:
        type = QObject::tr("régulier sans faîtière");
        break;
    case 2:
        type = QObject::tr("irrégulier");
        break;
    default:
        type = QObject::tr("régulier avec faîtière");
        break;
    }
    const QString m = u("m"), cm = u("cm");
    // Lengths are held in metres: those of the whole vault are printed so, the small offsets
    // through centimetres. beta() is in radians and is rounded to a whole degree. The ground area
    // is computed here as depth times span.
    texte +=
        titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('B'),
                     QObject::tr("Rappel des paramètres constructifs importants"))
        + ligneParametre(QObject::tr("type de voute"), type)
        + ligneParametre(QObject::tr("profondeur voute"), nombre(profondeur(), 2), m)
        + ligneParametre(QObject::tr("hauteur dessus faîtière"), nombre(hauteur(), 2), m)
        + ligneParametre(QObject::tr("portée (écartement extérieur des 2 sablières)"),
                         nombre(portee(), 2), m)
        + ligneParametre(QObject::tr("rayon de courbure"), nombre(rayon(), 2), m)
        + ligneParametre(QObject::tr("nombre de rangées horizontales de losanges entiers"),
                         compte(rangees()))
        + ligneParametre(QObject::tr("angle de losange") + u(" Beta"), degres(beta(), 0), u("°"))
        + ligneParametre(QObject::tr("décalage noeud"), centimetres(decalageNoeud(), 1), cm)
        + ligneParametre(QObject::tr("distance noeud / faitiere"),
                         centimetres(distanceNoeudFaitiere(), 1), cm)
        + ligneParametre(QObject::tr("distance noeud / sabliere"),
                         centimetres(distanceNoeudSabliere(), 1), cm)
        + ligneParametre(QObject::tr("distance noeud / rive gauche"),
                         centimetres(distanceNoeudRiveGauche(), 1), cm)
        + ligneParametre(QObject::tr("volume"), nombre(volume(), 1), u("m3"))
        + ligneParametre(QObject::tr("surface au sol"), nombre(profondeur() * portee(), 1), u("m2"))
        + ligneParametre(QObject::tr("surface de toit"), nombre(surfaceDeToit(), 1), u("m2"))
        + paragrapheSaut();

    texte +=
        titreSection(FormeTitre::CouleurPuisTaille, QLatin1Char('C'), QObject::tr("Les chevrons"))
        + paragraphe(
            QObject::tr(
                "Précisons tout d'abord que nous allons partir de planches rectangulaires et "
                "tailler ensuite la forme courbe de chaque chevron")
            + separateur
            + QObject::tr("Il est possible de ne tailler que l'extrados du chevron courbe et de "
                          "garder l'intrados droit : pour une même largeur de planche, le chevron "
                          "sera plus solide, mais la voûte vue de l'intérieur sera moins lisse")
            + separateur
            + QObject::tr(
                "Il y a 2 types de chevrons, les chevrons penchés à droite, dont le pied est "
                "à gauche et le haut part vers la droite quand on regarde la voûte de "
                "l'extérieur, et les chevrons penchés à gauche, qui en sont les symétriques "
                "dans un miroir (symétrie par rapport à un plan)")
            + separateur
            + QObject::tr(
                "N'importe quel chevron est symétrique par rapport à un axe bissecteur qui "
                "passe dans la moitié de son épaisseur, parallèle à sa largeur"))
        + paragrapheAnnonce(
            QObject::tr("La méthode proposée pour tailler les chevrons est la suivante"))
        + etape(
            1, QObject::tr("marquer un chevron \"gabarit\": sur une planche, tracer le dessin d'un "
                           "chevron en marquant bien ses points les plus loins de son centre "
                           "(soit W, soit V, ça dépend)"))
        + image(u(":/images/vna/vnaAngleTracage"), 177, 400)
        + etape(
            2, QObject::tr("découper l'extrados courbe (et l'intrados si voulu) à la scie sauteuse "
                           "ou à la scie à ruban, sans biseauter encore les deux bouts : couper "
                           "sur les traits les plus à l'extérieur, la lame à 0°, pour que les "
                           "coupes soient d'équerre avec la face supérieure du chevron"))
        + etape(3, QObject::tr("a partir de ce chevron \"gabarit\", vous pouvez découper tous les "
                               "autres chevrons en le recopiant à la défonceuse avec une fraise à "
                               "copier ou, plus dangereux, à la toupie"))
        + etape(4,
                QObject::tr("une fois tous les chevrons découpés, vous pouvez biseauter les bouts, "
                            "dans un sens pour les chevrons penchés à droite et dans l'autre pour "
                            "les chevrons penchés à gauche, à la scie à onglet à inclinaison "
                            "variable ou à la scie circulaire à inclinaison de lame réglable"))
        + image(u(":/images/vna/vnaAngleCoupe"), 162, 400) + paragrapheSaut();

    texte += titreSection(FormeTitre::CouleurPuisTaille, QLatin1Char('D'),
                          QObject::tr("Les chevrons de bord"))
             + paragraphe(
                 QObject::tr("Ce sont juste des chevrons classiques sur lesquels on va garder un "
                             "bout (ou aucun) et rebiseauter l'autre bout (ou les deux) ailleurs. "
                             "On peut souvent tirer plusieurs chevrons de bord d'un seul chevron "
                             "normal"))
             + paragrapheSaut();

    // The spacing is the depth step of the grid, the same figure that section G quotes for the
    // ridge; each of the two beams has its own arrival angle, converted from radians here.
    texte +=
        titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('E'), QObject::tr("Les sablières"))
        + ouvertureParagraphe()
        + QObject::tr("Les sablières sont des pièces fixées sur une assise plane et stable. Les "
                      "chevrons de bord de type penché à droite viennent s'y fixer à intervalles "
                      "réguliers de")
        + u(" <strong> ") + centimetres(pasProfondeur(), 1) + u(" </strong> cm ")
        + QObject::tr("avec un angle d'arrivée de") + u(" <strong> ")
        + degres(angleCoupeSabliere(), 1) + u(" </strong> °.</p>")
        + image(u(":/images/vna/vnaArriveeSabliere"), 140, 400) + ouvertureParagraphe() + u(" ")
        + QObject::tr("Afin de bloquer le mouvement des assemblages au niveau des sablières, on "
                      "pourra rajouter de cales")
        + u(".</p>") + image(u(":/images/vna/vnaFixationSabliere"), 141, 250) + paragrapheSaut();

    texte +=
        titreSection(FormeTitre::GrasPuisTailleEtCouleur, QLatin1Char('F'),
                     QObject::tr("Les rives"))
        + ouvertureParagraphe()
        + QObject::tr("Les rives courbes, pourront être obtenues en \"lamellé cloué\" : plusieurs "
                      "rangées de planches vissées ou clouées les unes sur les autres jusqu'à "
                      "l'épaisseur voulue, les joints de chaque rangée étant décalés par rapport à "
                      "ceux des rangées suivantes")
        + separateur
        + QObject::tr("Les chevrons de bord d'un même type y arrivent avec un intervalle vertical "
                      "régulier de")
        + u(" <strong> ") + centimetres(pasArc(), 1) + u(" </strong> cm.</p>")
        + image(u(":/images/vna/vnaRives"), 273, 250) + paragrapheSaut();

    // Without a ridge the section is dropped but the letters are not shifted: the text then goes
    // from F straight to H.
    if (m_param.typeVoute != 1)
        texte += titreSection(FormeTitre::GrasPuisTailleEtCouleur, QLatin1Char('G'),
                              QObject::tr("La faitière"))
                 + paragraphe(
                     QObject::tr("La faitière est une pièce massive sur laquelle viendront se "
                                 "fixer (vis ou clous) les bouts des chevrons de bord. On pourra "
                                 "rajouter des cales pour bloquer le mouvement latéral des bouts "
                                 "de chevrons"))
                 + image(u(":/images/vna/vnaFixationFaitiere"), 141, 250) + ouvertureParagraphe()
                 + QObject::tr(
                     "Les chevrons de bord de type penchés à droite y arrivent avec un angle de")
                 + u("<strong> ") + degres(angleCoupeFaitiere(), 1) + u(" </strong> ° ")
                 + QObject::tr("et  l'intervalle horizontal, toujours le même est de")
                 + u("<strong> ") + centimetres(pasProfondeur(), 1) + u(" </strong>cm.</p>")
                 + image(u(":/images/vna/vnaArriveeFaitiere"), 140, 400) + paragrapheSaut();

    texte += titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('H'),
                          QObject::tr("Fixations des noeuds"))
             + image(u(":/images/vna/vnaAssemblage"), 223, 199)
             + paragraphe(
                 QObject::tr("L'assemblage ne se fait pas au milieu des chevrons, il faut "
                             "respecter une valeur de décalage du noeud. Sinon, le noeud pourrait "
                             "pivoter, le décalage assurant la rigidité de la structure")
                 + separateur
                 + QObject::tr("Les chevrons seront premièrement cloués ou vissés en bout au "
                               "niveau des assemblages. Sous de fortes charges, on rajoutera un "
                               "boulonnage : tige filetée, écrous et si possible rondelles "
                               "crantées"))
             + paragrapheSaut();

    texte += titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('I'),
                          QObject::tr("Montage structure"))
             + paragraphe(
                 QObject::tr("Le montage débute par la mise en place des sablières, rives et de "
                             "la faitière (si il y en a une), la faitière étant étayée. On part "
                             "ensuite d'un coin entre la sablière et l'une des 2 rives pour poser "
                             "une rangée, puis l'autre, en étayant l'ouvrage jusqu'à ce que tout "
                             "soit posé"))
             + paragrapheSaut();

    // The paragraph is opened and closed by hand because the text mixes sentences with a line
    // break; being the last section, it adds no trailing gap.
    texte +=
        titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('J'),
                     QObject::tr("Couverture, Ouvertures"))
        + ouvertureParagraphe()
        + QObject::tr("Pour couvrir ce genre de structure, on peut voliger directement sur les "
                      "chevrons ou poser un liteaunage horizontal. Les matériaux de couvertures "
                      "pourront être la tuile, le bardeau de bois, l'ardoise")
        + u(" ...<br />") + retrait() + u(" ")
        + QObject::tr("Si l'on désire effectuer une ouverture style velux, on prendra soin de "
                      "consolider la structure au niveau du chevêtre")
        + separateur
        + QObject::tr(
            "Si une porte de grandes dimensions doit être effectuées (style hangar), on "
            "reprendra le poids de la charpente par un linteau et deux poteaux descendant "
            "au sol")
        + u(".</p>");
    return texte;
}

// Computes every volume first, in cubic metres from lengths in metres, then writes one block per
// kind of timber in the same order. The printed counts and the factors in the volumes are separate
// expressions, so a change to one has to be made in the other.
QString vouteNidAbeille::texteDebit() const
{
    if (!geometrieValide())
        return paragrapheErreur(texteErreurGeometrie());

    const bool sansFaitiere = m_param.typeVoute == 1;
    // Every truncated rafter is sawn from a whole board.
    qint64 planches = qint64(m_totalChevronsGauche) + m_totalChevronsDroite;
    // The running sum is 64-bit from its first term on. For example, 40 left and 38 right whole
    // rafters plus one type counted 6 per half in a vault with two halves make 40 + 38 + 12 = 90
    // boards.
    for (int i = 0; i < m_typesChevronsTronques.size(); ++i)
        planches += nombreChevronsDuType(i);
    // Uses the size of the uncut plank, so the wood lost in shaping the curve is included. 90
    // planks of 1.2 by 0.2 by 0.03 m make 0.648 cubic metres.
    const double volumeChevrons =
        double(planches) * m_longueurPlanche * epaisseurChevron() * retombeeChevron();
    const double volumeSablieres = 2 * epaisseurSabliere() * m_largeurSabliere * profondeur();
    const double volumeFaitiere =
        sansFaitiere ? 0.0 : epaisseurFaitiere() * retombeeFaitiere() * profondeur();
    // An edge beam is the annular sector between the arc and the arc
    // profondeurRive inside it, over the arc's angle.
    const double R = rayon(), h = m_profondeurRive, angle = m_angleFin - m_angleDepart;
    // The length of the outer arc, the longest of the beam, since the radius used is R and not R -
    // h.
    const double longueurRive = angle * R;
    // Area of the full ring times the fraction of a full turn. R = 4, h = 0.2 and an angle of 1
    // give (16 - 14.44) / 2 = 0.78 square metres; at 0.1 thick that is 0.078 cubic metres.
    const double volumeRive =
        angle * (R * R * PI - (R - h) * (R - h) * PI) / DEUX_PI * epaisseurRive();
    // One beam at each end of the vault and, with a ridge, one for each side of it. The edge beam
    // block below prints the same 2 or 4.
    const double volumeRives = volumeRive * (sansFaitiere ? 2 : 4);
    const double volumeTotal = volumeChevrons + volumeSablieres + volumeFaitiere + volumeRives;

    const QString cm = u("cm"), m = u("m"), m3 = u("m3");
    QString texte;
    texte +=
        titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Chevrons"))
        + teteListe(QObject::tr("Il faut") + valeurEnLigne(compte(planches))
                        + QObject::tr("planches aux dimensions suivantes"),
                    FinTeteListe::DeuxPoints)
        + ligneValeur(QObject::tr("epaisseur"), centimetres(epaisseurChevron(), 0), cm,
                      FinLigne::Suivie)
        + ligneValeur(QObject::tr("retombée"), centimetres(retombeeChevron(), 0), cm,
                      FinLigne::Suivie)
        + ligneValeur(QObject::tr("longueur"), nombre(m_longueurPlanche, 3), m, FinLigne::Suivie)
        + u("(")
        + QObject::tr(
            "on a compté une planche entière pour chaque chevron tronqué, pour se permettre "
            "de choisir les meilleures planches")
        + u(")</p>")
        + phraseResultat(QObject::tr("Ce qui nous donne un débit pour les chevrons de"),
                         nombre(volumeChevrons, 2), m3)
        + paragrapheVide();

    // The width has one decimal while the thickness is rounded to a whole centimetre, so a plate
    // 4.5 cm thick loses its half here; the volume uses the unrounded values.
    texte += titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Sablières"))
             + teteListe(QObject::tr("Il y a") + valeurEnLigne(u("2"))
                             + QObject::tr("sablières avec pour dimensions"),
                         FinTeteListe::DeuxPointsEspace)
             + ligneValeur(QObject::tr("épaisseur"), centimetres(epaisseurSabliere(), 0), cm,
                           FinLigne::Suivie)
             + ligneValeur(QObject::tr("largeur minimum"), centimetres(m_largeurSabliere, 1), cm,
                           FinLigne::Suivie)
             + ligneValeur(QObject::tr("longueur"), nombre(profondeur(), 2), m, FinLigne::Derniere)
             + phraseResultat(QObject::tr("Ce qui nous donne un débit pour les sablières de"),
                              nombre(volumeSablieres, 2), m3)
             + paragrapheVide();

    // The heading is written in both cases, so a vault without a ridge says so instead of silently
    // lacking the block.
    texte += titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Faitière"));
    if (sansFaitiere)
        texte += u("<p>") + QObject::tr("Il n'y a pas de faitière") + u(".</p>");
    else
        texte +=
            teteListe(QObject::tr("Il y a") + valeurEnLigne(QObject::tr("une"))
                          + QObject::tr("faitière aux dimensions suivantes"),
                      FinTeteListe::DeuxPointsEspace)
            + ligneValeur(QObject::tr("épaisseur"), centimetres(epaisseurFaitiere(), 0), cm,
                          FinLigne::Suivie)
            + ligneValeur(QObject::tr("retombée"), centimetres(retombeeFaitiere(), 0), cm,
                          FinLigne::Suivie)
            + ligneValeur(QObject::tr("longueur"), nombre(profondeur(), 2), m, FinLigne::Derniere)
            + phraseResultat(QObject::tr("Ce qui nous donne un débit pour la faitière de"),
                             nombre(volumeFaitiere, 2), m3);
    texte += paragrapheVide();

    texte += titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Rives"))
             + teteListe(QObject::tr("Il y a") + valeurEnLigne(sansFaitiere ? u("2") : u("4"))
                             + QObject::tr("rives de dimensions"),
                         FinTeteListe::DeuxPoints)
             + ligneValeur(QObject::tr("épaisseur"), centimetres(epaisseurRive(), 0), cm,
                           FinLigne::Suivie)
             + ligneValeur(QObject::tr("retombée minimale"), centimetres(m_profondeurRive, 0), cm,
                           FinLigne::Suivie)
             + ligneValeur(QObject::tr("longueur courbe extrados de la rive"),
                           nombre(longueurRive, 2), m, FinLigne::Derniere)
             + phraseResultat(QObject::tr("Ce qui nous donne un débit pour les rives de"),
                              nombre(volumeRives, 2), m3)
             + paragrapheVide();

    // The total adds the unrounded volumes, so it can differ in the last digit from the sum of the
    // printed ones: 0.104 and 0.204 print as 0.10 and 0.20 but total 0.31.
    texte += titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Débit Total"))
             + phraseResultat(QObject::tr("Soit un débit total de bois pour toute la charpente de"),
                              nombre(volumeTotal, 2), m3);
    return texte;
}

// One entry per type, in the order of the type list, so an entry's position is the index that
// texteChevronTronque and tableChevronTronque expect. The counts cover both halves of the vault.
// With no types the list is empty.
QStringList vouteNidAbeille::listeChevronsTronques() const
{
    QStringList liste;
    for (int i = 0; i < m_typesChevronsTronques.size(); ++i)
        liste << compte(nombreChevronsDuType(i)) + u(" ") + QObject::tr("chevrons de type") + u(" ")
                     + lettreType(i);
    return liste;
}

QString vouteNidAbeille::texteChevronTronque(int i) const
{
    // An index outside the type list gives an empty string, so a caller with nothing selected can
    // pass -1.
    if (i < 0 || i >= m_typesChevronsTronques.size())
        return QString();
    const typeChevronTronque &t = m_typesChevronsTronques.at(i);
    const int n = nombreChevronsDuType(i);

    // An end that the cuts shrink to an edge or a point (a sliver of a
    // wedge) has no bevel of its own: the standard rafter's end is given.
    const QVector3D boutBas = normaleDuBout({t.WA - t.VA, t.WB - t.VB}, {t.VB - t.VA, t.WB - t.WA});
    const QVector3D boutHaut =
        normaleDuBout({t.WD - t.VD, t.WC - t.VC}, {t.VC - t.VD, t.WC - t.WD});
    // The fallback multiplies in the same order as normaleDuBout, across then along, so the sign
    // of the bevel means the same in both cases.
    const double coupeGauche = angleCoupe(
        boutBas.isNull() ? QVector3D::crossProduct(m_pointWA - m_pointVA, m_pointVB - m_pointVA)
                         : boutBas);
    // At the upper end the sign is reversed: normaleDuBout gives across x along and is negated,
    // while the fallback is written along x across, which comes to the same. Changing one without
    // the other would flip the bevel only for degenerate types.
    const double coupeDroite = angleCoupe(
        boutHaut.isNull() ? QVector3D::crossProduct(m_pointVC - m_pointVD, m_pointWD - m_pointVD)
                          : -boutHaut);
    const double tracageGauche = angleTracage(t.VA - t.VB);
    const double tracageDroite = angleTracage(t.VD - t.VC);

    // The letter is escaped because it goes into markup; listeChevronsTronques inserts it as it
    // is. The count given to phraseCoupes is the one printed, so that sentence and figure agree.
    return u("<p>") + QObject::tr("Il y a") + valeurEnLigne(compte(n))
           + QObject::tr("chevrons de type") + u(" ") + enGras(lettreType(i).toHtmlEscaped())
           + u("<br />") + phraseCoupes(t.genre, t.coupesBas, t.coupesHaut, n) + u(".")
           + phrasesFacesParticulieres(t) + u("</p>")
           + teteListe(QObject::tr("Parametres de coupe du chevron tronque"),
                       FinTeteListe::DeuxPointsEspace)
           + retrait() + u("- ") + QObject::tr("à gauche : angle de traçage") + u(" ")
           + enGras(nombre(tracageGauche, 1)) + u(" ° / ") + QObject::tr("angle de coupe") + u(" ")
           + enGras(nombre(coupeGauche, 1)) + u(" °<br />") + retrait() + u("- ")
           + QObject::tr("à droite : angle de traçage") + u(" ") + enGras(nombre(tracageDroite, 1))
           + u(" ° / ") + QObject::tr("angle de coupe") + u(" ") + enGras(nombre(coupeDroite, 1))
           + u(" °</p>") + u("<p>")
           + QObject::tr(
               "Attention, l'image ci-dessus n'est pas réaliste, notamment au niveau de l'angle "
               "et du sens de la coupe. Elle sert juste à donner les notations")
           + u(".<br />")
           + QObject::tr(
               "Comme avant, les points notés V sont sur la face supérieure de la planche, les "
               "points notés W sont sur la face cachée de la planche")
           + u(".</p>");
}

QString vouteNidAbeille::tableChevronTronque(int i) const
{
    if (i < 0 || i >= m_typesChevronsTronques.size())
        return QString();
    const typeChevronTronque &t = m_typesChevronsTronques.at(i);
    // Coordinates are written as stored, only converted to centimetres: the type's points get no
    // shift of origin, unlike those of the standard rafter.
    const auto point = [](const char *libelle, const QVector3D &p) {
        return pointTable{libelle, centimetres(p.x(), 1), centimetres(p.y(), 1)};
    };
    // Six points on each side, so no row has blank cells. The points of a merged corner still get
    // their own rows, with equal coordinates.
    return tablePoints({point("A", t.A), point("B", t.B), point("C", t.C), point("D", t.D),
                        point("VA", t.VA), point("VB", t.VB)},
                       {point("VC", t.VC), point("VD", t.VD), point("WA", t.WA), point("WB", t.WB),
                        point("WC", t.WC), point("WD", t.WD)});
}
