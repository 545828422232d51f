// The rules of the cloze text, without a window: holes, tolerance, error context, the walk that lays
// the text out, the labels' places and the sequential queue.
#include "regles/DispositionTrous.h"
#include "regles/EtiquettesTrous.h"
#include "regles/SuiviEcran.h"
#include "regles/TexteTrous.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

#include <QSet>

using namespace Qt::StringLiterals;

class ReglesTrous : public TestQuillane {};

TEST_F(ReglesTrous, AnalyseTrous) {
    struct Cas {
        QString exercice;
        QStringList reponses;
    };
    const Cas cas[] = {
        {u"Le {chat} dort.|Il {rêve}."_s, {u"chat"_s, u"rêve"_s}},
        {u"Il est {  peut-être } là."_s, {u"peut-être"_s}},
        // Spaces only: a hole with no answer.
        {u"Un {   } vide."_s, {QString()}},
        // No "}" after the "{": the answer runs to the end of the value.
        {u"Le {chat dort"_s, {u"chat dort"_s}},
        // Each "{" opens a hole, even inside another one's braces.
        {u"{a{b} c}"_s, {u"a{b"_s, u"b"_s}},
        {u"Pas de trou."_s, {}},
        {QString(), {}},
    };
    for (const auto& c : cas) {
        QStringList reponses;
        for (const Trou& trou : AnalyseTrous(TexteDeLExercice(c.exercice))) {
            reponses.append(trou.reponse);
        }
        EXPECT_EQ(reponses, c.reponses) << c.exercice.toStdString();
    }
}

TEST_F(ReglesTrous, ToleranceDesReponses) {
    struct Cas {
        QString donne;
        QString attendu;
        bool majuscules;
        bool accents;
        bool juste;
    };
    const Cas cas[] = {
        {u"chat"_s, u"chat"_s, false, false, true},
        {u"  chat "_s, u"chat"_s, false, false, true},
        {u"Chat"_s, u"chat"_s, false, false, false},
        {u"Chat"_s, u"chat"_s, true, false, true},
        {u"chât"_s, u"chat"_s, true, false, false},
        {u"reve"_s, u"rêve"_s, false, true, true},
        {u"Reve"_s, u"rêve"_s, false, true, false},
        // Folding comes first: the capital Ê is never folded.
        {u"RÊVE"_s, u"rêve"_s, true, true, false},
        {u"Reve"_s, u"rêve"_s, true, true, true},
        {u"peut être"_s, u"peut-être"_s, false, true, true},
        {u"aujourd hui"_s, u"aujourd'hui"_s, false, true, true},
        {u"peut être"_s, u"peut-être"_s, true, false, false},
        // Typographic forms are the same text, with or without tolerance: the apostrophe a word
        // processor writes, and the non-breaking spaces (ordinary, narrow) before ; : ! ?
        {u"l'école"_s, u"l\u2019école"_s, false, false, true},
        {u"l\u2019ecole"_s, u"l'école"_s, false, true, true},
        {u"Quoi ?"_s, u"Quoi\u00A0?"_s, false, false, true},
        {u"Quoi\u202F!"_s, u"Quoi !"_s, false, false, true},
        {u"« Viens\u00A0»"_s, u"«\u00A0Viens »"_s, false, false, true},
        {u"Oui ;"_s, u"Oui\u202F;"_s, true, true, true},
        {u"Quoi?"_s, u"Quoi\u00A0?"_s, false, false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CompareReponse(c.donne, c.attendu, {c.majuscules, c.accents}), c.juste)
            << c.donne.toStdString() << " / " << c.attendu.toStdString() << " TMAJ " << c.majuscules
            << " TACC " << c.accents;
    }
}

