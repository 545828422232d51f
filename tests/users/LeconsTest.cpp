/*
 * Tests the lesson runner (JoueLecon, LanceLecon) and the lesson-list helpers (LigneDeListe,
 * InsereDansListeTriee, LigneLecon, ArchiveDeLecon, CleEcran) on the TestLecon fixture. A test
 * writes "script.dat" into the unpacking folder, sets each fake screen's Issue, then runs a
 * lesson. The modal seam records every window opened and adds each Issue to the lesson tally.
 * Assertions then read back the windows, the record lines appended to the pupil's file, the error
 * collector file and the message double. ConnecteEleve must come before the run whenever a record
 * line is expected.
 */
#include "users/Lecons.h"
#include "users/Cours.h"

#include "modules/C_EncapsulationZIP.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/users/Lecon.h"
#include "users/Bilans.h"

using namespace Qt::StringLiterals;

class JoueLeconTest : public TestLecon {};

// Screens play in key order only while the numbers follow on: with no "[02]", "[03]" never opens.
// The record sums both screens: DUM 200+123 = 323 s = 05:23, ATR 4+3 = 7, TRO 4+1 = 5, ERR 1+2 =
// 3, HLP 0+1 = 1, TER 1, PAS 1.
TEST_F(JoueLeconTest, JusquAuPremierNumeroManquant) {
    ConnecteEleve();
    EcritScript(u"Leçon 1"_s,
                {u"[00]Les articles|TRO_ELO_B16AK7A1.txt"_s, u"[01]Le pluriel|QCM_ELO_B16AK7B2.txt"_s,
                 u"[03]Jamais joué|SEG_ELO_B16AK7C3.txt"_s});
    // Issue fields in order: end, to find, found, errors, help, collector line, seconds spent.
    issues[u"TRO_ELO_B16AK7A1.txt"_s] = {Issue::Reussi, 4, 4, 1, 0, {}, 200};
    issues[u"QCM_ELO_B16AK7B2.txt"_s] = {Issue::Passe, 3, 1, 2, 1, {}, 123};
    JoueLecon();

    EXPECT_EQ(NomsOuverts(), (QStringList{u"TRO_ELO_B16AK7A1.txt"_s, u"QCM_ELO_B16AK7B2.txt"_s, u"bilan"_s}));
    // Each screen receives its file in the unpacking folder; the exchange string is left empty.
    EXPECT_EQ(ouvertures[0].chemin, G().dossiers.Tampon + u"TRO_ELO_B16AK7A1.txt"_s);
    EXPECT_EQ(ouvertures[1].chemin, G().dossiers.Tampon + u"QCM_ELO_B16AK7B2.txt"_s);
    EXPECT_TRUE(ouvertures[0].leconEnCours);
    EXPECT_TRUE(ouvertures[1].leconEnCours);
    EXPECT_FALSE(G().LeconEnCours);
    ASSERT_EQ(LignesAjoutees().size(), 1);
    // LignesAjoutees splits on LF, so each line keeps its trailing CR.
    EXPECT_EQ(LignesAjoutees()[0], "[DAT]2026-03-14|[BAS]Le fran\xE7"
                                   "ais en CE2|[MOD]Le\xE7on 1|[DUM]05:23|[ATR]7|"
                                   "[TRO]5|[ERR]3|[HLP]1|[TER]1|[PAS]1|\r");
}

TEST_F(JoueLeconTest, LigneDuBilanOctetPourOctet) {
    ConnecteEleve();
    EcritScript(u"Les accents : é, è, ê"_s, {u"[00]Un écran|TRO_A.txt"_s});
    // 3630 seconds is expected as "01:30". The second run repeats the same line, so each lesson's
    // duration is measured from its own start even though the fixed clock keeps moving forward.
    issues[u"TRO_A.txt"_s] = {Issue::Reussi, 12, 10, 5, 2, {}, 3630};

    JoueLecon();
    JoueLecon(); // a second lesson appends a second line

    EXPECT_EQ(LitOctets(FichierEleve()),
              QByteArray("[ID]\xC9lo\xEFse\r\n[ISA]0\r\n[MOP]A1B2\r\n"
                         "[DAT]2026-03-14|[BAS]Le fran\xE7"
                         "ais en CE2|[MOD]Les accents : \xE9, \xE8, \xEA|[DUM]01:30|"
                         "[ATR]12|[TRO]10|[ERR]5|[HLP]2|[TER]1|[PAS]0|\r\n"
                         "[DAT]2026-03-14|[BAS]Le fran\xE7"
                         "ais en CE2|[MOD]Les accents : \xE9, \xE8, \xEA|[DUM]01:30|"
                         "[ATR]12|[TRO]10|[ERR]5|[HLP]2|[TER]1|[PAS]0|\r\n"));
}

