#include "dessins.h"
#include "outilsDessin.h"

#include <QPainterPath>
#include <QRegion>

#include <cmath>

using namespace dessin;

// The heli-yurt pieces are long boards: each picture shows its board lying
// horizontally, broken where nothing happens, with the points of the
// piece's table at their place. Coordinates are the table's, in
// centimetres, for the form's default yurt (8 m, 16 pans, slope 30°,
// poles 3 cm thick, crosses 2.4 x 10 cm, cross-bars 12 cm deep).

namespace {

const int largeurImage = 1149;
const int hauteurImage = 302;
const double tailleNoms = 23.0;

class RepereBrise
{
public:
    RepereBrise(const EchelleBrisee &echelle, double yZero, double pixelsParCm)
        : x(echelle),
          origineY(yZero),
          sy(pixelsParCm)
    {}
    QPointF operator()(double X, double Y) const { return QPointF(x.x(X), origineY - Y * sy); }
    QPolygonF operator()(const QPolygonF &contour) const
    {
        QPolygonF resultat;
        for (const QPointF &point : contour)
            resultat << (*this)(point.x(), point.y());
        return resultat;
    }
    // The screen columns where the board is shown.
    QRegion zoneVisible() const
    {
        QRegion zone;
        for (int i = 0; i < x.nombreTroncons(); ++i)
            zone += QRegion(
                QRectF(x.debutEcran(i) - 1, 0, x.finEcran(i) - x.debutEcran(i) + 2, hauteurImage)
                    .toAlignedRect());
        return zone;
    }
    void cassures(QPainter &p, double profondeur) const
    {
        for (int i = 0; i + 1 < x.nombreTroncons(); ++i) {
            cassure(p, QPointF(x.finEcran(i), origineY - profondeur * sy),
                    QPointF(x.finEcran(i), origineY), 6);
            cassure(p, QPointF(x.debutEcran(i + 1), origineY - profondeur * sy),
                    QPointF(x.debutEcran(i + 1), origineY), 6);
        }
    }
    double milieuCassure(int i) const { return (x.finEcran(i) + x.debutEcran(i + 1)) / 2; }

private:
    EchelleBrisee x;
    double origineY;
    double sy;
};

QPolygonF polygone(std::initializer_list<QPointF> points)
{
    QPolygonF resultat;
    for (const QPointF &point : points)
        resultat << point;
    return resultat;
}

// The visible face of the board with its holes, shown within the board's
// columns only, and the break marks.
void dessinerPiece(QPainter &p, const RepereBrise &repere, const QPolygonF &contour,
                   const QVector<QPolygonF> &trous, double profondeur)
{
    QPainterPath face;
    face.addPolygon(repere(contour));
    face.closeSubpath();
    for (const QPolygonF &trou : trous) {
        face.addPolygon(repere(trou));
        face.closeSubpath();
    }
    face.setFillRule(Qt::OddEvenFill);
    p.save();
    p.setClipRegion(repere.zoneVisible());
    p.setPen(stylo(couleurBoisFonce, 2.4));
    p.setBrush(couleurBois);
    p.drawPath(face);
    p.restore();
    repere.cassures(p, profondeur);
}

void dessinerCache(QPainter &p, const RepereBrise &repere, const QPolygonF &trait, bool ferme)
{
    p.save();
    p.setClipRegion(repere.zoneVisible());
    QPen pen = stylo(couleurCachee, 2.2, Qt::DashLine);
    pen.setDashPattern({5.0, 3.0});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (ferme)
        p.drawPolygon(repere(trait));
    else
        p.drawPolyline(repere(trait));
    p.restore();
}

void titre(QPainter &p, const QString &nom, const QString &precision)
{
    texte(p, QPointF(22, 30), nom, Qt::AlignLeft | Qt::AlignVCenter, police(32, true),
          couleurBoisFonce, false);
    if (!precision.isEmpty())
        texte(p, QPointF(largeurImage - 22, 30), precision, Qt::AlignRight | Qt::AlignVCenter,
              police(21, false, true), QColor(70, 70, 70), false);
}

struct Nom
{
    const char *nom;
    double x, y;  // in the table's frame, cm
    QPointF cote; // side of the label
    bool cache;   // a point of face W
};

void nommer(QPainter &p, const RepereBrise &repere, const QVector<Nom> &noms)
{
    const QFont f = police(tailleNoms, true, true);
    for (const Nom &nom : noms)
        etiquette(p, repere(nom.x, nom.y), QString::fromLatin1(nom.nom), nom.cote, f,
                  nom.cache ? couleurCachee : Qt::black, 3.5);
}

const QPointF G(-1, 0), D(1, 0), H(0, -1), B(0, 1), GH(-0.8, -0.9), DH(0.8, -0.9), GB(-0.8, 0.9),
    DB(0.8, 0.9);

} // namespace

