#ifndef FENPRINCIPALE_H
#define FENPRINCIPALE_H

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QVector>

#include "projet.h"

class GLWidget;
class QImage;
class QLabel;
class QTabWidget;
class Ui_fenPrincipale;
class QGridLayout;
class QPaintDevice;
class domenidabeille;
class toileHeliyourte;
class heliyourte;
struct parametresHeliyourte;
struct parametresDome;
class geodome;
class vouteNidAbeille;
struct parametresVoute;
class zome;
struct parametresZome;

// The main window: the generated form (one tab per structure, menus), the
// about window and the menu actions of the window itself. Construction and
// menus are in fenPrincipale.cpp; each structure tab has its controller file
// (controleurVoute.cpp ...) holding that structure's refresh, result displays
// and slots, and the document commands are in commandesDocuments.cpp, which
// hands records of the form's values to src/documents.
class fenPrincipale : public QMainWindow
{
    Q_OBJECT

public:
    explicit fenPrincipale(QWidget *parent = nullptr);
    ~fenPrincipale() override;

private slots:
    // The form binds these slots by name: on_<widget>_<signal>(<arguments>)
    // names a widget of the form and gives the signal's argument types.
    // valueChanged of the spin boxes and currentIndexChanged of the combo
    // boxes are overloaded (a number or a QString), so a slot without an
    // argument would match two signals and Qt would warn at every start:
    // write on_x_valueChanged(double) for a QDoubleSpinBox, (int) for a
    // QSpinBox and on_x_currentIndexChanged(int) for a QComboBox.

    // Vault tab (controleurVoute.cpp)
    void on_vnaChoixTypeVoute_currentIndexChanged(int choix);
    void on_vnaAngleBeta_valueChanged(int);
    void on_vnaProfondeurVoute_valueChanged(double);
    void on_vnaHauteurVoute_valueChanged(double);
    void on_vnaPortee_valueChanged(double);
    void on_vnaRayonCourbureVoute_valueChanged(double);
    void on_vnaRangeesVerticales_valueChanged(int);
    void on_vnaEpaisseurChevron_valueChanged(double);
    void on_vnaRetombeeChevron_valueChanged(double);
    void on_vnaEpaisseurFaitiere_valueChanged(double);
    void on_vnaRetombeeFaitiere_valueChanged(double);
    void on_vnaEpaisseurRive_valueChanged(double);
    void on_vnaEpaisseurSabliere_valueChanged(double);
    void on_vnaDecalageNoeud_valueChanged(double);
    void on_vnaDistanceNoeudFaitiere_valueChanged(double);
    void on_vnaDistanceNoeudSabliere_valueChanged(double);
    void on_vnaDistanceNoeudRiveGauche_valueChanged(double);
    void on_vnaSelectionChevronTronque_currentIndexChanged(int choix);

    // Honeycomb dome tab (controleurDome.cpp)
    void on_dnaChoixTypeDome_currentIndexChanged(int choix);
    void on_dnaHauteurDome_valueChanged(double);
    void on_dnaDiametreSol_valueChanged(double);
    void on_dnaDiametreTonoo_valueChanged(double);
    void on_dnaRayonCourbureDome_valueChanged(double);
    void on_dnaNbreLosangesHorizontal_valueChanged(int);
    void on_dnaDiagonaleDernierLosange_valueChanged(double);
    void on_dnaEpaisseurChevron_valueChanged(double);
    void on_dnaRetombeeChevron_valueChanged(double);
    void on_dnaEpaisseurTonoo_valueChanged(double);
    void on_dnaRetombeeTonoo_valueChanged(double);
    void on_dnaEpaisseurSabliere_valueChanged(double);
    void on_dnaDecalageNoeud_valueChanged(double);
    void on_dnaDistanceNoeudTonoo_valueChanged(double);
    void on_dnaSelectionChevron_currentIndexChanged(int choix);
    // Heli-yurt cover pages (controleurToile.cpp)
    void on_hlyToileLargeurLaize_valueChanged(double);
    void on_hlyToileOrientation_valueChanged(int);
    void on_hlyToileDecalage_valueChanged(double);
    void on_hlyToileChoixMorceau_currentIndexChanged(int choix);
    void on_hlyTypeCouture_currentIndexChanged(int choix);
    void on_hlyLargeurCouture_valueChanged(double);

