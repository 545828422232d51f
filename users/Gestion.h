#pragma once

#include <QDialog>
#include <array>

class CourbeProgres;
class EtiquetteCliquable;
class GroupeSurvol;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The management screen, opened by an administrator/author from the start window: the shared
// options, the user accounts and their cards, the exports of records and error collectors, a
// pupil's progress, the installation folders and the program update.
class Gestion : public QDialog {
    Q_OBJECT
public:
    explicit Gestion(QWidget* parent = nullptr);

    QCheckBox* Coche(int i) const { return coches_[static_cast<std::size_t>(i)]; }
    QListWidget* ListeUtilisateurs() const { return liste_; }
    QLabel* EtiqNomfic() const { return nomFichier_; }
    // 0 identifier, 1 password, 2 administrator/author, 3 group, 4 complement.
    QLineEdit* Saisie(int i) const { return saisies_[static_cast<std::size_t>(i)]; }
    QLineEdit* SaisieConfirmation() const { return confirmation_; }
    // 0 update, 3 save, 4 delete, 5 records, 6 collectors, 7 untick, 8 installation, 9 group, 10 quit.
    EtiquetteCliquable* Btn(int i) const { return boutons_[static_cast<std::size_t>(i)]; }
    EtiquetteCliquable* BtnRetirerMotDePasse() const { return retirer_; }
    EtiquetteCliquable* BtnImageProgres() const { return image_; }
    QLabel* EtatMotDePasse() const { return etatMotDePasse_; }
    CourbeProgres* Courbe() const { return courbe_; }
    QLabel* ErreursFrequentes() const { return erreurs_; }
    bool FicheModifiee() const { return ficheModifiee_; }
    const QString& FichierCourant() const { return fichierCourant_; }

    // The rules of which captions show, applied after every click, typed character and list click.
    void AppliqueVisibilite();

private:
    void Commande(int bouton);
    void ChoisitLigne(int rang);
    void VideFiche();
    void MontreEtatMotDePasse(bool aMotDePasse);
    void ChangeOption(int i);
    void Enregistre();
    void Supprime();
    void ExporteBilans();
    void ExporteCollecteurs();
    void SelectionneGroupe();
    void Deselectionne();
    void MiseAJour();
    void EnregistreImage();
    QStringList LignesCochees() const;
    void Informe(const QString& texte);
    void Avertit(const QString& texte);

    std::array<QCheckBox*, 6> coches_{};
    std::array<QLineEdit*, 5> saisies_{};
    std::array<EtiquetteCliquable*, 11> boutons_{};
    QListWidget* liste_ = nullptr;
    QLabel* nomFichier_ = nullptr;
    QLineEdit* confirmation_ = nullptr;
    QLabel* etatMotDePasse_ = nullptr;
    EtiquetteCliquable* retirer_ = nullptr;
    EtiquetteCliquable* image_ = nullptr;
    CourbeProgres* courbe_ = nullptr;
    QLabel* erreurs_ = nullptr;
    GroupeSurvol* survol_ = nullptr;
    QString fichierCourant_;
    bool ficheModifiee_ = false;
    bool aMotDePasse_ = false;
    bool retirerMotDePasse_ = false;
    bool chargement_ = false;
};
