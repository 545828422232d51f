/*
 * Builds the printable worksheet of a screen. FicheDeLEcran reads the title, the instruction and
 * the font from the screen's text, then uses the file name's prefix to pick a filler from kFiches.
 * Each filler parses its kind of exercise and appends blocks in print order. The same blocks also
 * hold the answers that only the key prints. Shuffled elements go through OrdreFixe, seeded by the
 * exercise's own text, so the pupil's sheet and the key agree even though they are printed apart.
 * ReponsesDeLaFiche then collects the holes' answers and the written lines from the finished
 * sheet.
 */
#include "regles/ContenuFiche.h"

#include "regles/Codec1252.h"
#include "regles/EtiquettesTrous.h"
#include "regles/PartieAssocie.h"
#include "regles/PartieDesordre.h"
#include "regles/PartieDictee.h"
#include "regles/PartieParagraphes.h"
#include "regles/PartieQCM.h"
#include "regles/PartieReconstitution.h"
#include "regles/PartieRelie.h"
#include "regles/PartieSegmente.h"
#include "regles/PartieSurligne.h"
#include "regles/PartieTransforme.h"
#include "regles/PartieTrous.h"
#include "regles/Script.h"
#include "regles/SuiviEcran.h"
#include "regles/TexteTrous.h"
#include "regles/TexteUtil.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

#include <array>
#include <numeric>
#include <random>
#include <utility>

