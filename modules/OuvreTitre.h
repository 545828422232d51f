#pragma once

#include "modules/ListeTitres.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// Chooses a module, a screen or a document of the current course by its title. The list follows
// the pattern (see LitTitres); "Ok" gives the chosen file name, "Annuler" (the default button:
// Enter) nothing. In a list of modules a module may be deleted, and every list may be printed.
class OuvreTitre : public QDialog {
    Q_OBJECT
public:
    explicit OuvreTitre(const QString& motif, QWidget* parent = nullptr);

    // The file name chosen with "Ok" (without folder); "" otherwise.
    const QString& Choisi() const { return choisi_; }

    QListWidget* Liste() const { return liste_; }
    QPushButton* BtnOk() const { return ok_; }
    QPushButton* BtnSupprimer() const { return supprimer_; }
    QPushButton* BtnAnnuler() const { return annuler_; }
    QPushButton* BtnImprimer() const { return imprimer_; }
    QLabel* EtiqCommentaire() const { return commentaire_; }

private:
    void Remplit();
    void Valide();
    void Supprime();
    void Imprime();
    void MetAJourBoutons();
    int LigneChoisie() const;

    QString motif_;
    QString choisi_;
    ListeTitres titres_;
    QListWidget* liste_;
    QPushButton* ok_;
    QPushButton* supprimer_;
    QPushButton* annuler_;
    QPushButton* imprimer_;
    QLabel* commentaire_;
};

// Opens the chooser modally on the current course (the program's title chooser, given to the
// chooser seam at start-up); the chosen file name, or "".
QString OuvreTitreModal(const QString& motif);
