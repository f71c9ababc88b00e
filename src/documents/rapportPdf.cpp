#include "rapportPdf.h"

#include "messagesFichier.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

const char *const ouvertureOrange =
    "<p><br /><br /></p><p align=center><span style=\"font-size: 18pt; color: #ff9900;\"><strong>";
const char *const suiteNoire =
    "</strong></span><span style=\"font-size: 14pt; color: #000000;\"><strong>";
const char *const ouvertureNoire =
    "<p><br /><br /></p><p align=center><span style=\"font-size: 18pt; color: #000000;\"><strong>";
const char *const suiteOrange =
    "</strong></span><span style=\"font-size: 14pt; color: #ff9900;\"><strong>";
const char *const ouvertureNoireApresUnSaut =
    "<p><br /></p><p align=center><span style=\"font-size: 18pt; color: #000000;\"><strong>";
const char *const ouvertureSuite =
    "<p><br /><br /></p><p align=center><span style=\"font-size: 14pt; color: "
    "#000000;\"><strong>... "
    "</strong></span><span style=\"font-size: 18pt; color: #ff9900;\"><strong>";
const char *const ouvertureSousTitre =
    "<p><br /><br /></p><p><span style=\"font-size: 14pt; color: #000000;\"><strong>";
const char *const fermeture = "</strong></span></p>";
const char *const fermetureEllipse = " ...</strong></span></p>";
const char *const fermetureDeuxPoints = " :</strong></span></p>";

// The capture is shown at most 600 pixels on its longer side.
const int tailleVue = 600;

} // namespace

void documentRapport::ajouter(const QString &html)
{
    texte += html;
}

void documentRapport::titreOrange(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureOrange) + initiale + QLatin1String(suiteNoire) + reste
             + QLatin1String(fermeture);
}

void documentRapport::titreOrangeEllipse(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureOrange) + initiale + QLatin1String(suiteNoire) + reste
             + QLatin1String(fermetureEllipse);
}

void documentRapport::titreNoir(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureNoire) + initiale + QLatin1String(suiteOrange) + reste
             + QLatin1String(fermeture);
}

void documentRapport::titreNoirApresUnSaut(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureNoireApresUnSaut) + initiale + QLatin1String(suiteOrange)
             + reste + QLatin1String(fermeture);
}

void documentRapport::titreSuite(const QString &initiale, const QString &reste)
{
    texte += QLatin1String(ouvertureSuite) + initiale + QLatin1String(suiteNoire) + reste
             + QLatin1String(fermeture);
}

void documentRapport::sousTitre(const QString &texteTitre)
{
    texte += QLatin1String(ouvertureSousTitre) + texteTitre + QLatin1String(fermeture);
}

void documentRapport::sousTitreDeuxPoints(const QString &texteTitre)
{
    texte += QLatin1String(ouvertureSousTitre) + texteTitre + QLatin1String(fermetureDeuxPoints);
}

void documentRapport::saut()
{
    texte += QStringLiteral("<p><br /></p>");
}

void documentRapport::entete(const QString &titre, const QString &version,
                             const QString &adresseSite, const QImage &vue)
{
    // The file's own title is searched word by word: plain blanks there.
    titreDocument = QString(titre).replace(QChar::Nbsp, QLatin1Char(' '));
    texte +=
        QStringLiteral("<p align=center><span style=\"font-size: 18pt; color: #000000;\"><strong>")
        + titre + QLatin1String(fermeture);
    texte += QStringLiteral("<p align=right><span style=\"font-size: 12pt; color: #000000;\"><em>")
             + QObject::tr("Compte-rendu réalisé avec Vizudiradi (version") + QStringLiteral(" ")
             + version + QStringLiteral(") ") + QObject::tr("disponible sur")
             + QStringLiteral(" <a href=\"") + adresseSite + QStringLiteral("\">") + adresseSite
             + QStringLiteral("</a></em></span></p>");
    texte += QStringLiteral(
        "<p align=right><img height=\"91\" width=\"220\" src=\":/images/zoraVedared\" /></p>");
    if (vue.isNull())
        return;
    ajouterImage(QStringLiteral("im1.bmp"),
                 vue.scaled(tailleVue, tailleVue, Qt::KeepAspectRatio, Qt::FastTransformation));
    texte += QStringLiteral("<p><br /><br /></p><p align=center><img src=\"im1.bmp\" /></p>");
}

