#include "modules/C_EncapsulationZIP.h"

#include "core/Demarrage.h"
#include "modules/IndexationModule.h"
#include "platform/Systeme.h"
#include "platform/ccZip.h"
#include "regles/Codec1252.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Code page 850, the DOS code page of Western Europe, from 0x80 up.
constexpr std::array<char16_t, 128> kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

QString DepuisCp850(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    for (const char c : octets) {
        const auto o = static_cast<unsigned char>(c);
        texte += QChar(o < 0x80 ? static_cast<char16_t>(o) : kCp850[o - 0x80]);
    }
    return texte;
}

// The hosts of the DOS family ("version made by"): MS-DOS and FAT, OS/2 HPFS, Windows NTFS, 11 (which
// some Windows tools write for NTFS) and VFAT. They write names in the OEM code page.
bool EstSystemeDos(std::uint8_t systeme) {
    return systeme == 0 || systeme == 6 || systeme == 10 || systeme == 11 || systeme == 14;
}

// An entry's name: UTF-8 when marked so; the DOS code page 850 from a DOS or Windows host;
// otherwise Windows-1252, except that bytes forming valid UTF-8 are read as UTF-8, as Unix tools
// (Info-ZIP among them) write names without marking them.
QString NomDEntree(const plateforme::EntreeZip& entree) {
    if (entree.nomUtf8) {
        return QString::fromUtf8(entree.nomBrut);
    }
    if (EstSystemeDos(entree.systeme)) {
        return DepuisCp850(entree.nomBrut);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString nom = utf8(entree.nomBrut);
    return utf8.hasError() ? DepuisCp1252(entree.nomBrut) : nom;
}

// The folder parts and file name under which an entry may land; nothing when the name is refused.
// Archives made on Windows may separate folders with "\".
QStringList PartiesSures(const QString& nom) {
    if (nom.startsWith(u'/') || nom.startsWith(u'\\')) {
        return {};
    }
    QString chemin = nom;
    chemin.replace(u'\\', u'/');
    QStringList parties;
    for (const auto& partie : chemin.split(u'/', Qt::SkipEmptyParts)) {
        if (partie == u".") {
            continue;
        }
        if (!EstNomSimple(partie)) {
            return {};
        }
        parties.append(partie);
    }
    return parties;
}

// Creates the subfolders one level at a time and never goes through a link: one left in the folder
// could lead outside it.
bool CreeSousDossiers(QString& chemin, const QStringList& parties) {
    for (const auto& partie : parties) {
        chemin += u'/' + partie;
        const QFileInfo info(chemin);
        if (info.isSymLink()) {
            return false;
        }
        if (!info.isDir() && !QDir().mkdir(chemin)) {
            return false;
        }
    }
    return true;
}

// More entries than any real lesson holds ([ENTREES_MAX_LECON]): refused before anything is written.
bool TropDEntrees(const plateforme::ccZip& zip) {
    return static_cast<qint64>(zip.Entrees().size()) > std::max<qint64>(G().reglages.EntreesMaxLecon, 1);
}

// [TAILLE_MAX_LECON] in bytes.
std::uint64_t TailleMaxLecon() {
    return static_cast<std::uint64_t>(std::max<qint64>(G().reglages.TailleMaxLeconMo, 0)) * 1024 * 1024;
}

} // namespace

bool VideDossier(const QString& dossier) {
    if (dossier.isEmpty()) {
        return false;
    }
    const QString raison = plateforme::RaisonDeNePasVider(dossier, DossiersDeValeur());
    if (!raison.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Erreur, G().reglages.TitreApplication,
                              QStringLiteral("Le dossier de décompression n'a pas été vidé : ") + raison +
                                  QStringLiteral(".") + kFinLigne + QDir::toNativeSeparators(dossier) +
                                  kFinLigne +
                                  QStringLiteral("Choisissez un dossier réservé à cet usage dans les "
                                                 "paramètres d'installation."));
        return false;
    }
    QDir d(dossier);
    for (const auto& nom : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        d.remove(nom);
    }
    return true;
}

std::uint64_t LimiteDecompression(std::uint64_t reglage, std::int64_t libre) {
    const auto marge = static_cast<std::int64_t>(kMargeEspaceLibreMo) * 1024 * 1024;
    // Unknown free space (-1): the setting alone.
    if (libre < 0) {
        return reglage;
    }
    return std::min(reglage, static_cast<std::uint64_t>(std::max<std::int64_t>(libre - marge, 0)));
}

