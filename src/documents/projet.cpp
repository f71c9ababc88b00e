#include "projet.h"

#include "messagesFichier.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace projet {

namespace {

const genreValeur L = genreValeur::liste;
const genreValeur E = genreValeur::entier;
const genreValeur D = genreValeur::decimal;

const char *const racine = "structure";

// The path of a value's parent and its own name, joined by '/'.
QString chemin(const champ &c)
{
    QString s = QString::fromLatin1(c.structure) + QLatin1Char('/') + QLatin1String(c.section);
    if (*c.sousSection)
        s += QLatin1Char('/') + QLatin1String(c.sousSection);
    return s + QLatin1Char('/') + QLatin1String(c.feuille);
}

QString texte(const champ &c, double v)
{
    if (c.genre != genreValeur::decimal)
        return QString::number(qRound(v));
    // No "-0.00" for a value rounded to zero.
    const double arrondi = v == 0 ? 0.0 : v;
    return QString::number(arrondi, 'f', c.decimales);
}

// The element of `nom` under `parent`, made on first use.
QDomElement sousElement(QDomDocument &document, QDomElement &parent, const QString &nom)
{
    QDomElement dernier = parent.lastChildElement();
    if (!dernier.isNull() && dernier.tagName() == nom)
        return dernier;
    QDomElement e = document.createElement(nom);
    parent.appendChild(e);
    return e;
}

// A leaf's text as a value of its kind; false when it is not one.
bool convertir(const champ &c, const QString &texteFeuille, double *v)
{
    const QString t = texteFeuille.trimmed();
    bool ok = false;
    if (c.genre == genreValeur::decimal) {
        const double d = t.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return false;
        *v = d;
        return true;
    }
    const int i = t.toInt(&ok, 10);
    if (!ok || (c.genre == genreValeur::liste && (i < 0 || i >= c.taille)))
        return false;
    *v = i;
    return true;
}

// The values by the path of their element, and every path that leads to
// one, built once.
struct index
{
    QHash<QString, QVector<const champ *>> feuilles;
    QSet<QString> sections;
};

const index &indexChemins()
{
    static const index i = [] {
        index n;
        for (const champ &c : champs()) {
            const QString p = chemin(c);
            n.feuilles[p] << &c;
            for (int fin = p.lastIndexOf(QLatin1Char('/')); fin > 0;
                 fin = p.lastIndexOf(QLatin1Char('/'), fin - 1))
                n.sections.insert(p.left(fin));
        }
        return n;
    }();
    return i;
}

// Walks the elements under `parent` whose paths lead to values, skipping
// comments and unknown elements. A path that several values share (the
// geodesic dome's two solideBase) gives its k-th occurrence under one
// parent to its k-th value, every later one to its last value.
void parcourir(const QDomElement &parent, const QString &cheminParent, valeursFormulaire &valeurs,
               QVector<feuilleRefusee> &refusees)
{
    const index &i = indexChemins();
    QHash<QString, int> occurrences;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString c =
            cheminParent.isEmpty() ? e.tagName() : cheminParent + QLatin1Char('/') + e.tagName();
        const auto feuilles = i.feuilles.constFind(c);
        if (feuilles != i.feuilles.constEnd()) {
            const int k = occurrences[c]++;
            const champ *ch = feuilles->at(std::min(k, int(feuilles->size()) - 1));
            double v = 0;
            if (convertir(*ch, e.text(), &v))
                valeurs.fixer(QString::fromLatin1(ch->widget), v);
            else
                refusees.append({QString::fromLatin1(ch->widget), e.text().trimmed()});
        } else if (i.sections.contains(c)) {
            parcourir(e, c, valeurs, refusees);
        }
    }
}

QString causeTropGrand()
{
    return QObject::tr("le fichier est trop grand pour une sauvegarde (plus de %1 Ko)")
        .arg(tailleMaximale / 1024);
}

