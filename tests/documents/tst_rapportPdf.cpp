#include "lanceurTests.h"

#include "domenidabeille.h"
#include "geodome.h"
#include "heliyourte.h"
#include "rapport.h"
#include "rapportPdf.h"
#include "sectionsRapport.h"
#include "toileHeliyourte.h"
#include "vouteNidAbeille.h"
#include "zome.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

#include <memory>

namespace {

QString executer(const QString &programme, const QStringList &arguments)
{
    QProcess processus;
    processus.start(programme, arguments);
    processus.waitForFinished(-1);
    return QString::fromUtf8(processus.readAllStandardOutput());
}

// Width x height of every picture that pdfimages lists.
QStringList taillesImages(const QString &pdf)
{
    QStringList tailles;
    const QStringList lignes = executer("pdfimages", {"-list", pdf}).split('\n');
    for (const QString &ligne : lignes.mid(2)) {
        const QStringList champs = ligne.simplified().split(' ');
        if (champs.size() > 4)
            tailles << champs[3] + "x" + champs[4];
    }
    return tailles;
}

QString taille(const QImage &image)
{
    return QString::number(image.width()) + "x" + QString::number(image.height());
}

struct structureRapport
{
    QString titre;
    QStringList tetes;   // heads found in the text
    QStringList tailles; // sizes of the drawings the report draws
};

// Each structure at the form's defaults, or with many pieces (`grand`), its
// sections composed after the frame, with a view capture twice as wide as
// high.
structureRapport composer(const QString &nom, documentRapport &document, bool grand = false)
{
    const QImage vue = [] {
        QImage image(800, 400, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }();
    structureRapport r;
    r.titre = "Compte-rendu technique de " + nom;
    document.entete(r.titre, "15.03.05", "https://vizudiradi.example/", vue);
    r.tetes = QStringList{"ETHODE DE CONSTRUCTION"};
    if (nom == "voute") {
        vouteNidAbeille calcul;
        parametresVoute p;
        if (grand)
            p.rangees = 20;
        calcul.setParametres(p);
        sectionsRapport::voute(document, calcul);
        r.tetes << "EBIT"
                << "ES CHEVRONS ENTIERS"
                << "Chevrons penchés à droite"
                << "T LES CHEVRONS TRONQUES";
        if (calcul.nombreTypesChevronsTronques() > 0)
            r.tetes << "Chevrons tronqués de Type A";
    } else if (nom == "dome") {
        domenidabeille calcul;
        parametresDome p;
        if (grand)
            p.nombreLosanges = 50;
        calcul.setParametres(p);
        sectionsRapport::dome(document, calcul);
        r.tetes << "EBIT"
                << "ES CHEVRONS"
                << "Chevrons de Type A";
    } else if (nom.startsWith("zome")) {
        // At the form's defaults (the simple method, without rows), then
        // with rhombi: 8 rhombus rows and the row of triangles.
        parametresZome p;
        if (nom == "zomeLosanges")
            p.methode = methodeLosanges;
        if (grand) {
            p.nombreOrdre = 30;
            p.nombreForme = 13;
            p.rangees = 25;
        }
        zome calcul;
        calcul.setParametres(p);
        if (!calcul.geometrieValide())
            qFatal("zome refusé");
        sectionsRapport::zomeRapport(document, calcul);
        // Every method's report shows the rhombus picture under its
        // heading, the simple one's last.
        r.tetes << "EBIT"
                << "ES CHEVRONS";
        r.tailles << taille(QImage(":/images/zome/zomLosange"));
        if (nom == "zomeLosanges")
            r.tetes << "Rangée n° 1 :"
                    << "Rangée n° 9 :";
        else if (!document.html().endsWith("<p align=center><img height=\"317\" width=\"357\" "
                                           "src=\":/images/zome/zomLosange\" /></p>"))
            qFatal("le compte-rendu du zome simple ne finit pas par le losange");
    } else if (nom == "heliyourte") {
        heliyourte charpente;
        parametresHeliyourte ph;
        if (grand) {
            ph.diametre = 20;
            ph.nombrePans = 27;
        }
        appliquerParametres(charpente, ph);
        if (!charpente.geometrieValide())
            qFatal("héliyourte refusée : %s", qPrintable(charpente.messageGeometrie()));
        parametresToile p;
        p.diametreTonoo = charpente.diametreTonoo();
        toileHeliyourte toile;
        toile.setParametres(p);
        sectionsRapport::heliyourteEtToile(document, charpente, toile, p.largeurLaize,
                                           p.orientation, p.decalage,
                                           {QStringLiteral("https://concept.example/"),
                                            QStringLiteral("https://couture.example/")});
        r.tetes << "EBIT"
                << "ES PERCHES"
                << "ES POTEAUX"
                << "Montant A"
                << "Montant C"
                << "Montant B"
                << "ES CROIX"
                << "ES TRAVERSES"
                << "A TOILE"
                << "Largeur de laize : 2.50 m"
                << "Morceau A";
        r.tailles << "600x600"
                  << "600x240";
    } else {
        geodome calcul;
        parametresGeodome p;
        if (grand) {
            p.frequenceA = 8;
            p.frequenceB = 3;
        }
        calcul.setParametres(p);
        sectionsRapport::geodomeRapport(document, calcul);
        r.tetes << "ACES"
                << "RETES"
                << "OMMETS";
        r.tailles << "300x370";
    }
    return r;
}

// The text of each page of a PDF, as pdftotext lays it out.
QStringList textesPages(const QString &pdf)
{
    QStringList pages = executer("pdftotext", {"-layout", pdf, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The cells of every table of the markup, a row at a time; the first row
// of each table is its header.
QVector<QStringList> lignesTables(const QString &html, QVector<bool> *entetes)
{
    QTextDocument document;
    document.setHtml(html);
    QVector<QStringList> lignes;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        QTextTable *table = QTextCursor(bloc).currentTable();
        if (!table || table->cellAt(0, 0).firstCursorPosition().block() != bloc)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cellules;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cellule = table->cellAt(r, c);
                QTextCursor curseur = cellule.firstCursorPosition();
                curseur.setPosition(cellule.lastCursorPosition().position(),
                                    QTextCursor::KeepAnchor);
                cellules << curseur.selectedText()
                                .remove(QChar::ObjectReplacementCharacter)
                                .simplified();
            }
            lignes << cellules;
            entetes->append(r == 0);
        }
    }
    return lignes;
}

// The texts of the headings of the markup: the lines in the heading styles
// and the lettered section heads of the guides, without their tags.
QStringList titres(const QString &html)
{
    QStringList textes;
    const QRegularExpression titre(
        "<p[^>]*><span style=\"font-size: 1[48]pt; color: #[0-9a-f]+;\"><strong>(.*?)</p>|"
        "<p><span style=\"font-size: 12pt; color: #ff9900;\"><strong>(.*?)</p>");
    QRegularExpression balises("<[^>]*>");
    for (auto it = titre.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString t = m.captured(1) + m.captured(2);
        t.remove(balises);
        t.replace("&nbsp;", " ");
        textes << t.simplified();
    }
    return textes;
}

// The headings of the markup that nothing follows before the next heading
// of their level or above, or the end: no text, no picture, no table. A
// centred heading holds the sub-headings under it.
QStringList titresVides(const QString &html)
{
    const QRegularExpression titre("<p( align=center)?><span style=\"font-size: 1[48]pt; color: "
                                   "#[0-9a-f]+;\"><strong>(.*?)</p>");
    const QRegularExpression balises("<(?!img|table)[^>]*>");
    QVector<QRegularExpressionMatch> trouves;
    for (auto it = titre.globalMatch(html); it.hasNext();)
        trouves << it.next();
    QStringList vides;
    for (int i = 0; i < trouves.size(); ++i) {
        const bool centre = !trouves[i].captured(1).isEmpty();
        int fin = html.size();
        for (int j = i + 1; j < trouves.size() && fin == html.size(); ++j)
            if (!centre || !trouves[j].captured(1).isEmpty())
                fin = trouves[j].capturedStart();
        QString suite = html.mid(trouves[i].capturedEnd(), fin - trouves[i].capturedEnd());
        suite.remove(balises).replace("&nbsp;", " ");
        if (suite.trimmed().isEmpty())
            vides << trouves[i].captured(2).remove(QRegularExpression("<[^>]*>")).simplified();
    }
    return vides;
}

// Page `page` (1 for the first) of a PDF, drawn at 50 dots per inch.
QImage pageRendue(const QString &pdf, int page)
{
    QTemporaryDir dossier;
    const QString prefixe = dossier.filePath("page");
    executer("pdftoppm", {"-r", "50", "-f", QString::number(page), "-l", QString::number(page),
                          "-singlefile", "-png", pdf, prefixe});
    return QImage(prefixe + ".png");
}

// The shading of the tables' header cells ("#cccc99"), as drawn.
bool ombreEntete(QRgb pixel)
{
    return std::abs(qRed(pixel) - 0xcc) < 16 && std::abs(qGreen(pixel) - 0xcc) < 16
           && std::abs(qBlue(pixel) - 0x99) < 16;
}

QString sansBlancs(QString texte)
{
    return texte.remove(QRegularExpression("\\s"));
}

} // namespace

class TestRapportPdf : public QObject
{
    Q_OBJECT

private slots:
    void pdfDeChaqueStructure_data()
    {
        QTest::addColumn<QString>("structure");
        for (const char *s : {"voute", "dome", "zome", "zomeLosanges", "heliyourte", "geodome"})
            QTest::newRow(s) << QString(s);
    }

