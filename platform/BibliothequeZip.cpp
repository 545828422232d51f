#include "platform/BibliothequeZip.h"

namespace plateforme {

QString ChargeBibliothequeZip(FonctionsZip& fonctions, const char* bibliotheque) {
    BibliothequeDynamique libzip(bibliotheque);
    FonctionsZip resolues;
#define QUILLANE_RESOUS_ZIP(nom) libzip.Resous(#nom, resolues.nom);
    QUILLANE_FONCTIONS_ZIP(QUILLANE_RESOUS_ZIP)
#undef QUILLANE_RESOUS_ZIP
    if (!libzip.Erreur().isEmpty()) {
        return QStringLiteral("Archives indisponibles : ") + libzip.Erreur() + u'.';
    }
    fonctions = resolues;
    return {};
}

} // namespace plateforme
