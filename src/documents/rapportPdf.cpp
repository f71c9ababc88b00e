#include "rapportPdf.h"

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
    titreDocument = titre;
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
                if (auto *table = qobject_cast<QTextTable *>(enfant))
                    parcourirTable(table);
                else
                    ajouter(disposition->frameBoundingRect(enfant).top());
            } else {
                parcourirBloc(it.currentBlock());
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

    // A row but the second may start a page; the cut lies halfway between the lowest line
    // of the rows above and the highest line of the row, in the cell
    // spacing. A cell spanning several rows keeps them together.
    void parcourirTable(QTextTable *table)
    {
        ajouter(disposition->frameBoundingRect(table).top());
        qreal basPrecedent = 0;
        for (int r = 0; r < table->rows(); ++r) {
            qreal haut = std::numeric_limits<qreal>::max(), bas = basPrecedent;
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
                haut = std::min(haut, premier.top());
                bas = std::max(bas, dernier.bottom());
            }
            // The header row stays with the first row under it.
            if (r > 1 && !traversee && haut < std::numeric_limits<qreal>::max())
                ajouter((basPrecedent + haut) / 2);
            basPrecedent = bas;
        }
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
    bool apresTitre = false;
};

// The tops of the pages' slices of a document whose content runs from
// `debut` to `fin`, each slice at most `hauteur` high and ending at a
// possible cut; an element taller than a page is cut where the page ends.
QVector<qreal> debutsDePages(const QVector<qreal> &coupures, qreal debut, qreal fin, qreal hauteur)
{
    QVector<qreal> debuts{debut};
    while (fin - debuts.last() > hauteur) {
        const qreal limite = debuts.last() + hauteur;
        auto apres = std::upper_bound(coupures.begin(), coupures.end(), limite);
        qreal coupure = limite;
        if (apres != coupures.begin() && *(apres - 1) > debuts.last())
            coupure = *(apres - 1);
        debuts.append(coupure);
    }
    return debuts;
}

} // namespace

bool documentRapport::ecrirePdf(const QString &nomFichier) const
{
    QSaveFile fichier(nomFichier);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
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
        const qreal marge = 2 / 2.54 * pdf.logicalDpiY();
        document.setDocumentMargin(0);
        document.setTextWidth(pdf.width() - 2 * marge);

        const qreal hauteur = pdf.height() - 2 * marge;
        const qreal fin = document.size().height();
        const QVector<qreal> debuts =
            debutsDePages(coupuresPossibles(document).positions(), 0, fin, hauteur);
        QPainter peintre;
        if (!peintre.begin(&pdf))
            return false;
        const QFont police = document.defaultFont();
        for (int page = 0; page < debuts.size(); ++page) {
            if (page > 0 && !pdf.newPage())
                return false;
            const qreal bas = page + 1 < debuts.size() ? debuts[page + 1] : fin;
            peintre.save();
            peintre.translate(marge, marge - debuts[page]);
            peintre.setClipRect(QRectF(-marge, debuts[page], pdf.width(), bas - debuts[page]));
            // A line that touches a cut belongs to one page only: the text
            // of a PDF holds what is drawn outside the clip too.
            QAbstractTextDocumentLayout::PaintContext contexte;
            contexte.clip = QRectF(-marge, debuts[page] + 1, pdf.width(), bas - debuts[page] - 2);
            document.documentLayout()->draw(&peintre, contexte);
            peintre.restore();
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
    return fichier.commit();
}
