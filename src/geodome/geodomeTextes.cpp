// The report texts of the geodesic dome: the construction guide, the texts
// above the three type tables and the tables themselves.

#include "geodome.h"

#include "geometrie.h"
#include "palette.h"
#include "rapport.h"

#include <QObject>
#include <algorithm>
#include <cmath>

using namespace rapport;

namespace {

// A paragraph indented by five non-breaking spaces, closed by `fin`.
QString paragrapheGeo(const QString &phrase, const char *fin)
{
    // fin carries the final punctuation together with the closing tag, which keeps the markup out
    // of the translated phrase.
    return ouvertureParagraphe() + phrase + QString::fromUtf8(fin);
}

// A reminder line of the guide: the label, the bold value and its closing.
QString ligneRappel(const QString &libelle, const QString &valeur, const QString &fin)
{
    // The bold tag opened here is left open: fin must close both it and the paragraph, as metres
    // does in texteAideConstruction.
    return QStringLiteral("<p>") + doubleRetrait() + QStringLiteral("- ") + libelle
           + QStringLiteral(" : <strong>") + valeur + fin;
}

// These fragments only give balanced HTML in a fixed order: teteDebut opens the first bold cell of
// a head row, a joint closes one cell and opens the next, and tableHtml adds the row's end.
const char *teteDebut = "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>";
const char *teteJoint = "</strong></p></td><td bgcolor=\"#cccc99\"><p align=\"center\"><strong>";
const char *teteJointLong =
    "</strong></p></td bgcolor=\"#cccc99\"><td bgcolor=\"#cccc99\"><p align=\"center\"><strong>";
// Leaves the bold, coloured name cell and opens the first plain cell of a type row.
const char *premierJoint = "</strong></p></td><td><p align=\"center\">";
// Used as the separator of a join, so n cells take n - 1 of these; the first opening and the last
// closing come from premierJoint and finLigne.
const char *celluleJoint = "</p></td><td><p align=\"center\">";
const char *finLigne = "</p></td></tr>";

// The row of type k: its name on the type's colour, then its cells.
QString ligneType(int k, const QString &nom, const QStringList &cellules)
{
    // The background is the palette colour of index k, the index that also picks the colour of
    // this type in the figures, so a row and its drawing match.
    return QStringLiteral("<tr><td bgcolor=\"") + nomCouleurPalette(k)
           + QStringLiteral("\"><p align=\"center\"><strong>") + nom
           + QString::fromUtf8(premierJoint) + cellules.join(QString::fromUtf8(celluleJoint))
           + QString::fromUtf8(finLigne);
}

// Ends with an open row tag, which the head row of tableHtml relies on. sansLargeur drops the
// width attribute and leaves the rest of the tag as it is.
QString ouvertureTableLargeur(bool sansLargeur, const char *largeur)
{
    return QStringLiteral("<table ") + (sansLargeur ? QString() : QString::fromUtf8(largeur))
           + QStringLiteral(" cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>");
}

// Takes radians, the unit in which the angles are stored, and converts them only for display.
QString degres(double radians, int decimales)
{
    return nombre(radiansVersDegres(radians), decimales);
}

// The entries of a ring list, each followed by "->" but the last one of a
// border vertex type.
template <typename T, typename F>
QString listeAnneau(const QVector<T> &liste, bool complet, F ecrire)
{
    // A complete ring of a0 and a1 gives "a0->a1->", the last arrow leading back to the first
    // entry; the same list on a border type gives "a0->a1". An empty list gives an empty text.
    QString texte;
    for (int k = 0; k < liste.size(); ++k) {
        texte += ecrire(liste[k]);
        if (complet || k < liste.size() - 1)
            texte += QStringLiteral("->");
    }
    return texte;
}

// A face of a vertex ring, "vide" where the ring has a gap between two struts.
QString nomFaceAnneau(int f)
{
    // A negative index is the mark of a gap, as in dessinerSommet, which then writes the angle
    // without a face name.
    return f < 0 ? QStringLiteral("vide") : QStringLiteral("f") + QString::number(f);
}

} // namespace

