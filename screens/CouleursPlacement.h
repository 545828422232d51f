#pragma once

#include <QColor>

// The colours of the places and labels of the screens that place labels.
namespace couleurs_trous {
inline const QColor Cyan{0x00, 0xFF, 0xFF};
inline const QColor Marine{0x00, 0x00, 0x80};
inline const QColor Magenta{0xFF, 0x00, 0xFF};
inline const QColor Vert{0x00, 0x80, 0x00};
inline const QColor Jaune{0xFF, 0xFF, 0x00};
inline const QColor Rouge{0xFF, 0x00, 0x00};
inline const QColor Blanc{0xFF, 0xFF, 0xFF};
} // namespace couleurs_trous