TEST_F(ReglesTrous, ContexteErreur) {
    struct Cas {
        QString exercice;
        int trou;
        QString donne;
        QString description;
    };
    const Cas cas[] = {
        // The text's own full stop comes before the closing dots.
        {u"Le chat {mange} la souris."_s, 0, u"mangent"_s, u"...Le chat {mangent} la souris...."_s},
        // The left context stops at the previous hole's "}".
        {u"un {a} deux {b} trois {c} quatre"_s, 2, u"x"_s, u"... trois {x} quatre..."_s},
        // And at a line break, on both sides.
        {u"Première ligne.|Le {chien}|aboie."_s, 0, u"chat"_s, u"...Le {chat}..."_s},
        // At most 18 characters on each side.
        {u"Il était une fois dans un pays {lointain} un roi qui aimait la musique."_s, 0, u"loin"_s,
         u"...fois dans un pays {loin} un roi qui aimait..."_s},
        {u"{Le} chat."_s, 0, QString(), u"...{} chat...."_s},
        // A hole that never closes has no right context.
        {u"Le {chat"_s, 0, u"x"_s, u"...Le {x}..."_s},
    };
    for (const auto& c : cas) {
        const QString texte = TexteDeLExercice(c.exercice);
        EXPECT_EQ(ContexteErreur(texte, AnalyseTrous(texte)[c.trou], c.donne), c.description)
            << c.exercice.toStdString();
    }
}

namespace {
// Every character 10 units wide, every hole 60.
QList<QPointF> Places(const QString& exercice, double largeurTrou = 60) {
    const QString texte = TexteDeLExercice(exercice);
    const auto trous = AnalyseTrous(texte);
    const auto elements = DecoupeTexte(texte, trous);
    QList<double> largeursMots;
    for (const auto& e : elements) {
        largeursMots.append(10.0 * static_cast<double>(e.longueur));
    }
    return Condense(elements, largeursMots, QList<double>(trous.size(), largeurTrou), 40, 26);
}

QStringList Elements(const QString& exercice) {
    const QString texte = TexteDeLExercice(exercice);
    QStringList vus;
    for (const auto& e : DecoupeTexte(texte, AnalyseTrous(texte))) {
        switch (e.genre) {
        case ElementTexte::Genre::Mot:
            vus.append(u'"' + texte.mid(e.debut, e.longueur) + u'"');
            break;
        case ElementTexte::Genre::Trou:
            vus.append(u"{"_s + QString::number(e.trou) + u'}');
            break;
        case ElementTexte::Genre::Saut:
            vus.append(u"|"_s);
            break;
        }
    }
    return vus;
}
} // namespace

TEST_F(ReglesTrous, DeuxLignesEtDeuxTrous) {
    // The line break ends "dort." on the first line; each hole keeps its index.
    EXPECT_EQ(Elements(u"Le {chat} dort.|Il {rêve}."_s),
              (QStringList{u"\"Le \""_s, u"{0}"_s, u"\" \""_s, u"\"dort.\""_s, u"|"_s, u"\"Il \""_s, u"{1}"_s,
                           u"\".\""_s, u"|"_s}));
    const auto places = Places(u"Le {chat} dort.|Il {rêve}."_s);
    const QList<QPointF> attendues = {{15, 40}, {45, 40}, {105, 40}, {115, 40}, {165, 40},
                                      {15, 66}, {45, 66}, {105, 66}, {115, 66}};
    EXPECT_EQ(places, attendues);
    // A hole that closes nowhere swallows the rest; nested holes are walked over with their parent.
    EXPECT_EQ(Elements(u"Le {chat dort"_s), (QStringList{u"\"Le \""_s, u"{0}"_s}));
    EXPECT_EQ(Elements(u"{a{b} c}d"_s), (QStringList{u"{0}"_s, u"\" \""_s, u"\"c}d\""_s, u"|"_s}));
}

