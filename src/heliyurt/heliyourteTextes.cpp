// The report texts of the heli-yurt frame: one text and, for most pieces,
// one point table per piece kind (cross-bar, cross element, posts and their
// uprights A, B and C, roof pole), the timber list and the construction
// guide. Point tables give board coordinates in centimetres; a coordinate
// that is zero by construction is written "0".

#include "heliyourte.h"

#include "geometrie.h"
#include "rapport.h"

#include <QObject>

#include <array>
#include <cmath>

using namespace rapport;

namespace {

// The licence's deed page, linked from the guide.
const char *const adresseLicence = "https://creativecommons.org/licenses/by-nc-sa/3.0/fr/";

// Takes metres and gives the text in centimetres with one decimal: 0.145 becomes 14.5. Values
// already scaled to centimetres must go through nombre instead, or they would be multiplied by 100
// twice.
QString cm(double metres)
{
    return centimetres(metres, 1);
}

// Does not go through cm, so the text stays a bare 0 whatever the number of decimals used for
// measured values.
QString zero()
{
    return QStringLiteral("0");
}

// Gives the count as text because phraseIlYA and ligneCompte take text, which lets the cross
// elements pass a count formatted in another way.
QString nombreEntier(int n)
{
    return compte(n);
}

// The start of a dimension line inside a paragraph.
QString ligneDimension()
{
    return QStringLiteral("<br />") + doubleRetrait();
}

// The paragraph of a piece's raw board: its thickness, depth and length in
// centimetres.
QString planchesBrutes(const QString &phrase, double epaisseur, double retombee,
                       const QString &longueurCm)
{
    // The length arrives as text because texteCroix and texteMontantB work it out in centimetres
    // themselves, while thickness and depth are still metres here. The paragraph is opened and
    // closed inside this expression, so callers can append the result directly after another
    // closed paragraph.
    return ouvertureParagraphe() + phrase + QStringLiteral(" :") + ligneDimension()
           + QObject::tr("Epaisseur") + QStringLiteral(" : ") + cm(epaisseur)
           + QStringLiteral(" cm") + ligneDimension() + QObject::tr("Retombée")
           + QStringLiteral(" : ") + cm(retombee) + QStringLiteral(" cm") + ligneDimension()
           + QObject::tr("Longueur") + QStringLiteral(" : ") + longueurCm
           + QStringLiteral(" cm</p>");
}

// Chosen when the last argument is a double, and then the length is in metres. A length already in
// centimetres must be turned into text first, which selects the other overload and avoids a second
// conversion.
QString planchesBrutes(const QString &phrase, double epaisseur, double retombee, double longueur)
{
    return planchesBrutes(phrase, epaisseur, retombee, cm(longueur));
}

// One labelled point of a table, its coordinates already written.
struct pointTable
{
    QString libelle;
    // Kept as text rather than a number so that one table can mix formatted lengths, bare zeros
    // and the cross element's values, which are shifted before they are written.
    QString x;
    QString y;
};

// The overload for coordinates that are already text. The numeric overloads end here after
// conversion, so the label is decoded in one place; labels are plain ASCII such as V0 or W12.
pointTable point(const char *libelle, const QString &x, const QString &y)
{
    return {QString::fromLatin1(libelle), x, y};
}

// Coordinates are in metres and are converted by cm. A point with one zero by construction cannot
// use this overload for that coordinate alone, which is why the tables call cm and zero side by
// side.
pointTable point(const char *libelle, double x, double y)
{
    return point(libelle, cm(x), cm(y));
}

pointTable point(const char *libelle, const QPointF &p)
{
    return point(libelle, p.x(), p.y());
}

// The contours hold single-precision metres. Widening them to double adds no accuracy, but the
// float error on a board a few metres long is far below the tenth of a centimetre that is printed.
pointTable point(const char *libelle, const QVector2D &p)
{
    return point(libelle, double(p.x()), double(p.y()));
}

// A table of two points a row: the left column, then the right one.
QString tableDeuxColonnes(const QVector<pointTable> &gauche, const QVector<pointTable> &droite)
{
    // The left column sets the number of rows. The right one must have at least as many points,
    // since at(i) is not checked in release builds, and any surplus would be dropped without
    // notice. The callers pair 6 with 6 for the cross-bar, 7 with 7 for the cross, 14 with 14 for
    // upright A, 13 with 13 for upright C and 10 with 10 for the pole. A point moved from one
    // column to the other must be balanced by another.
    QString texte = entetePoints(2);
    for (int i = 0; i < gauche.size(); ++i) {
        const pointTable &a = gauche.at(i);
        const pointTable &b = droite.at(i);
        texte += ligneTable(groupePoint(a.libelle, a.x, a.y) + groupePoint(b.libelle, b.x, b.y));
    }
    return texte + fermetureTable();
}

QString phraseIlYA(const QString &compteTexte, const QString &suite)
{
    return QObject::tr("Il y a") + QStringLiteral(" ") + compteTexte + QStringLiteral(" ") + suite;
}

// The text of a piece on a frame that cannot be built.
QString paragrapheRefus(const QString &message)
{
    // The text methods return this paragraph with the reason, while the table methods return an
    // empty string for the same refusal, so the reason is given once and no table is started with
    // meaningless coordinates.
    return ouvertureParagraphe() + message + QStringLiteral("</p>");
}

} // namespace

