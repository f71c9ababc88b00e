// The report texts of the honeycomb dome: construction guide, timber list,
// rafter-type list, and the description and point table of one rafter type.

#include "domenidabeille.h"

#include <QObject>

#include <algorithm>
#include <cmath>

#include "geometrie.h"
#include "rapport.h"

using namespace rapport;
using geometrie::PI;

namespace {

// A value inside a guide sentence, blanks inside the bold: " <strong> ",
// the value, " </strong>" and what follows it.
QString valeurGuide(const QString &valeur, const char *suite)
{
    // The suffix carries more than a unit: callers pass the punctuation that continues the
    // sentence, and the last value of a paragraph passes its closing tag too, as in " cm.</p>". A
    // call moved or dropped from the end of such a chain therefore leaves the paragraph open.
    return QStringLiteral(" <strong> ") + valeur + QStringLiteral(" </strong>")
           + QString::fromUtf8(suite);
}

using T = typeChevronDome;

// The end of a type that is its head: end A for a left-leaning type, D
// otherwise; the other is its foot.
T::Extremite extremiteTete(const typeChevronDome &t)
{
    // This is the one place that ties the lean to the head. The foot is always the other end,
    // which agrees with coupesDuType, where the feet of a left-leaning type are on side CD and its
    // head on side AB.
    return t.pencheAGauche != 0 ? T::extremiteA : T::extremiteD;
}

// An end of two saw cuts whose cuts bear on the tonoo, not on rafters.
bool pliSurTonoo(const typeChevronDome::pliExtremite &pli)
{
    // A negative entry in contre stands for the tonoo, zero or more for the index of a rafter
    // type. The present flag is tested first, so the contre values of an end without a crease are
    // never interpreted.
    return pli.present && pli.contre[0] < 0;
}

// A head of two saw cuts whose first cut bears on the rafter above and
// whose second on the tonoo.
bool pliContreVoisinEtTonoo(const typeChevronDome::pliExtremite &pli)
{
    // The sign of contre[0] makes this test and pliSurTonoo exclude each other. A crease that is
    // present but fails both has two indices of zero or more, so both its cuts bear on rafters;
    // the guide and coupesDuType rely on that third case.
    return pli.present && pli.contre[0] >= 0 && pli.contre[1] < 0;
}

// Under the description of a type, what its crease points mark: the
// crease of its head, of its foot.
QString notesPlis(const typeChevronDome &t)
{
    // Stays empty when neither end has a crease, so texteChevron can insert the result without
    // testing it. Otherwise each sentence brings its own line break.
    QString notes;
    // The ends are taken in the fixed order A then D, not head then foot. A left-leaning type with
    // two creases gets its head first, a right-leaning one its foot first.
    for (const T::Extremite e : {T::extremiteA, T::extremiteD})
        if (t.plis[e].present) {
            // Prefixed with V and W this gives VPA and WPA, or VPD and WPD. tableChevron labels
            // its crease rows with the same names, so the two must change together.
            const QString fin = e == T::extremiteA ? QStringLiteral("PA") : QStringLiteral("PD");
            notes += (e == extremiteTete(t)
                          ? QObject::tr("Les points %1 et %2 marquent le pli où se rejoignent "
                                        "les deux coupes de la tête")
                          : QObject::tr("Les points %1 et %2 marquent le pli où se rejoignent "
                                        "les deux coupes du pied"))
                         .arg(QStringLiteral("V") + fin, QStringLiteral("W") + fin)
                     + QStringLiteral(".<br />");
        }
    return notes;
}

// One labelled point of the table, as label, x and y in centimetres with one decimal. The z
// component is not printed, since the points are given in the plane of the board. The label is
// read as UTF-8, which lets callers pass plain literals.
QString groupe(const char *libelle, const QVector3D &point)
{
    return groupePoint(QString::fromUtf8(libelle), centimetres(point.x(), 1),
                       centimetres(point.y(), 1));
}

} // namespace

// Builds the whole construction guide by joining five section builders. The section letters A to H
// are written by hand in the titles, so the order of the calls has to follow them: A and B come
// from guideGeneralites, C, D and E from the next three, and F, G and H from guideMontage.
QString domenidabeille::texteAideConstruction() const
{
    // The only validity check of the guide: the section builders do not repeat it, although two of
    // them divide by nombreLosanges. Calling one of them directly needs the same check first.
    if (!geometrieValide())
        return QString();
    return guideGeneralites() + guideChevrons() + guideSabliere() + guideTonoo() + guideMontage();
}

// The guide's opening and the values it is built from.
QString domenidabeille::guideGeneralites() const
{
    QString texte =
        titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('A'), QObject::tr("Généralités"));
    texte += paragraphe(
        QObject::tr("La charpente en nid d'abeille est une évolution des charpentes de Philibert "
                    "Delorme (1514-1570) : "
                    "comme elles, elle permet d'employer des bois de faible section, par exemple "
                    "des planches de 30 ou "
                    "40 mm d'épaisseur, et de faible longueur (2 m 30 au maximum environ)"));
    texte += paragrapheSaut();

    texte += titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('B'),
                          QObject::tr("Rappel des paramètres constructifs importants"));
    // Only 0 is named spherical; every other value of typeDome reads as non spherical.
    texte +=
        ligneParametre(QObject::tr("type de dôme"),
                       typeDome == 0 ? QObject::tr("sphérique") : QObject::tr("non sphérique"));
    texte += ligneParametre(QObject::tr("hauteur"), nombre(hauteur, 2), QStringLiteral("m"));
    texte += ligneParametre(QObject::tr("diamètre au sol (extérieur sablière)"),
                            nombre(diametreSol, 2), QStringLiteral("m"));
    texte += ligneParametre(QObject::tr("diamètre extérieur tonoo"), nombre(diametreTonoo, 2),
                            QStringLiteral("m"));
    texte += ligneParametre(QObject::tr("rayon de courbure"), nombre(rayonCourbure, 2),
                            QStringLiteral("m"));
    texte += ligneParametre(QObject::tr("nombre de losanges par rangée"), compte(nombreLosanges));
    // Lengths are held in metres. The large ones are printed in metres with two decimals, while
    // this diagonal and the two node distances go through centimetres with one decimal, where a
    // builder can still measure them.
    texte += ligneParametre(
        QObject::tr("diagonale verticale des losanges de la rangée la plus proche du tonoo"),
        centimetres(diagonaleDernierLosange, 1), QStringLiteral("cm"));
    texte += ligneParametre(QObject::tr("décalage du noeud"), centimetres(decalageNoeud, 1),
                            QStringLiteral("cm"));
    texte += ligneParametre(QObject::tr("distance du premier neoud par rapport au tonoo"),
                            centimetres(distanceNoeudTonoo, 1), QStringLiteral("cm"));
    // The volume and the two surfaces are obtained by calls while the text is being built, unlike
    // the parameters above, which are read straight from members.
    texte += ligneParametre(QObject::tr("volume"), nombre(volume(), 1), QStringLiteral("m3"));
    texte += ligneParametre(QObject::tr("surface au sol"), nombre(surfaceAuSol(), 1),
                            QStringLiteral("m2"));
    texte += ligneParametre(QObject::tr("surface de toit"), nombre(surfaceDeToit(), 1),
                            QStringLiteral("m2"));
    texte += paragrapheSaut();

    return texte;
}

