#pragma once

#include "regles/ParametresCours.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The course parameters window: the title of the current course and its author's contact details,
// kept in the course's "descr.txt". "Enregistrer et quitter" writes the description and closes;
// closing the window otherwise writes nothing.
class ParamCours : public QDialog {
    Q_OBJECT
public:
    explicit ParamCours(QWidget* parent = nullptr);

    // Fills the fields from the description of the current course.
    void ChargeParam();
    // Checks the fields, writes the description and closes; a refused or failed write says why and
    // keeps the window (and the old description) as they were.
    void SauveParam();

    QLineEdit* Saisie(int i) const;
    QPlainTextEdit* SaisieContact() const { return contact_; }
    QPushButton* BtnOk() const { return ok_; }

private:
    QString CheminDescription() const;
    ParametresCours Champs() const;
    void Montre(const ParametresCours& champs);
    void Focalise(ChampCours champ);

    QLineEdit* titre_;
    QLineEdit* codeAuteur_;
    QPlainTextEdit* contact_;
    QLineEdit* site_;
    QLineEdit* mail_;
    QPushButton* ok_;
};

// Opens the window modally on the current course (the module editor's "Paramètres du cours").
void OuvreParamCours(QWidget* parent = nullptr);
// The signed-in user wrote the course: the author code of its description is theirs.
bool EstAuteurDuCours(const QString& dossierCours);