// Why a text that the DOM reader refused is not a document: cut off (the
// XML stops before its elements close) or not XML at all, with the line
// where reading stopped.
QString causeXmlInvalide(const QByteArray &contenu, int ligneErreur)
{
    QXmlStreamReader lecteur(contenu);
    while (!lecteur.atEnd())
        lecteur.readNext();
    if (lecteur.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return QObject::tr("le fichier est tronqué : il s'arrête à la ligne %1")
            .arg(lecteur.lineNumber());
    const qint64 ligne = lecteur.hasError() ? lecteur.lineNumber() : ligneErreur;
    return QObject::tr("ce n'est pas un document XML (erreur à la ligne %1)").arg(ligne);
}

// Whether `texte` holds `motif` at `i`.
bool tient(const QByteArray &texte, int i, const char *motif)
{
    const int n = int(qstrlen(motif));
    return i + n <= texte.size() && qstrncmp(texte.constData() + i, motif, uint(n)) == 0;
}

// Where `texte` holds `motif` from `debut` on: the index just past it, or
// the text's end when it does not.
int apres(const QByteArray &texte, int debut, const char *motif)
{
    const int i = texte.indexOf(motif, debut);
    return i < 0 ? texte.size() : i + int(qstrlen(motif));
}

// The end of a quoted value opened at `debut`: just past its closing quote,
// or the text's end.
int apresGuillemet(const QByteArray &texte, int debut)
{
    const int i = texte.indexOf(texte.at(debut), debut + 1);
    return i < 0 ? texte.size() : i + 1;
}

// The end of a declaration (<!DOCTYPE ...>, <!ENTITY ...>) opened at
// `debut`: its brackets, quoted values, comments and instructions passed.
int apresDeclaration(const QByteArray &texte, int debut)
{
    int crochets = 0;
    for (int i = debut + 2; i < texte.size();) {
        const char c = texte.at(i);
        if (c == '"' || c == '\'')
            i = apresGuillemet(texte, i);
        else if (tient(texte, i, "<!--"))
            i = apres(texte, i + 4, "-->");
        else if (tient(texte, i, "<?"))
            i = apres(texte, i + 2, "?>");
        else if (c == '>' && crochets <= 0)
            return i + 1;
        else {
            crochets += c == '[' ? 1 : c == ']' ? -1 : 0;
            ++i;
        }
    }
    return texte.size();
}

// The line where the elements written in `texte` first nest deeper than
// profondeurMaximale, 0 where they never do. The DOM reads, copies and
// frees its tree by recursion, one call per level: some ten thousand
// levels would end the program. So the nesting is counted from the bytes
// alone, before any DOM is built and whatever the text's faults, and
// counted high rather than low: every start tag that is not closed at once
// goes one level down, every end tag one up; comments, character data,
// instructions, declarations and quoted attribute values hold no element.
// The elements of entities need no count: the DOM refuses any entity that
// expands to more than a few thousand characters.
int ligneTropImbriquee(const QByteArray &texte)
{
    int profondeur = 0;
    for (int i = texte.indexOf('<'); i >= 0 && i < texte.size(); i = texte.indexOf('<', i)) {
        if (tient(texte, i, "<!--")) {
            i = apres(texte, i + 4, "-->");
        } else if (tient(texte, i, "<![CDATA[")) {
            i = apres(texte, i + 9, "]]>");
        } else if (tient(texte, i, "<?")) {
            i = apres(texte, i + 2, "?>");
        } else if (tient(texte, i, "<!")) {
            i = apresDeclaration(texte, i);
        } else if (tient(texte, i, "</")) {
            // The DOM stops at an end tag that closes nothing.
            profondeur = std::max(0, profondeur - 1);
            i = apres(texte, i + 2, ">");
        } else {
            const int balise = i;
            for (++i; i < texte.size() && texte.at(i) != '>';)
                i = texte.at(i) == '"' || texte.at(i) == '\'' ? apresGuillemet(texte, i) : i + 1;
            const bool fermee = i < texte.size() && texte.at(i - 1) == '/';
            i = std::min(i + 1, int(texte.size()));
            if (!fermee && ++profondeur > profondeurMaximale)
                return 1 + int(std::count(texte.constBegin(), texte.constBegin() + balise, '\n'));
        }
    }
    return 0;
}

} // namespace

