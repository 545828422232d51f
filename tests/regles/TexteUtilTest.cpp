#include "regles/TexteUtil.h"

#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QSet>

using namespace Qt::StringLiterals;

class TexteUtil : public TestQuillane {
protected:
    void Tirages(std::vector<double> t) { G().services.hasard = std::make_unique<HasardFixe>(std::move(t)); }
};

TEST_F(TexteUtil, SansAccents) {
    EXPECT_EQ(SansAccents(u"Élève-chérie français"_s), u"Éleve cherie francais"_s);
    EXPECT_EQ(SansAccents(u"àâäéèêëîïôöûüç-'"_s), u"aaaeeeeiioouuc  "_s);
    EXPECT_EQ(SansAccents(u"où ÀÇ"_s), u"où ÀÇ"_s);
}

TEST_F(TexteUtil, MelangeBlocsNeLaisseAucunBlocEnPlace) {
    EXPECT_EQ(MelangeBlocs(u"ab"_s, 2), u"ab"_s);
    EXPECT_EQ(MelangeBlocs(QString(), 2), QString());
    for (int essai = 0; essai < 200; ++essai) {
        const QString m = OrdreAleatoire(4, 0);
        ASSERT_EQ(m.size(), 10);
        QSet<QString> vus;
        for (int k = 0; k < 5; ++k) {
            const QString nombre = m.mid(2 * k, 2);
            vus.insert(nombre);
            EXPECT_NE(nombre, u"%1"_s.arg(k, 2, 10, QLatin1Char('0'))) << m.toStdString();
        }
        EXPECT_EQ(vus.size(), 5);
    }
}

TEST_F(TexteUtil, MelangeBlocsAvecUnTirageFixe) {
    // r = 0.5 on "aabbcc" (3 blocks): each move takes the middle block to the front.
    Tirages({0.5});
    // Six moves of one pass: bb aa cc -> aa bb cc -> ... ends where it began, so passes continue
    // until 51 and the text comes back unchanged: the limit is what stops a hopeless shuffle.
    EXPECT_EQ(MelangeBlocs(u"aabbcc"_s, 2), u"aabbcc"_s);
    // r = 0.9 always takes the last block: one pass of 6 moves rotates twice -> "ccaabb".
    Tirages({0.9});
    EXPECT_EQ(MelangeBlocs(u"aabbcc"_s, 2), u"aabbcc"_s);
    Tirages({0.9, 0.0, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(MelangeBlocs(u"aabbcc"_s, 2), u"ccaabb"_s);
    // A last short block moves like the others.
    Tirages({0.99, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(MelangeBlocs(u"aabbc"_s, 2), u"caabb"_s);
}

TEST_F(TexteUtil, CompteEtPolices) {
    EXPECT_EQ(CompteCaractere(u"a|b|c"_s, u'|'), 2);
    EXPECT_EQ(CompteCaractere(u"abc"_s, u'|'), 0);
    EXPECT_EQ(NomPolice(1), u"Times New Roman"_s);
    EXPECT_EQ(NomPolice(2), u"Courier New"_s);
    EXPECT_EQ(NomPolice(3), u"Arial"_s);
    EXPECT_EQ(NomPolice(-1), u"Arial"_s);
    const int tailles[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24};
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(TaillePolice(i), tailles[i]);
    }
    EXPECT_EQ(TaillePolice(11), 14);
    EXPECT_EQ(TaillePolice(-2), 14);
}

TEST_F(TexteUtil, TitresTriesCommeUnLecteurLesAttend) {
    QStringList titres{u"Leçon 10 - Relier"_s, u"leçon 2 - Les accords"_s, u"Leçon 1 - a ou à ?"_s,
                       u"Éléments de grammaire"_s, u"Dictée"_s};
    TrieTitres(titres);
    EXPECT_EQ(titres, (QStringList{u"Dictée"_s, u"Éléments de grammaire"_s, u"Leçon 1 - a ou à ?"_s,
                                   u"leçon 2 - Les accords"_s, u"Leçon 10 - Relier"_s}));
}

TEST_F(TexteUtil, RechercheDansLesListes) {
    const QStringList liste{u"alice|USR_1.txt"_s, u"Bob|USR_2.txt"_s, u"bobby|USR_3.txt"_s};
    EXPECT_EQ(ChercheDansListe(liste, u"BOB|"_s, true), 1);
    EXPECT_EQ(ChercheDansListe(liste, u"bob"_s, false), -1);
    EXPECT_EQ(ChercheDansListe(liste, u"ALICE|usr_1.TXT"_s, false), 0);
    EXPECT_EQ(ChercheDansListe({}, u"x"_s, true), -1);
}

TEST_F(TexteUtil, NomUniqueNeRendJamaisUnNomPris) {
    // The first draws give "A" then "9" (both rarer, as the rounding makes them), then free names.
    Tirages({0.0, 0.0, 0.999, 0.999, 0.5, 0.5});
    ASSERT_TRUE(EcritOctets(Chemin(u"TRO_AA.txt"_s), "x"));
    ASSERT_TRUE(EcritOctets(Chemin(u"TRO_99.txt"_s), "x"));
    EXPECT_EQ(NomUnique(dossier.path(), u"TRO_??.txt"_s), u"TRO_SS.txt"_s);

    // Every name of one "?" taken: the draw gives up instead of looping for ever.
    Tirages({0.1, 0.2, 0.3});
    for (const QChar c : u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s) {
        ASSERT_TRUE(EcritOctets(Chemin(u"X"_s + c), "x"));
    }
    EXPECT_EQ(NomUnique(dossier.path(), u"X?"_s), QString());
    EXPECT_EQ(NomUnique(dossier.path(), u"XA"_s), QString());
    EXPECT_EQ(NomUnique(dossier.path(), u"libre"_s), u"libre"_s);
}