namespace {

// An upright's board of thickness t: the foot, the long edge of length L,
// the top end down to the short edge at the wall height, and three
// openings, each given on the outer face (V) and on the inner face (W),
// where its slant through the board moves it across by t tan(angleBiais).
// A notch stays open on the long edge on both faces.
pointsMontant planMontant(double w, double h, double L, double t,
                          const std::array<const logementMontant *, 3> &ouvertures,
                          const std::array<bool, 3> &encoches)
{
    // Coordinates run along the board from the foot (x) and across it from the long edge (y), in
    // metres. Points 0 to 3 are the corners and each opening takes the next four, so opening k
    // starts at 4 + 4k and the last point is 15. The tables rely on this numbering: V8 to V11 is
    // the second opening for both uprights.
    pointsMontant p;
    p.V[0] = QPointF(0, 0);
    p.V[1] = QPointF(L, 0);
    // The short edge stops at the wall height while the long edge goes on to L, so the line from
    // V1 to V2 is the sloping top under the pole.
    p.V[2] = QPointF(h, w);
    p.V[3] = QPointF(0, w);
    for (int i = 0; i < 4; ++i)
        p.W[i] = p.V[i];
    for (int k = 0; k < 3; ++k) {
        const logementMontant &o = *ouvertures[k];
        const int i = 4 + 4 * k;
        const double cote = o.decalage, autreCote = o.decalage + o.largeur;
        // angleBiais is in degrees, unlike anglePan and inclinaisonPerche, which are radians,
        // hence the conversion. With t = 0.04 and 30 degrees the opening moves across by 0.0231; a
        // negative angle moves it towards the long edge.
        const double decalageW = t * std::tan(degresVersRadians(o.angleBiais));
        // A notch keeps its near side in place on the inner face while its far side follows the
        // slant, so its width differs between the faces. tableMontantC depends on this when it
        // leaves out W8 and W9.
        const double coteW = encoches[k] ? cote : cote + decalageW;
        const double autreCoteW = autreCote + decalageW;
        // The four points go round the opening: near side from start to end, then far side from
        // end back to start. Each W point has the same x as its V point, since the slant acts
        // across the board and not along it.
        p.V[i] = QPointF(o.debut, cote);
        p.V[i + 1] = QPointF(o.fin, cote);
        p.V[i + 2] = QPointF(o.fin, autreCote);
        p.V[i + 3] = QPointF(o.debut, autreCote);
        p.W[i] = QPointF(o.debut, coteW);
        p.W[i + 1] = QPointF(o.fin, coteW);
        p.W[i + 2] = QPointF(o.fin, autreCoteW);
        p.W[i + 3] = QPointF(o.debut, autreCoteW);
    }
    return p;
}

} // namespace

double heliyourte::longueurMontantsAC() const
{
    // The top follows the pole's tilt, so the long edge exceeds the wall height by the rise over
    // the upright's depth. With a wall of 1.80, a depth of 0.15 and 30 degrees this gives 1.80 +
    // 0.0866 = 1.8866 m. The plans, the raw board sizes and the timber list share this value,
    // which keeps them in agreement.
    return hauteurMur + retombeeMontants * std::tan(inclinaisonPerche);
}

// The order bottom, top, cross-bar fixes the point numbers 4 to 7, 8 to 11 and 12 to 15. The three
// false flags mean that each opening is a closed hole whose two sides both shift on the inner
// face.
pointsMontant heliyourte::planMontantA() const
{
    return planMontant(retombeeMontants, hauteurMur, longueurMontantsAC(), epaisseurMontantsAC,
                       {&trouBasA, &trouHautA, &trouTraverseA}, {false, false, false});
}

// Has the same order as upright A, but the upper opening is a notch, so the second flag is true.
// The flag and the opening must stay at the same position in their two arrays.
pointsMontant heliyourte::planMontantC() const
{
    return planMontant(retombeeMontants, hauteurMur, longueurMontantsAC(), epaisseurMontantsAC,
                       {&trouBasC, &encocheHautC, &trouTraverseC}, {false, true, false});
}

// The raw length is taken on the W face with both tenons, the same sum that tableTraverse writes
// for W7. anglePan is in radians and is turned into degrees for the saw setting: 0.5236 is shown
// as 30.
QString heliyourte::texteTraverses() const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    return ouvertureParagraphe()
           + phraseIlYA(
               nombreEntier(nombrePans),
               QObject::tr(
                   "traverses. Les points notés V sont sur la face supérieure, les points notés W "
                   "sont sur la face de derrière.Les coordonnées des points W ne sont donnés que "
                   "dans le cas où ils diffèrent de celles de leur point correspondant en V"))
           + QStringLiteral(".<br />") + retrait()
           + QObject::tr(
               "Précisons que lorsqu'on regarde les traverses depuis l'intérieur de l'héliyourte, "
               "le côté gauche est coupé à  l'équerre, alors que le côté droit est coupé "
               "légèrement en biais, avec un angle de coupe (réglage scie) de ")
           + nombre(radiansVersDegres(anglePan), 1) + QStringLiteral(" ° </p>")
           + planchesBrutes(QObject::tr("Les dimensions des planches \"brutes\" dans lesquelles "
                                        "seront taillées les traverses sont les suivantes"),
                            epaisseurTraverse, retombeeTraverse,
                            2 * longueurTenonTraverse + longueurTraverseW);
}

