/*
 * Builds the text-with-image form and keeps its ApercuTXT preview in step. The instruction, the
 * text and the picture name feed the preview as they change. PoliceAppliquee sends the font and
 * alignment to both the text field and the preview. On save, ClesPropres writes the preview's
 * boxes in thousandths and the alignment. On load, LitClesPropres reads them back from the file's
 * text through LitDocumentTXT. A new document resets the preview and centres the text.
 */
#include "editors/EditeurTXT.h"

#include "documents/DocumentTXT.h"
#include "editors/ApercuTXT.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The picture tool's file kind: the course's "img" folder, filtered to jpg, bmp and gif.
GenreFichier FichierImage() {
    return {QStringLiteral("img"),
            QStringLiteral("des images"),
            {{QStringLiteral("Fichiers image (*.jpg, *.bmp, *.gif)"), QStringLiteral("*.jpg; *.bmp; *.gif")}},
            QStringLiteral("Choisir une image")};
}

// Writes a box as four keys taken in the order x, y, l, h, so each key list must name them in that
// order and hold at least four entries. For example, kClesTexte gives [TX] for x and [TH] for h.
QList<ChampEdite> CleDeBoite(const QStringList& cles, const BoiteMillemes& boite) {
    return {{cles[0], QString::number(boite.x)},
            {cles[1], QString::number(boite.y)},
            {cles[2], QString::number(boite.l)},
            {cles[3], QString::number(boite.h)}};
}

const QStringList kClesTexte{QStringLiteral("[TX]"), QStringLiteral("[TY]"), QStringLiteral("[TW]"),
                             QStringLiteral("[TH]")};
const QStringList kClesImage{QStringLiteral("[IX]"), QStringLiteral("[IY]"), QStringLiteral("[IW]"),
                             QStringLiteral("[IH]")};

} // namespace