// How the rafters are cut.
QString domenidabeille::guideChevrons() const
{
    QString texte =
        titreSection(FormeTitre::CouleurPuisTaille, QLatin1Char('C'), QObject::tr("Les chevrons"));
    texte += paragraphe(QObject::tr("Précisons tout d'abord que nous allons partir de planches "
                                    "rectangulaires et tailler ensuite "
                                    "la forme courbe de chaque chevron")
                        + separateurPhrases()
                        + QObject::tr("Il est possible de ne tailler que l'extrados du chevron "
                                      "courbe et de garder l'intrados "
                                      "droit : pour une même largeur de planche, le chevron sera "
                                      "plus résistant, mais l'aspect "
                                      "sera différent de celui des chevrons à intrados courbe (la "
                                      "voûte vue de l'intérieur sera "
                                      "moins lisse)")
                        + separateurPhrases()
                        + QObject::tr("Il y a 2 types de chevrons, les chevrons penchés à droite "
                                      "(quand on regarde le dôme de "
                                      "l'extérieur, leur bas est à gauche et le haut va vers la "
                                      "droite) et les chevrons penchés à "
                                      "gauche"));
    texte += paragrapheAnnonce(QObject::tr("La méthode proposée pour tailler les chevrons est la "
                                           "suivante, à répéter pour chaque type"));
    // The names O, O2, Ce, V, W, s, q, m and n are the labels of the points in tableChevron. A
    // reader goes from this step to that table, so a label renamed there must be renamed here as
    // well.
    texte += etape(1, QObject::tr("marquer un chevron modèle sur une planche en traçant le chevron "
                                  "par ses points les plus éloignés de son "
                                  "centre (les points W ou les points V selon le cas), tracer la "
                                  "courbe à l'aide des points O et O2 et du "
                                  "centre Ce des cercles de l'intrados et de l'extrados, et ne pas "
                                  "oublier les points s1, s2, q1, q2 sur la "
                                  "face V et m1, m2, n1, n2 sur la face W, qui marquent "
                                  "respectivement l'arrivée du chevron de la rangée du "
                                  "dessous et le départ du chevron de la rangée du dessus"));
    // Each picture belongs to the step just before it, so it must stay between the same two steps
    // when the list is edited.
    texte += image(QStringLiteral(":/images/vna/vnaAngleTracage"), 177, 400);
    texte += etape(2, QObject::tr("découper l'extrados courbe (et l'intrados si voulu) à la scie "
                                  "sauteuse ou à la scie à ruban. Ne coupez "
                                  "pas encore les 2 bouts en biseaux mais coupez sur les lignes "
                                  "les plus extérieures, avec un angle de scie "
                                  "normal (0°), pour obtenir des coupes bien perpendiculaires à la "
                                  "face du dessus du chevron"));
    texte += etape(3, QObject::tr("a partir de ce chevron, tous les autres chevrons du même type "
                                  "pourront être découpés, soit à la "
                                  "défonceuse munie d'une fraise à copier qui suit le chevron "
                                  "modèle, soit, de façon plus dangereuse, à la "
                                  "toupie"));
    texte += etape(
        4, QObject::tr(
               "une fois tous les chevrons d'un même type découpés, leurs bouts pourront être "
               "coupés en biseau, à la "
               "scie à onglet à inclinaison réglable ou à la scie circulaire à lame inclinable"));
    texte += image(QStringLiteral(":/images/vna/vnaAngleCoupe"), 162, 400);
    texte += paragrapheSaut();

    return texte;
}

// The sill ring.
QString domenidabeille::guideSabliere() const
{
    // The chord between neighbours among nombreLosanges points spread evenly on the outer circle
    // of the sill: diameter times the sine of half the angle between them. It is a straight tape
    // measure, not a length along the curve. With 12 points on 6 m, sin(15°) × 6 m = 1.553 m,
    // printed as 155.3 cm, where the arc would be 157.1 cm. The factor 100 is needed because
    // nombre, unlike centimetres, is used for values already in the unit shown.
    const double espacementSabliere = std::sin(PI / nombreLosanges) * diametreSol * 100.0;
    QString texte =
        titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('D'), QObject::tr("La sablière"));
    // The sentence speaks of radii while the members hold diameters, hence the halves. The
    // paragraph opened here is closed by the suffix of the third value.
    texte += ouvertureParagraphe()
             + QObject::tr("La sablière est un assemblage de pièces fixées sur une assise plane et "
                           "stable. Le rayon "
                           "extérieur de la sablière est de")
             + valeurGuide(nombre(diametreSol * 0.5, 2), " m, ")
             + QObject::tr("le rayon intérieur est de")
             + valeurGuide(nombre(diametreInterieurSabliere * 0.5, 2), " m. ")
             + QObject::tr("Les premiers chevrons viennent s'y fixer à intervalles réguliers de")
             + valeurGuide(nombre(espacementSabliere, 1), " cm.</p>");
    texte += image(QStringLiteral(":/images/dna/dnaSabliere"), 273, 250);
    texte += ouvertureParagraphe() + QStringLiteral(" ")
             + QObject::tr(
                 "Afin de bloquer le mouvement des assemblages au niveau des sablières, on pourra "
                 "rajouter de cales")
             + QStringLiteral(".</p>");
    texte += image(QStringLiteral(":/images/vna/vnaFixationSabliere"), 141, 250);
    texte += paragrapheSaut();

    return texte;
}

