/*
 * Maps each exercise file prefix to a factory that builds the matching player window.
 * FabriqueEcran turns a screen class into a callable that constructs it from its row of the kinds
 * table and its parent, calls Charge with the opening data, and hands ownership back as a QDialog.
 * EnregistreLecteursExercices installs the accessibility support first, then registers eleven
 * prefixes, one per player class.
 */
#include "screens/EnregistrementEcrans.h"

#include "core/RegistreEcrans.h"
#include "screens/AccessibiliteElements.h"
#include "screens/ExoAssocie.h"
#include "screens/ExoDesordreParagraphe.h"
#include "screens/ExoDesordrePhrase.h"
#include "screens/ExoDicteeMots.h"
#include "screens/ExoQCM.h"
#include "screens/ExoReconstitution.h"
#include "screens/ExoRelieTexte.h"
#include "screens/ExoSegmente.h"
#include "screens/ExoSurligne.h"
#include "screens/ExoTransforme.h"
#include "screens/ExoTrous.h"

namespace {
// A player opens as the runner expects: built with its row of the kinds table, then loaded.
template <typename Ecran> FabriqueFenetre FabriqueEcran() {
    // The lambda captures nothing, so each call builds a fresh window. The unique_ptr to Ecran
    // converts to one to QDialog on return, so each registered class must derive from QDialog.
    return [](const TypeEcran& type, const OuvertureEcran& ouverture,
              QWidget* parent) -> std::unique_ptr<QDialog> {
        auto ecran = std::make_unique<Ecran>(type, parent);
        // Charge runs only after construction, so the window is fully built before any exercise
        // data reaches it.
        ecran->Charge(ouverture);
        return ecran;
    };
}
} // namespace

// One line per kind of exercise.
void EnregistreLecteursExercices() {
    // It is installed before any prefix is registered, so it is already in place when the first
    // player window is built.
    InstalleAccessibiliteElements();
    EnregistreLecteur(u"TRO_", FabriqueEcran<ExoTrous>());
    EnregistreLecteur(u"QCM_", FabriqueEcran<ExoQCM>());
    EnregistreLecteur(u"SUR_", FabriqueEcran<ExoSurligne>());
    EnregistreLecteur(u"DES_", FabriqueEcran<ExoDesordrePhrase>());
    EnregistreLecteur(u"DPA_", FabriqueEcran<ExoDesordreParagraphe>());
    EnregistreLecteur(u"SEG_", FabriqueEcran<ExoSegmente>());
    EnregistreLecteur(u"TRA_", FabriqueEcran<ExoTransforme>());
    EnregistreLecteur(u"REC_", FabriqueEcran<ExoReconstitution>());
    EnregistreLecteur(u"DIM_", FabriqueEcran<ExoDicteeMots>());
    EnregistreLecteur(u"RET_", FabriqueEcran<ExoRelieTexte>());
    EnregistreLecteur(u"ASS_", FabriqueEcran<ExoAssocie>());
}
