#!/usr/bin/env python3
"""Writes src/app/fenPrincipale.ui, the Qt Designer form of the main window.

The form is large and made of a few shapes repeated on every structure tab
(visualisation page, parameter tool box, results row, scroll pages, text
areas, rich-text labels, white palette), so it is described here once with
small builders and written out as Designer XML, which uic turns into
Ui_fenPrincipale.

    python3 src/app/outils/genererFormulaire.py

rewrites the .ui file beside this folder; the .ui file is committed.
"""

import os
import xml.etree.ElementTree as ET

MAX = 16777215
PLANCHES = ("là c'est les dimensions des planches dans lesquelles vous allez "
            "tailler les chevrons, mieux vaut travailler avec des dimensions "
            "de scierie standard")
POINTS_W_V = "les points w sont derriere, les points V sont devant"


# ---------------------------------------------------------------- values

def valeur(balise, texte=None, **attributs):
    e = ET.Element(balise, {k: str(v) for k, v in attributs.items()})
    if texte is not None:
        e.text = str(texte)
    return e


def S(texte, traduire=True):
    e = valeur("string")
    if texte:
        e.text = texte
    if not traduire:
        e.set("notr", "true")
    return e


def N(n):
    return valeur("number", n)


def D(x):
    return valeur("double", repr(float(x)))


def B(b):
    return valeur("bool", "true" if b else "false")


def E(nom):
    return valeur("enum", nom)


def ENS(nom):
    return valeur("set", nom)


def TAILLE(l, h):
    e = valeur("size")
    e.append(valeur("width", l))
    e.append(valeur("height", h))
    return e


def RECT(x, y, l, h):
    e = valeur("rect")
    for balise, v in (("x", x), ("y", y), ("width", l), ("height", h)):
        e.append(valeur(balise, v))
    return e


def POLITIQUE(h, v):
    e = valeur("sizepolicy", hsizetype=h, vsizetype=v)
    e.append(valeur("horstretch", 0))
    e.append(valeur("verstretch", 0))
    return e


def IMAGE(chemin):
    return valeur("pixmap", chemin)


def ICONE(chemin):
    e = valeur("iconset")
    e.append(valeur("normaloff", chemin))
    e.text = chemin
    return e


def couleur(r, g, b):
    brosse = valeur("brush", brushstyle="SolidPattern")
    c = valeur("color", alpha=255)
    for balise, v in (("red", r), ("green", g), ("blue", b)):
        c.append(valeur(balise, v))
    brosse.append(c)
    return brosse


def PALETTE_BLANCHE():
    """White background, black texts (grey when disabled)."""
    blanc, noir, gris = (255, 255, 255), (0, 0, 0), (127, 127, 127)

    def groupe(balise, texte):
        g = valeur(balise)
        roles = [("WindowText", texte), ("Button", blanc), ("Light", blanc),
                 ("Midlight", blanc), ("Dark", gris), ("Mid", (170, 170, 170)),
                 ("Text", texte), ("BrightText", blanc), ("ButtonText", texte),
                 ("Base", blanc), ("Window", blanc), ("Shadow", noir),
                 ("AlternateBase", blanc), ("ToolTipBase", (255, 255, 220)),
                 ("ToolTipText", noir)]
        for role, rgb in roles:
            cr = valeur("colorrole", role=role)
            cr.append(couleur(*rgb))
            g.append(cr)
        return g

    p = valeur("palette")
    p.append(groupe("active", noir))
    p.append(groupe("inactive", noir))
    p.append(groupe("disabled", gris))
    return p


# ---------------------------------------------------------------- tree

def prop(nom, v, stdset=None):
    e = ET.Element("property", {"name": nom})
    if stdset is not None:
        e.set("stdset", str(stdset))
    e.append(v)
    return e


def attribut(nom, v):
    e = ET.Element("attribute", {"name": nom})
    e.append(v)
    return e


def widget(classe, nom, *contenu):
    e = ET.Element("widget", {"class": classe, "name": nom})
    for c in contenu:
        if c is not None:
            e.append(c)
    return e


def element(enfant, ligne=None, colonne=None):
    e = ET.Element("item")
    if ligne is not None:
        e.set("row", str(ligne))
        e.set("column", str(colonne))
    e.append(enfant)
    return e


def disposition(classe, nom, proprietes, elements):
    e = ET.Element("layout", {"class": classe, "name": nom})
    for p in proprietes:
        e.append(p)
    for el in elements:
        e.append(el if el.tag == "item" else element(el))
    return e


def marges(gauche=None, haut=None, droite=None, bas=None):
    props = []
    for nom, v in (("leftMargin", gauche), ("topMargin", haut),
                   ("rightMargin", droite), ("bottomMargin", bas)):
        if v is not None:
            props.append(prop(nom, N(v)))
    return props


def props_disposition(sur_widget, contrainte=None, extra=()):
    """Spacing 6; margins 11 when the layout is installed on a widget."""
    props = [prop("spacing", N(6))]
    if contrainte:
        props.append(prop("sizeConstraint", E("QLayout::" + contrainte)))
    if sur_widget:
        props += marges(11, 11, 11, 11)
    props += list(extra)
    return props


def hbox(nom, *elements, sur_widget=False, contrainte=None, extra=()):
    return disposition("QHBoxLayout", nom,
                       props_disposition(sur_widget, contrainte, extra), elements)


def vbox(nom, *elements, sur_widget=False, contrainte=None, extra=()):
    return disposition("QVBoxLayout", nom,
                       props_disposition(sur_widget, contrainte, extra), elements)


def grille(nom, cellules=(), extra=()):
    """A grid of one row; cellules are (column, item)."""
    props = [prop("spacing", N(6))] + list(extra)
    return disposition("QGridLayout", nom, props,
                       [element(c, 0, col) for col, c in cellules])


def formulaire(nom, lignes, croissance=True, espacement_vertical=None,
               espacements=None):
    """A form layout; lignes are (row, label, field)."""
    if espacements:
        props = [prop("horizontalSpacing", N(espacements[0])),
                 prop("verticalSpacing", N(espacements[1]))]
    else:
        props = [prop("spacing", N(6))]
    if croissance:
        props.insert(0, prop("fieldGrowthPolicy",
                             E("QFormLayout::AllNonFixedFieldsGrow")))
    if espacement_vertical is not None:
        props.append(prop("verticalSpacing", N(espacement_vertical)))
    elements = []
    for ligne, etiquette, champ in lignes:
        elements.append(element(etiquette, ligne, 0))
        elements.append(element(champ, ligne, 1))
    return disposition("QFormLayout", nom, props, elements)


_compteurs = {}


def _nom_espaceur(base):
    n = _compteurs.get(base, 0) + 1
    _compteurs[base] = n
    return base if n == 1 else "%s_%d" % (base, n)


def ressort(orientation, largeur, hauteur):
    horizontal = orientation == "h"
    e = ET.Element("spacer", {"name": _nom_espaceur(
        "horizontalSpacer" if horizontal else "verticalSpacer")})
    e.append(prop("orientation", E("Qt::Horizontal" if horizontal else "Qt::Vertical")))
    if horizontal:
        e.append(prop("sizeType", E("QSizePolicy::Expanding")))
    e.append(prop("sizeHint", TAILLE(largeur, hauteur), stdset=0))
    return e


