#pragma once

#include "regles/Choisisseurs.h"
#include "regles/EditionExercice.h"
#include "regles/TypesEcrans.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

// What a file field chooses: a file of one of the course's folders, and whether it can be heard.
struct GenreFichier {
    QString dossier;    // "son", "img"
    QString nomDossier; // as messages name it: "des sons", "des images"
    QList<FiltreFichier> filtres;
    QString choisir;      // the tooltip of the button that chooses it: "Choisir un fichier son"
    QString ecouter = {}; // the tooltip of the button that plays it; none when empty
};
GenreFichier FichierSon();

// The frame every exercise editor shares: the toolbar, the fields tagged with the keys they hold,
// the main text's font, the options tied to flag keys, the file and help-document fields, naming,
// saving and testing a file, and the guard against losing changes. An editor declares its fields
// and its pieces in its constructor; the Ajoute... functions make a field and give it a row of its
// own, the Cree... functions make a field that the editor then places with the Place... functions
// (rows, grids, headings). Fields are numbered in the order they are made, Saisie(0)..., unless the
// editor numbers them (NumeroteSaisies): the number is a field's identity, its place the layout's.
class CadreEditeur : public QDialog {
    Q_OBJECT
public:
    // The seven tools every editor begins with, in this order, then the ones of the brace editors.
    enum : int {
        kNouveau,
        kOuvrir,
        kEnregistrer,
        kTester,
        kPolice,
        kAugmenter,
        kReduire,
        kCommentaireSonore,
        kEncadrer,
        kDesencadrer,
        kDesencadrerTout
    };
    static QStringList OutilsCommuns();
    // The seven, "Commentaire sonore", and the three brace tools of the cloze and reconstruction.
    static QStringList OutilsAccolades();

    // outils: the toolbar's names (tooltips), the first ones of OutilsCommuns() first.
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
    int NombreOutils() const { return static_cast<int>(outils_.size()); }
    QToolButton* Btn(int i) const { return outils_[i]; }
    QToolButton* BtnAide() const { return aide_; }
    QWidget* Saisie(int numero) const;
    QLabel* EtiquetteSaisie(int numero) const;
    QString TexteSaisie(int numero) const;
    int NombreSaisies() const { return static_cast<int>(champs_.size()); }
    QLabel* EtiqPolice() const { return etiqPolice_; }
    // nullptr for an editor without options.
    QListWidget* ListeParametres() const { return options_; }
    // The buttons of the first sound field and of the help-document field.
    QToolButton* BtnOuvrirSon() const { return ouvrirSon_; }
    QToolButton* BtnJoueSon() const { return joueSon_; }
    QToolButton* BtnOuvrirLien() const { return ouvrirLien_; }
    QToolButton* BtnAfficheLien() const { return afficheLien_; }
    const QString& NomFichierEdite() const { return nomFichier_; }
    bool Modifie() const { return modifie_; }
    const PoliceEditeur& PoliceTexte() const { return police_; }
    QList<bool> OptionsCochees() const;

protected:
    // Fields with a row of their own, in the order of the screen.
    QLineEdit* AjouteLigne(const QString& cle, const QString& libelle);
    // The main text: several lines, in PoliceTexte, "|" in the file for each line break.
    QPlainTextEdit* AjouteTextePrincipal(const QString& cle, const QString& libelle = {});
    // A one-line main text, in PoliceTexte.
    QLineEdit* AjouteLignePrincipale(const QString& cle, const QString& libelle);
    // Another several-line box (comments, items), in the window's font.
    QPlainTextEdit* AjouteTexte(const QString& cle, const QString& libelle, const QString& nom);
    // A sound of the course's "son" folder, with its buttons to choose and to hear it.
    QLineEdit* AjouteChampSon(const QString& cle, const QString& libelle);
    // A file of one of the course's folders; its buttons act on this field only.
    QLineEdit* AjouteChampFichier(const QString& cle, const QString& libelle, const GenreFichier& genre);
    // A document of the course's "exo" folder, chosen by its title and shown with its reader.
    QLineEdit* AjouteChampLien(const QString& cle, const QString& libelle);
    // A value not shown, written back as it was read.
    void AjouteChampCache(const QString& cle);
    // "X" or nothing, switched by the Renommer button: whether the module editor may rename the file.
    QLineEdit* AjouteChampRenommer(const QString& cle);
    // [TITRE] and [CONSIGNE], the first two rows of most kinds.
    void AjouteTitreEtConsigne();
    // The options: each caption with the flag key it sets. Without options the column is not shown.
    void AjouteOptions(const QList<std::pair<QString, QString>>& options);
    // "Montrer avant de commencer" and the tolerances of capitals and accents, in that order.
    static QList<std::pair<QString, QString>> OptionsMontrerEtTolerances();
    // "Montrer avant de commencer" and "Autocorrection", in that order.
    static QList<std::pair<QString, QString>> OptionsMontrerEtAutocorrection();