// The tonoo ring and the heads cut on it.
QString domenidabeille::guideTonoo() const
{
    // The same chord as for the sill, taken on the outer diameter of the tonoo. With 12 rafters on
    // a ring of 1 m it gives 0.2588 m, printed as 25.9 cm.
    const double espacementTonoo = std::sin(PI / nombreLosanges) * diametreTonoo * 100.0;
    QString texte = titreSection(FormeTitre::GrasPuisTailleEtCouleur, QLatin1Char('E'),
                                 QObject::tr("Le Tonoo"));
    texte +=
        ouvertureParagraphe()
        + QObject::tr(
            "Le Tonoo pourra être obtenu en faisant un assemblage lamellé-collé, ou vissé, de "
            "plusieurs couches de planches jusqu'à obtenir l'épaisseur voulue : les planches sont "
            "vissées ou clouées entre elles et les joints de chaque couche sont décalés par "
            "rapport "
            "à ceux de la couche suivante")
        + separateurPhrases()
        + QObject::tr("Les chevrons finaux y arrivent avec un intervalle régulier de")
        + valeurGuide(nombre(espacementTonoo, 1), " cm.</p>");
    // The heads cut on the tonoo: the largest gap left at their corners and
    // the deepest reach below the ring's foot, with the types concerned.
    double jeu = 0.0, descente = 0.0, depassement = 0.0;
    // An index of -1 means that no type has been recorded yet. Testing the index rather than the
    // value lets the first head cut on the tonoo be recorded even when its measure is 0, so that
    // the paragraph below can still name a type.
    int typeJeu = -1, typeDescente = -1, typeDepassement = -1;
    for (int k = 0; k < typesDeChevrons.size(); ++k) {
        const typeChevronDome &t = typesDeChevrons[k];
        // A type with no edge on the tonoo has no head to measure there, so it must not take part
        // in the three maxima.
        if (t.aretesSurTonoo == 0)
            continue;
        // The strict comparison keeps the first type on a tie. With gaps of 4, 7 and 7 mm at the
        // types 1, 2 and 3, type 2 is named and type 3 is not.
        if (typeJeu < 0 || t.jeuTonoo > jeu) {
            jeu = t.jeuTonoo;
            typeJeu = k;
        }
        // The three maxima are tracked separately, because the type with the largest gap need not
        // be the one that reaches lowest or rises highest. Each one keeps its own index for the
        // sentence that names it.
        if (typeDescente < 0 || t.descenteSousTonoo > descente) {
            descente = t.descenteSousTonoo;
            typeDescente = k;
        }
        if (typeDepassement < 0 || t.depassementTonoo > depassement) {
            depassement = t.depassementTonoo;
            typeDepassement = k;
        }
    }
    // Testing one index is enough for all three: the first type that passes the filter sets them
    // together. When no head is cut on the tonoo the whole paragraph is left out, and lettreType
    // is never given -1.
    if (typeJeu >= 0)
        texte += ouvertureParagraphe()
                 + QObject::tr("Chaque tête coupée sur le Tonoo le touche ; le plus grand jeu "
                               "laissé à ses angles est de")
                 + valeurEnLigne(centimetres(jeu, 1)) + QStringLiteral("cm ")
                 + QObject::tr("(chevrons de type") + QStringLiteral(" ") + lettreType(typeJeu)
                 + QStringLiteral(")") + separateurPhrases()
                 + QObject::tr("La coupe qui descend le plus bas passe de")
                 + valeurEnLigne(centimetres(descente, 1)) + QStringLiteral("cm ")
                 + QObject::tr("sous le bas du Tonoo, dont la retombée est de")
                 + valeurEnLigne(centimetres(retombeeTonoo, 1)) + QStringLiteral("cm ")
                 + QObject::tr("(chevrons de type") + QStringLiteral(" ") + lettreType(typeDescente)
                 + QStringLiteral(")") + separateurPhrases()
                 + QObject::tr("Celle qui monte le plus haut dépasse de")
                 + valeurEnLigne(centimetres(depassement, 1)) + QStringLiteral("cm ")
                 + QObject::tr("le haut du Tonoo (chevrons de type") + QStringLiteral(" ")
                 + lettreType(typeDepassement) + QStringLiteral(").</p>");
    // The heads of two saw cuts, named with their types: both cuts on the
    // tonoo, the first on the rafter above and the second on the tonoo, or
    // both on rafters.
    QStringList plies, pliesContreVoisin, contreChevrons;
    // Both ends of each type are looked at, so a type can appear in two lists, for instance when
    // its foot is creased against rafters and its head on the tonoo. Types are visited in index
    // order, which is also the order of the names in the sentences.
    for (int k = 0; k < typesDeChevrons.size(); ++k)
        for (const typeChevronDome::pliExtremite &pli : typesDeChevrons[k].plis) {
            // An end without a crease fails both tests and so also selects contreChevrons here.
            // This does no harm because the present flag is checked again before anything is
            // added; that check cannot be dropped.
            QStringList &liste = pliSurTonoo(pli)              ? plies
                                 : pliContreVoisinEtTonoo(pli) ? pliesContreVoisin
                                                               : contreChevrons;
            // The search in the list prevents a type whose two ends fall in the same case from
            // being named twice.
            if (pli.present && !liste.contains(lettreType(k)))
                liste << lettreType(k);
        }
    // A paragraph naming the types, between its opening and its end.
    auto paragrapheDesTypes = [&](const QStringList &types, const QString &debut,
                                  const QString &suite) {
        // An empty list adds nothing, so the guide never shows a sentence without types. The
        // lambda appends directly to texte, which means that the order of the three calls below is
        // the order of the paragraphs.
        if (!types.isEmpty())
            texte += ouvertureParagraphe() + debut + QStringLiteral(" ")
                     + types.join(QStringLiteral(", ")) + QStringLiteral(" ") + suite
                     + QStringLiteral(".</p>");
    };
    // This wording fits either end, since a crease between two rafters can be at the head or at
    // the foot. It sends the reader to the description of each type, where coupesDuType names the
    // two rafter types the cuts bear on.
    paragrapheDesTypes(contreChevrons, QObject::tr("Une extrémité des chevrons de type"),
                       QObject::tr("est taillée en deux coupes droites qui se rejoignent en un pli "
                                   "d'une face à l'autre de la planche : la première contre le "
                                   "chevron sur lequel elle s'appuie, la seconde contre le chevron "
                                   "qui se trouve au-delà du bout de celui-ci ; la description de "
                                   "chaque type nomme les deux"));
    // The words "ce jeu" refer back to the largest gap given in the paragraph on the heads, so
    // this paragraph and the next must stay after it.
    paragrapheDesTypes(plies, QObject::tr("Les têtes des chevrons de type"),
                       QObject::tr("sont taillées en deux coupes droites qui se rejoignent en un "
                                   "pli d'une face à l'autre de la planche, chacune touchant le "
                                   "Tonoo ; ce jeu y est compté aux angles et au pli"));
    // These heads have only their second cut on the tonoo, which is why they form a list of their
    // own rather than joining the heads with both cuts on the ring.
    paragrapheDesTypes(pliesContreVoisin, QObject::tr("Les têtes des chevrons de type"),
                       QObject::tr("sont taillées en deux coupes droites qui se rejoignent en un "
                                   "pli d'une face à l'autre de la planche, la première contre le "
                                   "chevron voisin, la seconde touchant le Tonoo ; ce jeu y est "
                                   "compté aux angles et au pli"));
    texte += paragrapheSaut();

    return texte;
}

