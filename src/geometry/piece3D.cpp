/*
 * Builds pieces as index ranges inside a shared mesh store and draws them with fixed-function
 * OpenGL. A triangle's corners go to the store, their indices are read back from the end of faces,
 * and flagged edges become pairs in lignes. dessiner later picks one of the two ranges from its
 * start and count. The free functions shift, turn or recolour whole lists of pieces and offset
 * points in z.
 */
#include "piece3D.h"

// The initialisers read the parameter maillage, which hides the member of that name, so it does
// not matter that the member is set last.
piece3D::piece3D(maillage3D *maillage)
    : debutFaces(GLuint(maillage->faces.size())),
      nombreFaces(0),
      premierSommet(GLuint(maillage->sommets.size())),
      debutLignes(GLuint(maillage->lignes.size())),
      nombreLignes(0),
      nombreSommets(0),
      lissage(1),
      maillage(maillage)
{
    couleurVersTableau(couleur, QColor(Qt::darkGray));
}

void piece3D::ajouterLigne(GLuint debut, GLuint fin)
{
    maillage->lignes.append(debut);
    maillage->lignes.append(fin);
    // Counts indices, not segments, as glDrawElements expects: three wire lines make 6.
    nombreLignes += 2;
}

void piece3D::ajouterTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c,
                              const QVector3D &normale, bool ab, bool bc, bool ca)
{
    // Comparisons with 0 also take -0 as null.
    const bool normaleNulle = normale.x() == 0.0f && normale.y() == 0.0f && normale.z() == 0.0f;
    const QVector3D n = normaleNulle ? QVector3D::normal(a, b, c) : normale;

    GLuint indices[3];
    const QVector3D *coins[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        if (lissage == 1) {
            // Starting at premierSommet keeps vertex sharing inside this piece. A non-zero y in
            // the result is what counts as a new vertex.
            const QVector3D resultat =
                maillage->ajouterSommetLisse(*coins[i], n, int(premierSommet));
            if (resultat.y() != 0.0f)
                ++nombreSommets;
        } else {
            maillage->ajouterSommetFacette(*coins[i], n);
            ++nombreSommets;
        }
        // The entry just appended to faces is the exact vertex index.
        indices[i] = maillage->faces.last();
    }

    if (ab)
        ajouterLigne(indices[0], indices[1]);
    if (bc)
        ajouterLigne(indices[1], indices[2]);
    if (ca)
        ajouterLigne(indices[2], indices[0]);
    nombreFaces += 3;
}

void piece3D::ajouterQuadrilatere(const QVector3D &a, const QVector3D &b, const QVector3D &c,
                                  const QVector3D &d, bool ab, bool bc, bool cd, bool da)
{
    const QVector3D n = QVector3D::normal(a, b, c);
    if (lissage == 1) {
        // With a, b and c in line, n is null and ajouterTriangle computes a normal for each
        // triangle from its own corners.
        ajouterTriangle(a, b, c, n, ab, bc, false);
        ajouterTriangle(a, c, d, n, false, cd, da);
        return;
    }

    ajouterTriangle(a, b, c, n, ab, bc, false);
    // The second triangle gets vertices of its own as well: the scan starts
    // at the store's end, so a and c are appended again (c merges only with
    // that new copy of a, should the two coincide).
    const int depuis = maillage->sommets.size();
    if (maillage->ajouterSommetLisse(a, n, depuis).y() != 0.0f)
        ++nombreSommets;
    const GLuint a2 = maillage->faces.last();
    if (maillage->ajouterSommetLisse(c, n, depuis).y() != 0.0f)
        ++nombreSommets;
    const GLuint c2 = maillage->faces.last();
    const GLuint d2 = GLuint(maillage->ajouterSommetFacette(d, n));
    ++nombreSommets;

    if (cd)
        ajouterLigne(c2, d2);
    if (da)
        ajouterLigne(d2, a2);
    // ajouterTriangle counted the first three indices; these are the three appended by hand, so
    // the quadrilateral adds 6.
    nombreFaces += 3;
}

void piece3D::translater(const QVector3D &v)
{
    matrice.translate(v);
}

void piece3D::tournerQuaternion(QQuaternion q)
{
    matrice.rotate(q);
}

void piece3D::dessiner(bool filaire) const
{
    // The push and pop confine this piece's matrice to its own draw call; without them it would
    // carry over to the next piece.
    glPushMatrix();
    glMultMatrixf(matrice.constData());
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, couleur);
    if (filaire) {
        if (nombreLignes > 0)
            glDrawElements(GL_LINES, GLsizei(nombreLignes), GL_UNSIGNED_INT,
                           maillage->lignes.constData() + debutLignes);
    } else if (nombreFaces > 0) {
        // The address is computed at each draw because faces may move in memory as it grows.
        glDrawElements(GL_TRIANGLES, GLsizei(nombreFaces), GL_UNSIGNED_INT,
                       maillage->faces.constData() + debutFaces);
    }
    glPopMatrix();
}

void couleurVersTableau(float *tableau, const QColor &c)
{
    tableau[0] = float(c.redF());
    tableau[1] = float(c.greenF());
    tableau[2] = float(c.blueF());
    tableau[3] = float(c.alphaF());
}

QVector<QVector3D> extruder(const QVector<QVector3D> &points, double d)
{
    QVector<QVector3D> resultat = points;
    // Writing through the reference detaches resultat, so the caller's points keep their z. With d
    // = 3, a z of 5 becomes 2.
    for (QVector3D &p : resultat)
        p.setZ(float(double(p.z()) - d));
    return resultat;
}

void translaterPieces(QList<piece3D *> &pieces, const QVector3D &v)
{
    // qAsConst avoids detaching the list; the pieces themselves are still modified through their
    // pointers.
    for (piece3D *piece : qAsConst(pieces))
        piece->translater(v);
}

void tournerPiecesQuaternion(QList<piece3D *> &pieces, QQuaternion q)
{
    for (piece3D *piece : qAsConst(pieces))
        piece->tournerQuaternion(q);
}

void colorerPieces(QList<piece3D *> &pieces, const QColor &c)
{
    for (piece3D *piece : qAsConst(pieces))
        couleurVersTableau(piece->couleur, c);
}

int nombreSegmentsArc()
{
    return 10;
}
