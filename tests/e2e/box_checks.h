// Reading a message box out of a screenshot of its window.
#pragma once

#include <QImage>

// The lines of text the box shows: the bands of rows that hold dark grey
// text pixels and start at the text's left edge, right of the icon when the
// box has one. The button's caption starts further right and does not count.
int TextLineCount(const QImage& box);