    // Zome tab (controleurZome.cpp)
    void on_zomeChoixMethodeConstructive_currentIndexChanged(int choix);
    void on_zomeNombreOrdre_valueChanged(int);
    void on_zomeNombreForme_valueChanged(double);
    void on_zomeEchelle_valueChanged(double);
    void on_zomeRangees_valueChanged(int);
    void on_zomeEpaisseurChevronMethode1_valueChanged(double);
    void on_zomeRetombeeChevronMethode1_valueChanged(double);
    void on_zomeselectionLosange_currentIndexChanged(int choix);
    // Project files (commandesDocuments.cpp)
    void on_actionOuvrir_triggered();
    void on_actionEnregistrer_triggered();
    void on_actionEnregistrer_sous_triggered();
    void on_actionExporter_en_format_Obj_triggered();
    void on_actionExporter_capture_3D_triggered();
    bool ouvrir(const QString &nom);

    // Geodesic dome tab (controleurGeodome.cpp)
    void on_geoSolideBase_currentIndexChanged(int choix);
    void on_geoFrequenceA_valueChanged(int);
    void on_geoFrequenceB_valueChanged(int);
    void on_geoDiametre_valueChanged(double);
    void on_geoHauteur_valueChanged(double);
    void on_geoAngleRotation_valueChanged(int);
    void on_geoSabliereHorizontale_currentIndexChanged(int choix);
    void on_geoAffichage_currentIndexChanged(int choix);
    void on_ongletsGeodome_currentChanged(int choix);

    // Heli-yurt tab (controleurHeliyourte.cpp)
    void on_hlyDiametreYourte_valueChanged(double);
    void on_hlyEpaisseurCroix_valueChanged(double);
    void on_hlyEpaisseurPerche_valueChanged(double);
    void on_hlyHauteurMur_valueChanged(double);
    void on_hlyNombrePans_valueChanged(int);
    void on_hlyPenteToit_valueChanged(int);
    void on_hlyPercheDepassementHaut_valueChanged(double);
    void on_hlyRetombeeCroix_valueChanged(double);
    void on_hlyRetombeePerches_valueChanged(double);
    void on_hlyRetombeeTonoo_valueChanged(double);
    void on_hlyRetombeeTraverse_valueChanged(double);

    // PDF report (commandesDocuments.cpp)
    void on_actionExporter_resultats_PDF_triggered();

    void on_actionA_propos_triggered();
    void on_actionCouleurs_distinctes_triggered();
    void on_actionQuitter_triggered();

private:
    // Vault tab (controleurVoute.cpp): the seventeen values of the tab, sent
    // to the calculation, the refresh, the two input checks and the displays.
    parametresVoute parametresFormulaireVoute() const;
    void transmettreParametresVoute();
    void actualiserVoute();
    void verifierRayonVoute();
    bool verifierLargeurPlanchesVoute();
    void afficherResultatsVoute();
    void afficherChevronsVoute();
    void afficherChevronTronque(int i);

    // Honeycomb dome tab (controleurDome.cpp): the fourteen values of the
    // tab to the calculation, the refresh, the two input checks and the
    // displays.
    parametresDome parametresDomeDuFormulaire() const;
    void transmettreParametresDome();
    void actualiserDome();
    void verifierDiametresDome(bool solModifie);
    void verifierRayonDome();
    void afficherResultatsDome();
    void afficherChevronDome(int type);
    // Heli-yurt cover pages (controleurToile.cpp): the cover's values with
    // the frame's wall height, slope, diameter and crown to the calculation,
    // the refresh and the plan and piece displays, each drawing shown in the
    // one label its grid cell holds.
    void transmettreParametresToile();
    void actualiserToile();
    void afficherToileGenerale();
    void afficherMorceauToile(int i);