def rh(largeur=40, hauteur=20):
    return ressort("h", largeur, hauteur)


def rv(largeur=20, hauteur=40):
    return ressort("v", largeur, hauteur)


# ---------------------------------------------------------------- widgets

def etiquette(nom, texte, texte_brut=False, bulle=None, aide=None, actif=None):
    return widget("QLabel", nom,
                  prop("enabled", B(actif)) if actif is not None else None,
                  prop("toolTip", S(bulle)) if bulle is not None else None,
                  prop("whatsThis", S(aide)) if aide is not None else None,
                  prop("text", S(texte)),
                  prop("textFormat", E("Qt::PlainText")) if texte_brut else None)


def reel(nom, valeur_initiale, minimum=None, maximum=None, decimales=None,
         pas=None, suffixe=None, bulle=None, aide=None, curseur=None, actif=None):
    return widget("QDoubleSpinBox", nom,
                  prop("enabled", B(actif)) if actif is not None else None,
                  prop("cursor", valeur("cursorShape", curseur)) if curseur else None,
                  prop("toolTip", S(bulle)) if bulle is not None else None,
                  prop("whatsThis", S(aide)) if aide is not None else None,
                  prop("suffix", S(suffixe)) if suffixe is not None else None,
                  prop("decimals", N(decimales)) if decimales is not None else None,
                  prop("minimum", D(minimum)) if minimum is not None else None,
                  prop("maximum", D(maximum)) if maximum is not None else None,
                  prop("singleStep", D(pas)) if pas is not None else None,
                  prop("value", D(valeur_initiale)))


def entier(nom, valeur_initiale, minimum=None, maximum=None, suffixe=None,
           prefixe_vide=False, bulle=None):
    return widget("QSpinBox", nom,
                  prop("toolTip", S(bulle)) if bulle is not None else None,
                  prop("suffix", S(suffixe)) if suffixe is not None else None,
                  prop("prefix", S("")) if prefixe_vide else None,
                  prop("minimum", N(minimum)) if minimum is not None else None,
                  prop("maximum", N(maximum)) if maximum is not None else None,
                  prop("value", N(valeur_initiale)))


def liste(nom, elements=(), index=None, bulle=None, visibles=None,
          taille_min=None, taille_max=None):
    e = widget("QComboBox", nom,
               prop("minimumSize", TAILLE(*taille_min)) if taille_min else None,
               prop("maximumSize", TAILLE(*taille_max)) if taille_max else None,
               prop("toolTip", S(bulle)) if bulle is not None else None,
               prop("currentIndex", N(index)) if index is not None else None,
               prop("maxVisibleItems", N(visibles)) if visibles is not None else None)
    for texte in elements:
        it = ET.Element("item")
        it.append(prop("text", S(texte)))
        e.append(it)
    return e


def ligne_h(nom, epaisseur=None):
    return widget("QFrame", nom,
                  prop("frameShape", E("QFrame::HLine")),
                  prop("frameShadow", E("QFrame::Sunken")),
                  prop("lineWidth", N(epaisseur)) if epaisseur is not None else None)


def ligne_v(nom):
    return widget("QFrame", nom,
                  prop("frameShape", E("QFrame::VLine")),
                  prop("frameShadow", E("QFrame::Sunken")),
                  prop("lineWidth", N(2)))


def texte_riche(nom, echelle=True, selection=True):
    """Rich-text label on the white palette, word-wrapped, links opened."""
    return widget("QLabel", nom,
                  prop("maximumSize", TAILLE(MAX, MAX)),
                  prop("palette", PALETTE_BLANCHE()),
                  prop("autoFillBackground", B(True)),
                  prop("frameShape", E("QFrame::NoFrame")),
                  prop("midLineWidth", N(0)),
                  prop("text", S("TextLabel")),
                  prop("scaledContents", B(echelle)),
                  prop("wordWrap", B(True)),
                  prop("margin", N(7)),
                  prop("openExternalLinks", B(True)),
                  prop("textInteractionFlags", ENS(
                      "Qt::LinksAccessibleByMouse|Qt::TextSelectableByKeyboard"
                      "|Qt::TextSelectableByMouse")) if selection else None)


def image(nom, chemin=None, fixe=None, mini=None, maxi=None, bulle=None,
          centre=True, marge=5):
    """Picture label showing its picture scaled to the label."""
    if fixe:
        mini = maxi = fixe
    return widget("QLabel", nom,
                  prop("minimumSize", TAILLE(*mini)) if mini else None,
                  prop("maximumSize", TAILLE(*maxi)) if maxi else None,
                  prop("toolTip", S(bulle)) if bulle is not None else None,
                  prop("text", S("")),
                  prop("pixmap", IMAGE(chemin)) if chemin else None,
                  prop("scaledContents", B(True)),
                  prop("alignment", ENS("Qt::AlignCenter")) if centre else None,
                  prop("margin", N(marge)) if marge is not None else None)


def piece_dessin(nom, chemin, bulle=None):
    """The 526×145 to 540×150 drawings of a piece."""
    return image(nom, chemin, mini=(526, 145), maxi=(540, 150), bulle=bulle)


def zone_texte(nom, navigateur=False):
    if navigateur:
        return widget("QTextBrowser", nom, prop("openExternalLinks", B(True)))
    return widget("QTextEdit", nom, prop("readOnly", B(True)))


def groupe(nom, titre, disposition_interne, politique=None, actif=None,
           taille_max=None):
    return widget("QGroupBox", nom,
                  prop("enabled", B(actif)) if actif is not None else None,
                  prop("sizePolicy", POLITIQUE(*politique)) if politique else None,
                  prop("maximumSize", TAILLE(*taille_max)) if taille_max else None,
                  prop("title", S(titre)),
                  disposition_interne)


def boite3d(nom):
    """An empty horizontal layout that receives a 3D view."""
    return hbox(nom)


def ligne_centree(nom, contenu, contrainte=None, largeur_ressort=40):
    return hbox(nom, rh(largeur_ressort), *contenu, rh(largeur_ressort),
                contrainte=contrainte)


# ---------------------------------------------------------------- shapes

def page_outils(nom, titre, disposition_page):
    return widget("QWidget", nom,
                  attribut("icon", ICONE(":/images/fleche")),
                  attribut("label", S(titre)),
                  disposition_page)


def boite_outils(nom, pages):
    return widget("QToolBox", nom,
                  prop("minimumSize", TAILLE(260, 400)),
                  prop("maximumSize", TAILLE(260, MAX)),
                  prop("currentIndex", N(0)),
                  prop("tabSpacing", N(6)),
                  *pages)


