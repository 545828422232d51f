#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string_view>

// The thirteen screen kinds (eleven exercises, two documents), in the order the authors see them.
// Everything that depends on a kind reads this table: the lesson runner, the module editor, the
// editors' "Tester", the choosers and the help. The help key of a kind is its prefix.
struct TypeEcran {
    std::u16string_view prefixe;
    std::u16string_view libelle;        // shown to authors (type_exos.txt)
    std::u16string_view suffixeLegende; // appended to TitreApplication in the player's caption
};

inline constexpr std::array<TypeEcran, 13> kTypesEcrans = {{
    {u"TRO_", u"Texte à trous", u" - Exercice à trous"},
    {u"QCM_", u"Questionnaire à choix multiple", u" - QCM"},
    {u"TRA_", u"Transformation de phrases", u" - Transformer"},
    {u"REC_", u"Reconstitution de texte", u" - Reconstitution de texte"},
    {u"DIM_", u"Dictée de mots", u" - Dictée de mots"},
    {u"SUR_", u"Soulignement et surlignage", u" - Souligne"},
    {u"DES_", u"Mots à remettre en ordre", u" - Mise en ordre"},
    {u"DPA_", u"Paragraphes à remettre en ordre", u" - Texte en désordre"},
    {u"RET_", u"Relier des éléments", u" - Relier"},
    {u"ASS_", u"Association", u" - Associe"},
    {u"SEG_", u"Segmentation", u" - Segmente"},
    {u"TXT_", u"Document texte et image", u""},
    {u"RTF_", u"Document mis en forme", u""},
}};

inline QString VersQString(std::u16string_view texte) {
    return QString(reinterpret_cast<const QChar*>(texte.data()), static_cast<qsizetype>(texte.size()));
}

// The kind of a screen file from its name ("TRO_12_B16AK7.txt"), prefix compared exactly;
// nullptr for an unknown prefix.
const TypeEcran* TypeDuFichier(const QString& nomFichier);
const TypeEcran* TypeDuPrefixe(const QString& prefixe);

// Players and editors are registered against their prefix at start-up by the layers that hold them
// (a lower layer must be able to open a window of a higher one without including it).
using FabriqueFenetre = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;
void EnregistreLecteur(std::u16string_view prefixe, FabriqueFenetre fabrique);
void EnregistreEditeur(std::u16string_view prefixe, FabriqueFenetre fabrique);
// The window of a kind; nullptr when the kind is unknown or has no window yet.
std::unique_ptr<QDialog> CreeLecteur(const TypeEcran& type, QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreeEditeur(const TypeEcran& type, QWidget* parent = nullptr);