// The nodes' fixings, the raising and the cover.
QString domenidabeille::guideMontage() const
{
    // Three lettered sections, F to H, come from this one builder. Apart from the titles and one
    // picture it is fixed text and reads no value of the dome.
    QString texte = titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('F'),
                                 QObject::tr("Fixations des noeuds"));
    texte += image(QStringLiteral(":/images/vna/vnaAssemblage"), 223, 199);
    texte += paragraphe(
        QObject::tr("L'assemblage ne se fait pas au milieu des chevrons : il faut respecter le "
                    "décalage du noeud, "
                    "sans quoi le noeud pourrait pivoter ; c'est ce décalage qui donne sa rigidité "
                    "à la structure")
        + separateurPhrases()
        + QObject::tr(
            "Les chevrons seront premièrement cloués ou vissés en bout au niveau des assemblages "
            "puis, "
            "en cas de fortes charges, boulonnés (tige filetée, écrous et si possible rondelles "
            "crantées)"));
    texte += paragrapheSaut();

    texte += titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('G'),
                          QObject::tr("Montage structure"));
    texte += paragraphe(QObject::tr("Le montage débute par la mise en place du rond de sablière, "
                                    "puis les rangées sont montées les unes après "
                                    "les autres jusqu'au tonoo, la forme circulaire maintenant la "
                                    "charpente pendant tout le montage"));
    texte += paragrapheSaut();

    texte += titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('H'),
                          QObject::tr("Couverture, Ouvertures"));
    texte +=
        ouvertureParagraphe()
        + QObject::tr(
            "Pour couvrir ce genre de structure, on pourra poser un voligeage directement sur les "
            "chevrons, ou des liteaux horizontaux, puis des tuiles, des bardeaux de bois ou des "
            "ardoises ...")
        + QStringLiteral("<br />") + retrait() + QStringLiteral(" ")
        + QObject::tr(
            "Si l'on désire effectuer une ouverture, pour une fenêtre de toit par exemple, la "
            "structure sera renforcée autour du chevêtre")
        + separateurPhrases()
        + QObject::tr("Si une porte de grandes dimensions est prévue, comme celle d'un hangar, le "
                      "poids de la "
                      "charpente sera repris par un linteau et deux poteaux jusqu'au sol")
        + QStringLiteral(".</p>");
    return texte;
}

