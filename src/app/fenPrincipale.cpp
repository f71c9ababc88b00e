#include "fenPrincipale.h"

#include "GLWidget.h"
#include "curseurOccupe.h"
#include "domenidabeille.h"
#include "gardienSaisie.h"
#include "geodome.h"
#include "heliyourte.h"
#include "rangeeResultats.h"
#include "toileHeliyourte.h"
#include "ui_fenPrincipale.h"
#include "vouteNidAbeille.h"
#include "zome.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QStyleOptionToolBox>
#include <QToolBox>

namespace {

// The width the style leaves a tool-box page title: the contents part of
// the header (the slanted end is kept free) less the icon and its padding.
int placeDuTitre(const QAbstractButton *entete, int largeur)
{
    QStyleOptionToolBox option;
    option.initFrom(entete);
    option.rect.setWidth(largeur);
    option.text = entete->text();
    option.icon = entete->icon();
    const QRect contenu =
        entete->style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, entete);
    return contenu.width() - entete->style()->pixelMetric(QStyle::PM_SmallIconSize, &option, entete)
           - 13;
}

// The tool boxes keep their fixed width; a page title longer than the room
// the header gives it is set in a smaller type until it fits whole, where
// the style would otherwise cut it with an ellipsis.
void titresEntiers(QToolBox *boite)
{
    for (auto *entete : boite->findChildren<QAbstractButton *>(
             QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly)) {
        QFont police = entete->font();
        const int place = placeDuTitre(entete, boite->minimumWidth());
        while (QFontMetrics(police).horizontalAdvance(entete->text()) > place
               && police.pointSizeF() > 6)
            police.setPointSizeF(police.pointSizeF() - 0.5);
        entete->setFont(police);
    }
}

} // namespace

fenPrincipale::fenPrincipale(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_fenPrincipale),
      vueVoute(nullptr),
      vueVouteChevronGauche(nullptr),
      vueVouteChevronDroite(nullptr),
      vueVouteChevronTronque(nullptr),
      vueDome(nullptr),
      vueDomeChevron(nullptr),
      vueZome(nullptr),
      vueZomeLosange(nullptr),
      vueGeodome(nullptr),
      calculVoute(nullptr),
      calculDome(nullptr),
      vueHeliyourte(nullptr),
      vueHeliyourteTraverse(nullptr),
      vueHeliyourteCroix(nullptr),
      vueHeliyourtePoteau(nullptr),
      vueHeliyourteMontantA(nullptr),
      vueHeliyourteMontantB(nullptr),
      vueHeliyourteMontantC(nullptr),
      vueHeliyourtePerche(nullptr),
      calculZome(nullptr),
      calculHeliyourte(nullptr),
      calculToile(nullptr),
      calculGeodome(nullptr),
      dessinToileGenerale(nullptr),
      dessinMorceauToile(nullptr),
      nbImagesFaces(-1),
      nbImagesSommets(-1),
      fenetreAPropos(nullptr),
      couleursDistinctes(false),
      nomFichier(QLatin1String(""))
{
    // The form binds the slots by name at the very end of its set-up, so
    // building it runs no slot.
    ui->setupUi(this);
    // These lists show their longest choice whole: where the parameter
    // panel is too narrow for the list beside its label, the list goes
    // under the label.
    for (QComboBox *liste :
         {ui->vnaChoixTypeVoute, ui->dnaChoixTypeDome, ui->zomeChoixMethodeConstructive}) {
        liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        liste->setMinimumWidth(liste->sizeHint().width());
    }
    for (QGridLayout *rangee :
         {ui->gridLayout, ui->gridLayout_2, ui->gridLayout_3, ui->gridLayout_4, ui->gridLayout_5})
        replierSelonLaLargeur(rangee);
    for (QToolBox *boite : findChildren<QToolBox *>())
        titresEntiers(boite);

    // Every calculation starts from the form's defaults.
    calculVoute = new vouteNidAbeille;
    transmettreParametresVoute();
    calculDome = new domenidabeille;
    transmettreParametresDome();
    calculZome = new zome;
    transmettreParametresZome();
    calculHeliyourte = new heliyourte;
    transmettreParametresHeliyourte();
    calculGeodome = new geodome;
    transmettreParametresGeodome();

    // Each structure's views exist before its displays are filled: filling
    // a piece-type list re-targets its detail view. The detail views have
    // a fixed size; the main view takes the room it is given.
    vueVoute = new GLWidget(calculVoute, 0, nullptr);
    vueVouteChevronGauche = new GLWidget(calculVoute, 1, nullptr);
    vueVouteChevronDroite = new GLWidget(calculVoute, 2, nullptr);
    vueVouteChevronTronque = new GLWidget(calculVoute, 3, nullptr);
    for (GLWidget *vue : {vueVouteChevronGauche, vueVouteChevronDroite, vueVouteChevronTronque})
        vue->setFixedSize(280, 320);
    ui->layout3dvna->addWidget(vueVoute);
    ui->layout3dvnaChevronGauche->addWidget(vueVouteChevronGauche);
    ui->layout3dvnaChevronDroite->addWidget(vueVouteChevronDroite);
    ui->layout3dvnaChevronTronque->addWidget(vueVouteChevronTronque);
    afficherResultatsVoute();

    vueDome = new GLWidget(calculDome, 0, nullptr);
    vueDomeChevron = new GLWidget(calculDome, 1, nullptr);
    vueDomeChevron->setFixedSize(280, 320);
    ui->layout3ddna->addWidget(vueDome);
    ui->layout3ddnaChevron->addWidget(vueDomeChevron);
    afficherResultatsDome();

    vueZome = new GLWidget(calculZome, 0, nullptr);
    vueZomeLosange = new GLWidget(calculZome, 1, nullptr);
    vueZomeLosange->setFixedSize(280, 320);
    ui->layout3dzome->addWidget(vueZome);
    ui->layout3dzomelosange->addWidget(vueZomeLosange);
    afficherResultatsZome();

    vueHeliyourte = new GLWidget(calculHeliyourte, 0, nullptr);
    vueHeliyourteTraverse = new GLWidget(calculHeliyourte, 1, nullptr);
    vueHeliyourteCroix = new GLWidget(calculHeliyourte, 2, nullptr);
    vueHeliyourtePoteau = new GLWidget(calculHeliyourte, 3, nullptr);
    vueHeliyourteMontantA = new GLWidget(calculHeliyourte, 4, nullptr);
    vueHeliyourteMontantB = new GLWidget(calculHeliyourte, 5, nullptr);
    vueHeliyourteMontantC = new GLWidget(calculHeliyourte, 6, nullptr);
    vueHeliyourtePerche = new GLWidget(calculHeliyourte, 7, nullptr);
    for (GLWidget *vue :
         {vueHeliyourteTraverse, vueHeliyourteCroix, vueHeliyourtePoteau, vueHeliyourteMontantA,
          vueHeliyourteMontantB, vueHeliyourteMontantC, vueHeliyourtePerche})
        vue->setFixedSize(280, 320);
    ui->layout3dhly->addWidget(vueHeliyourte);
    ui->layout3dhlyTraverse->addWidget(vueHeliyourteTraverse);
    ui->layout3dhlyCroix->addWidget(vueHeliyourteCroix);
    ui->layout3dhlyPoteauGeneral->addWidget(vueHeliyourtePoteau);
    ui->layout3dhlyPoteauMontantA->addWidget(vueHeliyourteMontantA);
    ui->layout3dhlyPoteauMontantB->addWidget(vueHeliyourteMontantB);
    ui->layout3dhlyPoteauMontantC->addWidget(vueHeliyourteMontantC);
    ui->layout3dhlyPerche->addWidget(vueHeliyourtePerche);
    afficherResultatsHeliyourte();

    // The cover takes the frame's computed crown: it comes right after it.
    calculToile = new toileHeliyourte;
    transmettreParametresToile();
    dessinToileGenerale = new QLabel;
    dessinMorceauToile = new QLabel;
    ui->hlyGrilleToileGeneral->addWidget(dessinToileGenerale, 0, 0);
    ui->hlyToileMorceauGrille->addWidget(dessinMorceauToile, 0, 0);
    actualiserToile();

    vueGeodome = new GLWidget(calculGeodome, 0, nullptr);
    ui->layout3dgeo->addWidget(vueGeodome);
    afficherResultatsGeodome();

    // Built last, once every structure tab is filled.
    creerFenetreAPropos();
    // No typed value is refused or put back without a word.
    new gardienSaisie(this);
}

