/*
 * Exercises the main window from outside, through its named actions, its frame and the about
 * window that it creates. Apart from the version check, each test builds its own window and looks
 * up what it needs by object name or title. Tests about leaving the program run a real event loop
 * through executerApplication and judge the exit code, with a boiteDialogue created beforehand to
 * answer and record message boxes. The about window has no parent, so fenetreAPropos searches the
 * application's top-level widgets for it.
 */
#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "fenPrincipale.h"
#include "parametresProgramme.h"
#include "versionLogiciel.h"
#include "vuesFormulaire.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionToolBox>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace {

// Gives null for an unknown name, and the tests use the result directly, so the names must match
// those of the form.
QAction *action(const fenPrincipale &fenetre, const char *nom)
{
    return fenetre.findChild<QAction *>(QString::fromLatin1(nom));
}

// The about window: the program's only other top-level window.
QWidget *fenetreAPropos()
{
    // Hidden windows are listed too, so this works before the about window has ever been shown.
    // The first match is returned, which is why a test keeps a single main window alive at a time.
    for (QWidget *fenetre : QApplication::topLevelWidgets()) {
        if (fenetre->windowTitle() == QLatin1String("A propos de ce programme"))
            return fenetre;
    }
    return nullptr;
}

// Runs the application's event loop, as main does, with `debut` queued as
// its first event; returns the loop's exit code, or -2 when nothing ended it
// within the delay.
int executerApplication(const std::function<void()> &debut)
{
    // A zero delay makes the function run once exec() has started; an exit requested before that
    // would be lost.
    QTimer::singleShot(0, debut);
    // Local to the call, so a loop that ends early destroys the timer and its timeout cannot end
    // the loop of a later test.
    QTimer garde;
    garde.setSingleShot(true);
    // The code -2 differs from the 0 and 7 that the tests expect, so a program that fails to end
    // shows up as a wrong code and not as a hang.
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(-2); });
    garde.start(5000);
    return QApplication::exec();
}

// Every link target of a rich text, in document order.
QStringList liensDe(const QTextDocument *document)
{
    QStringList liens;
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto morceau = bloc.begin(); !morceau.atEnd(); ++morceau) {
            const QTextCharFormat format = morceau.fragment().charFormat();
            // A link whose text changes format is split into several fragments with the same
            // target. Keeping the first one only gives one entry per target, at its first place in
            // the document.
            if (format.isAnchor() && !liens.contains(format.anchorHref()))
                liens << format.anchorHref();
        }
    }
    return liens;
}

} // namespace

// The main window's own behaviour: Quit, closing by the frame, the
// distinct-colours option and the about window.
class tst_fenPrincipale : public QObject
{
    Q_OBJECT

private slots:
    void version();
    void demarrageSilencieux();
    void quitterNonLaisseToutEnPlace();
    void quitterOuiTermine();
    void quitterOuiTermineMemeAvecAPropos();
    void fermetureParLeCadre_data();
    void fermetureParLeCadre();
    void couleursDistinctes();
    void aProposCachee();
    void aProposSAfficheAvecSaVersion();
    void aProposGardeSaPlace();
    void aProposLiens();
    void titresDesBoitesAOutilsEntiers();
};

void tst_fenPrincipale::version()
{
    // The same number is written again in the sentence expected by aProposSAfficheAvecSaVersion,
    // so a new version changes both tests.
    QCOMPARE(versionLogiciel(), QStringLiteral("15.03.05"));
}

namespace {

// Messages that Qt or the program print while the handler is installed.
QStringList messagesRecus;

// A message handler is a plain function that can capture nothing, hence the list outside it. The
// message type is ignored: a debug line counts as much as a warning.
void recevoirMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messagesRecus << message;
}

} // namespace

// Building and showing the window prints nothing: every slot bound by name
// finds its widget and exactly one signal.
void tst_fenPrincipale::demarrageSilencieux()
{
    messagesRecus.clear();
    const QtMessageHandler precedent = qInstallMessageHandler(recevoirMessage);
    // Kept outside the block and checked later, because a failing QVERIFY returns at once and
    // would leave the handler installed.
    bool montree = false;
    {
        // The inner block destroys the window while the handler is still in place, so messages
        // printed during destruction are recorded too.
        fenPrincipale fenetre;
        fenetre.show();
        montree = QTest::qWaitForWindowExposed(&fenetre);
        QCoreApplication::processEvents();
    }
    // Put back before the checks, so that their own output goes through the usual handler again.
    qInstallMessageHandler(precedent);
    QVERIFY(montree);
    QVERIFY2(messagesRecus.isEmpty(), qPrintable(messagesRecus.join(QLatin1Char('\n'))));
}