// The bill of timber: one whole board per rafter, the two rings as exact
// annuli. The tonoo block gives the ring's outer and inner diameters, as its
// labels say; a tonoo thicker than its radius is a full disc.
QString domenidabeille::texteDebit() const
{
    // An invalid geometry gives an empty report rather than tables of meaningless figures, the
    // same convention as the construction guide.
    if (!geometrieValide())
        return QString();

    const int N = nombreTypesChevrons();
    // Held as a double because it is multiplied with N and with the volumes, and nombre prints it
    // with no decimals. Each type forms one row around the dome, so 12 per row and 7 types give 12
    // × 7 = 84 rafters.
    const double L = nombreLosanges;
    const double rayonTonoo = diametreTonoo * 0.5;
    // The clamp matters because the radius is squared further down. For a ring of 0.5 m in
    // diameter and 0.3 m thick, 0.25 - 0.3 is -0.05, whose square would still take 0.0025 off the
    // section; clamped to 0, nothing is taken off the disc.
    const double rayonInterieurTonoo = std::max(0.0, rayonTonoo - epaisseurTonoo);

    QString texte = titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Chevrons"));
    texte +=
        QStringLiteral("<p>") + QObject::tr("Il y a en tout") + valeurEnLigne(nombre(L * N, 0))
        + QObject::tr("chevrons, soit") + valeurEnLigne(nombre(N, 0)) + QObject::tr("rangées de")
        + valeurEnLigne(nombre(L, 0)) + QObject::tr("chevrons chacune") + QStringLiteral(".<br />")
        + QObject::tr(
            "Les planches pour tailler tous ces chevrons auront les dimensions suivantes (par type "
            "de chevron)")
        + QStringLiteral(" :<br />")
        + ligneValeur(QObject::tr("Toutes la même epaisseur"), centimetres(epaisseurChevron, 0),
                      QStringLiteral("cm"), FinLigne::DerniereSaut);

    // The order of these headings must match the cells built in the loop: type letter, depth,
    // length, then the volume for all the rafters of that type.
    texte += enteteTable({QObject::tr("Type"), QObject::tr("Retombée") + QStringLiteral(" (cm)"),
                          QObject::tr("Longueur") + QStringLiteral(" (cm)"),
                          QObject::tr("Débit total") + QStringLiteral(" (m3)")});
    double volumeChevrons = 0.0;
    for (int i = 0; i < N; ++i) {
        const typeChevronDome &t = typesDeChevrons[i];
        // Counts the full rectangular board, including the wood lost when the curve is cut, and
        // all the rafters of the type around the dome. A board of 0.04 × 0.30 × 2.00 m for 12
        // rafters gives 0.288 m3, shown as 0.29.
        const double volumeType = epaisseurChevron * t.retombeePlanche * t.longueurPlanche * L;
        // The sum uses the unrounded volumes, so the total can differ by some hundredths from the
        // sum of the printed column: two types of 0.144 m3 show as 0.14 each, but their total
        // shows as 0.29.
        volumeChevrons += volumeType;
        texte +=
            ligneTable(lettreType(i), {centimetres(t.retombeePlanche, 1),
                                       centimetres(t.longueurPlanche, 1), nombre(volumeType, 2)});
    }
    texte += fermetureTable();
    texte +=
        phraseResultat(QObject::tr("Ce qui nous donne un débit total pour tous les chevrons de"),
                       nombre(volumeChevrons, 2), QStringLiteral("m3"));
    texte += paragrapheVide();

    // Area between the two circles times the thickness. For outer and inner diameters of 6 m and
    // 5.6 m and a thickness of 0.1 m: (9 - 7.84) × π × 0.1 = 0.364 m3, shown as 0.36.
    const double volumeSabliere =
        ((diametreSol * 0.5) * (diametreSol * 0.5)
         - (diametreInterieurSabliere * 0.5) * (diametreInterieurSabliere * 0.5))
        * PI * epaisseurSabliere;
    texte += titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Sablière"));
    texte +=
        teteListe(QObject::tr("La sablière a pour dimensions"), FinTeteListe::DeuxPointsEspace)
        + ligneValeur(QObject::tr("épaisseur"), centimetres(epaisseurSabliere, 0),
                      QStringLiteral("cm"), FinLigne::Suivie)
        + ligneValeur(QObject::tr("rayon extérieur"), nombre(diametreSol * 0.5, 2),
                      QStringLiteral("m"), FinLigne::Suivie)
        + ligneValeur(QObject::tr("rayon intérieur"), nombre(diametreInterieurSabliere * 0.5, 2),
                      QStringLiteral("m"), FinLigne::Derniere);
    texte += phraseResultat(QObject::tr("Ce qui nous donne un débit exact pour la sablière de"),
                            nombre(volumeSabliere, 2), QStringLiteral("m3"));
    texte += paragrapheVide();

    // Here the height of the ring is retombeeTonoo, while epaisseurTonoo is its radial width and
    // enters only through the inner radius. A ring 1 m across, 0.2 m wide and 0.3 m high gives 0.3
    // × π × (0.25 - 0.09) = 0.151 m3, shown as 0.15.
    const double volumeTonoo =
        retombeeTonoo * PI * (rayonTonoo * rayonTonoo - rayonInterieurTonoo * rayonInterieurTonoo);
    texte += titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Tonoo"));
    texte += teteListe(QObject::tr("Le Tonoo a les dimensions suivantes"),
                       FinTeteListe::DeuxPointsEspace)
             + ligneValeur(QObject::tr("épaisseur"), centimetres(retombeeTonoo, 0),
                           QStringLiteral("cm"), FinLigne::Suivie)
             + ligneValeur(QObject::tr("diamètre extérieur"), nombre(2.0 * rayonTonoo, 2),
                           QStringLiteral("m"), FinLigne::Suivie)
             + ligneValeur(QObject::tr("diamètre intérieur"), nombre(2.0 * rayonInterieurTonoo, 2),
                           QStringLiteral("m"), FinLigne::Derniere);
    texte += phraseResultat(QObject::tr("Ce qui nous donne un débit exact pour le tonoo de"),
                            nombre(volumeTonoo, 2), QStringLiteral("m3"));
    texte += paragrapheVide();

    texte += titreSection(FormeTitre::TailleEtCouleur, QObject::tr("Débit Total"));
    // Adds the three unrounded volumes. The rafters count as whole boards and the rings as their
    // finished shape, so wood lost in making the rings is not included.
    texte += phraseResultat(
        QObject::tr("Soit un débit exact total de bois pour toute la charpente de"),
        nombre(volumeChevrons + volumeSabliere + volumeTonoo, 2), QStringLiteral("m3"));
    return texte;
}

// Entry i of the list describes type i, so a position in it is the index that texteChevron,
// tableChevron and dessinChevron expect. Sorting or filtering the list would break that link. The
// entries are plain text without tags, and the list is empty when there are no types.
QStringList domenidabeille::listeTypesChevrons() const
{
    QStringList liste;
    for (int i = 0; i < nombreTypesChevrons(); ++i)
        liste << QString::number(nombreLosanges) + QStringLiteral(" chevrons de type ")
                     + lettreType(i);
    return liste;
}

// Describes one rafter type as a paragraph with its count, lean and cuts, then the lists of
// dimensions, then the notes on how the points are named. The sentences on the cuts come from
// coupesDuType, the lists from dimensionsDuType and the crease notes from notesPlis. An index
// outside the existing types gives an empty string.
QString domenidabeille::texteChevron(int i) const
{
    if (i < 0 || i >= nombreTypesChevrons())
        return QString();
    const typeChevronDome &t = typesDeChevrons[i];
    const bool gauche = t.pencheAGauche != 0;

    QString texte = QStringLiteral("<p>") + QObject::tr("Il y a")
                    + valeurEnLigne(nombre(double(nombreLosanges), 0))
                    + QObject::tr("chevrons de type") + QStringLiteral(" ") + lettreType(i)
                    + QStringLiteral(". ")
                    + (gauche ? QObject::tr("Ces chevrons sont penchés à gauche")
                              : QObject::tr("Ces chevrons sont penchés à droite"))
                    + QStringLiteral(". ");
    // Kept in a local because it is needed twice: to write the sentences, and then to know whether
    // any were written. The sentences come without a full stop, which is added here.
    const QStringList coupes = coupesDuType(t);
    for (const QString &coupe : coupes)
        texte += coupe + QStringLiteral(". ");
    // Each sentence was followed by a full stop and a space; this removes the last space before
    // the paragraph is closed. The full stop stays.
    if (!coupes.isEmpty())
        texte.chop(1);
    texte += QStringLiteral("</p>");

    texte += dimensionsDuType(t);

    // The crease notes sit between two line breaks: the one before them is written here, and each
    // note ends with its own. With no crease the text runs straight on to the sentence about point
    // B.
    texte +=
        QStringLiteral("<p>")
        + QObject::tr(
            "Les points notés V sont sur la face supérieure de la planche, les points notés W sont "
            "sur la face cachée de la planche")
        + QStringLiteral(".<br />") + notesPlis(t)
        + QObject::tr("Le point B est pris comme origine du repère. Le schéma ci-dessous n'est pas "
                      "représentatif du chevron, il sert juste à comprendre les notations")
        + QStringLiteral(".</p>");
    return texte;
}