    // Fields the editor places itself; nom is what a screen reader says of them.
    QLineEdit* CreeLigne(const QString& cle, const QString& nom);
    // A several-line box ("|" in the file for each line break), in the window's font.
    QPlainTextEdit* CreeTexte(const QString& cle, const QString& nom);
    struct ChampFichier {
        QWidget* rangee = nullptr; // the field and its buttons, to be placed
        QLineEdit* ligne = nullptr;
        QToolButton* choisir = nullptr;
        QToolButton* ecouter = nullptr; // nullptr when the file cannot be heard
    };
    ChampFichier CreeChampFichier(const QString& cle, const QString& nom, const GenreFichier& genre);
    // A read-only field whose value a click or Space changes to suivant(value).
    QLineEdit* CreeChampCyclique(const QString& cle, const QString& nom,
                                 std::function<QString(const QString&)> suivant);

    // Placing: a caption (its mnemonic reaching the first control) or a control on the left, then the
    // controls side by side; a heading or a note across the form; a grid under column headings.
    void PlaceRangee(const QString& libelle, const QList<QWidget*>& controles);
    void PlaceRangee(QWidget* gauche, const QList<QWidget*>& controles);
    // The same caption and controls side by side, as one widget for a grid (PlaceGrille).
    QWidget* CreeRangee(const QString& libelle, const QList<QWidget*>& controles);
    QLabel* PlaceTitre(const QString& texte);
    QLabel* PlaceNote(const QString& texte);
    void PlaceGrille(const QStringList& entetes, const QList<QList<QWidget*>>& rangees);

    // The numbers of the fields, in the order they were made.
    void NumeroteSaisies(const QList<int>& numeros);
    // The fields that show PoliceTexte (by default the main text).
    void CiblesPolice(const QList<int>& numeros);
    // No font: no font label, no [FN] [FS] [FB] written.
    void SansPolice();
    // The font's colour kept in the file under [FC] (blue, green, red in hexadecimal).
    void AvecCouleur() { avecCouleur_ = true; }
    // The colour dialog on the font's colour; cancelled, the colour stays.
    void ChoisitCouleurPolice();
    // Every value written without its leading and trailing spaces.
    void RogneValeurs() { rogne_ = true; }
    // Tools that put the main text's selection in a group (each with its opening mark) or take the
    // marks out of the selection or of the whole text.
    void OutilsDesAccolades(const QList<std::pair<int, QString>>& encadrer, int desencadrer,
                            int desencadrerTout, const QStringList& marques);
    // The tools of OutilsAccolades() with "{" as their mark, "Commentaire sonore" hidden.
    void AccoladesSimples();

    QPlainTextEdit* TextePrincipal() const;
    void CocheOptions(const QList<bool>& cochees);
    void ChangeLibelle(int champ, const QString& libelle);
    // A field's text set by the editor (a "|" stays in a one-line field, is a line break otherwise).
    void ChangeTexteSaisie(int numero, const QString& texte);
    // A change the author made outside the fields (an answer's kind): the exercise is modified.
    void MarqueModifie() {
        if (!chargement_) {
            modifie_ = true;
        }
    }
    // A change of the text made by a tool: undoable, and the exercise is modified.
    void RemplaceTextePrincipal(const QString& texte, int debut, int longueur);

