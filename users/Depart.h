#pragma once

#include "users/EtatsDepart.h"

#include <QWidget>
#include <array>

class ClavierDepart;
struct DecisionDepart;
class EtiquetteCliquable;
class QLabel;
class QLineEdit;
class QListWidget;

// The start window, the program's main window: its load runs start-up, its dialogue signs users in
// and leads them to a course and a lesson, and closing it ends the program.
class Depart : public QWidget {
    Q_OBJECT
public:
    explicit Depart(QWidget* parent = nullptr);
    ~Depart() override;

    // Start-up from the program folder to the first state, before the window shows.
    void Demarre(const QString& dossierProgramme);

    void AfficheEtat();
    void ChoixEtat(int ligne);
    int Etat() const { return etat_; }

    EtiquetteCliquable* EtiqSensible(int i) const { return lignes_[static_cast<std::size_t>(i)]; }
    QLineEdit* Saisie() const { return saisie_; }
    QLabel* EtiqCommentaire() const { return invite_; }
    QLabel* EtiqAide() const { return aide_; }
    QListWidget* ListeCours() const { return listeCours_; }
    QListWidget* ListeLecons() const { return listeLecons_; }
    ClavierDepart* Clavier() const { return clavier_; }

protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Surligne(int ligne);
    void RemplitCours(const QString& aSelectionner);
    void ChoisitCours(int rang);
    void AjusteHauteur(QListWidget& liste);
    void Erreur(const QString& message);
    // Carries out what the dialogue decided; false when saving the account failed.
    bool Applique(const DecisionDepart& decision);

    int etat_ = Accueil;
    bool remplissage_ = false;
    bool bibliothequesDemandees_ = false; // loaded ahead once the pupil chooses a course
    QString coursAChoisir_;               // the last created, or the last whose parameters were edited
    // The line a state gave the focus to, while its focus frame does not show yet.
    EtiquetteCliquable* focusDonne_ = nullptr;
    QListWidget* listeCours_;
    QListWidget* listeLecons_;
    QLabel* invite_;
    QLabel* aide_;
    QLineEdit* saisie_;
    std::array<EtiquetteCliquable*, 4> lignes_{};
    ClavierDepart* clavier_ = nullptr;
};