// Which surfaces cut each end of type t, and how its head bears on the
// tonoo: one sentence each.
QStringList domenidabeille::coupesDuType(const typeChevronDome &t) const
{
    // Read once for the side names below. The sentences follow a fixed order: sill, tonoo, creases
    // against rafters, gap, then the reach below and above the ring. They have no final full stop,
    // because the caller adds it.
    const bool gauche = t.pencheAGauche != 0;
    // Which surfaces cut each end: the sill the feet, the tonoo the heads,
    // either the whole end or, with the neighbouring rafter, part of it.
    // The feet are on side CD of a left-leaning type, AB otherwise.
    QStringList coupes;
    // The value 4 means that the whole end is cut by the sill, 1 to 3 that the neighbouring rafter
    // cuts the rest, and 0 that the sill is not touched and no sentence is written. A count of 2,
    // for example, gives the sentence that names both.
    if (t.aretesSurSabliere == 4)
        coupes << (gauche ? QObject::tr("Ils sont tronqués sur leur côté CD sur la Sablière")
                          : QObject::tr("Ils sont tronqués sur leur côté AB sur la Sablière"));
    else if (t.aretesSurSabliere > 0)
        coupes << (gauche ? QObject::tr("Ils sont tronqués sur leur côté CD à la fois sur la "
                                        "Sablière et sur le chevron voisin")
                          : QObject::tr("Ils sont tronqués sur leur côté AB à la fois sur la "
                                        "Sablière et sur le chevron voisin"));
    // The same reading of the count as for the sill, with the sides exchanged: the heads are on AB
    // for a left-leaning type and on CD otherwise.
    if (t.aretesSurTonoo == 4)
        coupes << (gauche ? QObject::tr("Ils sont tronqués sur leur côté AB sur le Tonoo")
                          : QObject::tr("Ils sont tronqués sur leur côté CD sur le Tonoo"));
    else if (t.aretesSurTonoo > 0)
        coupes << (gauche ? QObject::tr("Ils sont tronqués sur leur côté AB à la fois sur le "
                                        "Tonoo et sur le chevron voisin")
                          : QObject::tr("Ils sont tronqués sur leur côté CD à la fois sur le "
                                        "Tonoo et sur le chevron voisin"));
    // The saw cut on the tonoo touches it at one point; the gap it leaves
    // at the corners is said where a builder would see it.
    const bool tetePliee = t.aretesSurTonoo > 0 && pliSurTonoo(t.plis[extremiteTete(t)]);
    // Taken by reference whether or not the head has a crease, so present has to be checked before
    // its other fields are used. The predicates pliSurTonoo and pliContreVoisinEtTonoo do that
    // check themselves.
    const T::pliExtremite &pliTete = t.plis[extremiteTete(t)];
    // An end of two saw cuts against rafters: what each cut bears on.
    for (const T::Extremite e : {T::extremiteA, T::extremiteD}) {
        // The filter that follows leaves only creases with both contre entries at zero or more, so
        // both can be given to lettreType. Creases with a cut on the tonoo get their own sentence
        // further down, together with the gap.
        const T::pliExtremite &pli = t.plis[e];
        if (!pli.present || pliSurTonoo(pli) || pliContreVoisinEtTonoo(pli))
            continue;
        // The first index is the rafter that the first cut bears on, the second that of the second
        // cut. Both are inserted by a single arg call, so text put in for %1 is not searched again
        // for %2.
        coupes << (e == extremiteTete(t)
                       ? QObject::tr("Leur tête est taillée en deux coupes droites qui se "
                                     "rejoignent en un pli : la première contre les chevrons de "
                                     "type %1, la seconde contre les chevrons de type %2")
                       : QObject::tr("Leur pied est taillé en deux coupes droites qui se "
                                     "rejoignent en un pli : la première contre les chevrons de "
                                     "type %1, la seconde contre les chevrons de type %2"))
                      .arg(lettreType(pli.contre[0]), lettreType(pli.contre[1]));
    }
    // At most one of these three sentences is written. The two for a creased head give the gap
    // whatever its size, since they also explain the shape of the cut. The one for a plain cut
    // appears only above 0.001 m, so a gap of 1 mm or less is passed over.
    if (tetePliee)
        coupes << QObject::tr("Leur tête sur le Tonoo est taillée en deux coupes droites qui se "
                              "rejoignent en un pli, chacune touchant le Tonoo, et laisse aux "
                              "angles et au pli un jeu d'au plus")
                      + valeurEnLigne(centimetres(t.jeuTonoo, 1)) + QStringLiteral("cm");
    else if (t.aretesSurTonoo > 0 && pliContreVoisinEtTonoo(pliTete))
        coupes << QObject::tr("Leur tête est taillée en deux coupes droites qui se rejoignent en "
                              "un pli, la première contre les chevrons de type %1, la seconde "
                              "touchant le Tonoo, et laisse aux angles et au pli un jeu d'au plus")
                          .arg(lettreType(pliTete.contre[0]))
                      + valeurEnLigne(centimetres(t.jeuTonoo, 1)) + QStringLiteral("cm");
    else if (t.aretesSurTonoo > 0 && t.jeuTonoo > 0.001)
        coupes << QObject::tr("Leur coupe droite sur le Tonoo ne le touche qu'en un point et "
                              "laisse aux angles un jeu d'au plus")
                      + valeurEnLigne(centimetres(t.jeuTonoo, 1)) + QStringLiteral("cm");
    // A cut that reaches below the ring's foot bears on nothing there.
    if (t.aretesSurTonoo > 0 && t.descenteSousTonoo > 0.001)
        coupes << QObject::tr("Leur coupe sur le Tonoo descend de")
                      + valeurEnLigne(centimetres(t.descenteSousTonoo, 1)) + QStringLiteral("cm ")
                      + QObject::tr("sous le bas du Tonoo, dont la retombée est de")
                      + valeurEnLigne(centimetres(retombeeTonoo, 1)) + QStringLiteral("cm");
    // The same 1 mm threshold as for the reach below the ring. A value of 0.012 gives a sentence
    // with 1.2 cm, a value of 0.0005 gives none.
    if (t.aretesSurTonoo > 0 && t.depassementTonoo > 0.001)
        coupes << QObject::tr("Leur coupe sur le Tonoo dépasse de")
                      + valeurEnLigne(centimetres(t.depassementTonoo, 1)) + QStringLiteral("cm ")
                      + QObject::tr("le haut du Tonoo");
    return coupes;
}