// A script whose first key is "[01]" plays no screen, yet the report is still shown and written
// with zero counters and the duration "00".
TEST_F(JoueLeconTest, SansEcranUnBilanAZeroMontreEtEcrit) {
    ConnecteEleve();
    EcritScript(u"Vide"_s, {u"[01]Pas de zéro|TRO_A.txt"_s});

    JoueLecon();

    ASSERT_EQ(NomsOuverts(), QStringList{u"bilan"_s});
    EXPECT_EQ(ouvertures[0].titre, u"Quillane4 - Bilan"_s);
    EXPECT_EQ(ouvertures[0].texte, RapportSansCompteurs(u"Vide"_s, u"00"_s));
    EXPECT_EQ(LignesAjoutees(), QList<QByteArray>{"[DAT]2026-03-14|[BAS]Le fran\xE7"
                                                  "ais en CE2|[MOD]Vide|[DUM]00|"
                                                  "[ATR]0|[TRO]0|[ERR]0|[HLP]0|[TER]0|[PAS]0|\r"});
    EXPECT_TRUE(G().ChaineEchange.isEmpty());
}

// Only "[AVEC_BILAN]1" shows the report. "0", "oui", "11" and a missing "param.txt" all hide it,
// but each of the four runs still appends a record line.
TEST_F(JoueLeconTest, SansAvecBilanRienNeSAfficheMaisLeBilanSEcrit) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {u"[00]Un|TRO_A.txt"_s});
    for (const QString& valeur : {u"0"_s, u"oui"_s, u"11"_s}) {
        ReglagesPartages(valeur);
        ouvertures.clear();
        JoueLecon();
        EXPECT_EQ(NomsOuverts(), QStringList{u"TRO_A.txt"_s}) << valeur.toStdString();
    }
    QFile::remove(G().dossiers.Bilans + u"param.txt"_s);
    ouvertures.clear();
    JoueLecon();
    EXPECT_EQ(NomsOuverts(), QStringList{u"TRO_A.txt"_s});
    EXPECT_EQ(LignesAjoutees().size(), 4);
}

// The shared settings are read again at each lesson: the first run, with "0", shows no report, and
// the second, with "1", does.
TEST_F(JoueLeconTest, LeReglageEstReluAChaqueLecon) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {u"[00]Un|TRO_A.txt"_s});
    ReglagesPartages(u"0"_s);
    JoueLecon();
    ReglagesPartages(u"1"_s);
    JoueLecon();
    EXPECT_EQ(NomsOuverts(), (QStringList{u"TRO_A.txt"_s, u"TRO_A.txt"_s, u"bilan"_s}));
}

// Abandoning the second screen stops the lesson: "SEG_C.txt" never opens and no record line is
// written. The first screen's collector line is still kept, ending with CR LF and with "à" stored
// as the single byte 0xE0.
TEST_F(JoueLeconTest, AbandonAuDeuxiemeDeTroisEcrans) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {u"[00]Un|TRO_A.txt"_s, u"[01]Deux|QCM_B.txt"_s, u"[02]Trois|SEG_C.txt"_s});
    issues[u"TRO_A.txt"_s] = {
        Issue::Reussi, 2, 1, 1, 0, u"2026/03/14 Exercice à trous : Un : le chats - "_s, 60};
    issues[u"QCM_B.txt"_s] = {Issue::Abandon, 0, 0, 0, 0, {}, 0};

    JoueLecon();

    EXPECT_EQ(NomsOuverts(), (QStringList{u"TRO_A.txt"_s, u"QCM_B.txt"_s}));
    EXPECT_TRUE(LignesAjoutees().isEmpty()) << "pas de bilan";
    EXPECT_EQ(LitOctets(FichierCollecteurEleve()), "2026/03/14 Exercice \xE0 trous : Un : le chats - \r\n");
    EXPECT_FALSE(G().LeconEnCours);
    EXPECT_EQ(G().Bilan.Abandon, 1);
}

