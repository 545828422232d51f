/*
 * Dialog for the author parameters of the current course, kept in "descr.txt" in the course
 * folder. The constructor builds the fields, each tagged with its key from kTagsParametresCours,
 * then ChargeParam reads the description and shows it. SauveParam gathers the fields and checks
 * them, focusing the faulty field on error. It then writes the text built from the fields and the
 * old description, and accepts only once the write succeeds. EstAuteurDuCours compares the author
 * code of a course's description with the user's.
 */
#include "modules/ParamCours.h"

#include "core/FenetreModale.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFichierDescription = QStringLiteral("descr.txt");

// The contact is stored with kFinLigne between lines; QPlainTextEdit uses "\n". Converting both
// ways lets a multi-line contact round-trip. The copy is needed because replace changes its
// string.
QString VersLignesDuChamp(const QString& texte) {
    QString lignes = texte;
    return lignes.replace(kFinLigne, QStringLiteral("\n"));
}

QString DepuisLignesDuChamp(const QString& texte) {
    QString lignes = texte;
    return lignes.replace(u'\n', kFinLigne);
}

} // namespace

ParamCours::ParamCours(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ParamCours"));
    setWindowTitle(G().reglages.TitreApplication + QStringLiteral(" - Paramètres auteur"));

    const auto ligne = [this](const QString& tag, const char* nom) {
        auto* saisie = new QLineEdit(this);
        saisie->setObjectName(QString::fromLatin1(nom));
        // The "tag" property holds the field's key name.
        saisie->setProperty("tag", tag);
        return saisie;
    };
    titre_ = ligne(QString::fromLatin1(kTagsParametresCours[TitreCours]), "Saisie0");
    codeAuteur_ = ligne(QString::fromLatin1(kTagsParametresCours[CodeAuteurCours]), "Saisie3");
    // The author code is shown but never edited here.
    codeAuteur_->setReadOnly(true);
    contact_ = new QPlainTextEdit(this);
    contact_->setObjectName(QStringLiteral("Saisie2"));
    contact_->setProperty("tag", QString::fromLatin1(kTagsParametresCours[ContactCours]));
    contact_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Enter makes a new line there; Tab goes on to the next field.
    contact_->setTabChangesFocus(true);
    site_ = ligne(QString::fromLatin1(kTagsParametresCours[SiteCours]), "Saisie4");
    mail_ = ligne(QString::fromLatin1(kTagsParametresCours[MailCours]), "Saisie5");

    const auto libelle = [this](const QString& texte, QWidget* champ) {
        auto* etiquette = new QLabel(texte, this);
        etiquette->setBuddy(champ);
        etiquette->setWordWrap(true);
        // The accessible name drops the mnemonic marker: "&Titre de votre cours :" becomes "Titre
        // de votre cours :".
        champ->setAccessibleName(QString(texte).remove(u'&'));
        return etiquette;
    };
    auto* formulaire = new QFormLayout;
    auto* suite = new QFormLayout;
    formulaire->addRow(libelle(QStringLiteral("&Titre de votre cours :"), titre_), titre_);
    formulaire->addRow(libelle(QStringLiteral("Votre identifiant auteur :"), codeAuteur_), codeAuteur_);
    auto* explication =
        libelle(QStringLiteral(
                    "&Renseignements permettant aux personnes intéressées par votre cours de pouvoir vous "
                    "contacter. Par exemple : adresse postale, adresse mél, site. Ainsi que votre tarif si "
                    "vous le vendez. Dans tous les cas, ne laissez pas ce champ vide et indiquez au moins "
                    "votre nom ou un pseudo :"),
                contact_);
    // Replaces the long name libelle set with a short one; the long explanation moves to the
    // description.
    contact_->setAccessibleName(QStringLiteral("Renseignements pour vous contacter"));
    contact_->setAccessibleDescription(QString(explication->text()).remove(u'&'));
    suite->addRow(libelle(QStringLiteral("Votre &site :"), site_), site_);
    suite->addRow(libelle(QStringLiteral("Votre adresse &mél :"), mail_), mail_);

    ok_ = new QPushButton(QStringLiteral("Enregistrer et &quitter"), this);
    ok_->setObjectName(QStringLiteral("btn_ok"));
    // As the default button, Enter in any single-line field saves.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &ParamCours::SauveParam);

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(ok_);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    disposition->addWidget(explication);
    disposition->addWidget(contact_, 1);
    disposition->addLayout(suite);
    disposition->addLayout(bas);
    // The order of Tab: the fields as they are read, then the button.
    setTabOrder(titre_, codeAuteur_);
    setTabOrder(codeAuteur_, contact_);
    setTabOrder(contact_, site_);
    setTabOrder(site_, mail_);
    setTabOrder(mail_, ok_);
    resize(560, 480);

    ChargeParam();
    titre_->setFocus();
}

