#pragma once

// A pupil who knows the answers: plays an exercise screen of any kind to its end without a fault,
// through the window (clicks at a point, typed keys), as the demonstration course's test and the
// end-to-end tests need.
#include "screens/ElementActivable.h"
#include "screens/ElementsTrous.h"
#include "screens/ExoAssocie.h"
#include "screens/ExoDesordreParagraphe.h"
#include "screens/ExoDesordrePhrase.h"
#include "screens/ExoDicteeMots.h"
#include "screens/ExoQCM.h"
#include "screens/ExoReconstitution.h"
#include "screens/ExoRelieTexte.h"
#include "screens/ExoSegmente.h"
#include "screens/ExoSurligne.h"
#include "screens/ExoTransforme.h"
#include "screens/ExoTrous.h"
#include "screens/SaisieSegment.h"
#include "screens/ZoneElements.h"
#include "tests/support/ClicFenetre.h"
#include "tests/support/Frappe.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace detail {

// Plays one cloze screen to its end with the right answers, as a pupil would: typing each answer,
// or clicking the right label then its hole.
inline void JoueTrous(ExoTrous& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0)); // Commencer after the solution shown
    }
    const PartieTrous& partie = *ecran.Partie();
    for (int garde = 0; garde < 100 && ecran.Btn(2)->isHidden(); ++garde) {
        int trou = -1;
        const auto& etiquettes = ecran.EtiquettesAPlacer();
        if (partie.Mode() == ModeTrous::Saisie) {
            for (int i = 0; i < partie.EnJeu().size(); ++i) {
                if (partie.EnJeu()[i].texte.isEmpty()) {
                    TapeTexte(ecran.SaisiesTrous()[i], partie.Trous()[i].reponse);
                }
            }
        } else {
            for (int i = 0; i < partie.EnJeu().size() && trou < 0; ++i) {
                if (!partie.EnJeu()[i].texte.isEmpty()) {
                    continue;
                }
                for (int j = 0; j < etiquettes.size(); ++j) {
                    if (!etiquettes[j]->isHidden() && etiquettes[j]->text() == partie.Trous()[i].reponse) {
                        if (partie.Mode() == ModeTrous::Etiquettes) {
                            CliqueAuPoint(etiquettes[j]);
                        }
                        trou = i;
                        break;
                    }
                }
            }
            ASSERT_GE(trou, 0) << "no label fits an open hole";
            CliqueAuPoint(ecran.SaisiesTrous()[trou]);
        }
        if (!ecran.Btn(1)->isHidden()) {
            CliqueAuPoint(ecran.Btn(1));
        }
    }
}

// Selects every right answer, then checks.
inline void JoueQCM(ExoQCM& ecran) {
    for (int i = 0; i < ecran.Partie()->Reponses().size(); ++i) {
        if (GenreDe(ecran.Partie()->Reponses()[i].tag) == GenreReponse::Juste) {
            CliqueAuPoint(ecran.Reponse(i));
        }
    }
    CliqueAuPoint(ecran.Btn(1));
}

