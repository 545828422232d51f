#pragma once

#include <QTextFormat>

// What the RTF layer keeps in a text document beyond Qt's own formats.

// Protected characters (\protect): a rich-edit control refuses to change them; the format carries
// it so that a document read and written again keeps it.
inline constexpr int kProprieteProtegee = QTextFormat::UserProperty + 1;
