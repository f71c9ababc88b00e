/*
 * Exercises the two input checks of the dome form, on the radius of curvature and on the
 * diameters, then the passage of a parameter record into the dome calculation. The checks are
 * table driven: a row's figures overwrite a few defaults of a fresh record, and the verdict,
 * title, text and proposed correction are compared. The last test fills one dome by position and
 * another from a record, then compares stored fields and generated texts.
 */
#include "lanceurTests.h"

#include "domenidabeille.h"
#include "parametresDome.h"

// The dome tab's parameter record and its input checks.
class tst_parametresDome : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slot ending in _data first, then calls its namesake once per row, so a
    // failed row does not hide the next ones.
    void verificationRayon_data();
    void verificationRayon();
    void verificationDiametres_data();
    void verificationDiametres();
    void setParametresRemplitLeRecord();
};

// The bound is half a chord: across, half the difference of the diameters; up, the height less the
// sabliere, given in centimetres. With the defaults, (9 - 3) / 2 = 3 and 5 - 0.04 = 4.96 give a
// chord of 5.797, so a radius of 4 m passes.
void tst_parametresDome::verificationRayon_data()
{
    QTest::addColumn<double>("sol");
    QTest::addColumn<double>("tonoo");
    QTest::addColumn<double>("sabliere");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<double>("rayon");
    QTest::addColumn<QString>("texte");
    // The bound as the box holds it, which the tab's correction starts from.
    QTest::addColumn<double>("correction");
    // An empty text marks an accepted row; the correction beside it is then a filler that the test
    // does not read.
    const QString aucun;
    QTest::newRow("défauts") << 9.0 << 3.0 << 4.0 << 5.0 << 4.0 << aucun << 0.0;
    // Chord sqrt(3^2 + (0.04 - 10)^2) = 10.402: at least 5.201 m, written
    // rounded up to the box's two decimals.
    QTest::newRow("hauteur 10 m") << 9.0 << 3.0 << 4.0 << 10.0 << 4.0
                                  << QString::fromUtf8(
                                         "Le rayon de courbure ne peut être inférieur à 5.21 m.")
                                  << 5.21;
    // Chord 5 exactly (3 across, 4 up): half of it passes, less does not.
    QTest::newRow("rayon égal à la demi-corde") << 8.0 << 2.0 << 0.0 << 4.0 << 2.5 << aucun << 0.0;
    QTest::newRow("rayon sous la demi-corde")
        << 8.0 << 2.0 << 0.0 << 4.0 << 2.49
        << QString::fromUtf8("Le rayon de courbure ne peut être inférieur à 2.50 m.") << 2.5;
    // Zero gets no message of its own: it is refused like 2.49, with the same bound.
    QTest::newRow("rayon nul") << 8.0 << 2.0 << 0.0 << 4.0 << 0.0
                               << QString::fromUtf8(
                                      "Le rayon de courbure ne peut être inférieur à 2.50 m.")
                               << 2.5;
    // Chord sqrt(4.75^2 + 6.46^2) = 8.018: the 4.00 m the box holds is
    // below the bound, written 4.01 and not 4.0.
    QTest::newRow("borne au-dessus de la boîte")
        << 12.0 << 2.5 << 4.0 << 6.5 << 4.0
        << QString::fromUtf8("Le rayon de courbure ne peut être inférieur à 4.01 m.") << 4.01;
    // Across (3 - 3) / 2 = 0 and up 1 - 100 / 100 = 0: the bound is zero, and a zero radius equals
    // it.
    QTest::newRow("rayon nul, corde nulle") << 3.0 << 3.0 << 100.0 << 1.0 << 0.0 << aucun << 0.0;
}

void tst_parametresDome::verificationRayon()
{
    QFETCH(double, sol);
    QFETCH(double, tonoo);
    QFETCH(double, sabliere);
    QFETCH(double, hauteur);
    QFETCH(double, rayon);
    QFETCH(QString, texte);
    QFETCH(double, correction);
    parametresDome p;
    p.diametreSol = sol;
    p.diametreTonoo = tonoo;
    p.epaisseurSabliere = sabliere;
    p.hauteur = hauteur;
    p.rayonCourbure = rayon;
    const verificationDome v = verificationRayonDome(p);
    QCOMPARE(v.accepte, texte.isEmpty());
    QCOMPARE(v.texte, texte);
    if (!v.accepte) {
        QCOMPARE(v.titre, QString::fromUtf8("Rayon de courbure trop faible"));
        // The correction is a decimal figure worked out in binary, hence a tolerance instead of
        // strict equality.
        QVERIFY(std::fabs(v.correction - correction) < 1e-12);
    }
}