QString heliyourte::tableTraverse() const
{
    if (!geometrieValide())
        return QString();
    // a and h are the length and height of the tenon and r the full depth of the bar. The outline
    // climbs from the tenon to the full depth at x = a and drops back at a + LV, leaving a second
    // tenon of length a.
    const double a = longueurTenonTraverse, h = hauteurTenonTraverse, r = retombeeTraverse;
    const double LV = longueurTraverseV, LW = longueurTraverseW;
    // W0 to W3 are left out because they equal V0 to V3: the left end is square and the faces
    // differ only after the body's length. With a = 0.10, LV = 1.40 and LW = 1.42, V4 is at 150.0
    // and W4 at 152.0, then V7 is at 160.0 and W7 at 162.0.
    return tableDeuxColonnes(
        {point("V0", zero(), zero()), point("V1", zero(), cm(h)), point("V2", a, h),
         point("V3", a, r), point("V4", a + LV, r), point("V5", a + LV, h)},
        {point("V6", 2 * a + LV, h), point("V7", cm(2 * a + LV), zero()), point("W4", a + LW, r),
         point("W5", a + LW, h), point("W6", 2 * a + LW, h), point("W7", cm(2 * a + LW), zero())});
}

QString heliyourte::texteCroix() const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    // The point is used as a pair of positions along the board, x for its start and y for its end,
    // not as a place on a plane.
    const QPointF planche = plancheCroix();
    // Scaled to centimetres here and passed on as text: a start of -0.02 and an end of 2.10 give
    // 212.0. texteDebit takes the same difference in metres.
    const double longueurCm = 100.0 * (planche.y() - planche.x());
    return ouvertureParagraphe()
           + phraseIlYA(
               nombreCourt(2.0 * nombrePans),
               QObject::tr(
                   "éléments de croix. On donne les coordonnées des points sur une des faces, ce "
                   "sont les mêmes sur la face de derrière (pas de coupes de biais)"))
           + QStringLiteral(".<br />") + retrait()
           + QObject::tr("Précisons que les 2 pièces constitutives d'une croix sont bien les "
                         "mêmes, qu'elles soient penchées d'un côté ou de l'autre. Par contre, les "
                         "2 bouts ne sont pas exactement taillés aux même côtes")
           + QStringLiteral(".</p>")
           + planchesBrutes(QObject::tr("Les dimensions des planches \"brutes\" dans lesquelles "
                                        "seront taillées les éléments de croix sont les suivantes"),
                            epaisseurCroix, retombeeCroix, nombre(longueurCm, 1));
}

QString heliyourte::tableCroix() const
{
    if (!geometrieValide())
        return QString();
    // The labels do not follow the contour's own numbering: V9 is contour point 1 and V11 is point
    // 10. The highest index read is 23, so the contour needs at least 24 points, and a change in
    // its order has to be carried over to the index list below.
    const QVector<QVector2D> &C = contourCroix;
    // X from the start of the raw board: 2 cm before the first end's point
    // V11, unless a tip reaches further back.
    const double X0 = -100.0 * plancheCroix().x();
    auto X = [&](int k) { return nombre(100.0 * C[k].x() + X0, 1); };
    auto Y = [&](int k) { return nombre(100.0 * C[k].y(), 1); };
    auto p = [&](const char *libelle, int k) { return point(libelle, X(k), Y(k)); };
    // V7 and V8 lie on the far long edge, so their height is written from the board's depth, just
    // as V0 and V1 on the near edge get a bare zero. Only their x comes from the contour.
    const QString profondeur = cm(retombeeCroix);
    return tableDeuxColonnes({point("V0", X(5), zero()), point("V1", X(16), zero()), p("V2", 14),
                              p("V3", 13), p("V4", 23), p("V5", 22), p("V6", 17)},
                             {point("V7", X(18), profondeur), point("V8", X(3), profondeur),
                              p("V9", 1), p("V10", 0), p("V11", 10), p("V12", 9), p("V13", 4)});
}

// Only the number of posts varies with the calculation. It equals the number of pans because the
// pans close into a ring, where each corner is shared by two neighbours and carries one post.
QString heliyourte::textePoteaux() const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    const QString ligne = QStringLiteral("<br />") + retrait();
    return ouvertureParagraphe()
           + phraseIlYA(
               nombreEntier(nombrePans),
               QObject::tr("poteaux à fabriquer, dont nous allons détailler les plans ci-après."))
           + ligne
           + QObject::tr(
               "Chaque poteau est un assemblage de \"trois\" montants que nous appelerons A, B, C")
           + QStringLiteral(".") + ligne
           + QObject::tr("Une manière d'assembler le poteau est de visser d'abord les montants B "
                         "avec le A, les vis allant de B vers A, puis de rajouter le montant C. "
                         "Cela de permet de cacher la moitié des vis")
           + QStringLiteral(".") + ligne
           + QObject::tr(
               "Attention, ne pas lésiner sur la fixation du bout du montant B qui est le plus "
               "haut, car c'est lui qui va reprendre une partie du poids des perches")
           + QStringLiteral(".</p>");
}

namespace {

// The four corners of an upright's board, then its openings on the outer
// face up to (not including) the point `fin`, as its table lists them.
QVector<pointTable> coinsEtOuvertures(const pointsMontant &p, int fin)
{
    // The array is indexed by point number and covers the sixteen points of planMontant, so `fin`
    // may be at most 16. Callers choose it to balance the two columns: 14 for upright A and 13 for
    // upright C.
    static const char *const noms[] = {"V0", "V1", "V2",  "V3",  "V4",  "V5",  "V6",  "V7",
                                       "V8", "V9", "V10", "V11", "V12", "V13", "V14", "V15"};
    QVector<pointTable> points;
    // V0, V1 and V3 have coordinates that are zero by construction and get a bare zero there; V2,
    // the top of the short edge, has two real values.
    points << point("V0", zero(), zero()) << point("V1", cm(p.V[1].x()), zero())
           << point("V2", p.V[2]) << point("V3", zero(), cm(p.V[3].y()));
    for (int i = 4; i < fin; ++i)
        points << point(noms[i], p.V[i]);
    return points;
}

} // namespace

