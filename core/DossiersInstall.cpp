/*
 * Edits the three working-folder keys of "Ressources/param.txt". Each row holds a text field, a
 * browse button and a reset button, and three buttons fill all rows from a preset. The fields show
 * and save the stored form of each value. Applique first resolves them the way start-up will, and
 * refuses an unpacking folder that would empty a folder of value. If the folder is accepted, it
 * rewrites only these keys, announces the change and stops the program, since the folders are read
 * only at start-up.
 */
#include "core/DossiersInstall.h"

#include "core/Chemins.h"
#include "core/ChoisisseursQt.h"
#include "core/Demarrage.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Row order matches kClesDossiers and saisies_: 0 results, 1 documents, 2 unpacking buffer. The
// asterisks link rows 0 and 2 to the warning text.
constexpr std::array<const char*, 3> kLibelles = {
    "*Bilans, groupes, élèves, suivis :",
    "Documents utilisateur, impressions :",
    "**Tampon de décompression des questionnaires :",
};

// The tooltip also serves as the accessible name, because the button shows only an icon.
QToolButton* BoutonIcone(QWidget* parent, QStyle::StandardPixmap icone, const QString& bulle,
                         const QString& nom) {
    auto* bouton = new QToolButton(parent);
    bouton->setIcon(parent->style()->standardIcon(icone));
    bouton->setToolTip(bulle);
    bouton->setAccessibleName(bulle);
    bouton->setObjectName(nom);
    bouton->setCursor(Qt::PointingHandCursor);
    return bouton;
}

} // namespace

DossiersInstall::DossiersInstall(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DossiersInstall"));
    setWindowTitle(G().reglages.TitreApplication +
                   QStringLiteral(" - Paramètres d'installation du logiciel"));
    // Reads the file itself rather than G().dossiers, so the fields show the stored text, which
    // may be relative or empty, and not the resolved folders.
    const QString parametres = LitFichier(CheminParametres());
    // Same short name as at start-up, the text before the first '|'; it feeds every preset.
    nomCourt_ = LitCle(QStringLiteral("[APPLI]"), parametres).section(u'|', 0, 0);

    auto* explication = new QLabel(
        QStringLiteral(
            "Ces chemins ne doivent être modifiés que dans le cas d'une installation sur réseau, clé USB, "
            "ou de problèmes de fonctionnement du logiciel.\n"
            "1 - Faites une copie du dossier des Bilans à l'endroit souhaité.\n"
            "2 - Modifiez les chemins depuis ici.\n"
            "3 - Effacez éventuellement le dossier d'origine.\n"
            "Dans le cas d'un chemin réseau UNC, on peut utiliser un copier/coller du chemin depuis "
            "l'Explorateur Windows."),
        this);
    explication->setObjectName(QStringLiteral("etiq4"));
    explication->setWordWrap(true);
    auto* avertissement =
        new QLabel(QStringLiteral("En réseau, le dossier *Bilans doit être commun à tous les "
                                  "utilisateurs, le dossier **Tampon différent pour chacun."),
                   this);
    avertissement->setObjectName(QStringLiteral("etiq5"));
    avertissement->setWordWrap(true);
    avertissement->setAlignment(Qt::AlignCenter);
    QFont gras = avertissement->font();
    gras.setBold(true);
    avertissement->setFont(gras);
    avertissement->setStyleSheet(QStringLiteral("color: #800000;"));

    auto* grille = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* libelle = new QLabel(QString::fromUtf8(kLibelles[k]), this);
        auto* saisie = new QLineEdit(this);
        saisie->setObjectName(QStringLiteral("Saisie%1").arg(i));
        // Each field carries its key, so Applique can write the fields without relying on their
        // index.
        saisie->setProperty("cle", QString::fromLatin1(kClesDossiers[k]));
        saisie->setAccessibleName(libelle->text());
        // A missing key leaves the field empty, and start-up would then use the default.
        saisie->setText(LitCle(QString::fromLatin1(kClesDossiers[k]), parametres));
        libelle->setBuddy(saisie);
        saisie->setMinimumWidth(420);
        saisies_[k] = saisie;
        parcourir_[k] = BoutonIcone(this, QStyle::SP_DirOpenIcon, QStringLiteral("Parcourir"),
                                    QStringLiteral("Btn_Parcourir%1").arg(i));
        parDefaut_[k] = BoutonIcone(this, QStyle::SP_DialogResetButton, QStringLiteral("Par défaut"),
                                    QStringLiteral("Btn_ParDefaut%1").arg(i));
        grille->addWidget(libelle, i, 0);
        grille->addWidget(saisie, i, 1);
        grille->addWidget(parcourir_[k], i, 2);
        grille->addWidget(parDefaut_[k], i, 3);
        // i is captured by value, so each button browses for its own row.
        connect(parcourir_[k], &QToolButton::clicked, this, [this, i] { Parcourt(i); });
        // Resets only row k to the default preset, leaving the other rows unchanged.
        connect(parDefaut_[k], &QToolButton::clicked, this,
                [this, k] { saisies_[k]->setText(ValeursPreset(PresetDossiers::ParDefaut, nomCourt_)[k]); });
    }

    const auto bouton = [this](const QString& texte, const char* nom) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        // With no auto-default button, Enter typed in a field clicks no button, so it can neither
        // apply nor cancel by accident.
        b->setAutoDefault(false);
        return b;
    };
    auto* defaut = bouton(QStringLiteral("Par &défaut"), "Btn_Defaut");
    auto* cle = bouton(QStringLiteral("Sur &clé USB (rien en dehors du dossier)"), "Btn_CleUSB");
    auto* reseau =
        bouton(QStringLiteral("En réseau (chemin temporaire de chaque &poste sous Windows)"), "Btn_Reseau");
    auto* appliquer = bouton(QStringLiteral("&Appliquer"), "Btn_Ok");
    auto* annuler = bouton(QStringLiteral("A&nnuler"), "Btn_Annuler");
    connect(defaut, &QPushButton::clicked, this, [this] { Remplit(PresetDossiers::ParDefaut); });
    connect(cle, &QPushButton::clicked, this, [this] { Remplit(PresetDossiers::CleUsb); });
    connect(reseau, &QPushButton::clicked, this, [this] { Remplit(PresetDossiers::Reseau); });
    connect(appliquer, &QPushButton::clicked, this, &DossiersInstall::Applique);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* presets = new QHBoxLayout;
    presets->addWidget(defaut);
    presets->addWidget(cle);
    presets->addWidget(reseau);
    auto* fin = new QHBoxLayout;
    fin->addStretch();
    fin->addWidget(appliquer);
    fin->addWidget(annuler);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(explication);
    disposition->addWidget(avertissement);
    disposition->addLayout(grille);
    disposition->addLayout(presets);
    disposition->addLayout(fin);
}

