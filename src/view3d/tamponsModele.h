#ifndef TAMPONSMODELE_H
#define TAMPONSMODELE_H

#include "modele3D.h"

#include <QOpenGLBuffer>
#include <vector>

// A model's drawing held by the GL server: one buffer of its placed
// vertices and normals, one of its triangle indices and one of its
// wire-line indices, both grouped by colour, so that a frame is one draw
// call per colour. Made, drawn and destroyed with the view's GL context
// current; the model can change or go without touching it.
class tamponsModele
{
public:
    // Whether each list of the geometry fits in one buffer (the toolkit
    // sizes them in int bytes).
    static bool peutContenir(const geometrieGroupee &geometrie);
    explicit tamponsModele(const geometrieGroupee &geometrie);
    ~tamponsModele();
    tamponsModele(const tamponsModele &) = delete;
    tamponsModele &operator=(const tamponsModele &) = delete;

    // Wire lines when filaire, else filled triangles, each colour under its
    // own material.
    void dessiner(bool filaire);

private:
    QOpenGLBuffer sommets;
    QOpenGLBuffer faces;
    QOpenGLBuffer lignes;
    std::vector<geometrieGroupee::lot> lots;
};

#endif
