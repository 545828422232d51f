#pragma once

#include <QString>
#include <array>
#include <string_view>

// The thirteen screen kinds (eleven exercises, two documents), in the order the authors see them.
// Everything that depends on a kind reads this table; the players and editors register their
// windows against the prefix at start-up.
struct TypeEcran {
    std::u16string_view prefixe;
    std::u16string_view libelle;
};

inline constexpr std::array<TypeEcran, 13> kTypesEcrans = {{
    {u"TRO_", u"Texte à trous"},
    {u"QCM_", u"Questionnaire à choix multiple"},
    {u"TRA_", u"Transformation de phrases"},
    {u"REC_", u"Reconstitution de texte"},
    {u"DIM_", u"Dictée de mots"},
    {u"SUR_", u"Soulignement et surlignage"},
    {u"DES_", u"Mots à remettre en ordre"},
    {u"DPA_", u"Paragraphes à remettre en ordre"},
    {u"RET_", u"Relier des éléments"},
    {u"ASS_", u"Association"},
    {u"SEG_", u"Segmentation"},
    {u"TXT_", u"Document texte et image"},
    {u"RTF_", u"Document mis en forme"},
}};

inline QString VersQString(std::u16string_view texte) {
    return QString(reinterpret_cast<const QChar*>(texte.data()), static_cast<qsizetype>(texte.size()));
}