def page_visualisation(nom, disposition_page, empilement, rangee, colonne3d,
                       boite3d_nom, ligne_vert, colonne_outils, outils,
                       ligne_horiz, grille_nom, resultats):
    """Main view on the left, parameter tool box on the right, results below."""
    cellules = [(i, c) for i, c in enumerate(resultats) if c is not None]
    cellules.append((len(resultats), rh()))
    return widget("QWidget", nom, attribut("title", S("Visualisation")),
        hbox(disposition_page, vbox(empilement,
            hbox(rangee,
                vbox(colonne3d, boite3d(boite3d_nom), rh(40, 0)),
                ligne_v(ligne_vert),
                vbox(colonne_outils, *outils, contrainte="SetMaximumSize",
                     extra=marges(gauche=0))),
            ligne_h(ligne_horiz, 2),
            grille(grille_nom, cellules, extra=marges(haut=5))),
            sur_widget=True))


def page_defilante(nom, titre, disposition_page, zone, contenu, disposition_contenu,
                   elements, blanche=True, politique=False, vertical=False):
    zone_w = widget("QScrollArea", zone,
                    prop("sizePolicy", POLITIQUE("Expanding", "Expanding")) if politique else None,
                    prop("palette", PALETTE_BLANCHE()) if blanche else None,
                    prop("autoFillBackground", B(True)) if blanche else None,
                    prop("widgetResizable", B(True)),
                    widget("QWidget", contenu,
                           vbox(disposition_contenu, *elements, sur_widget=True)))
    fabrique = vbox if vertical else hbox
    return widget("QWidget", nom, attribut("title", S(titre)),
                  fabrique(disposition_page, zone_w, sur_widget=True))


def page_texte(nom, titre, disposition_page, zone, horizontale=False):
    fabrique = hbox if horizontale else vbox
    return widget("QWidget", nom, attribut("title", S(titre)),
                  fabrique(disposition_page, zone, sur_widget=True))


def page_structure(nom, titre, disposition_page, onglets, pages, verticale=False):
    fabrique = vbox if verticale else hbox
    tabs = widget("QTabWidget", onglets,
                  prop("sizePolicy", POLITIQUE("Preferred", "Preferred")),
                  prop("minimumSize", TAILLE(0, 0)),
                  prop("currentIndex", N(0)),
                  *pages)
    return widget("QWidget", nom, attribut("title", S(titre)),
                  fabrique(disposition_page, tabs, sur_widget=True))


def resultats(paires):
    """Caption and value labels of a results row."""
    cellules = []
    for nom_texte, texte, nom_valeur in paires:
        cellules.append(etiquette(nom_texte, texte))
        cellules.append(etiquette(nom_valeur, "TextLabel"))
    return cellules


# ---------------------------------------------------------------- vault

def onglet_voute():
    dimensions = page_outils("page", "Dimensions générales", vbox("verticalLayout_7",
        formulaire("formLayout", [
            (0, etiquette("vnaChoixTypeVoutetexte", "type de voute"),
             liste("vnaChoixTypeVoute", ["régulier avec faîtière",
                                         "régulier sans faîtière", "irrégulier"], index=0)),
            (2, etiquette("vnaProfondeurVoutetexte", "profondeur voute"),
             reel("vnaProfondeurVoute", 10, minimum=0.2, suffixe=" m")),
            (3, etiquette("vnaHauteurVoutetexte", "hauteur"),
             reel("vnaHauteurVoute", 4, suffixe=" m", bulle="hauteur dessus faitiere")),
            (4, etiquette("vnaPorteetexte", "portée"),
             reel("vnaPortee", 8, suffixe=" m",
                  bulle="ecartement exterieur des 2 sablières")),
            (5, etiquette("vnaRayonCourbureVouteTexte", "rayon de courbure", actif=False),
             reel("vnaRayonCourbureVoute", 4, suffixe=" m", actif=False,
                  bulle="Rayon de courbure de la voute si non régulière")),
            (6, etiquette("vnaRangeesVerticalestexte", "nombre de rangées"),
             entier("vnaRangeesVerticales", 8, 1, 30,
                    bulle="nombre de rangées de losanges entiers en vertical")),
            (7, etiquette("vnaAngleBetatexte", "angle losange Beta"),
             entier("vnaAngleBeta", 35, 5, 80, suffixe=" °")),
        ], espacement_vertical=3),
        ligne_centree("horizontalLayout_5",
                      [image("label_13", ":/images/vna/vnaAngleBeta", fixe=(150, 150),
                             centre=False, marge=None)]),
        rv(), sur_widget=True))

    bois = page_outils("page_2", "Bois", hbox("horizontalLayout_30",
        hbox("horizontalLayout_17", vbox("verticalLayout_13",
            groupe("groupBox", "Planches pour les chevrons", hbox("horizontalLayout_12",
                formulaire("formLayout_14", [
                    (0, etiquette("label_27", "épaisseur"),
                     reel("vnaEpaisseurChevron", 4, minimum=0.1, decimales=1,
                          suffixe=" cm", bulle=PLANCHES)),
                    (1, etiquette("label_28", "largeur"),
                     reel("vnaRetombeeChevron", 20, minimum=0.1, maximum=500,
                          decimales=1, suffixe=" cm", bulle=PLANCHES)),
                ], espacement_vertical=3), sur_widget=True)),
            groupe("vnaFaitiereTexte", "Faîtière", hbox("horizontalLayout_14",
                formulaire("formLayout_15", [
                    (0, etiquette("vnaEpaisseurFaitiereTexte", "épaisseur"),
                     reel("vnaEpaisseurFaitiere", 10, minimum=0.1, maximum=1000,
                          decimales=1, suffixe=" cm")),
                    (1, etiquette("vnaRetombeeFaitiereTexte", "retombée"),
                     reel("vnaRetombeeFaitiere", 20, minimum=0.1, decimales=1,
                          suffixe=" cm")),
                ], espacement_vertical=3), sur_widget=True)),
            groupe("groupBox_3", "Sablières", hbox("horizontalLayout_19",
                formulaire("formLayout_16", [
                    (0, etiquette("label_29", "épaisseur"),
                     reel("vnaEpaisseurSabliere", 4, minimum=0.1, maximum=500,
                          decimales=1, suffixe=" cm")),
                ]), sur_widget=True)),
            groupe("groupBox_4", "Rives", hbox("horizontalLayout_20",
                formulaire("formLayout_17", [
                    (0, etiquette("label_30", "épaisseur"),
                     reel("vnaEpaisseurRive", 10, minimum=0.1, decimales=1,
                          suffixe=" cm")),
                ]), sur_widget=True)),
            rv())), sur_widget=True))

    distances = page_outils("page_3", "Distances et noeuds", vbox("verticalLayout_20",
        formulaire("formLayout_13", [
            (0, etiquette("label_23", "décalage du noeud"),
             reel("vnaDecalageNoeud", 30, decimales=1, suffixe=" cm")),
            (1, etiquette("vnaDistanceNoeudFaitiereTexte", "noeud / faitiere"),
             reel("vnaDistanceNoeudFaitiere", 5, decimales=1, suffixe=" cm")),
            (2, etiquette("label_25", "noeud / sabliere"),
             reel("vnaDistanceNoeudSabliere", 15, decimales=1, suffixe=" cm")),
            (3, etiquette("label_26", "noeud / rive gauche"),
             reel("vnaDistanceNoeudRiveGauche", 5, decimales=1, suffixe=" cm")),
        ], croissance=False, espacement_vertical=3),
        ligne_centree("horizontalLayout_6",
                      [image("label_9", ":/images/vna/vnaDecalage", fixe=(150, 150),
                             centre=False, marge=None)]),
        rv(), sur_widget=True))

    visualisation = page_visualisation(
        "ongletVouteNidAbeilleVisualisation", "horizontalLayout_4", "verticalLayout_2",
        "horizontalLayout_22", "verticalLayout_4", "layout3dvna", "line",
        "verticalLayout", [boite_outils("toolBox", [dimensions, bois, distances])],
        "line_2", "gridLayout", resultats([
            ("vnaVolumeText", "Volume :", "vnaVolume"),
            ("vnaSurfaceAuSolText", "/ Surface au sol :", "vnaSurfaceAuSol"),
            ("vnaSurfaceDeToitText", "/ Surface de toit :", "vnaSurfaceDeToit")]))

    chevrons = page_defilante(
        "ongletVouteNidAbeilleConstruction", "Chevrons", "horizontalLayout_13",
        "scrollArea", "scrollAreaWidgetContents_2", "verticalLayout_5", [
            groupe("groupBox_2", "Données générales communes à tous les chevrons :",
                   vbox("verticalLayout_10", texte_riche("vnaDonneesGeneralesATousChevronsTexte"),
                        sur_widget=True),
                   politique=("Expanding", "MinimumExpanding"), taille_max=(MAX, MAX)),
            ligne_h("line_13"),
            groupe("vna_nombreChevronsDroiteText", "GroupBox", vbox("verticalLayout_12",
                vbox("verticalLayout_14", ligne_centree("horizontalLayout_28", [
                    piece_dessin("label_8", ":/images/vna/vnaDroitdeFace", POINTS_W_V)])),
                ligne_centree("horizontalLayout_29", [
                    boite3d("layout3dvnaChevronDroite"),
                    texte_riche("vnatableChevronDroiteText")], contrainte="SetMinimumSize"),
                sur_widget=True)),
            ligne_h("line_12"),
            groupe("vna_nombreChevronsGaucheText", "GroupBox", vbox("verticalLayout_11",
                vbox("verticalLayout_9", ligne_centree("horizontalLayout_26", [
                    piece_dessin("label_7", ":/images/vna/vnaGauchedeFace", POINTS_W_V)])),
                ligne_centree("horizontalLayout_27", [
                    boite3d("layout3dvnaChevronGauche"),
                    texte_riche("vnatableChevronGaucheText")], contrainte="SetMinimumSize"),
                sur_widget=True)),
            rv()], politique=True)

    tronques = page_defilante(
        "ongletVouteNidAbeilleConstructionTronquee", "Chevrons de bord", "verticalLayout_3",
        "scrollArea_2", "scrollAreaWidgetContents", "verticalLayout_6", [
            groupe("vna_nombreChevronsTronqueText_2",
                   "Affichage du chevron tronqué (type à sélectionner dans la liste)",
                   vbox("verticalLayout_15",
                        liste("vnaSelectionChevronTronque", taille_min=(526, 0),
                              taille_max=(526, MAX)),
                        vbox("verticalLayout_16", ligne_centree("horizontalLayout_31", [
                            piece_dessin("vnaimageChevronTronque", None)])),
                        texte_riche("vnaChevronTronqueTexte"),
                        ligne_centree("horizontalLayout_32", [
                            boite3d("layout3dvnaChevronTronque"),
                            texte_riche("vnatableChevronTronqueText")],
                            contrainte="SetMinimumSize"),
                        rv(), sur_widget=True))], vertical=True)

    return page_structure("ongletVouteNidAbeille", "Voute Nid Abeille", "horizontalLayout_2",
                          "ongletsVouteNidAbeille", [
                              visualisation, chevrons, tronques,
                              page_texte("tab", "Aide à la construction", "verticalLayout_8",
                                         zone_texte("vnaAideConstruction")),
                              page_texte("tab_2", "Débit", "verticalLayout_19",
                                         zone_texte("vnadebittexte"))])


