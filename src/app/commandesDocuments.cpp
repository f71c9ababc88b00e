// The document commands of the "Fichier" menu: the project file's Open,
// Save and Save as, the OBJ export and the 3D capture. The form's values go to a record that src/documents
// writes and reads; an opened file's values come back into the widgets all
// at once, then every tab checks and refreshes once.

#include "fenPrincipale.h"

#include "GLWidget.h"
#include "exportObj.h"
#include "messagesFichier.h"
#include "rapportPdf.h"
#include "sectionsRapport.h"

#include "casesFormulaire.h"
#include "curseurOccupe.h"
#include "domenidabeille.h"
#include "heliyourte.h"
#include "parametresProgramme.h"
#include "rapport.h"
#include "ui_fenPrincipale.h"
#include "versionLogiciel.h"
#include "vouteNidAbeille.h"
#include "zome.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <iterator>

void fenPrincipale::on_actionOuvrir_triggered()
{
    // A cancelled dialog or a failed opening keeps the current file.
    const QString nom = demanderFichier(false);
    if (!nom.isEmpty() && ouvrir(nom))
        nomFichier = nom;
}

void fenPrincipale::on_actionEnregistrer_triggered()
{
    const QString nom = nomFichier.isEmpty() ? demanderFichier(true) : nomFichier;
    if (!nom.isEmpty() && enregistrer(nom))
        nomFichier = nom;
}

void fenPrincipale::on_actionEnregistrer_sous_triggered()
{
    const QString nom = demanderFichier(true);
    if (!nom.isEmpty() && enregistrer(nom))
        nomFichier = nom;
}

