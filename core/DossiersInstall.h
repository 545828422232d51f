#pragma once

#include "core/PresetsDossiers.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Changes the three working folders of the installation settings; they take effect at the next
// start, so "Appliquer" ends the program.
class DossiersInstall : public QDialog {
    Q_OBJECT
public:
    explicit DossiersInstall(QWidget* parent = nullptr);

    QLineEdit* Saisie(int i) const { return saisies_[static_cast<std::size_t>(i)]; }
    QToolButton* BtnParcourir(int i) const { return parcourir_[static_cast<std::size_t>(i)]; }
    QToolButton* BtnParDefaut(int i) const { return parDefaut_[static_cast<std::size_t>(i)]; }
    QPushButton* Bouton(const char* nom) const;

private:
    void Remplit(PresetDossiers preset);
    void Parcourt(int i);
    void Applique();
    // Why the chosen unpacking folder would empty a folder of value; "" when it may serve.
    QString RaisonDeRefuserLeTampon() const;
    QString CheminParametres() const;

    QString nomCourt_;
    std::array<QLineEdit*, 3> saisies_{};
    std::array<QToolButton*, 3> parcourir_{};
    std::array<QToolButton*, 3> parDefaut_{};
};