void tst_fenPrincipale::quitterNonLaisseToutEnPlace()
{
    fenPrincipale fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    boiteDialogue repondeur(QMessageBox::No);
    const int code = executerApplication([&] {
        action(fenetre, "actionQuitter")->trigger();
        // Refusing should leave the loop running, so the test ends it itself. The 7 shows that
        // trigger() returned and that the guard's delay did not run out.
        QCoreApplication::exit(7);
    });
    QCOMPARE(code, 7);
    QCOMPARE(repondeur.boites().size(), 1);
    const boiteDialogue::Boite &question = repondeur.boites().first();
    QCOMPARE(question.titre, QStringLiteral("Fin"));
    QCOMPARE(question.texte, QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter ?"));
    QCOMPARE(question.icone, QMessageBox::Question);
    QVERIFY(fenetre.isVisible());
}

void tst_fenPrincipale::quitterOuiTermine()
{
    fenPrincipale fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    boiteDialogue repondeur(QMessageBox::Yes);
    // Nothing here ends the loop except the program: if Quit had no effect, the guard would give
    // -2 instead of 0.
    const int code = executerApplication([&] { action(fenetre, "actionQuitter")->trigger(); });
    QCOMPARE(code, 0);
    QCOMPARE(repondeur.boites().size(), 1);
    QCOMPARE(repondeur.boites().first().titre, QStringLiteral("Fin"));
}

// Qt's automatic end on the last closed window does not apply while the parentless about window is
// visible, so Quit has to end the loop by itself.
void tst_fenPrincipale::quitterOuiTermineMemeAvecAPropos()
{
    fenPrincipale fenetre;
    fenetre.show();
    action(fenetre, "actionA_propos")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fenetreAPropos()));
    boiteDialogue repondeur(QMessageBox::Yes);
    const int code = executerApplication([&] { action(fenetre, "actionQuitter")->trigger(); });
    QCOMPARE(code, 0);
    QCOMPARE(repondeur.boites().size(), 1);
}

void tst_fenPrincipale::fermetureParLeCadre_data()
{
    QTest::addColumn<bool>("aProposOuverte");
    QTest::newRow("à propos cachée") << false;
    QTest::newRow("à propos ouverte") << true;
}

// Closing the main window by its frame asks nothing and ends the program,
// even while the about window is shown.
void tst_fenPrincipale::fermetureParLeCadre()
{
    QFETCH(bool, aProposOuverte);
    fenPrincipale fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    if (aProposOuverte) {
        action(fenetre, "actionA_propos")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(fenetreAPropos()));
    }
    // Created without a chosen answer: it only serves to show that no box was opened.
    boiteDialogue repondeur;
    // With the about window open, closing this one does not close the last window. A program
    // relying on that rule alone would run until the guard returns -2.
    const int code = executerApplication([&] { fenetre.close(); });
    QCOMPARE(code, 0);
    QVERIFY(repondeur.boites().isEmpty());
}

// Triggering a checkable action toggles it, so two triggers go on and back off. The window is
// never shown: the option has to work without a visible view.
void tst_fenPrincipale::couleursDistinctes()
{
    fenPrincipale fenetre;
    QAction *couleurs = action(fenetre, "actionCouleurs_distinctes");
    QVERIFY(couleurs->isCheckable());
    QVERIFY(!couleurs->isChecked());
    boiteDialogue repondeur;
    couleurs->trigger();
    QVERIFY(couleurs->isChecked());
    couleurs->trigger();
    QVERIFY(!couleurs->isChecked());
    QVERIFY(repondeur.boites().isEmpty());
}

// The about window has to exist as soon as the main window is built, since the other tests fetch
// it without creating it.
void tst_fenPrincipale::aProposCachee()
{
    fenPrincipale fenetre;
    QWidget *aPropos = fenetreAPropos();
    QVERIFY(aPropos);
    QVERIFY(aPropos->isWindow());
    QVERIFY(!aPropos->parentWidget());
    QVERIFY(!aPropos->isVisible());
}