# ---------------------------------------------------------------- honeycomb dome

def onglet_dome():
    dimensions = page_outils("page_4", "Dimensions générales", vbox("verticalLayout_23",
        formulaire("formLayout_2", [
            (0, etiquette("dnaChoixTypeDometexte", "type de dôme"),
             liste("dnaChoixTypeDome", ["sphérique", "non sphérique"], index=1)),
            (2, etiquette("dnaHauteurDometexte", "hauteur"),
             reel("dnaHauteurDome", 5, suffixe=" m",
                  bulle="Distance du sol au dessus du tonoo")),
            (3, etiquette("dnaDiametreSoltexte", "diamètre au sol "),
             reel("dnaDiametreSol", 9, suffixe=" m",
                  bulle="Diamètre au sol à l'extérieur du dôme")),
            (4, etiquette("dnaDiametreTonootexte", "diamètre tonoo"),
             reel("dnaDiametreTonoo", 3, suffixe=" m",
                  bulle="Diamètre extérieur du tonoo (cercle de faîtage) en haut du dôme")),
            (5, etiquette("dnaRayonCourbureDomeTexte", "rayon de courbure", actif=True),
             reel("dnaRayonCourbureDome", 4, suffixe=" m", actif=True,
                  bulle="ecartement entre les 2 sablières")),
            (6, etiquette("dnaNbreLosangesHorizontaltexte", "nombre de losanges"),
             entier("dnaNbreLosangesHorizontal", 31, 1, 50,
                    bulle="nombre de losanges sur le tour du dôme")),
            (7, etiquette("dnaDiagonaleDernierLosangetexte", "diagonale losange",
                          aide="Diagonale Verticale des losanges de la dernière rangée"),
             reel("dnaDiagonaleDernierLosange", 30, minimum=1, maximum=400, decimales=1,
                  suffixe=" cm",
                  bulle="Diagonale verticale du losange le plus proche du tonoo")),
        ], espacement_vertical=3),
        hbox("horizontalLayout_8", rh(), rh()),
        rv(), sur_widget=True))

    bois = page_outils("page_5", "Bois", hbox("horizontalLayout_33",
        hbox("horizontalLayout_18", vbox("verticalLayout_24",
            groupe("groupBox_5", "Chevrons", hbox("horizontalLayout_15",
                formulaire("formLayout_18", [
                    (0, etiquette("label_31", "épaisseur"),
                     reel("dnaEpaisseurChevron", 4, minimum=0.1, decimales=1,
                          suffixe=" cm", bulle=PLANCHES)),
                    (1, etiquette("label_32", "retombée"),
                     reel("dnaRetombeeChevron", 20, minimum=0.1, maximum=500, decimales=1,
                          suffixe=" cm", bulle="retombée commune à tous les chevrons")),
                ], espacement_vertical=3), sur_widget=True)),
            groupe("dnaFaitiereTexte", "Tonoo de faîtage", hbox("horizontalLayout_16",
                formulaire("formLayout_19", [
                    (0, etiquette("dnaEpaisseurFaitiereTexte", "épaisseur"),
                     reel("dnaEpaisseurTonoo", 10, minimum=0.1, maximum=1000, decimales=1,
                          suffixe=" cm")),
                    (1, etiquette("dnaRetombeeFaitiereTexte", "retombée"),
                     reel("dnaRetombeeTonoo", 20, minimum=0.1, decimales=1, suffixe=" cm")),
                ], espacement_vertical=3), sur_widget=True)),
            groupe("groupBox_6", "Sablière", hbox("horizontalLayout_21",
                formulaire("formLayout_20", [
                    (0, etiquette("label_33", "épaisseur"),
                     reel("dnaEpaisseurSabliere", 4, minimum=0.1, maximum=500, decimales=1,
                          suffixe=" cm")),
                ]), sur_widget=True)),
            rv())), sur_widget=True))

    distances = page_outils("page_6", "Distances et noeuds", vbox("verticalLayout_25",
        formulaire("formLayout_22", [
            (0, etiquette("label_24", "décalage du noeud"),
             reel("dnaDecalageNoeud", 6, decimales=1, suffixe=" cm")),
            (1, etiquette("label_35", "noeud / tonoo"),
             reel("dnaDistanceNoeudTonoo", 15, decimales=1, suffixe=" cm")),
        ], espacement_vertical=3),
        ligne_centree("horizontalLayout_9",
                      [image("label_10", ":/images/vna/vnaDecalage", fixe=(150, 150),
                             centre=False, marge=None)]),
        rv(), sur_widget=True))

    visualisation = page_visualisation(
        "ongletDomeNidAbeilleVisualisation", "horizontalLayout_7", "verticalLayout_17",
        "horizontalLayout_23", "verticalLayout_18", "layout3ddna", "line_3",
        "verticalLayout_22", [boite_outils("toolBox_2", [dimensions, bois, distances])],
        "line_4", "gridLayout_2", resultats([
            ("dnaVolumeText", "Volume :", "dnaVolume"),
            ("dnaSurfaceAuSolText", "/ Surface au sol :", "dnaSurfaceAuSol"),
            ("dnaSurfaceDeToitText", "/ Surface de toit :", "dnaSurfaceDeToit")]))

    chevrons = page_defilante(
        "ongletDomeNidAbeilleChevrons", "Chevrons", "verticalLayout_32", "scrollArea_5",
        "scrollAreaWidgetContents_5", "verticalLayout_33", [
            etiquette("label", "Choisir le type de chevron à afficher dans la liste "
                               "déroulante ci-après :"),
            liste("dnaSelectionChevron", visibles=20),
            texte_riche("dnaChevronNumeroTexte"),
            vbox("verticalLayout_35", ligne_centree("horizontalLayout_38", [
                piece_dessin("dnaimageChevron", None)])),
            ligne_centree("horizontalLayout_39", [
                boite3d("layout3ddnaChevron"), texte_riche("dnatableChevronNumeroText")],
                contrainte="SetMinimumSize"),
            rv()], vertical=True)

    return page_structure("ongletDomeNidAbeille", "Dome Nid Abeille", "horizontalLayout_3",
                          "ongletsDomeNidAbeille", [
                              visualisation, chevrons,
                              page_texte("tab_4", "Aide à la construction", "verticalLayout_36",
                                         zone_texte("dnaAideConstruction")),
                              page_texte("tab_5", "Débit", "verticalLayout_37",
                                         zone_texte("dnadebittexte"))])


