/*
 * Builds the about window once and leaves it hidden, ready for other code to show through the
 * fenetreAPropos member. The text is assembled first as one HTML string, from translated
 * sentences, addresses in parametresProgramme, embedded pictures and the running version. A
 * QTextBrowser then displays it above a button that hides the window without destroying it. The
 * pictures are read from ":/images", so the resources have to be registered before the page is
 * displayed.
 */
#include "fenPrincipale.h"

#include "parametresProgramme.h"
#include "versionLogiciel.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// HTML merges ordinary blanks and drops them at the start of a paragraph, so the indent is made of
// non-breaking ones.
const QString cinqBlancs = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");

// Both arguments go into the markup unescaped: that is what lets a caller pass an <img> tag as the
// visible part, but plain text holding "<" or "&" must be escaped beforehand, and a double quote
// in the address would end the href early.
QString lien(const char *adresse, const QString &texte)
{
    return QStringLiteral("<a href=\"") + QLatin1String(adresse) + QStringLiteral("\">") + texte
           + QStringLiteral("</a>");
}

// The about text: what the program is, where it stands, who makes it, how it
// may be reused, what it does not guarantee, how to reach its makers and
// which version is running.
QString texteAPropos()
{
    const QString courriel = QLatin1String(parametresProgramme::adresseCourriel);
    QString texte = QStringLiteral("<html>");
    texte += QStringLiteral("<p align=center>")
             + lien(parametresProgramme::adresseLicence,
                    QStringLiteral("<img src=\":/images/licenseCC\" />"))
             + QStringLiteral("</p>");
    // Tags, blanks and final stops stay outside tr(), so translators get bare sentences. Each
    // French sentence is also the key of its translation: changing a single letter makes the
    // lookup miss and the French shows instead.
    texte += QStringLiteral("<p align=justify>") + cinqBlancs
             + QObject::tr("Vizudiradi est un programme d'aide à la conception de structures "
                           "légères en bois, réalisé par l'association")
             + QStringLiteral(" ")
             + lien(parametresProgramme::adresseSiteAuteurs, QObject::tr("DIVAVID"))
             + QStringLiteral(".</p>");
    texte += QStringLiteral("<p align=center><img src=\":/images/zoraVedared\" /></p>");
    texte += QStringLiteral("<p align=justify>") + cinqBlancs
             + QObject::tr("Il est toujours en cours de développement, l'idée étant de réunir "
                           "toutes nos anciens tableurs (dome,zome ...) en un programme plus "
                           "convivial et fiable. Pour l'instant, vous pouvez visualiser les "
                           "voutes,les dômes en nid d'abeille, les zomes, les héliyourtes (et la "
                           "toile), les géodomes")
             + QStringLiteral(". <b><i>") + QObject::tr("A venir") + QStringLiteral(" :</i></b> ")
             + QObject::tr("Dôme Pomme de pin ...") + QStringLiteral("</p>");
    texte += QStringLiteral("<p align=justify>") + cinqBlancs
             + QObject::tr("Il est désormais possible d'exporter n'importe quelle vue 3D au format "
                           "Wavefront Obj, pour l'ouvrir avec un autre logiciel de 3D (Blender, "
                           "Sketchup ...). Ceci peut être intéressant pour situer les structures "
                           "dans des environnements ou pour prendre des côtes facilement")
             + QStringLiteral(".</p>");
    texte += QStringLiteral("<p align=left>") + cinqBlancs
             + QObject::tr("Ce programme est développé en langage C++ avec la bibliothèque")
             + QStringLiteral(" <b>")
             + lien(parametresProgramme::adresseDeveloppement, QStringLiteral("Qt"))
             + QStringLiteral("</b>. ...</p>");
    texte += QStringLiteral("<p align=justify>&nbsp;&nbsp;")
             + QObject::tr("Ce programme sert uniquement à visualiser en 3D les structures "
                           "imaginées et à donner des informations sur leur construction. Il ne "
                           "garantit en aucun cas la résistance mécanique des ouvrages, et "
                           "l'association DIVAVID ne saurait être tenue pour responsable d'une "
                           "structure mal dimensionnée")
             + QStringLiteral(".</p>");
    texte += QStringLiteral("<p align=left>") + cinqBlancs
             + QObject::tr("Pour toutes questions et remarques (il y a encore pas mal de bugs), "
                           "vous pouvez nous contacter a l'adresse")
             + QStringLiteral(" <b><a href=\"mailto:") + courriel + QStringLiteral("\">") + courriel
             + QStringLiteral("</a></b></p>");
    // The version is followed by the order of its parts, so that year, month and day are not
    // confused.
    texte += QStringLiteral("<p align=center><i>")
             + QObject::tr("Vous avez actuellement la version") + QStringLiteral(" ")
             + versionLogiciel() + QStringLiteral(" ") + QObject::tr("(année.mois.jour)")
             + QStringLiteral("</i></p></html>");
    return texte;
}

} // namespace

void fenPrincipale::creerFenetreAPropos()
{
    // Without a parent it is a top-level window, and no parent widget deletes it.
    fenetreAPropos = new QWidget;
    fenetreAPropos->setWindowTitle(QObject::tr("A propos de ce programme"));
    // A window of its own that does not keep the program alive: closing the
    // main window by its frame ends the program even while this one is shown.
    fenetreAPropos->setAttribute(Qt::WA_QuitOnClose, false);

    // Centred on the default screen by its size alone, as the screen's offsets
    // are not added; the corner may lie off a screen smaller than the window.
    const QScreen *ecran = QGuiApplication::primaryScreen();
    // With no screen, QSize() is -1 by -1, whose halves round to 0, so the corner falls at (-325,
    // -300).
    const QSize taille = ecran ? ecran->geometry().size() : QSize();
    // 325 and 300 are half of the window's 650 by 600 and must change with them: on a 1920 x 1080
    // screen the corner is at (635, 240).
    fenetreAPropos->setGeometry(taille.width() / 2 - 325, taille.height() / 2 - 300, 650, 600);

    auto *texte = new QTextBrowser;
    // Otherwise the browser would try to load a clicked web or mail address as its own next page
    // instead of handing it to the desktop.
    texte->setOpenExternalLinks(true);
    texte->setAcceptRichText(true);
    texte->setHtml(texteAPropos());

    auto *bouton = new QPushButton(QObject::tr("Et Hop !"));

    auto *disposition = new QVBoxLayout;
    disposition->addWidget(texte);
    disposition->addWidget(bouton);
    // Installing the layout makes the text and the button children of the window, which deletes
    // them with itself.
    fenetreAPropos->setLayout(disposition);

    connect(bouton, &QPushButton::clicked, fenetreAPropos, &QWidget::hide);
}