namespace {

// The first paragraph of an upright's text: the count and how its points
// are named, then the slant of its three openings, from its foot up.
QString presentationMontant(int compteMontants, const QString &suite, const QString &phraseBiais,
                            const std::array<const logementMontant *, 3> &ouvertures)
{
    // Prints angleBiais as it is, since it is already in degrees. Converting it as is done for
    // anglePan would give a wrong figure.
    auto angle = [](const logementMontant *l) {
        return nombre(l->angleBiais, 1) + QStringLiteral(" °");
    };
    // The words for bottom, top and cross-bar are fixed and attached to positions 0, 1 and 2.
    // Passing the openings in another order would compile but put the angles against the wrong
    // words.
    return ouvertureParagraphe() + phraseIlYA(nombreEntier(compteMontants), suite)
           + QStringLiteral(".<br />") + retrait() + phraseBiais + QStringLiteral(" : ")
           + QObject::tr("en bas") + QStringLiteral(" ") + angle(ouvertures[0])
           + QStringLiteral(", ") + QObject::tr("en haut") + QStringLiteral(" ")
           + angle(ouvertures[1]) + QStringLiteral(", ") + QObject::tr("pour la traverse")
           + QStringLiteral(" ") + angle(ouvertures[2]) + QStringLiteral(".</p>");
}

} // namespace

// Lists the openings in the same order as planMontantA, so the angles read in the order of the
// table's points. The raw board is as long as the long edge, because the sloping top is cut out of
// it.
QString heliyourte::texteMontantA() const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    return presentationMontant(
               nombrePans,
               QObject::tr("montants A. Les coordonnées des points sur la face qui va être à "
                           "l'extérieur du poteau sont notés V, ceux sur la face interne W.Les "
                           "coordonnées des points W ne sont donnés que dans le cas où ils "
                           "diffèrent de celles de leur point correspondant en V"),
               QObject::tr("Précisons que les 3 trous de ce montant sont taillés en biais, "
                           "chacun pour la pièce qui le traverse"),
               {&trouBasA, &trouHautA, &trouTraverseA})
           + planchesBrutes(QObject::tr("Les dimensions des planches \"brutes\" dans lesquelles "
                                        "seront taillées les montants A sont les suivantes"),
                            epaisseurMontantsAC, retombeeMontants, longueurMontantsAC());
}

QString heliyourte::tableMontantA() const
{
    if (!geometrieValide())
        return QString();
    // The plan is worked out again on each call and nothing is stored, so the table follows the
    // current dimensions.
    const pointsMontant p = planMontantA();
    const char *nomsW[] = {"W4",  "W5",  "W6",  "W7",  "W8",  "W9",
                           "W10", "W11", "W12", "W13", "W14", "W15"};
    QVector<pointTable> droite;
    // The left column holds the corners and V4 to V13, which makes 14 rows. V14, V15 and the
    // twelve W points make 14 on the right. The W points are listed even for an opening with no
    // slant, where they repeat the V values.
    droite << point("V14", p.V[14]) << point("V15", p.V[15]);
    for (int i = 4; i < 16; ++i)
        droite << point(nomsW[i - 4], p.W[i]);
    return tableDeuxColonnes(coinsEtOuvertures(p, 14), droite);
}

QString heliyourte::texteMontantB() const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    QString texte =
        ouvertureParagraphe() + QObject::tr("Il y a") + QStringLiteral(" ")
        + nombreEntier(nombrePans) + QStringLiteral(" \"") + QObject::tr("montants B")
        + QStringLiteral("\". ")
        + QObject::tr("Ce ne sont pas vraiment des montants mais trois bouts d'épaisseur et de "
                      "retombée similaires, mais de longueurs différentes")
        + QStringLiteral(".</p>");
    // bouts and ouvertures are parallel arrays: the loop below joins the phrase and the piece by
    // their index, so they must keep the same order.
    const logementMontant *bouts[3] = {&boutB1, &boutB2, &boutB3};
    const QString ouvertures[3] = {QObject::tr("Le premier bout mesure"),
                                   QObject::tr("Le deuxième bout mesure"),
                                   QObject::tr("Le troisième bout mesure")};
    // The three pieces are cut from one board, given as the sum of their lengths plus 1 cm.
    // Lengths of 0.50, 0.90 and 0.30 m give 171.0. texteDebit adds the same allowance as 0.01 m,
    // so a change here must be made there too.
    texte += planchesBrutes(
        QObject::tr("Les 3 bouts peuvent être découpés dans une planche \"brute\" de dimensions"),
        epaisseurMontantB, retombeeMontants,
        nombre(100 * (boutB1.longueur + boutB2.longueur + boutB3.longueur) + 1, 1));
    // The start and end of each piece are heights measured from the foot of the upright, while its
    // own length is given first for cutting.
    for (int i = 0; i < 3; ++i)
        texte += ouvertureParagraphe() + ouvertures[i] + QStringLiteral(" ")
                 + cm(bouts[i]->longueur) + QStringLiteral(" cm. ") + QObject::tr("Son bas est à")
                 + QStringLiteral(" ") + cm(bouts[i]->debut) + QStringLiteral(" cm ")
                 + QObject::tr("du bas, son haut à") + QStringLiteral(" ") + cm(bouts[i]->fin)
                 + QStringLiteral(" cm.</p>");
    return texte;
}

