#include "lanceurTests.h"

#include "etiquetteTable.h"
#include "geodome.h"

#include <QFont>
#include <QLabel>

namespace {

// A toolkit label with the same text and the properties that size it.
void copier(const QLabel &source, QLabel &temoin)
{
    temoin.setWordWrap(source.wordWrap());
    temoin.setMargin(source.margin());
    temoin.setIndent(source.indent());
    temoin.setContentsMargins(source.contentsMargins());
    temoin.setMinimumSize(source.minimumSize());
    temoin.setFont(source.font());
    temoin.setText(source.text());
}

// At every width, the label's height is the toolkit label's.
void verifierHauteurs(const etiquetteTable &etiquette)
{
    QLabel temoin;
    copier(etiquette, temoin);
    for (int largeur : {-1, 0, 21, 300, 799, 800, 1200, 2500}) {
        QCOMPARE(etiquette.heightForWidth(largeur), temoin.heightForWidth(largeur));
        // Asked again, the same answer.
        QCOMPARE(etiquette.heightForWidth(largeur), temoin.heightForWidth(largeur));
    }
}

} // namespace

// The table labels of the geodesic tab answer the layouts' height queries
// from a document of their own: the answer is the toolkit label's, for each
// text, font and margin they are given.
class tst_etiquetteTable : public QObject
{
    Q_OBJECT
private slots:
    void hauteursDesTables();
    void changements();
};

void tst_etiquetteTable::hauteursDesTables()
{
    geodome g;
    parametresGeodome p;
    p.frequenceA = 8;
    g.setParametres(p);
    for (const QString &table : {g.tableFaces(false), g.tableMontants(), g.tableSommets(false)}) {
        etiquetteTable etiquette;
        etiquette.setWordWrap(true);
        etiquette.setMargin(7);
        etiquette.setText(table);
        verifierHauteurs(etiquette);
    }
}

void tst_etiquetteTable::changements()
{
    geodome g;
    etiquetteTable etiquette;
    etiquette.setWordWrap(true);
    etiquette.setText(g.tableMontants());
    verifierHauteurs(etiquette);
    // A new text, a larger font, other margins, a minimum size: each is
    // sized anew.
    parametresGeodome p;
    p.frequenceA = 6;
    g.setParametres(p);
    etiquette.setText(g.tableMontants());
    verifierHauteurs(etiquette);
    QFont police = etiquette.font();
    police.setPointSize(police.pointSize() + 6);
    etiquette.setFont(police);
    verifierHauteurs(etiquette);
    etiquette.setMargin(3);
    etiquette.setContentsMargins(2, 5, 9, 4);
    verifierHauteurs(etiquette);
    etiquette.setMinimumSize(1000, 40);
    verifierHauteurs(etiquette);
    // Plain text and an indent are left to the toolkit's label.
    etiquette.setText(QStringLiteral("un texte simple, assez long pour aller à la ligne"));
    verifierHauteurs(etiquette);
    etiquette.setText(g.tableMontants());
    etiquette.setIndent(12);
    verifierHauteurs(etiquette);
}

ENREGISTRER_TEST(tst_etiquetteTable)

#include "tst_etiquetteTable.moc"
