// The module editor's rules, without a window: the granule list and its buttons, the description,
// the names, renaming a module's screens and the lists for printing.
#include "regles/EditionModule.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"

#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/PrepareTests.h"

#include <QDir>

using namespace Qt::StringLiterals;

// SuiteGranules keeps the lines and the chosen index, with -1 for none. Ajoute appends and chooses
// the new line. Insere needs a choice: it puts the new line at that index and pushes the chosen
// one down, while the choice stays at the same index.
TEST(EditionModule, CommandesDeLaListeDesGranules) {
    SuiteGranules g;
    EXPECT_FALSE(g.Insere(u"x|X"_s)) << "rien n'est choisi";
    EXPECT_TRUE(g.Ajoute(u"a|A"_s));
    EXPECT_TRUE(g.Ajoute(u"b|B"_s));
    EXPECT_EQ(g.choisi, 1);
    EXPECT_TRUE(g.Insere(u"c|C"_s));
    EXPECT_EQ(g.lignes, (QStringList{u"a|A"_s, u"c|C"_s, u"b|B"_s}));
    EXPECT_EQ(g.choisi, 1);
    // Monte and Descend carry the chosen line and the choice along: c goes from index 1 up to 0,
    // then down to 2, leaving a, b, c.
    EXPECT_TRUE(g.Monte());
    EXPECT_EQ(g.choisi, 0);
    EXPECT_FALSE(g.Monte()) << "le premier ne monte pas";
    EXPECT_TRUE(g.Descend());
    EXPECT_TRUE(g.Descend());
    EXPECT_FALSE(g.Descend()) << "le dernier ne descend pas";
    EXPECT_EQ(g.lignes, (QStringList{u"a|A"_s, u"b|B"_s, u"c|C"_s}));
    // Removing the last line chooses the new last one; removing another keeps the place.
    EXPECT_TRUE(g.Enleve());
    EXPECT_EQ(g.choisi, 1);
    g.choisi = 0;
    EXPECT_TRUE(g.Enleve());
    EXPECT_EQ(g.lignes, QStringList{u"b|B"_s});
    EXPECT_EQ(g.choisi, 0);
    EXPECT_TRUE(g.Enleve());
    // Removing the only line leaves no choice (-1), and with nothing chosen Enleve fails.
    EXPECT_EQ(g.choisi, -1);
    EXPECT_FALSE(g.Enleve());
    // A module holds the hundred granules the editor can read back, no more.
    for (int i = 0; i < kGranulesMax; ++i) {
        EXPECT_TRUE(g.Ajoute(u"t|F"_s));
    }
    EXPECT_FALSE(g.Ajoute(u"t|F"_s));
    EXPECT_FALSE(g.Insere(u"t|F"_s));
    EXPECT_EQ(g.lignes.size(), kGranulesMax);
}

// The cases expect the following: Enregistrer with a title and granules; Imprimer with granules
// and a file name; Granule with a line chosen; Monter unless that line is first, Descendre unless
// it is last; Inserer with a line and a title chosen; Type d'écran with a title and a type chosen.
TEST(EditionModule, BoutonsActifsSelonLEtat) {
    struct Cas {
        EtatEditeurModules etat;
        BoutonsModule attendus;
    };
    // Compares the eight flags one by one.
    const auto egal = [](const BoutonsModule& a, const BoutonsModule& b) {
        return a.enregistrer == b.enregistrer && a.monter == b.monter && a.descendre == b.descendre &&
               a.granule == b.granule && a.titre == b.titre && a.inserer == b.inserer &&
               a.typeEcran == b.typeEcran && a.imprimer == b.imprimer;
    };
    const std::vector<Cas> cas = {
        {{}, {}},
        // A title and granules: Enregistrer; a saved module with granules: Imprimer.
        {{.titreRempli = true, .granules = 2, .nomFichier = true}, {.enregistrer = true, .imprimer = true}},
        {{.titreRempli = false, .granules = 2}, {}},
        {{.titreRempli = true, .granules = 0, .nomFichier = true}, {}},
        // The first granule chosen: no Monter; the last: no Descendre.
        {{.granules = 3, .granuleChoisi = 0}, {.descendre = true, .granule = true}},
        {{.granules = 3, .granuleChoisi = 2}, {.monter = true, .granule = true}},
        {{.granules = 1, .granuleChoisi = 0}, {.granule = true}},
        {{.granules = 3, .granuleChoisi = 1, .titreChoisi = true},
         {.monter = true, .descendre = true, .granule = true, .titre = true, .inserer = true}},
        {{.titreChoisi = true, .typeChoisi = true}, {.titre = true, .typeEcran = true}},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        EXPECT_TRUE(egal(BoutonsActifs(cas[i].etat), cas[i].attendus)) << "cas " << i;
    }
}

