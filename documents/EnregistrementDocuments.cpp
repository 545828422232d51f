/*
 * Binds the prefixes "TXT_" and "RTF_" to factories that build the matching reader dialog from the
 * opening request and its parent; the screen type passed to each factory is not used.
 */
#include "documents/EnregistrementDocuments.h"

#include "core/RegistreEcrans.h"
#include "documents/LecteurRTF.h"
#include "documents/LecteurTXT.h"

void EnregistreLecteursDocuments() {
    EnregistreLecteur(u"TXT_", [](const TypeEcran&, const OuvertureEcran& ouverture, QWidget* parent) {
        return std::make_unique<LecteurTXT>(ouverture, parent);
    });
    EnregistreLecteur(u"RTF_", [](const TypeEcran&, const OuvertureEcran& ouverture, QWidget* parent) {
        return std::make_unique<LecteurRTF>(ouverture, parent);
    });
}
