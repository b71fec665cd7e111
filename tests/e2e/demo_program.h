// The real dijkstra-demo running on an XDisplay, driven the way a user
// drives it: xdotool moves the pointer, clicks and types through the XTEST
// extension, so every event comes from the server's input devices; input
// that must reach the program together with a close request goes the same
// way on the display's own connection. What it shows is read from
// screenshots of the whole screen taken with ImageMagick.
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

  // Waits for the message box titled `title` to open, take the keyboard
  // focus and be painted, and returns the screenshot of its window.
  QImage boxScreenshot(const QString& title) const;
  // Waits for the message box titled `title` to open and take the keyboard
  // focus, presses Return, and waits for the box to go away.
  void dismissBoxWithReturn(const QString& title) const;

  // Moves the pointer over the push button at `button` and holds the left
  // button down on it until the screen shows it pressed, so the press has
  // surely reached it.
  void holdDownOn(QRectF button) const;
  // Calls `queue`, which queues input and requests with the three calls
  // below, and sends them to the program in one go, in the order queued, on
  // the display's own connection (XDisplay::send). Windows mapped from then
  // on are recorded by the display (XDisplay::mappedWindows).
  void sendTogether(const std::function<void()>& queue) const;
  // The left button goes up.
  void queueRelease() const;
  // The window manager's close request for the window.
  void queueCloseRequest() const;
  // The pointer moves over `inWindow` and clicks `button` there.
  void queueClickAt(QPointF inWindow, int button) const;

  // Waits up to `timeout` for the program to end by itself.
  bool waitForExit(std::chrono::milliseconds timeout);
  QProcess::ExitStatus exitStatus() const { return program_.exitStatus(); }
  int exitCode() const { return program_.exitCode(); }

 private:
  QRect geometryOf(WindowId window) const;
  // `area` of a screenshot of the whole screen, and the same once two
  // screenshots in a row agree on it.
  QImage screenshotOf(QRect area) const;
  QImage settledScreenshotOf(QRect area, const QString& what) const;
  WindowId waitForBox(const QString& title) const;
  QPoint onScreen(QPointF inWindow) const;
  // The part of a screenshot() that shows `inWindow`.
  QRect inScreenshot(QRectF inWindow) const;
  void xdotool(const QStringList& arguments) const;
  QList<WindowId> visibleWindows(const QString& title) const;

  XDisplay& display_;
  int scale_;
  QTemporaryDir runtimeDir_;
  QProcess program_;
  WindowId window_ = 0;
  QRect geometry_;
};