    // The A4 pages hold the title, the version, every head, the view, the
    // logo and the drawings; nothing but the PDF is written, neither beside
    // it nor in the working folder.
    void pdfDeChaqueStructure()
    {
        QFETCH(QString, structure);
        QTemporaryDir travail, sortie;
        const QString ancien = QDir::currentPath();
        QDir::setCurrent(travail.path());
        documentRapport document;
        const structureRapport r = composer(structure, document);
        const QString pdf = sortie.filePath("rapport.pdf");
        const bool ecrit = document.ecrirePdf(pdf);
        QDir::setCurrent(ancien);
        QVERIFY(ecrit);

        QVERIFY(QDir(travail.path())
                    .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
        QCOMPARE(
            QDir(sortie.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{"rapport.pdf"});

        const QString info = executer("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression(
                     "Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
                 qPrintable(info));
        const QString texte = executer("pdftotext", {"-layout", pdf, "-"}).simplified();
        for (const QString &t : QStringList{r.titre, "15.03.05"} + r.tetes)
            QVERIFY2(texte.contains(t), qPrintable(t));

        const QStringList tailles = taillesImages(pdf);
        const QStringList attendues =
            QStringList{"600x300", taille(QImage(":/images/zoraVedared"))} + r.tailles;
        for (const QString &t : attendues)
            QVERIFY2(tailles.contains(t), qPrintable(t + " absent de " + tailles.join(' ')));
        QCOMPARE(titresVides(document.html()).join("|"), QString());
    }

    void structureRefusee_data()
    {
        QTest::addColumn<QString>("structure");
        for (const char *s : {"voute", "dome", "zome", "heliyourte", "toile"})
            QTest::newRow(s) << QString(s);
    }

    // A structure that cannot be built: its report holds its sentence, and
    // neither a heading without content nor a count, a table or a picture
    // of its pieces; a cover that cannot be cut follows its whole frame with
    // its own sentence.
    void structureRefusee()
    {
        QFETCH(QString, structure);
        documentRapport document;
        document.entete("Compte-rendu", "15.03.05", "https://vizudiradi.example/", QImage());
        QString phrase;
        if (structure == "voute") {
            parametresVoute p;
            p.hauteur = 0;
            vouteNidAbeille calcul;
            calcul.setParametres(p);
            QVERIFY(!calcul.geometrieValide());
            phrase = calcul.texteErreurGeometrie();
            sectionsRapport::voute(document, calcul);
        } else if (structure == "dome") {
            parametresDome p;
            p.hauteur = 6.5;
            p.diametreSol = 12;
            domenidabeille calcul;
            calcul.setParametres(p);
            QVERIFY(!calcul.geometrieValide());
            phrase = calcul.messageGeometrie();
            sectionsRapport::dome(document, calcul);
        } else if (structure == "zome") {
            parametresZome p;
            p.echelle = 0;
            zome calcul;
            calcul.setParametres(p);
            QVERIFY(!calcul.geometrieValide());
            phrase = calcul.messageZome();
            sectionsRapport::zomeRapport(document, calcul);
        } else {
            parametresHeliyourte ph;
            if (structure == "heliyourte")
                ph.nombrePans = 4;
            heliyourte charpente;
            appliquerParametres(charpente, ph);
            parametresToile p;
            p.diametreTonoo = 0.1;
            p.largeurCouture = 10;
            toileHeliyourte toile;
            toile.setParametres(p);
            QVERIFY(!toile.decoupable());
            QCOMPARE(charpente.geometrieValide(), structure == "toile");
            phrase = structure == "toile" ? toile.messageToile() : charpente.messageGeometrie();
            sectionsRapport::heliyourteEtToile(document, charpente, toile, p.largeurLaize,
                                               p.orientation, p.decalage, {});
            QCOMPARE(document.html().contains("ES PERCHES"), structure == "toile");
        }
        QVERIFY(!phrase.isEmpty());
        const QString html = document.html();
        QVERIFY2(html.contains(phrase), qPrintable(html));
        QCOMPARE(html.count(phrase), 1);
        QCOMPARE(titresVides(html), QStringList());
        QVERIFY(!html.contains("im1.bmp"));
        if (structure != "toile") {
            QCOMPARE(titres(html), QStringList{"Compte-rendu"});
            QVERIFY(!html.contains("<table"));
            QCOMPARE(html.count("<img"), 1); // the logo
        }
        QVERIFY(document.images().isEmpty());
        QTemporaryDir sortie;
        QVERIFY(document.ecrirePdf(sortie.filePath("rapport.pdf")));
    }

    void miseEnPage_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<bool>("grand");
        for (const char *s : {"voute", "dome", "zome", "zomeLosanges", "heliyourte", "geodome"}) {
            QTest::addRow("%s", s) << QString(s) << false;
            QTest::addRow("%s grand", s) << QString(s) << true;
        }
    }

    // As printed: the PDF's title is the report's; a table row and a cell's
    // text stay on one page, a header cell breaks its words nowhere, an
    // arrow of a list is never broken; a page never ends with a heading
    // whose first lines go on the next page.
    void miseEnPage()
    {
        QFETCH(QString, structure);
        QFETCH(bool, grand);
        QTemporaryDir sortie;
        documentRapport document;
        const structureRapport r = composer(structure, document, grand);
        const QString pdf = sortie.filePath("rapport.pdf");
        QVERIFY(document.ecrirePdf(pdf));

        const QString info = executer("pdfinfo", {pdf});
        QVERIFY2(info.contains(
                     QRegularExpression("^Title:\\s+" + QRegularExpression::escape(r.titre) + "$",
                                        QRegularExpression::MultilineOption)),
                 qPrintable(info));

        const QStringList pages = textesPages(pdf);
        QVERIFY(pages.size() > 1);
        QStringList pagesSansBlancs;
        for (const QString &page : pages)
            pagesSansBlancs << sansBlancs(page);
        const auto surUnePage = [&](const QString &texte) {
            return std::any_of(pagesSansBlancs.begin(), pagesSansBlancs.end(),
                               [&](const QString &p) { return p.contains(texte); });
        };

        QVector<bool> entetes;
        const QVector<QStringList> lignes = lignesTables(document.html(), &entetes);
        for (int i = 0; i < lignes.size(); ++i) {
            for (const QString &cellule : lignes[i]) {
                // A header's words, each whole; a short value, whole on a
                // page (a long list of arrows may wrap inside its row).
                if (entetes[i]) {
                    for (const QString &mot : cellule.split(' ', Qt::SkipEmptyParts))
                        QVERIFY2(pages.join(' ').contains(QRegularExpression(
                                     "(^|\\s)" + QRegularExpression::escape(mot) + "(\\s|$)")),
                                 qPrintable(mot + " dans " + cellule));
                } else if (!cellule.isEmpty() && cellule.size() <= 12 && !cellule.contains(' ')
                           && !cellule.contains("->")) {
                    QVERIFY2(surUnePage(cellule), qPrintable(cellule));
                }
            }
        }

        // An arrow of a list is never broken between its two signs.
        QVERIFY(!pages.join(' ').contains(QRegularExpression("(^|\\s)>")));

        // A page that continues a table starts with the table's header, never
        // with a row of its body.
        QSet<QString> corps;
        for (int i = 0; i < lignes.size(); ++i)
            if (!entetes[i])
                corps.insert(sansBlancs(lignes[i].join(QString())));
        for (int p = 1; p < pages.size(); ++p) {
            const QStringList lignesPage = pages[p].split('\n', Qt::SkipEmptyParts);
            const auto premiere =
                std::find_if(lignesPage.begin(), lignesPage.end(),
                             [](const QString &l) { return !l.trimmed().isEmpty(); });
            if (premiere != lignesPage.end())
                QVERIFY2(!corps.contains(sansBlancs(*premiere)),
                         qPrintable(QString("page %1 commence par %2").arg(p + 1).arg(*premiere)));
        }

        const QStringList tetes = titres(document.html());
        QVERIFY(!tetes.isEmpty());
        for (int p = 0; p + 1 < pages.size(); ++p) {
            QStringList lignesPage = pages[p].split('\n');
            // The last lines: the page number, then the last line of text.
            while (!lignesPage.isEmpty() && lignesPage.last().trimmed().isEmpty())
                lignesPage.removeLast();
            QVERIFY(!lignesPage.isEmpty());
            QCOMPARE(lignesPage.takeLast().trimmed(), QString::number(p + 1));
            while (!lignesPage.isEmpty() && lignesPage.last().trimmed().isEmpty())
                lignesPage.removeLast();
            if (lignesPage.isEmpty())
                continue;
            const QString derniere = sansBlancs(lignesPage.last());
            for (const QString &tete : tetes)
                QVERIFY2(derniere != sansBlancs(tete),
                         qPrintable(QString("page %1 finit par %2").arg(p + 1).arg(tete)));
        }
    }

    // A table of 12 rows after a number of paragraphs that moves the page's
    // end down the table row by row, and one of 60 rows over three pages:
    // each page that holds rows shows the header once above them, holds at
    // least two of them, and every row is printed once, in order; nothing of
    // the table, not even a strip of its header's shading, is printed on
    // the page before the one that holds its first row.
    void tableSurPlusieursPages_data()
    {
        QTest::addColumn<int>("paragraphes");
        QTest::addColumn<int>("rangees");
        for (int n = 26; n <= 44; n += 2)
            QTest::addRow("%d paragraphes", n) << n << 12;
        QTest::newRow("60 rangées") << 3 << 60;
    }
    void tableSurPlusieursPages()
    {
        QFETCH(int, paragraphes);
        QFETCH(int, rangees);
        documentRapport document;
        for (int i = 0; i < paragraphes; ++i)
            document.ajouter(QString("<p>Paragraphe %1</p>").arg(i));
        QString table = rapport::enteteTable({"Repère", "Colonne"});
        for (int r = 1; r <= rangees; ++r)
            table += rapport::ligneTable(QString("L%1").arg(r, 2, 10, QChar('0')),
                                         {QString("v%1").arg(r)});
        document.ajouter(table + rapport::fermetureTable() + "<p>Fin</p>");
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath("table.pdf");
        QVERIFY(document.ecrirePdf(pdf));

        const QStringList pages = textesPages(pdf);
        const QRegularExpression ligne("\\bL(\\d\\d)\\s+v(\\d+)\\b");
        int suivante = 1, premierePage = -1;
        for (int p = 0; p < pages.size(); ++p) {
            int nombre = 0;
            for (auto it = ligne.globalMatch(pages[p]); it.hasNext(); ++nombre) {
                const QRegularExpressionMatch m = it.next();
                QCOMPARE(m.captured(1).toInt(), suivante);
                QCOMPARE(m.captured(2).toInt(), suivante);
                ++suivante;
            }
            const int entetes = pages[p].count(QRegularExpression("Repère\\s+Colonne"));
            if (nombre == 0) {
                QCOMPARE(entetes, 0);
                continue;
            }
            if (premierePage < 0)
                premierePage = p;
            QCOMPARE(entetes, 1);
            QVERIFY(pages[p].indexOf("Colonne") < pages[p].indexOf(ligne));
            QVERIFY2(nombre >= 2,
                     qPrintable(QString("page %1 : %2 rangée").arg(p + 1).arg(nombre)));
        }
        QCOMPARE(suivante, rangees + 1);
        QVERIFY(premierePage >= 0);
        if (premierePage > 0) {
            const QImage page = pageRendue(pdf, premierePage);
            QVERIFY(!page.isNull());
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    QVERIFY2(
                        !ombreEntete(page.pixel(x, y)),
                        qPrintable(QString("page %1 (%2, %3)").arg(premierePage).arg(x).arg(y)));
        }
    }

    // The geodesic type ends the title's line whole: "V 3 0" is never cut.
    void titreGeodesique()
    {
        documentRapport document;
        document.entete(
            "Compte-rendu technique d'un Geodome " + sectionsRapport::typeGeodesique(2, 3, 0),
            "15.03.05", "https://vizudiradi.example/", QImage(8, 4, QImage::Format_RGB32));
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath("titre.pdf");
        QVERIFY(document.ecrirePdf(pdf));
        // In the order the page draws its text, one line a line.
        const QStringList lignes =
            executer("pdftotext", {"-raw", "-l", "1", pdf, "-"}).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(std::any_of(lignes.begin(), lignes.end(),
                             [](const QString &l) {
                                 return l.contains(QRegularExpression("(^|\\s)V\\s3\\s0$"));
                             }),
                 qPrintable(lignes.join('|')));
        // The file's own title has plain blanks.
        const QString info = executer("pdfinfo", {pdf});
        QVERIFY2(info.contains(
                     QRegularExpression("^Title:\\s+Compte-rendu technique d'un Geodome V 3 0$",
                                        QRegularExpression::MultilineOption)),
                 qPrintable(info));
    }

    // The heli-yurt report links the concept's page and the seam guide at
    // the addresses it is given.
    void liensHeliyourte()
    {
        documentRapport document;
        composer("heliyourte", document);
        QVERIFY(document.html().contains("<a href=\"https://concept.example/\">"));
        QVERIFY(document.html().contains("<a href=\"https://couture.example/\">"));
    }

    // Every picture that the markup names is either embedded in the program
    // or drawn by the report itself, and every drawn picture is named.
    void imagesNommeesDisponibles_data() { pdfDeChaqueStructure_data(); }
    void imagesNommeesDisponibles()
    {
        QFETCH(QString, structure);
        documentRapport document;
        composer(structure, document);
        QStringList tenues;
        for (const auto &image : document.images()) {
            QVERIFY2(!image.second.isNull(), qPrintable(image.first));
            tenues << image.first;
        }
        QRegularExpression source("src=\"([^\"]+)\"");
        auto it = source.globalMatch(document.html());
        QStringList nommees;
        while (it.hasNext()) {
            const QString nom = it.next().captured(1);
            nommees << nom;
            if (nom.startsWith(":/"))
                QVERIFY2(!QImage(nom).isNull(), qPrintable(nom));
            else
                QVERIFY2(tenues.contains(nom), qPrintable(nom));
        }
        for (const QString &nom : tenues)
            QVERIFY2(nommees.contains(nom), qPrintable(nom));
    }

    // The geodesic picture tables: two types a row, the last one alone in
    // its row when the count is odd, named from 2 upwards.
    void tablesGeodesiques()
    {
        geodome calcul;
        calcul.setParametres(parametresGeodome{});
        documentRapport document;
        sectionsRapport::geodomeRapport(document, calcul);
        const int n = calcul.typesFaces.size(), m = calcul.typesSommets.size();
        QVERIFY(n > 0 && m > 0);
        QStringList attendus;
        for (int j = 0; j < n; ++j)
            attendus << "im" + QString::number(j + 2) + ".bmp";
        for (int j = 0; j < m; ++j)
            attendus << "ims" + QString::number(j + 2) + ".bmp";
        QStringList noms;
        for (const auto &image : document.images()) {
            noms << image.first;
            QCOMPARE(image.second.size(), QSize(300, 370));
        }
        QCOMPARE(noms, attendus);
        const QString html = document.html();
        const QString vide = "<td><p align=\"center\"></p></td></tr>";
        const QString derniereSommet =
            "<img src=\"ims" + QString::number(m + 1) + ".bmp\" /></p></td>";
        QCOMPARE(html.contains(derniereSommet + vide), m % 2 == 1);
        QCOMPARE(html.count(vide), n % 2 + m % 2);
        QCOMPARE(html.count("<tr><td><p align=\"center\"><img src=\"im"),
                 (n + 1) / 2 + (m + 1) / 2);
    }

    void typeGeodesique_data()
    {
        QTest::addColumn<int>("solide");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("type");
        QTest::newRow("tetraedre") << 0 << 2 << 1 << "III 2 1";
        QTest::newRow("octaedre") << 1 << 4 << 2 << "IV 4 2";
        QTest::newRow("icosaedre") << 2 << 3 << 0 << "V 3 0";
        QTest::newRow("inconnu") << 3 << 3 << 0 << "";
        QTest::newRow("negatif") << -1 << 3 << 0 << "";
    }
    void typeGeodesique()
    {
        QFETCH(int, solide);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, type);
        QCOMPARE(sectionsRapport::typeGeodesique(solide, a, b),
                 QString(type).replace(' ', QChar(QChar::Nbsp)));
    }

