/*
 * Registers one factory per exercise kind against its file prefix. Each factory builds the editor
 * and passes the full-screen test choice when the editor has TestsPleinEcran. It then starts the
 * editor on the requested path and returns it as a QDialog that the caller owns.
 */
#include "editors/EnregistrementEditeurs.h"

#include "core/RegistreEcrans.h"
#include "editors/EditeurAssocie.h"
#include "editors/EditeurDesordrePhrase.h"
#include "editors/EditeurDicteeMots.h"
#include "editors/EditeurQCM.h"
#include "editors/EditeurRTF.h"
#include "editors/EditeurReconstitution.h"
#include "editors/EditeurSurligne.h"
#include "editors/EditeurTXT.h"
#include "editors/EditeurTexteEnLignes.h"
#include "editors/EditeurTransforme.h"
#include "editors/EditeurTrous.h"

namespace {

template <typename Editeur> void Enregistre(std::u16string_view prefixe) {
    EnregistreEditeur(prefixe, [](const TypeEcran& type, const OuvertureEcran& ouverture, QWidget* parent) {
        auto editeur = std::make_unique<Editeur>(type, parent);
        // The module editor's "Tests en plein écran" box holds for the editor's own Tester too.
        if constexpr (requires { editeur->TestsPleinEcran(true); }) {
            editeur->TestsPleinEcran(ouverture.pleinEcran);
        }
        editeur->Demarre(ouverture.chemin);
        // Ownership moves into a unique_ptr<QDialog>, so every registered editor must derive
        // publicly from QDialog.
        return std::unique_ptr<QDialog>(std::move(editeur));
    });
}

} // namespace

void EnregistreEditeurs() {
    Enregistre<EditeurTrous>(u"TRO_");
    Enregistre<EditeurQCM>(u"QCM_");
    Enregistre<EditeurTransforme>(u"TRA_");
    Enregistre<EditeurReconstitution>(u"REC_");
    Enregistre<EditeurDicteeMots>(u"DIM_");
    Enregistre<EditeurSurligne>(u"SUR_");
    Enregistre<EditeurDesordrePhrase>(u"DES_");
    Enregistre<EditeurDesordreParagraphe>(u"DPA_");
    Enregistre<EditeurRelieTexte>(u"RET_");
    Enregistre<EditeurAssocie>(u"ASS_");
    Enregistre<EditeurSegmente>(u"SEG_");
    Enregistre<EditeurTXT>(u"TXT_");
    Enregistre<EditeurRTF>(u"RTF_");
}
