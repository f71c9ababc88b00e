#ifndef FENPRINCIPALE_H
#define FENPRINCIPALE_H

#include <QMainWindow>
#include <QString>

class GLWidget;
class Ui_fenPrincipale;
class QGridLayout;
class QPaintDevice;
class domenidabeille;
class geodome;
struct parametresDome;
class vouteNidAbeille;
struct parametresVoute;

// The main window: the generated form (one tab per structure, menus), the
// about window and the menu actions of the window itself. Construction and
// menus are in fenPrincipale.cpp; each structure tab has its controller file
// (controleurVoute.cpp ...) holding that structure's refresh, result displays
// and slots, and the document commands are members defined in src/documents.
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

    // Geodesic dome tab (controleurGeodome.cpp): the eight values of the tab
    // to the calculation, the refresh, the displays and the picture grids.
    void transmettreParametresGeodome();
    void actualiserGeodome();
    void afficherResultatsGeodome();
    void remplirGrilleGeodome(QGridLayout *grille, int &nombrePrecedent, int nombre,
                              void (geodome::*dessiner)(QPaintDevice *, int) const);

    void creerFenetreAPropos();
    void appliquerCouleursDistinctes();

    Ui_fenPrincipale *ui;
    GLWidget *vueVoute;
    GLWidget *vueVouteChevronGauche;
    GLWidget *vueVouteChevronDroite;
    GLWidget *vueVouteChevronTronque;
    GLWidget *vueDome;
    GLWidget *vueDomeChevron;
    GLWidget *vueGeodome;
    vouteNidAbeille *calculVoute;
    domenidabeille *calculDome;
    geodome *calculGeodome;
    // Cells of the face and vertex picture grids filled by their last fill;
    // -1 before the first.
    int nbImagesFaces;
    int nbImagesSommets;
    QWidget *fenetreAPropos;
    bool couleursDistinctes;
    QString nomFichier;
};

#endif