QPushButton* DossiersInstall::Bouton(const char* nom) const {
    // Looks the button up by object name, e.g. "Btn_Ok" for Appliquer; returns null for an unknown
    // name.
    return findChild<QPushButton*>(QString::fromLatin1(nom));
}

QString DossiersInstall::CheminParametres() const {
    return G().dossiers.Ressources + QStringLiteral("param.txt");
}

void DossiersInstall::Remplit(PresetDossiers preset) {
    const auto valeurs = ValeursPreset(preset, nomCourt_);
    for (std::size_t k = 0; k < saisies_.size(); ++k) {
        // Overwrites all three fields; nothing is saved until Applique.
        saisies_[k]->setText(valeurs[k]);
    }
}

void DossiersInstall::Parcourt(int i) {
    const auto k = static_cast<std::size_t>(i);
    // Browsing starts from the native form of the current text.
    const QString choix =
        ChoisitDossier(QStringLiteral("Choisissez un dossier"), CheminNatif(saisies_[k]->text()));
    // An empty choice, i.e. a cancelled browse, leaves the field as it was; otherwise the path is
    // put back in stored form.
    if (!choix.isEmpty()) {
        saisies_[k]->setText(FormeStockee(choix));
    }
}

QString DossiersInstall::RaisonDeRefuserLeTampon() const {
    const auto parDefaut = ValeursPreset(PresetDossiers::ParDefaut, nomCourt_);
    // Resolves each field exactly as start-up will, so an empty field is judged as its default and
    // a relative one as anchored to the program folder.
    const auto natif = [&](std::size_t k) { return DossierDepuisReglage(saisies_[k]->text(), parDefaut[k]); };
    // The folders as they are now and as they will be at the next start.
    QList<plateforme::DossierDeValeur> dossiers = DossiersDeValeur();
    dossiers.append({natif(0), QStringLiteral("le dossier des bilans choisi ici")});
    dossiers.append({natif(1), QStringLiteral("le dossier des documents utilisateur choisi ici")});
    return plateforme::RaisonDeNePasVider(natif(2), dossiers);
}

void DossiersInstall::Applique() {
    // Validates before anything is written, so a refused buffer leaves the file untouched and puts
    // the focus on row 2.
    const QString raison = RaisonDeRefuserLeTampon();
    if (!raison.isEmpty()) {
        LesMessages().Affiche(
            IconeMessage::Erreur, windowTitle(),
            QStringLiteral("Ce dossier ne peut pas servir de tampon de décompression : ") + raison +
                QStringLiteral(".") + kFinLigne +
                QStringLiteral("Tout ce qu'il contient directement est effacé à chaque leçon ouverte.") +
                kFinLigne + QStringLiteral("Choisissez un dossier réservé à cet usage."));
        saisies_[2]->setFocus();
        return;
    }
    QString parametres = LitFichier(CheminParametres());
    for (const auto* saisie : saisies_) {
        // EcritCle replaces each key's value inside the whole text, so other keys and lines in the
        // file are kept.
        parametres = EcritCle(saisie->property("cle").toString(), parametres, saisie->text());
    }
    if (parametres.endsWith(kFinLigne)) {
        parametres.chop(kFinLigne.size()); // the write adds the last line end back
    }
    // On failure the window stays open and the program keeps running with nothing changed.
    if (!EcritFichier(CheminParametres(), parametres)) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans :") +
                                  kFinLigne + CheminParametres() + kFinLigne +
                                  QStringLiteral("Vérifiez que ce dossier est accessible en écriture."));
        return;
    }
    LesMessages().Affiche(
        IconeMessage::Information, windowTitle(),
        QStringLiteral("Les modifications seront prises en compte au prochain lancement du "
                       "logiciel.") +
            kFinLigne + QStringLiteral("Vous pouvez au besoin migrer le dossier des bilans maintenant.") +
            kFinLigne + QStringLiteral("Le programme va s'arrêter."));
    // accept comes before the stop, so the caller of OuvreModal sees the window as accepted.
    accept();
    ArreteProgramme();
}