// V means the face against upright B here, whereas for upright A it means the outside of the post.
// The angles come from the same openings as planMontantC, with the notch second, so its slant is
// shown under the words for the top.
QString heliyourte::texteMontantC() const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    return presentationMontant(
               nombrePans,
               QObject::tr("montants C. Les coordonnées des points sur la face qui va être contre "
                           "le montant B sont notés V, ceux sur l'autre face W. Les coordonnées "
                           "des points W ne sont donnés que dans le cas où ils diffèrent de celles "
                           "de leur point correspondant en V"),
               QObject::tr("Précisons que les 3 entailles de ce montant sont taillées en biais, "
                           "chacune pour la pièce qui la traverse"),
               {&trouBasC, &encocheHautC, &trouTraverseC})
           + planchesBrutes(QObject::tr("Les dimensions des planches \"brutes\" dans lesquelles "
                                        "seront taillées les montants C sont les suivantes"),
                            epaisseurMontantsAC, retombeeMontants, longueurMontantsAC());
}

QString heliyourte::tableMontantC() const
{
    if (!geometrieValide())
        return QString();
    const pointsMontant p = planMontantC();
    // The notch is open on the long edge: its points there are on it.
    QVector<pointTable> gauche = coinsEtOuvertures(p, 13);
    // V8 and V9 are the notch's corners on the long edge. Their y is zero by construction, so they
    // are rewritten with a bare zero in place of the formatted value.
    gauche[8] = point("V8", cm(p.V[8].x()), zero());
    gauche[9] = point("V9", cm(p.V[9].x()), zero());
    QVector<pointTable> droite;
    droite << point("V13", p.V[13]) << point("V14", p.V[14]) << point("V15", p.V[15]);
    const char *nomsW[] = {"W4",  "W5",  "W6",  "W7",  "W8",  "W9",
                           "W10", "W11", "W12", "W13", "W14", "W15"};
    for (int i = 4; i < 16; ++i)
        if (i != 8 && i != 9)
            droite << point(nomsW[i - 4], p.W[i]);
    return tableDeuxColonnes(gauche, droite);
}

QString heliyourte::textePerches() const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    return ouvertureParagraphe()
           + phraseIlYA(
               nombreEntier(nombrePans),
               QObject::tr("perches, dont voici les plans ci-après. Les coordonnées des points sur "
                           "la face supérieure de la planche sont notés V, ceux sur la face de "
                           "derrière W. Les coordonnées des points W ne sont donnés que dans le "
                           "cas où ils diffèrent de celles de leur point correspondant en V"))
           + QStringLiteral(".</p>")
           + planchesBrutes(QObject::tr("Les dimensions des planches \"brutes\" dans lesquelles "
                                        "seront taillées les perches sont les suivantes"),
                            epaisseurPerche, retombeePercheCalculee, longueurPerche)
           + ouvertureParagraphe()
           + QObject::tr(
               "Au montage, les perches seront \"posées\" les unes sur les autres : la 2ème sur la "
               "première, la 3ème sur la 2ème et ainsi de suite jusqu'à la dernière qui elle, "
               "recevra le poids de la première. C'est ce qu 'on appelle une charpente autoportée. "
               "Afin que les perches restent en place, nous leur rajoutons un téton (au point I) "
               "perpendiculaire à la face V8-V9-W9-W8, au milieu de l'épaisseur de la perche. Le "
               "plus simple à faire est de percer à ce point I pour y fixer une tige fileté "
               "(diamètre 8mm, ça suffit) qui sera vissé de 5 cm dans la perche et ressortira de "
               "5-6 cm")
           + QStringLiteral(".<br />") + retrait()
           + QObject::tr(
               "Afin que la perche puisse s'enficher sur la précédente, il faudra percer en J, au "
               "milieu de l'épaisseur de la perche et perpendiculairement à la face V2-V3-W3-W2, "
               "d'une profondeur et d'un diamètre un peu supérieur à ceux du téton")
           + QStringLiteral(".</p>");
}

QString heliyourte::tablePerche() const
{
    if (!geometrieValide())
        return QString();
    const QVector<QVector2D> &W = contourPercheW, &V = contourPercheV;
    auto X = [](const QVector2D &p) { return cm(p.x()); };
    return tableDeuxColonnes(
        {point("V0", X(W[4]), zero()), point("V1", X(V[11]), zero()), point("V2", V[10]),
         point("V3", X(W[12]), zero()), point("V4", X(W[13]), zero()), point("V5", W[14]),
         point("V6", W[9]), point("V7", V[8]), point("V8", V[7]), point("V9", W[6])},
        {point("V10", W[0]), point("V11", W[1].x() == 0 ? zero() : X(W[1]), cm(W[1].y())),
         point("V12", W[2]), point("V13", W[3]), point("W1", X(W[11]), zero()), point("W2", W[10]),
         point("W7", W[8]), point("W8", W[7]), point("I", W[15]), point("J", W[16])});
}