# ---------------------------------------------------------------- zome

def onglet_zome():
    dimensions = page_outils("page_7", "Dimensions générales", vbox("verticalLayout_29",
        formulaire("formLayout_3", [
            (5, etiquette("zomeChoixMethodeConstructiveText", "méthode construction"),
             liste("zomeChoixMethodeConstructive", ["Losanges", "Simple"], index=1)),
            (6, etiquette("zomeNombreOrdreTexte", "nombre d'ordre <n> ", texte_brut=True),
             entier("zomeNombreOrdre", 13, bulle="nombre de losanges par rangée")),
            (7, etiquette("zomeNombreFormeTexte", "nombre de forme <k>", texte_brut=True),
             reel("zomeNombreForme", 5.1, pas=0.1,
                  bulle="rapport entre les diagonales du premier losange, paramètre qui "
                        "détermine les dimensions du premier losange et donc la forme "
                        "globale du zome")),
            (8, etiquette("zomeEchelleTexte", "échelle <l> ", texte_brut=True),
             reel("zomeEchelle", 0.3, pas=0.1, suffixe=" m",
                  bulle="longueur de la petite diagonale, unite dimensionnelle")),
            (9, etiquette("zomeRangeesTexte", "rangées <r>", texte_brut=True),
             entier("zomeRangees", 9, 2, 50,
                    bulle="nombre de rangées de losanges jusqu'au sol, si r = n, le zome "
                          "se referme en bas")),
        ], espacement_vertical=3),
        hbox("horizontalLayout_11", rh(), rh()),
        rv(), sur_widget=True))

    losanges = page_outils("page_8", "Méthode construction  : Losanges",
        hbox("horizontalLayout_34", hbox("horizontalLayout_25", vbox("verticalLayout_30",
            groupe("zomeGroupeChevronsMethode1", "Planches disponibles",
                   hbox("horizontalLayout_35", formulaire("formLayout_21", [
                       (0, etiquette("label_34", "épaisseur"),
                        reel("zomeEpaisseurChevronMethode1", 4, minimum=0.1, decimales=1,
                             suffixe=" cm", bulle=PLANCHES)),
                       (1, etiquette("label_36", "retombée"),
                        reel("zomeRetombeeChevronMethode1", 20, minimum=0.1, maximum=500,
                             decimales=1, suffixe=" cm")),
                   ], espacement_vertical=3), sur_widget=True), actif=False),
            rv())), sur_widget=True))

    cellules = resultats([
        ("zomeVolumeText", "Volume :", "zomeVolume"),
        ("ZomeSurfaceAuSolText", "/ Surface au sol :", "ZomeSurfaceAuSol"),
        ("zomeSurfaceDeToitText", "/ Surface de toit :", "zomeSurfaceDeToit"),
        ("label_4", "/ Hauteur", "zomeHauteur"),
        ("label_3", "/ Diamètre au sol", "zomeDiametreSol")]) + [None]
    visualisation = page_visualisation(
        "ongletZomeVisualisation", "horizontalLayout_10", "verticalLayout_26",
        "horizontalLayout_24", "verticalLayout_27", "layout3dzome", "line_5",
        "verticalLayout_28", [boite_outils("toolBox_3", [dimensions, losanges])],
        "line_6", "gridLayout_3", cellules)

    rangee = page_defilante(
        "ongletZomeLosange", "Rien", "verticalLayout_34", "scrollArea_7",
        "scrollAreaWidgetContents_7", "verticalLayout_39", [
            etiquette("zomeselectionLosangeTexte",
                      "Rien d'intéressant à cette page pour cette méthode de construction, "
                      "veuillez allez à l'onglet suivant"),
            liste("zomeselectionLosange", visibles=20),
            ligne_centree("horizontalLayout_42", [
                boite3d("layout3dzomelosange"),
                image("zomimageLosange", None, fixe=(358, 320), marge=None)],
                contrainte="SetMinimumSize"),
            texte_riche("zomeLosangeTexte"),
            rv()], vertical=True)

    return page_structure("ongletZome", "Zome", "verticalLayout_44", "ongletsZome", [
        visualisation, rangee,
        page_texte("tab_6", "Aide à la construction", "verticalLayout_41",
                   zone_texte("zomeAideConstruction")),
        page_texte("tab_7", "Débit", "verticalLayout_42", zone_texte("zomedebittexte"))],
        verticale=True)