void documentRapport::ajouterImage(const QString &nom, const QImage &image)
{
    pictures.append({nom, image});
}

void documentRapport::ajouterDessin(const QString &nom, int largeur, int hauteur,
                                    const std::function<void(QPaintDevice *)> &dessiner)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    dessiner(&image);
    ajouterImage(nom, image);
}

namespace {

// A table whose header rows are repeated at the top of every page it runs
// onto, in the document's coordinates: its top, the cut under its header
// rows, and the first and last cuts between the rows of its body, where a
// page that continues it may start.
struct tableAEntete
{
    qreal haut;
    qreal basEntete;
    qreal premiereCoupure;
    qreal derniereCoupure;
};

// Where the pages of a laid-out document may end, in the document's
// coordinates, in increasing order: between two paragraphs or two rows of a
// table, never inside a paragraph or a row (its cells' lines stay
// together), and never right after a heading, so that a heading starts on
// the page of its first lines. Cutting between paragraphs only also keeps
// each line of text in the PDF on one page: the layout draws the lines of
// a paragraph that a page's top cuts on that page as well.
class coupuresPossibles
{
public:
    explicit coupuresPossibles(const QTextDocument &document)
        : disposition(document.documentLayout())
    {
        parcourir(document.rootFrame());
    }

    const QVector<qreal> &positions() const { return ys; }
    const QVector<tableAEntete> &tablesAEntete() const { return tables; }

private:
    void ajouter(qreal y)
    {
        if (!apresTitre && (ys.isEmpty() || y > ys.last()))
            ys.append(y);
        apresTitre = false;
    }

