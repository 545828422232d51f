#pragma once

#include "regles/DispositionClavier.h"
#include "regles/Echelle.h"
#include "regles/SuiviEcran.h"
#include "screens/CadreEcran.h"

#include <QDialog>

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

class ClavierEcran;
class ElementActivable;
class EtiquetteCliquable;
class QFrame;
class QLabel;
class QLineEdit;
class RangeeBoutons;
struct OuvertureEcran;
struct TypeEcran;

// The frame all exercise players share: caption, cue sounds, window size and scale, the Btn row and
// its flow (start, check, pass, restart, abandon, help, sound), the counters and the hand-back to
// the lesson, the physical keys and the on-screen keyboard. A player derives from it, says which
// buttons it has and fills the hooks below; it never copies the frame.
//
// The contract: the frame alone decides when the pupil's input is taken (Fige) and when the screen
// ends. A player's check reports what happened (IssueVerification); a gesture that solves the whole
// screen is reported with EcranReussi. The player counts in suivi_ (counters and error line).
class EcranExercice : public QDialog {
    Q_OBJECT
public:
    ~EcranExercice() override;

    // Opening the screen: reads the file and starts (or says "Exercice vide !"). The factories of
    // the kinds registry call it.
    void Charge(const OuvertureEcran& ouverture);

    EtiquetteCliquable* Btn(int index) const;
    int NombreBtn() const;
    EtiquetteCliquable* BtnDuRole(RoleBouton role) const;
    QLabel* EtiqConsigne() const { return etiqConsigne_; }
    QLabel* EtiqCommentaire() const { return etiqCommentaire_; }
    QFrame* LigneConsigne() const { return ligneConsigne_; }
    QFrame* LigneBasse() const { return ligneBasse_; }
    // nullptr unless the player puts its instruction under it.
    QFrame* LigneHaute() const { return ligneHaute_; }
    ClavierEcran* Clavier() const { return clavier_; }
    const SuiviEcran& Suivi() const { return suivi_; }
    // True while the screen takes no input: before Commencer, during a check, once ended.
    bool Fige() const { return fige_; }
    bool Termine() const { return termine_; }
    const QString& DossierExercice() const { return dossierExercice_; }
    const QString& TagSon() const { return tagSon_; }
    const QString& TagLien() const { return tagLien_; }
    bool PleinEcran() const { return pleinEcran_; }
    double FacteurPolice() const { return echelle_.Facteur(); }
    const Echelle& LEchelle() const { return echelle_; }
    const PlacesCadre& Places() const { return places_; }
    // The element a screen reader reads as focused while the window itself has the focus (the
    // dictation's cursor box); nullptr when the window has no such element.
    ElementActivable* FocusLu() const;

protected:
    // type: the player's row of the kinds table, as the factory gives it.
    EcranExercice(const TypeEcran& type, QList<DefinitionBouton> boutons, QStringList cues, QWidget* parent);

    // --- Hooks of the players ---
    // The kind's own keys, once the frame has read the common ones.
    virtual void ChargeModele(const QString& texteFichier) = 0;
    virtual bool EstVide() const = 0;
    // EcranInitialiser: take away the elements of the previous start.
    virtual void VideEcran() = 0;
    // Build the exercise on screen; show the solution or start at once (ActionCommencer).
    virtual void Demarre() = 0;
    // Commencer, after the frame has hidden it and played the sound: open the answer places, lay out,
    // set the comment. The frame then takes input and shows the side buttons.
    virtual void Commence() = 0;
    // The check (Vérifier, and Passer with passer = true). The frame has stopped taking input and
    // ends the screen unless the player answers Continue.
    virtual IssueVerification Verifie(bool passer) = 0;
    // The screen ends: hide what the pupil was moving about.
    virtual void CacheElementsMobiles() {}
    // Where EtiqConsigne stands; by default in the top band (ConsigneDansBandeDuHaut).
    virtual void DisposeConsigne();
    // The instruction left of the top captions, centred in the band above LigneConsigne; a long one
    // wraps to a second line and LigneConsigne goes down to make room (Places() says where).
    void ConsigneDansBandeDuHaut();
    // The instruction at its natural size, wrapped to lines no wider than `largeur` canvas units.
    void AjusteConsigne(double largeur);
    // The instruction under a rule drawn 5 below the top row (LigneHaute), and LigneConsigne 5 under
    // the instruction: the screens whose top band holds something else (a colour chooser).
    void ConsigneSousLigneHaute();
    // The comment line; by default centred on the bottom row.
    virtual void Commente(const QString& texte);
    // Enter is swallowed unless the player gives it a meaning.
    virtual void ToucheEntree() {}
    // Tab and Shift-Tab: true when the player moved the focus itself.
    virtual bool Tabulation(bool /*suivant*/) { return false; }
    // The input the on-screen keyboard acts on (none by default); its keys reach it as typed keys.
    virtual QLineEdit* SaisieClavier() { return nullptr; }
    // Whether the keyboard's arrows move the caret in that input.
    virtual bool FlechesClavier() const { return true; }
    // The keys the player's keyboard has beyond the common ones (a second Maj, Eff).
    virtual FormeClavier FormeDuClavier() const { return {}; }
    // Icones_Actives goes on with the player's own captions (role Autre) and its keyboard.
    virtual void IconesDuLecteur(bool /*actif*/) {}
    // A click on one of the player's own captions (role Autre).
    virtual void CliqueAutre(int /*index*/) {}
    // Whether the uses of Aide outlast Recommencer (the other counters always restart at zero).
    virtual bool AidesGardeesAuRecommencer() const { return false; }
    // Whether Commencer plays the screen sound (some players leave it to their own caption).
    virtual bool SonAuCommencer() const { return true; }
    // The sound Répéter plays and whether it shows: by default the screen's [SON]; "" for none.
    virtual QString SonARepeter() const;
    // A check in steps: Suite after a step presents the next one (true) or, after the last, the frame
    // ends the screen as finished and closes it (false).
    virtual bool EtapeSuivante() { return false; }
    // The widget the pupil starts on when neither Commencer nor the player names one: nullptr lets
    // the frame take the first element of the window's focus chain that is not a caption.
    virtual QWidget* PremierElement() { return nullptr; }