namespace {

QString titreDebit(const QString &titre)
{
    return titreSection(FormeTitre::TailleEtCouleur, titre);
}

// `fin` chooses how the head of the list ends, because the callers do not all use the same
// punctuation. The count is passed as text and set between the opening words and the fixed end of
// the sentence.
QString ligneCompte(const QString &debut, const QString &compteTexte, FinTeteListe fin)
{
    return teteListe(
        debut + valeurEnLigne(compteTexte) + QObject::tr("planches aux dimensions suivantes"), fin);
}

// Units are mixed on purpose in the output: thickness and depth are printed in centimetres, the
// length in metres with two decimals. All three arguments are metres. The label of the thickness
// is a parameter because the poles use the unaccented source string and the other pieces the
// accented one, which are separate translation keys.
QString lignesSection(const QString &epaisseurLibelle, double epaisseur, double retombee,
                      double longueur)
{
    return ligneValeur(epaisseurLibelle, cm(epaisseur), QStringLiteral("cm"), FinLigne::Suivie)
           + ligneValeur(QObject::tr("retombée"), cm(retombee), QStringLiteral("cm"),
                         FinLigne::Suivie)
           + ligneValeur(QObject::tr("longueur"), nombre(longueur, 2), QStringLiteral("m"),
                         FinLigne::Derniere);
}

// The volume is in cubic metres with two decimals, so anything under 0.005 is shown as zero.
QString ligneVolume(const QString &phrase, double volume)
{
    return phraseResultat(phrase, nombre(volume, 2), QStringLiteral("m3"));
}

// The boards of one kind of upright: their count, section and length, and
// their volume.
QString planchesMontant(const QString &lettre, int nombrePlanches, double epaisseur,
                        double retombee, double longueur, double volume)
{
    // The volume is computed by the caller and is not checked against the count and sizes printed
    // beside it, so both must come from the same values. texteDebit uses this for B, while A and C
    // share one entry there because their boards are identical.
    return ligneCompte(QObject::tr("Pour les montants") + QStringLiteral(" <strong>") + lettre
                           + QStringLiteral("</strong>, ") + QObject::tr("il faut"),
                       nombreEntier(nombrePlanches), FinTeteListe::DeuxPointsEspace)
           + lignesSection(QObject::tr("épaisseur"), epaisseur, retombee, longueur)
           + ligneVolume(
               QObject::tr("Ce qui nous donne un débit pour les montants %1 de").arg(lettre),
               volume);
}

} // namespace

QString heliyourte::texteDebit() const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    const int n = nombrePans;
    // Lengths are in metres, so each product is in cubic metres: 12 poles of 0.05 by 0.15 by 4.00
    // give 0.36. Volumes count raw boards, without taking off what the cuts remove.
    const double Vp = n * epaisseurPerche * retombeePercheCalculee * longueurPerche;
    const double LA = longueurMontantsAC();
    // Two boards per pan, one for A and one for C, each as long as the long edge of the upright.
    const double Vac = retombeeMontants * (2 * n * LA * epaisseurMontantsAC);
    // One board per post holds the three pieces of B, with the centimetre that texteMontantB also
    // adds. Lengths of 0.50, 0.90 and 0.30 give 1.71.
    const double LB = boutB1.longueur + boutB2.longueur + boutB3.longueur + 0.01;
    const double Vb = n * LB * epaisseurMontantB * retombeeMontants;
    // The end minus the start of the raw board, so it includes any part before the contour's zero.
    // This matches the length given by texteCroix.
    const double LC = plancheCroix().y() - plancheCroix().x();
    const double Vc = LC * 2 * n * retombeeCroix * epaisseurCroix;
    // Measured on the W face with both tenons, as in texteTraverses; using the V face here would
    // make the two texts disagree.
    const double LT = 2 * longueurTenonTraverse + longueurTraverseW;
    const double Vt = n * retombeeTraverse * epaisseurTraverse * LT;
    const QString epaisseurAccent = QObject::tr("épaisseur");

    QString texte = titreDebit(QObject::tr("Perches"));
    texte += ligneCompte(QObject::tr("Il faut"), nombreEntier(n), FinTeteListe::DeuxPoints);
    texte += lignesSection(QObject::tr("epaisseur"), epaisseurPerche, retombeePercheCalculee,
                           longueurPerche);
    texte += ligneVolume(QObject::tr("Ce qui nous donne un débit pour les perches de"), Vp);
    texte += paragrapheVide();

    texte += titreDebit(QObject::tr("Poteaux"));
    texte += ligneCompte(QObject::tr("Pour les montants") + QStringLiteral(" <strong>A ")
                             + QObject::tr("et") + QStringLiteral(" C</strong> ")
                             + QObject::tr("ensemble, il faut"),
                         nombreEntier(2 * n), FinTeteListe::DeuxPointsEspace);
    texte += lignesSection(epaisseurAccent, epaisseurMontantsAC, retombeeMontants, LA);
    texte +=
        ligneVolume(QObject::tr("Ce qui nous donne un débit pour les montants A et C de"), Vac);
    texte += paragrapheVide();
    texte += planchesMontant(QStringLiteral("B"), n, epaisseurMontantB, retombeeMontants, LB, Vb);
    texte += paragrapheVide();

    texte += titreDebit(QObject::tr("Croix"));
    texte += ligneCompte(QObject::tr("Pour les croix, il faut"), nombreEntier(2 * n),
                         FinTeteListe::DeuxPointsEspace);
    texte += lignesSection(epaisseurAccent, epaisseurCroix, retombeeCroix, LC);
    texte += ligneVolume(QObject::tr("Ce qui nous donne un débit pour les croix de"), Vc);
    texte += paragrapheVide();

    texte += titreDebit(QObject::tr("Traverses"));
    texte += ligneCompte(QObject::tr("Pour les traverses, il faut"), nombreEntier(n),
                         FinTeteListe::DeuxPointsEspace);
    texte += lignesSection(epaisseurAccent, epaisseurTraverse, retombeeTraverse, LT);
    texte += ligneVolume(QObject::tr("Ce qui nous donne un débit pour les traverses de"), Vt);
    texte += paragrapheVide();

    texte += titreDebit(QObject::tr("Débit Total"));
    // Adds the unrounded volumes, so the total can differ slightly from the sum of the printed
    // ones: two volumes of 0.364 are each shown as 0.36 but add up to 0.73. The battens described
    // below are not part of it.
    texte += ligneVolume(QObject::tr("Soit un débit total de bois pour toute l'héliyourte de"),
                         Vp + Vt + Vc + Vac + Vb);
    texte += paragrapheVide();

    texte += titreDebit(QObject::tr("Liteaux"));
    texte += QStringLiteral("<p>")
             + QObject::tr(
                 "Il ne faut pas oublier de rajouter le débit pour les liteaux, le plus simple "
                 "étant de prendre des liteaux de la même longueur que les perches, de section "
                 "35*35 ou 40*40 mm et d'en prévoir un multiple entier du nombre de perches, de "
                 "façon à ce que, sur les traverses en haut des murs, la distance maximale entre 2 "
                 "liteaux ne soit pas supérieur à 50 cm. Par exemple, pour une longueur de "
                 "traverse d'environ 1,50 m, prévoir 3 fois plus de liteaux que de perches")
             + QStringLiteral(".</p>");
    return texte;
}