    void parcourir(QTextFrame *cadre)
    {
        for (QTextFrame::iterator it = cadre->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *enfant = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(enfant)) {
                    parcourirTable(table);
                } else {
                    ajouter(disposition->frameBoundingRect(enfant).top());
                    basElement = disposition->frameBoundingRect(enfant).bottom();
                }
                apresCadre = true;
            } else {
                parcourirBloc(it.currentBlock());
                // The empty paragraph that closes a frame takes no room:
                // what follows starts where it starts.
                const QRectF rectangle = disposition->blockBoundingRect(it.currentBlock());
                basElement = apresCadre && it.currentBlock().text().isEmpty() ? rectangle.top()
                                                                              : rectangle.bottom();
                apresCadre = false;
            }
        }
    }

    void parcourirBloc(const QTextBlock &bloc)
    {
        // Empty paragraphs neither end a heading nor hold a line worth a cut.
        if (bloc.text().trimmed().isEmpty())
            return;
        // A picture right under a heading keeps the heading with the
        // first lines of text that follow it.
        const bool image =
            bloc.text().remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty();
        const bool sousTitre = apresTitre;
        ajouter(disposition->blockBoundingRect(bloc).top());
        apresTitre = image ? sousTitre : estTitre(bloc);
    }

    // A table is drawn from the foot of what precedes it: its border and
    // cell spacing lie above the rectangle its layout gives (which starts at
    // its first cell), so that is where a page before it ends. The cut
    // between two rows lies halfway between the lowest line of the rows
    // above and the highest line of the row below, in the cell spacing. A
    // page may end there when at least two rows of the table's body stay on
    // either side, and not where a cell spans both rows.
    void parcourirTable(QTextTable *table)
    {
        const QRectF cadre = disposition->frameBoundingRect(table);
        const qreal haut = std::min(basElement, cadre.top());
        ajouter(haut);
        const int entete = table->format().headerRowCount();
        tableAEntete avecEntete{haut, 0, -1, -1};
        qreal basPrecedent = 0;
        for (int r = 0; r < table->rows(); ++r) {
            qreal hautLigne = std::numeric_limits<qreal>::max(), bas = basPrecedent;
            bool traversee = false;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cellule = table->cellAt(r, c);
                if (!cellule.isValid())
                    continue;
                if (cellule.row() < r) {
                    traversee = true;
                    continue;
                }
                const QRectF premier =
                    disposition->blockBoundingRect(cellule.firstCursorPosition().block());
                const QRectF dernier =
                    disposition->blockBoundingRect(cellule.lastCursorPosition().block());
                hautLigne = std::min(hautLigne, premier.top());
                bas = std::max(bas, dernier.bottom());
            }
            if (r > 0 && hautLigne < std::numeric_limits<qreal>::max()) {
                const qreal coupure = (basPrecedent + hautLigne) / 2;
                if (r == entete)
                    avecEntete.basEntete = coupure;
                if (r >= entete + 2 && r <= table->rows() - 2 && !traversee) {
                    ajouter(coupure);
                    if (avecEntete.premiereCoupure < 0)
                        avecEntete.premiereCoupure = coupure;
                    avecEntete.derniereCoupure = coupure;
                }
            }
            basPrecedent = bas;
        }
        if (entete > 0 && avecEntete.premiereCoupure >= 0)
            tables.append(avecEntete);
        apresTitre = false;
    }

    // A heading: a short paragraph outside any table, all of it bold.
    static bool estTitre(const QTextBlock &bloc)
    {
        if (bloc.layout()->lineCount() != 1)
            return false;
        for (QTextBlock::iterator it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment morceau = it.fragment();
            if (morceau.isValid() && !morceau.text().trimmed().isEmpty()
                && morceau.charFormat().fontWeight() < QFont::Bold)
                return false;
        }
        return true;
    }

    QAbstractTextDocumentLayout *disposition;
    QVector<qreal> ys;
    QVector<tableAEntete> tables;
    // Where the last paragraph or frame walked ends, and whether it is a
    // frame.
    qreal basElement = 0;
    bool apresCadre = false;
    bool apresTitre = false;
};

// A table's first row is its header when every cell of it is shaded, as
// the report markup shades its header cells (a body row shades its label
// cell only): the table then repeats it on each page it runs onto.
void marquerEntetes(QTextFrame *cadre)
{
    for (QTextFrame *enfant : cadre->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(enfant);
        if (!table) {
            marquerEntetes(enfant);
            continue;
        }
        if (table->rows() < 2)
            continue;
        bool ombree = true;
        for (int c = 0; c < table->columns() && ombree; ++c)
            ombree = table->cellAt(0, c).format().background().style() != Qt::NoBrush;
        if (ombree) {
            QTextTableFormat format = table->format();
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
    }
}

// One page: the slice of the document from `haut` to `bas`, under the
// header rows of the table it continues (`entete`, -1 for none).
struct pageRapport
{
    qreal haut;
    qreal bas;
    int entete;
};

// The pages of a document whose content runs from `debut` to `fin`, each
// at most `hauteur` high, its header rows included, and ending at a
// possible cut; an element taller than a page is cut where the page ends.
// A page that starts inside a table's body repeats the table's header.
QVector<pageRapport> decouperEnPages(const coupuresPossibles &coupures, qreal debut, qreal fin,
                                     qreal hauteur)
{
    const QVector<qreal> &ys = coupures.positions();
    const QVector<tableAEntete> &tables = coupures.tablesAEntete();
    QVector<pageRapport> pages;
    pageRapport page{debut, fin, -1};
    for (;;) {
        const qreal place =
            hauteur
            - (page.entete < 0 ? 0 : tables[page.entete].basEntete - tables[page.entete].haut);
        if (fin - page.haut <= place) {
            pages.append(page);
            return pages;
        }
        const qreal limite = page.haut + place;
        auto apres = std::upper_bound(ys.begin(), ys.end(), limite);
        page.bas = apres != ys.begin() && *(apres - 1) > page.haut ? *(apres - 1) : limite;
        pages.append(page);
        page = {page.bas, fin, -1};
        for (int t = 0; t < tables.size(); ++t) {
            // A header that would fill half a page is not repeated.
            if (page.haut >= tables[t].premiereCoupure && page.haut <= tables[t].derniereCoupure
                && tables[t].basEntete - tables[t].haut < hauteur / 2)
                page.entete = t;
        }
    }
}

// Draws the slice of the document from `haut` to `bas` at `y` on the page,
// within the margins.
void dessinerTranche(QPainter &peintre, QTextDocument &document, qreal haut, qreal bas, qreal y,
                     qreal marge, qreal largeur)
{
    peintre.save();
    peintre.translate(marge, marge + y - haut);
    peintre.setClipRect(QRectF(-marge, haut, largeur, bas - haut));
    // A line that touches a cut belongs to one page only: the text of a PDF
    // holds what is drawn outside the clip too.
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = QRectF(-marge, haut + 1, largeur, bas - haut - 2);
    document.documentLayout()->draw(&peintre, contexte);
    peintre.restore();
}

} // namespace

