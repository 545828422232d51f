#pragma once

#include "core/Echelle.h"
#include "screens/CadreEcran.h"
#include "screens/SuiviEcran.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QList>

class ClavierEcran;
class EtiquetteCliquable;
class QFrame;
class QLabel;
class QLineEdit;
struct TypeEcran;

// The frame all exercise players share: caption, cue sounds, window size and scale, the Btn row and
// its flow (start, check, pass, restart, abandon, help, sound), the counters and the hand-back to
// the lesson, the physical keys and the on-screen keyboard. A player derives from it, says which
// buttons it has and fills the hooks below; it never copies the frame.
class EcranExercice : public QDialog {
    Q_OBJECT
public:
    ~EcranExercice() override;

    // Opening the screen: reads [NOMFIC] and [PLEIN_ECRAN] from ChaineEchange, empties it, reads the
    // file and starts (or says "Exercice vide !"). The factories of the registry call it.
    void Charge();

    EtiquetteCliquable* Btn(int index) const { return btn_[index]; }
    EtiquetteCliquable* BtnDuRole(RoleBouton role) const;
    QLabel* EtiqConsigne() const { return etiqConsigne_; }
    QLabel* EtiqCommentaire() const { return etiqCommentaire_; }
    QFrame* LigneConsigne() const { return ligneConsigne_; }
    QFrame* LigneBasse() const { return ligneBasse_; }
    ClavierEcran* Clavier() const { return clavier_; }
    const SuiviEcran& Suivi() const { return suivi_; }
    const QString& DossierExercice() const { return dossierExercice_; }
    const QString& TagSon() const { return tagSon_; }
    const QString& TagLien() const { return tagLien_; }
    bool PleinEcran() const { return pleinEcran_; }
    double FacteurPolice() const { return echelle_.Facteur(); }
    const Echelle& LEchelle() const { return echelle_; }
    const PlacesCadre& Places() const { return places_; }

protected:
    EcranExercice(const TypeEcran& type, QList<DefinitionBouton> boutons, QStringList cues, QWidget* parent);

    // --- Hooks of the players ---
    // The kind's own keys, once the frame has read the common ones.
    virtual void ChargeModele(const QString& texteFichier) = 0;
    virtual bool EstVide() const = 0;
    // EcranInitialiser: take away the elements of the previous start.
    virtual void VideEcran() = 0;
    // Build the exercise on screen; show the solution or start at once.
    virtual void Demarre() = 0;
    // Commencer, after the frame has hidden it and played the sound: open the answer places, lay out,
    // set the comment. The frame then unfreezes and shows the side buttons.
    virtual void Commence() = 0;
    // The check (Vérifier, and Passer with passer = true); true when the screen has ended (the
    // player called FinEcran).
    virtual bool Verifie(bool passer) = 0;
    // FinEcran: hide what the pupil was moving about.
    virtual void CacheElementsMobiles() {}
    // Where EtiqConsigne stands; by default centred in the band above LigneConsigne.
    virtual void DisposeConsigne();
    // The comment line; by default centred on the bottom row.
    virtual void Commente(const QString& texte);
    // Enter is swallowed unless the player gives it a meaning.
    virtual void ToucheEntree() {}
    // Tab and Shift-Tab: true when the player moved the focus itself.
    virtual bool Tabulation(bool /*suivant*/) { return false; }
    // The on-screen keyboard acts on this input by default; a player may take its keys itself.
    virtual QLineEdit* SaisieClavier() const { return nullptr; }
    virtual void ToucheClavier(const QString& caractere);
    virtual void EffaceClavier();
    virtual void FlecheClavier(int sens);
    virtual bool DeuxiemeMaj() const { return false; }

    // --- Services of the frame ---
    // Commencer's action (also what a player does when it starts at once).
    void ActionCommencer();
    void FinEcran(bool reussi);
    void Icones_Actives(bool actif);
    void MontreBouton(RoleBouton role, bool visible);
    // Shows the on-screen keyboard (built the first time) when the installation asks for it.
    void AfficheClavier(bool visible);
    void JoueSonEcran();
    // The path of a cue picked at load; "" when the folder has none.
    QString Son(const QString& cue) const { return sons_.value(cue); }
    const QFont& PoliceDuTexte() const { return policeExercice_; }

    SuiviEcran suivi_;

    void keyPressEvent(QKeyEvent* evenement) override;
    bool focusNextPrevChild(bool suivant) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void reject() override;
    void done(int resultat) override;

private:
    void DisposeEcran();
    void ChargeExercice(const QString& chemin);
    void EcranInitialiser();
    void Clique(int index);
    void Verification(bool passer);
    void Abandonne();
    void Aide();
    void Survole(EtiquetteCliquable* survole);

    const TypeEcran& type_;
    QList<DefinitionBouton> definitions_;
    QStringList cues_;
    QList<EtiquetteCliquable*> btn_;
    QLabel* etiqConsigne_;
    QLabel* etiqCommentaire_;
    QFrame* ligneConsigne_;
    QFrame* ligneBasse_;
    ClavierEcran* clavier_ = nullptr;
    QHash<QString, QString> sons_;
    QString dossierExercice_;
    QString tagSon_;
    QString tagLien_;
    bool pleinEcran_ = false;
    Echelle echelle_{kTailleEcran, kLargeurCanevas, kHauteurCanevas, kTailleEcran.height()};
    PlacesCadre places_;
    QFont policeExercice_;
    bool ferme_ = false;
};
