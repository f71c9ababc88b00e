#ifndef SECTIONSRAPPORT_H
#define SECTIONSRAPPORT_H

#include <QString>

class documentRapport;
class domenidabeille;
class geodome;
class heliyourte;
class toileHeliyourte;
class vouteNidAbeille;
class zome;

// The sections that follow the view capture in each structure's report:
// its own headings around the texts, tables and drawings of its
// calculation, which are read and never changed.
namespace sectionsRapport {

void voute(documentRapport &document, const vouteNidAbeille &calcul);
void dome(documentRapport &document, const domenidabeille &calcul);
void zomeRapport(documentRapport &document, const zome &calcul);
// The addresses that the heli-yurt texts link to: the page on the concept
// and the seam guide.
struct liensHeliyourte
{
    QString concept;
    QString guideCouture;
};
// The frame, then the cover with the form's fabric width (m), strip
// orientation (whole degrees) and strip offset (m).
void heliyourteEtToile(documentRapport &document, const heliyourte &charpente,
                       const toileHeliyourte &toile, double largeurLaize, int orientation,
                       double decalage, const liensHeliyourte &liens);
void geodomeRapport(documentRapport &document, const geodome &calcul);

// The geodesic type of the title: "V 3 0" for the icosahedron (solid 2)
// at frequencies 3 and 0, "III " and "IV " for solids 0 and 1, empty for
// any other solid. Its blanks are non-breaking: the title's line never
// ends inside it.
QString typeGeodesique(int solide, int frequenceA, int frequenceB);

} // namespace sectionsRapport

#endif