bool documentRapport::ecrirePdf(const QString &nomFichier, QString *cause) const
{
    QSaveFile fichier(nomFichier);
    const auto echec = [&] {
        if (cause)
            *cause = causeEchecEcriture(nomFichier, fichier);
        return false;
    };
    if (!fichier.open(QIODevice::WriteOnly))
        return echec();
    {
        QPdfWriter pdf(&fichier);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(1200);
        pdf.setTitle(titreDocument);
        pdf.setCreator(QStringLiteral("Vizudiradi"));

        // Laid out once as one long page as wide as the paper within 2 cm
        // margins, then cut into pages at the places allowed.
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&pdf);
        // Words are never broken: a column is at least as wide as its
        // longest word.
        QTextOption options = document.defaultTextOption();
        options.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(options);
        for (const auto &image : pictures)
            document.addResource(QTextDocument::ImageResource, QUrl(image.first), image.second);
        // The arrows of a list ("0->1->1") are never broken between their
        // two signs; a line may end after one.
        QString html = texte;
        html.replace(QRegularExpression(QStringLiteral("(?<!-)->")),
                     QStringLiteral("-\u2060>\u200B"));
        document.setHtml(html);
        marquerEntetes(document.rootFrame());
        const qreal marge = 2 / 2.54 * pdf.logicalDpiY();
        document.setDocumentMargin(0);
        document.setTextWidth(pdf.width() - 2 * marge);

        const coupuresPossibles coupures(document);
        const QVector<pageRapport> pages =
            decouperEnPages(coupures, 0, document.size().height(), pdf.height() - 2 * marge);
        QPainter peintre;
        if (!peintre.begin(&pdf))
            return echec();
        const QFont police = document.defaultFont();
        const QVector<tableAEntete> &tables = coupures.tablesAEntete();
        for (int page = 0; page < pages.size(); ++page) {
            if (page > 0 && !pdf.newPage())
                return echec();
            const pageRapport &p = pages[page];
            qreal y = 0;
            if (p.entete >= 0) {
                const tableAEntete &t = tables[p.entete];
                dessinerTranche(peintre, document, t.haut, t.basEntete, 0, marge, pdf.width());
                y = t.basEntete - t.haut;
            }
            dessinerTranche(peintre, document, p.haut, p.bas, y, marge, pdf.width());
            // The page number at the foot, on the right, as the toolkit's
            // own printing writes it.
            peintre.setFont(police);
            const QString numero = QString::number(page + 1);
            const QFontMetricsF mesures(police, &pdf);
            peintre.drawText(
                QPointF(pdf.width() - marge - mesures.horizontalAdvance(numero),
                        pdf.height() - marge + mesures.ascent() + 5 * pdf.logicalDpiY() / 72.0),
                numero);
        }
        peintre.end();
    }
    return fichier.commit() || echec();
}