    // Hooks.
    // A tool past the seven common ones that is not a brace tool.
    virtual void OutilPropre(int /*index*/) {}
    // An option ticked or cleared by the author (the frame has already changed it).
    virtual void OptionChangee(int /*index*/, bool /*cochee*/) {}
    // The largest size number Augmenter reaches.
    virtual int TailleMax() const { return 10; }
    // The font of a new exercise.
    virtual PoliceEditeur PoliceNouvelle() const { return {}; }
    // Keys the editor keeps outside its fields (places, alignment), written after them; an empty value
    // is not written.
    virtual QList<ChampEdite> ClesPropres() const { return {}; }
    // The same keys read from an opened file, while the fields are being filled.
    virtual void LitClesPropres(const QString& /*texteFichier*/) {}
    // Once the font is shown on its fields and in Etiq_Police.
    virtual void PoliceAppliquee() {}
    // Whether the exercise may be saved; by default its title and main text hold something other
    // than spaces.
    virtual bool PeutEnregistrer() const;
    // The value a field writes (by default its text, trimmed when RogneValeurs was asked).
    virtual QString ValeurAEcrire(int numero) const;
    // While the fields are being filled, after Nouveau's clearing (nouveau) or after the file's keys
    // are read: defaults and splits made here do not make the exercise modified.
    virtual void PendantChargement(bool /*nouveau*/) {}
    // After Nouveau and after a file is opened: the editor's own labels and states.
    virtual void ApresChargement() {}
    // First thing in Enregistrer and Tester: rearranging the fields before they are written (not a
    // change of the exercise).
    virtual void AvantEcriture() {}
    // Once the file, or the test copy, is written.
    virtual void ApresEcriture() {}

    void reject() override;

private:
    struct Champ {
        QString cle;
        QWidget* saisie = nullptr; // a QLineEdit or a QPlainTextEdit
        QLabel* etiquette = nullptr;
        int numero = 0;
    };
    const Champ* ChampNumero(int numero) const;
    void NouveauChamp(const QString& cle, QWidget* saisie, const QString& nom);
    Champ* ChampDe(const QWidget* controle);
    // The caption of a row, its mnemonic reaching the row's field (or else its first control).
    QLabel* EtiquetteDeRangee(const QString& libelle, const QList<QWidget*>& controles);
    QWidget* Cote(const QList<QWidget*>& controles); // controls side by side in one widget
    QString TexteAEcrire() const;
    // Every field the author may change holds a value its key can keep; otherwise the author is told
    // which field to correct, and the focus goes there.
    bool ChampsEnregistrables();
    QString DossierExercices() const;
    bool Garde();
    void Vide();
    void OuvreFichier(const QString& nom);
    bool EcritSous(const QString& nom);
    void Prepare(); // AvantEcriture, without making the exercise modified
    void AppliquePolice();
    void MetLegende();
    void Outil(int index);
    bool OutilAccolades(int index);
    void OptionCliquee(QListWidgetItem* item);
    void ChoisitFichier(QLineEdit* ligne, const GenreFichier& genre);
    // A sound or picture chosen anywhere becomes a file of the course's folder (dossier, named in
    // messages "des sons"): copied there, after a question when another file has its name. False when
    // it was not (refused, cancelled, or not copied), after telling the author.
    bool MetDansLeCours(const FichierChoisi& choix, const QString& dossier, const QString& nomDossier);
    void EcouteFichier(const QLineEdit* ligne, const GenreFichier& genre);
    void ChoisitLien(QLineEdit* ligne);
    void AfficheLien(const QLineEdit* ligne);
    QToolButton* BoutonDeChamp(const QString& action, const QString& champ, const QString& icone,
                               const QString& objet, QWidget* rangee);
    QWidget* RangeeAvecBoutons(QWidget* rangee, QLineEdit* ligne, const QList<QToolButton*>& boutons);
    QLabel* Etiquette(const QString& libelle, QWidget* compagnon);
    void Suivi(QWidget* champ);

    const TypeEcran& type_;
    QList<QToolButton*> outils_;
    QToolButton* aide_;
    QLabel* etiqPolice_;
    QFormLayout* formulaire_;
    QVBoxLayout* colonneOptions_;
    QListWidget* options_ = nullptr;
    QStringList clesOptions_;
    QList<Champ> champs_;
    QWidget* principal_ = nullptr; // the main text, several lines or one
    QList<int> ciblesPolice_;      // empty: the main text
    bool avecPolice_ = true;
    bool avecCouleur_ = false;
    bool rogne_ = false;
    QList<std::pair<int, QString>> encadrer_;
    int desencadrer_ = -1;
    int desencadrerTout_ = -1;
    QStringList marques_;
    QToolButton* ouvrirSon_ = nullptr;
    QToolButton* joueSon_ = nullptr;
    QToolButton* ouvrirLien_ = nullptr;
    QToolButton* afficheLien_ = nullptr;
    PoliceEditeur police_;
    QString nomFichier_;
    bool modifie_ = false;
    bool chargement_ = false;
    bool testsPleinEcran_ = false;
};
