// An author writes one screen of each of five kinds in their editors with the keyboard alone
// (multiple choice, transformation, reconstruction, dictation, highlighting), builds a lesson of them
// in the module editor and tries it; a pupil then plays the lesson to its end and the record is
// written.
#include "documents/LecteurTXT.h"
#include "editors/EditeurDicteeMots.h"
#include "editors/EditeurQCM.h"
#include "editors/EditeurReconstitution.h"
#include "editors/EditeurSurligne.h"
#include "editors/EditeurTransforme.h"
#include "modules/EditeurModules.h"
#include "tests/bout_en_bout/InstallationCopiee.h"
#include "tests/support/JoueSansFaute.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

struct EcranAEcrire {
    QString genre; // as the module editor lists the kinds
    QString titre;
};

const QList<EcranAEcrire> kEcrans{
    {u"Questionnaire à choix multiple"_s, u"Le verbe avoir"_s},
    {u"Transformation de phrases"_s, u"Au passé composé"_s},
    {u"Reconstitution de texte"_s, u"Le chat"_s},
    {u"Dictée de mots"_s, u"Les animaux"_s},
    {u"Soulignement et surlignage"_s, u"Les verbes"_s},
};
const QString kTitreModule = u"Cinq sortes d'écrans"_s;

// Keys as the author presses them: to the window (shortcuts, mnemonics) or where the focus is.
void Touche(QWidget& fenetre, Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
    QTest::keyClick(&fenetre, touche, modificateurs);
}
void Ici(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), touche, modificateurs);
}
void Tape(const QString& texte) {
    TapeTexte(QApplication::focusWidget(), texte);
}
void Champ(QWidget& fenetre, Qt::Key mnemonique, const QString& texte) {
    Touche(fenetre, mnemonique, Qt::AltModifier);
    Tape(texte);
}

void EcritQCM(EditeurQCM& e) {
    Champ(e, Qt::Key_T, kEcrans[0].titre);
    Champ(e, Qt::Key_Q, u"Il … peur du noir."_s);
    Ici(Qt::Key_Tab); // the first answer's kind
    Ici(Qt::Key_Space);
    Ici(Qt::Key_Tab);
    Tape(u"a"_s);
    Ici(Qt::Key_Tab);
    Tape(u"Oui : il avait peur."_s);
    Ici(Qt::Key_Tab);
    Ici(Qt::Key_Tab); // past the second kind, left on "F"
    Tape(u"à"_s);
}

void EcritTransforme(EditeurTransforme& e) {
    Champ(e, Qt::Key_T, kEcrans[1].titre);
    Champ(e, Qt::Key_C, u"Réécrivez la phrase au passé composé."_s);
    Champ(e, Qt::Key_H, u"Je mange une pomme."_s);
    Champ(e, Qt::Key_P, u"J'ai mangé une pomme."_s);
}

void EcritReconstitution(EditeurReconstitution& e) {
    Champ(e, Qt::Key_T, kEcrans[2].titre);
    Champ(e, Qt::Key_E, u"Le chat dort sur le tapis."_s);
    Ici(Qt::Key_Home, Qt::ControlModifier);
    Ici(Qt::Key_Right, Qt::ShiftModifier);
    Ici(Qt::Key_Right, Qt::ShiftModifier);
    Touche(e, Qt::Key_E, Qt::ControlModifier); // "Le" given
    EXPECT_EQ(e.TexteSaisie(EditeurReconstitution::kExercice), u"{Le} chat dort sur le tapis."_s);
}

void EcritDictee(EditeurDicteeMots& e) {
    Champ(e, Qt::Key_T, kEcrans[3].titre);
    Champ(e, Qt::Key_M, u"chat"_s);
    for (int i = 0; i < 4; ++i) {
        Ici(Qt::Key_Tab); // its sound, two buttons, its style
    }
    Ici(Qt::Key_Space); // "Dictée"
    Ici(Qt::Key_Tab);
    Tape(u"{la }souris"_s);
}

void EcritSurligne(EditeurSurligne& e) {
    Champ(e, Qt::Key_T, kEcrans[4].titre);
    Champ(e, Qt::Key_C, u"Coloriez le verbe en rouge."_s);
    Champ(e, Qt::Key_E, u"Le chat mange."_s);
    Ici(Qt::Key_End);
    Ici(Qt::Key_Left);
    Ici(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier); // "mange"
    Touche(e, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(e.TexteSaisie(EditeurSurligne::kExercice), u"Le chat {¹mange}."_s);
    Touche(e, Qt::Key_L, Qt::AltModifier); // the yellow label, then the red one
    Ici(Qt::Key_Tab);
    Tape(u"Verbes"_s);
}

} // namespace

class LeconDesEditeurs : public InstallationCopiee {
protected:
    int Joue(QDialog& fenetre) override {
        fenetre.show();
        Active(fenetre);
        if (DonneLesParametres(fenetre)) {
            // a new course's contact details, given
        } else if (auto* modules = qobject_cast<EditeurModules*>(&fenetre)) {
            ConstruitLaLecon(*modules);
        } else if (auto* editeur = qobject_cast<CadreEditeur*>(&fenetre)) {
            Ecrit(*editeur);
        } else if (auto* ecran = qobject_cast<EcranExercice*>(&fenetre)) {
            EXPECT_TRUE(JoueSansFaute(*ecran)) << fenetre.metaObject()->className();
            joues.append(QString::fromLatin1(fenetre.metaObject()->className()));
            if (ecran->isVisible()) {
                CliqueAuPoint(ecran->BtnDuRole(RoleBouton::Suite));
            }
        } else if (auto* lecteur = qobject_cast<LecteurTXT*>(&fenetre)) {
            rapports.append(lecteur->EtiqTexte(1)->text());
            QTest::keyClick(lecteur, Qt::Key_Return);
        } else {
            fenetre.accept(); // a comment shown by a check
        }
        return fenetre.result();
    }

