#include "platform/BibliothequeSon.h"

#include "platform/BibliothequeDynamique.h"

namespace plateforme {

QString ChargeBibliothequeSon(FonctionsSon& fonctions, const char* nomSdl, const char* nomMixer) {
    // The mixer first: it brings in the SDL it was built against, which the second opening finds.
    BibliothequeDynamique mixer(nomMixer);
    BibliothequeDynamique sdl(nomSdl);
    FonctionsSon resolues;
#define QUILLANE_RESOUS_SDL(nom) sdl.Resous(#nom, resolues.nom);
#define QUILLANE_RESOUS_MIXER(nom) mixer.Resous(#nom, resolues.nom);
    QUILLANE_FONCTIONS_SDL(QUILLANE_RESOUS_SDL)
    QUILLANE_FONCTIONS_MIXER(QUILLANE_RESOUS_MIXER)
#undef QUILLANE_RESOUS_MIXER
#undef QUILLANE_RESOUS_SDL
    for (const BibliothequeDynamique* bibliotheque : {&mixer, &sdl}) {
        if (!bibliotheque->Erreur().isEmpty()) {
            return QStringLiteral("Son indisponible : ") + bibliotheque->Erreur() + u'.';
        }
    }
    fonctions = resolues;
    return {};
}

} // namespace plateforme