// What the horizontal sill took away from the counts, when it took anything.
QString geodome::texteSabliere() const
{
    // Each paragraph depends on its own counter, so the text is empty when all of them are zero,
    // and texteSommets, texteFaces and texteMontants can append it without a test.
    QString texte;
    if (sommetsFusionnes > 0)
        texte += paragrapheGeo(
            QObject::tr("La sablière horizontale pose %1 sommet(s) du bord sur un autre sommet du "
                        "bord : ils ne font plus qu'un, et %2 montant(s) qui les joignaient ou "
                        "en doublaient un autre disparaissent")
                .arg(sommetsFusionnes)
                .arg(montantsFusionnes),
            ".</p>");
    if (facesRetirees > 0)
        texte += paragrapheGeo(
            QObject::tr("La sablière horizontale poserait %1 face(s) à plat sur elle ou les "
                        "replierait sous leurs voisines : elles ne font pas partie de la "
                        "couverture et ne sont pas comptées")
                .arg(facesRetirees),
            ".</p>");
    // These faces have their own counter and their own reason, apart from the flattened or folded
    // ones above; both paragraphs can appear together.
    if (facesPendantes > 0)
        texte += paragrapheGeo(
            QObject::tr("La sablière horizontale laisserait %1 face(s) devant la couverture, ou "
                        "pendues à elle par leurs seuls sommets : elles ne font pas partie de la "
                        "couverture et ne sont pas comptées")
                .arg(facesPendantes),
            ".</p>");
    // "Sans ces faces" refers back to the paragraphs on the removed faces, so this one has to come
    // after them.
    if (ouverturesFermees > 0)
        texte += paragrapheGeo(
            QObject::tr(
                "Sans ces faces, la couverture laisserait %1 ouverture(s) entre son bord et "
                "la sablière horizontale : une face posée entre la sablière et le bord "
                "ferme chacune et est comptée avec les autres")
                .arg(ouverturesFermees),
            ".</p>");
    // The closing height is added only when hauteurFermante is finite; an infinite or NaN value
    // leaves the sentence without that clause. Each arg applies to its own translated string,
    // before the two are joined.
    if (ouverturesRestantes > 0)
        texte += paragrapheGeo(
            QObject::tr("La sablière horizontale laisse %1 ouverture(s) entre le bord de la "
                        "couverture et elle, qu'aucune face ne peut fermer")
                    .arg(ouverturesRestantes)
                + (std::isfinite(hauteurFermante)
                       ? QObject::tr(" : une hauteur de calcul de %1 m les ferme")
                             .arg(nombre(hauteurFermante, decimalesHauteur))
                       : QString()),
            ".</p>");
    if (montantsSansFace > 0)
        texte += paragrapheGeo(
            QObject::tr("La sablière horizontale laisserait %1 montant(s) ne bordant aucune face "
                        "de la couverture : ils ne font pas partie du géodome et ne sont comptés "
                        "ni dans les arêtes ni dans le métrage linéaire")
                .arg(montantsSansFace),
            ".</p>");
    // "ces montants" points to the struts of the paragraph just before, so the two must stay in
    // this order.
    if (connecteursSansMontant > 0)
        texte += paragrapheGeo(
            QObject::tr("%1 connecteur(s) qui ne tenaient que ces montants ne font pas partie du "
                        "géodome non plus")
                .arg(connecteursSansMontant),
            ".</p>");
    return texte;
}

QString geodome::texteSommets() const
{
    // Stays empty when no vertex type is met more than once by the border, and then adds nothing
    // to the text returned below.
    QString bordMultiple;
    const QVector<int> types = typesSommetsBordMultiple();
    if (!types.isEmpty()) {
        QStringList noms;
        // The names follow the first column of the vertex table, so types 3 and 7 read "s3, s7"
        // and the reader can find their rows.
        for (int t : types)
            noms.append(QStringLiteral("s") + QString::number(t));
        bordMultiple = paragrapheGeo(
            QObject::tr("Le bord du géodome passe plus d'une fois par les sommets de type %1 : "
                        "entre deux de leurs arêtes, « vide » marque l'absence de face, et "
                        "l'angle alpha' y est mesuré entre ces deux arêtes")
                .arg(noms.join(QStringLiteral(", "))),
            ".</p>");
    }
    // The general explanation comes first, then the warning on projected angles, and last the two
    // parts that may be empty: the note on multiple borders and the effects of the sill.
    return paragrapheGeo(QObject::tr("Le tableau suivant détaille les sommets (s) du géodome (ou "
                                     "connecteurs) : pour chaque "
                                     "type, il donne le nombre d'éléments, s'ils représentent un "
                                     "noeud complet ou un noeud "
                                     "qui n'a pas de faces tout autour de lui, le type des arêtes "
                                     "qui partent de ce noeud, "
                                     "le type des faces autour de ce noeud et les angles alpha'. "
                                     "Les données précedentes "
                                     "sont données pour chaque noeud, en tournant dans le sens "
                                     "horaire si on regarde le "
                                     "noeud depuis l'extérieur du géodome"),
                         ".</p>")
           + paragrapheGeo(
               QObject::tr(
                   "Attention, les angles alpha' sont les angles projetés sur une surface "
                   "plane (leur somme fait 360°), ce ne sont pas les angles des différentes "
                   "faces, ces derniers étant un peu inférieurs et donnés à l'onglet faces"),
               "</p>")
           + paragrapheGeo(
               QObject::tr("Les schémas suivants le tableau sont dessinés avec les bons angles"),
               ".</p>")
           + bordMultiple + texteSabliere();
}