// Reads the project file `nom` into the form. A file that cannot be opened
// or read changes nothing and says so, naming the file and the cause; false
// then. The refreshes that follow show the busy cursor themselves.
bool fenPrincipale::ouvrir(const QString &nom)
{
    if (nom.isEmpty())
        return false;
    projet::valeursFormulaire valeurs = valeursFormulaire();
    QString cause;
    QVector<projet::feuilleRefusee> refusees;
    const projet::lecture lecture = projet::ouvrir(nom, valeurs, &cause, &refusees);
    switch (lecture) {
    case projet::lecture::illisible:
        QMessageBox::warning(this, QObject::tr("Erreur à l'ouverture de la sauvegarde"),
                             messageEchec(QObject::tr("La sauvegarde n'a pas pu être ouverte")
                                              + QStringLiteral(" %1"),
                                          nom, cause),
                             QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    case projet::lecture::malFormee:
        QMessageBox::warning(
            this, QObject::tr("Erreur à la lecture du fichier sauvegarde"),
            messageEchec(QObject::tr("Il y a des erreurs dans le fichier") + QStringLiteral(" %1"),
                         nom, cause),
            QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    case projet::lecture::lue:
        break;
    }
    const valeursNonGardees nonGardees = ecrireValeursFormulaire(valeurs, refusees);
    if (!nonGardees.lignes.isEmpty())
        QMessageBox::warning(
            this, QObject::tr("Valeurs de la sauvegarde non gardées"),
            espacesInsecables(
                QObject::tr("Le fichier %1 contient des valeurs que le formulaire ne peut pas "
                            "prendre telles quelles :")
                    .arg(nomEntreGuillemets(nom))
                + QStringLiteral("\n- ") + nonGardees.lignes.join(QStringLiteral(" ;\n- "))
                + QStringLiteral(".\n")
                + QObject::tr("Les autres valeurs du fichier sont prises telles quelles : sur "
                              "ces onglets, aucune vérification ne les corrige.")),
            QMessageBox::Ok, QMessageBox::NoButton);
    verifierEtActualiserTout(nonGardees.onglets);
    return true;
}

// Writes the form's values to `nom`, atomically; a failure says so.
bool fenPrincipale::enregistrer(const QString &nom)
{
    const projet::enTete tete{versionLogiciel(),
                              QString::fromLatin1(parametresProgramme::adresseSiteAuteurs)};
    bool ecrit = false;
    QString cause;
    {
        const curseurOccupe occupe;
        ecrit = projet::enregistrer(nom, valeursFormulaire(), tete, &cause);
    }
    if (ecrit)
        return true;
    QMessageBox::warning(
        this, QObject::tr("Erreur à l'enregistrement de la sauvegarde"),
        messageEchec(QObject::tr("La sauvegarde %1 n'a pas pu être enregistrée"), nom, cause),
        QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

// The open or save dialog; the chosen file, empty when cancelled. The save
// dialog adds the tsl extension to a name typed without it, so that the
// open dialog's filter shows the file.
QString fenPrincipale::demanderFichier(bool enregistrement)
{
    const QString filtre = QObject::tr("Sauvegarde") + QStringLiteral(" Vizudiradi (*.tsl)");
    QFileDialog dialogue(this,
                         enregistrement ? QObject::tr("Enregistrer sous") + QStringLiteral(" ...")
                                        : QObject::tr("Ouvrir"),
                         QString(), filtre);
    if (enregistrement) {
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setDefaultSuffix(QStringLiteral("tsl"));
        dialogue.selectFile(QStringLiteral("sauv"));
    } else {
        dialogue.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().first();
}

// The 61 values of the form that a project file carries.
projet::valeursFormulaire fenPrincipale::valeursFormulaire() const
{
    projet::valeursFormulaire valeurs;
    for (const projet::champ &c : projet::champs()) {
        const QString nom = QString::fromLatin1(c.widget);
        if (auto *liste = findChild<QComboBox *>(nom))
            valeurs.fixer(nom, liste->currentIndex());
        else if (auto *entier = findChild<QSpinBox *>(nom))
            valeurs.fixer(nom, entier->value());
        else if (auto *decimal = findChild<QDoubleSpinBox *>(nom))
            valeurs.fixer(nom, decimal->value());
    }
    return valeurs;
}

namespace {

// Why the box `boite` holds `gardee` where the file gave `lue`: out of its
// range, or more decimals than it keeps.
QString raisonValeurCase(const QAbstractSpinBox *boite, double lue, double gardee)
{
    const QString valeurs =
        QObject::tr("%1 dans le fichier, %2 dans la case")
            .arg(QString::number(lue, 'g', 12) + boite->property("suffix").toString(),
                 texteValeurCase(boite, gardee));
    const bool dansBornes = lue >= boite->property("minimum").toDouble()
                            && lue <= boite->property("maximum").toDouble();
    return nomCase(boite) + QStringLiteral(" : ") + valeurs
           + (dansBornes
                  ? QObject::tr(", qui garde %1 décimales").arg(boite->property("decimals").toInt())
                  : QObject::tr(", qui va %1").arg(texteBornesCase(boite)));
}

bool egales(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
}

} // namespace

// Every value into its widget with the widget's signals blocked, so that no
// tab's check runs on a mix of old and new values; each box clamps and
// rounds its value as typing it would. Each value that a box or a list
// could not take as the file gave it is said, with the value kept.
fenPrincipale::valeursNonGardees
fenPrincipale::ecrireValeursFormulaire(const projet::valeursFormulaire &valeurs,
                                       const QVector<projet::feuilleRefusee> &refusees)
{
    valeursNonGardees nonGardees;
    const auto noter = [&nonGardees](const QWidget *w, const QString &ligne) {
        nonGardees.lignes << ligne;
        if (!nonGardees.onglets.contains(ongletDeCase(w)))
            nonGardees.onglets << ongletDeCase(w);
    };
    for (const projet::champ &c : projet::champs()) {
        const QString nom = QString::fromLatin1(c.widget);
        const double v = valeurs.valeur(nom);
        if (auto *liste = findChild<QComboBox *>(nom)) {
            const QSignalBlocker blocage(liste);
            liste->setCurrentIndex(qRound(v));
        } else if (auto *entier = findChild<QSpinBox *>(nom)) {
            const QSignalBlocker blocage(entier);
            entier->setValue(qRound(v));
            if (!egales(entier->value(), v))
                noter(entier, raisonValeurCase(entier, v, entier->value()));
        } else if (auto *decimal = findChild<QDoubleSpinBox *>(nom)) {
            const QSignalBlocker blocage(decimal);
            decimal->setValue(v);
            if (!egales(decimal->value(), v))
                noter(decimal, raisonValeurCase(decimal, v, decimal->value()));
        }
    }
    for (const projet::feuilleRefusee &f : refusees) {
        const QWidget *w = findChild<QWidget *>(f.widget);
        if (auto *liste = qobject_cast<const QComboBox *>(w))
            noter(w, QObject::tr("%1 : %2 n'est pas un choix de la liste, qui garde « %3 »")
                         .arg(nomCase(w), nomEntreGuillemets(f.texte), liste->currentText()));
        else if (auto *boite = qobject_cast<const QAbstractSpinBox *>(w))
            noter(w, QObject::tr("%1 : %2 n'est pas un nombre, la case garde %3")
                         .arg(nomCase(w), nomEntreGuillemets(f.texte),
                              texteValeurCase(boite, boite->property("value").toDouble())));
    }
    return nonGardees;
}

// After an opening, each tab runs its input checks once on the complete set
// of values, then refreshes once. A check's correction runs the corrected
// box's slot, as a user's change would. On the tabs in `sansCorrection`,
// where a value of the file could not be taken as it was, no check changes
// another value because of it: they only refresh, and a structure that the
// values do not build says so.
void fenPrincipale::verifierEtActualiserTout(const QList<int> &sansCorrection)
{
    const auto onglet = [&](int structure) {
        correctionsSuspendues = sansCorrection.contains(structure);
    };
    onglet(0);
    // Vault: the radius check of the irregular vault; the type's slot then
    // applies the type's enable rule and refreshes the tab, with its board
    // width check.
    if (ui->vnaChoixTypeVoute->currentIndex() == 2)
        verifierRayonVoute();
    on_vnaChoixTypeVoute_currentIndexChanged(ui->vnaChoixTypeVoute->currentIndex());

    // Honeycomb dome: the ground wider than the tonoo (the tonoo gives way);
    // the type's slot then applies the type's enable rule, checks the
    // radius and refreshes the tab.
    onglet(1);
    verifierDiametresDome(false);
    on_dnaChoixTypeDome_currentIndexChanged(ui->dnaChoixTypeDome->currentIndex());

    // Zome: order, rows and shape number, then the method's slot applies
    // its enable rule and refreshes the tab.
    onglet(2);
    verifierOrdreZome();
    verifierRangeesZome();
    verifierNombreFormeZome();
    on_zomeChoixMethodeConstructive_currentIndexChanged(
        ui->zomeChoixMethodeConstructive->currentIndex());

    // Heli-yurt frame: the pan count and the overhang, then its refresh,
    // which refreshes the cover after it.
    onglet(3);
    verifierNombrePansHeliyourte();
    verifierDepassementPerche();
    actualiserHeliyourte();

    onglet(4);
    actualiserGeodome();
    correctionsSuspendues = false;
}

// A page of the tabs that shows a 3D view which the export or the capture
// takes: the structure tab, its sub-tab, the view and the names it goes by.
struct fenPrincipale::pageVue3D
{
    int structure;
    int sousOnglet;
    GLWidget *vue;
    QString nom;
    QString titre;
};

// The page that the tabs show now, among pages; nullptr when it has none.
const fenPrincipale::pageVue3D *fenPrincipale::pageCourante(const QVector<pageVue3D> &pages) const
{
    const QTabWidget *sousOnglets[] = {ui->ongletsVouteNidAbeille, ui->ongletsDomeNidAbeille,
                                       ui->ongletsZome, ui->ongletsHeliyourte, ui->ongletsGeodome};
    const int structure = ui->ongletsChoixStructure->currentIndex();
    if (structure < 0 || structure >= int(std::size(sousOnglets)))
        return nullptr;
    const int sousOnglet = sousOnglets[structure]->currentIndex();
    for (const pageVue3D &page : pages)
        if (page.structure == structure && page.sousOnglet == sousOnglet && page.vue)
            return &page;
    return nullptr;
}

// The pages whose model the OBJ export writes, with the model's name: a
// piece-type view's name ends with the type's letter or the row's number.
QVector<fenPrincipale::pageVue3D> fenPrincipale::pagesExportObj() const
{
    const auto lettre = [](const QComboBox *liste) {
        return rapport::lettreType(liste->currentIndex());
    };
    QVector<pageVue3D> pages = {
        {0, 0, vueVoute, tr("VouteNidAbeille"), {}},
        {0, 1, vueVouteChevronGauche, tr("VouteNidAbeilleChevron"), {}},
        {0,
         2,
         vueVouteChevronTronque,
         tr("VouteNidAbeilleChevronBord") + lettre(ui->vnaSelectionChevronTronque),
         {}},
        {1, 0, vueDome, tr("DomeNidAbeille"), {}},
        {1,
         1,
         vueDomeChevron,
         tr("DomeNidAbeilleChevronType") + lettre(ui->dnaSelectionChevron),
         {}},
        {2, 0, vueZome, tr("Zome"), {}},
        {3, 0, vueHeliyourte, tr("Heliyourte"), {}},
        {3, 1, vueHeliyourtePerche, tr("HeliyourtePerche"), {}},
        {3, 2, vueHeliyourtePoteau, tr("HeliyourtePoteau"), {}},
        {3, 3, vueHeliyourteCroix, tr("HeliyourteCroix"), {}},
        {3, 4, vueHeliyourteTraverse, tr("HeliyourteTraverse"), {}},
        {4, 0, vueGeodome, tr("Geodome"), {}},
    };
    // The row's frame only exists for the rhombus method.
    if (ui->zomeChoixMethodeConstructive->currentIndex() == 0)
        pages.append(
            {2,
             1,
             vueZomeLosange,
             tr("ZomeLosange") + QString::number(ui->zomeselectionLosange->currentIndex() + 1),
             {}});
    return pages;
}

// The pages whose view the capture saves, with the proposed name and the
// dialog's title.
QVector<fenPrincipale::pageVue3D> fenPrincipale::pagesCapture() const
{
    return {
        {0, 0, vueVoute, tr("generalVouteNidAbeille"),
         tr("Enregistrer capture 3D de la voute en nid d'abeille")},
        {0, 1, vueVouteChevronDroite, tr("chevronDroiteVouteNidAbeille"),
         tr("Enregistrer capture 3D d'un chevron penché à droite")},
        {0, 2, vueVouteChevronTronque, tr("chevronTronqueVouteNidAbeille"),
         tr("Enregistrer capture 3D d'un chevron tronqué")},
        {1, 0, vueDome, tr("generalDomeNidAbeille"),
         tr("Enregistrer capture 3D du dome en nid d'abeille")},
        {1, 1, vueDomeChevron, tr("chevronDomeNidAbeille"),
         tr("Enregistrer capture 3D d'un chevron du dome en nid d'abeille")},
        {2, 0, vueZome, tr("generalZome"), tr("Enregistrer capture 3D du zome")},
        {2, 1, vueZomeLosange, tr("elementZome"),
         tr("Enregistrer capture 3D d'un element de zome")},
        {3, 0, vueHeliyourte, tr("generalHeliyourte"),
         tr("Enregistrer capture 3D de l'héliyourte")},
        {3, 1, vueHeliyourtePerche, tr("percheHeliyourte"),
         tr("Enregistrer capture 3D d'une perche de l'héliyourte")},
        {3, 2, vueHeliyourtePoteau, tr("poteauHeliyourte"),
         tr("Enregistrer capture 3D d'un poteau de l'héliyourte")},
        {3, 3, vueHeliyourteCroix, tr("croixHeliyourte"),
         tr("Enregistrer capture 3D d'une croix de l'héliyourte")},
        {3, 4, vueHeliyourteTraverse, tr("traverseHeliyourte"),
         tr("Enregistrer capture 3D d'une traverse de l'héliyourte")},
        {4, 0, vueGeodome, tr("Geodome"), tr("Enregistrer capture 3D du Geodome")},
    };
}

// Asks for the name of a file to write: a save dialog on the main window
// with its title, proposed name and filters; an empty name when cancelled.
QString fenPrincipale::demanderNomEcriture(const QString &titre, const QString &nomPropose,
                                           const QStringList &filtres)
{
    QFileDialog dialogue(this, titre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setNameFilters(filtres);
    dialogue.selectFile(nomPropose);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().first();
}

// Why structure `structure` (the index of its top tab) cannot be built, in
// French; empty when it is built.
QString fenPrincipale::refusStructure(int structure) const
{
    switch (structure) {
    case 0:
        return calculVoute->geometrieValide() ? QString() : calculVoute->texteErreurGeometrie();
    case 1:
        return calculDome->geometrieValide() ? QString() : calculDome->messageGeometrie();
    case 2:
        return calculZome->geometrieValide() ? QString() : calculZome->messageZome();
    case 3:
        return calculHeliyourte->geometrieValide() ? QString()
                                                   : calculHeliyourte->messageGeometrie();
    default:
        return QString();
    }
}

namespace {

// Whether a view's model holds a vertex: the model's OBJ text is read up to
// its first vertex line only.
bool montreUnePiece(const GLWidget &vue)
{
    bool sommet = false;
    vue.ecrireObj([&sommet](const QString &lignes) {
        sommet = lignes.startsWith(QLatin1String("v ")) || lignes.contains(QLatin1String("\nv "));
        return !sommet;
    });
    return sommet;
}

} // namespace

// Why page shows nothing to export or capture, in French: the refusal of
// its structure, or a view without any piece; empty when it shows one.
QString fenPrincipale::rienAMontrer(const pageVue3D &page) const
{
    const QString refus = refusStructure(page.structure);
    if (!refus.isEmpty())
        return refus;
    if (!montreUnePiece(*page.vue))
        return tr("la vue ne montre aucune pièce.");
    return QString();
}

void fenPrincipale::on_actionExporter_en_format_Obj_triggered()
{
    const QVector<pageVue3D> pages = pagesExportObj();
    const pageVue3D *page = pageCourante(pages);
    if (!page) {
        QMessageBox::warning(
            this, tr("Pas d'export en format Obj 3D possible sur cet onglet"),
            tr("Cette fonction sert juste à exporter les objets 3D en format Wavefront Obj"),
            QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    const QString rien = rienAMontrer(*page);
    if (!rien.isEmpty()) {
        QMessageBox::warning(this, tr("Rien à exporter en format Obj"),
                             espacesInsecables(tr("Aucun fichier n'est écrit, car il n'y a rien "
                                                  "à exporter : ")
                                               + rien),
                             QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    const QString nom = demanderNomEcriture(
        tr("Exporter sous") + QStringLiteral(" ..."), page->nom + QStringLiteral(".obj"),
        {tr("Fichier") + QStringLiteral(" 3D Wavefront (*.obj)")});
    if (nom.isEmpty())
        return;
    const GLWidget *vue = page->vue;
    QString erreur;
    bool ecrit = false;
    {
        const curseurOccupe occupe;
        ecrit = ecrireObjEtMtl(
            nom, page->nom, [vue](const ecrivainLignes &ecrire) { return vue->ecrireObj(ecrire); },
            erreur);
    }
    if (!ecrit)
        QMessageBox::warning(this, tr("Erreur à l'export en format Obj"), erreur, QMessageBox::Ok,
                             QMessageBox::NoButton);
}

void fenPrincipale::on_actionExporter_capture_3D_triggered()
{
    const QVector<pageVue3D> pages = pagesCapture();
    const pageVue3D *page = pageCourante(pages);
    if (!page) {
        if (ui->ongletsChoixStructure->currentIndex() >= 0)
            QMessageBox::warning(
                this, tr("Pas de visualisation 3D sur cet onglet"),
                tr("Cette fonction sert juste à capturer et enregistrer les vues 3D"),
                QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    const QString rien = rienAMontrer(*page);
    if (!rien.isEmpty()) {
        QMessageBox::warning(this, tr("Rien à capturer"),
                             espacesInsecables(tr("Aucune image n'est écrite, car la vue 3D ne "
                                                  "montre rien : ")
                                               + rien),
                             QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // Grabbed before the dialog covers the view.
    const QImage image = page->vue->capturerImage();
    const QString nom = demanderNomEcriture(page->titre, page->nom + QStringLiteral(".jpg"),
                                            {tr("Images") + QStringLiteral(" Jpeg (*.jpg)"),
                                             tr("Images") + QStringLiteral(" Bmp (*.bmp)")});
    if (nom.isEmpty())
        return;
    QString erreur;
    bool ecrit = false;
    {
        const curseurOccupe occupe;
        ecrit = enregistrerCapture(image, nom, erreur);
    }
    if (!ecrit)
        QMessageBox::warning(this, tr("Erreur à l'enregistrement de la capture 3D"), erreur,
                             QMessageBox::Ok, QMessageBox::NoButton);
}

// ---------------------------------------------------------------------------
// PDF report: the structure on the current top tab, its title, the capture
// of its main view and its sections, written to the chosen file. A cancelled
// dialog writes and prints nothing; a failed write says so.

void fenPrincipale::on_actionExporter_resultats_PDF_triggered()
{
    exporterResultatsPdf();
}

void fenPrincipale::exporterResultatsPdf()
{
    struct structureRapport
    {
        QTabWidget *onglets;
        GLWidget *vue;
        QString nomParDefaut;
        QString titre;
    };
    structureRapport s;
    switch (ui->ongletsChoixStructure->currentIndex()) {
    case 0:
        s = {ui->ongletsVouteNidAbeille, vueVoute, tr("VouteNidAbeille"),
             tr("Compte-rendu technique d'une Voute avec la technique Nid d'Abeille")};
        break;
    case 1:
        s = {ui->ongletsDomeNidAbeille, vueDome, tr("DomeNidAbeille"),
             tr("Compte-rendu technique d'un Dôme avec la technique Nid d'Abeille")};
        break;
    case 2:
        s = {ui->ongletsZome, vueZome, tr("Zome"), tr("Compte-rendu technique d'un Zome")};
        break;
    case 3:
        s = {ui->ongletsHeliyourte, vueHeliyourte, tr("Heliyourte"),
             tr("Compte-rendu technique d'une Héliyourte")};
        break;
    case 4:
        s = {ui->ongletsGeodome, vueGeodome, tr("Geodome"),
             tr("Compte-rendu technique d'un Geodome") + QStringLiteral(" ")
                 + sectionsRapport::typeGeodesique(ui->geoSolideBase->currentIndex(),
                                                   ui->geoFrequenceA->value(),
                                                   ui->geoFrequenceB->value())};
        break;
    default:
        return;
    }
    const QString nom = QFileDialog::getSaveFileName(
        this, tr("Enregistrer un fichier"), s.nomParDefaut + QStringLiteral(".pdf"),
        tr("Document") + QStringLiteral(" Pdf (*.pdf)"));
    if (nom.isEmpty())
        return;

    QString cause;
    if (!ecrireRapportPdf(s.onglets, s.vue, s.titre, nom, cause))
        QMessageBox::warning(
            this, tr("Erreur à l'enregistrement du compte-rendu"),
            messageEchec(tr("Le compte-rendu %1 n'a pas pu être enregistré"), nom, cause),
            QMessageBox::Ok, QMessageBox::NoButton);
}

// The report of the structure on the current top tab, with the capture of
// its main view, composed and written to `nom`; false, with the cause in
// French, when writing failed.
bool fenPrincipale::ecrireRapportPdf(QTabWidget *onglets, GLWidget *vue, const QString &titre,
                                     const QString &nom, QString &cause)
{
    const curseurOccupe occupe;
    documentRapport document;
    // A structure that cannot be built shows nothing in its view: its
    // report is its sentence, without a capture.
    const bool construite = refusStructure(ui->ongletsChoixStructure->currentIndex()).isEmpty();
    document.entete(titre, versionLogiciel(),
                    QString::fromLatin1(parametresProgramme::adresseSiteAuteurs),
                    construite ? capturerVuePrincipale(onglets, vue) : QImage());
    switch (ui->ongletsChoixStructure->currentIndex()) {
    case 0:
        sectionsRapport::voute(document, *calculVoute);
        break;
    case 1:
        sectionsRapport::dome(document, *calculDome);
        break;
    case 2:
        sectionsRapport::zomeRapport(document, *calculZome);
        break;
    case 3:
        sectionsRapport::heliyourteEtToile(
            document, *calculHeliyourte, *calculToile, ui->hlyToileLargeurLaize->value(),
            ui->hlyToileOrientation->value(), ui->hlyToileDecalage->value(),
            {QString::fromLatin1(parametresProgramme::adresseConceptHeliyourte),
             QString::fromLatin1(parametresProgramme::adresseGuideCouture)});
        break;
    default:
        sectionsRapport::geodomeRapport(document, *calculGeodome);
        break;
    }
    return document.ecrirePdf(nom, &cause);
}

// The main view, shown on its sub-tab's first page and drawn there once it
// is ready, then the page that was shown before. The wait handles the
// view's showing and painting only, not the user's input, so that no other
// command can run inside this one.
QImage fenPrincipale::capturerVuePrincipale(QTabWidget *onglets, GLWidget *vue)
{
    const int page = onglets->currentIndex();
    onglets->setCurrentIndex(0);
    QElapsedTimer attente;
    attente.start();
    QImage image;
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        image = vue->capturerImage();
    } while (image.isNull() && attente.elapsed() < 2000);
    onglets->setCurrentIndex(page);
    return image;
}