// The board a type is cut from and its cut angles, as lists.
QString domenidabeille::dimensionsDuType(const typeChevronDome &t) const
{
    const QString cm = QStringLiteral("cm");
    const QString m = QStringLiteral("m");
    const QString degres = QString::fromUtf8("°");
    // The corner B is the origin of the board plane, so the y of corner A is the depth of the
    // board and the x of corner C its length; no subtraction is needed.
    QString texte =
        teteListe(
            QObject::tr("Dimensions des planches dans lesquelles ces chevrons seront taillés"),
            FinTeteListe::DeuxPoints)
        + ligneValeur(QObject::tr("épaisseur"), centimetres(epaisseurChevron, 1), cm,
                      FinLigne::Suivie)
        + ligneValeur(QObject::tr("retombée"), centimetres(t.rectangle[T::rectA].y(), 1), cm,
                      FinLigne::Suivie)
        + ligneValeur(QObject::tr("longueur"), centimetres(t.rectangle[T::rectC].x(), 1), cm,
                      FinLigne::Derniere);

    // Angles are stored in radians and converted for printing: 0.5236 reads 30.0°. The FinLigne of
    // the last angle depends on the creases, because the line marked Derniere ends the list. It is
    // this one only if neither end has a second cut to add.
    texte += teteListe(QObject::tr("Dimensions des chevrons courbes"), FinTeteListe::DeuxPoints)
             + ligneValeur(QObject::tr("retombée"), centimetres(retombeeChevron, 1), cm,
                           FinLigne::Suivie)
             + ligneValeur(QObject::tr("rayon de courbure de l'intrados"),
                           nombre(t.rayonIntrados, 2), m, FinLigne::Suivie)
             + ligneValeur(QObject::tr("rayon de courbure de l'extrados"),
                           nombre(t.rayonExtrados, 2), m, FinLigne::Suivie)
             + ligneValeur(QObject::tr("angle de traçage alpha côté gauche AB"),
                           nombre(radiansVersDegres(t.angleTracageA), 1), degres, FinLigne::Suivie)
             + ligneValeur(QObject::tr("angle de traçage alpha côté droit CD"),
                           nombre(radiansVersDegres(t.angleTracageD), 1), degres, FinLigne::Suivie)
             + ligneValeur(QObject::tr("angle de coupe alpha côté gauche AB"),
                           nombre(radiansVersDegres(t.angleCoupeA), 1), degres, FinLigne::Suivie)
             + ligneValeur(QObject::tr("angle de coupe alpha côté droit CD"),
                           nombre(radiansVersDegres(t.angleCoupeD), 1), degres,
                           t.plis[T::extremiteA].present || t.plis[T::extremiteD].present
                               ? FinLigne::Suivie
                               : FinLigne::Derniere);
    // An end of two saw cuts: the angles above are its first cut's, from
    // the top corner to the crease; its second cut's follow.
    const bool pliD = t.plis[T::extremiteD].present;
    // These two lines end the list only when end D has no crease. If D has one, they are marked as
    // followed and the lines for D end the list, so exactly one line is the last in every case.
    if (t.plis[T::extremiteA].present)
        texte +=
            ligneValeur(QObject::tr("angle de traçage de la seconde coupe côté gauche AB"),
                        nombre(radiansVersDegres(t.angleTracagePliA), 1), degres, FinLigne::Suivie)
            + ligneValeur(QObject::tr("angle de coupe de la seconde coupe côté gauche AB"),
                          nombre(radiansVersDegres(t.angleCoupePliA), 1), degres,
                          pliD ? FinLigne::Suivie : FinLigne::Derniere);
    // Whenever end D has a crease its second cut comes last, so the final line here needs no
    // condition.
    if (pliD)
        texte +=
            ligneValeur(QObject::tr("angle de traçage de la seconde coupe côté droit CD"),
                        nombre(radiansVersDegres(t.angleTracagePliD), 1), degres, FinLigne::Suivie)
            + ligneValeur(QObject::tr("angle de coupe de la seconde coupe côté droit CD"),
                          nombre(radiansVersDegres(t.angleCoupePliD), 1), degres,
                          FinLigne::Derniere);

    return texte;
}

// The picture of the board of type i: right- or left-leaning, with the
// creases of its ends of two saw cuts.
QString domenidabeille::dessinChevron(int i) const
{
    // Returns an empty name, and so no picture, for an index outside the list of types.
    if (i < 0 || i >= typesDeChevrons.size())
        return QString();
    using T = typeChevronDome;
    const T &t = typesDeChevrons[i];
    const bool pliA = t.plis[T::extremiteA].present, pliD = t.plis[T::extremiteD].present;
    // The name is put together from the lean and the creased ends, which makes eight possible
    // names. A left-leaning type creased at A only gives dna/dnaGauchedeFacePliA, a right-leaning
    // one without creases dna/dnaDroitdeFace. There is neither the ":/images/" prefix used in the
    // guide nor an extension. Changing any part of the name means renaming the pictures as well.
    return QStringLiteral("dna/dna")
           + (t.pencheAGauche ? QStringLiteral("Gauche") : QStringLiteral("Droit"))
           + QStringLiteral("deFace")
           + (pliA && pliD ? QStringLiteral("Plis")
              : pliA       ? QStringLiteral("PliA")
              : pliD       ? QStringLiteral("PliD")
                           : QString());
}

