#include "palette.h"

namespace {

constexpr int nombreCouleursDeBase = 19;
constexpr int nombreCouleurs = 4 * nombreCouleursDeBase;

struct CouleurDeBase
{
    int rouge, vert, bleu;
};

constexpr CouleurDeBase couleursDeBase[nombreCouleursDeBase] = {
    {140, 91, 14},   {107, 167, 20},  {107, 167, 214}, {184, 62, 151}, {219, 214, 79},
    {234, 84, 93},   {239, 170, 62},  {37, 74, 169},   {73, 118, 77},  {162, 41, 0},
    {154, 139, 115}, {239, 180, 238}, {248, 220, 0},   {122, 0, 18},   {0, 193, 129},
    {132, 139, 243}, {199, 238, 14},  {88, 73, 87},    {255, 138, 0},
};

} // namespace

QColor couleurPalette(int i)
{
    // The palette is the base colours four times over; any index, negative
    // ones too, is read modulo its 76 entries.
    const int entree = ((i % nombreCouleurs) + nombreCouleurs) % nombreCouleurs;
    const CouleurDeBase &couleur = couleursDeBase[entree % nombreCouleursDeBase];
    return QColor(couleur.rouge, couleur.vert, couleur.bleu, 255);
}

QString nomCouleurPalette(int i)
{
    return couleurPalette(i).name();
}
