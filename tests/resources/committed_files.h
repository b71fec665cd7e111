// Where the committed resource files lie, and how the tests open them.
#pragma once

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <map>

inline QString CommittedFile(const QString& name) { return QStringLiteral(RESOURCES_DIR "/") + name; }

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every image of an ICO file by its width, as Qt's own ICO reader sees it.
inline std::map<int, QImage> IcoImages(const QString& path) {
  std::map<int, QImage> images;
  QImageReader reader(path);
  for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
    const QImage image = reader.read();
    if (!image.isNull()) images[image.width()] = image.convertToFormat(QImage::Format_ARGB32);
  }
  return images;
}