QString geodome::texteFaces() const
{
    // The total surface is assembled by hand between the two paragraphs because its value is in
    // bold, which paragrapheGeo has no place for. It is given to one decimal here, against two in
    // the guide and in the TOTAL row.
    return paragrapheGeo(
               QObject::tr(
                   "Le tableau suivant détaille les faces (f) du géodome : pour chaque type, il "
                   "donne le nombre d'éléments, la surface, le type des 3 arêtes qui la "
                   "constitue, leurs longueurs respectives, les mesures des 3 angles du "
                   "triangle ainsi que la côte H qui peut être utile pour tracer les faces"),
               ".</p>")
           + ouvertureParagraphe()
           + QObject::tr("Surface totale des faces (donc de toute la couverture du géodome)")
           + QStringLiteral(" :<strong> ") + nombre(surfaceDeToit(), 1)
           + QStringLiteral("</strong> m².</p>")
           + paragrapheGeo(
               QObject::tr("Les schémas suivants le tableau sont dessinés avec les bonnes côtes et "
                           "angles, mais à échelle réduite bien sur"),
               ". </p>")
           + texteSabliere();
}

QString geodome::texteMontants() const
{
    // As in texteFaces, the line with the bold total is put together by hand. The length comes
    // from metrageLineaire, which also fills the TOTAL row of the strut table, so both show the
    // same figure.
    return paragrapheGeo(QObject::tr("Le tableau suivant détaille les arêtes (a) du géodome : pour "
                                     "chaque type, il donne le "
                                     "nombre d'éléments, leur longueur, ainsi que l'angle de bout. "
                                     "Cet angle est celui avec "
                                     "lequel il vont arriver sur le connecteur. Si vous travaillez "
                                     "avec des montants en bois, "
                                     "il correspond à l'angle d'inclinaison de la scie pour couper "
                                     "les extrémités du montant"),
                         ".</p>")
           + paragrapheGeo(
               QObject::tr("Attention, les longueurs sont données sans prendre en compte les "
                           "éventuelles dimensions des connecteurs. Il faudra donc en tenir compte "
                           "pour tailler les montants, sinon vous allez simplement vous retrouver "
                           "avec un géodome un peu plus grand"),
               ".</p>")
           + ouvertureParagraphe()
           + QObject::tr("Métrage linéaire des montants (à multiplier par la section de vos "
                         "montants pour avoir "
                         "le débit)")
           + QStringLiteral(" :<strong> ") + nombre(metrageLineaire(), 2)
           + QStringLiteral("</strong> m.</p>") + texteSabliere();
}