TEST(EditionModule, LignesDeGranules) {
    // A granule line is title|file. FichierDeGranule keeps what follows the '|', TitreDeGranule
    // strips every leading « Absent - », and MarqueAbsent adds that mark only once.
    EXPECT_EQ(FichierDeGranule(u"Absent - Leçon - Les couleurs|TRO_A.txt"_s), u"TRO_A.txt"_s);
    EXPECT_EQ(TitreDeGranule(u"Absent - Absent - Leçon|TRO_A.txt"_s), u"Leçon"_s);
    // A title written on two lines must not push the file name out of its place.
    EXPECT_EQ(LigneGranule(u"Ligne 1|ligne 2   "_s, u"TRO_A.txt"_s), u"Ligne 1 ligne 2|TRO_A.txt"_s);
    // LigneGranule turns a '|' in the title into a space and trims the title, so the file name
    // still follows the only '|'.
    EXPECT_EQ(FichierDeGranule(LigneGranule(u"a|b"_s, u"TRO_A.txt"_s)), u"TRO_A.txt"_s);
    EXPECT_EQ(MarqueAbsent(MarqueAbsent(u"t|F"_s)), u"Absent - t|F"_s);
    // NomListeModule swaps the .zip ending, in any case, for .txt.
    EXPECT_EQ(NomListeModule(u"MOD_ABC_B0EC7Q.zip"_s), u"MOD_ABC_B0EC7Q.txt"_s);
    EXPECT_EQ(NomListeModule(u"MOD_ABC.ZIP"_s), u"MOD_ABC.txt"_s);
    // DateModule writes year/month/day, and 23:00 still gives the 5th.
    EXPECT_EQ(DateModule(QDateTime(QDate(2024, 3, 5), QTime(23, 0))), u"2024/03/05"_s);
}

TEST(EditionModule, DescriptionLueJusquAuPremierNumeroManquantEtCentAuPlus) {
    QString texte = u"[TITRE]Les couleurs|en deux lignes\r\n[IDA]0A1B2C\r\n[DATES]2024/03/05\r\n"_s;
    for (int i = 0; i < 120; ++i) {
        // arg pads the number to two digits, so 5 gives [05]; from 100 on, the key has three
        // digits.
        texte += u"[%1]Titre %2|TRO_%2.txt\r\n"_s.arg(i, 2, 10, QChar(u'0')).arg(i);
    }
    ScriptModule s = LitScriptModule(texte);
    // The module title keeps its '|', unlike a granule line.
    EXPECT_EQ(s.titre, u"Les couleurs|en deux lignes"_s);
    EXPECT_EQ(s.ida, u"0A1B2C"_s) << "gardé tel qu'il est écrit";
    EXPECT_EQ(s.dates, u"2024/03/05"_s);
    ASSERT_EQ(s.granules.size(), kGranulesMax);
    EXPECT_EQ(s.granules.last(), u"Titre 99|TRO_99.txt"_s);
    // [02] is missing, so [03] is never read.
    s = LitScriptModule(u"[00]a|A\r\n[01]b|B\r\n[03]d|D\r\n"_s);
    EXPECT_EQ(s.granules, (QStringList{u"a|A"_s, u"b|B"_s}));
}

TEST(EditionModule, TypesExosDuFichierOuDeLaTable) {
    // Each non-empty line is label|prefix, and the blank line is skipped. Empty input falls back
    // to the built-in table of 13 kinds.
    const QList<TypeExo> lus = LitTypesExos(u"Texte à trous|TRO_\r\n\r\nAssociation|ASS_\r\n"_s);
    ASSERT_EQ(lus.size(), 2);
    EXPECT_EQ(lus[1].libelle, u"Association"_s);
    EXPECT_EQ(lus[1].prefixe, u"ASS_"_s);
    EXPECT_EQ(LitTypesExos({}).size(), 13) << "sans fichier, la table des types";
}

// Creates cours/exo/ before each test; Ecrit writes a screen there and Titre reads back its
// [TITRE].
class EditionModuleFichiers : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        ASSERT_TRUE(QDir().mkpath(exo));
    }
    void Ecrit(const QString& nom, const QString& texte) { ASSERT_TRUE(EcritFichier(exo + nom, texte)); }
    QString Titre(const QString& nom) const { return LitCleFichier(u"[TITRE]"_s, exo + nom); }

    const QString exo = Chemin(u"cours/exo/"_s);
};

