#pragma once

#include "regles/Choisisseurs.h"
#include "regles/EditionExercice.h"
#include "regles/TypesEcrans.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QToolButton;

// The frame every exercise editor shares: the toolbar, the fields tagged with the keys they hold,
// the main text's font, the options tied to flag keys, the sound and help-document fields, naming,
// saving and testing a file, and the guard against losing changes. An editor builds its fields in
// its constructor with the Ajoute... functions (their order numbers the fields, Saisie(0)...), and
// adds what is its own through the hooks.
class CadreEditeur : public QDialog {
    Q_OBJECT
public:
    // The seven tools every editor begins with, in this order.
    enum : int { kNouveau, kOuvrir, kEnregistrer, kTester, kPolice, kAugmenter, kReduire };
    static QStringList OutilsCommuns();

    // outils: the toolbar's names (tooltips), the seven common ones first.
    CadreEditeur(const TypeEcran& type, const QStringList& outils, QWidget* parent = nullptr);
    ~CadreEditeur() override;

    // Nouveau, then the file of the course's "exo" folder named (a bare name), when there is one.
    void Demarre(const QString& nomFichier);
    // Whether Tester plays full screen (the module editor's box).
    void TestsPleinEcran(bool plein) { testsPleinEcran_ = plein; }

    void Nouveau();
    void Ouvrir();
    void Enregistrer();
    void Tester();

    const TypeEcran& Type() const { return type_; }
    QToolButton* Btn(int i) const { return outils_[i]; }
    QToolButton* BtnAide() const { return aide_; }
    QWidget* Saisie(int i) const;
    QLabel* EtiquetteSaisie(int i) const;
    QString TexteSaisie(int i) const;
    int NombreSaisies() const { return static_cast<int>(champs_.size()); }
    QLabel* EtiqPolice() const { return etiqPolice_; }
    QListWidget* ListeParametres() const { return options_; }
    QToolButton* BtnOuvrirSon() const { return ouvrirSon_; }
    QToolButton* BtnJoueSon() const { return joueSon_; }
    QToolButton* BtnOuvrirLien() const { return ouvrirLien_; }
    QToolButton* BtnAfficheLien() const { return afficheLien_; }
    const QString& NomFichierEdite() const { return nomFichier_; }
    bool Modifie() const { return modifie_; }
    const PoliceEditeur& PoliceTexte() const { return police_; }
    QList<bool> OptionsCochees() const;

protected:
    // Building the fields, in the order of the file's description of the kind.
    QLineEdit* AjouteLigne(const QString& cle, const QString& libelle);
    // The main text: several lines, shown in PoliceTexte.
    QPlainTextEdit* AjouteTextePrincipal(const QString& cle, const QString& libelle = {});
    // A sound of the course's "son" folder, with its buttons to choose and to hear it.
    QLineEdit* AjouteChampSon(const QString& cle, const QString& libelle);
    // A document of the course's "exo" folder, chosen by its title and shown with its reader.
    QLineEdit* AjouteChampLien(const QString& cle, const QString& libelle);
    // A value not shown, written back as it was read.
    void AjouteChampCache(const QString& cle);
    // The options: each caption with the flag key it sets.
    void AjouteOptions(const QList<std::pair<QString, QString>>& options);

    QPlainTextEdit* TextePrincipal() const { return textePrincipal_; }
    void CocheOptions(const QList<bool>& cochees);
    void ChangeLibelle(int champ, const QString& libelle);
    // A change of the text made by a tool: undoable, and the exercise is modified.
    void RemplaceTextePrincipal(const QString& texte, int debut, int longueur);

    // Hooks.
    // A tool past the seven common ones.
    virtual void OutilPropre(int /*index*/) {}
    // An option ticked or cleared by the author (the frame has already changed it).
    virtual void OptionChangee(int /*index*/, bool /*cochee*/) {}
    // The largest size number Augmenter reaches.
    virtual int TailleMax() const { return 10; }
    // Whether the exercise may be saved; by default its title (first field) and main text hold
    // something other than spaces.
    virtual bool PeutEnregistrer() const;
    // The value a field writes (by default its text as typed).
    virtual QString ValeurAEcrire(int champ) const { return TexteSaisie(champ); }
    // After Nouveau's clearing and after a file is opened: the editor's own labels and states.
    virtual void ApresChargement() {}

    void reject() override;

private:
    struct Champ {
        QString cle;
        QWidget* saisie = nullptr; // a QLineEdit, or the main text's QPlainTextEdit
        QLabel* etiquette = nullptr;
    };
    QString TexteAEcrire() const;
    // Every field the author may change holds a value its key can keep; otherwise the author is told
    // which field to correct, and the focus goes there.
    bool ChampsEnregistrables();
    QString DossierExercices() const;
    bool Garde();
    void Vide();
    void OuvreFichier(const QString& nom);
    bool EcritSous(const QString& nom);
    void AppliquePolice();
    void MetLegende();
    void Outil(int index);
    void OptionCliquee(QListWidgetItem* item);
    void ChoisitSon();
    // A sound or picture chosen anywhere becomes a file of the course's folder (dossier, named in
    // messages "des sons"): copied there, after a question when another file has its name. False when
    // it was not (refused, cancelled, or not copied), after telling the author.
    bool MetDansLeCours(const FichierChoisi& choix, const QString& dossier, const QString& nomDossier);
    void JoueSon();
    void ChoisitLien();
    void AfficheLien();
    // A one-line field with two buttons after it (choose, then hear or show).
    struct DefinitionBoutonChamp {
        QString nom;
        QString icone;
        QString objet;
        QToolButton** bouton;
        std::function<void()> action;
    };
    QLineEdit* AjouteChampAvecBoutons(const QString& cle, const QString& libelle, const QString& nom,
                                      const std::array<DefinitionBoutonChamp, 2>& boutons);
    void AjouteRangee(const QString& libelle, QWidget* champ, QLabel** etiquette = nullptr);
    void Suivi(QWidget* champ);
    QLineEdit* ChampDeCle(const QString& cle) const;

    const TypeEcran& type_;
    QList<QToolButton*> outils_;
    QToolButton* aide_;
    QLabel* etiqPolice_;
    QFormLayout* formulaire_;
    QListWidget* options_;
    QStringList clesOptions_;
    QList<Champ> champs_;
    QPlainTextEdit* textePrincipal_ = nullptr;
    QToolButton* ouvrirSon_ = nullptr;
    QToolButton* joueSon_ = nullptr;
    QToolButton* ouvrirLien_ = nullptr;
    QToolButton* afficheLien_ = nullptr;
    QString cleSon_;
    QString cleLien_;
    PoliceEditeur police_;
    QString nomFichier_;
    bool modifie_ = false;
    bool chargement_ = false;
    bool testsPleinEcran_ = false;
};