QString geodome::texteAideConstruction() const
{
    // The solid's properties are looked up from solideBase, and existe tells whether there is a
    // code to show. Without one the code stays empty and the guide still prints its line, with
    // nothing between the bold tags.
    const proprietesSolideBase solide = proprietesSolide(solideBase);
    // Joins the solid's code directly to frequency A, then a space and frequency B: the order that
    // the explanation in brackets on the same line describes.
    const QString code = solide.existe ? QString::fromLatin1(solide.code) + nombreCourt(frequenceA)
                                             + QLatin1Char(' ') + nombreCourt(frequenceB)
                                       : QString();
    QString texte = paragrapheGeo(
        QObject::tr(
            "Le géodome est une stucture construite à partir d'un des 3 polyèdres réguliers à "
            "faces "
            "triangulaires : le tetraèdre à 4 faces, l'octaèdre à 8 faces et l'isocaèdre à 20 "
            "faces. "
            "Chaque face est ensuite divisées régulièrement grace aux deux paramètres de fréquence "
            "A et "
            "B. Les points obtenus sont ensuite projetés sur une sphère et reliés entre eux"),
        ".</p>");
    texte += paragrapheGeo(
        QObject::tr("Différentes méthodes sont possibles pour construire et assembler des "
                    "géodomes. La documentation concernant les géodomes (ou géodes, ou domes "
                    "géodesiques) est abondante sur internet"),
        ".</p>");
    // The heading of the reminder list is written as raw HTML, since its size and colour differ
    // from the paragraphs made by paragrapheGeo.
    texte += QStringLiteral("<span style=\"font-size: 12pt; color: #ff9900;\"><strong><p>")
             + retrait() + QObject::tr("Rappel des paramètres constructifs importants")
             + QStringLiteral(" :</p></strong></span>");
    // Shared end of the lines given in metres; it closes the bold tag and the paragraph that
    // ligneRappel opens.
    const QString metres = QStringLiteral(" m</strong></p>");
    // The bold ends before the bracket, so only the code stands out and its explanation stays in
    // normal weight.
    texte += ligneRappel(
        QObject::tr("Type de géodome"), code,
        QStringLiteral("</strong> (")
            + QObject::tr("chiffres romains pour indiquer solide de base : III pour tetraedre, IV "
                          "pour octaedre, V pour isocaèdre; deuxième et troisième chiffres : "
                          "fréquence A et fréquence B")
            + QStringLiteral(")</p>"));
    texte += ligneRappel(QObject::tr("Diamètre au sol, pour implantation"),
                         nombre(diametreSol(), 2), metres);
    texte += ligneRappel(QObject::tr("Diamètre de la sphère"), nombre(diametre, 2), metres);
    texte += ligneRappel(QObject::tr("Hauteur réelle, jusqu'au faîtage"), nombre(hauteurDome, 2),
                         metres);
    // sabliereHorizontale is a number used as a flag: any value other than 0 reads as yes.
    texte += ligneRappel(QObject::tr("Sablière horizontale"),
                         sabliereHorizontale != 0 ? QObject::tr("oui") : QObject::tr("non"),
                         QStringLiteral("</strong></p>"));
    // The rotation is held in radians and shown in whole degrees, so a fraction of a degree is
    // rounded away in this line.
    texte += ligneRappel(QObject::tr("Angle de rotation"), degres(angleRotation, 0),
                         QStringLiteral("°</strong></p>"));
    texte += ligneRappel(QObject::tr("Surface au sol"), nombre(surfaceAuSol(), 2),
                         QStringLiteral(" m²</strong></p>"));
    texte += ligneRappel(QObject::tr("Surface de couverture"), nombre(surfaceDeToit(), 2),
                         QStringLiteral(" m²</strong></p>"));
    texte += ligneRappel(QObject::tr("Volume approché"), nombre(volume(), 2),
                         QStringLiteral(" m3</strong></p>"));
    return texte;
}

// celluleTable checks a column against these counts alone. They must therefore equal the number of
// titles in celluleTete, which indexes its arrays without a test, and cover the cases of the three
// cell methods.
int geodome::colonnesTable(TableTypes table) const
{
    switch (table) {
    case TableTypes::Faces:
        return 11;
    case TableTypes::Montants:
        return 5;
    case TableTypes::Sommets:
        return 6;
    }
    // Reached only by a value outside the enumerators; zero columns makes celluleTable answer with
    // an empty text.
    return 0;
}

// The 2 stands for the head row and the TOTAL row. Twelve types give 14 rows: 0 is the head, 1 to
// 12 the types and 13 the total; with no type the table still has its two outer rows.
int geodome::lignesTable(TableTypes table) const
{
    switch (table) {
    case TableTypes::Faces:
        return typesFaces.size() + 2;
    case TableTypes::Montants:
        return typesAretes.size() + 2;
    case TableTypes::Sommets:
        return typesSommets.size() + 2;
    }
    return 0;
}

// Single entry point for the content of a cell, which tableHtml uses too. It checks the range
// first, so the methods it calls can index their arrays and type lists directly.
QString geodome::celluleTable(TableTypes table, int ligne, int colonne) const
{
    const int lignes = lignesTable(table);
    if (ligne < 0 || ligne >= lignes || colonne < 0 || colonne >= colonnesTable(table))
        return QString();
    if (ligne == 0)
        return celluleTete(table, colonne);
    if (ligne == lignes - 1)
        return celluleTotal(table, colonne);
    // The head takes row 0, so row 1 is type 0. Column 0, the type's name, is made here, which is
    // why the cell methods start at column 1.
    const int k = ligne - 1;
    switch (table) {
    case TableTypes::Faces:
        return colonne == 0 ? QStringLiteral("f") + QString::number(k) : celluleFaces(k, colonne);
    case TableTypes::Montants:
        return colonne == 0 ? QStringLiteral("a") + QString::number(k)
                            : celluleMontants(k, colonne);
    case TableTypes::Sommets:
        return colonne == 0 ? QStringLiteral("s") + QString::number(k) : celluleSommets(k, colonne);
    }
    return QString();
}