TEST_F(EditionModuleFichiers, NomDUnNouveauModule) {
    // These are the same draws as for exercises: the name ending in « AA » exists, so the redraw
    // gives « SS ».
    G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.5, 0.5});
    const QDateTime maintenant(QDate(2023, 11, 25), QTime(10, 0));
    const QString jour = NumeroDuJourHexa(maintenant);
    ASSERT_TRUE(EcritOctets(Chemin(u"MOD_ABC_"_s + jour + u"AA.zip"_s), "x"));
    // The name taken is drawn again.
    EXPECT_EQ(NomNouveauModule(dossier.path(), u"ABC"_s, maintenant), u"MOD_ABC_"_s + jour + u"SS.zip"_s);
}

// RenommeGranules changes the lines in place and returns a report. A screen whose title has « - »
// becomes PREFIX_prefix_NN.TXT, where NN is its 1-based place in the list, and the part of its
// title before « - » becomes « prefix NN ». The rest of the file is kept and the old file is
// removed. « Sans tiret » stays as it is. Of the two documents, only the one with [RENOMMER] is
// renamed, and a missing file is reported.
TEST_F(EditionModuleFichiers, RenommerNumeroteLesEcransDuModule) {
    Ecrit(u"TRO_X.txt"_s, u"[TITRE]Leçon - Les couleurs\r\n[CONSIGNE]c\r\n"_s);
    Ecrit(u"QCM_Y.txt"_s, u"[TITRE]Sans tiret\r\n"_s);
    Ecrit(u"TXT_D.txt"_s, u"[TITRE]Doc - gardé\r\n"_s);
    Ecrit(u"RTF_E.txt"_s, u"[TITRE]Doc - renommé\r\n[RENOMMER]X\r\n"_s);
    QStringList lignes = {u"Leçon - Les couleurs|TRO_X.txt"_s, u"Sans tiret|QCM_Y.txt"_s,
                          u"Doc - gardé|TXT_D.txt"_s, u"Doc - renommé|RTF_E.txt"_s, u"Perdu|TRO_Z.txt"_s};
    QStringList rapport = RenommeGranules(exo, lignes, u"A12"_s);
    EXPECT_EQ(rapport, QStringList{u"Pas trouvé : TRO_Z.txt"_s});
    EXPECT_EQ(lignes, (QStringList{u"A12 01 - Les couleurs|TRO_A12_01.TXT"_s, u"Sans tiret|QCM_Y.txt"_s,
                                   u"Doc - gardé|TXT_D.txt"_s, u"A12 04 - renommé|RTF_A12_04.TXT"_s,
                                   u"Perdu|TRO_Z.txt"_s}));
    EXPECT_EQ(Titre(u"TRO_A12_01.TXT"_s), u"A12 01 - Les couleurs"_s);
    EXPECT_EQ(LitCleFichier(u"[CONSIGNE]"_s, exo + u"TRO_A12_01.TXT"_s), u"c"_s) << "le reste du fichier";
    EXPECT_FALSE(QFile::exists(exo + u"TRO_X.txt"_s));
    EXPECT_EQ(Titre(u"TXT_D.txt"_s), u"Doc - gardé"_s);

    // Again with the same prefix: every renamed file already has its name.
    const QStringList avant = lignes;
    // The second pass finds each target name taken and reports it in list order, changing neither
    // the lines nor the files.
    rapport = RenommeGranules(exo, lignes, u"A12"_s);
    EXPECT_EQ(rapport, (QStringList{u"Existe déjà TRO_A12_01.TXT"_s, u"Existe déjà RTF_A12_04.TXT"_s,
                                    u"Pas trouvé : TRO_Z.txt"_s}));
    EXPECT_EQ(lignes, avant);
    EXPECT_EQ(Titre(u"TRO_A12_01.TXT"_s), u"A12 01 - Les couleurs"_s);
}

TEST_F(EditionModuleFichiers, PrefixeQuiNePeutPasNommerUnFichier) {
    // An empty message means the prefix can be used. Path separators, a drive colon, '|', '?',
    // brackets and Ł, which Windows-1252 has no code for, are each refused.
    EXPECT_TRUE(ErreurPrefixeRenommage(u"A12 b"_s).isEmpty());
    for (const QString& p :
         {u"../x"_s, u"a/b"_s, u"a\\b"_s, u"c:"_s, u"a|b"_s, u"a?"_s, u"[TITRE]"_s, u"Ł1"_s}) {
        EXPECT_FALSE(ErreurPrefixeRenommage(p).isEmpty()) << p.toStdString();
    }
}