# ---------------------------------------------------------------- heli-yurt

def rangee_image(nom, label):
    return ligne_centree(nom, [label])


def rangee_3d(nom, boite, table=None):
    return ligne_centree(nom, [boite3d(boite)] + ([texte_riche(table, echelle=False)]
                                                 if table else []),
                         contrainte="SetMinimumSize")


def onglet_heliyourte():
    dimensions = page_outils("page_9", "Dimensions générales", vbox("verticalLayout_46",
        formulaire("formLayout_4", [
            (0, etiquette("hlyDiametreYourteTexte", "diamètre yourte"),
             reel("hlyDiametreYourte", 8, minimum=1, maximum=50, suffixe=" m")),
            (2, etiquette("hlyHauteurMurTexte", "hauteur des murs"),
             reel("hlyHauteurMur", 2, minimum=0.5, maximum=10, pas=0.1, suffixe=" m",
                  curseur="CrossCursor")),
            (3, etiquette("hlyNombrePansTexte", "nombre de pans"),
             entier("hlyNombrePans", 16, 3, 50)),
            (4, etiquette("hlyPenteToitTexte", "pente du toit"),
             entier("hlyPenteToit", 30, 5, 80, suffixe=" °", prefixe_vide=True)),
        ], espacement_vertical=3),
        hbox("horizontalLayout_40", rh(), rh()),
        rv(), sur_widget=True))

    bois = page_outils("page_10", "Bois", hbox("horizontalLayout_41",
        hbox("horizontalLayout_43", vbox("verticalLayout_47",
            groupe("groupBox_7", "Perches", hbox("horizontalLayout_44",
                formulaire("formLayout_23", [
                    (0, etiquette("hlyEpaisseurPercheTexte", "épaisseur"),
                     reel("hlyEpaisseurPerche", 3, minimum=1, maximum=30, decimales=1,
                          pas=0.1, suffixe=" cm", bulle=PLANCHES)),
                    (1, etiquette("hlyRetombeePercheTexte", "retombée"),
                     reel("hlyRetombeePerches", 20, minimum=0.1, maximum=500, decimales=1,
                          suffixe=" cm",
                          bulle="Ceci est une dimension approximative, qui sera remplacée "
                                "par la valeur minimale calculée par le programme")),
                    (2, etiquette("hlyPercheDepassementHautTexte", "surplus haut"),
                     reel("hlyPercheDepassementHaut", 10, minimum=3, maximum=40,
                          decimales=1, suffixe=" cm",
                          bulle="De combien de cm dépasse le bout de la perche par rapport "
                                "à son encoche avec la précédente.")),
                ], espacement_vertical=3), sur_widget=True)),
            groupe("groupBox_11", "Faux Tonoo", hbox("horizontalLayout_56",
                formulaire("formLayout_28", [
                    (0, etiquette("hlyRetombeeTonooTexte", "retombée"),
                     reel("hlyRetombeeTonoo", 10, minimum=5, maximum=500, decimales=1,
                          suffixe=" cm", aide="",
                          bulle="Ceci est une valeur virtuelle vu qu'il n'y a pas de tonoo. "
                                "C'est juste pour dimensionner le haut des perches.")),
                ], espacement_vertical=3), sur_widget=True)),
            groupe("vnaFaitiereTexte_2", "Traverses horizontales", hbox("horizontalLayout_45",
                formulaire("formLayout_24", [
                    (0, etiquette("hlyRetombeeTraverseTexte", "retombée"),
                     reel("hlyRetombeeTraverse", 12, minimum=10, maximum=20, decimales=1,
                          suffixe=" cm")),
                ], espacement_vertical=3), sur_widget=True)),
            groupe("groupBox_8", "Planches de la croix", hbox("horizontalLayout_46",
                formulaire("formLayout_25", [
                    (0, etiquette("hlyEpaisseurCroixTexte", "épaisseur"),
                     reel("hlyEpaisseurCroix", 2.4, minimum=1, maximum=4, decimales=1,
                          pas=0.1, suffixe=" cm")),
                    (1, etiquette("hlyRetombeeCroixTexte", "retombée"),
                     reel("hlyRetombeeCroix", 10, minimum=7, maximum=14, decimales=1,
                          suffixe=" cm")),
                ], espacements=(6, 6)), sur_widget=True)),
            rv())), sur_widget=True))

    visualisation = page_visualisation(
        "ongletHeliyourteVisualisation", "horizontalLayout_36", "verticalLayout_31",
        "horizontalLayout_37", "verticalLayout_40", "layout3dhly", "line_7",
        "verticalLayout_45", [boite_outils("toolBox_4", [dimensions, bois])],
        "line_8", "gridLayout_4", resultats([
            ("hlyVolumeText", "Volume :", "hlyVolume"),
            ("hlySurfaceAuSolText", "/ Surface au sol :", "hlySurfaceAuSol"),
            ("hlySurfaceDeToitText", "/ Surface toit :", "hlySurfaceDeToit"),
            ("hlySurfaceDeToitText_3", "/ Surface mur :", "hlySurfaceMur"),
            ("hlySurfaceDeToitText_2", "/ Hauteur tonoo :", "hlyHauteurTonoo"),
            ("hlySurfaceDeToitText_4", "/ Diametre tonoo :", "hlyDiametreTonoo")]))

    perches = page_defilante(
        "ongletHeliyourtePerches", "Perches", "horizontalLayout_49", "scrollArea_3",
        "scrollAreaWidgetContents_3", "verticalLayout_49", [
            hbox("horizontalLayout_67", texte_riche("hlyPercheGeneralText"),
                 contrainte="SetMinimumSize"),
            vbox("verticalLayout_52", rangee_image("horizontalLayout_50",
                 piece_dessin("label_12", ":/images/hly/hlyPerche", POINTS_W_V))),
            rangee_3d("horizontalLayout_51", "layout3dhlyPerche", "hlyPercheTable"),
            rv()], politique=True)

    def section(nom, titre, disposition_section, *rangees):
        return groupe(nom, titre, vbox(disposition_section, *rangees, sur_widget=True),
                      politique=("Preferred", "Preferred"), actif=True)

    poteaux = page_defilante(
        "tab_3", "Poteaux", "horizontalLayout_48", "scrollArea_9",
        "scrollAreaWidgetContents_9", "verticalLayout_53", [
            section("vna_nombreChevronsDroiteText_5", "Les poteaux :", "verticalLayout_64",
                    texte_riche("hlyPoteauxGeneralText"),
                    rangee_3d("horizontalLayout_62", "layout3dhlyPoteauGeneral")),
            ligne_h("line_11"),
            section("vna_nombreChevronsDroiteText_4", "Montants A", "verticalLayout_58",
                    texte_riche("hlyPoteauMontantAText"),
                    vbox("verticalLayout_63", rangee_image("horizontalLayout_54",
                         piece_dessin("label_15", ":/images/hly/hlyMontantA", POINTS_W_V))),
                    rangee_3d("horizontalLayout_58", "layout3dhlyPoteauMontantA",
                              "hlytablePoteauMontantA")),
            ligne_h("line_9"),
            section("vna_nombreChevronsDroiteText_3", "Montant C", "verticalLayout_55",
                    texte_riche("hlyPoteauMontantCtext"),
                    vbox("verticalLayout_56", rangee_image("horizontalLayout_52",
                         piece_dessin("label_14", ":/images/hly/hlyMontantC", POINTS_W_V))),
                    rangee_3d("horizontalLayout_53", "layout3dhlyPoteauMontantC",
                              "hlytablePoteauMontantC")),
            ligne_h("line_10"),
            section("vna_nombreChevronsDroiteText_6", "Montant B", "verticalLayout_68",
                    texte_riche("hlyPoteauMontantBtext", selection=False),
                    rangee_3d("horizontalLayout_65", "layout3dhlyPoteauMontantB")),
        ], politique=True)

    croix = page_defilante(
        "tab_10", "Croix", "horizontalLayout_57", "scrollArea_11",
        "scrollAreaWidgetContents_11", "verticalLayout_57", [
            texte_riche("hlyCroixGeneralTexte"),
            ligne_centree("horizontalLayout_68", [
                piece_dessin("hlyCroixDessin", ":/images/hly/hlyCroix", POINTS_W_V)],
                contrainte="SetMinimumSize"),
            rangee_3d("horizontalLayout_55", "layout3dhlyCroix", "hlyTableCroix"),
            rv()], politique=True)

    traverses = page_defilante(
        "tab_11", "Traverses", "horizontalLayout_60", "scrollArea_12",
        "scrollAreaWidgetContents_12", "verticalLayout_65", [
            texte_riche("hlyTraverseGeneralTexte"),
            ligne_centree("horizontalLayout_71", [
                piece_dessin("hlyTraverseDessin", ":/images/hly/hlyTraverse", "")],
                contrainte="SetMinimumSize"),
            rangee_3d("horizontalLayout_59", "layout3dhlyTraverse", "hlytableTraverseText"),
            rv()], politique=True)

    pages = [visualisation, perches, poteaux, croix, traverses,
             page_texte("tab_8", "Aide à la construction", "verticalLayout_59",
                        zone_texte("hlyAideConstruction", navigateur=True)),
             page_texte("tab_9", "Débit", "verticalLayout_60", zone_texte("hlyDebitTexte"))]
    pages += pages_toile()
    return page_structure("ongletHeliyourte", "Héliyourte", "verticalLayout_62",
                          "ongletsHeliyourte", pages, verticale=True)


