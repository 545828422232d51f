/*
 * Tests of the management rules that the program applies to files in the shared results folder:
 * the shared options, the user list, card saves, deleting users, group matching, spreadsheet
 * exports and progress points. The fixture points the results and output folders into the test's
 * own folder. Ecrit and Lit convert to and from Windows-1252, so each test sees the bytes the
 * functions under test read and write. Most tests build a pupil's file from Bilan lines, call one
 * function, then compare the whole file or the returned text.
 */
#include "users/ReglesGestion.h"

#include "core/Demarrage.h"
#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "users/ExportsGestion.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// One record line: '|'-separated keys. Errors, helps, finished and passed are fixed at 2, 1, 3 and
// 0, so those export columns are always "2 1 3 0". The duration defaults to 05:23.
QString Bilan(const QString& date, const QString& cours, const QString& lecon, int aTrouver, int trouves,
              const QString& duree = u"05:23"_s) {
    return u"[DAT]"_s + date + u"|[BAS]"_s + cours + u"|[MOD]"_s + lecon + u"|[DUM]"_s + duree + u"|[ATR]"_s +
           QString::number(aTrouver) + u"|[TRO]"_s + QString::number(trouves) +
           u"|[ERR]2|[HLP]1|[TER]3|[PAS]0|"_s;
}

} // namespace

class ReglesGestion : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        // The trailing '/' is needed because paths are built as folder + file name with nothing
        // between them.
        G().dossiers.Bilans = Chemin(u"bilans"_s) + u'/';
        G().dossiers.Sorties = Chemin(u"sorties"_s) + u'/';
        QDir().mkpath(G().dossiers.Bilans);
        QDir().mkpath(G().dossiers.Sorties);
    }
    // An ASSERT inside a void helper ends only the helper; the test goes on after a failed write.
    void Ecrit(const QString& nom, const QString& texte) {
        ASSERT_TRUE(EcritOctets(G().dossiers.Bilans + nom, VersCp1252(texte)));
    }
    QString Lit(const QString& nom) const { return DepuisCp1252(LitOctets(G().dossiers.Bilans + nom)); }
    // A hash with no randomness, so a stored password can be checked against Hache of the expected
    // clear text.
    static QString Hache(const QString& clair) { return u"$argon2id$essai$"_s + clair; }
};

