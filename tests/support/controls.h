// Finding the window's controls by their object names.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "map_picture.h"

// The control of `window` with this object name; ends the test without one.
template <typename T = QWidget>
T* Control(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control named %s", name);
  return control;
}

// The text of the label of `window` with this object name.
inline QString LabelText(const QWidget& window, const char* name) {
  return Control<QLabel>(window, name)->text();
}

// What the map of `window` shows below the markers: the picture with all
// drawing.
inline const QImage& MapImage(const QWidget& window) {
  return Control<MapPicture>(window, "picMain")->image();
}