// Clicks the answer's elements in their order (Commencer first when the solution shows), then checks
// unless each click is judged.
inline void JoueDesordre(ExoDesordrePhrase& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    for (int i = 0; i < ecran.Suivi().compteurs.ATrouver; ++i) {
        CliqueElement(ecran.Zone(), i);
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Paints or underlines every element to find, with the colour of its mark, then checks unless each
// click is judged.
inline void JoueSurligne(ExoSurligne& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const PartieSurligne& partie = *ecran.Partie();
    const bool couleur = partie.Exercice().mode == ModeSurligne::Couleur;
    for (int i = 0; i < partie.Elements().size() && ecran.Btn(2)->isHidden(); ++i) {
        const int marque = partie.Elements()[i].marque;
        const bool cible =
            couleur ? marque >= 0 && (marque != 3 || !partie.Exercice().HorsSelection()) : marque == 1;
        if (!cible) {
            continue;
        }
        if (couleur && !ecran.Option(marque)->isHidden()) {
            CliqueAuPoint(ecran.Option(marque));
        }
        CliqueElement(ecran.Zone(), i);
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Commencer when the solution is shown first, then the first accepted sentence typed over the line.
inline void JoueTransforme(ExoTransforme& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    ecran.SaisiePhrase()->selectAll();
    TapeTexte(ecran.SaisiePhrase(), ecran.Partie()->Solution());
}

// Brings each paragraph up in its order, then checks unless each click is judged.
inline void JoueParagraphes(ExoDesordreParagraphe& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const PartieParagraphes& partie = *ecran.Partie();
    for (int paragraphe = 0; paragraphe < partie.Nombre() && ecran.Btn(2)->isHidden(); ++paragraphe) {
        for (int slot = paragraphe; slot < partie.Nombre(); ++slot) {
            if (partie.Texte(slot) == partie.Exercice().paragraphes[paragraphe]) {
                CliqueAuPoint(ecran.Cases()[slot]);
                break;
            }
        }
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Clicks each line's separators in, from the end so that the places before stay where they are,
// then checks unless each click is judged.
inline void JoueSegmente(ExoSegmente& ecran) {
    const PartieSegmente& partie = *ecran.Partie();
    for (int i = 0; i < partie.Lignes().size(); ++i) {
        const QString solution = partie.Lignes()[i].solution;
        QList<int> places;
        int lettres = 0;
        for (const QChar c : solution) {
            if (c == u' ') {
                places.prepend(lettres);
            } else {
                ++lettres;
            }
        }
        for (const int place : places) {
            SaisieSegment* ligne = ecran.Lignes()[i];
            // The line shows the solution less its separators, fixed spaces counted as characters.
            ligne->setCursorPosition(place);
            QTest::keyClick(ligne, Qt::Key_Space);
        }
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Commencer when the text is shown first, then each word still masked typed and placed.
inline void JoueReconstitution(ExoReconstitution& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const auto& jetons = ecran.Partie()->Jetons();
    for (int i = 0; i < jetons.size() && ecran.Btn(2)->isHidden(); ++i) {
        if (jetons[i].aTrouver) {
            ecran.SaisieMot()->setText(jetons[i].texte);
            CliqueAuPoint(ecran.Btn(ExoReconstitution::kPlacer));
        }
    }
}

// Links each left text with its own right text (Commencer first when the pairs are shown), then
// checks unless each link is judged.
inline void JoueRelie(ExoRelieTexte& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const int paires = ecran.Suivi().compteurs.ATrouver;
    for (int i = 0; i < paires; ++i) {
        for (const int element : {i, paires + i}) {
            CliqueElement(ecran.Zone(), element);
        }
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Places each item under the heading of its series (Commencer first when the series are shown),
// then checks unless each placement is judged.
inline void JoueAssocie(ExoAssocie& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const PartieAssocie& partie = *ecran.Partie();
    for (int pas = 0; pas < 100 && partie.ACourant(); ++pas) {
        int serie = 0;
        while (serie < partie.NombreSeries() &&
               !ItemsDe(partie.Exercice().items[serie]).contains(partie.Courant())) {
            ++serie;
        }
        ASSERT_LT(serie, partie.NombreSeries()) << partie.Courant().toStdString();
        CliqueAuPoint(ecran.Titre(serie));
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Types every letter still to find of each word, then Enter (a check, then the next word).
inline void JoueDictee(ExoDicteeMots& ecran) {
    for (int garde = 0; garde < 20 && ecran.isVisible(); ++garde) {
        QString lettres;
        for (const auto& l : ecran.Partie()->Lettres()) {
            if (l.etat != EtatLettre::Donnee) {
                lettres += l.attendue;
            }
        }
        TapeTexte(&ecran, lettres);
        QTest::keyClick(&ecran, Qt::Key_Return);
    }
}

} // namespace detail

// Plays a screen of any kind to its end without a fault; false for a kind it cannot play.
inline bool JoueSansFaute(QDialog& fenetre) {
    if (auto* trous = qobject_cast<ExoTrous*>(&fenetre)) {
        detail::JoueTrous(*trous);
    } else if (auto* qcm = qobject_cast<ExoQCM*>(&fenetre)) {
        detail::JoueQCM(*qcm);
    } else if (auto* desordre = qobject_cast<ExoDesordrePhrase*>(&fenetre)) {
        detail::JoueDesordre(*desordre);
    } else if (auto* surligne = qobject_cast<ExoSurligne*>(&fenetre)) {
        detail::JoueSurligne(*surligne);
    } else if (auto* paragraphes = qobject_cast<ExoDesordreParagraphe*>(&fenetre)) {
        detail::JoueParagraphes(*paragraphes);
    } else if (auto* segmente = qobject_cast<ExoSegmente*>(&fenetre)) {
        detail::JoueSegmente(*segmente);
    } else if (auto* reconstitution = qobject_cast<ExoReconstitution*>(&fenetre)) {
        detail::JoueReconstitution(*reconstitution);
    } else if (auto* relie = qobject_cast<ExoRelieTexte*>(&fenetre)) {
        detail::JoueRelie(*relie);
    } else if (auto* associe = qobject_cast<ExoAssocie*>(&fenetre)) {
        detail::JoueAssocie(*associe);
    } else if (auto* dictee = qobject_cast<ExoDicteeMots*>(&fenetre)) {
        detail::JoueDictee(*dictee);
    } else if (auto* transforme = qobject_cast<ExoTransforme*>(&fenetre)) {
        detail::JoueTransforme(*transforme);
    } else {
        return false;
    }
    return true;
}
