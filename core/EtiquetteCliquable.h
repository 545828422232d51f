#pragma once

#include <QLabel>

// A clickable caption: CouleurNormale, CouleurSurlignee under the pointer (or when it is the caption
// the Enter key activates), the pointing hand, and usable from the keyboard (Tab, Enter, Space). A
// click does not take the focus from where the pupil types.
class EtiquetteCliquable : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetteCliquable(const QString& texte, QWidget* parent = nullptr);

    void SetSurlignee(bool surlignee);
    bool EstSurlignee() const { return surlignee_; }
    // Gives the label the size of its text in its current font.
    void AjusteATexte();
    // Underlines the letter of the caption that its keyboard shortcut uses (-1: none).
    void SouligneLettre(int index);
    // Enter left to the window (a document closes on Enter whatever caption has the focus); Space
    // still acts.
    void LaisseEntreeALaFenetre() { entreeALaFenetre_ = true; }
    // The dashed focus frame: it shows when the focus came from the keyboard, or when asked.
    bool CadreVisible() const { return hasFocus() && marque_; }
    void MontreCadre();

Q_SIGNALS:
    void clique();
    void survolee();

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void enterEvent(QEnterEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void AppliqueCouleur();
    bool surlignee_ = false;
    bool marque_ = false; // the focus frame shows
    bool entreeALaFenetre_ = false;
    int lettre_ = -1;
};