namespace {

// A sheet and its answer key are printed apart (two runs of the program): the shuffle depends on
// the screen alone, and never leaves everything in place.
QList<int> OrdreFixe(int nombre, const QString& graine) {
    // ordre starts as 0..nombre-1. The loop is a Fisher–Yates shuffle driven by a generator seeded
    // from qHash of graine with seed 0, so equal strings give equal orders.
    QList<int> ordre(nombre);
    std::iota(ordre.begin(), ordre.end(), 0);
    std::mt19937 generateur(static_cast<std::mt19937::result_type>(qHash(graine, 0)));
    for (int i = nombre - 1; i > 0; --i) {
        // The modulo keeps j within 0..i, so each swap stays inside the part not yet shuffled.
        const int j = static_cast<int>(generateur() % static_cast<unsigned>(i + 1));
        std::swap(ordre[i], ordre[j]);
    }
    // Only the identity permutation is sorted, and rotating it by one moves every element: [0,1,2]
    // becomes [1,2,0]. With two elements the result is therefore always [1,0]. With zero or one
    // element the order is returned untouched.
    if (nombre > 1 && std::is_sorted(ordre.cbegin(), ordre.cend())) {
        std::rotate(ordre.begin(), ordre.begin() + 1, ordre.end());
    }
    return ordre;
}

// Position k of the result takes elements[ordre[k]]. Every index in ordre must be valid for
// elements, as OrdreFixe's permutations of the same size are.
QStringList DansLOrdre(const QStringList& elements, const QList<int>& ordre) {
    QStringList resultat;
    for (const int i : ordre) {
        resultat.append(elements[i]);
    }
    return resultat;
}

// A hole's line is a little longer than its answer, so that a pupil's handwriting fits.
int LongueurDuTrou(const QString& reponse) {
    // E.g. "chat" (4 characters) gets a line of 7, and any answer of 3 characters or fewer gets
    // the minimum of 6.
    return std::max(6, static_cast<int>(reponse.size()) + 3);
}

// The length is at least 6, so Trou() holds for every such piece and ReponsesDeLaFiche collects
// its answer.
MorceauFiche TrouAEcrire(const QString& reponse) {
    return {QString(), reponse, LongueurDuTrou(reponse)};
}

BlocFiche Bloc(BlocFiche::Genre genre, const QString& intitule = QString()) {
    BlocFiche bloc;
    bloc.genre = genre;
    bloc.intitule = intitule;
    return bloc;
}

// Lines of plain text, one per "\n".
BlocFiche Paragraphes(const QString& texte) {
    // Splitting an empty text still yields one empty line.
    BlocFiche bloc = Bloc(BlocFiche::Genre::Texte);
    for (const QString& ligne : texte.split(u'\n')) {
        bloc.lignes.append({{ligne, QString(), 0}});
    }
    return bloc;
}

// A Saut element closes the current line. A hole becomes a write-in line sized to its answer, and
// any other element copies its span of the exercise text.
void FicheTrous(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceTrous exercice = LitExerciceTrous(texteFichier);
    const QList<Trou> trous = AnalyseTrous(exercice.texte);
    // Every mode except Saisie gets a word bank. The bank is appended before the text, so it
    // prints above it.
    const bool etiquettes = exercice.mode != ModeTrous::Saisie;
    BlocFiche texte = Bloc(BlocFiche::Genre::Texte);
    LigneFiche ligne;
    for (const ElementTexte& element : DecoupeTexte(exercice.texte, trous)) {
        if (element.genre == ElementTexte::Genre::Saut) {
            texte.lignes.append(ligne);
            ligne.clear();
        } else if (element.genre == ElementTexte::Genre::Trou) {
            ligne.append(TrouAEcrire(trous[element.trou].reponse));
        } else {
            ligne.append({exercice.texte.mid(element.debut, element.longueur), QString(), 0});
        }
    }
    // Empty lines left at the end by trailing breaks are dropped.
    while (!texte.lignes.isEmpty() && texte.lignes.constLast().isEmpty()) {
        texte.lignes.removeLast();
    }
    if (etiquettes) {
        QStringList mots;
        // In Sequence mode with intrus, the bank is the list built by FileDepuisOrdre, split on
        // "|" with empty parts skipped, and printed unshuffled.
        if (exercice.mode == ModeTrous::Sequence && !exercice.intrus.isEmpty()) {
            mots = FileDepuisOrdre(exercice.intrus).split(u'|', Qt::SkipEmptyParts);
        } else {
            // Otherwise the bank holds one word per hole, duplicates kept, plus the "/"-separated
            // intrus. The intrus are read in every mode but added only in Etiquettes mode.
            for (const Trou& trou : trous) {
                mots.append(trou.reponse);
            }
            for (const QString& intrus : exercice.intrus.split(u'/')) {
                if (!intrus.isEmpty() && exercice.mode == ModeTrous::Etiquettes) {
                    mots.append(intrus);
                }
            }
            // The exercise text seeds the shuffle, so the key's bank matches the pupil's.
            mots = DansLOrdre(mots, OrdreFixe(static_cast<int>(mots.size()), exercice.texte));
        }
        BlocFiche banque = Bloc(BlocFiche::Genre::Banque, QStringLiteral("Mots à placer :"));
        banque.elements = mots;
        fiche.blocs.append(banque);
    }
    fiche.blocs.append(texte);
}

void FicheQCM(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceQCM exercice = LitExerciceQCM(texteFichier);
    // The question is printed in its displayed form, trimmed, with one text line per line break.
    fiche.blocs.append(Paragraphes(QuestionAffichee(exercice.question).trimmed()));
    BlocFiche cases = Bloc(BlocFiche::Genre::Cases);
    for (const QString& reponse : exercice.reponses) {
        // The printed answer drops its first character, and GenreDe decides whether the key marks
        // it "x". Answers of one character or fewer are skipped. Both lists grow in the same
        // branch, so they stay parallel.
        if (reponse.size() > 1) {
            cases.elements.append(reponse.mid(1));
            cases.reponses.append(GenreDe(reponse) == GenreReponse::Juste ? QStringLiteral("x") : QString());
        }
    }
    fiche.blocs.append(cases);
}

void FicheTransforme(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceTransforme exercice = LitExerciceTransforme(texteFichier);
    fiche.blocs.append(Paragraphes(exercice.depart));
    BlocFiche lignes = Bloc(BlocFiche::Genre::Lignes);
    // One blank line to write on. value(0) gives an empty key when the exercise has no phrases.
    lignes.elements.append(QString());
    lignes.reponses.append(exercice.phrases.value(0));
    fiche.blocs.append(lignes);
}

void FicheReconstitution(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceReconstitution exercice = LitExerciceReconstitution(texteFichier);
    BlocFiche texte = Bloc(BlocFiche::Genre::Texte);
    LigneFiche ligne;
    // Tokens to find become write-in lines, and the other tokens print as they are.
    for (const JetonReconstitution& jeton : DecoupeReconstitution(exercice.texte)) {
        if (jeton.genre == JetonReconstitution::Genre::Saut) {
            texte.lignes.append(ligne);
            ligne.clear();
        } else if (jeton.aTrouver) {
            ligne.append(TrouAEcrire(jeton.texte));
        } else {
            ligne.append({jeton.texte, QString(), 0});
        }
    }
    // The last line is appended even when it is empty, because no Saut closes it.
    texte.lignes.append(ligne);
    fiche.blocs.append(texte);
}

// A dictation word with its given letters shown and a line for the rest.
void FicheDictee(const QString& texteFichier, ContenuFiche& fiche) {
    BlocFiche lignes = Bloc(BlocFiche::Genre::Lignes);
    int numero = 0;
    for (const MotDictee& mot : LitMotsDictee(texteFichier)) {
        ++numero;
        QString donne;
        bool dansAccolades = false;
        // Braces switch the given state, and a "}" always ends it. Letters inside {} are copied;
        // the others become "_".
        for (const QChar c : mot.mot) {
            if (c == u'{' || c == u'}') {
                dansAccolades = c == u'{';
            } else {
                donne += dansAccolades ? c : QChar(u'_');
            }
        }
        // Numbering counts every word from 1, in the file's order.
        QString legende = QString::number(numero) + QStringLiteral(". ");
        if (!mot.son.isEmpty()) {
            legende += QStringLiteral("(son : ") + mot.son + QStringLiteral(") ");
        }
        // All underscores are then removed, so the caption keeps only the given letters. E.g.
        // "{ch}at" gives "ch__", printed as "1. ch", while the key gets "chat".
        lignes.elements.append(legende + donne.replace(QRegularExpression(QStringLiteral("_+")), QString()));
        lignes.reponses.append(QString(mot.mot).remove(u'{').remove(u'}'));
    }
    fiche.blocs.append(lignes);
}

void FicheSurligne(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceSurligne exercice = LitExerciceSurligne(texteFichier);
    // The exercise's own instruction replaces the [CONSIGNE] value that FicheDeLEcran read before
    // calling this filler.
    fiche.consigne = exercice.consigne;
    BlocFiche categories = Bloc(BlocFiche::Genre::Banque, QStringLiteral("À repérer :"));
    for (int i = 0; i < kNombreCouleurs; ++i) {
        const QString& etiquette = exercice.etiquettes[static_cast<std::size_t>(i)];
        // Empty labels are left out. Label 3 is also left out when HorsSelection() is true.
        if (!etiquette.isEmpty() && !(i == 3 && exercice.HorsSelection())) {
            categories.elements.append(etiquette);
        }
    }
    // No bank is printed when no label remains.
    if (!categories.elements.isEmpty()) {
        fiche.blocs.append(categories);
    }
    // The answer key names, after each marked element, what it is.
    BlocFiche texte = Bloc(BlocFiche::Genre::Texte);
    LigneFiche ligne;
    for (const MorceauSurligne& morceau : DecoupeSurligne(exercice.texte)) {
        if (morceau.genre == MorceauSurligne::Genre::Saut) {
            texte.lignes.append(ligne);
            ligne.clear();
        } else if (morceau.genre == MorceauSurligne::Genre::Espace) {
            ligne.append({QStringLiteral(" "), QString(), 0});
        } else {
            ligne.append({morceau.texte, QString(), 0});
            // A piece is marked when it has a colour index, except colour 3 under HorsSelection().
            // Its key text is the colour's label, or "✓" when that label is empty. Its length
            // stays 0, so ReponsesDeLaFiche does not collect it.
            const bool marque = morceau.marque >= 0 && !(morceau.marque == 3 && exercice.HorsSelection());
            if (marque) {
                const QString& nom = exercice.etiquettes[static_cast<std::size_t>(morceau.marque)];
                ligne.last().reponse = nom.isEmpty() ? QStringLiteral("✓") : nom;
            }
        }
    }
    // Trailing empty lines are dropped, as in FicheTrous.
    while (!texte.lignes.isEmpty() && texte.lignes.constLast().isEmpty()) {
        texte.lignes.removeLast();
    }
    fiche.blocs.append(texte);
}

// Elements in a fixed shuffled order, each with a box for its rank.
BlocFiche Ordre(const QStringList& elements, const QStringList& intrus, const QString& graine) {
    BlocFiche bloc = Bloc(BlocFiche::Genre::Ordre);
    // Intrus come after the real elements. An index below elements.size() is a real element whose
    // key is its rank i + 1; any larger index is an intruder, keyed "—". E.g. elements [A, B],
    // intrus [X] and order [2, 0, 1] print X, A, B with keys —, 1, 2.
    QStringList tous = elements + intrus;
    for (const int i : OrdreFixe(static_cast<int>(tous.size()), graine)) {
        bloc.elements.append(tous[i]);
        bloc.reponses.append(i < elements.size() ? QString::number(i + 1) : QStringLiteral("—"));
    }
    return bloc;
}

void FicheDesordre(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceDesordre exercice = LitExerciceDesordre(texteFichier);
    // The starting text is printed only when the exercise has one.
    if (!exercice.depart.isEmpty()) {
        fiche.blocs.append(Paragraphes(exercice.depart));
    }
    // The expected answer seeds the shuffle, so both prints show the same order.
    fiche.blocs.append(Ordre(ElementsDe(exercice.reponse), ElementsDe(exercice.intrus), exercice.reponse));
}

void FicheParagraphes(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceParagraphes exercice = LitExerciceParagraphes(texteFichier);
    QStringList paragraphes = exercice.paragraphes;
    // Blank paragraphs get no box and no rank.
    paragraphes.removeIf([](const QString& p) { return p.trimmed().isEmpty(); });
    fiche.blocs.append(Ordre(paragraphes, {}, exercice.texte));
}

void FicheRelie(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceRelie exercice = LitExerciceRelie(texteFichier);
    BlocFiche colonnes = Bloc(BlocFiche::Genre::Colonnes);
    QStringList droites;
    // The left column keeps the file's order. Only the right texts are shuffled, seeded by their
    // joined text.
    for (const PaireRelie& paire : exercice.paires) {
        colonnes.elements.append(paire.gauche);
        droites.append(paire.droite);
    }
    const QList<int> ordre = OrdreFixe(static_cast<int>(droites.size()), droites.join(u'/'));
    colonnes.droite = DansLOrdre(droites, ordre);
    // The key: for the left text i, the letter of the row holding its right text.
    for (qsizetype i = 0; i < droites.size(); ++i) {
        // E.g. with order [2, 0, 1], row a holds right text 2, b right text 0 and c right text 1.
        // So left 0 gets "b", left 1 gets "c" and left 2 gets "a".
        colonnes.reponses.append(QChar(static_cast<char16_t>(u'a' + ordre.indexOf(static_cast<int>(i)))));
    }
    fiche.blocs.append(colonnes);
}

void FicheAssocie(const QString& texteFichier, ContenuFiche& fiche) {
    const ExerciceAssocie exercice = LitExerciceAssocie(texteFichier);
    BlocFiche tableau = Bloc(BlocFiche::Genre::Tableau);
    QStringList tous;
    for (int serie = 0; serie < exercice.NombreSeries(); ++serie) {
        // An absent series gets no column. Each item prints as the concatenated text of its
        // pieces.
        if (!exercice.Presente(serie)) {
            continue;
        }
        QStringList items;
        for (const QString& item : ItemsDe(exercice.items[static_cast<std::size_t>(serie)])) {
            QString texte;
            for (const MorceauItem& morceau : MorceauxItem(item)) {
                texte += morceau.texte;
            }
            items.append(texte);
        }
        // A "|" in a heading prints as a space.
        tableau.elements.append(
            QString(exercice.etiquettes[static_cast<std::size_t>(serie)]).replace(u'|', u' '));
        tableau.colonnes.append(items);
        // The table gets as many empty rows as its longest column has items.
        tableau.rangees = std::max(tableau.rangees, static_cast<int>(items.size()));
        tous += items;
    }
    BlocFiche banque = Bloc(BlocFiche::Genre::Banque, QStringLiteral("Éléments à classer :"));
    // Every item of every column goes into one bank, shuffled with their joined text as seed. The
    // bank is appended first, so it prints above the table.
    banque.elements = DansLOrdre(tous, OrdreFixe(static_cast<int>(tous.size()), tous.join(u'/')));
    fiche.blocs.append(banque);
    fiche.blocs.append(tableau);
}

void FicheSegmente(const QString& texteFichier, ContenuFiche& fiche) {
    // suivi is declared first so that it outlives partie, which receives it. The game is prepared
    // and then started, in that order, before its lines are read.
    SuiviEcran suivi;
    PartieSegmente partie(LitExerciceSegmente(texteFichier), suivi);
    partie.Prepare();
    partie.Commence();
    BlocFiche lignes = Bloc(BlocFiche::Genre::Lignes);
    for (const LigneSegmentee& ligne : partie.Lignes()) {
        lignes.elements.append(QString(ligne.texte).replace(QChar(kEspaceFixe), u' '));
        // Fixed spaces print as plain spaces. In the key, every space, former fixed ones included,
        // becomes " | " to show the cuts: "le chat" gives "le | chat".
        lignes.reponses.append(
            QString(ligne.solution).replace(QChar(kEspaceFixe), u' ').replace(u' ', QStringLiteral(" | ")));
    }
    fiche.blocs.append(lignes);
}

void FicheTexte(const QString& texteFichier, ContenuFiche& fiche) {
    // A "|" in the [TEXTE] value is a line break.
    fiche.blocs.append(Paragraphes(LitCle(QStringLiteral("[TEXTE]"), texteFichier).replace(u'|', u'\n')));
}

void FicheRTF(const QString& texteFichier, ContenuFiche& fiche) {
    BlocFiche document = Bloc(BlocFiche::Genre::Document);
    // The document is everything before the last "[TITRE]", or the whole text if there is none,
    // re-encoded to Windows-1252 bytes.
    const qsizetype fin = texteFichier.lastIndexOf(QStringLiteral("[TITRE]"));
    document.document = VersCp1252(fin < 0 ? texteFichier : texteFichier.left(fin));
    fiche.blocs.append(document);
}

using Remplit = void (*)(const QString&, ContenuFiche&);
// The thirteen prefixes are distinct and all the same length, so at most one of them matches a
// given file name.
const std::array<std::pair<const char16_t*, Remplit>, 13> kFiches = {{
    {u"TRO_", FicheTrous},
    {u"QCM_", FicheQCM},
    {u"TRA_", FicheTransforme},
    {u"REC_", FicheReconstitution},
    {u"DIM_", FicheDictee},
    {u"SUR_", FicheSurligne},
    {u"DES_", FicheDesordre},
    {u"DPA_", FicheParagraphes},
    {u"RET_", FicheRelie},
    {u"ASS_", FicheAssocie},
    {u"SEG_", FicheSegmente},
    {u"TXT_", FicheTexte},
    {u"RTF_", FicheRTF},
}};

} // namespace

