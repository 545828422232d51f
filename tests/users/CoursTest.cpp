/*
 * Checks the course functions against a temporary application folder whose "Bases" subfolder holds
 * one folder per course. ListeCours builds sorted lines of an 80-column padded title, "|" and the
 * course path from each descr.txt. ListeLecons turns a course's mod/index.txt into lesson lines.
 * CreeCours makes a course folder named from the author code, and reports a description that
 * cannot be written.
 */
#include "users/Cours.h"

#include "regles/Script.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>

using namespace Qt::StringLiterals;

class Cours : public TestQuillane {
protected:
    // The signed-in author's code, ELO, is what CreeCours puts into the new folder's name.
    void SetUp() override {
        TestQuillane::SetUp();
        G().dossiers.Application = dossier.path() + u'/';
        QDir().mkpath(Chemin(u"Bases"_s));
        G().Fiche.Identifiant = u"Élodie"_s;
        G().Fiche.CodeAuteur = u"ELO"_s;
    }
    // A null description writes no descr.txt, while an empty QByteArray("") writes an empty one.
    // The listing tells these two cases apart.
    void Course(const QString& dossierCours, const QByteArray& description) {
        QDir().mkpath(Chemin(u"Bases/"_s + dossierCours));
        if (!description.isNull()) {
            EcritOctets(Chemin(u"Bases/"_s + dossierCours + u"/descr.txt"_s), description);
        }
    }
};

TEST_F(Cours, ListeDesCours) {
    Course(u"B1"_s, "[TITRE]Conjugaison\r\n");
    Course(u"B2"_s, "[TITRE]Conjugaison\r\n");
    Course(u"B3"_s, "[TITRE]" + QByteArray(90, 'x') + "\r\n");
    Course(u"B4"_s, QByteArray());            // no description: not listed
    Course(u"B5"_s, "");                      // empty description: not listed
    Course(u"B6"_s, "[AUTEUR]quelqu'un\r\n"); // no title: a blank title
    Course(u"B7"_s, "[TITRE]accords\r\n");
    Course(u"B8"_s, "[TITRE]Lire | écrire\r\n"); // "|" in a title leaves the path whole
    // B4 and B5 are dropped, which leaves six lines. They are sorted by title without regard to
    // case: the blank title, then "accords", "Conjugaison" twice (B1 before B2), "Lire | écrire",
    // and the 90 x's.
    const QStringList lignes = ListeCours();
    ASSERT_EQ(lignes.size(), 6);
    EXPECT_EQ(SuiteDeLigne(lignes[4]), Chemin(u"Bases/B8/"_s));
    // The blank title is padded to 80 spaces before the "|".
    EXPECT_TRUE(lignes[0].startsWith(QString(80, u' ') + u'|'));
    EXPECT_TRUE(lignes[1].startsWith(u"accords "_s));
    EXPECT_EQ(SuiteDeLigne(lignes[2]), Chemin(u"Bases/B1/"_s));
    EXPECT_EQ(SuiteDeLigne(lignes[3]), Chemin(u"Bases/B2/"_s));
    // A title longer than 80 columns is cut to 80 before the separator.
    EXPECT_EQ(lignes[5], QString(80, u'x') + u'|' + Chemin(u"Bases/B3/"_s));
}

TEST_F(Cours, ListeDesLecons) {
    Course(u"B1"_s, "[TITRE]Cours\r\n");
    QDir().mkpath(Chemin(u"Bases/B1/mod"_s));
    EcritOctets(Chemin(u"Bases/B1/mod/index.txt"_s),
                "MOD_B.zip|x|Le pluriel | des noms\r\n  \r\nMOD_A.zip|y|accords\r\n");
    // Lines keep the index's order (MOD_B before MOD_A), and the whitespace-only line is skipped.
    const QStringList lignes = ListeLecons(Chemin(u"Bases/B1/"_s));
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0], u" des noms"_s.leftJustified(80) + u"|MOD_B.zip"_s);
    EXPECT_EQ(lignes[1], u"accords"_s.leftJustified(80) + u"|MOD_A.zip"_s);
    // A course folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ListeLecons(Chemin(u"Bases/absent/"_s)).isEmpty());
}

TEST_F(Cours, CreationEtEchecDEcriture) {
    const QString nom = CreeCours(u"Le présent"_s);
    // The folder name starts with "BAS_" and the author's code.
    ASSERT_TRUE(nom.startsWith(u"BAS_ELO_"_s));
    EXPECT_EQ(LitCleFichier(u"[TITRE]"_s, Chemin(u"Bases/"_s + nom + u"/descr.txt"_s)), u"Le présent"_s);

    // A description that cannot be written is reported, and the course is not remembered.
    {
        // DisquePlein makes writes fail within this scope, so CreeCours returns an empty name.
        DisquePlein plein(10);
        EXPECT_TRUE(CreeCours(u"Un titre assez long pour dépasser la limite"_s).isEmpty());
    }
    // The failure is reported once, after the scope, with a message starting with the description
    // error.
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages[0].texte.startsWith(u"La description du cours n'a pas pu être écrite"_s));
}
