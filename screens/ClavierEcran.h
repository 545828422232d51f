#pragma once

#include "regles/DispositionClavier.h"

#include <QFrame>
#include <QLabel>
#include <QList>

// A key of the on-screen keyboard: a caption that greys while the mouse button is down on it. Keys
// never take the focus, so typing goes on in the input they serve.
class ToucheClavier : public QLabel {
    Q_OBJECT
public:
    ToucheClavier(const QString& legende, const QColor& fondAppuye, QWidget* parent = nullptr);
    void ChangeLegende(const QString& legende);
    // What the key types (its caption, but for the space key, which shows "espace").
    const QString& Caractere() const { return caractere_; }

Q_SIGNALS:
    void clique();

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    void Fond(const QColor& couleur);
    QString caractere_;
    QColor fondAppuye_;
};

// Support_Clavier: forty keys, Maj, backspace, ABC and two arrows (and Eff when the form asks). The screen
// that owns it decides what a key does with the signals.
class ClavierEcran : public QFrame {
    Q_OBJECT
public:
    // taille: the panel in pixels; taillePolice: the keys' font size in points.
    ClavierEcran(QSize taille, double taillePolice, FormeClavier forme = {}, QWidget* parent = nullptr);

    ToucheClavier* Touche(int i) const { return touches_[i]; }
    ToucheClavier* BtnMaj(int i = 0) const { return majuscules_[i]; }
    ToucheClavier* BtnBackspace() const { return retourArriere_; }
    ToucheClavier* BtnABC() const { return abc_; }
    ToucheClavier* BtnFlecheGauche() const { return flecheGauche_; }
    ToucheClavier* BtnFlecheDroite() const { return flecheDroite_; }
    ToucheClavier* BtnSuppr() const { return suppr_; } // nullptr without Eff
    QString TagABC() const { return tagAbc_; }
    // The forty characters the keys type, in key order.
    QString Legendes() const;

Q_SIGNALS:
    void caractere(const QString& texte);
    void efface();         // the backspace key (or "raz")
    void supprime();       // Eff: the character after the caret
    void fleche(int sens); // -1 left, +1 right

private:
    void Reetiquette();
    void BasculeABC();

    QList<ToucheClavier*> touches_;
    QList<ToucheClavier*> majuscules_;
    ToucheClavier* retourArriere_;
    ToucheClavier* abc_;
    ToucheClavier* flecheGauche_;
    ToucheClavier* flecheDroite_;
    ToucheClavier* suppr_ = nullptr;
    QString tagAbc_ = QStringLiteral("azer");
};