// The fake seam hands both lines to EcritCollecteur, yet no collector file appears. A line with
// nothing after its last ": " is therefore left out by the collector itself.
TEST_F(JoueLeconTest, EcranSansErreurNEcritRienAuCollecteur) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {u"[00]Un|TRO_A.txt"_s, u"[01]Deux|QCM_B.txt"_s});
    issues[u"TRO_A.txt"_s] = {Issue::Reussi, 3, 3, 0, 0, u"2026/03/14 Exercice à trous : Un : "_s};
    issues[u"QCM_B.txt"_s] = {Issue::Passe, 1, 0, 0, 0, u"2026/03/14 QCM : Deux : "_s};

    JoueLecon();

    EXPECT_FALSE(QFileInfo::exists(FichierCollecteurEleve()));
    EXPECT_EQ(LignesAjoutees().size(), 1);
}

// With no pupil signed in, the report still shows this run's duration and errors, but nothing
// reaches the results folder and no message is raised.
TEST_F(JoueLeconTest, EssaiLibreMontreLeBilanEtNEcritRien) {
    EcritScript(u"Leçon"_s, {u"[00]Un|TRO_A.txt"_s});
    issues[u"TRO_A.txt"_s] = {
        Issue::Reussi, 2, 1, 3, 0, u"2026/03/14 Exercice à trous : Un : a - b - c - "_s, 9};

    JoueLecon();

    ASSERT_EQ(NomsOuverts(), (QStringList{u"TRO_A.txt"_s, u"bilan"_s}));
    EXPECT_TRUE(ouvertures[1].texte.contains(u"              Durée : 09\n"_s));
    EXPECT_TRUE(ouvertures[1].texte.contains(u"            Erreurs : 3\n"_s));
    EXPECT_TRUE(FichiersDesBilans().isEmpty()) << FichiersDesBilans().join(u' ').toStdString();
    EXPECT_TRUE(messages->messages.isEmpty());
}

// Passed screens still count toward the record: ATR is 3 × 2 = 6, PAS is 3 and TER is 0.
TEST_F(JoueLeconTest, EcransTousPassesLeBilanSEcritQuandMeme) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {u"[00]Un|TRO_A.txt"_s, u"[01]Deux|QCM_B.txt"_s, u"[02]Trois|SEG_C.txt"_s});
    for (const auto& nom : {u"TRO_A.txt"_s, u"QCM_B.txt"_s, u"SEG_C.txt"_s}) {
        issues[nom] = {Issue::Passe, 2, 0, 0, 0, {}, 0};
    }
    JoueLecon();
    ASSERT_EQ(LignesAjoutees().size(), 1);
    EXPECT_TRUE(LignesAjoutees()[0].endsWith("|[ATR]6|[TRO]0|[ERR]0|[HLP]0|[TER]0|[PAS]3|\r"));
}

// Of the seven entries, only "TRO_G.txt" has a registered prefix and a bare file name, so it is
// the only screen that plays.
TEST_F(JoueLeconTest, SansFenetreOuPrefixeInconnuRienNeSOuvre) {
    ConnecteEleve();
    // DIM_ is a known kind whose window is not registered; the others are no kind at all, or not a
    // bare name.
    EcritScript(u"Leçon"_s,
                {u"[00]Dictée|DIM_A.txt"_s, u"[01]Inconnu|ZZZ_B.txt"_s, u"[02]Minuscules|tro_C.txt"_s,
                 u"[03]Dossier|../TRO_D.txt"_s, u"[04]Dossier|sous/TRO_E.txt"_s,
                 u"[05]Sans barre TRO_F.txt"_s, u"[06]Un|TRO_G.txt"_s});
    issues[u"TRO_G.txt"_s] = {Issue::Reussi, 1, 1, 0, 0, {}, 0};

    JoueLecon();

    // "[05]" has no "|": the whole value is taken as the name, which names no kind.
    EXPECT_EQ(NomsOuverts(), (QStringList{u"TRO_G.txt"_s, u"bilan"_s}));
    ASSERT_EQ(LignesAjoutees().size(), 1);
    EXPECT_TRUE(LignesAjoutees()[0].endsWith("|[TER]1|[PAS]0|\r"));
}

// Keys [00] to [100] run without a gap, so 101 screens open and then the report, making 102
// windows. "[102]" follows a gap and is never reached.
TEST_F(JoueLeconTest, AuDelaDe99) {
    ConnecteEleve();
    QStringList entrees;
    for (int n = 0; n <= 100; ++n) {
        // CleEcran gives the key that the runner looks up for screen n.
        entrees.append(CleEcran(n) + u"Écran|TRO_%1.txt"_s.arg(n));
    }
    entrees.append(u"[102]Après le trou|TRO_102.txt"_s);
    EcritScript(u"Longue"_s, entrees);

    JoueLecon();

    ASSERT_EQ(ouvertures.size(), 102);
    EXPECT_EQ(ouvertures[99].nom, u"TRO_99.txt"_s);
    EXPECT_EQ(ouvertures[100].nom, u"TRO_100.txt"_s);
    EXPECT_EQ(ouvertures[101].genre, u"bilan"_s);
    EXPECT_TRUE(LignesAjoutees()[0].endsWith("|[TER]101|[PAS]0|\r"));
}