TEST_F(EditionModuleFichiers, ListeDeTousLesEcransEtTitresDUnType) {
    Ecrit(u"TRO_B.txt"_s, u"[TITRE]bêta\r\n"_s);
    Ecrit(u"TRO_A.txt"_s, u"[TITRE]Alpha\r\n"_s);
    Ecrit(u"tro_c.txt"_s, u"[TITRE]Gamma\r\n"_s);
    Ecrit(u"QCM_A.txt"_s, u"[TITRE]Zêta\r\n"_s);
    Ecrit(u"TXT_V.txt"_s, u"[CONSIGNE]sans titre\r\n"_s);
    // Every screen with a [TITRE] is listed, sorted by title without regard to case; TXT_V has no
    // title and is left out.
    EXPECT_EQ(LignesTousLesEcrans(exo), (QStringList{u"Alpha|TRO_A.txt"_s, u"bêta|TRO_B.txt"_s,
                                                     u"Gamma|tro_c.txt"_s, u"Zêta|QCM_A.txt"_s}));
    QStringList titres;
    // The prefix is matched without regard to case, so tro_c.txt counts as TRO_.
    for (const TitreEcran& t : TitresDuType(exo, u"TRO_"_s)) {
        titres.append(t.titre + u'|' + t.fichier);
    }
    EXPECT_EQ(titres, (QStringList{u"Alpha|TRO_A.txt"_s, u"bêta|TRO_B.txt"_s, u"Gamma|tro_c.txt"_s}));
}

TEST_F(EditionModuleFichiers, RestaurerNeRemplaceJamaisUnFichierDuCours) {
    const QString cours = Chemin(u"cours/"_s);
    const QString tampon = Chemin(u"tampon/"_s);
    ASSERT_TRUE(QDir().mkpath(tampon));
    ASSERT_TRUE(QDir().mkpath(cours + u"img"_s));
    ASSERT_TRUE(QDir().mkpath(cours + u"son"_s));
    Ecrit(u"TRO_A.txt"_s, u"[TITRE]Version du cours\r\n"_s);
    ASSERT_TRUE(EcritOctets(cours + u"img/chat.jpg"_s, "cours"));
    for (const auto& [nom, octets] :
         std::vector<std::pair<QString, QByteArray>>{{u"TRO_A.txt"_s, "[TITRE]Version du module\r\n"},
                                                     {u"TRO_B.txt"_s, "[TITRE]Nouveau\r\n"},
                                                     {u"chat.jpg"_s, "module"},
                                                     {u"Chien.GIF"_s, "gif"},
                                                     {u"cri.MP3"_s, "mp3"},
                                                     {u"notes.doc"_s, "doc"}}) {
        ASSERT_TRUE(EcritOctets(tampon + nom, octets));
    }
    // Screens already in the course are kept and new ones are copied. Pictures go to img and
    // sounds to son, chosen by extension in any case. A course picture is not replaced, and other
    // files are not copied.
    RestaureDepuisModule(tampon, cours, {u"a|TRO_A.txt"_s, u"b|TRO_B.txt"_s, u"c|../TRO_C.txt"_s});
    EXPECT_EQ(Titre(u"TRO_A.txt"_s), u"Version du cours"_s);
    EXPECT_EQ(Titre(u"TRO_B.txt"_s), u"Nouveau"_s);
    EXPECT_EQ(LitOctets(cours + u"img/chat.jpg"_s), "cours");
    EXPECT_EQ(LitOctets(cours + u"img/Chien.GIF"_s), "gif");
    EXPECT_EQ(LitOctets(cours + u"son/cri.MP3"_s), "mp3");
    EXPECT_FALSE(QFile::exists(cours + u"notes.doc"_s));
    EXPECT_FALSE(QFile::exists(cours + u"exo/notes.doc"_s));
    // A granule line follows the current title of its screen; one whose file is missing stays.
    EXPECT_EQ(LigneRafraichie(u"Absent - vieux|TRO_B.txt"_s, exo), u"Nouveau|TRO_B.txt"_s);
    EXPECT_EQ(LigneRafraichie(u"vieux|TRO_Z.txt"_s, exo), u"vieux|TRO_Z.txt"_s);
}
