#include "screens/EnregistrementEcrans.h"

#include "core/TypesEcrans.h"
#include "screens/ExoTrous.h"

namespace {
// A player opens as the runner expects: built, then loaded from ChaineEchange.
template <typename Ecran> FabriqueFenetre FabriqueEcran() {
    return [](QWidget* parent) -> std::unique_ptr<QDialog> {
        auto ecran = std::make_unique<Ecran>(parent);
        ecran->Charge();
        return ecran;
    };
}
} // namespace

void EnregistreLecteursExercices() {
    EnregistreLecteur(u"TRO_", FabriqueEcran<ExoTrous>());
}