// Keys are zero-padded to two digits and simply widen from 100 onward.
TEST_F(JoueLeconTest, CleDesEcrans) {
    EXPECT_EQ(CleEcran(0), u"[00]"_s);
    EXPECT_EQ(CleEcran(7), u"[07]"_s);
    EXPECT_EQ(CleEcran(99), u"[99]"_s);
    EXPECT_EQ(CleEcran(100), u"[100]"_s);
}

// Shows that a record that cannot be appended raises one warning naming the file, and that the
// lesson still ends with LeconEnCours cleared.
TEST_F(JoueLeconTest, AjoutImpossibleSignaleEtLaSuiteContinue) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {u"[00]Un|TRO_A.txt"_s});
    ReglagesPartages(u"0"_s);
    // The results folder vanished during the lesson (its settings file with it).
    const QString bilans = G().dossiers.Bilans;
    issues[u"TRO_A.txt"_s] = {Issue::Reussi, 1, 1, 0, 0, {}, 0};
    // Moved after ReglagesPartages, so the new folder has no "param.txt" either.
    G().dossiers.Bilans = AvecSeparateurNatif(Chemin(u"disparu"_s));

    JoueLecon();

    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Attention);
    EXPECT_EQ(messages->messages[0].titre, u"Quillane4"_s);
    EXPECT_TRUE(messages->messages[0].texte.contains(G().dossiers.Bilans + u"USR_B16AK7.txt"_s));
    EXPECT_FALSE(G().LeconEnCours);
    G().dossiers.Bilans = bilans;
    EXPECT_TRUE(LignesAjoutees().isEmpty());
}

class LanceLeconTest : public TestLecon {};

// A lesson whose archive cannot give its screens is not a lesson: the pupil is told so, nothing plays
// and no record (which would count as a lesson done) is written.
TEST_F(LanceLeconTest, UneLeconQuiNePeutPasSOuvrirNeSeJouePas) {
    // Four ways a lesson fails to open: a damaged zip, a missing archive, an archive without
    // "script.dat", and one too large for the limit. Each must give the same single message.
    ConnecteEleve();
    const QString sources = Chemin(u"sources"_s) + u'/';
    const QString mod = G().CoursCourant + u"mod/"_s;
    ASSERT_TRUE(EcritOctets(mod + u"MOD_abime.zip"_s, "PK\x03\x04 abîmée"));
    EcritArbre(sources + u"sans_script"_s, {{u"TRO_A.txt"_s, "[TITRE]Seul\r\n"}});
    ASSERT_TRUE(CompresseDossier(sources + u"sans_script"_s, mod + u"MOD_sans_script.zip"_s));
    EcritArbre(sources + u"enorme"_s, {{u"script.dat"_s, "[TITRE]Trop\r\n[00]Un|TRO_A.txt\r\n"},
                                       {u"TRO_A.txt"_s, "[TITRE]Un\r\n"},
                                       {u"remplissage.bin"_s, QByteArray(3 * 1024 * 1024, '\0')}});
    ASSERT_TRUE(CompresseDossier(sources + u"enorme"_s, mod + u"MOD_enorme.zip"_s));
    // Under a limit of 2, only MOD_enorme carries more than 2 MiB, in its 3 MiB zero filler.
    G().reglages.TailleMaxLeconMo = 2;

    for (const QString& nom :
         {u"MOD_abime.zip"_s, u"MOD_absent.zip"_s, u"MOD_sans_script.zip"_s, u"MOD_enorme.zip"_s}) {
        messages->messages.clear();
        // What the previous lesson left in the buffer must not be played again.
        EcritScript(u"Ancienne leçon"_s, {u"[00]Un|TRO_A.txt"_s});

        EXPECT_FALSE(LanceLecon(ArchiveDeLecon(LigneDeListe(u"Leçon"_s, nom))));

        EXPECT_EQ(NomsOuverts(), QStringList{}) << nom.toStdString();
        EXPECT_TRUE(LignesAjoutees().isEmpty()) << nom.toStdString();
        ASSERT_EQ(messages->messages.size(), 1) << nom.toStdString();
        EXPECT_EQ(messages->messages[0].texte,
                  u"Cette leçon ne peut pas être ouverte : son archive est absente, abîmée ou trop "
                  "volumineuse.\r\nPrévenez votre enseignant."_s);
        // The old "script.dat" must be gone from the unpacking folder after every failed launch,
        // so a later run cannot replay it.
        EXPECT_FALSE(QFileInfo::exists(G().dossiers.Tampon + u"script.dat"_s)) << nom.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(G().dossiers.Bilans + u"USR_B16AK7.dat"_s));
}