// Indices follow the object names "Saisie0", "Saisie3" and so on. Index 2 is the contact field,
// which is not a QLineEdit, so it gives nullptr like any other unused index.
QLineEdit* ParamCours::Saisie(int i) const {
    switch (i) {
    case 0:
        return titre_;
    case 3:
        return codeAuteur_;
    case 4:
        return site_;
    case 5:
        return mail_;
    default:
        return nullptr;
    }
}

QString ParamCours::CheminDescription() const {
    // Empty when no course is chosen, so nothing is read or written.
    return G().CoursCourant.isEmpty() ? QString() : QDir(G().CoursCourant).filePath(kFichierDescription);
}

void ParamCours::ChargeParam() {
    const QString description = CheminDescription().isEmpty() ? QString() : LitFichier(CheminDescription());
    // The description is read with the course key and the user's author code.
    Montre(LitParametresCours(description, G().reglages.CleCours, G().Fiche.CodeAuteur));
}

void ParamCours::Montre(const ParametresCours& champs) {
    titre_->setText(champs[TitreCours]);
    codeAuteur_->setText(champs[CodeAuteurCours]);
    contact_->setPlainText(VersLignesDuChamp(champs[ContactCours]));
    site_->setText(champs[SiteCours]);
    mail_->setText(champs[MailCours]);
}

ParametresCours ParamCours::Champs() const {
    ParametresCours champs;
    champs[TitreCours] = titre_->text();
    champs[CodeAuteurCours] = codeAuteur_->text();
    champs[ContactCours] = DepuisLignesDuChamp(contact_->toPlainText());
    champs[SiteCours] = site_->text();
    champs[MailCours] = mail_->text();
    return champs;
}

void ParamCours::Focalise(ChampCours champ) {
    // Indexed by champ, so this order must follow the values of ChampCours.
    QWidget* champs[] = {titre_, codeAuteur_, contact_, site_, mail_};
    champs[champ]->setFocus();
}

void ParamCours::SauveParam() {
    const ParametresCours champs = Champs();
    // Starts on the title, so the title gets the focus if the check names no field.
    ChampCours fautif = TitreCours;
    const QString erreur = ErreurParametresCours(champs, &fautif);
    if (!erreur.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(), erreur);
        Focalise(fautif);
        return;
    }
    const QString chemin = CheminDescription();
    // The old description is handed over along with the fields to build the new text.
    const QString ancienne = chemin.isEmpty() ? QString() : LitFichier(chemin);
    // With no course or a failed write, an error is shown and the dialog stays open.
    if (chemin.isEmpty() ||
        !EcritFichierTrie(chemin, TexteParametresCours(champs, ancienne, G().reglages.CleCours))) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("La description du cours n'a pas pu être enregistrée dans :") +
                                  kFinLigne + QDir::toNativeSeparators(chemin) + kFinLigne +
                                  QStringLiteral("L'ancienne description est conservée. Vérifiez que ce "
                                                 "dossier est accessible en écriture."));
        return;
    }
    // The dialog closes only after the description is written.
    accept();
}

void OuvreParamCours(QWidget* parent) {
    ParamCours fenetre(parent);
    OuvreModal(fenetre);
}

bool EstAuteurDuCours(const QString& dossierCours) {
    // An empty course folder or an empty user code gives false, so two empty codes never match.
    const QString code = G().Fiche.CodeAuteur;
    return !dossierCours.isEmpty() && !code.isEmpty() &&
           CodeAuteurDuCours(LitFichier(QDir(dossierCours).filePath(kFichierDescription)),
                             G().reglages.CleCours) == code;
}
