#ifndef EXPORTOBJ_H
#define EXPORTOBJ_H

#include "modele3D.h"

#include <QString>
#include <functional>

class QIODevice;
class QImage;

// Writing a 3D view's model as a Wavefront OBJ file with its MTL material
// file beside it, and a view's picture as a JPG or BMP file. Both work on
// what the main window hands them (names, model text, picture) and write
// through QSaveFile: a file is replaced whole or left as it was.

// The chosen name less a final ".obj", whatever its case; any other
// ".obj" (in a folder name, inside the file name) stays.
QString nomBaseObj(const QString &nomChoisi);

// The MTL text: materials "couleur0" to "couleurN-1" for N the larger of
// 38 and codeMaximal + 1, each with its palette colour as ambient, diffuse
// and specular components (0-255 channel over 255, four decimals) and
// "Ns 500", followed by an empty line.
QString texteMtl(int codeMaximal);

// Writes the body of an OBJ file chunk by chunk: each call of ecrire hands
// on whole lines; it returns false when a write failed.
using ecrivainCorpsObj = std::function<bool(const ecrivainLignes &ecrire)>;

// Writes nomChoisi (the OBJ file) and nomBaseObj(nomChoisi) + ".mtl" (its
// materials). The OBJ file opens with "#" and the model's name, then
// "mtllib" and the MTL file's bare name (so that the pair can be moved
// together), then the body that ecrireCorps writes. The MTL defines every
// material the body uses, couleur0 to couleur37 at least. On failure it
// returns false with a French sentence in erreur, and neither file is
// changed unless the MTL file was written and the OBJ file then failed.
bool ecrireObjEtMtl(const QString &nomChoisi, const QString &nomModele,
                    const ecrivainCorpsObj &ecrireCorps, QString &erreur);

// The name a capture is saved under: the chosen name, with ".jpg" added
// when it ends in none of ".jpg", ".jpeg" and ".bmp" (any case).
QString nomCapture(const QString &nomChoisi);

// Saves image under nomCapture(nomChoisi), JPEG at quality 100 or BMP as
// its suffix says. On failure it returns false with a French sentence in
// erreur, and any previous file of that name is left as it was.
bool enregistrerCapture(const QImage &image, const QString &nomChoisi, QString &erreur);

#endif
