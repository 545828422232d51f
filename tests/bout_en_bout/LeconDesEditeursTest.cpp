// An author writes one screen of each of the twelve exercise kinds in their editors with the keyboard
// alone, a rich-text document with a list, bold and a link, and a text-with-image document whose text
// is placed with the arrow keys, builds a lesson of them in the module editor and tries it; a pupil
// then plays the lesson to its end, reads both documents as the author made them, and the record is
// written.
#include "documents/LecteurRTF.h"
#include "documents/LecteurTXT.h"
#include "documents/PlacementTXT.h"
#include "editors/ApercuTXT.h"
#include "editors/EditeurAssocie.h"
#include "editors/EditeurDesordrePhrase.h"
#include "editors/EditeurDicteeMots.h"
#include "editors/EditeurQCM.h"
#include "editors/EditeurRTF.h"
#include "editors/EditeurReconstitution.h"
#include "editors/EditeurSurligne.h"
#include "editors/EditeurTXT.h"
#include "editors/EditeurTexteEnLignes.h"
#include "editors/EditeurTransforme.h"
#include "editors/EditeurTrous.h"
#include "modules/EditeurModules.h"
#include "tests/bout_en_bout/InstallationCopiee.h"
#include "tests/support/JoueSansFaute.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>

using namespace Qt::StringLiterals;

