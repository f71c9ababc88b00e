#ifndef FENPRINCIPALE_H
#define FENPRINCIPALE_H

#include <QMainWindow>
#include <QString>

class GLWidget;
class Ui_fenPrincipale;
class domenidabeille;
class heliyourte;
struct parametresHeliyourte;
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

    // Heli-yurt tab (controleurHeliyourte.cpp): the eleven values of the
    // tab to the calculation, the refresh of the frame and its eight views,
    // the pan-count and top-overhang checks, the displays; the frame's
    // diameter, wall height, pans and slope feed the cover, refreshed by
    // actualiserToile after the frame.
    parametresHeliyourte parametresFormulaireHeliyourte() const;
    void transmettreParametresHeliyourte();
    void actualiserHeliyourte();
    void verifierNombrePansHeliyourte();
    void verifierDepassementPerche();
    void afficherResultatsHeliyourte();
    void actualiserToile();

    void creerFenetreAPropos();
    void appliquerCouleursDistinctes();

    Ui_fenPrincipale *ui;
    GLWidget *vueVoute;
    GLWidget *vueVouteChevronGauche;
    GLWidget *vueVouteChevronDroite;
    GLWidget *vueVouteChevronTronque;
    GLWidget *vueDome;
    GLWidget *vueDomeChevron;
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
    heliyourte *calculHeliyourte;
    QWidget *fenetreAPropos;
    bool couleursDistinctes;
    QString nomFichier;
};

#endif