TEST_F(ReglesTrous, UnMotQuiDepasseVaALaLigne) {
    // 96 characters fill the line to 975; the next word of 2 (x + 20 > 985) goes to the next line,
    // and so does a hole too wide for what is left.
    const QString long96 = QString(95, u'a') + u' ';
    auto places = Places(long96 + u"bb cc"_s);
    EXPECT_EQ(places[1], QPointF(15, 66));
    EXPECT_EQ(places[2], QPointF(45, 66));
    places = Places(QString(90, u'a') + u" {x}"_s, 80);
    EXPECT_EQ(places[1], QPointF(15, 66));
    // Exactly at the edge still fits.
    places = Places(QString(96, u'a') + u"{x}"_s, 10);
    EXPECT_EQ(places[1], QPointF(975, 40));
}

TEST_F(ReglesTrous, EtiquettesIdentiquesSuperposees) {
    const QStringList legendes = {u"le"_s, u"chat"_s, u"le"_s, u"souris"_s};
    const QList<double> largeurs = {20, 40, 20, 900};
    const auto resultat = DisposeEtiquettes(legendes, largeurs, 24, 39.6);
    // x moves by width + height / 3 (8), rounded; the second "le" lies on the first.
    ASSERT_EQ(resultat.places.size(), 4);
    EXPECT_EQ(resultat.places[0], QPointF(15, 40));
    EXPECT_EQ(resultat.places[1], QPointF(43, 40));
    EXPECT_EQ(resultat.places[2], resultat.places[0]);
    EXPECT_EQ(resultat.places[3], QPointF(15, 66));
    EXPECT_EQ(resultat.yLigneEtiquettes, 66 + 24 + 5);
}

TEST_F(ReglesTrous, FileSequentielle) {
    struct Cas {
        QString ordre;
        QStringList elements;
    };
    const Cas cas[] = {
        // The doubled "/" counts as one, the trailing one adds nothing.
        {u"le/la//les/"_s, {u"le"_s, u"la"_s, u"les"_s}},
        {u"un"_s, {u"un"_s}},
        {u"a///b"_s, {u"a"_s, QString(), u"b"_s}},
    };
    for (const auto& c : cas) {
        QString file = FileDepuisOrdre(c.ordre);
        QStringList elements;
        while (const auto element = PrendElement(file)) {
            elements.append(*element);
        }
        EXPECT_EQ(elements, c.elements) << c.ordre.toStdString();
        EXPECT_TRUE(file.isEmpty());
    }
    EXPECT_EQ(FileDepuisPool({u"a"_s, u"b"_s, u"c"_s}, {2, 0, 1}), u"c|a|b|"_s);
}

TEST_F(ReglesTrous, PermutationDesEtiquettes) {
    for (const qsizetype n : {1, 2, 7, 100, 130}) {
        const QList<int> permutation = PermutationEtiquettes(n);
        const qsizetype attendu = std::min<qsizetype>(n, 100);
        ASSERT_EQ(permutation.size(), attendu) << n;
        EXPECT_EQ(QSet<int>(permutation.begin(), permutation.end()).size(), attendu);
        EXPECT_EQ(*std::max_element(permutation.begin(), permutation.end()), attendu - 1);
    }
}

TEST_F(ReglesTrous, TraceEtBilan) {
    EXPECT_EQ(DebutTraceErreurs(QDate(2024, 3, 5), u"Quillane4 - Exercice à trous"_s, u"Les accords"_s),
              u"2024/03/05 Exercice à trous : Les accords : "_s);
    // Only the last " - " of the caption counts.
    EXPECT_EQ(DebutTraceErreurs(QDate(2024, 12, 25), u"Ma - classe - QCM"_s, QString()),
              u"2024/12/25 QCM :  : "_s);
    BilanLecon bilan;
    AjouteAuBilan(bilan, {4, 3, 2, 1}, true);
    AjouteAuBilan(bilan, {5, 0, 5, 0}, false);
    EXPECT_EQ(bilan.Termines, 1);
    EXPECT_EQ(bilan.Passes, 1);
    EXPECT_EQ(bilan.ATrouver, 9);
    EXPECT_EQ(bilan.Trouves, 3);
    EXPECT_EQ(bilan.Erreurs, 7);
    EXPECT_EQ(bilan.Aides, 1);
    EXPECT_EQ(bilan.Abandon, 0);
}