namespace {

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

void EcritQCM(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Le verbe avoir"_s);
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

void EcritTransforme(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Au passé composé"_s);
    Champ(e, Qt::Key_C, u"Réécrivez la phrase au passé composé."_s);
    Champ(e, Qt::Key_H, u"Je mange une pomme."_s);
    Champ(e, Qt::Key_P, u"J'ai mangé une pomme."_s);
}

void EcritReconstitution(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Le chat"_s);
    Champ(e, Qt::Key_E, u"Le chat dort sur le tapis."_s);
    Ici(Qt::Key_Home, Qt::ControlModifier);
    Ici(Qt::Key_Right, Qt::ShiftModifier);
    Ici(Qt::Key_Right, Qt::ShiftModifier);
    Touche(e, Qt::Key_E, Qt::ControlModifier); // "Le" given
    EXPECT_EQ(e.TexteSaisie(EditeurReconstitution::kExercice), u"{Le} chat dort sur le tapis."_s);
}

void EcritDictee(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Les animaux"_s);
    Champ(e, Qt::Key_M, u"chat"_s);
    for (int i = 0; i < 4; ++i) {
        Ici(Qt::Key_Tab); // its sound, two buttons, its style
    }
    Ici(Qt::Key_Space); // "Dictée"
    Ici(Qt::Key_Tab);
    Tape(u"{la }souris"_s);
}

void EcritSurligne(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Les verbes"_s);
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

void EcritTrous(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Le chien"_s);
    Champ(e, Qt::Key_E, u"Le {chien} aboie."_s);
}

void EcritDesordre(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Le chat dort"_s);
    Champ(e, Qt::Key_R, u"Le chat/dort/sur le tapis."_s);
}

void EcritParagraphes(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Le conte"_s);
    Champ(e, Qt::Key_E, u"Il était une fois un roi.\nIl avait trois filles.\nLa plus jeune chantait."_s);
}

void EcritRelie(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Les phrases coupées"_s);
    Champ(e, Qt::Key_P, u"Le boulanger/pétrit la pâte.\nLes hirondelles/reviennent au printemps."_s);
}

void EcritAssocie(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Noms et verbes"_s);
    Champ(e, Qt::Key_1, u"Noms"_s);
    Ici(Qt::Key_Tab); // its items
    Tape(u"Le <chat> dort.\nLa <pluie> tombe."_s);
    Ici(Qt::Key_Tab); // the second heading
    Tape(u"Verbes"_s);
    Ici(Qt::Key_Tab);
    Tape(u"Le chat <dort>."_s);
}

void EcritSegmente(CadreEditeur& e) {
    Champ(e, Qt::Key_T, u"Les mots collés"_s);
    Champ(e, Qt::Key_E, u"le chat dort\nla pluie tombe"_s);
}

struct EcranAEcrire {
    QString genre; // as the module editor lists the kinds
    QString titre;
    const char* editeur;
    const char* ecran;
    void (*ecrit)(CadreEditeur&);
};

const QList<EcranAEcrire> kEcrans{
    {u"Texte à trous"_s, u"Le chien"_s, "EditeurTrous", "ExoTrous", EcritTrous},
    {u"Questionnaire à choix multiple"_s, u"Le verbe avoir"_s, "EditeurQCM", "ExoQCM", EcritQCM},
    {u"Transformation de phrases"_s, u"Au passé composé"_s, "EditeurTransforme", "ExoTransforme",
     EcritTransforme},
    {u"Reconstitution de texte"_s, u"Le chat"_s, "EditeurReconstitution", "ExoReconstitution",
     EcritReconstitution},
    {u"Dictée de mots"_s, u"Les animaux"_s, "EditeurDicteeMots", "ExoDicteeMots", EcritDictee},
    {u"Soulignement et surlignage"_s, u"Les verbes"_s, "EditeurSurligne", "ExoSurligne", EcritSurligne},
    {u"Mots à remettre en ordre"_s, u"Le chat dort"_s, "EditeurDesordrePhrase", "ExoDesordrePhrase",
     EcritDesordre},
    {u"Paragraphes à remettre en ordre"_s, u"Le conte"_s, "EditeurDesordreParagraphe",
     "ExoDesordreParagraphe", EcritParagraphes},
    {u"Relier des éléments"_s, u"Les phrases coupées"_s, "EditeurRelieTexte", "ExoRelieTexte", EcritRelie},
    {u"Association"_s, u"Noms et verbes"_s, "EditeurAssocie", "ExoAssocie", EcritAssocie},
    {u"Segmentation"_s, u"Les mots collés"_s, "EditeurSegmente", "ExoSegmente", EcritSegmente},
};
const QString kTitreDocument = u"La règle"_s;
const QString kTexteDocument = u"Retenez :\nà\nIl est à Paris : www.exemple.fr"_s;

// The document as a pupil or an author sees it: its text, "•" before each item of a bulleted list,
// "*" around bold, and the link's target.
QString CeQuOnVoit(const QTextDocument& document) {
    QString vu;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        if (bloc.textList() != nullptr) {
            vu += u"• "_s;
        }
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString texte = it.fragment().text();
            vu += f.fontWeight() > QFont::Medium ? u'*' + texte + u'*' : texte;
            if (f.isAnchor()) {
                vu += u" <"_s + f.anchorHref() + u'>';
            }
        }
        vu += u'\n';
    }
    return vu;
}

const QString kTitreTXT = u"La lune"_s;
const QString kTexteTXT = u"Au clair de la lune"_s;

// Where a text box stands in its frame, in thousandths.
BoiteMillemes PlaceVue(const QLabel& texte, const QRect& cadre) {
    return MillemesDeLaBoite(cadre.size(), QRectF(texte.geometry()).translated(-QPointF(cadre.topLeft())));
}

const QString kTitreModule = u"Douze sortes d'écrans"_s;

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
        } else if (auto* texteImage = qobject_cast<EditeurTXT*>(&fenetre)) {
            EcritTexteImage(*texteImage);
        } else if (auto* editeur = qobject_cast<CadreEditeur*>(&fenetre)) {
            Ecrit(*editeur);
        } else if (auto* document = qobject_cast<EditeurRTF*>(&fenetre)) {
            EcritDocument(*document);
        } else if (auto* lecteur = qobject_cast<LecteurRTF*>(&fenetre)) {
            lus.append(CeQuOnVoit(*lecteur->Vue()->document()));
            QTest::keyClick(lecteur, Qt::Key_Return);
        } else if (auto* ecran = qobject_cast<EcranExercice*>(&fenetre)) {
            EXPECT_TRUE(JoueSansFaute(*ecran)) << fenetre.metaObject()->className();
            joues.append(QString::fromLatin1(fenetre.metaObject()->className()));
            if (ecran->isVisible()) {
                CliqueAuPoint(ecran->BtnDuRole(RoleBouton::Suite));
            }
        } else if (auto* lecteur = qobject_cast<LecteurTXT*>(&fenetre)) {
            if (lecteur->ModeBilan()) {
                rapports.append(lecteur->EtiqTexte(1)->text());
            } else {
                lus.append(lecteur->EtiqTexte(1)->text());
                placesLues.append(PlaceVue(*lecteur->EtiqTexte(1), lecteur->Cadre()));
            }
            QTest::keyClick(lecteur, Qt::Key_Return);
        } else {
            fenetre.accept(); // a comment shown by a check
        }
        return fenetre.result();
    }

    // The screen of the editor's kind, saved with Ctrl+S and closed with Escape.
    void Ecrit(CadreEditeur& e) {
        const QStringList avant = QDir(G().CoursCourant + u"exo"_s).entryList(QDir::Files);
        const QString classe = QString::fromLatin1(e.metaObject()->className());
        const auto ecran = std::find_if(kEcrans.begin(), kEcrans.end(), [&](const EcranAEcrire& x) {
            return classe == QLatin1String(x.editeur);
        });
        if (ecran == kEcrans.end()) {
            ADD_FAILURE() << "éditeur inattendu " << classe.toStdString();
        } else {
            ecran->ecrit(e);
        }
        Touche(e, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(e.Modifie()) << e.metaObject()->className() << " enregistré";
        EXPECT_EQ(QDir(G().CoursCourant + u"exo"_s).entryList(QDir::Files).size(), avant.size() + 1);
        ecrits.append(QString::fromLatin1(e.metaObject()->className()));
        Touche(e, Qt::Key_Escape);
    }

    // A rich-text document with the keyboard alone: its title, a bulleted item in bold, a link.
    void EcritDocument(EditeurRTF& e) {
        Touche(e, Qt::Key_T, Qt::AltModifier);
        Tape(kTitreDocument);
        Ici(Qt::Key_Tab); // past Renommer and its field, into the text
        Ici(Qt::Key_Tab);
        Ici(Qt::Key_Tab);
        Tape(u"Retenez :"_s);
        Ici(Qt::Key_Return);
        Touche(e, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        Touche(e, Qt::Key_B, Qt::ControlModifier);
        Tape(u"à"_s);
        Touche(e, Qt::Key_B, Qt::ControlModifier);
        Ici(Qt::Key_Return); // the next item of the list
        Tape(u"Il est à Paris : www.exemple.fr"_s);
        QCoreApplication::processEvents(); // the address becomes a link
        EXPECT_EQ(e.Vue()->toPlainText(), kTexteDocument);
        vu = CeQuOnVoit(*e.Vue()->document());
        Touche(e, Qt::Key_S, Qt::ControlModifier);
        ecrits.append(QString::fromLatin1(e.metaObject()->className()));
        Touche(e, Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible()) << "saved: closing asks nothing";
    }

    // A text-with-image document: its title, its text, placed with the arrow keys from the box.
    void EcritTexteImage(EditeurTXT& e) {
        Touche(e, Qt::Key_T, Qt::AltModifier);
        Tape(kTitreTXT);
        Touche(e, Qt::Key_X, Qt::AltModifier);
        Tape(kTexteTXT);
        QLabel* zone = e.Apercu()->Zone(ApercuTXT::kTexte);
        for (int i = 0; i < 20 && QApplication::focusWidget() != zone; ++i) {
            Ici(Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), zone) << "Tab reaches the text box";
        for (int i = 0; i < 5; ++i) {
            Ici(Qt::Key_Left, Qt::ControlModifier);
            Ici(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
        }
        vuTXT = zone->text();
        placeTXT = e.Apercu()->Millemes(ApercuTXT::kTexte);
        EXPECT_LT(placeTXT.x, 250) << "moved left with the keys";
        EXPECT_GT(placeTXT.h, 500) << "made higher with the keys";
        Touche(e, Qt::Key_S, Qt::ControlModifier);
        ecrits.append(QString::fromLatin1(e.metaObject()->className()));
        Touche(e, Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible()) << "saved: closing asks nothing";
    }

    // A new screen of each kind, added to the lesson; a title; saved and tried.
    void ConstruitLaLecon(EditeurModules& f) {
        for (const EcranAEcrire& ecran : kEcrans) {
            CliqueLigne(f.ListeExos(), IndexDeLigne(f.ListeExos(), ecran.genre));
            QTest::mouseClick(f.Btng(EditeurModules::kNouveauTitre), Qt::LeftButton);
            CliqueLigne(f.ListeTitres(), IndexDeLigne(f.ListeTitres(), ecran.titre));
            QTest::mouseClick(f.Btng(EditeurModules::kAjouter), Qt::LeftButton);
        }
        CliqueLigne(f.ListeExos(), IndexDeLigne(f.ListeExos(), u"Document mis en forme"_s));
        QTest::mouseClick(f.Btng(EditeurModules::kNouveauTitre), Qt::LeftButton);
        CliqueLigne(f.ListeTitres(), IndexDeLigne(f.ListeTitres(), kTitreDocument));
        QTest::mouseClick(f.Btng(EditeurModules::kAjouter), Qt::LeftButton);
        CliqueLigne(f.ListeExos(), IndexDeLigne(f.ListeExos(), u"Document texte et image"_s));
        QTest::mouseClick(f.Btng(EditeurModules::kNouveauTitre), Qt::LeftButton);
        CliqueLigne(f.ListeTitres(), IndexDeLigne(f.ListeTitres(), kTitreTXT));
        QTest::mouseClick(f.Btng(EditeurModules::kAjouter), Qt::LeftButton);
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
    QString vu;    // the document as its author saw it
    QString vuTXT; // the text-with-image document's text and place as its author placed them
    BoiteMillemes placeTXT;
    QList<BoiteMillemes> placesLues;
    QStringList lus;
    QStringList joues;
    QStringList rapports;
    QString module;
    QStringList granules;
};

TEST_F(LeconDesEditeurs, UnEcranDeChaqueGenreEcritAuClavierPuisJoue) {
    Demarre();
    InscritAuteur(u"Agnès Roux"_s);
    Clique(1); // "Je crée un nouveau cours"
    Saisit(u"Grammaire"_s);
    Clique(0); // "Je modifie ou complète ce cours"

    QStringList editeurs;
    QStringList ecrans;
    for (const EcranAEcrire& ecran : kEcrans) {
        editeurs.append(QString::fromLatin1(ecran.editeur));
        ecrans.append(QString::fromLatin1(ecran.ecran));
    }
    EXPECT_EQ(ecrits, editeurs << u"EditeurRTF"_s << u"EditeurTXT"_s);
    EXPECT_EQ(vuTXT, kTexteTXT);
    EXPECT_EQ(vu, u"Retenez :\n• *à*\n• Il est à Paris : www.exemple.fr <http://www.exemple.fr>\n"_s);
    EXPECT_EQ(joues, ecrans) << "the lesson tried from the module editor, every screen to its end";
    ASSERT_FALSE(module.isEmpty());
    ASSERT_EQ(granules.size(), kEcrans.size() + 2);
    EXPECT_TRUE(granules[kEcrans.size()].startsWith(kTitreDocument + u'|')) << granules.last().toStdString();
    EXPECT_TRUE(granules.last().startsWith(kTitreTXT + u'|')) << granules.last().toStdString();
    for (int i = 0; i < kEcrans.size(); ++i) {
        EXPECT_TRUE(granules[i].startsWith(kEcrans[i].titre + u'|')) << granules[i].toStdString();
    }

    // A pupil plays it from the start window; the record counts every screen done.
    Active(*depart);
    Clique(3); // "Déconnexion"
    InscritEleve(u"Léo Petit"_s);
    CliqueLigne(depart->ListeCours(), IndexDeLigne(depart->ListeCours(), u"Grammaire"_s));
    Clique(0);
    CliqueLigne(depart->ListeLecons(), IndexDeLigne(depart->ListeLecons(), kTitreModule));
    joues.clear();
    rapports.clear();
    lus.clear();
    placesLues.clear();
    Clique(0); // "J'accède à la leçon sélectionnée"
    EXPECT_EQ(joues, ecrans);
    EXPECT_EQ(lus, (QStringList{vu, vuTXT})) << "the pupil reads the documents as their author saw them";
    ASSERT_EQ(placesLues.size(), 1);
    // Where the author put the text, to the pixel of the larger page.
    for (const auto& [lue, placee] : {std::pair{placesLues[0].x, placeTXT.x},
                                      {placesLues[0].y, placeTXT.y},
                                      {placesLues[0].l, placeTXT.l},
                                      {placesLues[0].h, placeTXT.h}}) {
        EXPECT_NEAR(lue, placee, 3);
    }
    ASSERT_EQ(rapports.size(), 1);
    EXPECT_TRUE(rapports[0].contains(u"Exercices terminés : %1"_s.arg(kEcrans.size())))
        << rapports[0].toStdString();
    const QStringList resultats = Resultats();
    ASSERT_EQ(resultats.size(), 1);
    EXPECT_TRUE(resultats[0].contains(u"|[MOD]"_s + kTitreModule + u'|')) << resultats[0].toStdString();
    EXPECT_TRUE(resultats[0].contains(u"|[ERR]0|"_s)) << resultats[0].toStdString();
    EXPECT_TRUE(resultats[0].contains(u"|[TER]%1|[PAS]0|"_s.arg(kEcrans.size())))
        << resultats[0].toStdString();
}