class ListesLecons : public TestLecon {};

// A list line is the title cut or space-padded to 80 characters, then "|" and the path. A
// 90-character title keeps 80, "Court" gains 75 spaces, and an empty title becomes 80 spaces.
TEST_F(ListesLecons, TitreDe90CaracteresCoupeA80) {
    const QString titre = QString(u'a').repeated(80) + u"bcdefghijk"_s;
    const QString chemin = G().CoursCourant;
    const QString ligne = LigneDeListe(titre, chemin);
    EXPECT_EQ(ligne, QString(u'a').repeated(80) + u'|' + chemin);
    EXPECT_EQ(LigneDeListe(u"Court"_s, u"MOD_A.zip"_s), u"Court"_s + QString(75, u' ') + u"|MOD_A.zip"_s);
    EXPECT_EQ(LigneDeListe(QString(), u"x"_s), QString(80, u' ') + u"|x"_s);
}

// Padding gives every title the same width, so sorting full lines orders equal titles by their
// path: BAS_A lands before BAS_B even though it was inserted after it.
TEST_F(ListesLecons, DeuxCoursDeMemeTitreGardentChacunLeurChemin) {
    QStringList liste;
    InsereDansListeTriee(liste, LigneDeListe(u"Grammaire"_s, u"/bases/BAS_B/"_s));
    InsereDansListeTriee(liste, LigneDeListe(u"Conjugaison"_s, u"/bases/BAS_C/"_s));
    InsereDansListeTriee(liste, LigneDeListe(u"Grammaire"_s, u"/bases/BAS_A/"_s));
    ASSERT_EQ(liste.size(), 3);
    EXPECT_TRUE(liste[0].startsWith(u"Conjugaison "_s));
    EXPECT_EQ(liste[1].section(u'|', 1), u"/bases/BAS_A/"_s);
    EXPECT_EQ(liste[2].section(u'|', 1), u"/bases/BAS_B/"_s);
}

// An index line reads "file||title". LigneLecon turns it into a list line, and ArchiveDeLecon
// resolves the file name against the course's "mod" folder.
TEST_F(ListesLecons, LigneDeLeconDepuisLIndex) {
    EXPECT_EQ(LigneLecon(u"MOD_A.zip||Le pluriel"_s), LigneDeListe(u"Le pluriel"_s, u"MOD_A.zip"_s));
    // A title holding "|" shows the part after the last one.
    EXPECT_EQ(LigneLecon(u"MOD_A.zip||Noms | adjectifs"_s), LigneDeListe(u" adjectifs"_s, u"MOD_A.zip"_s));
    EXPECT_EQ(ArchiveDeLecon(LigneLecon(u"MOD_A.zip||Le pluriel"_s)),
              G().CoursCourant + u"mod"_s + QDir::separator() + u"MOD_A.zip"_s);
    // A parent-relative path, an absolute path or an empty file name all resolve to an empty
    // archive path.
    for (const auto& ligne : {u"../MOD_A.zip||Sortie"_s, u"/tmp/MOD_A.zip||Absolu"_s, u"||Sans nom"_s}) {
        EXPECT_TRUE(ArchiveDeLecon(LigneLecon(ligne)).isEmpty()) << ligne.toStdString();
    }
}

// With an empty unpacking path, the "script.dat" in the working folder is not read: no screen
// plays and the report shows an empty lesson title.
TEST_F(JoueLeconTest, SansDossierDeDecompressionRienNeSeJoue) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {u"[00]Un|TRO_A.txt"_s});
    const QString courant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(G().dossiers.Tampon)); // the working folder holds a "script.dat"
    G().dossiers.Tampon.clear();
    JoueLecon();
    QDir::setCurrent(courant);
    EXPECT_EQ(NomsOuverts(), QStringList{u"bilan"_s});
    EXPECT_TRUE(ouvertures[0].texte.contains(u"              Leçon : \n"_s));
}
