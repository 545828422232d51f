/*
 * Runs the admin program's exporte and comptes commands on a results folder built by SetUp, and
 * checks them. The exports must equal, byte for byte, what the library functions behind the
 * management screen write for the same lines. comptes must line up in columns and quote in CSV,
 * and neither command may change the folder's file list.
 */
#include "tests/admin/OutilsAdmin.h"

#include "users/ExportsGestion.h"
#include "users/ReglesGestion.h"

namespace {

// A results folder of three users: two pupils of group 3B (one with a collector), an author.
class ExporteEtComptes : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        bilans = Chemin(QStringLiteral("bilans/"));
        ASSERT_TRUE(QDir().mkpath(bilans));
        const QString record1 =
            QStringLiteral("[DAT]2024/03/01|[BAS]Français|[MOD]Leçon 1|[DUM]05:23|[ATR]4|[TRO]3|"
                           "[ERR]1|[HLP]0|[TER]1|[PAS]0|");
        const QString record2 =
            QStringLiteral("[DAT]2024/03/08|[BAS]Français|[MOD]Leçon 2|[DUM]09|[ATR]6|[TRO]6|"
                           "[ERR]0|[HLP]1|[TER]1|[PAS]0|");
        ASSERT_TRUE(EcritLignes(bilans + QStringLiteral("USR_A.txt"),
                                {QStringLiteral("[GRP]3B"), QStringLiteral("[ID]Zoé"),
                                 QStringLiteral("[ISA]0"), record1, record2}));
        // The .dat file is the collector of USR_A.
        ASSERT_TRUE(EcritLignes(bilans + QStringLiteral("USR_A.dat"), {QStringLiteral("Leçon 1 : a -> à")}));
        // The padded group still counts as 3B in the group test below, and the name's comma and
        // quotes are what the CSV check sees quoted.
        ASSERT_TRUE(EcritLignes(bilans + QStringLiteral("USR_B.txt"),
                                {QStringLiteral("[GRP] 3B "), QStringLiteral("[ID]Adam, dit \"le grand\""),
                                 QStringLiteral("[ISA]0")}));
        ASSERT_TRUE(EcritLignes(bilans + QStringLiteral("USR_C.txt"),
                                {QStringLiteral("[GRP]Profs"), QStringLiteral("[ID]Mme Roux"),
                                 QStringLiteral("[ISA]1"), record1}));
        // The in-process functions read the same folder the program is given with --bilans.
        G().dossiers.Bilans = bilans;
    }

    // What the management screen writes with these lines ticked, as its two buttons do.
    QByteArray ExportDeLEcran(bool bilansDemandes, const QStringList& lignes) {
        // Exports written through EcritExport land in a folder of the test.
        G().dossiers.Sorties = Chemin(QStringLiteral("sorties/"));
        QDir().mkpath(G().dossiers.Sorties);
        QStringList fichiers;
        for (const QString& ligne : lignes) {
            fichiers.append(NomFichierDeLaLigne(ligne));
        }
        const QString nom =
            bilansDemandes ? QStringLiteral("Export_Bilans.csv") : QStringLiteral("Export_Collecteurs.txt");
        // The results export takes file names, the collectors export the lines themselves.
        EXPECT_TRUE(EcritExport(nom, bilansDemandes ? ExporteBilans(fichiers).octets
                                                    : ExporteCollecteurs(lignes).octets));
        return LitOctets(G().dossiers.Sorties + nom);
    }

    SortieAdmin Lance(QStringList arguments) {
        // Every run is pointed at the test's results folder.
        arguments << QStringLiteral("--bilans") << bilans;
        return LanceAdmin(arguments);
    }

    QString bilans;
};

