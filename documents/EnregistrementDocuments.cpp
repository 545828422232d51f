#include "documents/EnregistrementDocuments.h"

#include "core/TypesEcrans.h"
#include "documents/LecteurTXT.h"

void EnregistreLecteursDocuments() {
    EnregistreLecteur(u"TXT_", [](QWidget* parent) { return std::make_unique<LecteurTXT>(parent); });
}
