// The title chooser's lines, without a window: which files a pattern lists, their display parts and
// their order.
#include "modules/ListeTitres.h"

#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

class ListeDesTitres : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        EcritArbre(cours, {
                              {u"mod/index.txt"_s, VersCp1252(u"MOD_B.zip||Bêta\r\nmod_a.zip||alpha\r\n"
                                                              u"..\\..\\USR_x.txt||Pirate\r\n"_s)},
                              {u"exo/TRO_B.txt"_s, "[TITRE]M\xEAme titre\r\n"},
                              {u"exo/TRO_A.txt"_s, "[TITRE]M\xEAme titre\r\n"},
                              {u"exo/tro_c.TXT"_s, "[CONSIGNE]sans titre\r\n"},
                              {u"exo/QCM_A.txt"_s, "[TITRE]Questions\r\n"},
                              {u"exo/TXT_Lune.txt"_s, "[TITRE]La lune\r\n"},
                              {u"exo/RTF_Soleil.rtf"_s, "{\\rtf1 Le soleil}"},
                              {u"exo/LISEZMOI"_s, "[TITRE]Notes\r\n"},
                          });
    }
    static QStringList Lignes(const ListeTitres& liste) {
        QStringList lignes;
        for (const LigneTitre& ligne : liste.lignes) {
            lignes.append(ligne.affichage.trimmed() + u'|' + ligne.fichier);
        }
        return lignes;
    }
    const QString cours = Chemin(u"cours/"_s);
};

TEST_F(ListeDesTitres, ChaqueMotifSaListe) {
    struct Cas {
        QString motif;
        bool modules;
        qsizetype largeur;
        QStringList lignes;
    };
    const Cas cas[] = {
        // The index's modules by title; a line that names no bare file is left out.
        {u"MOD_*.zip"_s, true, 80, {u"alpha|mod_a.zip"_s, u"Bêta|MOD_B.zip"_s}},
        // Two screens of the same title both show, ordered by their file names; the pattern matches
        // without regard to case, and a screen with no title shows a blank title.
        {u"TRO_*.txt"_s, false, 103, {u"|tro_c.TXT"_s, u"Même titre|TRO_A.txt"_s, u"Même titre|TRO_B.txt"_s}},
        // The documents, with their file names in lower case.
        {u"RTF_*.*"_s,
         false,
         103,
         {u"(rtf_soleil.rtf)|RTF_Soleil.rtf"_s, u"La lune (txt_lune.txt)|TXT_Lune.txt"_s}},
        {u"TXT_*.txt"_s, false, 103, {u"La lune|TXT_Lune.txt"_s}},
        // Every file, a name without a dot too.
        {u"*.*"_s,
         false,
         103,
         {u"(rtf_soleil.rtf)|RTF_Soleil.rtf"_s, u"(tro_c.txt)|tro_c.TXT"_s,
          u"La lune (txt_lune.txt)|TXT_Lune.txt"_s, u"Même titre (tro_a.txt)|TRO_A.txt"_s,
          u"Même titre (tro_b.txt)|TRO_B.txt"_s, u"Notes (lisezmoi)|LISEZMOI"_s,
          u"Questions (qcm_a.txt)|QCM_A.txt"_s}},
        {u"SEG_*.txt"_s, false, 103, {}},
    };
    for (const Cas& c : cas) {
        const ListeTitres liste = LitTitres(cours, c.motif);
        EXPECT_EQ(liste.modules, c.modules) << c.motif.toStdString();
        EXPECT_EQ(liste.largeur, c.largeur) << c.motif.toStdString();
        EXPECT_EQ(Lignes(liste), c.lignes) << c.motif.toStdString();
        for (const LigneTitre& ligne : liste.lignes) {
            EXPECT_EQ(ligne.affichage.size(), c.largeur);
        }
    }
}

// A title longer than the width is cut in the list and in the printed list; the line still leads to
// its file, and the whole title stays for the tip.
TEST_F(ListeDesTitres, TitrePlusLongQueLaLargeur) {
    const QString long80 = QString(79, u'x') + u"yz";
    const QString long103 = QString(102, u'é') + u"fin";
    EcritArbre(cours, {{u"mod/index.txt"_s, VersCp1252(u"MOD_L.zip||"_s + long80 + u"\r\n"_s)},
                       {u"exo/TRO_L.txt"_s, VersCp1252(u"[TITRE]"_s + long103 + u"\r\n"_s)}});
    const ListeTitres modules = LitTitres(cours, u"MOD_*.zip"_s);
    ASSERT_EQ(modules.lignes.size(), 1);
    EXPECT_EQ(modules.lignes[0].affichage, long80.left(80));
    EXPECT_EQ(modules.lignes[0].fichier, u"MOD_L.zip"_s);
    EXPECT_EQ(modules.lignes[0].titre, long80);

    const ListeTitres ecrans = LitTitres(cours, u"TRO_L*"_s);
    ASSERT_EQ(ecrans.lignes.size(), 1);
    EXPECT_EQ(ecrans.lignes[0].affichage, long103.left(103));
    EXPECT_EQ(ecrans.lignes[0].fichier, u"TRO_L.txt"_s);

    const QString imprime = Chemin(u"titres.txt"_s);
    ASSERT_TRUE(EcritListeTitres(imprime, modules.lignes + ecrans.lignes));
    EXPECT_EQ(LitFichier(imprime), long80.left(80) + u"\r\n"_s + long103.left(103) + u"\r\n"_s);
}

TEST_F(ListeDesTitres, CoursSansDossiers) {
    EXPECT_TRUE(LitTitres(Chemin(u"vide/"_s), u"MOD_*.zip"_s).lignes.isEmpty());
    EXPECT_TRUE(LitTitres(Chemin(u"vide/"_s), u"*.*"_s).lignes.isEmpty());
    EXPECT_TRUE(LitTitres(QString(), u"*.*"_s).lignes.isEmpty());
}
