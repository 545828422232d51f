/*
 * Reads, checks and writes a course's parameters in its description text. Each field's key comes
 * from its tag in kTagsParametresCours, with a leading "$" dropped. A "$" field is deciphered on
 * reading and enciphered on writing with the given key; the others go through the one-line
 * conversions. TexteParametresCours writes the fields first, then every old line whose key is not
 * a field's, so the keys the window does not edit survive a save.
 */
#include "regles/ParametresCours.h"

#include "regles/Script.h"
#include "regles/ValeurSaisie.h"

#include <QStringList>

namespace {

QString Tag(std::size_t i) {
    return QString::fromLatin1(kTagsParametresCours[i]);
}

bool EstChiffre(const QString& tag) {
    return tag.startsWith(u'$');
}

QString CleDuTag(const QString& tag) {
    // "$[IDA]" gives the key "[IDA]", and "[TITRE]" stays as it is.
    return EstChiffre(tag) ? tag.mid(1) : tag;
}

// The key a line of a tagged text begins with ("" for a line that begins otherwise).
QString CleDeLigne(const QString& ligne) {
    if (!ligne.startsWith(u'[')) {
        return {};
    }
    const qsizetype fin = ligne.indexOf(u']');
    // A "[" with no "]" carries no key.
    return fin < 0 ? QString() : ligne.left(fin + 1);
}

// Field names for the error messages, in ChampCours order; there must be one per field.
const QString kNomsChamps[] = {
    QStringLiteral("le titre"), QStringLiteral("l'identifiant auteur"), QStringLiteral("les renseignements"),
    QStringLiteral("le site"),  QStringLiteral("l'adresse mél"),
};

} // namespace

ParametresCours LitParametresCours(const QString& description, const QString& cle,
                                   const QString& codeAuteurConnecte) {
    ParametresCours champs;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const QString tag = Tag(i);
        const QString valeur = LitCle(CleDuTag(tag), description);
        champs[i] = EstChiffre(tag) ? Dechiffre(valeur, cle) : DepuisUneLigne(valeur);
    }
    // A description that names no author takes the signed-in author's code.
    if (champs[CodeAuteurCours].isEmpty()) {
        champs[CodeAuteurCours] = codeAuteurConnecte;
    }
    return champs;
}

QString ErreurParametresCours(const ParametresCours& champs, ChampCours* fautif) {
    const auto faute = [&](ChampCours champ, const QString& message) {
        if (fautif != nullptr) {
            *fautif = champ;
        }
        return message;
    };
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const auto champ = static_cast<ChampCours>(i);
        // Only the contact may span several lines. Each field is checked under its name plus " du
        // cours", so the message says which one, and the first faulty field ends the check.
        const QString erreur =
            ErreurValeurSaisie(champs[i], kNomsChamps[i] + QStringLiteral(" du cours"),
                               champ == ContactCours ? FormeValeur::PlusieursLignes : FormeValeur::UneLigne);
        if (!erreur.isEmpty()) {
            return faute(champ, erreur);
        }
    }
    // A contact of spaces only can pass the per-field check, but it is refused here.
    if (champs[ContactCours].trimmed().isEmpty()) {
        return faute(ContactCours, QStringLiteral("Indiquez au moins votre nom ou un pseudo dans les "
                                                  "renseignements permettant de vous contacter."));
    }
    return {};
}

QString TexteParametresCours(const ParametresCours& champs, const QString& ancienne, const QString& cle) {
    QStringList cles;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        cles.append(CleDuTag(Tag(i)));
    }
    QString texte;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const QString tag = Tag(i);
        QString valeur = champs[i];
        // Every form of line break is first made "\n", then turned into kFinLigne, so each value
        // holds only that one kind before it is written.
        valeur.replace(kFinLigne, QStringLiteral("\n")).replace(u'\r', u'\n').replace(u'\n', kFinLigne);
        texte += CleDuTag(tag) + (EstChiffre(tag) ? Chiffre(valeur, cle) : VersUneLigne(valeur)) + kFinLigne;
    }
    // Empty old lines are skipped. A line keyed by one of the fields is dropped, since that field
    // was just written.
    for (const QString& ligne : ancienne.split(kFinLigne, Qt::SkipEmptyParts)) {
        if (!cles.contains(CleDeLigne(ligne))) {
            texte += ligne + kFinLigne;
        }
    }
    return texte;
}

QString CodeAuteurDuCours(const QString& description, const QString& cle) {
    return Dechiffre(LitCle(QStringLiteral("[IDA]"), description), cle);
}

QString ErreurTitreCours(const QString& titre) {
    ParametresCours champs;
    champs[TitreCours] = titre;
    // A non-blank contact, so that the contact rule cannot be the one that fails.
    champs[ContactCours] = QStringLiteral("-");
    return ErreurParametresCours(champs);
}