// Expects a column already checked by celluleTable. The title arrays are built at each call, so
// the translated ones follow the translator installed at that moment.
QString geodome::celluleTete(TableTypes table, int colonne)
{
    switch (table) {
    case TableTypes::Faces: {
        const QString titres[] = {QObject::tr("Type"),
                                  QObject::tr("Nombre"),
                                  QObject::tr("Surface") + QStringLiteral(" (m2)"),
                                  QObject::tr("Type Arêtes"),
                                  QStringLiteral("L1 (cm)"),
                                  QStringLiteral("L2 (cm)"),
                                  QStringLiteral("L3 (cm)"),
                                  QStringLiteral("H (cm)"),
                                  QStringLiteral("Alpha 1 (°)"),
                                  QStringLiteral("Alpha 2 (°)"),
                                  QStringLiteral("Alpha3 (°)")};
        return titres[colonne];
    }
    case TableTypes::Montants: {
        const QString titres[] = {QObject::tr("Type"), QObject::tr("Nombre"),
                                  QObject::tr("Longueur") + QStringLiteral(" (cm)"),
                                  QStringLiteral("Beta (°)"), QObject::tr("Rapport Longueur")};
        return titres[colonne];
    }
    case TableTypes::Sommets: {
        const QString titres[] = {
            QObject::tr("Type"),       QObject::tr("Nombre"),
            QObject::tr("Complet"),    QObject::tr("Type Arêtes"),
            QObject::tr("Type Faces"), QObject::tr("Angles") + QStringLiteral(" Alpha' °")};
        return titres[colonne];
    }
    }
    return QString();
}

QString geodome::celluleFaces(int k, int colonne) const
{
    const typeFace &t = typesFaces[k];
    // The three edge types of the face in the order of L1, L2 and L3; each is an index into
    // typesAretes.
    const int *c = t.typesCotes;
    switch (colonne) {
    case 1:
        return compte(t.faces.size());
    case 2:
        return nombre(t.surface, 2);
    case 3:
        return QString::number(c[0]) + QStringLiteral("->") + QString::number(c[1])
               + QStringLiteral("->") + QString::number(c[2]);
    case 4:
    case 5:
    case 6:
        // Columns 4, 5 and 6 map to sides 0, 1 and 2. The length is read from the edge type, not
        // from the face, so it agrees with the strut table.
        return centimetres(typesAretes[c[colonne - 4]].longueur, 1);
    case 7:
        return centimetres(t.hauteurFace, 1);
    case 8:
        return degres(t.angle1, 1);
    case 9:
        return degres(t.angle2, 1);
    case 10:
        return degres(t.angle3, 1);
    }
    return QString();
}

// Columns 3 and 4 both derive from the ratio of the strut's length to the sphere's diameter,
// worked out once before the switch.
QString geodome::celluleMontants(int k, int colonne) const
{
    const typeArete &t = typesAretes[k];
    const double rapportLongueur = t.longueur / diametre;
    switch (colonne) {
    case 1:
        return compte(t.aretes.size());
    case 2:
        return centimetres(t.longueur, 1);
    case 3:
        // A chord of length L in a sphere of diameter D meets the tangent plane at its end at
        // asin(L / D): 1.5 m in a 6 m sphere gives 0.25, hence 14.5°. The clamp keeps a ratio
        // pushed just past 1 by rounding from giving NaN.
        return degres(std::asin(std::clamp(rapportLongueur, -1.0, 1.0)), 1);
    case 4:
        return nombre(rapportLongueur, 6);
    }
    return QString();
}

// The three ring columns share the complet flag, so their lists all end with an arrow, or all
// without one.
QString geodome::celluleSommets(int k, int colonne) const
{
    const typeSommet &t = typesSommets[k];
    switch (colonne) {
    case 1:
        return compte(t.sommets.size());
    case 2:
        return t.complet ? QStringLiteral("oui") : QStringLiteral("non");
    case 3:
        return listeAnneau(t.typesAretesAutour, t.complet,
                           [](int a) { return QStringLiteral("a") + QString::number(a); });
    case 4:
        // Goes through nomFaceAnneau because this list can hold negative entries, which the list
        // of edge types is not expected to have.
        return listeAnneau(t.typesFacesAutour, t.complet, nomFaceAnneau);
    case 5:
        return listeAnneau(t.anglesAlpha, t.complet,
                           [](double a) { return degres(a, 1) + QStringLiteral("°"); });
    }
    return QString();
}

