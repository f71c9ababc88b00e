#ifndef RAPPORTPDF_H
#define RAPPORTPDF_H

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QPaintDevice;

// The technical report of a structure: one HTML document composed by
// appending only, whose run-time pictures (the view capture, the cover and
// geodesic drawings) are held in memory under the bare names the markup
// refers to, then laid out by the rich-text engine and printed as an A4 PDF.
// Nothing is written besides the PDF, and the PDF is written whole or not
// at all.
class documentRapport
{
public:
    // Any HTML fragment, unchanged.
    void ajouter(const QString &html);

    // Heading styles: one word group in capitals whose initial is larger
    // and of another colour than the rest.
    void titreOrange(const QString &initiale, const QString &reste);
    void titreOrangeEllipse(const QString &initiale, const QString &reste);
    void titreNoir(const QString &initiale, const QString &reste);
    void titreNoirApresUnSaut(const QString &initiale, const QString &reste);
    void titreSuite(const QString &initiale, const QString &reste);
    void sousTitre(const QString &texte);
    void sousTitreDeuxPoints(const QString &texte);
    // "<p><br /></p>".
    void saut();

    // The title block, the footer line with the version and the web site,
    // the logo and the capture of the main view, which open every report;
    // a null capture (a structure that cannot be built shows nothing) is
    // left out.
    void entete(const QString &titre, const QString &version, const QString &adresseSite,
                const QImage &vue);

    // `image` held in memory under the bare name `nom`, which the markup
    // then refers to.
    void ajouterImage(const QString &nom, const QImage &image);
    // A new white 32-bit RGB image of `largeur` x `hauteur` handed to
    // `dessiner`, then held under `nom`.
    void ajouterDessin(const QString &nom, int largeur, int hauteur,
                       const std::function<void(QPaintDevice *)> &dessiner);

    QString html() const { return texte; }
    const QList<QPair<QString, QImage>> &images() const { return pictures; }

    // Lays the document out on A4 pages and writes it to `nomFichier`
    // through a save file: false, and the previous file untouched, when any
    // step fails; `cause`, when given, then says why in French. A table
    // row, a cell's text and a word are never cut by a page or a line end, a
    // heading is never left alone at the foot of a page, and the PDF's title
    // is the report's title. A table that runs
    // onto another page keeps at least two rows of its body on either side
    // of the page's end and shows its header row again above them; nothing
    // of a table is printed on a page before the one that holds its first
    // row.
    bool ecrirePdf(const QString &nomFichier, QString *cause = nullptr) const;

private:
    QString titreDocument;
    QString texte;
    QList<QPair<QString, QImage>> pictures;
};

#endif