TEST_F(ReglesGestion, LesOptionsEcriventExactementSixLignesTriees) {
    Ecrit(u"param.txt"_s, u"[AVEC_CLAVIER]1\r\n[AUTRE]x\r\n"_s);
    // Only [AVEC_CLAVIER]1 is set, so only the fifth flag is true; the unknown [AUTRE] key is
    // ignored.
    EXPECT_EQ(LitOptions(Lit(u"param.txt"_s)), (Options{false, false, false, false, true, false}));
    const QString texte = EcritOptions({true, false, true, false, true, false});
    EXPECT_FALSE(texte.isEmpty());
    // The file is rewritten from the flags alone: one line per option sorted by key, and [AUTRE]
    // is gone.
    EXPECT_EQ(Lit(u"param.txt"_s), u"[ADMIN_VERROUILLE]0\r\n[AVEC_BILAN]1\r\n[AVEC_CLAVIER]1\r\n"
                                   "[ELEVE_VERROUILLE]1\r\n[PLEIN_ECRAN]0\r\n[SANS_LIBREMENT]0\r\n"_s);
    EXPECT_EQ(FichierParametresPartages(), G().dossiers.Bilans + u"param.txt"_s);
    // No lock file is left behind after the write.
    EXPECT_TRUE(QDir(G().dossiers.Bilans).entryList({u"*.lck*"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ReglesGestion, LignesDeLaListe) {
    // The identifier is padded to 20 characters before the '|'. A longer one is cut to 20:
    // "Marie-Charlotte Dupo".
    EXPECT_EQ(LigneUtilisateur(u"Zoé"_s, u"USR_1.txt"_s), u"Zoé                 |USR_1.txt"_s);
    EXPECT_EQ(LigneUtilisateur(u"Marie-Charlotte Dupont-Aignan"_s, u"USR_2.txt"_s),
              u"Marie-Charlotte Dupo|USR_2.txt"_s);
    // Reading the identifier back drops the padding.
    EXPECT_EQ(IdentifiantDeLaLigne(u"Zoé                 |USR_1.txt"_s), u"Zoé"_s);
    Ecrit(u"USR_B.txt"_s, u"[ID]bruno\r\n"_s);
    Ecrit(u"USR_A.txt"_s, Bilan(u"2026-01-02"_s, u"C"_s, u"L"_s, 4, 2) + u"\r\n[ID]Anaïs\r\n"_s);
    Ecrit(u"USR_C.txt"_s, Bilan(u"2026-01-02"_s, u"C"_s, u"L"_s, 4, 2) + u"\r\n"_s); // no [ID]: not listed
    EXPECT_EQ(LignesUtilisateurs(), (QStringList{LigneUtilisateur(u"Anaïs"_s, u"USR_A.txt"_s),
                                                 LigneUtilisateur(u"bruno"_s, u"USR_B.txt"_s)}));
}

TEST_F(ReglesGestion, LaFicheGardeLesBilansEtLesAutresCles) {
    const QString b1 = Bilan(u"2026-03-02"_s, u"Français"_s, u"Leçon 2"_s, 10, 8);
    const QString b0 = Bilan(u"2026-01-05"_s, u"Français"_s, u"Leçon 1"_s, 10, 5);
    Ecrit(u"USR_A.txt"_s, u"[ID]Anaïs\r\n[MOP]"_s + Hache(u"vieux"_s) + u"\r\n[IDA]ANA\r\n"_s + b1 +
                              u"\r\n"_s + b0 + u"\r\n"_s);
    // Fields in order: identifier, complement, group, password change, new password. The
    // identifier's outer spaces are dropped, as the expected "[ID]Anaïs L." shows.
    ChangementsFiche fiche{u" Anaïs L. "_s, u"redouble"_s, u"CM1"_s, ChangementMotDePasse::Garde, {}};
    EXPECT_EQ(EnregistreFiche(u"USR_A.txt"_s, fiche, Hache), QString());
    // The keys changed on their own lines, the new ones among them in sorted order; the records where
    // and as they were (a pupil's records are in the order they were played); the password untouched.
    EXPECT_EQ(Lit(u"USR_A.txt"_s), u"[GRP]CM1\r\n[ID]Anaïs L.\r\n[MOP]"_s + Hache(u"vieux"_s) +
                                       u"\r\n[IDA]ANA\r\n[RSG]redouble\r\n"_s + b1 + u"\r\n"_s + b0 +
                                       u"\r\n"_s);
    EXPECT_EQ(LitFiche(u"USR_A.txt"_s).motDePasse, Hache(u"vieux"_s));

    // Remplace stores the hash function's result for the new password.
    fiche.motDePasse = ChangementMotDePasse::Remplace;
    fiche.nouveauMotDePasse = u"neuf"_s;
    EXPECT_EQ(EnregistreFiche(u"USR_A.txt"_s, fiche, Hache), QString());
    EXPECT_EQ(LitFiche(u"USR_A.txt"_s).motDePasse, Hache(u"neuf"_s));

    // Removing the password leaves no [MOP] line: the pupil signs in without one.
    fiche.motDePasse = ChangementMotDePasse::Retire;
    EXPECT_EQ(EnregistreFiche(u"USR_A.txt"_s, fiche, Hache), QString());
    EXPECT_FALSE(Lit(u"USR_A.txt"_s).contains(u"[MOP]"_s));

    // A hash that could not be made saves nothing.
    fiche.motDePasse = ChangementMotDePasse::Remplace;
    const QString avant = Lit(u"USR_A.txt"_s);
    // An empty hash makes EnregistreFiche return a message, and the file stays byte for byte as
    // before.
    EXPECT_FALSE(EnregistreFiche(u"USR_A.txt"_s, fiche, [](const QString&) { return QString(); }).isEmpty());
    EXPECT_EQ(Lit(u"USR_A.txt"_s), avant);
}

// Two records of one day, a key between records, a file that begins with its records: a card save
// moves none of them, so the progress chart shows the lessons in the order they were played.
TEST_F(ReglesGestion, LaFicheLaisseChaqueBilanASaPlace) {
    // Two records share 2026-03-14, so only the order of the lines keeps morning before evening.
    const QString matin = Bilan(u"2026-03-14"_s, u"Lecture"_s, u"Zèbres"_s, 4, 1);
    const QString soir = Bilan(u"2026-03-14"_s, u"Français"_s, u"Accords"_s, 4, 4);
    const QString lendemain = Bilan(u"2026-03-15"_s, u"Calcul"_s, u"Tables"_s, 4, 2);
    const struct {
        const char* nom;
        QString avant;
        QString apres;
    } cas[] = {
        {"clés en tête",
         u"[ID]Anaïs\r\n[GRP]CM1\r\n"_s + matin + u"\r\n"_s + soir + u"\r\n[RSG]arrivée\r\n"_s + lendemain,
         u"[ID]Anaïs B.\r\n[GRP]CM2\r\n"_s + matin + u"\r\n"_s + soir + u"\r\n"_s + lendemain},
        {"bilans en tête", matin + u"\r\n"_s + soir + u"\r\n"_s + lendemain + u"\r\n[ID]Anaïs\r\n"_s,
         matin + u"\r\n"_s + soir + u"\r\n"_s + lendemain + u"\r\n[GRP]CM2\r\n[ID]Anaïs B."_s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // In the first case the empty complement removes the [RSG] line that sat between records.
        // In the second, the new [GRP] key goes before [ID] in sorted order, after the records.
        Ecrit(u"USR_A.txt"_s, c.avant + u"\r\n"_s);
        EXPECT_EQ(EnregistreFiche(u"USR_A.txt"_s,
                                  {u"Anaïs B."_s, {}, u"CM2"_s, ChangementMotDePasse::Garde, {}}, Hache),
                  QString());
        EXPECT_EQ(Lit(u"USR_A.txt"_s), c.apres + u"\r\n"_s);
    }
}

// A refused save returns a message and leaves the file untouched; an accepted one rewrites it.
TEST_F(ReglesGestion, IdentifiantsRefusesALEnregistrement) {
    Ecrit(u"USR_A.txt"_s, u"[ID]Anaïs\r\n"_s);
    Ecrit(u"USR_B.txt"_s, u"[ID]Bruno\r\n"_s);
    // The cases run in order against one file, so the file at the end reflects only the last
    // accepted case.
    const struct {
        QString identifiant;
        QString groupe;
        bool accepte;
        QString complement = {};
        QString message = {}; // when the message is the typed-value rule's, naming the field
    } cas[] = {
        {u"Bruno"_s, {}, true},                     // its own
        {u"ANAÏS"_s, {}, false},                    // another account's
        {u"pirate|[NOMFIC]USR_A.txt"_s, {}, false}, // a field of the index
        {u"Brunô"_s,
         u"[ISA]1"_s,
         false,
         {}, // a key in a value
         u"« [ISA] » ne peut pas figurer dans le groupe : le programme le lirait comme une clé. "
         u"Mettez ce mot entre parenthèses."_s},
        // A line break pasted into a field would leave a line without key in the file.
        {u"Bruno"_s, u"CM1"_s, false, u"arrivé\r\nen mars"_s,
         u"Un retour à la ligne ne peut pas figurer dans le complément."_s},
        {u"Bruno"_s, u"CM1 | CM2"_s, false, {}, u"Le caractère | ne peut pas figurer dans le groupe."_s},
        {u"Bruno Martin"_s, u"CE2"_s, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.identifiant.toStdString());
        const QString avant = Lit(u"USR_B.txt"_s);
        const QString erreur = EnregistreFiche(
            u"USR_B.txt"_s, {c.identifiant, c.complement, c.groupe, ChangementMotDePasse::Garde, {}}, Hache);
        EXPECT_EQ(erreur.isEmpty(), c.accepte) << erreur.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(erreur, c.message);
        }
        if (!c.accepte) {
            EXPECT_EQ(Lit(u"USR_B.txt"_s), avant);
        }
    }
    // Only the last accepted save shows. Its complement is empty, so there is no [RSG] line.
    EXPECT_EQ(Lit(u"USR_B.txt"_s), u"[GRP]CE2\r\n[ID]Bruno Martin\r\n"_s);
}

// Pupils lose both their .txt and .dat files, and a missing .dat does not stop the deletion. A
// file with [ISA]1 is kept and reported as an administrator.
TEST_F(ReglesGestion, SuppressionDesElevesSeulement) {
    Ecrit(u"USR_A.txt"_s, u"[ID]Anaïs\r\n"_s);
    Ecrit(u"USR_A.dat"_s, u"2026/01/02 Exercice à trous : T : x - \r\n"_s);
    Ecrit(u"USR_B.txt"_s, u"[ID]Bruno\r\n"_s); // no collector
    Ecrit(u"USR_P.txt"_s, u"[ID]Prof\r\n[ISA]1\r\n"_s);
    EXPECT_EQ(SupprimeUtilisateur(u"USR_A.txt"_s), Suppression::Supprime);
    EXPECT_EQ(SupprimeUtilisateur(u"USR_B.txt"_s), Suppression::Supprime);
    EXPECT_EQ(SupprimeUtilisateur(u"USR_P.txt"_s), Suppression::Administrateur);
    EXPECT_EQ(QDir(G().dossiers.Bilans).entryList(QDir::Files | QDir::Hidden), QStringList{u"USR_P.txt"_s});
    // Zero kept administrators gives no message; one gives the singular sentence; more give the
    // plural with the count.
    EXPECT_EQ(MessageAdministrateursGardes(0), QString());
    EXPECT_EQ(MessageAdministrateursGardes(1), u"Un administrateur/auteur ne peut pas être supprimé."_s);
    EXPECT_EQ(MessageAdministrateursGardes(3), u"3 administrateurs/auteurs ne peuvent pas être supprimés."_s);
}

// Spaces around the stored and the asked group are ignored, but case is not: " CM1 " matches "CM1
// " and not "cm1".
TEST_F(ReglesGestion, GroupeComparéSansEspacesAvecLaCasse) {
    Ecrit(u"USR_A.txt"_s, u"[ID]Anaïs\r\n[GRP] CM1 \r\n"_s);
    EXPECT_TRUE(EstDuGroupe(u"USR_A.txt"_s, u"CM1"_s));
    EXPECT_TRUE(EstDuGroupe(u"USR_A.txt"_s, u"CM1  "_s));
    EXPECT_FALSE(EstDuGroupe(u"USR_A.txt"_s, u"cm1"_s));
}

TEST_F(ReglesGestion, ExportDesBilansPourUnTableur) {
    // Unlike the index line, the export keeps the full identifier, beyond 20 characters.
    const QString identifiant = u"Élodie Bérénice-Marguerite"_s; // accents, longer than 20
    Ecrit(u"USR_A.txt"_s, Bilan(u"2026-03-14"_s, u"Français"_s, u"Accords | pluriels"_s, 12, 10) + u"\r\n"_s +
                              Bilan(u"2026-03-15"_s, u"Maths\tCE2"_s, u"Leçon 2"_s, 3, 3) + u"\r\n[ID]"_s +
                              identifiant + u"\r\n"_s);
    Ecrit(u"USR_B.txt"_s, u"[ID]Bruno\r\n"_s);
    // A file without records adds no row, and a file that does not exist is skipped without error.
    // lignes counts record rows only: 2 here.
    const Export e = ExporteBilans({u"USR_A.txt"_s, u"USR_B.txt"_s, u"USR_absent.txt"_s});
    EXPECT_EQ(e.lignes, 2);
    // A tab inside a course becomes a space, so it cannot split a column; a '|' inside a lesson is
    // kept. The expected text ends with one empty line per file asked for: three here, one in the
    // export of USR_B alone.
    EXPECT_EQ(DepuisCp1252(e.octets),
              u"Nom\tDate\tCours\tModule\tDurée\tA trouver\tTrouvés\tErreurs\tAides\tTerminés\tPassés\r\n"
              "Élodie Bérénice-Marguerite\t2026-03-14\tFrançais\tAccords | "
              "pluriels\t00:05:23\t12\t10\t2\t1\t3\t0\r\n"
              "Élodie Bérénice-Marguerite\t2026-03-15\tMaths CE2\tLeçon 2\t00:05:23\t3\t3\t2\t1\t3\t0\r\n"
              "\r\n\r\n\r\n"_s);
    // 0xC9 is É in Windows-1252, so the bytes are not UTF-8.
    EXPECT_TRUE(e.octets.contains("\xC9lodie")) << "Windows-1252";

    const Export vide = ExporteBilans({u"USR_B.txt"_s});
    EXPECT_EQ(vide.lignes, 0);
    EXPECT_TRUE(vide.octets.endsWith("Pass\xE9s\r\n\r\n"));
    ASSERT_TRUE(EcritExport(u"Export_Bilans.csv"_s, vide.octets));
    // The second export replaces the first in the output folder.
    ASSERT_TRUE(EcritExport(u"Export_Bilans.csv"_s, e.octets)); // over the earlier export
    EXPECT_EQ(LitOctets(G().dossiers.Sorties + u"Export_Bilans.csv"_s), e.octets);
    EXPECT_EQ(QDir(G().dossiers.Sorties).entryList(QDir::Files), QStringList{u"Export_Bilans.csv"_s})
        << "no temporary file left";
}

// Durations in full, so that a spreadsheet reads minutes and seconds rather than hours and minutes.
TEST_F(ReglesGestion, DureesExporteesEnEntier) {
    // Column 4 of the first data row is the duration. Seconds alone and minutes:seconds get hours
    // added; single digits are padded ("5:3" gives 00:05:03); hours above 24 stay as they are;
    // text that is not a time, and empty text, are passed through.
    const struct {
        QString stockee;
        QString exportee;
    } cas[] = {
        {u"09"_s, u"00:00:09"_s},         {u"05:23"_s, u"00:05:23"_s}, {u"01:05:00"_s, u"01:05:00"_s},
        {u"125:00:01"_s, u"125:00:01"_s}, {u"5:3"_s, u"00:05:03"_s},   {u"bientôt"_s, u"bientôt"_s},
        {QString(), QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.stockee.toStdString());
        Ecrit(u"USR_A.txt"_s, Bilan(u"2026-03-14"_s, u"C"_s, u"L"_s, 1, 1, c.stockee) + u"\r\n[ID]A\r\n"_s);
        const QStringList lignes = DepuisCp1252(ExporteBilans({u"USR_A.txt"_s}).octets).split(u"\r\n"_s);
        ASSERT_GE(lignes.size(), 2);
        EXPECT_EQ(lignes[1].section(u'\t', 4, 4), c.exportee);
    }
}

TEST_F(ReglesGestion, ExportDesCollecteurs) {
    Ecrit(u"USR_A.dat"_s, u"2026/03/14 Exercice à trous : Titre : chat - chien - \r\n"
                          "2026/03/15 Exercice à trous : Titre : chat - \r\n"_s);
    // The collector export heads each pupil's lines with the 20-character identifier taken from
    // the index line.
    const QString ligneA = LigneUtilisateur(u"Marie-Charlotte Dupont-Aignan"_s, u"USR_A.txt"_s);
    const QString ligneB = LigneUtilisateur(u"Bruno"_s, u"USR_B.txt"_s); // no collector file
    const Export e = ExporteCollecteurs({ligneA, ligneB});
    EXPECT_EQ(e.lignes, 2);
    EXPECT_EQ(DepuisCp1252(e.octets), u"Marie-Charlotte Dupo\r\n"
                                      "2026/03/14 Exercice à trous : Titre : chat - chien - \r\n"
                                      "2026/03/15 Exercice à trous : Titre : chat - \r\n"
                                      "\r\n\r\n"_s);
    // A pupil without a .dat file adds nothing: no heading and no lines.
    EXPECT_EQ(ExporteCollecteurs({ligneB}).lignes, 0);
    // Words between " - " after the title are counted over all lines: chat 2, chien 1. The most
    // frequent come first, and the count caps the list.
    EXPECT_EQ(ErreursFrequentes(u"USR_A.txt"_s, 5),
              (QList<std::pair<QString, int>>{{u"chat"_s, 2}, {u"chien"_s, 1}}));
    EXPECT_EQ(ErreursFrequentes(u"USR_A.txt"_s, 1).size(), 1);
}

// Points come out sorted by date: L1 (14 March) comes first although it is written second. The
// record with nothing to find and the one with an unreadable date give no point.
TEST_F(ReglesGestion, PointsDeProgresParDate) {
    Ecrit(u"USR_A.txt"_s, Bilan(u"2026-03-15"_s, u"Français"_s, u"L2"_s, 4, 3) + u"\r\n"_s +
                              Bilan(u"2026-03-14"_s, u"Français"_s, u"L1"_s, 10, 5) + u"\r\n"_s +
                              Bilan(u"2026-03-16"_s, u"Lecture"_s, u"Document"_s, 0, 0) + u"\r\n"_s +
                              Bilan(u"pas une date"_s, u"X"_s, u"Y"_s, 2, 2) + u"\r\n[ID]Anaïs\r\n"_s);
    const auto points = PointsProgres(u"USR_A.txt"_s);
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].lecon, u"L1"_s);
    // Part is found divided by to find: 5/10 = 0.5 here, and 3/4 = 0.75 below.
    EXPECT_DOUBLE_EQ(points[0].Part(), 0.5);
    EXPECT_EQ(points[1].date, QDate(2026, 3, 15));
    EXPECT_EQ(points[1].cours, u"Français"_s);
    EXPECT_DOUBLE_EQ(points[1].Part(), 0.75);
}