TEST_F(ExporteEtComptes, LesExportsSontCeuxDeLEcranDeGestion) {
    const QStringList tous = LignesUtilisateurs();
    QStringList groupe = tous;
    groupe.removeIf(
        [](const QString& l) { return !EstDuGroupe(NomFichierDeLaLigne(l), QStringLiteral("3B")); });
    // The two pupils; the author is in group Profs.
    ASSERT_EQ(groupe.size(), 2);
    const struct {
        const char* quoi;
        bool bilans;
        QStringList options;
        QStringList lignes;
    } cas[] = {
        {"bilans", true, {}, tous},
        {"bilans", true, {QStringLiteral("--groupe"), QStringLiteral("3B")}, groupe},
        {"collecteurs", false, {}, tous},
        {"collecteurs", false, {QStringLiteral("--groupe"), QStringLiteral("3B")}, groupe},
    };
    for (const auto& c : cas) {
        // Every case writes the same path, overwriting the one before.
        const QString cible = Chemin(QStringLiteral("export.csv"));
        const SortieAdmin resultat =
            Lance(QStringList{QStringLiteral("exporte"), QString::fromLatin1(c.quoi), cible} + c.options);
        EXPECT_EQ(resultat.code, kSortieReussie) << resultat.erreurs.toStdString();
        const QByteArray attendu = ExportDeLEcran(c.bilans, c.lignes);
        // Otherwise, two empty outputs would pass as equal.
        EXPECT_FALSE(attendu.isEmpty());
        // The case and its options are printed on a mismatch.
        EXPECT_EQ(LitOctets(cible), attendu) << c.quoi << " " << c.options.join(u' ').toStdString();
    }
    // A file that cannot be written: status 1, said plainly.
    const SortieAdmin echec = Lance({QStringLiteral("exporte"), QStringLiteral("bilans"),
                                     Chemin(QStringLiteral("absent/dossier/export.csv"))});
    EXPECT_EQ(echec.code, kSortieProblemes);
    EXPECT_TRUE(echec.erreurs.contains(QStringLiteral("n'a pas pu être écrit")));
}

TEST_F(ExporteEtComptes, ComptesEnColonnesEtEnCsv) {
    const SortieAdmin colonnes = Lance({QStringLiteral("comptes")});
    EXPECT_EQ(colonnes.code, kSortieReussie);
    const QStringList lignes = colonnes.sortie.split(u'\n', Qt::SkipEmptyParts);
    // The heading and one line per user.
    ASSERT_EQ(lignes.size(), 4) << colonnes.sortie.toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Identifiant")));
    // Columns line up: every line's group starts where the heading's does.
    const qsizetype colonneGroupe = lignes[0].indexOf(QStringLiteral("Groupe"));
    EXPECT_EQ(lignes[1].indexOf(QStringLiteral("3B")), colonneGroupe);
    // Lines follow the identifiers' order, and the [ISA] value gives the kind: 0 pupil, 1
    // administrator.
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("Adam")) && lignes[1].contains(QStringLiteral("élève")));
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("Mme Roux")) &&
                lignes[2].contains(QStringLiteral("administrateur")));
    // The last lesson is the later of the user's two records.
    EXPECT_TRUE(lignes[3].endsWith(QStringLiteral("2024/03/08 - Français - Leçon 2")));

    const SortieAdmin csv = Lance({QStringLiteral("comptes"), QStringLiteral("--csv")});
    // A field with a comma is quoted and its inner quotes doubled; a user with no record leaves
    // the last column empty.
    EXPECT_EQ(csv.sortie, QStringLiteral("Identifiant,Groupe,Genre,Dernière leçon\n"
                                         "\"Adam, dit \"\"le grand\"\"\",3B,élève,\n"
                                         "Mme Roux,Profs,administrateur,2024/03/01 - Français - Leçon 1\n"
                                         "Zoé,3B,élève,2024/03/08 - Français - Leçon 2\n"));
}

// The technician's program reads the results folder and writes nothing there.
TEST_F(ExporteEtComptes, NEcritRienDansLesBilans) {
    // Only names are compared, so the check sees files added or removed, not changed contents.
    const QStringList avant = QDir(bilans).entryList(QDir::Files);
    Lance({QStringLiteral("comptes")});
    Lance({QStringLiteral("exporte"), QStringLiteral("bilans"), Chemin(QStringLiteral("e.csv"))});
    EXPECT_EQ(QDir(bilans).entryList(QDir::Files), avant);
}

} // namespace
