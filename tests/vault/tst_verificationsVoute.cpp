/*
 * Checks the corrections proposed for a vault's radius and plank width, and the French messages
 * that go with them. The _data slots fill tables whose rows Qt Test feeds one at a time to the
 * slot of the same name, which fetches columns by name, so names and types must agree in both.
 * Lengths are in metres, except plank widths, which are in centimetres.
 */
#include "lanceurTests.h"
#include "verificationsVoute.h"
#include "vouteNidAbeille.h"

#include <cmath>
#include <limits>

class TestVerificationsVoute : public QObject
{
    Q_OBJECT

private slots:
    void rayon_data();
    void rayon();
    void largeurPlanche_data();
    void largeurPlanche();
    void largeurAugmentee();
};

void TestVerificationsVoute::rayon_data()
{
    QTest::addColumn<double>("portee");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<double>("rayon");
    QTest::addColumn<bool>("corrige");
    // Half the distance from the top point (5 cm from the axis, 4 m up) to
    // the springing point (4 m from the axis, 4 cm up) at the form's values.
    const double minimum = 0.5 * std::hypot(4 - 0.05, 0.04 - 4);
    QTest::newRow("rayon du formulaire") << 8.0 << 4.0 << 4.0 << false;
    QTest::newRow("au minimum") << 8.0 << 4.0 << minimum << false;
    // Together with the row above, this pins a strict comparison: the exact minimum passes, and a
    // billionth of a metre less does not.
    QTest::newRow("juste dessous") << 8.0 << 4.0 << minimum - 1e-9 << true;
    QTest::newRow("nul") << 8.0 << 4.0 << 0.0 << true;
    // The 5 cm and 4 cm offsets keep the minimum above zero here, at about 0.032 m, so a zero
    // radius is still corrected.
    QTest::newRow("portée et hauteur nulles") << 0.0 << 0.0 << 0.0 << true;
}

void TestVerificationsVoute::rayon()
{
    QFETCH(double, portee);
    QFETCH(double, hauteur);
    QFETCH(double, rayon);
    QFETCH(bool, corrige);
    parametresVoute p;
    p.type = 2;
    p.portee = portee;
    p.hauteur = hauteur;
    p.rayon = rayon;
    const double minimum = 0.5 * std::hypot(portee / 2 - 0.05, 0.04 - hauteur);
    QVERIFY(std::abs(rayonMinimalVoute(p) - minimum) < 1e-12);
    const correctionVoute c = verifierRayonVoute(p);
    QCOMPARE(c.necessaire, corrige);
    if (!corrige) {
        QVERIFY(c.texte.isEmpty());
        return;
    }
    QCOMPARE(c.titre, QStringLiteral("Rayon de courbure trop faible"));
    // The bound is rounded up, not to nearest: 0.032 gives 0.04, since 0.03 would itself be
    // refused. The wording matters too, as the number is read back below as the next-to-last word.
    QCOMPARE(c.texte, QStringLiteral("Le rayon de courbure ne peut être inférieur à ")
                          + QString::number(std::ceil(minimum * 100) / 100, 'f', 2)
                          + QStringLiteral(" m."));
    // The bound as written is the least radius of two decimals that passes.
    const double borne = c.texte.section(' ', -2, -2).toDouble();
    parametresVoute q = p;
    q.rayon = borne;
    QVERIFY(!verifierRayonVoute(q).necessaire);
    // One hundredth less, rounded as a whole number of centimetres: 2.80 becomes 279, then 2.79,
    // below the minimum of about 2.797.
    q.rayon = std::round(borne * 100 - 1) / 100;
    QVERIFY(verifierRayonVoute(q).necessaire);
    // The corrected radius passes the check, even kept to two decimals.
    QVERIFY(std::abs(c.valeur - (minimum + 0.05)) < 1e-12);
    // Rounding moves the value by at most 0.005 m, well within the 0.05 m margin: 2.847 becomes
    // 2.85.
    p.rayon = std::round(c.valeur * 100) / 100;
    QVERIFY(!verifierRayonVoute(p).necessaire);
}

void TestVerificationsVoute::largeurPlanche_data()
{
    QTest::addColumn<double>("besoin");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<bool>("corrige");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("texte");
    const QString impossible = QStringLiteral(
        "Les chevrons voulus ne peuvent pas être taillés dans la planche la plus large que "
        "permet l'onglet de paramètres <bois> (500.0 cm).");
    QTest::newRow("assez large") << 0.075 << 20.0 << false << 0.0 << QString();
    QTest::newRow("tout juste") << 0.2 << 20.0 << false << 0.0 << QString();
    // A need of 30 cm gets a 10 cm margin, hence 40; in the next row 495 + 10 is capped at 500.
    QTest::newRow("trop étroite") << 0.3 << 20.0 << true << 40.0 << QString();
    QTest::newRow("plafonnée") << 4.95 << 20.0 << true << 500.0 << QString();
    QTest::newRow("à la plus large") << 5.0 << 20.0 << true << 500.0 << QString();
    // 501 cm exceeds the widest plank, so a message replaces the correction.
    QTest::newRow("trop large même au maximum") << 5.01 << 20.0 << false << 0.0 << impossible;
    // NaN must yield neither a correction nor a message.
    QTest::newRow("besoin sans valeur")
        << std::numeric_limits<double>::quiet_NaN() << 20.0 << false << 0.0 << QString();
}

void TestVerificationsVoute::largeurPlanche()
{
    QFETCH(double, besoin);
    QFETCH(double, largeur);
    const correctionVoute c = verifierLargeurPlanche(besoin, largeur, 500);
    QTEST(c.necessaire, "corrige");
    QFETCH(double, valeur);
    if (c.necessaire)
        QVERIFY(std::abs(c.valeur - valeur) < 1e-9);
    QTEST(c.texte, "texte");
    if (!c.texte.isEmpty())
        QCOMPARE(c.titre, QStringLiteral("Largeur des planches insuffisante"));
}

void TestVerificationsVoute::largeurAugmentee()
{
    const correctionVoute c = largeurPlancheAugmentee(40);
    QCOMPARE(c.titre, QStringLiteral("Modification de la largeur des planches"));
    QCOMPARE(c.texte, QStringLiteral("Afin de pouvoir tailler les chevrons voulus, le programme a "
                                     "automatiquement augmenté la valeur <largeur planche> à "
                                     "40.0 cm dans l'onglet de paramètres <bois>."));
}

ENREGISTRER_TEST(TestVerificationsVoute)
#include "tst_verificationsVoute.moc"
