// The window's two fonts. Header-only, so that a start-up baseline can use
// exactly these fonts without linking the window.
#pragma once

#include <QFont>

// The font of the window and of every control without one of its own. Where
// Verdana is missing, the font matcher picks a sans-serif face.
inline QFont WindowFont() { return QFont(QStringLiteral("Verdana"), 9); }

// The chosen-node and route lines: fixed-pitch cells of 8 x 15 pixels keep
// each line exactly as wide as its text.
inline QFont FixedCellFont() {
  QFont font(QStringLiteral("Liberation Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(13);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}