QString heliyourte::texteAideConstruction(const QString &adresseConcept) const
{
    if (!geometrieValide())
        return paragrapheRefus(messageGeometrie());
    const QString html = QStringLiteral("<html>");
    QString texte =
        html
        + titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('A'), QObject::tr("Généralités"));
    texte +=
        ouvertureParagraphe()
        + QObject::tr(
            "L'héliyourte est une formidable évolution de la yourte traditionnelle, se basant sur "
            "les charpentes autoportées, mise au point par ses concepteurs. C'est costaud, facile "
            "à réaliser, à monter, moins répétitif à fabriquer qu'une yourte classique. Il est "
            "aussi beaucoup plus simple de rajouter des ouvertures (et de poser des meubles), les "
            "murs étant droits. Pour en savoir plus, n'hésitez pas à visiter")
        + QStringLiteral(" <a href=\"") + adresseConcept + QStringLiteral("\">")
        + QObject::tr("son site") + QStringLiteral("</a>.</p>");
    texte += ouvertureParagraphe()
             + QObject::tr("L'héliyourte est un concept en license libre Créative Commons, les "
                           "publications au sujet de l'héliyourte doivent donc citer leur source "
                           "et mentionner le label Créative Commons")
             + QStringLiteral(".</p>");
    texte += QStringLiteral("<p align=center><a href=\"") + QLatin1String(adresseLicence)
             + QStringLiteral(
                 "\"><img height=\"31\" width=\"88\" src=\":/images/licenseCC\" /></a></p>");
    texte += paragrapheSaut();

    texte += html
             + titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('B'),
                            QObject::tr("Rappel des paramètres constructifs importants"));
    // The helper opens the paragraph and the strong element and leaves both open; `suite` has to
    // close them after the unit. It is decoded as UTF-8 because one suffix holds the degree sign.
    auto rappel = [](const QString &libelle, const QString &valeur, const char *suite) {
        return ouvertureParagraphe() + QStringLiteral("-") + libelle + QStringLiteral(" : <strong>")
               + valeur + QString::fromUtf8(suite);
    };
    texte += rappel(QObject::tr("diamètre yourte"), nombre(diametre, 2), " m</strong></p>");
    texte += rappel(QObject::tr("hauteur des murs"), nombre(hauteurMur, 2), " m</strong></p>");
    texte += rappel(QObject::tr("nombre de pans"), nombreEntier(nombrePans), "</strong></p>");
    // penteToit is kept in radians and shown in whole degrees.
    texte += rappel(QObject::tr("pente du toit"), nombre(radiansVersDegres(penteToit), 0),
                    " °</strong></p>");
    texte += rappel(QObject::tr("volume"), nombre(volume(), 1), " m3</strong></p>");
    texte += rappel(QObject::tr("surface au sol"), nombre(surfaceAuSol(), 1), " m2</strong></p>");
    texte += rappel(QObject::tr("surface toit"), nombre(surfaceDeToit(), 1), " m2</strong></p>");
    texte += rappel(QObject::tr("surface mur"), nombre(surfaceMur(), 1), " m2</strong></p>");
    texte +=
        rappel(QObject::tr("hauteur dessus tonoo"), nombre(hauteurDuTonoo, 2), " m</strong></p>");
    texte += rappel(QObject::tr("diamètre tonoo"), nombre(diametreDuTonoo, 2), " m</strong></p>");
    texte += paragrapheSaut();

    texte +=
        titreSection(FormeTitre::CouleurPuisTaille, QLatin1Char('C'), QObject::tr("La structure"));
    texte +=
        ouvertureParagraphe()
        + QObject::tr(
            "Découpez et assemblez les différents éléments en testant au fur et à mesure les "
            "assemblages dans les poteaux, ça sera plus simple à ajuster maintenant qu'au montage. "
            "Pour les éléments de croix, une foix en place il vont se croiser à peu près dans le "
            "même plan ... Si vous avez choisi une épaisseur fine, pas de problèmes, sinon, il "
            "pourra être nécessaire de les amincir là où ils se croisent, sans pour autant raliser "
            "un mi-bois. Il peut être intéressant de travailler directement avec du bois séché et "
            "raboté, vous économiserez du temps et des bras")
        + QStringLiteral(".<br />") + retrait() + QStringLiteral(" ")
        + QObject::tr(
            "Prévoyez à l'avance la position de vos ouvertures, car vous ne serez pas obligés de "
            "tailler de croix pour les murs où seront posées les ouvertures, et donc pas forcément "
            "de trous dans les montants de chaque côté de l''ouverture pour les croix. Ca vous "
            "évitera du travail et ça sera plus \"propre\"")
        + QStringLiteral(".</p>");
    texte += image(QStringLiteral(":/images/hly/hlyAssemblage"), 400, 297);
    texte += paragrapheSaut();

    texte +=
        titreSection(FormeTitre::CouleurPuisTaille, QLatin1Char('D'), QObject::tr("Implantation"));
    // The floor plan is drawn on a circle 2 cm larger than the frame's radius, so r, h and d here
    // are slightly above the values used to place the posts in the 3D model.
    const double r = rayon + 0.02;
    // h is the distance from the centre to the middle of a side, d the side itself, both from half
    // the pan angle. With a radius of 2.98 and 30 degrees, r is 3.00, h is 2.90 and d is 1.55.
    const double h = r * std::cos(0.5 * anglePan);
    const double d = 2 * r * std::sin(0.5 * anglePan);
    texte += ouvertureParagraphe()
             + QObject::tr("Pour préparez le plancher qui va acceuillir la yourte, voici les "
                           "dimensions à prendre en compte")
             + QStringLiteral(" : ") + ligneDimension() + QStringLiteral("r (")
             + QObject::tr("rayon du cercle passant par les poteaux")
             + QStringLiteral(") : <strong> ") + nombre(r, 2) + QStringLiteral(" m</strong>")
             + ligneDimension() + QStringLiteral("h : <strong> ") + nombre(h, 2)
             + QStringLiteral(" m</strong>") + ligneDimension() + QStringLiteral("d (")
             + QObject::tr("distance entre les poteaux") + QStringLiteral(") : <strong> ")
             + nombre(d, 2) + QStringLiteral(" m</strong></p>");
    texte += image(QStringLiteral(":/images/hly/hlyImplantation"), 649, 600);
    texte += paragrapheSaut();

    texte +=
        titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('E'), QObject::tr("Le montage"));
    texte +=
        ouvertureParagraphe()
        + QObject::tr(
            "Dans un premier temps, nous allons évidemment commencer par assembler les murs. Pour "
            "le premier, vous pouvez le faire au sol. Positionnez à peu près les 2 poteaux, un de "
            "chaque côté, emboîtez l'élément de croix qui, lorsqu'on est à l'intérieur de la "
            "yourte, part en bas à gauche et finit en haut à droite. Il sera sûrement nécessaire "
            "d'incliner un des poteaux afin de venir clipser l'élément de croix dans ses 2 trous")
        + QStringLiteral(".<br />") + retrait()
        + QObject::tr("Une fois cette étape réalisée, vous pouvez mettre en place la traverse "
                      "entre les deux poteaux")
        + QStringLiteral(".<br />") + retrait()
        + QObject::tr(
            "Vous pourrez enfin venir verrouiller votre mur avec le deuxième élément de croix, en "
            "le clipsant d'abord dans son trou en bas à droite puis en venant le clipser en haut à "
            "gauche dans son encoche. Afin qu'il ne sorte pas de son encoche, vous pourrez le "
            "visser dans le montant C. Une vis au centre de la croix sera aussi utile, vous pouvez "
            "la cacher en la mettant depuis l'extérieur de la yourte")
        + QStringLiteral(".</p>");
    texte += ouvertureParagraphe()
             + QObject::tr(
                 "Une fois tout les murs assemblés, il vous faut poser les perches. La première "
                 "sera mise en place et soutenue en l'air. Vous pouvez utiliser à cette effet un "
                 "\"étai\" fait maison que vous enleverez à la fin. La deuxième vient donc se "
                 "fixer sur la première, et ainsi de suite jusqu'à la dernière, qu'il faut arriver "
                 "à la fois à clipser sur l'avant dernière et à glisser sous la première, ce qui "
                 "se fait en soulevant un peu l'étai de la première. Et voilà !")
             + QStringLiteral("</p>");
    texte += image(QStringLiteral(":/images/hly/hlyTonoo"), 300, 400);
    texte += ouvertureParagraphe()
             + QObject::tr(
                 "Afin de consolider l'héliyourte et d'augmenter le support de la toile, il faut "
                 "rajouter des liteaux, en les posant sur le toit dans le sens inverse du sens de "
                 "\"rotation\" des perches. Le nombre de liteaux dépend de la taille de votre "
                 "yourte, entre 2 ou 3 fois plus que les perches, en section 35*35 par exemple")
             + QStringLiteral(".</p>");
    texte += ouvertureParagraphe()
             + QObject::tr("Plus qu'à rajouter une sangle de maintien qui vient ceinturer "
                           "l'héliyourte au niveau du haut des murs (comme sur une yourte "
                           "classique), puis les fenêtres, les portes, l'isolant et la toile")
             + QStringLiteral(".</p>");
    texte += QStringLiteral("<p><br /></p></html>");
    return texte;
}