fenPrincipale::~fenPrincipale()
{
    // The views borrow the calculations: they go first.
    delete vueVoute;
    delete vueVouteChevronGauche;
    delete vueVouteChevronDroite;
    delete vueVouteChevronTronque;
    delete vueDome;
    delete vueDomeChevron;
    delete vueZome;
    delete vueZomeLosange;
    delete vueGeodome;
    delete calculVoute;
    delete calculDome;
    for (GLWidget *vue :
         {vueHeliyourte, vueHeliyourteTraverse, vueHeliyourteCroix, vueHeliyourtePoteau,
          vueHeliyourteMontantA, vueHeliyourteMontantB, vueHeliyourteMontantC, vueHeliyourtePerche})
        delete vue;
    delete calculZome;
    delete calculHeliyourte;
    delete calculToile;
    delete calculGeodome;
    delete fenetreAPropos;
    delete ui;
}

void fenPrincipale::on_actionA_propos_triggered()
{
    fenetreAPropos->show();
}

void fenPrincipale::on_actionCouleurs_distinctes_triggered()
{
    couleursDistinctes = ui->actionCouleurs_distinctes->isChecked();
    appliquerCouleursDistinctes();
}

// Every 3D view of every structure, hidden tabs included, is rebuilt here in
// member order with the current colouring, keeping its selected piece (1000)
// and its camera (no recentring).
void fenPrincipale::appliquerCouleursDistinctes()
{
    const curseurOccupe occupe;
    for (GLWidget *vue :
         {vueVoute, vueVouteChevronGauche, vueVouteChevronDroite, vueVouteChevronTronque, vueDome,
          vueDomeChevron, vueZome, vueZomeLosange, vueHeliyourte, vueHeliyourteTraverse,
          vueHeliyourteCroix, vueHeliyourtePoteau, vueHeliyourteMontantA, vueHeliyourteMontantB,
          vueHeliyourteMontantC, vueHeliyourtePerche, vueGeodome})
        vue->mettreAJour(couleursDistinctes, 1000, 0);
}

void fenPrincipale::on_actionQuitter_triggered()
{
    const QMessageBox::StandardButton reponse = QMessageBox::question(
        this, QObject::tr("Fin"), QObject::tr("Etes-vous sûr(e) de vouloir quitter ?"),
        QMessageBox::Yes | QMessageBox::No);
    if (reponse == QMessageBox::Yes)
        QCoreApplication::quit();
}