    // A view is shown at most 600 pixels on its longer side, keeping its
    // proportions.
    void captureReduite_data()
    {
        QTest::addColumn<QSize>("vue");
        QTest::addColumn<QSize>("montree");
        QTest::newRow("large") << QSize(800, 400) << QSize(600, 300);
        QTest::newRow("haute") << QSize(300, 1200) << QSize(150, 600);
        QTest::newRow("petite") << QSize(200, 100) << QSize(600, 300);
    }
    void captureReduite()
    {
        QFETCH(QSize, vue);
        QFETCH(QSize, montree);
        QImage image(vue, QImage::Format_RGB32);
        image.fill(Qt::red);
        documentRapport document;
        document.entete("t", "v", "a", image);
        QCOMPARE(document.images().first().first, QString("im1.bmp"));
        QCOMPARE(document.images().first().second.size(), montree);
    }

    // A write that cannot be done says so, leaves nothing behind and keeps
    // whatever the name held.
    void ecritureImpossible()
    {
        QTemporaryDir dossier;
        documentRapport document;
        document.ajouter("<p>x</p>");
        QVERIFY(!document.ecrirePdf(dossier.filePath("absent/rapport.pdf")));
        QDir(dossier.path()).mkdir("repertoire");
        QVERIFY(!document.ecrirePdf(dossier.filePath("repertoire")));
        QVERIFY(QFileInfo(dossier.filePath("repertoire")).isDir());
        QCOMPARE(
            QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{"repertoire"});
    }
};

ENREGISTRER_TEST(TestRapportPdf)
#include "tst_rapportPdf.moc"
