/*
 * Uploads a grouped geometry once, at construction, into three server buffers, then draws frames
 * from them through the fixed-function array calls. Vertices are interleaved, three floats of
 * position then three of normal, and both index buffers point into that one list. The lots are
 * copied beside the buffers because they tell which index range takes which colour.
 */
#include "tamponsModele.h"

#include <cstdint>
#include <limits>

namespace {

// Fills a new static buffer of the server with the given values.
template <class T> void remplir(QOpenGLBuffer &tampon, const std::vector<T> &valeurs)
{
    tampon.setUsagePattern(QOpenGLBuffer::StaticDraw);
    tampon.create();
    tampon.bind();
    // The toolkit takes the size as an int, so the cast holds only for lists that peutContenir
    // accepts.
    tampon.allocate(valeurs.data(), int(valeurs.size() * sizeof(T)));
    tampon.release();
}

// A byte offset into the bound buffer, as the array calls take it.
const void *decalage(std::size_t octets)
{
    return reinterpret_cast<const void *>(std::uintptr_t(octets));
}

} // namespace

bool tamponsModele::peutContenir(const geometrieGroupee &geometrie)
{
    const std::size_t limite = std::size_t(std::numeric_limits<int>::max());
    return geometrie.sommets.size() * sizeof(float) <= limite
           && geometrie.faces.size() * sizeof(GLuint) <= limite
           && geometrie.lignes.size() * sizeof(GLuint) <= limite;
}

tamponsModele::tamponsModele(const geometrieGroupee &geometrie)
    : sommets(QOpenGLBuffer::VertexBuffer),
      faces(QOpenGLBuffer::IndexBuffer),
      lignes(QOpenGLBuffer::IndexBuffer),
      lots(geometrie.lots)
{
    remplir(sommets, geometrie.sommets);
    remplir(faces, geometrie.faces);
    remplir(lignes, geometrie.lignes);
}

tamponsModele::~tamponsModele()
{
    sommets.destroy();
    faces.destroy();
    lignes.destroy();
}

void tamponsModele::dessiner(bool filaire)
{
    QOpenGLBuffer &indices = filaire ? lignes : faces;
    // Six floats make 24 bytes from one vertex to the next, with the normal 12 bytes in.
    const GLsizei pas = 6 * sizeof(float);
    sommets.bind();
    indices.bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, pas, decalage(0));
    glNormalPointer(GL_FLOAT, pas, decalage(3 * sizeof(float)));
    for (const geometrieGroupee::lot &lot : lots) {
        const std::size_t debut = filaire ? lot.debutLignes : lot.debutFaces;
        const std::size_t nombre = filaire ? lot.nombreLignes : lot.nombreFaces;
        if (nombre == 0)
            continue;
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, lot.couleur);
        // debut counts indices while the call wants bytes: a lot starting at index 300 is read
        // from byte 1200.
        glDrawElements(filaire ? GL_LINES : GL_TRIANGLES, GLsizei(nombre), GL_UNSIGNED_INT,
                       decalage(debut * sizeof(GLuint)));
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    // With no buffer left bound, later array calls can again take plain memory pointers instead of
    // offsets.
    indices.release();
    sommets.release();
}
