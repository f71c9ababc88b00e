// The document commands of the "Fichier" menu: the project file's Open,
// Save and Save as. The form's values go to a record that src/documents
// writes and reads; an opened file's values come back into the widgets all
// at once, then every tab checks and refreshes once.

#include "fenPrincipale.h"

#include "parametresProgramme.h"
#include "ui_fenPrincipale.h"
#include "versionLogiciel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>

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
// or read changes nothing and says so; false then.
bool fenPrincipale::ouvrir(const QString &nom)
{
    if (nom.isEmpty())
        return false;
    projet::valeursFormulaire valeurs = valeursFormulaire();
    switch (projet::ouvrir(nom, valeurs)) {
    case projet::lecture::illisible:
        QMessageBox::warning(this, QObject::tr("Erreur à l'ouverture de la sauvegarde"),
                             QObject::tr("La sauvegarde n'a pas pu être ouverte") + QStringLiteral("."),
                             QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    case projet::lecture::malFormee:
        QMessageBox::warning(this, QObject::tr("Erreur à la lecture du fichier sauvegarde"),
                             QObject::tr("il y a des erreurs dans le fichier") + QStringLiteral("."),
                             QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    case projet::lecture::lue:
        break;
    }
    ecrireValeursFormulaire(valeurs);
    verifierEtActualiserTout();
    return true;
}

// Writes the form's values to `nom`, atomically; a failure says so.
bool fenPrincipale::enregistrer(const QString &nom)
{
    const projet::enTete tete{versionLogiciel(), QString::fromLatin1(parametresProgramme::adresseSiteAuteurs)};
    if (projet::enregistrer(nom, valeursFormulaire(), tete))
        return true;
    QMessageBox::warning(this, QObject::tr("Erreur à l'enregistrement de la sauvegarde"),
                         QObject::tr("La sauvegarde n'a pas pu être enregistrée") + QStringLiteral("."),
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

// Every value into its widget with the widget's signals blocked, so that no
// tab's check runs on a mix of old and new values; each box clamps and
// rounds its value as typing it would.
void fenPrincipale::ecrireValeursFormulaire(const projet::valeursFormulaire &valeurs)
{
    for (const projet::champ &c : projet::champs()) {
        const QString nom = QString::fromLatin1(c.widget);
        const double v = valeurs.valeur(nom);
        if (auto *liste = findChild<QComboBox *>(nom)) {
            const QSignalBlocker blocage(liste);
            liste->setCurrentIndex(qRound(v));
        } else if (auto *entier = findChild<QSpinBox *>(nom)) {
            const QSignalBlocker blocage(entier);
            entier->setValue(qRound(v));
        } else if (auto *decimal = findChild<QDoubleSpinBox *>(nom)) {
            const QSignalBlocker blocage(decimal);
            decimal->setValue(v);
        }
    }
}

// After an opening, each tab runs its input checks once on the complete set
// of values, then refreshes once. A check's correction runs the corrected
// box's slot, as a user's change would.
void fenPrincipale::verifierEtActualiserTout()
{
    // Vault: the radius check of the irregular vault; the type's slot then
    // applies the type's enable rule and refreshes the tab, with its board
    // width check.
    if (ui->vnaChoixTypeVoute->currentIndex() == 2)
        verifierRayonVoute();
    on_vnaChoixTypeVoute_currentIndexChanged(ui->vnaChoixTypeVoute->currentIndex());

    // Honeycomb dome: the ground wider than the tonoo (the tonoo gives way);
    // the type's slot then applies the type's enable rule, checks the
    // radius and refreshes the tab.
    verifierDiametresDome(false);
    on_dnaChoixTypeDome_currentIndexChanged(ui->dnaChoixTypeDome->currentIndex());

    // Zome: order, rows and shape number, then the method's slot applies
    // its enable rule and refreshes the tab.
    verifierOrdreZome();
    verifierRangeesZome();
    verifierNombreFormeZome();
    on_zomeChoixMethodeConstructive_currentIndexChanged(ui->zomeChoixMethodeConstructive->currentIndex());

    // Heli-yurt frame: the pan count and the overhang, then its refresh;
    // the cover follows from its own values and the frame's.
    verifierNombrePansHeliyourte();
    verifierDepassementPerche();
    actualiserHeliyourte();
    actualiserToile();

    actualiserGeodome();
}
