#pragma once

#include <QWidget>
#include <vector>

class QLineEdit;
class QPushButton;

// The start window's on-screen keyboard: 39 character keys in four rows shifted by half a key,
// a backspace key and a key that switches between the AZERTY and the alphabetical order.
class ClavierDepart : public QWidget {
    Q_OBJECT
public:
    ClavierDepart(QLineEdit& saisie, QWidget* parent = nullptr);

    QPushButton* Touche(int i) const { return touches_[static_cast<std::size_t>(i)]; }
    QPushButton* BtnBackspace() const { return effacer_; }
    QPushButton* BtnABC() const { return abc_; }

private:
    void Tape(const QString& texte);
    void Efface();
    void Bascule();

    QLineEdit& saisie_;
    std::vector<QPushButton*> touches_;
    QPushButton* effacer_;
    QPushButton* abc_;
};
