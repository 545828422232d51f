#include "platform/BibliothequeDynamique.h"

#include <dlfcn.h>

namespace plateforme {

BibliothequeDynamique::BibliothequeDynamique(const char* nom) : nom_(nom) {
    poignee_ = dlopen(nom, RTLD_LAZY | RTLD_LOCAL);
    if (poignee_ == nullptr) {
        erreur_ = QStringLiteral("la bibliothèque ") + QString::fromUtf8(nom_) +
                  QStringLiteral(" n'a pas pu être chargée");
    }
}

void* BibliothequeDynamique::Adresse(const char* fonction) {
    void* adresse = dlsym(poignee_, fonction);
    // An older version of the library: working with part of it is not worth the risk.
    if (adresse == nullptr) {
        erreur_ = QStringLiteral("la fonction ") + QString::fromUtf8(fonction) +
                  QStringLiteral(" manque dans ") + QString::fromUtf8(nom_);
    }
    return adresse;
}

} // namespace plateforme