    // --- Services of the frame ---
    // Commencer's action (also what a player does when it starts at once); a player whose sound
    // plays only on Répéter starts without it.
    void ActionCommencer(bool avecSon = true);
    // A gesture has solved the whole screen (autocorrection, a typed sentence that matches): the
    // frame ends it as finished.
    void EcranReussi();
    // Vérifier's action, for a player that checks on a key of its own (Enter in its entry).
    void ActionVerifier() { Verification(false); }
    // Nothing to do on this screen ("Exercice vide !", or the player's own reason): the message,
    // then Suite alone; Enter and the close box go on, nothing is counted.
    void EcranSansExercice(const QString& message);
    // A gesture has finished one step of a check in steps (a word right as its last letter is typed).
    void EtapeReussie();
    // Clicks the caption of that role when it shows (Enter on a screen in steps); false otherwise.
    bool CliqueSiVisible(RoleBouton role);
    // The first focus: Commencer when it shows, else the player's first element, never a caption
    // that checks or ends (Space there would check early or ask to leave).
    void DonnePremierFocus();
    // The window takes the keys itself and they act on this element (the dictation's cursor box):
    // a screen reader reads it as the focused object, and hears it each time it changes; nullptr
    // for none.
    void FocusLuSur(ElementActivable* element);
    // Where the exercise's elements stand, in pixels: between the rule under the top captions and
    // the rule over the bottom row. Nothing of the exercise goes over the captions.
    QRect AireExercice() const;
    void Icones_Actives(bool actif);
    void MontreBouton(RoleBouton role, bool visible);
    // Shows the on-screen keyboard (built the first time) when the installation asks for it.
    void AfficheClavier(bool visible);
    void JoueSonEcran();
    // The path of a cue picked at load; "" when the folder has none.
    QString Son(const QString& cue) const { return sons_.value(cue); }
    // Plays a cue picked at load (waiting for its end or not); nothing when the folder has none.
    void JoueCue(const QString& cue, bool attendre) const;
    // The check of players that judge every placed element at once: the failure cue once per wrong
    // one (waited for), then Passer shows the solution (passe), or "Il en reste N à trouver !" while
    // some are left (reprend), or success.
    IssueVerification VerificationGlobale(int faux, bool passer, int restants,
                                          const std::function<void()>& passe,
                                          const std::function<void()>& reprend);
    const QFont& PoliceDuTexte() const { return policeExercice_; }

    SuiviEcran suivi_;

    void keyPressEvent(QKeyEvent* evenement) override;
    bool focusNextPrevChild(bool suivant) override;
    void focusInEvent(QFocusEvent* evenement) override;
    bool event(QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void reject() override;
    void done(int resultat) override;

private:
    void DisposeEcran();
    void ChargeExercice(const QString& chemin);
    void EcranInitialiser();
    void Clique(int index);
    void Verification(bool passer);
    void FinEcran(IssueVerification issue);
    void FinEtape(IssueVerification issue);
    void FocusSurSuite();
    void Suite();
    void Abandonne();
    void Aide();
    void AnnonceFocusLu();

    const TypeEcran& type_;
    QStringList cues_;
    RangeeBoutons* boutons_;
    QLabel* etiqConsigne_;
    QLabel* etiqCommentaire_;
    QFrame* ligneConsigne_;
    QFrame* ligneBasse_;
    QFrame* ligneHaute_ = nullptr;
    ClavierEcran* clavier_ = nullptr;
    QHash<QString, QString> sons_;
    QString dossierExercice_;
    QString tagSon_;
    QString tagLien_;
    bool pleinEcran_ = false;
    bool fige_ = true;
    bool termine_ = false;
    bool enVerification_ = false;
    bool etapeFinie_ = false; // a step of a check in steps is done: Suite goes on
    bool dejaActive_ = false;
    Echelle echelle_{kTailleEcran, kLargeurCanevas, kHauteurCanevas, kTailleEcran.height()};
    PlacesCadre places_;
    double bandeHaut_ = 0; // LigneConsigne as the captions alone place it
    QFont policeExercice_;
    QPointer<ElementActivable> focusLu_;
};
