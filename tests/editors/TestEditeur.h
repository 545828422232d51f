#pragma once

// What every editor's test needs: a course with its folders, a fixed author, clock and draws,
// scripted choosers, recorded sounds and launches, modal windows recorded and closed, and an editor
// opened as the module editor opens it (from the kinds registry, by prefix).
#include "core/RegistreEcrans.h"
#include "editors/CadreEditeur.h"
#include "editors/EnregistrementEditeurs.h"
#include "regles/Codec1252.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "screens/EnregistrementEcrans.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"
#include "tests/support/MediaEnregistre.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

// What Tab reaches from the window's first control, once round.
inline QList<QWidget*> TourDuClavier(QWidget& fenetre) {
    QList<QWidget*> atteints;
    QWidget* premier = QApplication::focusWidget();
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus == premier || atteints.contains(focus) || focus->window() != &fenetre) {
            break;
        }
        atteints.append(focus);
    }
    return atteints;
}

// Every control that takes the focus is reached with Tab from the first one and has a name.
inline void VerifieClavierEtNoms(QWidget& fenetre, QWidget* premier) {
    premier->setFocus();
    const QList<QWidget*> atteints = TourDuClavier(fenetre);
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy() != nullptr || qobject_cast<QAbstractScrollArea*>(w->parentWidget()) != nullptr) {
            continue;
        }
        const std::string nom = w->objectName().toStdString() + " " + w->metaObject()->className();
        EXPECT_TRUE(w == premier || atteints.contains(w)) << nom << " n'est pas atteint par Tab";
        EXPECT_FALSE(w->accessibleName().isEmpty()) << nom << " n'a pas de nom";
    }
}

class TestEditeur : public TestQuillane {
protected:
    void SetUp() override {
        using namespace Qt::StringLiterals;
        TestQuillane::SetUp();
        EnregistreLecteursExercices();
        EnregistreEditeurs();
        G().reglages.TitreApplication = u"Quillane4"_s;
        G().CoursCourant = Chemin(u"cours"_s) + u'/';
        G().dossiers.Tampon = Chemin(u"tampon"_s) + u'/';
        G().dossiers.Ressources = Chemin(u"Ressources"_s) + u'/';
        G().dossiers.Sorties = Chemin(u"sorties"_s) + u'/';
        for (const QString& d :
             {u"cours/exo"_s, u"cours/son"_s, u"tampon"_s, u"Ressources"_s, u"sorties"_s}) {
            QDir().mkpath(Chemin(d));
        }
        G().Fiche.CodeAuteur = u"12"_s;
        G().services.horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.5, 0.5});
        auto choix = std::make_unique<ChoisisseursScriptes>();
        choisisseurs = choix.get();
        G().services.choisisseurs = std::move(choix);
        auto media = std::make_unique<MediaEnregistre>();
        son = media.get();
        G().services.media = std::move(media);
        auto lanceur = std::make_unique<LanceurEnregistre>();
        lance = lanceur.get();
        G().services.lanceur = std::move(lanceur);
        G().services.ouvreurModal = [this](QDialog& fenetre) {
            ouvertes.append(QString::fromLatin1(fenetre.metaObject()->className()));
            return int(QDialog::Rejected);
        };
    }

    // The editor of a kind, from the registry, shown and active (the shortcuts act in the active
    // window).
    template <typename Editeur>
    std::unique_ptr<Editeur> OuvreEditeur(const QString& prefixe, const QString& nom = {},
                                          bool pleinEcran = false) {
        auto fenetre = CreeEditeur(*TypeDuPrefixe(prefixe), OuvertureEcran{nom, pleinEcran});
        auto* editeur = qobject_cast<Editeur*>(fenetre.get());
        EXPECT_NE(editeur, nullptr) << prefixe.toStdString();
        if (editeur == nullptr) {
            return nullptr;
        }
        fenetre.release();
        std::unique_ptr<Editeur> e(editeur);
        e->show();
        e->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(e.get()));
        return e;
    }

    static QLineEdit* Ligne(const CadreEditeur& e, int i) { return qobject_cast<QLineEdit*>(e.Saisie(i)); }
    static QPlainTextEdit* Texte(const CadreEditeur& e, int i) {
        return qobject_cast<QPlainTextEdit*>(e.Saisie(i));
    }
    // Each one-line field numbered holds the value of its key in the file's text.
    static void LignesSousLeursCles(const CadreEditeur& e, const QList<std::pair<int, QString>>& champs,
                                    const QString& texte) {
        for (const auto& [numero, cle] : champs) {
            SCOPED_TRACE(cle.toStdString());
            ASSERT_NE(Ligne(e, numero), nullptr) << "one line";
            EXPECT_EQ(Ligne(e, numero)->text(), LitCle(cle, texte));
        }
    }
    QString Exo(const QString& nom) const { return Chemin(QStringLiteral("cours/exo/") + nom); }
    QStringList Exercices() const { return QDir(Chemin(QStringLiteral("cours/exo"))).entryList(QDir::Files); }
    // Types into a field as the author does: focus first, then keys.
    static void Tape(QWidget* champ, const QString& texte) {
        champ->setFocus();
        TapeTexte(champ, texte);
    }
    // A file as the editors write it: the lines given (sorted, CR LF) in Windows-1252.
    bool EcritExercice(const QString& nom, const QString& lignes) const {
        return EcritOctets(Exo(nom), VersCp1252(lignes));
    }
    // Opened, saved over itself (Oui) with nothing changed: the bytes read back.
    template <typename Editeur> QByteArray RelitEtReecrit(const QString& prefixe, const QString& nom) {
        auto e = OuvreEditeur<Editeur>(prefixe, nom);
        EXPECT_FALSE(e->Modifie()) << "opening changes nothing";
        messages->reponses = {Reponse::Oui};
        QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
        return LitOctets(Exo(nom));
    }
    // Ctrl+S on a new exercise: the text of the one file it wrote ("" when it wrote none or more).
    QString EnregistreNouveau(CadreEditeur& e) {
        QTest::keyClick(&e, Qt::Key_S, Qt::ControlModifier);
        const QStringList fichiers = Exercices();
        return fichiers.size() == 1 ? LitFichier(Exo(fichiers[0])) : QString();
    }

    ChoisisseursScriptes* choisisseurs = nullptr;
    MediaEnregistre* son = nullptr;
    LanceurEnregistre* lance = nullptr;
    QStringList ouvertes;
};
