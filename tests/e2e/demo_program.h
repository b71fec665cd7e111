// The real dijkstra-demo running on an XDisplay, driven the way a user
// drives it: xdotool moves the pointer, clicks and types through the XTEST
// extension, so every event comes from the server's input devices. What it
// shows is read from screenshots of the whole screen taken with ImageMagick.
//
// Positions in the window are given in the window's own design pixels;
// with QT_SCALE_FACTOR each covers scale x scale pixels of the screen.
#pragma once

#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>

#include "x_display.h"

class DemoProgram {
 public:
  // Starts the program with QT_SCALE_FACTOR `scale` and waits until its
  // window is mapped.
  DemoProgram(XDisplay& display, int scale);
  // Ends the program if it is still running.
  ~DemoProgram();
  DemoProgram(const DemoProgram&) = delete;
  DemoProgram& operator=(const DemoProgram&) = delete;

  // Where the window is on the screen, in screen pixels.
  QRect geometry() const { return geometry_; }

  // Moves the pointer over `inWindow` and clicks `button` there (1 is the
  // left button, 3 the right one).
  void clickAt(QPointF inWindow, int button) const;

  // The window's part of a screenshot of the whole screen.
  QImage screenshot() const;
  // Takes screenshots until `problems` finds none in one and returns that
  // one; when it gives up, the last screenshot is saved next to the test and
  // the problems it still had are part of the error.
  QImage waitForScreen(const std::function<QStringList(const QImage&)>& problems, const QString& what) const;

  // Waits for the message box titled `title` to open and take the keyboard
  // focus, presses Return, and waits for the box to go away.
  void dismissBoxWithReturn(const QString& title) const;

  // A left click on the push button at `button` with the window manager's
  // close request right behind it, arranged so that the program reads the
  // close request only after it has begun to handle the click. The button
  // goes down first, until the screen shows it pressed, so the press has
  // surely reached it; then the program is stopped while the button goes up
  // and the request is sent, so that both wait in its queue, in that order,
  // when it resumes. Windows mapped from then on are recorded by the display
  // (XDisplay::mappedWindows).
  void clickThenRequestClose(QRectF button) const;

  // Waits up to `timeout` for the program to end by itself.
  bool waitForExit(std::chrono::milliseconds timeout);
  QProcess::ExitStatus exitStatus() const { return program_.exitStatus(); }
  int exitCode() const { return program_.exitCode(); }

 private:
  QPoint onScreen(QPointF inWindow) const;
  // The part of a screenshot() that shows `inWindow`.
  QRect inScreenshot(QRectF inWindow) const;
  void xdotool(const QStringList& arguments) const;
  QList<WindowId> visibleWindows(const QString& title) const;
  void signal(int number) const;

  XDisplay& display_;
  int scale_;
  QTemporaryDir runtimeDir_;
  QProcess program_;
  WindowId window_ = 0;
  QRect geometry_;
};