// The roof pole: its foot, cut in steps to sit on the post (V10 to V13, V0),
// and near the crown the lower seat (V1, V2, V3, J) with which it rests on
// the previous pole and the upper seat (V9, V8, V7, I) that carries the next
// one; the top end V4, V5, V6. The seats' walls are cut at the pan angle, so
// face W has its own points W1, W2, W7, W8.
QImage dessinerHeliyourtePerche()
{
    QImage image = nouvelleImage(largeurImage, hauteurImage);
    QPainter p(&image);
    preparer(p);
    titre(p, QStringLiteral("PERCHE"),
          QStringLiteral("V : face supérieure, W : face de derrière (pointillés)"));

    EchelleBrisee echelle(62, 10.5, 90);
    echelle.ajouterTroncon(-1.5, 21.0);
    echelle.ajouterTroncon(408.0, 471.0);
    const RepereBrise repere(echelle, 277, 10.5);

    const QPolygonF contourV = polygone({{16.8, 0},
                                         {438.6, 0},
                                         {441.9, 6.6},
                                         {455.4, 0},
                                         {466.5, 0},
                                         {468.8, 4.6},
                                         {436.7, 20.3},
                                         {430.8, 20.3},
                                         {427.5, 13.7},
                                         {414.0, 20.3},
                                         {2.6, 20.3},
                                         {0, 14.9},
                                         {5.3, 12.3},
                                         {2.7, 7.0}});
    dessinerPiece(p, repere, contourV, {}, 20.3);
    dessinerCache(p, repere, polygone({{438.6, 0}, {446.7, 0}, {448.4, 3.5}, {455.4, 0}}), false);
    dessinerCache(p, repere, polygone({{414.0, 20.3}, {421.0, 16.9}, {422.7, 20.3}}), false);

    // The stud standing on the upper seat at I, the hole drilled into the
    // lower seat at J, both square to their seat.
    const QPointF i = repere(417.3, 18.6);
    const QPointF j = repere(451.6, 1.9);
    const QPointF montant = unitaire(repere(417.3 + 6.6, 18.6 + 13.5) - i);
    const QPointF travers(-montant.y(), montant.x());
    p.setPen(stylo(couleurCote, 2.0));
    p.setBrush(couleurCote.lighter(170));
    p.drawPolygon(polygone({i + travers * 5, i + travers * 5 + montant * 40,
                            i - travers * 5 + montant * 40, i - travers * 5}));
    p.setPen(stylo(couleurCote, 1.6, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(polygone({j + travers * 6, j + travers * 6 + montant * 38,
                            j - travers * 6 + montant * 38, j - travers * 6}));

    const QFont f = police(tailleNoms, true, true);
    nommer(p, repere,
           {{"V0", 16.8, 0, DB, false},
            {"V1", 438.6, 0, GB, false},
            {"V2", 441.9, 6.6, GH, false},
            {"V3", 455.4, 0, B, false},
            {"V4", 466.5, 0, B, false},
            {"V5", 468.8, 4.6, D, false},
            {"V6", 436.7, 20.3, DH, false},
            {"V7", 430.8, 20.3, H, false},
            {"V8", 427.5, 13.7, DB, false},
            {"V9", 414.0, 20.3, GH, false},
            {"V10", 2.6, 20.3, DH, false},
            {"V11", 0, 14.9, G, false},
            {"V12", 5.3, 12.3, D, false},
            {"V13", 2.7, 7.0, G, false},
            {"W1", 446.7, 0, B, true},
            {"W2", 448.4, 3.5, GB, true},
            {"W7", 422.7, 20.3, H, true},
            {"W8", 421.0, 16.9, B, true}});
    etiquette(p, i, QStringLiteral("I"), GB, f, couleurCote, 3.5);
    etiquette(p, j, QStringLiteral("J"), DB, f, couleurCote, 3.5);

    const QFont petite = police(20, false, true);
    const QColor gris(90, 80, 70);
    texte(p, repere(12.0, 14.0), QStringLiteral("pied"), Qt::AlignHCenter | Qt::AlignVCenter,
          petite, gris, false);
    texte(p, repere(418.0, 8.0), QStringLiteral("côté tonoo"), Qt::AlignLeft | Qt::AlignVCenter,
          petite, gris, false);
    return image;
}

namespace {

// A slanted hole through an upright: its corners on the outer face V and on
// the inner face W, which lies 1 cm further from the long edge; the hole's
// side wall shows between them.
struct Trou
{
    double debut, fin, bas, haut, decalageW;
    int premier; // number of its first corner (V4, V8, V12)
};

void dessinerTrouBiais(QPainter &p, const RepereBrise &repere, const Trou &t)
{
    const QPolygonF paroi = polygone({{t.debut, t.bas},
                                      {t.fin, t.bas},
                                      {t.fin, t.bas + t.decalageW},
                                      {t.debut, t.bas + t.decalageW}});
    p.save();
    p.setPen(Qt::NoPen);
    QBrush hachures(couleurBois.darker(135), Qt::BDiagPattern);
    p.setBrush(couleurBois.darker(118));
    p.drawPolygon(repere(paroi));
    p.setBrush(hachures);
    p.drawPolygon(repere(paroi));
    p.restore();
    dessinerCache(p, repere,
                  polygone({{t.debut, t.bas + t.decalageW},
                            {t.fin, t.bas + t.decalageW},
                            {t.fin, t.haut + t.decalageW},
                            {t.debut, t.haut + t.decalageW}}),
                  true);
}

void nommerTrouBiais(QPainter &p, const RepereBrise &repere, const Trou &t)
{
    const QFont f = police(tailleNoms - 2, true, true);
    auto nom = [&](const char *prefixe, int numero) {
        return QString::fromLatin1(prefixe) + QString::number(numero);
    };
    const int k = t.premier;
    // V corners in the order (debut, bas), (fin, bas), (fin, haut), (debut, haut).
    etiquette(p, repere(t.debut, t.bas), nom("V", k), QPointF(-1, 0.2), f, Qt::black, 3.2);
    etiquette(p, repere(t.fin, t.bas), nom("V", k + 1), QPointF(1, 0.2), f, Qt::black, 3.2);
    etiquette(p, repere(t.fin, t.haut), nom("V", k + 2), QPointF(1, 0.2), f, Qt::black, 3.2);
    etiquette(p, repere(t.debut, t.haut), nom("V", k + 3), QPointF(-1, 0.2), f, Qt::black, 3.2);
    const double w = t.decalageW;
    etiquette(p, repere(t.debut, t.bas + w), nom("W", k), QPointF(-1, -0.2), f, couleurCachee, 3.2);
    etiquette(p, repere(t.fin, t.bas + w), nom("W", k + 1), QPointF(1, -0.2), f, couleurCachee,
              3.2);
    etiquette(p, repere(t.fin, t.haut + w), nom("W", k + 2), QPointF(1, -0.2), f, couleurCachee,
              3.2);
    etiquette(p, repere(t.debut, t.haut + w), nom("W", k + 3), QPointF(-1, -0.2), f, couleurCachee,
              3.2);
}

void nommerRectangle(QPainter &p, const RepereBrise &repere, double debut, double fin, double bas,
                     double haut, int premier)
{
    const QFont f = police(tailleNoms - 1, true, true);
    auto nom = [&](int numero) { return QStringLiteral("V") + QString::number(numero); };
    etiquette(p, repere(debut, bas), nom(premier), QPointF(-1, 0.5), f, Qt::black, 3.2);
    etiquette(p, repere(fin, bas), nom(premier + 1), QPointF(1, 0.5), f, Qt::black, 3.2);
    etiquette(p, repere(fin, haut), nom(premier + 2), QPointF(1, -0.5), f, Qt::black, 3.2);
    etiquette(p, repere(debut, haut), nom(premier + 3), QPointF(-1, -0.5), f, Qt::black, 3.2);
}

void nommerBoard(QPainter &p, const RepereBrise &repere, double longueur, double hauteurMur,
                 double retombee)
{
    const QFont f = police(tailleNoms, true, true);
    etiquette(p, repere(0, 0), QStringLiteral("V0"), GB, f, Qt::black, 3.5);
    etiquette(p, repere(longueur, 0), QStringLiteral("V1"), DB, f, Qt::black, 3.5);
    etiquette(p, repere(hauteurMur, retombee), QStringLiteral("V2"), DH, f, Qt::black, 3.5);
    etiquette(p, repere(0, retombee), QStringLiteral("V3"), GH, f, Qt::black, 3.5);
}

void legendesMontant(QPainter &p, const RepereBrise &repere, double xLongCote)
{
    const QFont petite = police(20, false, true);
    const QColor gris(90, 80, 70);
    texte(p, repere(xLongCote, 0) + QPointF(0, 24), QStringLiteral("long côté"),
          Qt::AlignHCenter | Qt::AlignVCenter, petite, gris, false);
    texte(p, repere(3.6, 4.35), QStringLiteral("pied"), Qt::AlignHCenter | Qt::AlignVCenter, petite,
          gris, false);
}

} // namespace

// Upright A: foot on the left, long edge at the bottom, top end cut along
// the roof slope; its three holes (two for the cross elements, one for the
// cross-bar's tenon) cross the board at a slant.
QImage dessinerHeliyourteMontantA()
{
    QImage image = nouvelleImage(largeurImage, hauteurImage);
    QPainter p(&image);
    preparer(p);
    titre(p, QStringLiteral("MONTANT A"),
          QStringLiteral("V : face extérieure du poteau, W : face intérieure (pointillés)"));

    EchelleBrisee echelle(120, 12.0, 70);
    echelle.ajouterTroncon(-1.0, 27.0);
    echelle.ajouterTroncon(159.0, 206.0);
    const RepereBrise repere(echelle, 240, 19.0);

    const QVector<Trou> trous = {{8.9, 21.6, 2.4, 5.2, 1.1, 4},
                                 {164.7, 176.9, 2.5, 5.2, 1.0, 8},
                                 {188.0, 194.1, 2.2, 5.5, 1.0, 12}};
    QVector<QPolygonF> ouvertures;
    for (const Trou &t : trous)
        ouvertures << polygone(
            {{t.debut, t.bas}, {t.fin, t.bas}, {t.fin, t.haut}, {t.debut, t.haut}});
    dessinerPiece(p, repere, polygone({{0, 0}, {205.0, 0}, {200.0, 8.7}, {0, 8.7}}), ouvertures,
                  8.7);
    for (const Trou &t : trous)
        dessinerTrouBiais(p, repere, t);
    for (const Trou &t : trous)
        nommerTrouBiais(p, repere, t);
    nommerBoard(p, repere, 205.0, 200.0, 8.7);
    legendesMontant(p, repere, 2.5 + (21.6 + 27.0) / 2);
    return image;
}

// Upright C: the same board, with a mortise low down, a notch open on the
// long edge higher up and the cross-bar's mortise below the top, each
// slanted through the board by the small plan angle of the board through
// it; the points are drawn on face V.
QImage dessinerHeliyourteMontantC()
{
    QImage image = nouvelleImage(largeurImage, hauteurImage);
    QPainter p(&image);
    preparer(p);
    titre(p, QStringLiteral("MONTANT C"),
          QStringLiteral("V : face contre le montant B, W : face côté pan (légers biais)"));

    EchelleBrisee echelle(110, 9.0, 70);
    echelle.ajouterTroncon(-1.0, 41.0);
    echelle.ajouterTroncon(146.0, 206.0);
    const RepereBrise repere(echelle, 246, 19.0);

    const QPolygonF contour = polygone({{0, 0},
                                        {150.8, 0},
                                        {150.8, 2.5},
                                        {163.1, 2.5},
                                        {163.1, 0},
                                        {205.0, 0},
                                        {200.0, 8.7},
                                        {0, 8.7}});
    const QVector<QPolygonF> mortaises = {
        polygone({{23.6, 3.1}, {35.7, 3.1}, {35.7, 5.6}, {23.6, 5.6}}),
        polygone({{188.0, 2.8}, {194.1, 2.8}, {194.1, 5.9}, {188.0, 5.9}})};
    dessinerPiece(p, repere, contour, mortaises, 8.7);
    nommerBoard(p, repere, 205.0, 200.0, 8.7);
    nommerRectangle(p, repere, 23.6, 35.7, 3.1, 5.6, 4);
    nommerRectangle(p, repere, 188.0, 194.1, 2.8, 5.9, 12);
    const QFont f = police(tailleNoms - 1, true, true);
    etiquette(p, repere(150.8, 0), QStringLiteral("V8"), QPointF(-0.8, 0.9), f, Qt::black, 3.2);
    etiquette(p, repere(163.1, 0), QStringLiteral("V9"), QPointF(0.8, 0.9), f, Qt::black, 3.2);
    etiquette(p, repere(163.1, 2.5), QStringLiteral("V10"), QPointF(0.8, -0.9), f, Qt::black, 3.2);
    etiquette(p, repere(150.8, 2.5), QStringLiteral("V11"), QPointF(-0.8, -0.9), f, Qt::black, 3.2);
    const QFont petite = police(19, false, true);
    texte(p, repere(156.9, -1.6), QStringLiteral("encoche"), Qt::AlignHCenter | Qt::AlignVCenter,
          petite, QColor(70, 70, 70), false);
    legendesMontant(p, repere, (35.7 + 41.0) / 2);
    return image;
}

// One cross element: lower edge at the bottom, the end at the post square
// to the pan on the left, the end at the turned post on the right; the
// table's origin O lies 2 cm before V11, on the lower edge, and the raw board
// runs 2 cm past V3.
QImage dessinerHeliyourteCroix()
{
    QImage image = nouvelleImage(largeurImage, hauteurImage);
    QPainter p(&image);
    preparer(p);
    titre(p, QStringLiteral("ÉLÉMENT DE CROIX"), QStringLiteral("mêmes points sur les deux faces"));

    EchelleBrisee echelle(150, 20.5, 90);
    echelle.ajouterTroncon(-1.0, 19.0);
    echelle.ajouterTroncon(203.0, 225.5);
    const RepereBrise repere(echelle, 270, 19.0);

    // The raw board, from O to 2 cm past V3.
    p.save();
    p.setClipRegion(repere.zoneVisible());
    p.setPen(stylo(couleurRepere, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(repere(polygone({{0, 0}, {224.5, 0}, {224.5, 10}, {0, 10}})));
    p.restore();

    const QPolygonF contour = polygone({{16.4, 0},
                                        {216.5, 0},
                                        {219.7, 2.0},
                                        {222.5, 0.6},
                                        {221.3, 3.6},
                                        {215.8, 9.3},
                                        {209.1, 8.0},
                                        {207.0, 10.0},
                                        {7.0, 10.0},
                                        {4.0, 8.5},
                                        {0.9, 9.6},
                                        {2.0, 6.6},
                                        {7.4, 0.9},
                                        {13.9, 1.5}});
    dessinerPiece(p, repere, contour, {}, 10.0);

    nommer(p, repere,
           {{"V0", 16.4, 0, B, false},
            {"V1", 216.5, 0, GB, false},
            {"V2", 219.7, 2.0, GH, false},
            {"V3", 222.5, 0.6, DB, false},
            {"V4", 221.3, 3.6, D, false},
            {"V5", 215.8, 9.3, D, false},
            {"V6", 209.1, 8.0, GB, false},
            {"V7", 207.0, 10.0, GH, false},
            {"V8", 7.0, 10.0, DH, false},
            {"V9", 4.0, 8.5, DB, false},
            {"V10", 0.9, 9.6, GH, false},
            {"V11", 2.0, 6.6, D, false},
            {"V12", 7.4, 0.9, DH, false},
            {"V13", 13.9, 1.5, DH, false}});

    // The origin and the axes of the table.
    const QPointF o = repere(0, 0);
    fleche(p, o, o + QPointF(70, 0), 12, couleurCote, 2.0);
    fleche(p, o, o + QPointF(0, -70), 12, couleurCote, 2.0);
    const QFont f = police(tailleNoms, true, true);
    etiquette(p, o, QStringLiteral("O"), QPointF(-1, 0.8), f, couleurCote, 3.5);
    texte(p, o + QPointF(74, 14), QStringLiteral("X"), Qt::AlignLeft | Qt::AlignVCenter, f,
          couleurCote);
    texte(p, o + QPointF(-12, -74), QStringLiteral("Y"), Qt::AlignRight | Qt::AlignVCenter, f,
          couleurCote);
    return image;
}

// The cross-bar, seen from inside the yurt: square left end, slanted right
// end, a tenon on the lower half of each end; face W is longer between the
// tenons, so its right end points W4 to W7 differ from V4 to V7.
QImage dessinerHeliyourteTraverse()
{
    QImage image = nouvelleImage(largeurImage, hauteurImage);
    QPainter p(&image);
    preparer(p);
    titre(p, QStringLiteral("TRAVERSE"),
          QStringLiteral("V : face avant, W : face de derrière (pointillés)"));

    EchelleBrisee echelle(130, 31.0, 90);
    echelle.ajouterTroncon(-1.0, 13.0);
    echelle.ajouterTroncon(142.0, 156.5);
    const RepereBrise repere(echelle, 256, 15.0);

    const double a = 3.7, h = 6.0, r = 12.0, lv = 146.1, lw = 147.3;
    const QPolygonF contourV = polygone({{0, 0},
                                         {2 * a + lv, 0},
                                         {2 * a + lv, h},
                                         {a + lv, h},
                                         {a + lv, r},
                                         {a, r},
                                         {a, h},
                                         {0, h}});
    dessinerPiece(p, repere, contourV, {}, r);
    dessinerCache(p, repere,
                  polygone({{a + lv, r},
                            {a + lw, r},
                            {a + lw, h},
                            {2 * a + lw, h},
                            {2 * a + lw, 0},
                            {2 * a + lv, 0}}),
                  false);

    nommer(p, repere,
           {{"V0", 0, 0, GB, false},
            {"V1", 0, h, GH, false},
            {"V2", a, h, DH, false},
            {"V3", a, r, GH, false},
            {"V4", a + lv, r, GH, false},
            {"V5", a + lv, h, GB, false},
            {"V6", 2 * a + lv, h, GH, false},
            {"V7", 2 * a + lv, 0, GB, false},
            {"W4", a + lw, r, DH, true},
            {"W5", a + lw, h, DH, true},
            {"W6", 2 * a + lw, h, DH, true},
            {"W7", 2 * a + lw, 0, DB, true}});
    const QFont petite = police(19, false, true);
    const QColor gris(70, 70, 70);
    texte(p, repere(a / 2, h / 2), QStringLiteral("tenon"), Qt::AlignHCenter | Qt::AlignVCenter,
          petite, gris, false);
    texte(p, repere(a + lv + a / 2, h / 2), QStringLiteral("tenon"),
          Qt::AlignHCenter | Qt::AlignVCenter, petite, gris, false);
    texte(p, repere(a + 0.8, r - 2), QStringLiteral("coupe d'équerre"),
          Qt::AlignLeft | Qt::AlignVCenter, petite, gris, false);
    texte(p, repere(a + lv - 0.8, r - 2), QStringLiteral("coupe en biais"),
          Qt::AlignRight | Qt::AlignVCenter, petite, gris, false);
    return image;
}

namespace {

// The regular polygon of the wall with n sides about `centre`, its first
// corner straight below the centre's left.
QPolygonF polygoneMur(const QPointF &centre, double rayon, int n, double depart)
{
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
        const double a = depart + 2 * M_PI * i / n;
        poly << centre + QPointF(rayon * std::cos(a), rayon * std::sin(a));
    }
    return poly;
}

} // namespace

// The floor plan of the yurt: the wall polygon of the posts, the radius r
// of the circle through them, the distance h from the centre to the middle
// of a wall and the distance d between two neighbouring posts.
QImage dessinerHeliyourteImplantation()
{
    QImage image = nouvelleImage(600, 649);
    QPainter p(&image);
    preparer(p);
    texte(p, QPointF(300, 34), QStringLiteral("IMPLANTATION"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(30, true), couleurBoisFonce, false);

    const int n = 16;
    const QPointF centre(300, 318);
    const double R = 222;
    const double depart = M_PI / 2 - M_PI / n;
    const QPolygonF mur = polygoneMur(centre, R, n, depart);
    p.setPen(stylo(couleurRepere, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, R, R);
    p.setPen(stylo(couleurBoisFonce, 2.6));
    p.setBrush(couleurBois);
    p.drawPolygon(mur);
    // A post at every corner.
    p.setBrush(couleurBoisFonce);
    for (const QPointF &coin : mur)
        p.drawRect(QRectF(coin - QPointF(5, 5), QSizeF(10, 10)));

    const QFont f = police(26, true, true);
    pointMarque(p, centre, 4, couleurCote);
    // r from the centre to the lower-left post, h to the middle of the
    // bottom wall, d along that wall.
    const QPointF a = mur[0], b = mur[1];
    const QPointF milieuBas = (a + b) / 2;
    p.setPen(stylo(couleurCote, 2.0));
    p.drawLine(centre, mur[n / 2 + 2]);
    texte(p, (centre + mur[n / 2 + 2]) / 2 + QPointF(0, -18), QStringLiteral("r"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, couleurCote);
    p.setPen(stylo(couleurCote, 2.0, Qt::DashLine));
    p.drawLine(centre, milieuBas);
    texte(p, (centre + milieuBas) / 2 + QPointF(16, 0), QStringLiteral("h"),
          Qt::AlignLeft | Qt::AlignVCenter, f, couleurCote);
    cote(p, a, b, 34, QStringLiteral("d"), f, couleurCote);
    legende(p, QPointF(300, 606), QStringLiteral("r : du centre à un poteau"), 18);
    legende(p, QPointF(300, 628),
            QStringLiteral("h : du centre au milieu d'un mur, d : entre deux poteaux"), 18);
    return image;
}

// The top of a post seen from outside the yurt: the three uprights side by
// side (A, B in the middle, C), the cross-bar's tenon in the hole below the
// top, the roof pole resting on the top of upright B, and the ends of two
// cross elements in the holes of A lower down.
QImage dessinerHeliyourteAssemblage()
{
    QImage image = nouvelleImage(297, 400);
    QPainter p(&image);
    preparer(p);
    const QFont f = police(17, true, true);

    const double bas = 392, haut = 120;
    const double xA = 92, xB = 132, xC = 166, largeurAC = 34, largeurB = 40;
    auto montant = [&](double x, double largeur, double sommet) {
        p.setPen(stylo(couleurBoisFonce, 2.0));
        p.setBrush(couleurBois);
        p.drawPolygon(
            polygone({{x, bas}, {x, sommet + 18}, {x + largeur, sommet}, {x + largeur, bas}}));
    };
    montant(xA, largeurAC, haut);
    montant(xC, largeurAC, haut - 8);
    // Upright B stops under the cross-bar's tenon: the pole rests on it.
    p.setPen(stylo(couleurBoisFonce, 2.0));
    p.setBrush(couleurBois.darker(108));
    p.drawRect(QRectF(xB - 6, 196, largeurB, bas - 196));

    // The cross-bar going off to the left, its tenon through the uprights.
    p.setBrush(couleurBois.darker(115));
    p.drawPolygon(polygone(
        {{8, 150}, {xA, 150}, {xA, 168}, {xC + largeurAC, 168}, {xC + largeurAC, 190}, {8, 190}}));
    texte(p, QPointF(12, 138), QStringLiteral("traverse"), Qt::AlignLeft | Qt::AlignVCenter, f,
          couleurBoisFonce);

    // The roof pole resting on B and leaning up toward the crown.
    p.setBrush(QColor(222, 196, 150));
    p.drawPolygon(polygone({{xB - 6, 150}, {289, 20}, {289, 92}, {xB + 34, 196}, {xB - 6, 196}}));
    texte(p, QPointF(238, 108), QStringLiteral("perche"), Qt::AlignHCenter | Qt::AlignVCenter, f,
          couleurBoisFonce);

    // Two cross elements, one entering from each side.
    p.setBrush(QColor(236, 214, 170));
    p.drawPolygon(polygone({{8, 262}, {xA + largeurAC, 236}, {xA + largeurAC, 262}, {8, 300}}));
    p.drawPolygon(polygone({{289, 300}, {xC, 262}, {xC, 288}, {289, 336}}));
    texte(p, QPointF(12, 322), QStringLiteral("croix"), Qt::AlignLeft | Qt::AlignVCenter, f,
          couleurBoisFonce);
    texte(p, QPointF(285, 352), QStringLiteral("croix"), Qt::AlignRight | Qt::AlignVCenter, f,
          couleurBoisFonce);
    texteTourne(p, QPointF(xA + largeurAC / 2, 340), -90, QStringLiteral("montant A"), f,
                couleurBoisFonce);
    texteTourne(p, QPointF(xB + 14, 300), -90, QStringLiteral("montant B"), f, couleurBoisFonce);
    texteTourne(p, QPointF(xC + largeurAC / 2, 340), -90, QStringLiteral("montant C"), f,
                couleurBoisFonce);
    legende(p, QPointF(148, 16), QStringLiteral("haut d'un poteau, vu de l'extérieur"), 15);
    return image;
}

// The roof seen from inside, looking up: each pole runs from its post
// along one side of the crown polygon and rests, at the crown, on the next
// pole, leaving the crown (the tonoo) open in the middle.
QImage dessinerHeliyourteTonoo()
{
    QImage image = nouvelleImage(400, 300);
    QPainter p(&image);
    preparer(p);
    const int n = 16;
    const QPointF centre(200, 158);
    const double R = 138;
    const double b = M_PI / n;
    const double l = R * std::tan(b);
    p.setPen(stylo(couleurBoisFonce, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, R, R);
    // Pole i lies on the chord that misses the centre by R sin b, from the
    // post at angle 2 b i - b, through the crown corners, a little past the
    // far corner.
    for (int i = 0; i < n; ++i) {
        const double phi = 2 * b * i;
        const QPointF normale(std::cos(phi), std::sin(phi));
        const QPointF sens(-normale.y(), normale.x());
        const QPointF milieu = centre + normale * (R * std::sin(b));
        const QPointF poteau = milieu - sens * (R * std::cos(b));
        const QPointF bout = milieu + sens * (l * std::sin(b) + 12);
        const QPointF epaisseur = normale * 3.5;
        p.setPen(stylo(couleurBoisFonce, 1.4));
        p.setBrush(couleurBois);
        p.drawPolygon(
            polygone({poteau - epaisseur, bout - epaisseur, bout + epaisseur, poteau + epaisseur}));
    }
    p.setPen(stylo(couleurCote, 1.6, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(polygoneMur(centre, l, n, b));
    texte(p, centre, QStringLiteral("tonoo"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(15, true, true), couleurCote);
    legende(p, QPointF(200, 14), QStringLiteral("les perches vues de l'intérieur"), 16);
    return image;
}
