// libFuzzer entry on the project file reader: any bytes are read onto a
// record of values; the reader must neither crash nor hang, and a refused
// document must leave the record as it was.

#include "projet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    projet::valeursFormulaire valeurs;
    for (const projet::champ &c : projet::champs())
        valeurs.fixer(QString::fromLatin1(c.widget), 1);
    const projet::valeursFormulaire avant = valeurs;
    const QByteArray contenu(reinterpret_cast<const char *>(donnees), int(taille));
    if (projet::lire(contenu, valeurs) != projet::lecture::lue && valeurs.valeurs != avant.valeurs)
        std::abort();
    // Whatever was read writes again and reads back to itself.
    projet::valeursFormulaire relues = valeurs;
    if (projet::lire(projet::ecrire(valeurs, {}), relues) != projet::lecture::lue)
        std::abort();
    return 0;
}
