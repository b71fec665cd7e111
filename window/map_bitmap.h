// The map picture is embedded as a 24-bit Windows bitmap stored top-down:
// its rows of blue, green and red bytes are laid out exactly as a QImage of
// Format_BGR888, so the window shows the picture straight from the
// program's own read-only copy and decodes nothing at start-up.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// An image of the bitmap in `bytes`: one that shares the bytes, which must
// then outlive it, when they hold an uncompressed top-down 24-bit bitmap;
// otherwise Qt's decoding of them, which is null for bytes that are no
// picture at all.
QImage BitmapImage(QByteArrayView bytes);

// The bitmap embedded as the resource at `path`, shared in place when it is
// stored uncompressed.
QImage EmbeddedBitmap(const QString& path);
