#include "platform/BibliothequeSon.h"

#include <dlfcn.h>

namespace plateforme {

namespace {

QString Indisponible(const QString& raison) {
    return QStringLiteral("Son indisponible : ") + raison + u'.';
}

QString NonChargee(const char* bibliotheque) {
    return Indisponible(QStringLiteral("la bibliothèque ") + QString::fromUtf8(bibliotheque) +
                        QStringLiteral(" n'a pas pu être chargée"));
}

// An older version of a library: playing with part of it is not worth the risk.
QString Manque(const char* bibliotheque, const char* fonction) {
    return Indisponible(QStringLiteral("la fonction ") + QString::fromUtf8(fonction) +
                        QStringLiteral(" manque dans ") + QString::fromUtf8(bibliotheque));
}

// dlsym gives an untyped address; the member's type comes from the library's own header.
template <typename Fonction> bool Resous(void* bibliotheque, const char* nom, Fonction& fonction) {
    fonction = reinterpret_cast<Fonction>(dlsym(bibliotheque, nom));
    return fonction != nullptr;
}

} // namespace

QString ChargeBibliothequeSon(FonctionsSon& fonctions, const char* nomSdl, const char* nomMixer) {
    // The mixer first: it brings in the SDL it was built against, which the second dlopen then finds.
    void* mixer = dlopen(nomMixer, RTLD_NOW | RTLD_LOCAL);
    if (mixer == nullptr) {
        return NonChargee(nomMixer);
    }
    void* sdl = dlopen(nomSdl, RTLD_NOW | RTLD_LOCAL);
    if (sdl == nullptr) {
        return NonChargee(nomSdl);
    }
    FonctionsSon resolues;
    QString erreur;
#define QUILLANE_RESOUS(poignee, bibliotheque, nom)                                                          \
    if (erreur.isEmpty() && !Resous(poignee, #nom, resolues.nom)) {                                          \
        erreur = Manque(bibliotheque, #nom);                                                                 \
    }
#define QUILLANE_RESOUS_SDL(nom) QUILLANE_RESOUS(sdl, nomSdl, nom)
#define QUILLANE_RESOUS_MIXER(nom) QUILLANE_RESOUS(mixer, nomMixer, nom)
    QUILLANE_FONCTIONS_SDL(QUILLANE_RESOUS_SDL)
    QUILLANE_FONCTIONS_MIXER(QUILLANE_RESOUS_MIXER)
#undef QUILLANE_RESOUS_MIXER
#undef QUILLANE_RESOUS_SDL
#undef QUILLANE_RESOUS
    if (erreur.isEmpty()) {
        fonctions = resolues;
    }
    return erreur;
}

} // namespace plateforme
