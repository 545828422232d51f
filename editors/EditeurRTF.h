#pragma once

#include "regles/EditionRTF.h"
#include "regles/TypesEcrans.h"

#include <QDialog>
#include <QList>
#include <QTextListFormat>

class QLineEdit;
class QMenu;
class QTextEdit;
class QToolButton;

// The rich-text editor: a title, the Renommer switch and a rich-text view under a toolbar of
// nineteen tools in seven groups, with a context menu whose undo items say the kind of their step.
// Documents are saved as RTF followed by their [TITRE] and [RENOMMER] lines. It has no Tester;
// Nouveau, Ouvrir and closing with text changed since the last save ask first, so that an author's
// work is never lost without a word.
class EditeurRTF : public QDialog {
    Q_OBJECT
public:
    enum : int {
        kNouveau,
        kOuvrir,
        kEnregistrer,
        kCouper,
        kCopier,
        kColler,
        kDefaire,
        kRefaire,
        kGras,
        kItalique,
        kSouligne,
        kNormal,
        kPolice,
        kCouleur,
        kGauche,
        kCentre,
        kDroite,
        kListe,
        kPuces,
        kNombreOutils
    };

    explicit EditeurRTF(const TypeEcran& type, QWidget* parent = nullptr);

    // Nouveau, then the file of the course's "exo" folder named (a bare name), when there is one.
    void Demarre(const QString& nomFichier);
    void Nouveau();
    void Ouvrir();
    void Enregistrer();

    QToolButton* Btn(int i) const { return outils_[i]; }
    // 0: the title; 1: "X" or nothing, switched by Renommer.
    QLineEdit* Saisie(int i) const { return i == 0 ? titre_ : renommer_; }
    QToolButton* BtnRenommer() const { return btnRenommer_; }
    QTextEdit* Vue() const { return vue_; }
    const QString& NomFichierEdite() const { return nomFichier_; }
    // The context menu as the right button or the menu key shows it; the caller owns it.
    QMenu* MenuContextuel();

protected:
    void reject() override;
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Outil(int index);
    void Vide();
    void OuvreFichier(const QString& nom);
    bool EcritSous(const QString& nom);
    void MetLegende();
    void MarqueEnregistre();
    bool TexteChange() const;
    // Unsaved text is given up only when the author says so (Nouveau, Ouvrir, closing).
    bool AbandonAccepte();
    EtatTexte Etat() const;
    // Bold, italic or underline: on when part of the selection lacks it, off when all of it has it.
    void Bascule(int outil);
    void Normal();
    void Couleur();
    void Liste(QTextListFormat::Style style);
    void Agit(GenreAnnulation genre, const std::function<void()>& action);
    QString DossierExercices() const;

    const TypeEcran& type_;
    QList<QToolButton*> outils_;
    QLineEdit* titre_;
    QLineEdit* renommer_;
    QToolButton* btnRenommer_;
    QTextEdit* vue_;
    QString nomFichier_;
    QString titreEnregistre_;
    QString renommerEnregistre_;
    HistoriqueAnnulation historique_;
    GenreAnnulation genreEnCours_ = GenreAnnulation::Inconnu;
};