// The board-plane points of rafter type i, three per row, in centimetres
// from the corner B. The s and q points mark where the rafter below bears
// on it, the m and n points where the rafter above does; a point not
// traced leaves no cells.
QString domenidabeille::tableChevron(int i) const
{
    // Same convention as texteChevron: an index outside the existing types gives an empty string,
    // not an empty table.
    if (i < 0 || i >= nombreTypesChevrons())
        return QString();
    const typeChevronDome &t = typesDeChevrons[i];
    // This pointer and the two below refer to arrays inside the type itself and are indexed with
    // its enumerators. Nothing is copied, so they hold only while typesDeChevrons is left
    // unchanged.
    const QVector3D *c = t.coins;
    const QVector3D *r = t.rectangle;
    const QVector3D *l = t.traits;
    // Point O is listed only if it falls within the length of the board. On a board of 2.00 m, an
    // x of 1.10 is shown, while -0.30 or 2.40 leaves the group out. An x of exactly 0 is also left
    // out, an x equal to the length is kept.
    const bool pointO = t.pointO.x() > 0.0f && t.pointO.x() <= r[T::rectC].x();

    // A footprint point the builder does not trace leaves no cells.
    auto trait = [&](const char *libelle, T::Trait trait) {
        // An untraced point yields an empty string rather than zeros, which would read as a real
        // position at corner B. Every group carries its own label, so a shorter row can still be
        // read.
        return t.traitsTraces[trait] ? groupe(libelle, l[trait]) : QString();
    };
    // Builds a row of three groups: a corner, then a point where the rafter below bears, then one
    // where the rafter above does. The label and the enumerator are passed separately and nothing
    // checks that they agree, so each call must keep its pairs matched.
    auto rangee = [&](const char *libelle, const QVector3D &point, const char *libelleDessous,
                      T::Trait bas, const char *libelleDessus, T::Trait haut) {
        return QStringLiteral("<tr>") + groupe(libelle, point) + trait(libelleDessous, bas)
               + trait(libelleDessus, haut) + QStringLiteral("</tr>");
    };

    QString texte = entetePoints(3);
    // Corner A always appears, O only under the condition above, so this row holds one or two
    // groups. The next two rows always hold two: a board corner and a point used to trace the
    // curve.
    texte += QStringLiteral("<tr>") + groupe("A", r[T::rectA])
             + (pointO ? groupe("O", t.pointO) : QString()) + QStringLiteral("</tr>");
    texte += QStringLiteral("<tr>") + groupe("B", r[T::rectB]) + groupe("O2", t.pointO2)
             + QStringLiteral("</tr>");
    texte += QStringLiteral("<tr>") + groupe("C", r[T::rectC]) + groupe("Ce", t.centreArcPlanche)
             + QStringLiteral("</tr>");
    // The first of eight rows that take the eight s and q points in order beside the eight m and n
    // points. Sharing a row with a corner is a matter of layout: the bearing points are read by
    // their own labels.
    texte += rangee("D", r[T::rectD], "s0", T::s0, "m0", T::m0);
    texte += rangee("VA", c[T::VA], "s1", T::s1, "m1", T::m1);
    texte += rangee("VB", c[T::VB], "s2", T::s2, "m2", T::m2);
    texte += rangee("VC", c[T::VC], "s3", T::s3, "m3", T::m3);
    texte += rangee("VD", c[T::VD], "q0", T::q0, "n0", T::n0);
    texte += rangee("WA", c[T::WA], "q1", T::q1, "n1", T::n1);
    texte += rangee("WB", c[T::WB], "q2", T::q2, "n2", T::n2);
    texte += rangee("WC", c[T::WC], "q3", T::q3, "n3", T::n3);
    // No bearing points are left for the last corner, so a blank group fills the place beside it.
    texte +=
        QStringLiteral("<tr>") + groupe("WD", c[T::WD]) + groupeVide() + QStringLiteral("</tr>");
    // The crease of an end of two saw cuts, on face 1 (V) and face 2 (W).
    if (t.plis[T::extremiteA].present)
        texte += QStringLiteral("<tr>") + groupe("VPA", t.plis[T::extremiteA].face1)
                 + groupe("WPA", t.plis[T::extremiteA].face2) + QStringLiteral("</tr>");
    // Tested apart from end A, since a type can have a crease at both ends, at one or at none. The
    // table has to stay open until this row has been added.
    if (t.plis[T::extremiteD].present)
        texte += QStringLiteral("<tr>") + groupe("VPD", t.plis[T::extremiteD].face1)
                 + groupe("WPD", t.plis[T::extremiteD].face2) + QStringLiteral("</tr>");
    texte += fermetureTable();
    // Under the points of a head cut on the tonoo, what a builder checks
    // there: the gap at its corners and how far it reaches below the ring.
    const bool pli = pliSurTonoo(t.plis[extremiteTete(t)]);
    // Gives the crease labels of the head, VPA and WPA or VPD and WPD, as they appear in the rows
    // above. It is used only in the two wordings for a creased head, so its value does not matter
    // for a plain cut.
    const QString finTete =
        extremiteTete(t) == T::extremiteA ? QStringLiteral("PA") : QStringLiteral("PD");
    // Unlike coupesDuType, this line gives all three distances even when they are zero, so that
    // each can be checked on the piece. It is left out only when the head does not touch the tonoo
    // at all. The wording follows the kind of cut: neighbour and tonoo, two cuts on the tonoo, or
    // a single one.
    if (t.aretesSurTonoo > 0)
        texte += QStringLiteral("<p>")
                 + (pliContreVoisinEtTonoo(t.plis[extremiteTete(t)])
                        ? QObject::tr("Coupe en deux sur le chevron voisin et le Tonoo, pli "
                                      "%1-%2 : jeu aux angles et au pli")
                              .arg(QStringLiteral("V") + finTete, QStringLiteral("W") + finTete)
                    : pli ? QObject::tr("Coupe en deux sur le Tonoo, pli %1-%2 : jeu aux angles "
                                        "et au pli")
                                .arg(QStringLiteral("V") + finTete, QStringLiteral("W") + finTete)
                          : QObject::tr("Coupe sur le Tonoo : jeu aux angles"))
                 + valeurEnLigne(centimetres(t.jeuTonoo, 1)) + QStringLiteral("cm, ")
                 + QObject::tr("descente sous le bas du Tonoo")
                 + valeurEnLigne(centimetres(t.descenteSousTonoo, 1)) + QStringLiteral("cm, ")
                 + QObject::tr("dépassement au-dessus du Tonoo")
                 + valeurEnLigne(centimetres(t.depassementTonoo, 1)) + QStringLiteral("cm.</p>");
    return texte;
}