ContenuFiche FicheDeLEcran(const QString& nomFichier, const QString& texteFichier) {
    ContenuFiche fiche;
    // Title and instruction are read for every kind, and a filler may overwrite them.
    fiche.titre = LitCle(QStringLiteral("[TITRE]"), texteFichier);
    fiche.consigne = LitCle(QStringLiteral("[CONSIGNE]"), texteFichier);
    const QString numero = LitCle(QStringLiteral("[FN]"), texteFichier);
    // Font and bold are read only when [FN] is present. Bold is on only for the exact value "1".
    if (!numero.isEmpty()) {
        fiche.police = NomPolice(numero.toInt());
        fiche.gras = LitCle(QStringLiteral("[FB]"), texteFichier) == u"1";
    }
    // An unknown prefix leaves connu false and adds no blocks, though the title and instruction
    // are still set.
    for (const auto& [prefixe, remplit] : kFiches) {
        if (nomFichier.startsWith(QStringView(prefixe))) {
            fiche.connu = true;
            remplit(texteFichier, fiche);
        }
    }
    return fiche;
}

QStringList ReponsesDeLaFiche(const ContenuFiche& fiche) {
    QStringList reponses;
    for (const BlocFiche& bloc : fiche.blocs) {
        // Collects the holes (length above 0) from every block's lines in print order, then the
        // answers of Lignes blocks. The keys of Cases, Ordre, Colonnes and of marked Surligne
        // pieces are not collected.
        for (const LigneFiche& ligne : bloc.lignes) {
            for (const MorceauFiche& morceau : ligne) {
                if (morceau.Trou()) {
                    reponses.append(morceau.reponse);
                }
            }
        }
        if (bloc.genre == BlocFiche::Genre::Lignes) {
            reponses += bloc.reponses;
        }
    }
    // Blank answers are dropped, such as the key of a Transforme exercise without phrases.
    reponses.removeIf([](const QString& r) { return r.trimmed().isEmpty(); });
    return reponses;
}