def pages_toile():
    parametres = page_outils("page_12", "Dimensions générales", vbox("verticalLayout_69",
        formulaire("formLayout_7", [
            (0, etiquette("hlyToileLargeurLaizeTexte", "largeur laize tissu"),
             reel("hlyToileLargeurLaize", 2.5, minimum=0.1, maximum=50, pas=0.1,
                  suffixe=" m")),
            (1, etiquette("label_2", "orientation"),
             entier("hlyToileOrientation", 0, -89, 89, suffixe=" °")),
            (2, etiquette("label_5", "decalage"),
             reel("hlyToileDecalage", 0, minimum=-3, maximum=3, pas=0.1, suffixe=" m")),
            (3, etiquette("label_11", "type de couture"),
             liste("hlyTypeCouture", ["Rabattue", "Simple"], index=0,
                   bulle="Choix du type de couture entre 2 morceaux pour calcul de la "
                         "marge à laisser à la coupe pour assemblage")),
            (4, etiquette("label_18", "largeur de la couture"),
             reel("hlyLargeurCouture", 1.5, minimum=0, maximum=20, decimales=1, pas=0.1,
                  suffixe=" cm")),
        ], espacement_vertical=3),
        rv(), sur_widget=True))

    plan = widget("QScrollArea", "scrollArea_8",
                  prop("widgetResizable", B(True)),
                  widget("QWidget", "scrollAreaWidgetContents_8",
                         hbox("horizontalLayout_74",
                              ligne_centree("horizontalLayout_66",
                                            [grille("hlyGrilleToileGeneral")]),
                              sur_widget=True)))
    toile = widget("QWidget", "tab_12", attribut("title", S("Toile")),
        vbox("verticalLayout_21",
             hbox("horizontalLayout_47",
                  vbox("verticalLayout_51", rh(40, 0), plan),
                  ligne_v("line_16"),
                  vbox("verticalLayout_67", boite_outils("toolBox_6", [parametres]),
                       contrainte="SetMaximumSize", extra=marges(gauche=0))),
             ligne_h("line_17", 1),
             sur_widget=True))

    detail = page_defilante(
        "tab_15", "Détail toile", "horizontalLayout_72", "scrollArea_6",
        "scrollAreaWidgetContents_6", "verticalLayout_70", [
            etiquette("label_6", "Choisir le morceau de toile à afficher dans la liste "
                                 "déroulante ci-après :"),
            liste("hlyToileChoixMorceau", visibles=20),
            vbox("verticalLayout_71", ligne_centree("horizontalLayout_69",
                                                    [grille("hlyToileMorceauGrille")])),
            ligne_centree("horizontalLayout_70", [texte_riche("hlyToileMorceauTable")],
                          contrainte="SetMinimumSize"),
            rv()])

    explication = page_texte("tab_17", "Explication Toile Générale", "horizontalLayout_73",
                             zone_texte("hlyExplicationToile", navigateur=True),
                             horizontale=True)
    return [toile, detail, explication]


# ---------------------------------------------------------------- geodesic dome