const QVector<champ> &champs()
{
    static const QVector<champ> tous = {
        {"VouteNidAbeille", "general", "", "type", "vnaChoixTypeVoute", L, 0, 3},
        {"VouteNidAbeille", "general", "", "profondeur", "vnaProfondeurVoute", D, 2, 0},
        {"VouteNidAbeille", "general", "", "hauteur", "vnaHauteurVoute", D, 2, 0},
        {"VouteNidAbeille", "general", "", "portee", "vnaPortee", D, 2, 0},
        {"VouteNidAbeille", "general", "", "rayon", "vnaRayonCourbureVoute", D, 2, 0},
        {"VouteNidAbeille", "general", "", "rangees", "vnaRangeesVerticales", E, 0, 0},
        {"VouteNidAbeille", "general", "", "angleBeta", "vnaAngleBeta", E, 0, 0},
        {"VouteNidAbeille", "bois", "chevrons", "epaisseur", "vnaEpaisseurChevron", D, 1, 0},
        {"VouteNidAbeille", "bois", "chevrons", "largeur", "vnaRetombeeChevron", D, 1, 0},
        {"VouteNidAbeille", "bois", "faitiere", "epaisseur", "vnaEpaisseurFaitiere", D, 1, 0},
        {"VouteNidAbeille", "bois", "faitiere", "retombee", "vnaRetombeeFaitiere", D, 1, 0},
        {"VouteNidAbeille", "bois", "sabliere", "epaisseur", "vnaEpaisseurSabliere", D, 1, 0},
        {"VouteNidAbeille", "bois", "rives", "epaisseur", "vnaEpaisseurRive", D, 1, 0},
        {"VouteNidAbeille", "distances", "", "decalage", "vnaDecalageNoeud", D, 1, 0},
        {"VouteNidAbeille", "distances", "", "noeudFaitiere", "vnaDistanceNoeudFaitiere", D, 1, 0},
        {"VouteNidAbeille", "distances", "", "noeudSabliere", "vnaDistanceNoeudSabliere", D, 1, 0},
        {"VouteNidAbeille", "distances", "", "noeudRiveGauche", "vnaDistanceNoeudRiveGauche", D, 1,
         0},

        {"DomeNidAbeille", "general", "", "type", "dnaChoixTypeDome", L, 0, 2},
        {"DomeNidAbeille", "general", "", "hauteur", "dnaHauteurDome", D, 2, 0},
        {"DomeNidAbeille", "general", "", "diametreSol", "dnaDiametreSol", D, 2, 0},
        {"DomeNidAbeille", "general", "", "diametreTonoo", "dnaDiametreTonoo", D, 2, 0},
        {"DomeNidAbeille", "general", "", "rayon", "dnaRayonCourbureDome", D, 2, 0},
        {"DomeNidAbeille", "general", "", "nbLosanges", "dnaNbreLosangesHorizontal", E, 0, 0},
        // Written with 2 decimals although its box shows 1.
        {"DomeNidAbeille", "general", "", "diagonale", "dnaDiagonaleDernierLosange", D, 2, 0},
        {"DomeNidAbeille", "bois", "chevrons", "epaisseur", "dnaEpaisseurChevron", D, 1, 0},
        {"DomeNidAbeille", "bois", "chevrons", "retombee", "dnaRetombeeChevron", D, 1, 0},
        {"DomeNidAbeille", "bois", "tonoo", "epaisseur", "dnaEpaisseurTonoo", D, 1, 0},
        {"DomeNidAbeille", "bois", "tonoo", "retombee", "dnaRetombeeTonoo", D, 1, 0},
        {"DomeNidAbeille", "bois", "sabliere", "epaisseur", "dnaEpaisseurSabliere", D, 1, 0},
        {"DomeNidAbeille", "distances", "", "decalage", "dnaDecalageNoeud", D, 1, 0},
        {"DomeNidAbeille", "distances", "", "noeudTonoo", "dnaDistanceNoeudTonoo", D, 1, 0},

        {"Zome", "general", "", "methode", "zomeChoixMethodeConstructive", L, 0, 2},
        {"Zome", "general", "", "nombreOrdre", "zomeNombreOrdre", E, 0, 0},
        {"Zome", "general", "", "nombreForme", "zomeNombreForme", D, 2, 0},
        {"Zome", "general", "", "echelle", "zomeEchelle", D, 2, 0},
        {"Zome", "general", "", "rangees", "zomeRangees", E, 0, 0},
        {"Zome", "bois", "methode1", "epaisseur", "zomeEpaisseurChevronMethode1", D, 1, 0},
        {"Zome", "bois", "methode1", "retombee", "zomeRetombeeChevronMethode1", D, 1, 0},

        {"Heliyourte", "general", "", "diametre", "hlyDiametreYourte", D, 2, 0},
        {"Heliyourte", "general", "", "hauteurMur", "hlyHauteurMur", D, 2, 0},
        {"Heliyourte", "general", "", "nombrePans", "hlyNombrePans", E, 0, 0},
        {"Heliyourte", "general", "", "penteToit", "hlyPenteToit", E, 0, 0},
        {"Heliyourte", "bois", "perches", "epaisseur", "hlyEpaisseurPerche", D, 1, 0},
        {"Heliyourte", "bois", "perches", "retombee", "hlyRetombeePerches", D, 1, 0},
        {"Heliyourte", "bois", "perches", "surplusHaut", "hlyPercheDepassementHaut", D, 1, 0},
        {"Heliyourte", "bois", "tonoo", "retombee", "hlyRetombeeTonoo", D, 1, 0},
        {"Heliyourte", "bois", "traverse", "retombee", "hlyRetombeeTraverse", D, 1, 0},
        {"Heliyourte", "bois", "croix", "epaisseur", "hlyEpaisseurCroix", D, 1, 0},
        {"Heliyourte", "bois", "croix", "retombee", "hlyRetombeeCroix", D, 1, 0},
        {"Heliyourte", "toile", "", "largeurLaize", "hlyToileLargeurLaize", D, 2, 0},
        {"Heliyourte", "toile", "", "orientation", "hlyToileOrientation", E, 0, 0},
        {"Heliyourte", "toile", "", "decalage", "hlyToileDecalage", D, 2, 0},
        {"Heliyourte", "toile", "", "typeCouture", "hlyTypeCouture", L, 0, 2},
        {"Heliyourte", "toile", "", "largeurCouture", "hlyLargeurCouture", D, 1, 0},

        // Two elements named solideBase: the first the base solid, the
        // second the horizontal sill choice.
        {"Geodome", "general", "", "solideBase", "geoSolideBase", L, 0, 3},
        {"Geodome", "general", "", "frequenceA", "geoFrequenceA", E, 0, 0},
        {"Geodome", "general", "", "frequenceB", "geoFrequenceB", E, 0, 0},
        {"Geodome", "general", "", "diametre", "geoDiametre", D, 2, 0},
        {"Geodome", "general", "", "hauteur", "geoHauteur", D, 2, 0},
        {"Geodome", "general", "", "angle", "geoAngleRotation", E, 0, 0},
        {"Geodome", "general", "", "solideBase", "geoSabliereHorizontale", L, 0, 2},
    };
    return tous;
}

