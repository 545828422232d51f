// Lays out the demonstration course at build time: its description, its screens (written from the
// UTF-8 sources into Windows-1252), its picture and sound, its lessons packed as archives and their
// index, all through the program's own code, as an author's module editor would.
#include "installation/MediasDemonstration.h"
#include "installation/SyntheseSons.h"
#include "modules/C_EncapsulationZIP.h"
#include "modules/ContenuModule.h"
#include "modules/IndexationModule.h"
#include "platform/FichierAtomique.h"
#include "regles/Codec1252.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool Echec(const QString& quoi) {
    std::fprintf(stderr, "cours de démonstration : %s\n", qPrintable(quoi));
    return false;
}

// A source: tagged lines in UTF-8, any line ends. The value of a key, or the whole text as the
// program writes it (lines joined by CR LF).
QString LitSource(const QString& chemin, bool* ok) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        *ok = Echec(QStringLiteral("impossible de lire ") + chemin);
        return {};
    }
    QString texte = QString::fromUtf8(fichier.readAll());
    texte.remove(u'\r');
    QStringList lignes = texte.split(u'\n');
    while (!lignes.isEmpty() && lignes.last().isEmpty()) {
        lignes.removeLast();
    }
    texte = lignes.join(kFinLigne) + kFinLigne;
    // Every character must have its Windows-1252 code: a pupil would otherwise see "?".
    if (DepuisCp1252(VersCp1252(texte)) != texte) {
        *ok = Echec(chemin + QStringLiteral(" contient un caractère sans code Windows-1252"));
    }
    return texte;
}

bool EcritDescription(const QString& cours, const QString& source) {
    bool ok = true;
    const QString texte = LitSource(source, &ok);
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texte); };
    QString descr;
    descr += QStringLiteral("[TITRE]") + cle("[TITRE]") + kFinLigne;
    descr += QStringLiteral("[AUTEUR]") + cle("[AUTEUR]") + kFinLigne;
    descr += QStringLiteral("[IDA]") + Chiffre(cle("[CODE]"), G().reglages.CleCours) + kFinLigne;
    for (const char* contact : {"[CONTACT]", "[SITE]", "[MAIL]"}) {
        descr += QString::fromLatin1(contact) + cle(contact) + kFinLigne;
    }
    descr.chop(kFinLigne.size());
    return EcritFichier(cours + QStringLiteral("descr.txt"), descr) && ok;
}

bool EcritEcrans(const QString& cours, const QDir& source) {
    bool ok = true;
    for (const QString& nom : source.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QString texte = LitSource(source.filePath(nom), &ok);
        texte.chop(kFinLigne.size());
        ok = EcritFichier(cours + QStringLiteral("exo/") + nom, texte) && ok;
    }
    return ok;
}

bool EcritMedias(const QString& cours, const QDir& source) {
    bool ok = ImageClairDeLune().save(cours + QStringLiteral("img/lune.jpg"), "JPG", 85);
    // The recorded words of the dictation, made once with a speech synthesiser and kept with the
    // sources.
    const QDir sons(source.filePath(QStringLiteral("son")));
    for (const QString& nom : sons.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        ok = QFile::copy(sons.filePath(nom), cours + QStringLiteral("son/") + nom) && ok;
    }
    ok = plateforme::EcritAtomique(cours + QStringLiteral("son/lune.wav"),
                                   FichierWav(SyntheseNotes(AirClairDeLune(), 0.6))) &&
         ok;
    return ok || Echec(QStringLiteral("image ou son non écrits"));
}

bool EcritLecon(const QString& cours, const QString& source, const QString& auteur) {
    bool ok = true;
    const QString texte = LitSource(source, &ok);
    DescriptionModule description;
    description.titre = LitCle(QStringLiteral("[TITRE]"), texte);
    description.dates = LitCle(QStringLiteral("[DATES]"), texte);
    description.ida = Chiffre(auteur, G().reglages.CleCours);
    for (const QString& fichier : LitCle(QStringLiteral("[ECRANS]"), texte).split(u'/')) {
        const QString titre =
            LitCleFichier(QStringLiteral("[TITRE]"), cours + QStringLiteral("exo/") + fichier);
        description.granules.append({titre, fichier});
    }
    const QTemporaryDir contenu;
    const ContenuModule resultat = ConstruitContenuModule(cours, contenu.path(), description);
    if (!resultat.absents.isEmpty() || !resultat.liensAbsents.isEmpty() || !resultat.scriptEcrit) {
        return Echec(source + QStringLiteral(" : écrans absents ") +
                     (resultat.absents + resultat.liensAbsents).join(u' '));
    }
    const QString archive = QFileInfo(source).completeBaseName() + QStringLiteral(".zip");
    const QString mod = cours + QStringLiteral("mod/");
    ok = CompresseDossier(contenu.path(), mod + archive) && ok;
    ok = IndexationModule(mod, archive, description.titre) && ok;
    return ok || Echec(QStringLiteral("leçon non écrite : ") + archive);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage : %s DOSSIER_COURS DOSSIER_SOURCE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // drawing the picture needs the GUI module
    const QString cours = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    const QDir source(QString::fromLocal8Bit(argv[2]));

    // Laid out afresh each time: a screen or lesson taken out of the sources goes away too.
    QDir(cours).removeRecursively();
    for (const char* sousDossier : {"exo", "img", "son", "mod"}) {
        QDir().mkpath(cours + QString::fromLatin1(sousDossier));
    }
    bool ok = EcritDescription(cours, source.filePath(QStringLiteral("cours.txt")));
    ok = EcritEcrans(cours, QDir(source.filePath(QStringLiteral("exo")))) && ok;
    ok = EcritMedias(cours, source) && ok;
    const QString auteur =
        LitCle(QStringLiteral("[CODE]"), LitSource(source.filePath(QStringLiteral("cours.txt")), &ok));
    const QDir lecons(source.filePath(QStringLiteral("mod")));
    for (const QString& nom : lecons.entryList({QStringLiteral("MOD_*.txt")}, QDir::Files, QDir::Name)) {
        ok = EcritLecon(cours, lecons.filePath(nom), auteur) && ok;
    }
    return ok ? 0 : 1;
}
