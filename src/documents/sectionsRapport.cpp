/*
 * Composes the body of a structure's report by appending headings, texts, tables and pictures to
 * one documentRapport, so the order of the calls is the order on the page. The words and figures
 * come from the calculation object, which is taken by const reference and asked for ready-made
 * fragments. Where a section tests its calculation first, a failed test leaves one sentence in
 * place of what would follow. Pictures take two paths: fixed ones are named by a resource path
 * under ":/images/", while drawn ones are first stored in the document under a bare name that the
 * markup then repeats.
 */
#include "sectionsRapport.h"

#include "domenidabeille.h"
#include "geodome.h"
#include "heliyourte.h"
#include "rapport.h"
#include "rapportPdf.h"
#include "toileHeliyourte.h"
#include "vouteNidAbeille.h"
#include "zome.h"

#include <QObject>

namespace {

// A centred embedded picture shown at its fixed size.
QString imageEmbarquee(const char *chemin, int largeur, int hauteur)
{
    // The height fills %1 and the width %2, the reverse of the parameter order, so the first two
    // arg calls must stay in this order. The path is filled in last, so a percent sign in it could
    // not be taken for a place marker.
    return QStringLiteral(
               "<p align=center><img height=\"%1\" width=\"%2\" src=\":/images/%3\" /></p>")
        .arg(hauteur)
        .arg(largeur)
        .arg(QLatin1String(chemin));
}

QString imageVoute(const char *nom)
{
    return imageEmbarquee(nom, 526, 145);
}

// The picture of a truncated rafter's kind; some kinds have none.
QString imageGenreTronque(int genre)
{
    // Kinds that share a picture are grouped, for instance 5, 6, 12 and 15. Kinds 4, 7, 13, 14 and
    // any value outside 0 to 15 reach the default, whose empty string adds no picture when the
    // caller appends it.
    switch (genre) {
    case 0:
    case 1:
        return imageVoute("vna/vnaDroitCoupeBas");
    case 2:
    case 3:
        return imageVoute("vna/vnaDroitCoupeHaut");
    case 5:
    case 6:
    case 12:
    case 15:
        return imageVoute("vna/vnaCoupeDeuxBouts");
    case 8:
    case 11:
        return imageVoute("vna/vnaGaucheCoupeHaut");
    case 9:
    case 10:
        return imageVoute("vna/vnaGaucheCoupeBas");
    default:
        return QString();
    }
}

// The type pictures of a geodesic table, two per row, drawn on 300 x 370
// images named prefix + (type + 2) + ".bmp".
void tableImagesTypes(documentRapport &document, const geodome &calcul, int nombre,
                      const QString &prefixe, void (geodome::*dessiner)(QPaintDevice *, int) const)
{
    document.ajouter(
        QStringLiteral("<table cellpadding=\"2\" border=\"0\" align=\"center\"><tbody>"));
    // Makes one cell and, as a side effect, stores its drawing in the document, so it must run
    // once per type. Type 0 of prefix "im" is drawn as "im2.bmp", and the same string goes into
    // the markup: the two must match for the picture to be found.
    const auto cellule = [&](int type) {
        const QString nom = prefixe + QString::number(type + 2) + QStringLiteral(".bmp");
        document.ajouterDessin(nom, 300, 370,
                               [&](QPaintDevice *support) { (calcul.*dessiner)(support, type); });
        return QStringLiteral("<td><p align=\"center\"><img src=\"") + nom
               + QStringLiteral("\" /></p></td>");
    };
    // Three types give the rows (0, 1) and (2, empty): the blank cell keeps the second column when
    // the count is odd. With no type at all, the table is opened and closed without a row.
    for (int j = 0; j < nombre; j += 2) {
        QString ligne = QStringLiteral("<tr>") + cellule(j);
        // The second cell is built in a statement of its own, after the first, so the drawings
        // enter the document in type order.
        ligne +=
            j + 1 < nombre ? cellule(j + 1) : QStringLiteral("<td><p align=\"center\"></p></td>");
        document.ajouter(ligne + QStringLiteral("</tr>"));
    }
    document.ajouter(QStringLiteral("</tbody></table>"));
}

// A structure that cannot be built: its sentence alone, in the place of
// every section that would show its numbers.
void refus(documentRapport &document, const QString &phrase)
{
    document.saut();
    document.ajouter(QStringLiteral("<p>") + phrase + QStringLiteral("</p>"));
}

} // namespace