EditeurTXT::EditeurTXT(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(type,
                   OutilsCommuns() << QStringLiteral("Commentaire sonore") << QStringLiteral("Image")
                                   << QStringLiteral("Couleur") << QStringLiteral("Gauche")
                                   << QStringLiteral("Centré") << QStringLiteral("Droit"),
                   parent),
      apercu_(new ApercuTXT(this)) {
    Btn(kCommentaireSonore)->hide();
    Btn(kOutilImage)->hide();
    // The three alignment tools show a letter (G, C, D) instead of an icon.
    for (const auto& [outil, lettre] : {std::pair{kGauche, u'G'}, {kCentre, u'C'}, {kDroit, u'D'}}) {
        Btn(outil)->setIcon({});
        Btn(outil)->setText(QString(lettre));
    }
    AjouteTitreEtConsigne();
    auto* texte = AjouteTextePrincipal(QStringLiteral("[TEXTE]"), QStringLiteral("Te&xte :"));
    texte->setAccessibleName(QStringLiteral("Texte du document"));
    texte->setMaximumHeight(90);
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    const ChampFichier image =
        CreeChampFichier(QStringLiteral("[IMG]"), QStringLiteral("Image"), FichierImage());
    image.choisir->setObjectName(QStringLiteral("Btn_OuvrirImage"));
    PlaceRangee(QStringLiteral("&Image :"), {image.rangee});
    AjouteChampRenommer(QStringLiteral("[RENOMMER]"));
    PlaceRangee(QString(), {apercu_});
    AvecCouleur();
    RogneValeurs();

    // Each edit of the instruction, the text or the picture name reaches the preview at once. The
    // instruction needs Ligne because Saisie returns a plain widget.
    connect(Ligne(kConsigne), &QLineEdit::textChanged, apercu_, &ApercuTXT::MontreConsigne);
    connect(texte, &QPlainTextEdit::textChanged, this,
            [this, texte] { apercu_->MontreTexte(texte->toPlainText()); });
    connect(image.ligne, &QLineEdit::textChanged, this, &EditeurTXT::ChangeImage);
}

// qobject_cast returns null when field numero is not a line edit. Callers therefore use this only
// for one-line fields such as kConsigne.
QLineEdit* EditeurTXT::Ligne(int numero) const {
    return qobject_cast<QLineEdit*>(Saisie(numero));
}

// An emptied name removes the picture. A name that EstNomSimple accepts is shown from the course's
// img folder. For example, "chat.jpg" becomes G().CoursCourant + "img" + separator + "chat.jpg".
void EditeurTXT::ChangeImage(const QString& nom) {
    if (nom.isEmpty()) {
        apercu_->OteImage();
        return;
    }
    // A name of no readable picture of the course leaves the preview as it was.
    if (EstNomSimple(nom)) {
        apercu_->MontreImage(G().CoursCourant + QStringLiteral("img") + QDir::separator() + nom, true);
    }
}

// Only the colour tool and the three alignment tools act here. The hidden kOutilImage and any
// other index fall to default and do nothing.
void EditeurTXT::OutilPropre(int index) {
    switch (index) {
    case kCouleur:
        ChoisitCouleurPolice();
        break;
    case kGauche:
        Aligne(Qt::AlignLeft);
        break;
    case kCentre:
        Aligne(Qt::AlignHCenter);
        break;
    case kDroit:
        Aligne(Qt::AlignRight);
        break;
    default:
        break;
    }
}

// The alignment lives in alignement_ rather than in the text, so ClesPropres can write it and
// PoliceAppliquee can reapply it.
void EditeurTXT::Aligne(Qt::Alignment alignement) {
    alignement_ = alignement;
    PoliceAppliquee();
}

// Alignment is applied as the document's default text option, which covers every paragraph of the
// plain text. The preview gets the same font and alignment.
void EditeurTXT::PoliceAppliquee() {
    QTextOption option = TextePrincipal()->document()->defaultTextOption();
    option.setAlignment(alignement_);
    TextePrincipal()->document()->setDefaultTextOption(option);
    apercu_->MontrePolice(PoliceTexte(), alignement_);
}

// A title that is blank after trimming, such as "   ", blocks saving.
bool EditeurTXT::PeutEnregistrer() const {
    return !TexteSaisie(kTitre).trimmed().isEmpty();
}

PoliceEditeur EditeurTXT::PoliceNouvelle() const {
    return {0, 10, false, 0x000000};
}

// With an empty text, [FB], [FN], [FS] and [FC] are written with empty values. Otherwise the text
// box from the preview and [AL] are written. The picture box is written only when a picture name
// is.
QList<ChampEdite> EditeurTXT::ClesPropres() const {
    QList<ChampEdite> cles;
    if (ValeurAEcrire(kTexte).isEmpty()) {
        // Without a text, its font and place mean nothing: they are not written.
        for (const char* cle : {"[FB]", "[FN]", "[FS]", "[FC]"}) {
            cles.append({QString::fromLatin1(cle), QString()});
        }
    } else {
        cles << CleDeBoite(kClesTexte, apercu_->Millemes(ApercuTXT::kTexte));
        // AlignRight gives "1" and AlignHCenter gives "2". Left, or any other value, gives an
        // empty [AL].
        const QString al = alignement_ == Qt::AlignRight     ? QStringLiteral("1")
                           : alignement_ == Qt::AlignHCenter ? QStringLiteral("2")
                                                             : QString();
        cles.append({QStringLiteral("[AL]"), al});
    }
    if (!ValeurAEcrire(kImage).isEmpty()) {
        cles << CleDeBoite(kClesImage, apercu_->Millemes(ApercuTXT::kImage));
    }
    return cles;
}

// The text box and alignment are taken only when the file has a text, and the picture box only
// when it has a picture. Otherwise the preview and alignement_ keep their current values.
void EditeurTXT::LitClesPropres(const QString& texteFichier) {
    const DocumentTXT document = LitDocumentTXT(texteFichier);
    if (!document.texte.isEmpty()) {
        apercu_->PlaceMillemes(ApercuTXT::kTexte, document.boiteTexte);
        alignement_ = document.alignement;
    }
    if (!document.image.isEmpty()) {
        apercu_->PlaceMillemes(ApercuTXT::kImage, document.boiteImage);
    }
}

// Only a new document resets the preview and recentres the text. A loaded file's boxes and
// alignment come from LitClesPropres.
void EditeurTXT::PendantChargement(bool nouveau) {
    if (nouveau) {
        apercu_->RemetANeuf();
        alignement_ = Qt::AlignHCenter;
    }
}
