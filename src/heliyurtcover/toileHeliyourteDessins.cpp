#include "toileHeliyourte.h"

#include "geometrie.h"
#include "palette.h"
#include "rapport.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QObject>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

// Arcs of the plan are drawn in parts of at most this span (sixteenths of a
// degree): 10 degrees on the outer circle, 120 on the inner one.
constexpr int PAS_EXTERIEUR = 160;
constexpr int PAS_INTERIEUR = 1920;

QPen stylo(const QColor &couleur, double largeur)
{
    QPen pen(couleur);
    pen.setWidthF(largeur);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    // The painters draw in device pixels (no transform): a cosmetic pen of
    // the same width paints the same pixels, stroked much faster.
    pen.setCosmetic(true);
    return pen;
}

QFont police(int points, bool grasse)
{
    QFont font(QStringLiteral("lucida"), points, grasse ? QFont::Bold : QFont::Normal, false);
    return font;
}

int seizieme(double radians)
{
    return int(radiansVersDegres(radians) * 16.0);
}

// A point or a length that a painter can take.
bool fini(double v)
{
    return std::isfinite(v) && std::abs(v) < 1e7;
}

// The white background, filled at once: a drawn rectangle would go through
// the antialiased rasteriser for the same white pixels.
void peindreFond(QPainter &p, const QRect &cadre)
{
    p.fillRect(cadre.adjusted(0, 0, 1, 1), Qt::white);
    p.setPen(stylo(Qt::white, 0));
    p.setBrush(Qt::NoBrush);
}

