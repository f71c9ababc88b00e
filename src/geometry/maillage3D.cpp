#include "maillage3D.h"

// Two positions are one vertex when each coordinate passes the toolkit's
// relative float comparison; an exact zero equals only another zero.
static bool sommetsConfondus(const QVector3D &p, const QVector3D &q)
{
    return qFuzzyCompare(p.x(), q.x()) && qFuzzyCompare(p.y(), q.y())
           && qFuzzyCompare(p.z(), q.z());
}

void maillage3D::chargerTableaux() const
{
    glVertexPointer(3, GL_FLOAT, 0, sommets.constData());
    glNormalPointer(GL_FLOAT, 0, normales.constData());
}

void maillage3D::finaliser()
{
    for (QVector3D &normale : normales)
        normale.normalize();
}

int maillage3D::ajouterSommetFacette(const QVector3D &sommet, const QVector3D &normale)
{
    const int indice = sommets.size();
    sommets.append(sommet);
    normales.append(normale);
    faces.append(GLuint(indice));
    return indice;
}

QVector3D maillage3D::ajouterSommetLisse(const QVector3D &sommet, const QVector3D &normale,
                                         int depuis)
{
    // Backwards, so that the newest of several equal vertices is reused.
    for (int i = sommets.size() - 1; i >= depuis && i >= 0; --i) {
        if (sommetsConfondus(sommets.at(i), sommet)) {
            normales[i] += normale;
            faces.append(GLuint(i));
            return QVector3D(float(i), 0.0f, 0.0f);
        }
    }
    const int indice = sommets.size();
    sommets.append(sommet);
    normales.append(normale);
    faces.append(GLuint(indice));
    return QVector3D(float(indice), 1.0f, 0.0f);
}