QByteArray ecrire(const valeursFormulaire &valeurs, const enTete &tete)
{
    const QDomDocumentType type = QDomImplementation().createDocumentType(
        QStringLiteral("Vizudiradi"), QLatin1String(""), QLatin1String(""));
    QDomDocument document(type);
    document.appendChild(document.createComment(QString()));
    document.appendChild(document.createComment(tete.adresse));
    document.appendChild(
        document.createComment(QStringLiteral("La version du logiciel est la : ") + tete.version));
    document.appendChild(document.createTextNode(QStringLiteral("\n")));
    QDomElement base = document.createElement(QLatin1String(racine));
    document.appendChild(base);

    for (const champ &c : champs()) {
        QDomElement parent = sousElement(document, base, QLatin1String(c.structure));
        parent = sousElement(document, parent, QLatin1String(c.section));
        if (*c.sousSection)
            parent = sousElement(document, parent, QLatin1String(c.sousSection));
        QDomElement feuille = document.createElement(QLatin1String(c.feuille));
        feuille.appendChild(
            document.createTextNode(texte(c, valeurs.valeur(QString::fromLatin1(c.widget)))));
        parent.appendChild(feuille);
    }
    return document.toString(1).toUtf8();
}

lecture lire(const QByteArray &contenu, valeursFormulaire &valeurs, QString *cause,
             QVector<feuilleRefusee> *refusees)
{
    const auto refus = [cause](const QString &pourquoi) {
        if (cause)
            *cause = pourquoi;
        return lecture::malFormee;
    };
    if (contenu.size() > tailleMaximale)
        return refus(causeTropGrand());
    if (contenu.trimmed().isEmpty())
        return refus(QObject::tr("le fichier est vide"));
    if (const int ligne = ligneTropImbriquee(contenu))
        return refus(QObject::tr("ses éléments sont imbriqués sur plus de %1 niveaux (à la "
                                 "ligne %2), alors qu'une sauvegarde n'en a que 5")
                         .arg(profondeurMaximale)
                         .arg(ligne));
    QDomDocument document;
    int ligneErreur = 0;
    if (!document.setContent(contenu, false, nullptr, &ligneErreur))
        return refus(causeXmlInvalide(contenu, ligneErreur));
    const QDomElement base = document.documentElement();
    if (base.tagName() != QLatin1String(racine))
        return refus(QObject::tr("ce n'est pas un fichier de projet Vizudiradi"));
    valeursFormulaire lues = valeurs;
    QVector<feuilleRefusee> nonLues;
    parcourir(base, QString(), lues, nonLues);
    valeurs = lues;
    if (refusees)
        *refusees = nonLues;
    return lecture::lue;
}