def onglet_geodome():
    affichage = formulaire("formLayout_6", [
        (0, etiquette("geoAffichageTexte", "Affichage"),
         liste("geoAffichage", ["Faces", "Arêtes", "Sommets", "Faces + Arêtes",
                                "Faces + Sommets", "Arêtes + Sommets", "Tout"], index=6)),
    ], espacements=(1, 2))

    dimensions = page_outils("page_11", "Dimensions générales", vbox("verticalLayout_50",
        formulaire("formLayout_5", [
            (0, etiquette("geoSolideBaseTexte", "solide de base"),
             liste("geoSolideBase", ["tetrahedre", "octahedre", "isocahedre"], index=2)),
            (1, etiquette("geoFrequenceATexte", "fréquence a"),
             entier("geoFrequenceA", 3, minimum=2)),
            (3, etiquette("geoFrequenceBtexte", "fréquence b"),
             entier("geoFrequenceB", 0)),
            (4, etiquette("geoDiametreTexte", "diamètre sphère"),
             reel("geoDiametre", 7, minimum=1, maximum=100, suffixe=" m")),
            (6, etiquette("geoHauteurTexte", "hauteur de calcul"),
             reel("geoHauteur", 4.2, minimum=0.5, maximum=150, pas=0.1, suffixe=" m",
                  curseur="CrossCursor")),
            (7, etiquette("geoAngleRotationTexte", "angle rotation"),
             entier("geoAngleRotation", 0, -90, 90, suffixe=" °", prefixe_vide=True)),
            (8, etiquette("geoSabliereHorizontaleTexte", "sablière horizontale"),
             liste("geoSabliereHorizontale", ["non", "oui"], index=0)),
        ], espacement_vertical=3),
        hbox("horizontalLayout_64", rh(), rh()),
        rv(), sur_widget=True))

    visualisation = page_visualisation(
        "ongletGeodomeVisualisation", "horizontalLayout_61", "verticalLayout_38",
        "horizontalLayout_63", "verticalLayout_43", "layout3dgeo", "line_14",
        "verticalLayout_48", [affichage, ligne_h("line_19", 1),
                              boite_outils("toolBox_5", [dimensions])],
        "line_15", "gridLayout_5", resultats([
            ("geoVolumeText", "Volume :", "geoVolume"),
            ("geoSurfaceAuSolText", "/ Surface au sol :", "geoSurfaceAuSol"),
            ("geoSurfaceDeToitText", "/ Surface toit :", "geoSurfaceDeToit"),
            ("geoHauteurReelleText", "/ Hauteur réelle :", "geoHauteurReelle"),
            ("geoDiametreSoleText", "/ Diamètre au sol :", "geoDiametreSol")]))

    faces = page_defilante(
        "ongletVouteNidAbeilleConstruction_3", "Faces", "horizontalLayout_76", "scrollArea_4",
        "scrollAreaWidgetContents_4", "verticalLayout_54", [
            hbox("horizontalLayout_77", texte_riche("geoFacesText"),
                 contrainte="SetMinimumSize"),
            vbox("verticalLayout_61", ligne_centree("horizontalLayout_78", [
                image("label_16", ":/images/geo/geoFace", fixe=(428, 325),
                      bulle=POINTS_W_V)])),
            ligne_centree("horizontalLayout_79", [texte_riche("geoFacesTable", echelle=False)],
                          contrainte="SetMinimumSize", largeur_ressort=0),
            grille("geoFaceGrille"),
            rv()], politique=True)

    aretes = page_defilante(
        "tab_13", "Arêtes", "horizontalLayout_80", "scrollArea_10",
        "scrollAreaWidgetContents_10", "verticalLayout_66", [
            texte_riche("geoMontantText"),
            ligne_centree("horizontalLayout_82", [
                image("label_17", ":/images/geo/geoArete", fixe=(461, 119),
                      bulle=POINTS_W_V)]),
            ligne_centree("horizontalLayout_83", [texte_riche("geoMontantTable", echelle=False)],
                          contrainte="SetMinimumSize"),
            rv(20, 0)], politique=True)

    sommets = page_defilante(
        "tab_14", "Sommets", "horizontalLayout_87", "scrollArea_13",
        "scrollAreaWidgetContents_13", "verticalLayout_74", [
            texte_riche("geoSommetTexte"),
            hbox("horizontalLayout_88", contrainte="SetMinimumSize"),
            ligne_centree("horizontalLayout_89", [texte_riche("geoSommetTable", echelle=False)],
                          contrainte="SetMinimumSize"),
            grille("geoSommetsGrilleImages"),
            rv()], politique=True)

    return page_structure("ongletGeodome", "GéoDome", "horizontalLayout_93", "ongletsGeodome", [
        visualisation, faces, aretes, sommets,
        page_texte("tab_16", "Aide à la construction", "verticalLayout_76",
                   zone_texte("geoAideConstruction", navigateur=True))])


# ---------------------------------------------------------------- frame

ACTIONS = [
    ("actionA_propos", "A propos"),
    ("actionCouleurs_distinctes", "Couleurs distinctes"),
    ("actionExporter_resultats_PDF", "exporter résultats PDF"),
    ("actionExporter_capture_3D", "exporter capture 3D"),
    ("actionOuvrir", "Ouvrir"),
    ("actionEnregistrer", "Enregistrer"),
    ("actionEnregistrer_sous", "Enregistrer sous"),
    ("actionQuitter", "Quitter"),
    ("actionExporter_en_format_Obj", "exporter en format Obj"),
]


def menu(nom, titre, actions):
    e = widget("QMenu", nom, prop("title", S(titre)))
    for a in actions:
        if a is None:
            e.append(ET.Element("addaction", {"name": "separator"}))
        else:
            e.append(ET.Element("addaction", {"name": a}))
    return e


def formulaire_complet():
    racine = ET.Element("ui", {"version": "4.0"})
    ET.SubElement(racine, "class").text = "fenPrincipale"
    fenetre = widget("QMainWindow", "fenPrincipale",
                     prop("geometry", RECT(0, 0, 1177, 698)),
                     prop("windowTitle", S("Vizudiradi")))
    onglets = widget("QTabWidget", "ongletsChoixStructure",
                     prop("enabled", B(True)),
                     prop("styleSheet", S("", traduire=False)),
                     prop("tabPosition", E("QTabWidget::West")),
                     prop("currentIndex", N(4)),
                     onglet_voute(), onglet_dome(), onglet_zome(), onglet_heliyourte(),
                     onglet_geodome())
    fenetre.append(widget("QWidget", "centralWidget",
                          hbox("horizontalLayout", onglets, sur_widget=True)))
    barre = widget("QMenuBar", "menuBar", prop("geometry", RECT(0, 0, 1177, 21)),
                   menu("menuA_propos", "Aide", ["actionA_propos"]),
                   menu("menuOptions", "Options", ["actionCouleurs_distinctes"]),
                   menu("menuFichier", "Fichier", [
                       "actionExporter_resultats_PDF", "actionExporter_capture_3D",
                       "actionExporter_en_format_Obj", None, "actionOuvrir",
                       "actionEnregistrer", "actionEnregistrer_sous", None,
                       "actionQuitter"]))
    for nom in ("menuFichier", "menuOptions", "menuA_propos"):
        barre.append(ET.Element("addaction", {"name": nom}))
    fenetre.append(barre)
    for nom, texte in ACTIONS:
        action = ET.Element("action", {"name": nom})
        if nom == "actionCouleurs_distinctes":
            action.append(prop("checkable", B(True)))
        action.append(prop("text", S(texte)))
        fenetre.append(action)
    racine.append(fenetre)
    ET.SubElement(racine, "resources")
    ET.SubElement(racine, "connections")
    return racine


def main():
    racine = formulaire_complet()
    ET.indent(racine, space=" ")
    chemin = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                          "fenPrincipale.ui")
    with open(os.path.normpath(chemin), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(ET.tostring(racine, encoding="unicode"))
        f.write("\n")


if __name__ == "__main__":
    main()
