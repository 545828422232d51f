#include "documents/LecteurRTF.h"

#include "core/EtiquetteCliquable.h"
#include "core/GroupeSurvol.h"
#include "documents/DocumentRTF.h"
#include "documents/FenetreDocument.h"
#include "documents/LectureRTF.h"
#include "platform/FichierAtomique.h"
#include "platform/Systeme.h"
#include "regles/Codec1252.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QDir>
#include <QKeyEvent>
#include <QTextEdit>
#include <QTimer>

namespace {
// Long enough that a click or a key meant for the previous screen does not skip the document.
constexpr int kDelaiSuite = 1500;
} // namespace

LecteurRTF::LecteurRTF(const OuvertureEcran& document, QWidget* parent)
    : QDialog(parent), echelle_(kTailleEcran, kLargeurCanevas, kHauteurCanevas, kTailleEcran.height()),
      vue_(new QTextEdit(this)), suite_(new EtiquetteCliquable(QStringLiteral("Suite"), this)),
      minuterie_(new QTimer(this)) {
    setObjectName(QStringLiteral("LecteurRTF"));
    vue_->setObjectName(QStringLiteral("Vue"));
    suite_->setObjectName(QStringLiteral("Btn_terminer"));
    vue_->setAccessibleName(QStringLiteral("Document"));
    vue_->setFrameShape(QFrame::NoFrame);
    vue_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vue_->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab goes on to "Suite", as in every window, instead of typing a tab into the text.
    vue_->setTabChangesFocus(true);
    vue_->installEventFilter(this);

    auto* survol = new GroupeSurvol(*this);
    survol->Ajoute(suite_);
    connect(suite_, &EtiquetteCliquable::clique, this, &QDialog::accept);

    echelle_ = DisposeFenetreDocument(*this, document.pleinEcran || G().reglages.PleinEcran);
    PlaceSuite(*suite_, echelle_);
    cadre_ = echelle_.Rect(5, 5, 990, kHauteurCanevas - echelle_.UnitesY(suite_->height()) - 10);
    vue_->setGeometry(cadre_);
    setWindowTitle(G().reglages.TitreApplication + QStringLiteral(" - Document"));
    AfficheDocument(document.chemin, static_cast<double>(width()) / kTailleEcran.width());

    suite_->hide();
    minuterie_->setSingleShot(true);
    minuterie_->setInterval(kDelaiSuite);
    connect(minuterie_, &QTimer::timeout, suite_, &QWidget::show);
    minuterie_->start();
    vue_->setFocus();
}

QString LecteurRTF::FichierDeTravail() {
    return QDir(plateforme::DossierTemporaire()).filePath(QStringLiteral("orventisrtf.txt"));
}

void LecteurRTF::AfficheDocument(const QString& chemin, double rapportLargeur) {
    document_ = chemin;
    const QString rtf = RTFALEchelle(LitFichier(chemin), echelle_.Facteur(), rapportLargeur);
    // The text read is the file's bytes one for one: back to the same bytes, with the sizes fitted.
    const QByteArray octets = VersCp1252(rtf);
    // The work file is only a copy for whoever looks for it; the view shows the same bytes even
    // when the temporary folder refuses it.
    plateforme::EcritAtomique(FichierDeTravail(), octets);
    vue_->clear();
    LitRTF(octets, *vue_->document());
    vue_->moveCursor(QTextCursor::Start);
}

bool LecteurRTF::eventFilter(QObject* objet, QEvent* evenement) {
    // Enter closes the document at once, even while the caret is in the view; Shift+Enter still
    // breaks the line there.
    if (objet == vue_ && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) &&
            !(touche->modifiers() & Qt::ShiftModifier)) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void LecteurRTF::keyPressEvent(QKeyEvent* evenement) {
    if (!ToucheDocument(*this, *evenement)) {
        QDialog::keyPressEvent(evenement);
    }
}
