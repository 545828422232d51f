#pragma once

#include <QDialog>

class QLabel;
class EtiquetteCliquable;

// The Oui/Non question box. In: ChaineEchange "1" (full screen) or "0". Out: "1" for Oui, "0" for
// Non in ChaineEchange.
class Msagbox : public QDialog {
    Q_OBJECT
public:
    explicit Msagbox(const QString& question, QWidget* parent = nullptr);

    EtiquetteCliquable* BtnOui() const { return oui_; }
    EtiquetteCliquable* BtnNon() const { return non_; }
    QLabel* EtiqTexte() const { return texte_; }
    // The question as asked (the label holds it with a no-break space before "?").
    const QString& Question() const { return question_; }

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void reject() override;

private:
    void Repond(bool oui);

    QString question_;
    QLabel* texte_;
    EtiquetteCliquable* oui_;
    EtiquetteCliquable* non_;
};

// Confirmations asked by the screens before acting on their captions.
enum class Confirmation { Recommencer = 1, Passer = 2, Abandonner = 3 };
QString QuestionConfirmation(Confirmation type);
bool Confirme(Confirmation type, bool pleinEcran);