bool enregistrer(const QString &nom, const valeursFormulaire &valeurs, const enTete &tete,
                 QString *cause)
{
    QSaveFile fichier(nom);
    const auto echec = [&] {
        if (cause)
            *cause = causeEchecEcriture(nom, fichier);
        return false;
    };
    if (nom.isEmpty() || !fichier.open(QIODevice::WriteOnly))
        return echec();
    const QByteArray texteDocument = ecrire(valeurs, tete);
    if (fichier.write(texteDocument) != texteDocument.size()) {
        fichier.cancelWriting();
        return echec();
    }
    return fichier.commit() || echec();
}

lecture ouvrir(const QString &nom, valeursFormulaire &valeurs, QString *cause,
               QVector<feuilleRefusee> *refusees)
{
    const auto echec = [cause](lecture genre, const QString &pourquoi) {
        if (cause)
            *cause = pourquoi;
        return genre;
    };
    QFile fichier(nom);
    const QFileInfo info(nom);
    if (nom.isEmpty() || !info.exists() || info.isDir())
        return echec(lecture::illisible, causeEchecLecture(nom, fichier));
    if (!fichier.open(QIODevice::ReadOnly))
        return echec(lecture::illisible, causeEchecLecture(nom, fichier));
    // A file far larger than any project is refused before it is read.
    if (fichier.size() > tailleMaximale)
        return echec(lecture::malFormee, causeTropGrand());
    const QByteArray contenu = fichier.read(tailleMaximale + 1);
    if (fichier.error() != QFileDevice::NoError)
        return echec(lecture::illisible, causeEchecLecture(nom, fichier));
    return lire(contenu, valeurs, cause, refusees);
}

} // namespace projet
