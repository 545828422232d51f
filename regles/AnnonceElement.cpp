/*
 * Words what a screen reader says of one element. DuGenre gives each kind a French noun and its
 * gender. NomAnnonce builds the name from that noun, the element's place and its text, and
 * EtatAnnonce words its state, agreeing with the gender. PhraseAnnonce joins the two, and
 * RoleDuGenre maps the kind to an accessibility role.
 */
#include "regles/AnnonceElement.h"

#include <QStringList>

namespace {

// The noun, and whether it is feminine so that "sélectionné" takes an "e".
struct Genre {
    const char16_t* nom;
    bool feminin;
};

Genre DuGenre(GenreElement genre) {
    switch (genre) {
    case GenreElement::Trou:
        return {u"trou", false};
    case GenreElement::Etiquette:
        return {u"étiquette", true};
    case GenreElement::Reponse:
        return {u"réponse", true};
    case GenreElement::Mot:
        return {u"mot", false};
    case GenreElement::Paragraphe:
        return {u"paragraphe", false};
    case GenreElement::Element:
        return {u"élément", false};
    case GenreElement::Serie:
        return {u"série", true};
    case GenreElement::Lettre:
        return {u"lettre", true};
    case GenreElement::Place:
        return {u"place", true};
    case GenreElement::Autre:
        break;
    }
    // Autre has no noun, and NomAnnonce never asks for it.
    return {u"", false};
}

} // namespace

RoleElement RoleDuGenre(GenreElement genre) {
    switch (genre) {
    case GenreElement::Reponse:
        return RoleElement::CaseACocher;
    case GenreElement::Etiquette:
    case GenreElement::Mot:
    case GenreElement::Element:
        return RoleElement::ElementDeListe;
    case GenreElement::Trou:
        return RoleElement::Saisie;
    case GenreElement::Paragraphe:
    case GenreElement::Serie:
    case GenreElement::Lettre:
    case GenreElement::Place:
    case GenreElement::Autre:
        break;
    }
    // Kinds with no role of their own are presented as buttons.
    return RoleElement::Bouton;
}

bool AvecRang(GenreElement genre) {
    return genre == GenreElement::Trou || genre == GenreElement::Lettre || genre == GenreElement::Place ||
           genre == GenreElement::Paragraphe;
}

QString NomAnnonce(const AnnonceElement& annonce) {
    // Runs of whitespace collapse to one space and the ends are trimmed, so a text of blanks
    // counts as empty.
    const QString texte = annonce.texte.simplified();
    if (annonce.genre == GenreElement::Autre) {
        return texte;
    }
    QString nom = QString::fromUtf16(DuGenre(annonce.genre).nom);
    const bool rang = annonce.nombre > 0 && AvecRang(annonce.genre);
    if (rang) {
        nom += QStringLiteral(" %1 sur %2").arg(annonce.rang + 1).arg(annonce.nombre);
    }
    if (!texte.isEmpty()) {
        // With a rank the text follows a comma: a Trou with rang 2, nombre 7 and texte "chat"
        // gives "trou 3 sur 7, « chat »".
        nom += (rang ? QStringLiteral(", « ") : QStringLiteral(" « ")) + texte + QStringLiteral(" »");
    }
    return nom;
}

QString EtatAnnonce(const AnnonceElement& annonce) {
    // The player's own wording wins over the selected and empty flags, and being selected wins
    // over being empty.
    if (!annonce.etat.isEmpty()) {
        return annonce.etat;
    }
    const QString e = DuGenre(annonce.genre).feminin ? QStringLiteral("e") : QString();
    if (annonce.selectionne) {
        return QStringLiteral("sélectionné") + e;
    }
    return annonce.vide ? QStringLiteral("vide") : QString();
}

QString PhraseAnnonce(const AnnonceElement& annonce) {
    QStringList parties{NomAnnonce(annonce)};
    const QString etat = EtatAnnonce(annonce);
    if (!etat.isEmpty()) {
        parties.append(etat);
    }
    // An Autre element with no text yields an empty name, which is dropped here so the phrase does
    // not open with ", ".
    parties.removeAll(QString());
    return parties.join(QStringLiteral(", "));
}