bool DecompresseModule(const QString& dossier, const QString& archive) {
    if (dossier.isEmpty() || !VideDossier(dossier)) {
        return false;
    }
    QDir().mkpath(dossier);
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    plateforme::ccZip zip(archive);
    // An archive made to fill the disk: entries that share their data are refused before anything
    // is written.
    if (racine.isEmpty() || !zip.Ouvre() || zip.EntreesSeChevauchent() || TropDEntrees(zip)) {
        return false;
    }
    std::uint64_t reste = LimiteDecompression(TailleMaxLecon(), QStorageInfo(racine).bytesAvailable());
    bool complet = true;
    QStringList ecrits;
    for (const auto& entree : zip.Entrees()) {
        QStringList parties = PartiesSures(NomDEntree(entree));
        if (parties.isEmpty() || entree.lien || entree.chiffree) {
            complet = false;
            continue;
        }
        const QString nomFichier = entree.dossier ? QString() : parties.takeLast();
        QString cible = racine;
        if (!CreeSousDossiers(cible, parties)) {
            complet = false;
            continue;
        }
        if (nomFichier.isEmpty()) {
            continue;
        }
        const QString chemin = cible + u'/' + nomFichier;
        const auto extraction = zip.Extrait(entree, chemin, reste);
        if (extraction == plateforme::Extraction::TropGrande) {
            // Too big for the limit or the disk: nothing of it stays, in subfolders either.
            for (const auto& ecrit : ecrits) {
                QFile::remove(ecrit);
            }
            VideDossier(dossier);
            return false;
        }
        if (extraction == plateforme::Extraction::Faite) {
            ecrits.append(chemin);
        }
        complet = complet && extraction == plateforme::Extraction::Faite;
    }
    return complet;
}

namespace {

// LitFichierDuModule on an archive already open and accepted.
QByteArray LitDansLArchive(plateforme::ccZip& zip, const QString& nom, LectureModule& issue) {
    // Unpacking writes the entries in order, so the last one that lands under this name is the file.
    // Every name the file may have ends with its bytes, as the name is ASCII and every encoding of
    // entry names extends ASCII: the others are left without decoding them.
    const QByteArray fin = nom.toLatin1();
    const auto& entrees = zip.Entrees();
    const auto trouvee = std::find_if(entrees.rbegin(), entrees.rend(), [&](const plateforme::EntreeZip& e) {
        return !e.dossier && !e.lien && !e.chiffree && e.nomBrut.endsWith(fin) &&
               PartiesSures(NomDEntree(e)) == QStringList{nom};
    });
    QByteArray octets;
    // A description is a few kilobytes: never more than its own small bound is held in memory.
    std::uint64_t reste = static_cast<std::uint64_t>(kTailleMaxDescriptionLecon);
    if (trouvee == entrees.rend()) {
        issue = LectureModule::Absent;
        return {};
    }
    switch (zip.LitEnMemoire(*trouvee, octets, reste)) {
    case plateforme::Extraction::Faite:
        issue = LectureModule::Lu;
        break;
    case plateforme::Extraction::TropGrande:
        issue = LectureModule::TropGrand;
        break;
    case plateforme::Extraction::Ratee:
        issue = LectureModule::Illisible;
        break;
    }
    return octets;
}

} // namespace

QByteArray LitFichierDuModule(const QString& archive, const QString& nom, LectureModule* issue) {
    LectureModule lecture = LectureModule::Illisible;
    QByteArray octets;
    plateforme::ccZip zip(archive);
    if (zip.Ouvre() && !zip.EntreesSeChevauchent()) {
        if (TropDEntrees(zip)) {
            lecture = LectureModule::TropDEntrees;
        } else {
            octets = LitDansLArchive(zip, nom, lecture);
        }
    }
    if (issue != nullptr) {
        *issue = lecture;
    }
    return octets;
}

ExamenModule ExamineModule(const QString& archive) {
    ExamenModule examen;
    plateforme::ccZip zip(archive);
    if (!zip.Ouvre()) {
        return examen;
    }
    examen.lisible = true;
    examen.chevauchement = zip.EntreesSeChevauchent();
    examen.tropDEntrees = TropDEntrees(zip);
    if (examen.chevauchement || examen.tropDEntrees) {
        return examen;
    }
    std::uint64_t total = 0;
    for (const auto& entree : zip.Entrees()) {
        const QString nomEntree = NomDEntree(entree);
        const QStringList parties = PartiesSures(nomEntree);
        if (parties.isEmpty() || entree.lien || entree.chiffree) {
            examen.refusees.append(nomEntree);
        } else if (!entree.dossier) {
            examen.noms.append(parties.last());
        }
        total += entree.taille;
    }
    examen.tropGrand = total > TailleMaxLecon();
    examen.script = LitDansLArchive(zip, kNomScript, examen.lectureScript);
    return examen;
}

bool CompresseDossier(const QString& dossier, const QString& archive) {
    if (dossier.isEmpty()) {
        return false;
    }
    QList<plateforme::FichierAPaquer> fichiers;
    QSet<QString> noms;
    QStringList aVisiter{dossier};
    constexpr auto ordre = QDir::Name | QDir::IgnoreCase;
    // Breadth first, so that the folder's own files win over files of the same name deeper down.
    while (!aVisiter.isEmpty()) {
        const QDir d(aVisiter.takeFirst());
        for (const auto& f : d.entryInfoList(QDir::Files | QDir::Hidden, ordre)) {
            if (!noms.contains(f.fileName())) {
                noms.insert(f.fileName());
                fichiers.append({f.fileName(), f.filePath()});
            }
        }
        // Links to folders are not followed: one could lead back up and never end.
        for (const auto& s :
             d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, ordre)) {
            aVisiter.append(s.filePath());
        }
    }
    return plateforme::ccZip(archive).Ecrit(fichiers, kNiveauCompression);
}