    // Zome tab (controleurZome.cpp): the seven values of the tab to the
    // calculation, the refresh, the order, rows and shape checks and the
    // displays.
    parametresZome parametresZomeDuFormulaire() const;
    void transmettreParametresZome();
    void actualiserZome();
    void verifierOrdreZome();
    void verifierRangeesZome();
    void verifierNombreFormeZome();
    void afficherResultatsZome();
    void afficherLosangeZome(int i);
    // Project files (commandesDocuments.cpp): the form's values to and from
    // their record, the file dialogs, the write, and the checks and refreshes
    // that follow an opening.
    projet::valeursFormulaire valeursFormulaire() const;
    // The values of a file that the form could not take as they were: one
    // line per value, and the structure tabs that hold them.
    struct valeursNonGardees
    {
        QStringList lignes;
        QList<int> onglets;
    };
    valeursNonGardees ecrireValeursFormulaire(const projet::valeursFormulaire &valeurs,
                                              const QVector<projet::feuilleRefusee> &refusees);
    QString demanderFichier(bool enregistrement);
    bool enregistrer(const QString &nom);
    void verifierEtActualiserTout(const QList<int> &sansCorrection);
    // OBJ export and 3D capture (commandesDocuments.cpp): the pages that
    // show a 3D view, the one shown now, and the save dialog.
    struct pageVue3D;
    QVector<pageVue3D> pagesExportObj() const;
    QVector<pageVue3D> pagesCapture() const;
    const pageVue3D *pageCourante(const QVector<pageVue3D> &pages) const;
    QString refusStructure(int structure) const;
    QString rienAMontrer(const pageVue3D &page) const;
    QString demanderNomEcriture(const QString &titre, const QString &nomPropose,
                                const QStringList &filtres);

    // Geodesic dome tab (controleurGeodome.cpp): the eight values of the tab
    // to the calculation, the refresh, the displays and the picture grids.
    void transmettreParametresGeodome();
    void actualiserGeodome();
    void afficherResultatsGeodome();
    void remplirGrilleGeodome(QGridLayout *grille, int &nombrePrecedent, int nombre,
                              void (geodome::*dessiner)(QPaintDevice *, int) const);

    // Heli-yurt tab (controleurHeliyourte.cpp): the eleven values of the
    // tab to the calculation, the refresh of the frame and its eight views,
    // the pan-count and top-overhang checks, the displays; every refresh
    // of the frame ends with the cover's (actualiserToile), which reads it.
    parametresHeliyourte parametresFormulaireHeliyourte() const;
    void transmettreParametresHeliyourte();
    void actualiserHeliyourte();
    void verifierNombrePansHeliyourte();
    void verifierDepassementPerche();
    void afficherResultatsHeliyourte();

    // PDF report (commandesDocuments.cpp): the report of the structure on
    // the current top tab, with the capture of its main view, shown for the
    // capture on its sub-tab's first page.
    void exporterResultatsPdf();
    bool ecrireRapportPdf(QTabWidget *onglets, GLWidget *vue, const QString &titre,
                          const QString &nom, QString &cause);
    QImage capturerVuePrincipale(QTabWidget *onglets, GLWidget *vue);

    void creerFenetreAPropos();
    void appliquerCouleursDistinctes();

    Ui_fenPrincipale *ui;
    GLWidget *vueVoute;
    GLWidget *vueVouteChevronGauche;
    GLWidget *vueVouteChevronDroite;
    GLWidget *vueVouteChevronTronque;
    GLWidget *vueDome;
    GLWidget *vueDomeChevron;
    GLWidget *vueZome;
    GLWidget *vueZomeLosange;
    GLWidget *vueGeodome;
    vouteNidAbeille *calculVoute;
    domenidabeille *calculDome;
    GLWidget *vueHeliyourte;
    GLWidget *vueHeliyourteTraverse;
    GLWidget *vueHeliyourteCroix;
    GLWidget *vueHeliyourtePoteau;
    GLWidget *vueHeliyourteMontantA;
    GLWidget *vueHeliyourteMontantB;
    GLWidget *vueHeliyourteMontantC;
    GLWidget *vueHeliyourtePerche;
    zome *calculZome;
    heliyourte *calculHeliyourte;
    toileHeliyourte *calculToile;
    geodome *calculGeodome;
    QLabel *dessinToileGenerale;
    QLabel *dessinMorceauToile;
    // Cells of the face and vertex picture grids filled by their last fill;
    // -1 before the first.
    int nbImagesFaces;
    int nbImagesSommets;
    QWidget *fenetreAPropos;
    bool couleursDistinctes;
    QString nomFichier;
    // While set, the tabs' input checks change no value: an opened file's
    // values that a box could not take as they were are not followed by
    // corrections of the others.
    bool correctionsSuspendues = false;
};

#endif