// Fills the name, the count and, for faces and struts, column 2. The other columns give an empty
// text, so the row keeps its full number of cells.
QString geodome::celluleTotal(TableTypes table, int colonne) const
{
    if (colonne == 0)
        return QObject::tr("TOTAL");
    // The lists' sizes are added in 64 bits, so the sum over many types cannot overflow an int.
    qint64 total = 0;
    switch (table) {
    case TableTypes::Faces:
        for (const typeFace &t : typesFaces)
            total += t.faces.size();
        // Column 2 comes from surfaceDeToit, as in the texts above the table, instead of being
        // added up from rounded cells.
        if (colonne == 2)
            return nombre(surfaceDeToit(), 2);
        break;
    case TableTypes::Montants:
        for (const typeArete &t : typesAretes)
            total += t.aretes.size();
        if (colonne == 2)
            return nombre(metrageLineaire(), 2) + QStringLiteral(" m");
        break;
    case TableTypes::Sommets:
        for (const typeSommet &t : typesSommets)
            total += t.sommets.size();
        break;
    }
    // The vertex table has no total but its count: its column 2, "Complet", ends here and stays
    // blank.
    return colonne == 1 ? compte(total) : QString();
}

// Builds the table from celluleTable cell by cell. ouverture must end with an open row tag,
// because the head row is appended to it without one.
QString geodome::tableHtml(TableTypes table, const QString &ouverture) const
{
    const int colonnes = colonnesTable(table), derniere = lignesTable(table) - 1;
    // Closes the last bold cell and the row, for the head and for TOTAL alike; the strut table has
    // its own form of the closing tag.
    const QString finTete = table == TableTypes::Montants
                                ? QStringLiteral("</strong></p></td bgcolor=\"#cccc99\"></tr>")
                                : QStringLiteral("</strong></p></td></tr>");
    // The head and TOTAL rows on the head colour; the joints after their
    // third and fourth cells close with the tag that carries the colour.
    const auto rangeeTete = [&](int ligne) {
        QString texte = QString::fromUtf8(teteDebut);
        for (int c = 0; c < colonnes; ++c) {
            // No joint comes before the first cell, which teteDebut has already opened. The index
            // c is that of the cell about to open, so 3 and 4 are the joints after the third and
            // fourth cells.
            if (c > 0)
                texte += QString::fromUtf8(c == 3 || c == 4 ? teteJointLong : teteJoint);
            texte += celluleTable(table, ligne, c);
        }
        return texte + finTete;
    };
    QString texte = ouverture + rangeeTete(0);
    // Runs over the type rows only, between the head and TOTAL; without any type derniere is 1 and
    // the loop does not run.
    for (int ligne = 1; ligne < derniere; ++ligne) {
        QStringList cellules;
        // Starts at 1 because ligneType takes the name in column 0 as an argument of its own, to
        // set it in bold on the type's colour.
        for (int c = 1; c < colonnes; ++c)
            cellules.append(celluleTable(table, ligne, c));
        // Passes the type's index, not the row's: row 1 is type 0 and takes palette colour 0.
        texte += ligneType(ligne - 1, celluleTable(table, ligne, 0), cellules);
    }
    // The TOTAL row needs its own opening tag, since the one in ouverture served the head row.
    return texte + QStringLiteral("<tr>") + rangeeTete(derniere)
           + QStringLiteral("</tbody></table>");
}

// sansLargeur lets the caller have the table without its fixed width of 800; the cells are the
// same in both cases.
QString geodome::tableFaces(bool sansLargeur) const
{
    return tableHtml(TableTypes::Faces, ouvertureTableLargeur(sansLargeur, "width=\"800\""));
}

QString geodome::tableMontants() const
{
    // This opening never has a width, so the method takes no flag; like the others it ends with
    // the row tag that tableHtml expects.
    return tableHtml(
        TableTypes::Montants,
        QStringLiteral("<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>"));
}

// Works as tableFaces does, with a fixed width of 850.
QString geodome::tableSommets(bool sansLargeur) const
{
    return tableHtml(TableTypes::Sommets, ouvertureTableLargeur(sansLargeur, "width=\"850\""));
}