void tst_fenPrincipale::aProposSAfficheAvecSaVersion()
{
    fenPrincipale fenetre;
    fenetre.show();
    action(fenetre, "actionA_propos")->trigger();
    QWidget *aPropos = fenetreAPropos();
    QVERIFY(QTest::qWaitForWindowExposed(aPropos));

    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    // Centred on the whole screen, at half the screen less half the window: on 1920 by 1080 the
    // corner is at 960 - 325 = 635 and 540 - 300 = 240.
    QCOMPARE(aPropos->geometry(),
             QRect(ecran.width() / 2 - 325, ecran.height() / 2 - 300, 650, 600));

    auto *texte = aPropos->findChild<QTextBrowser *>();
    QVERIFY(texte);
    QVERIFY(texte->openExternalLinks());
    const QTextBlock derniere = texte->document()->lastBlock();
    QCOMPARE(derniere.text(),
             QString::fromUtf8("Vous avez actuellement la version 15.03.05 (année.mois.jour)"));
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    QCOMPARE(derniere.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(derniere.begin().fragment().charFormat().fontItalic());
    // Shows that the text refers to the images, not that they could be loaded.
    QVERIFY(texte->toHtml().contains(QStringLiteral(":/images/zoraVedared")));
    QVERIFY(texte->toHtml().contains(QStringLiteral(":/images/licenseCC")));

    // "Et Hop !" hides the window; it is not deleted and shows again.
    auto *bouton = aPropos->findChild<QPushButton *>();
    QVERIFY(bouton);
    QCOMPARE(bouton->text(), QStringLiteral("Et Hop !"));
    bouton->click();
    QVERIFY(!aPropos->isVisible());
    action(fenetre, "actionA_propos")->trigger();
    QVERIFY(aPropos->isVisible());
    // The same pointer means that the first window was shown again, not replaced by a new one.
    QCOMPARE(fenetreAPropos(), aPropos);
}

// Shown again, the window comes back where the user left it.
void tst_fenPrincipale::aProposGardeSaPlace()
{
    fenPrincipale fenetre;
    fenetre.show();
    action(fenetre, "actionA_propos")->trigger();
    QWidget *aPropos = fenetreAPropos();
    QVERIFY(QTest::qWaitForWindowExposed(aPropos));
    // A second request while the window is open must leave it open, not toggle it.
    action(fenetre, "actionA_propos")->trigger();
    QVERIFY(aPropos->isVisible());

    // Differs from the initial 650 by 600 centred rectangle in both place and size, so a window
    // laid out afresh on showing would be noticed.
    const QRect deplacee(40, 30, 700, 500);
    aPropos->setGeometry(deplacee);
    // Lets the move and resize events arrive before the window is hidden; the wait after showing
    // it again does the same before the comparison.
    QTest::qWait(20);
    aPropos->findChild<QPushButton *>()->click();
    action(fenetre, "actionA_propos")->trigger();
    QTest::qWait(20);
    QCOMPARE(aPropos->geometry(), deplacee);
}

void tst_fenPrincipale::aProposLiens()
{
    fenPrincipale fenetre;
    auto *texte = fenetreAPropos()->findChild<QTextBrowser *>();
    const QString courriel = QLatin1String(parametresProgramme::adresseCourriel);
    // Compares the whole list, so an added, missing or reordered link fails. A target used twice
    // counts once, at its first place.
    QCOMPARE(liensDe(texte->document()),
             (QStringList{QLatin1String(parametresProgramme::adresseLicence),
                          QLatin1String(parametresProgramme::adresseSiteAuteurs),
                          QLatin1String(parametresProgramme::adresseDeveloppement),
                          QStringLiteral("mailto:") + courriel}));
    QVERIFY(texte->toPlainText().contains(
        QString::fromUtf8("vous pouvez nous contacter a l'adresse ") + courriel));
}

// At the window's own size, every tool-box page title of every tab is drawn
// whole: the style draws it after the icon in the contents part of the
// header, and shortens it with an ellipsis when it does not fit there.
void tst_fenPrincipale::titresDesBoitesAOutilsEntiers()
{
    fenPrincipale f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QList<QToolBox *> boites = f.findChildren<QToolBox *>();
    // A fixed count, so that a lookup finding nothing cannot pass with an empty loop; it changes
    // when a tool box is added or removed.
    QCOMPARE(boites.size(), 6);
    for (QToolBox *boite : boites) {
        essaisFormulaire::montrer(boite);
        // When this variable names an existing folder, a picture of the window is saved there for
        // each tool box, named after it. Otherwise nothing is written.
        const QString captures = qEnvironmentVariable("VIZU_CAPTURES");
        if (!captures.isEmpty())
            f.grab().save(captures + QStringLiteral("/titres-") + boite->objectName()
                          + QStringLiteral(".png"));
        // Qt gives its page headers this internal name. Looking at direct children only leaves out
        // the headers of a tool box nested in a page.
        for (auto *entete : boite->findChildren<QAbstractButton *>(
                 QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly)) {
            QStyleOptionToolBox option;
            // Copies the header's rectangle, state and font metrics into the option; text and icon
            // are not part of that and are set by hand.
            option.initFrom(entete);
            option.text = entete->text();
            option.icon = entete->icon();
            const QRect contenu =
                entete->style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, entete);
            const int icone =
                entete->style()->pixelMetric(QStyle::PM_SmallIconSize, &option, entete);
            // What is left for the title after the icon and 13 more pixels: a contents width of
            // 230 with a 16 pixel icon leaves 201.
            const int place = contenu.width() - icone - 13;
            // Fixes the width at which the titles are judged, since a wider header would let a
            // title pass that is cut at the normal size.
            QCOMPARE(entete->width(), 260);
            // elidedText returns its input unchanged when it fits, so equality means that no
            // ellipsis is needed. The title is printed on failure to tell which page is concerned.
            QVERIFY2(entete->fontMetrics().elidedText(entete->text(), Qt::ElideRight, place)
                         == entete->text(),
                     qPrintable(entete->text()));
        }
    }
}

ENREGISTRER_TEST(tst_fenPrincipale)
#include "tst_fenPrincipale.moc"
