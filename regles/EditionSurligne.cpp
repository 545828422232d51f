/*
 * Builds the highlighting editor's fixed lists, one opening mark per colour and each option's
 * caption with its flag key, and keeps its option boxes consistent. ChangeOptionSurligne takes the
 * ticked states and one change, and returns the new states with the label texts to show. SansBleu
 * reads that same state. AjouteCommentaires appends the text's marked groups to the comment lines.
 */
#include "regles/EditionSurligne.h"

#include "regles/PartieSurligne.h"

QStringList MarquesSurligne() {
    QStringList marques;
    // One mark per colour index, in order from 0 to kNombreCouleurs - 1.
    for (int couleur = 0; couleur < kNombreCouleurs; ++couleur) {
        marques.append(MarqueSurligne(couleur));
    }
    return marques;
}

QList<std::pair<QString, QString>> OptionsSurligne() {
    const QStringList libelles{QStringLiteral("Mettre en couleur"), QStringLiteral("Souligner"),
                               QStringLiteral("Barrer"), QStringLiteral("Autocorrection"),
                               QStringLiteral("Montrer avant de commencer.")};
    const QStringList cles{QStringLiteral("[COL]"), QStringLiteral("[SOU]"), QStringLiteral("[BAR]"),
                           QStringLiteral("[AUTOCORRECTION]"), QStringLiteral("[MONTRER]")};
    QList<std::pair<QString, QString>> options;
    // Both lists are read by the same index, so libelles[i] and cles[i] must stay in the enum's
    // order.
    for (int i = 0; i < kNombreOptionsSurligne; ++i) {
        options.append({libelles[i], cles[i]});
    }
    return options;
}

EtatOptionsSurligne ChangeOptionSurligne(QList<bool> cochees, int option, bool cochee) {
    EtatOptionsSurligne etat;
    // An out-of-range option or a state list of the wrong size returns the states unchanged, with
    // every label empty, so no box is relabelled.
    if (option < 0 || option >= kNombreOptionsSurligne || cochees.size() != kNombreOptionsSurligne) {
        etat.cochees = cochees;
        return etat;
    }
    cochees[option] = cochee;
    if (option == kMettreEnCouleur) {
        cochees[kSouligner] = false;
        cochees[kBarrer] = false;
    } else if ((option == kSouligner || option == kBarrer) && cochee) {
        cochees[kMettreEnCouleur] = false;
        cochees[option == kSouligner ? kBarrer : kSouligner] = false;
        // Example: ticking Souligner on {true, false, false, ...} gives {false, true, false, ...}
        // and the labels "Possible", "Souligner", "", "Hors sélection"; the empty third label
        // leaves that box as it is.
        etat.libelles = {QStringLiteral("Possible"),
                         option == kSouligner ? QStringLiteral("Souligner") : QStringLiteral("Barrer"),
                         QString(), kHorsSelection};
    }
    etat.cochees = cochees;
    return etat;
}

bool SansBleu(const QList<bool>& cochees) {
    return cochees.size() == kNombreOptionsSurligne && (cochees[kSouligner] || cochees[kBarrer]);
}

QString AjouteCommentaires(const QString& texte, const QString& commentaires) {
    QString resultat = commentaires;
    // After each group the search resumes just past its closing brace (debut = fin, then fin + 1),
    // so a "{" inside a group never starts a new one; "a{b}c{d}" with empty comments gives
    // "{b}\n{d}\n".
    for (qsizetype debut = texte.indexOf(u'{'); debut >= 0; debut = texte.indexOf(u'{', debut + 1)) {
        const qsizetype fin = texte.indexOf(u'}', debut);
        // An unclosed "{" ends the search, and nothing after it is taken.
        if (fin < 0) {
            break;
        }
        const QString groupe = texte.mid(debut, fin - debut + 1);
        // A group found anywhere in the comments, even inside a longer line, is not added again;
        // the same holds for a group repeated in the text.
        if (!resultat.contains(groupe)) {
            // A last line the author left without its line end is not joined to the group.
            if (!resultat.isEmpty() && !resultat.endsWith(u'\n')) {
                resultat += u'\n';
            }
            resultat += groupe + u'\n';
        }
        debut = fin;
    }
    return resultat;
}