namespace sectionsRapport {

void voute(documentRapport &document, const vouteNidAbeille &calcul)
{
    // Tested before anything else is read from the calculation, so that no figure of an impossible
    // shape reaches the page. The return matters as much as the sentence: without it the sections
    // would follow the refusal.
    if (!calcul.geometrieValide()) {
        refus(document, calcul.texteErreurGeometrie());
        return;
    }
    document.titreOrange(QObject::tr("M"), QObject::tr("ETHODE DE CONSTRUCTION"));
    document.ajouter(calcul.texteAideConstruction());
    document.titreOrange(QObject::tr("D"), QObject::tr("EBIT"));
    document.ajouter(calcul.texteDebit());
    document.titreOrangeEllipse(QObject::tr("L"), QObject::tr("ES CHEVRONS ENTIERS"));
    document.ajouter(calcul.texteChevrons());
    document.sousTitre(QString::number(calcul.nombreChevronsDroite()) + QStringLiteral(" ")
                       + QObject::tr("Chevrons penchés à droite"));
    document.ajouter(imageVoute("vna/vnaDroitdeFace"));
    document.ajouter(calcul.tableChevronDroite());
    document.sousTitre(QString::number(calcul.nombreChevronsGauche()) + QStringLiteral(" ")
                       + QObject::tr("Chevrons penchés à gauche"));
    document.ajouter(imageVoute("vna/vnaGauchedeFace"));
    document.ajouter(calcul.tableChevronGauche());
    // Leaves before the heading, which would otherwise stand with nothing under it when no rafter
    // is truncated.
    if (calcul.nombreTypesChevronsTronques() == 0)
        return;
    document.titreSuite(QObject::tr("E"), QObject::tr("T LES CHEVRONS TRONQUES"));
    for (int i = 0; i < calcul.nombreTypesChevronsTronques(); ++i) {
        document.sousTitreDeuxPoints(QObject::tr("Chevrons tronqués de Type") + QStringLiteral(" ")
                                     + rapport::lettreType(i));
        // Appends nothing for a kind without a picture; the text and the table of the type follow
        // all the same.
        document.ajouter(imageGenreTronque(calcul.genreChevronTronque(i)));
        document.ajouter(calcul.texteChevronTronque(i));
        document.ajouter(calcul.tableChevronTronque(i));
    }
}

void dome(documentRapport &document, const domenidabeille &calcul)
{
    if (!calcul.geometrieValide()) {
        refus(document, calcul.messageGeometrie());
        return;
    }
    document.titreOrange(QObject::tr("M"), QObject::tr("ETHODE DE CONSTRUCTION"));
    document.ajouter(calcul.texteAideConstruction());
    document.titreOrange(QObject::tr("D"), QObject::tr("EBIT"));
    document.ajouter(calcul.texteDebit());
    // Same rule as for the vault: no rafter type, no rafter heading.
    if (calcul.nombreTypesChevrons() == 0)
        return;
    document.titreNoir(QObject::tr("L"), QObject::tr("ES CHEVRONS"));
    for (int i = 0; i < calcul.nombreTypesChevrons(); ++i) {
        document.sousTitreDeuxPoints(QObject::tr("Chevrons de Type") + QStringLiteral(" ")
                                     + rapport::lettreType(i));
        document.ajouter(calcul.texteChevron(i));
        // The Latin-1 bytes are a temporary that lives until the end of this whole statement. The
        // pointer is therefore valid while imageEmbarquee copies it into its markup, but it would
        // dangle if it were kept in a variable for a later line.
        document.ajouter(imageEmbarquee(calcul.dessinChevron(i).toLatin1().constData(), 526, 145));
        document.ajouter(calcul.tableChevron(i));
    }
}

void zomeRapport(documentRapport &document, const zome &calcul)
{
    if (!calcul.geometrieValide()) {
        refus(document, calcul.messageZome());
        return;
    }
    document.titreOrange(QObject::tr("M"), QObject::tr("ETHODE DE CONSTRUCTION"));
    document.ajouter(calcul.texteAideConstruction());
    document.titreOrange(QObject::tr("D"), QObject::tr("EBIT"));
    document.ajouter(calcul.texteDebit());
    // Only the methods that build frames have rows: the simple method's
    // report ends with the rhombus picture.
    const int rangees = calcul.listeRangees().size();
    document.titreNoir(QObject::tr("L"), QObject::tr("ES CHEVRONS"));
    document.ajouter(imageEmbarquee("zome/zomLosange", 357, 317));
    // Rows count from 0 in the calculation and from 1 in the heading: index 0 is printed as row n°
    // 1.
    for (int i = 0; i < rangees; ++i) {
        document.sousTitreDeuxPoints(QObject::tr("Rangée") + QStringLiteral(" n° ")
                                     + QString::number(i + 1));
        // The triangle picture is added just for rows made of triangles; the others rely on the
        // rhombus picture shown once above the loop.
        if (calcul.estRangeeTriangles(i))
            document.ajouter(imageEmbarquee("zome/zomTriangle", 357, 317));
        document.ajouter(calcul.texteRangee(i));
    }
}

void heliyourteEtToile(documentRapport &document, const heliyourte &charpente,
                       const toileHeliyourte &toile, double largeurLaize, int orientation,
                       double decalage, const liensHeliyourte &liens)
{
    // Two refusals are possible in this report. This one, for the frame, replaces the whole body,
    // cover included; the one for the cover comes after the frame's sections and leaves them in
    // place.
    if (!charpente.geometrieValide()) {
        refus(document, charpente.messageGeometrie());
        return;
    }
    const auto imageHly = [](const char *nom) { return imageEmbarquee(nom, 526, 145); };
    document.titreOrange(QObject::tr("M"), QObject::tr("ETHODE DE CONSTRUCTION"));
    document.ajouter(charpente.texteAideConstruction(liens.concept));
    document.titreOrange(QObject::tr("D"), QObject::tr("EBIT"));
    document.ajouter(charpente.texteDebit());

    document.titreNoir(QObject::tr("L"), QObject::tr("ES PERCHES"));
    document.ajouter(charpente.textePerches());
    document.saut();
    document.ajouter(imageHly("hly/hlyPerche"));
    document.saut();
    document.ajouter(charpente.tablePerche());

    document.titreNoir(QObject::tr("L"), QObject::tr("ES POTEAUX"));
    document.ajouter(charpente.textePoteaux());
    document.sousTitre(QObject::tr("Montant A"));
    document.ajouter(charpente.texteMontantA());
    document.saut();
    document.ajouter(imageHly("hly/hlyMontantA"));
    document.saut();
    document.ajouter(charpente.tableMontantA());
    document.sousTitre(QObject::tr("Montant C"));
    document.ajouter(charpente.texteMontantC());
    document.saut();
    document.ajouter(imageHly("hly/hlyMontantC"));
    document.saut();
    document.ajouter(charpente.tableMontantC());
    document.sousTitre(QObject::tr("Montant B"));
    document.ajouter(charpente.texteMontantB());

    document.titreNoirApresUnSaut(QObject::tr("L"), QObject::tr("ES CROIX"));
    document.ajouter(charpente.texteCroix());
    document.saut();
    document.ajouter(imageHly("hly/hlyCroix"));
    document.saut();
    document.ajouter(charpente.tableCroix());

    document.titreNoir(QObject::tr("L"), QObject::tr("ES TRAVERSES"));
    document.ajouter(charpente.texteTraverses());
    document.saut();
    document.ajouter(imageHly("hly/hlyTraverse"));
    document.saut();
    document.ajouter(charpente.tableTraverse());

    document.titreNoir(QObject::tr("L"), QObject::tr("A TOILE"));
    // Tested after the heading, so the refusal sentence stands under the cover's own title and
    // explains why no cutting plan follows.
    if (!toile.decoupable()) {
        refus(document, toile.messageToile());
        return;
    }
    // The three settings are printed as received and are not read back from the cover, so the
    // caller must pass the values the cover was calculated with. Lengths have two decimals and a
    // decimal point whatever the system's language: 1.5 gives "1.50 m".
    document.ajouter(
        QStringLiteral("<p>")
        + QObject::tr("Les résultats suivants on été obtenus avec les paramètres suivants : <br />"
                      "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; - Largeur de laize : ")
        + QStringLiteral("<strong>") + QString::number(largeurLaize, 'f', 2)
        + QStringLiteral(" m</strong>")
        + QObject::tr("<br />&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; - Orientation : ")
        + QStringLiteral("<strong>") + QString::number(orientation) + QStringLiteral(" °</strong>")
        + QObject::tr("<br />&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; - Décalage : ")
        + QStringLiteral("<strong>") + QString::number(decalage, 'f', 2)
        + QStringLiteral(" m</strong></p>"));
    document.saut();
    document.ajouter(toile.texteExplication(liens.guideCouture));
    // The general plan is drawn and stored under its name first, then shown by the paragraph that
    // repeats that name.
    document.ajouterDessin(QStringLiteral("imtoile.bmp"), 600, 600,
                           [&](QPaintDevice *support) { toile.dessinerPlanGeneral(support); });
    document.ajouter(QStringLiteral("<p align=center><img src=\"imtoile.bmp\" /></p>"));
    for (int i = 0; i < toile.nombreMorceaux(); ++i) {
        // Piece 0 is stored as "im2.bmp", piece 1 as "im3.bmp". The index keeps the names distinct
        // from one another and from "imtoile.bmp", so no drawing can be taken for another in the
        // same document.
        const QString nom = QStringLiteral("im") + QString::number(i + 2) + QStringLiteral(".bmp");
        document.ajouterDessin(nom, 600, 240,
                               [&](QPaintDevice *support) { toile.dessinerMorceau(support, i); });
        document.ajouter(QStringLiteral("<p align=\"center\"><strong>") + QObject::tr("Morceau")
                         + QStringLiteral(" ") + rapport::lettreType(i)
                         + QStringLiteral("</strong></p>"));
        document.ajouter(QStringLiteral("<p align=\"center\"><img src=\"") + nom
                         + QStringLiteral("\" /></p>"));
        document.ajouter(toile.tableMorceau(i));
        document.saut();
    }
}

void geodomeRapport(documentRapport &document, const geodome &calcul)
{
    document.saut();
    document.saut();
    document.titreOrange(QObject::tr("M"), QObject::tr("ETHODE DE CONSTRUCTION"));
    document.ajouter(calcul.texteAideConstruction());

    document.titreNoir(QObject::tr("F"), QObject::tr("ACES"));
    document.ajouter(calcul.texteFaces());
    document.saut();
    document.ajouter(imageEmbarquee("geo/geoFace", 408, 325));
    document.saut();
    document.ajouter(calcul.tableFaces(true));
    // The drawing method travels as a member pointer, which lets one table function serve both
    // faces and vertices; the count passed must be that of the types this method draws.
    tableImagesTypes(document, calcul, calcul.typesFaces.size(), QStringLiteral("im"),
                     &geodome::dessinerFace);

    document.titreNoir(QObject::tr("A"), QObject::tr("RETES"));
    document.ajouter(calcul.texteMontants());
    document.saut();
    document.ajouter(imageEmbarquee("geo/geoArete", 461, 119));
    document.saut();
    document.ajouter(calcul.tableMontants());

    document.titreNoirApresUnSaut(QObject::tr("S"), QObject::tr("OMMETS"));
    document.ajouter(calcul.texteSommets());
    document.saut();
    document.ajouter(calcul.tableSommets(true));
    // The prefix "ims" keeps these names apart from those of the faces: type 0 is "ims2.bmp" here
    // and "im2.bmp" above, both within one document.
    tableImagesTypes(document, calcul, calcul.typesSommets.size(), QStringLiteral("ims"),
                     &geodome::dessinerSommet);
}

QString typeGeodesique(int solide, int frequenceA, int frequenceB)
{
    static const char *const prefixes[] = {"III ", "IV ", "V "};
    // The solid is used as an index into the three prefixes, so a value outside 0 to 2 must leave
    // before the array is read.
    if (solide < 0 || solide > 2)
        return QString();
    const QChar insecable(QChar::Nbsp);
    // The replacement touches the prefix's own blank alone; the one between the frequencies is
    // added already non-breaking. Solid 1 at frequencies 4 and 2 gives "IV 4 2" with two
    // non-breaking blanks.
    return QString::fromLatin1(prefixes[solide]).replace(QLatin1Char(' '), insecable)
           + QString::number(frequenceA) + insecable + QString::number(frequenceB);
}

} // namespace sectionsRapport