    // The screen of the editor's kind, saved with Ctrl+S and closed with Escape.
    void Ecrit(CadreEditeur& e) {
        const QStringList avant = QDir(G().CoursCourant + u"exo"_s).entryList(QDir::Files);
        if (auto* qcm = qobject_cast<EditeurQCM*>(&e)) {
            EcritQCM(*qcm);
        } else if (auto* transforme = qobject_cast<EditeurTransforme*>(&e)) {
            EcritTransforme(*transforme);
        } else if (auto* reconstitution = qobject_cast<EditeurReconstitution*>(&e)) {
            EcritReconstitution(*reconstitution);
        } else if (auto* dictee = qobject_cast<EditeurDicteeMots*>(&e)) {
            EcritDictee(*dictee);
        } else if (auto* surligne = qobject_cast<EditeurSurligne*>(&e)) {
            EcritSurligne(*surligne);
        } else {
            ADD_FAILURE() << "éditeur inattendu " << e.metaObject()->className();
        }
        Touche(e, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(e.Modifie()) << e.metaObject()->className() << " enregistré";
        EXPECT_EQ(QDir(G().CoursCourant + u"exo"_s).entryList(QDir::Files).size(), avant.size() + 1);
        ecrits.append(QString::fromLatin1(e.metaObject()->className()));
        Touche(e, Qt::Key_Escape);
    }

    // A new screen of each kind, added to the lesson; a title; saved and tried.
    void ConstruitLaLecon(EditeurModules& f) {
        for (const EcranAEcrire& ecran : kEcrans) {
            CliqueLigne(f.ListeExos(), IndexDeLigne(f.ListeExos(), ecran.genre));
            QTest::mouseClick(f.Btng(EditeurModules::kNouveauTitre), Qt::LeftButton);
            CliqueLigne(f.ListeTitres(), IndexDeLigne(f.ListeTitres(), ecran.titre));
            QTest::mouseClick(f.Btng(EditeurModules::kAjouter), Qt::LeftButton);
        }
        QTest::mouseClick(f.Saisie(0), Qt::LeftButton);
        TapeTexte(f.Saisie(0), kTitreModule);
        Active(f); // back from the editors
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
        module = f.NomModule();
        granules = f.Granules();
        QTest::keyClick(&f, Qt::Key_F5);
        QTest::keyClick(&f, Qt::Key_Escape);
    }

    QStringList ecrits;
    QStringList joues;
    QStringList rapports;
    QString module;
    QStringList granules;
};

TEST_F(LeconDesEditeurs, CinqEcransEcritsAuClavierPuisJoues) {
    Demarre();
    InscritAuteur(u"Agnès Roux"_s);
    Clique(1); // "Je crée un nouveau cours"
    Saisit(u"Grammaire"_s);
    Clique(0); // "Je modifie ou complète ce cours"

    const QStringList editeurs{u"EditeurQCM"_s, u"EditeurTransforme"_s, u"EditeurReconstitution"_s,
                               u"EditeurDicteeMots"_s, u"EditeurSurligne"_s};
    const QStringList ecrans{u"ExoQCM"_s, u"ExoTransforme"_s, u"ExoReconstitution"_s, u"ExoDicteeMots"_s,
                             u"ExoSurligne"_s};
    EXPECT_EQ(ecrits, editeurs);
    EXPECT_EQ(joues, ecrans) << "the lesson tried from the module editor, every screen to its end";
    ASSERT_FALSE(module.isEmpty());
    ASSERT_EQ(granules.size(), kEcrans.size());
    for (int i = 0; i < kEcrans.size(); ++i) {
        EXPECT_TRUE(granules[i].startsWith(kEcrans[i].titre + u'|')) << granules[i].toStdString();
    }

    // A pupil plays it from the start window; the record counts five screens done.
    Active(*depart);
    Clique(3); // "Déconnexion"
    InscritEleve(u"Léo Petit"_s);
    CliqueLigne(depart->ListeCours(), IndexDeLigne(depart->ListeCours(), u"Grammaire"_s));
    Clique(0);
    CliqueLigne(depart->ListeLecons(), IndexDeLigne(depart->ListeLecons(), kTitreModule));
    joues.clear();
    rapports.clear();
    Clique(0); // "J'accède à la leçon sélectionnée"
    EXPECT_EQ(joues, ecrans);
    ASSERT_EQ(rapports.size(), 1);
    EXPECT_TRUE(rapports[0].contains(u"Exercices terminés : 5"_s)) << rapports[0].toStdString();
    const QStringList resultats = Resultats();
    ASSERT_EQ(resultats.size(), 1);
    EXPECT_TRUE(resultats[0].contains(u"|[MOD]"_s + kTitreModule + u'|')) << resultats[0].toStdString();
    EXPECT_TRUE(resultats[0].contains(u"|[ERR]0|"_s)) << resultats[0].toStdString();
    EXPECT_TRUE(resultats[0].contains(u"|[TER]5|[PAS]0|"_s)) << resultats[0].toStdString();
}