// The raster engine's product of each channel of x by a / 255, rounded as
// it rounds it.
uint produitOctets(uint x, uint a)
{
    uint rougeBleu = (x & 0xff00ff) * a;
    rougeBleu = ((rougeBleu + ((rougeBleu >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaVert = ((x >> 8) & 0xff00ff) * a;
    alphaVert = (alphaVert + ((alphaVert >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaVert | rougeBleu;
}

// Blends the opaque colour over the pixel as the raster engine blends a
// pen that covers `couverture` / 255 of it.
void poser(QRgb &pixel, QRgb couleur, uint couverture)
{
    const uint pose = produitOctets(couleur, couverture);
    pixel = pose + produitOctets(pixel, 255 - qAlpha(pose));
}

// Draws the lines as the antialiased raster engine draws them with a
// cosmetic pen of the opaque `couleur` half a pixel wide with square caps,
// pixel for pixel. On an image of 32-bit pixels, a line along a row or a
// column between whole pixels is blended in place as that pen covers it:
// two rows or columns, 63 and 64 / 255 of each pixel along the line, 31 and
// 32 at its ends. The engine strokes each line apart, ten times as long,
// and the 10 cm grid of a long strip has hundreds of them.
void tracerTraitsFins(QPainter &p, const QVector<QLine> &traits, const QColor &couleur)
{
    QImage *image =
        p.device()->devType() == QInternal::Image ? static_cast<QImage *>(p.device()) : nullptr;
    const bool enPlace = image
                         && (image->format() == QImage::Format_RGB32
                             || image->format() == QImage::Format_ARGB32_Premultiplied)
                         && p.transform().isIdentity() && !p.hasClipping()
                         && couleur.alpha() == 255;
    p.setPen(stylo(couleur, 0.5));
    const QRgb teinte = couleur.rgba();
    uchar *pixels = enPlace ? image->bits() : nullptr;
    const qsizetype octetsParLigne = enPlace ? image->bytesPerLine() : 0;
    const auto fondre = [&](int x, int y, uint couverture) {
        if (x >= 0 && y >= 0 && x < image->width() && y < image->height())
            poser(reinterpret_cast<QRgb *>(pixels + y * octetsParLigne)[x], teinte, couverture);
    };
    for (const QLine &l : traits) {
        const bool vertical = l.x1() == l.x2();
        if (!enPlace || vertical == (l.y1() == l.y2())) {
            p.drawLine(l);
            continue;
        }
        // Along the line from a to b (excluded), at c across it: the pixel
        // rows or columns c - 1 and c.
        const int a = vertical ? std::min(l.y1(), l.y2()) : std::min(l.x1(), l.x2());
        const int b = vertical ? std::max(l.y1(), l.y2()) : std::max(l.x1(), l.x2());
        const int c = vertical ? l.x1() : l.y1();
        const auto poserDeuxRangs = [&](int le, uint avant, uint apres) {
            fondre(vertical ? c - 1 : le, vertical ? le : c - 1, avant);
            fondre(vertical ? c : le, vertical ? le : c, apres);
        };
        for (int le = a; le < b; ++le)
            poserDeuxRangs(le, 63, 64);
        poserDeuxRangs(a - 1, 31, 32);
        poserDeuxRangs(b, 31, 32);
    }
}

} // namespace

// Writes the whole number k with its baseline's left end at (x, y), as
// drawText does; `hausse` is the ascent of the painter's font. The numbers
// are laid out once and kept, one list per font: a long strip has one per
// metre, and the report draws every piece.
void toileHeliyourte::ecrireNombre(QPainter &p, int x, int y, int hausse, int k,
                                   QVector<QStaticText> &nombres) const
{
    while (nombres.size() <= k)
        nombres.append(QStaticText(QString::number(nombres.size())));
    p.drawStaticText(x, y - hausse, nombres[k]);
}

// Writes the letter of piece i centred on its place inside the piece, in
// the painter's font (the letters' own), where drawText centres it in a
// rectangle. The letters are laid out and measured once and kept: the plan
// of a narrow fabric has a thousand of them.
void toileHeliyourte::ecrireLettre(QPainter &p, QPoint place, int i) const
{
    if (lettres.size() <= i) {
        const QFontMetricsF mesures(p.font());
        while (lettres.size() <= i) {
            const QString lettre = rapport::lettreType(lettres.size());
            lettres.append(
                {QStaticText(lettre), mesures.horizontalAdvance(lettre), mesures.height()});
            lettres.last().texte.prepare(QTransform(), p.font());
        }
    }
    const lettrePosee &l = lettres[i];
    p.drawStaticText(QPointF(place.x() - 0.5 * l.largeur, place.y() - 0.5 * l.hauteur), l.texte);
}

// A text written across the picture in place of the drawing.
void toileHeliyourte::ecrireTexte(QPainter &p, const QRect &cadre, const QString &texte) const
{
    p.setPen(stylo(couleurPalette(1), 2));
    p.setFont(police(10, false));
    p.drawText(cadre, Qt::AlignCenter | Qt::TextWordWrap, texte);
}

QPoint toileHeliyourte::versPixels(double x, double y, double x0, double y0, double s) const
{
    return QPoint(int(x0 + s * x), int(y0 - s * y));
}

void toileHeliyourte::dessinerArc(QPainter &p, QPointF centre, double rayon, double debut,
                                  double ouverture, int pas) const
{
    const QRectF carre(centre.x() - rayon, centre.y() - rayon, 2.0 * rayon, 2.0 * rayon);
    const int a = seizieme(debut);
    const int s = seizieme(ouverture);
    if (pas <= 0) {
        p.drawArc(carre, a, s);
        return;
    }
    const int k = s / pas;
    for (int i = 0; i < k; ++i)
        p.drawArc(carre, a + i * pas, pas);
    p.drawArc(carre, a + k * pas, s - k * pas);
}

void toileHeliyourte::dessinerPlanGeneral(QPaintDevice *support, int) const
{
    QPainter p(support);
    p.setRenderHint(QPainter::Antialiasing, true);
    peindreFond(p, QRect(0, 0, 600, 600));
    const double x0 = 300.0, y0 = 300.0;
    const double s = (300.0 - 30.0) / rayonExterieur;
    if (!decoupable() || !fini(s) || !(s > 0)) {
        ecrireTexte(p, QRect(30, 30, 540, 540), messageToile());
        return;
    }
    const QPointF origine(x0, y0);
    const auto pixel = [&](double x, double y) { return versPixels(x, y, x0, y0, s); };

    p.setPen(stylo(couleurPalette(1), 2));
    dessinerArc(p, origine, s * rayonInterieur, debutArcInterieur, ouvertureArcInterieur,
                PAS_INTERIEUR);
    dessinerArc(p, origine, s * rayonExterieur, debutArcExterieur, ouvertureArcExterieur,
                PAS_EXTERIEUR);
    p.drawLine(pixel(bord1Interieur.x(), bord1Interieur.y()),
               pixel(bord1Exterieur.x(), bord1Exterieur.y()));
    p.drawLine(pixel(bord2Interieur.x(), bord2Interieur.y()),
               pixel(bord2Exterieur.x(), bord2Exterieur.y()));

    p.setFont(police(18, true));
    for (int i = 0; i < morceaux.size(); ++i) {
        const morceauToile &m = morceaux[i];
        p.setPen(stylo(couleurPalette(i + 2), 2));
        const QPointF c = centreMorceauPlan(i);
        ecrireLettre(p, pixel(c.x(), c.y()), i);
        const int n = m.contour.size();
        for (int j = 0; j < n; ++j) {
            const pointToile &a = m.contour[j];
            const pointToile &b = m.contour[(j + 1) % n];
            const int type = m.typesAretes.value(j, -2);
            if (type == int(TypeArete::Droite)) {
                p.drawLine(pixel(a.x, a.y), pixel(b.x, b.y));
                continue;
            }
            if (type != int(TypeArete::ArcExterieur) && type != int(TypeArete::ArcInterieur))
                continue;
            const bool exterieur = type == int(TypeArete::ArcExterieur);
            const pointToile &depart = exterieur ? a : b;
            dessinerArc(p, origine, s * (exterieur ? rayonExterieur : rayonInterieur),
                        angleDuPoint(depart.x, depart.y), ouvertureSurLeToit(a, b, type),
                        exterieur ? PAS_EXTERIEUR : PAS_INTERIEUR);
        }
    }
}

void toileHeliyourte::dessinerMorceau(QPaintDevice *support, int i) const
{
    QPainter p(support);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double W = p.window().width();
    const double H = p.window().height();
    peindreFond(p, p.window());
    // No piece at all: the strip says so, the table's place says why.
    if (morceauxDecoupes.isEmpty()) {
        ecrireTexte(p, p.window(), QObject::tr("Aucun morceau à découper"));
        return;
    }
    if (i < 0 || i >= morceauxDecoupes.size())
        return;
    const morceauToile &m = morceauxDecoupes[i];
    const double Lp = m.longueur;
    const double L = largeurLaize;
    const double s = std::min((W / 2.0 - 30.0) / rayonExterieur, (H - 30.0) / L);
    if (!fini(s) || !(s > 0) || !fini(Lp))
        return;
    const double x0 = (W - s * Lp) / 2.0;
    const double y0 = (H + s * L) / 2.0;
    const auto pixel = [&](double x, double y) { return versPixels(x, y, x0, y0, s); };

    // 10 cm grid, then the metre grid with its numbers.
    // Each grid is handed to the painter in one call: long thin pieces have
    // hundreds of lines.
    QVector<QLine> grille;
    for (int k = 0; k * 0.1 < Lp + 0.2; ++k)
        grille.append(QLine(pixel(k * 0.1, 0), pixel(k * 0.1, L)));
    for (int k = 0; k * 0.1 < L; ++k)
        grille.append(QLine(pixel(0, k * 0.1), pixel(Lp + 0.2, k * 0.1)));
    tracerTraitsFins(p, grille, QColor(170, 170, 170));
    grille.clear();
    for (int k = 0; k < Lp || k == 0; ++k)
        grille.append(QLine(pixel(k, 0), pixel(k, L)));
    for (int k = 0; k < L; ++k)
        grille.append(QLine(pixel(0, k), pixel(Lp + 0.2, k)));
    p.setPen(stylo(QColor(125, 125, 125), 2));
    p.drawLines(grille);
    p.setFont(police(10, false));
    const int yBas = int(y0);
    const int xGauche = int(x0);
    int hausse = QFontMetrics(p.font()).ascent();
    for (int k = 0; k < Lp || k == 0; ++k)
        ecrireNombre(p, pixel(k, L).x() - 5, yBas + 16, hausse, k, nombresMetres);
    for (int k = 1; k < L; ++k)
        ecrireNombre(p, xGauche - 16, pixel(0, k).y() + 5, hausse, k, nombresMetres);

    // The roof's circles, centred where the plan's origin lands in the frame.
    const QPointF centre(x0 + s * m.decalageX, y0 - s * m.decalageY);
    p.setPen(stylo(couleurPalette(i + 2), 2));
    p.setFont(police(18, true));
    const QPointF c = centreMorceau(i);
    ecrireLettre(p, pixel(c.x(), c.y()), i);
    const int n = m.contour.size();
    const QPointF origine(m.decalageX, m.decalageY);
    for (int j = 0; j < n; ++j) {
        const pointToile &a = m.contour[j];
        const pointToile &b = m.contour[(j + 1) % n];
        const int type = m.typesAretes.value(j, -2);
        if (type == int(TypeArete::Droite)) {
            p.drawLine(pixel(a.x, a.y), pixel(b.x, b.y));
            continue;
        }
        if (type != int(TypeArete::ArcExterieur) && type != int(TypeArete::ArcInterieur))
            continue;
        const bool exterieur = type == int(TypeArete::ArcExterieur);
        const pointToile &depart = exterieur ? a : b;
        dessinerArc(p, centre, s * (exterieur ? rayonExterieur : rayonInterieur),
                    angleDuPoint(depart.x - origine.x(), depart.y - origine.y()),
                    ouvertureArete(origine, QPointF(a.x, a.y), QPointF(b.x, b.y), type), 0);
    }

    p.save();
    p.setPen(stylo(couleurPalette(0), 4));
    p.setFont(police(8, false));
    hausse = QFontMetrics(p.font()).ascent();
    for (int k = 0; k < n; ++k) {
        const pointToile &q = m.contour[k];
        const QPoint point = pixel(q.x, q.y);
        p.drawPoint(point);
        if (q.y == 0.0)
            ecrireNombre(p, point.x() - 10, point.y() + 12, hausse, k + 1, nombresPoints);
        else if (q.y == L)
            ecrireNombre(p, point.x() - 10, point.y() - 8, hausse, k + 1, nombresPoints);
        else
            ecrireNombre(p, point.x() + 3, point.y() - 3, hausse, k + 1, nombresPoints);
    }
    p.restore();
}
