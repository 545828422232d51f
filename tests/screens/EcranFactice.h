#pragma once

#include "core/RegistreEcrans.h"
#include "media/Cues.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "screens/EcranExercice.h"

#include <QLineEdit>

#include <functional>

// The least a player needs, to drive the frame alone: one answer field, [EXERCICE] holding the
// expected answer. A wrong answer at the check counts an error and adds it to the error line; the
// right one ends the screen; [MONTRER]1 shows the answer until Commencer.
class EcranFactice : public EcranExercice {
    Q_OBJECT
public:
    EcranFactice(const TypeEcran& type, QWidget* parent)
        : EcranExercice(type, BoutonsStandard(), {cue::Echec}, parent), reponse_(new QLineEdit(this)) {
        reponse_->setObjectName(QStringLiteral("Reponse"));
        connect(reponse_, &QLineEdit::textEdited, this, [this](const QString& texte) {
            MontreBouton(RoleBouton::Verifier, !Fige() && !texte.isEmpty());
        });
    }
    static void Enregistre(std::u16string_view prefixe) {
        EnregistreLecteur(prefixe,
                          [](const TypeEcran& type, const OuvertureEcran& ouverture, QWidget* parent) {
                              auto ecran = std::make_unique<EcranFactice>(type, parent);
                              ecran->Charge(ouverture);
                              return ecran;
                          });
    }

    QLineEdit* Reponse() const { return reponse_; }
    int verifications = 0;
    // Runs inside each check, as waiting for a cue sound does.
    std::function<void()> pendantVerification;

protected:
    void ChargeModele(const QString& texte) override {
        attendu_ = LitCle(QStringLiteral("[EXERCICE]"), texte);
        montrer_ = EstActif(LitCle(QStringLiteral("[MONTRER]"), texte));
        reponse_->setFont(PoliceDuTexte());
    }
    bool EstVide() const override { return attendu_.isEmpty(); }
    void VideEcran() override { reponse_->clear(); }
    void Demarre() override {
        suivi_.compteurs.ATrouver = 1;
        if (!montrer_) {
            ActionCommencer();
            return;
        }
        reponse_->setText(attendu_);
        reponse_->setReadOnly(true);
        MontreBouton(RoleBouton::Commencer, true);
    }
    void Commence() override {
        reponse_->clear();
        reponse_->setReadOnly(false);
        reponse_->setFocus();
        Commente(QStringLiteral("Répondez"));
        AfficheClavier(true);
    }
    IssueVerification Verifie(bool passer) override {
        ++verifications;
        if (pendantVerification) {
            pendantVerification();
        }
        if (reponse_->text() == attendu_) {
            ++suivi_.compteurs.Trouves;
            return passer ? IssueVerification::Passe : IssueVerification::Reussi;
        }
        ++suivi_.compteurs.Erreurs;
        suivi_.traceErreurs += u'{' + reponse_->text() + QStringLiteral("} - ");
        reponse_->clear();
        return passer ? IssueVerification::Passe : IssueVerification::Continue;
    }
    QLineEdit* SaisieClavier() override { return reponse_; }

private:
    QLineEdit* reponse_;
    QString attendu_;
    bool montrer_ = false;
};