void tst_parametresDome::verificationDiametres_data()
{
    QTest::addColumn<double>("sol");
    QTest::addColumn<double>("tonoo");
    QTest::addColumn<bool>("solModifie");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<double>("correction");
    QTest::newRow("tonoo plus étroit") << 9.0 << 3.0 << true << true << 0.0;
    QTest::newRow("égaux, sol modifié") << 3.0 << 3.0 << true << false << 3.5;
    QTest::newRow("égaux, tonoo modifié") << 3.0 << 3.0 << false << false << 2.5;
    QTest::newRow("tonoo plus large, sol modifié") << 1.0 << 3.0 << true << false << 3.5;
    QTest::newRow("tonoo plus large, tonoo modifié") << 9.0 << 12.0 << false << false << 8.5;
}

void tst_parametresDome::verificationDiametres()
{
    QFETCH(double, sol);
    QFETCH(double, tonoo);
    QFETCH(bool, solModifie);
    QFETCH(bool, accepte);
    QFETCH(double, correction);
    parametresDome p;
    p.diametreSol = sol;
    p.diametreTonoo = tonoo;
    const verificationDome v = verificationDiametresDome(p, solModifie);
    QCOMPARE(v.accepte, accepte);
    if (!accepte) {
        QCOMPARE(v.titre, QString::fromUtf8("A noter :"));
        QCOMPARE(v.texte, QString::fromUtf8(
                              "Le diamètre au sol ne peut être inférieur au diamètre du tonoo"));
        QCOMPARE(v.correction, correction);
    } else {
        QVERIFY(v.texte.isEmpty());
    }
}

// The positional entry fills the record field by field: fourteen distinct
// values land in fourteen distinct fields.
void tst_parametresDome::setParametresRemplitLeRecord()
{
    domenidabeille positionnel;
    // In this order the thickness comes before the drop, for the chevron and then for the tonoo.
    // Keep the values distinct, or two swapped arguments could pass unnoticed.
    positionnel.setParametres(0, 6, 10, 2, 7, 24, 35, 5, 21, 11, 22, 3, 8, 16);
    parametresDome p;
    p.typeDome = 0;
    p.hauteur = 6;
    p.diametreSol = 10;
    p.diametreTonoo = 2;
    p.rayonCourbure = 7;
    p.nombreLosanges = 24;
    p.diagonaleDernierLosange = 35;
    p.epaisseurChevron = 5;
    p.retombeeChevron = 21;
    p.epaisseurTonoo = 11;
    p.retombeeTonoo = 22;
    p.epaisseurSabliere = 3;
    p.decalageNoeud = 8;
    p.distanceNoeudTonoo = 16;
    domenidabeille parRecord;
    parRecord.setParametres(p);
    // The dome holds in metres what was entered in centimetres: 35 becomes 0.35. The count is cast
    // because a brace list refuses to narrow an int variable to double.
    const double champs[][2] = {{positionnel.hauteur, 6},
                                {positionnel.diametreSol, 10},
                                {positionnel.diametreTonoo, 2},
                                {double(positionnel.nombreLosanges), 24},
                                {positionnel.diagonaleDernierLosange, 0.35},
                                {positionnel.epaisseurChevron, 0.05},
                                {positionnel.retombeeChevron, 0.21},
                                {positionnel.epaisseurTonoo, 0.11},
                                {positionnel.retombeeTonoo, 0.22},
                                {positionnel.epaisseurSabliere, 0.03},
                                {positionnel.decalageNoeud, 0.08},
                                {positionnel.distanceNoeudTonoo, 0.16}};
    for (const auto &champ : champs)
        QCOMPARE(champ[0], champ[1]);
    QCOMPARE(positionnel.typeDome, 0);
    // The radius is only required to agree between the two ways of entry; the entered 7 is not
    // itself asserted.
    QCOMPARE(positionnel.rayonCourbure, parRecord.rayonCourbure);
    QCOMPARE(positionnel.texteAideConstruction(), parRecord.texteAideConstruction());
    QCOMPARE(positionnel.texteDebit(), parRecord.texteDebit());

    // The record holds the form's defaults.
    domenidabeille defauts;
    defauts.setParametres(parametresDome());
    domenidabeille formulaire;
    // These figures repeat the record's defaults by position, so changing a default that shows in
    // the text means changing it here too.
    formulaire.setParametres(1, 5, 9, 3, 4, 31, 30, 4, 20, 10, 20, 4, 6, 15);
    QCOMPARE(defauts.texteAideConstruction(), formulaire.texteAideConstruction());
}

ENREGISTRER_TEST(tst_parametresDome)
#include "tst_parametresDome.moc"
