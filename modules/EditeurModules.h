#pragma once

#include "regles/EditionModule.h"

#include <QDialog>
#include <QList>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// Plays the lesson assembled in DossierTampon (the lesson runner lives above this layer: the start
// window hands it over).
using JoueurLecon = std::function<void(QWidget* parent)>;

// The module editor: builds a lesson of the current course from its screens, in play order, saves
// it as an archive "MOD_*.zip" of the course's "mod" folder with its line in the lesson index, opens
// a module again, tries a screen or the whole module from the unpacking folder, renames the screens
// of a module in one go, prints lists of titles and writes worksheets of a screen or of the module.
class EditeurModules : public QDialog {
    Q_OBJECT
public:
    // The command buttons Btng(0) to Btng(12).
    enum : int {
        kMonter,
        kDescendre,
        kAjouter,
        kEnlever,
        kInserer,
        kTesterTitre,
        kModifierTitre,
        kNouveauTitre,
        kSupprimerTitre,
        kTesterGranule,
        kModifierGranule,
        kRenommer,
        kImprimer,
        kNombreBtng
    };
    // The row Btn(0) to Btn(3).
    enum : int { kNouveau, kOuvrir, kEnregistrer, kTester };

    explicit EditeurModules(JoueurLecon joueLecon, QWidget* parent = nullptr);

    void Nouveau();
    void Ouvrir();
    void Enregistrer();
    void TesterModule();

    const QString& NomModule() const { return nomModule_; }
    bool Modifie() const { return modifie_; }
    const QStringList& Granules() const { return granules_.lignes; }

    QLabel* EtiqTitreCours() const { return titreCours_; }
    QPushButton* BtnEditerCours() const { return editerCours_; }
    QPushButton* BtnReindexer() const { return reindexer_; }
    QToolButton* BtnAide() const { return aide_; }
    QToolButton* Btn(int i) const { return rangee_[i]; }
    QPushButton* Btng(int i) const { return btng_[i]; }
    // Worksheets: a menu of the chosen granule's or the whole module's sheet or answer key.
    QPushButton* BtnFiche() const { return fiche_; }
    QLineEdit* Saisie(int i) const { return saisies_[i]; }
    QListWidget* ListeGranules() const { return listeGranules_; }
    QListWidget* ListeExos() const { return listeExos_; }
    QListWidget* ListeTitres() const { return listeTitres_; }
    QLabel* EtiqNombre() const { return nombre_; }
    QLabel* EtiqChemin() const { return chemin_; }
    QLabel* EtiqNomFichier() const { return nomFichier_; }
    QCheckBox* CochePleinEcran() const { return pleinEcran_; }

    void reject() override;

private:
    void Construit();
    QPushButton* BoutonCommande(int index, const QString& texte, const QString& bulle, const QString& nom);
    QString LitCours();
    void CreeDossiersDuCours();
    void Vide();
    void MetLegende();
    void MetAJourBoutons();
    void MontreGranules();
    void ChoisitType();
    void RemplitTitres();
    void TitreChange();
    int TitreChoisi() const;
    QString FichierTitreChoisi() const;
    QString FichierGranuleChoisi() const;
    void RafraichitGranules();
    bool ConstruitModule();
    void Commande(int index);
    void AjouteOuInsere(bool inserer);
    void SupprimeTitre();
    void TesteEcran(const QString& fichier);
    bool OuvreEditeur(const QString& prefixe, const QString& fichier);
    void ModifieTitre();
    void NouveauTitre();
    void ModifieGranule();
    void Renomme();
    void Imprime();
    void ImprimeTousLesEcrans();
    void EcritFiches(bool toutLeModule, bool corrige);
    QString DossierCours(const char* sousDossier) const;

    JoueurLecon joueLecon_;
    QList<TypeExo> types_;
    QList<TitreEcran> titres_;
    SuiteGranules granules_;
    QString nomModule_;
    QString auteurCours_;
    bool modifie_ = false;
    bool remplissage_ = false;

    QLabel* titreCours_ = nullptr;
    QPushButton* editerCours_ = nullptr;
    QPushButton* reindexer_ = nullptr;
    QToolButton* aide_ = nullptr;
    QList<QToolButton*> rangee_;
    QList<QPushButton*> btng_;
    QList<QLineEdit*> saisies_;
    QListWidget* listeGranules_ = nullptr;
    QListWidget* listeExos_ = nullptr;
    QListWidget* listeTitres_ = nullptr;
    QLabel* nombre_ = nullptr;
    QLabel* chemin_ = nullptr;
    QLabel* nomFichier_ = nullptr;
    QCheckBox* pleinEcran_ = nullptr;
    QPushButton* fiche_ = nullptr;
    QList<QAction*> fichesDuGranule_;
};

// Opens the module editor modally on the current course.
void OuvreEditeurModules(const JoueurLecon& joueLecon, QWidget* parent = nullptr);
