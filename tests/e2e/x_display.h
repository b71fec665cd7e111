// An X server of the test's own: Xvfb on a display number nobody else uses,
// so that tests can run side by side, stopped again when the object goes,
// whether the test passed or not.
//
// Besides starting the server it holds one Xlib connection to it for what
// xdotool cannot do or cannot tell: sending a window manager's close request
// together with input behind it, reading the input focus, and noticing every
// top-level window that is mapped.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

using WindowId = std::uint64_t;

struct _XDisplay;

class XDisplay {
 public:
  // Starts Xvfb with one screen of `screenSize` at 24 bits and connects.
  explicit XDisplay(QSize screenSize);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // This process's environment with DISPLAY set to this server.
  QProcessEnvironment environment() const;

  // The window that has the keyboard focus, 0 for none or the pointer root.
  WindowId inputFocus() const;

  // Input from the server's own devices (the XTEST extension) and a window
  // manager's requests, queued on this connection in the order they are
  // called. send() hands them all to the server in one go, which handles
  // them one after the other, so that they reach the program in that order
  // and together.
  //
  // The pointer moves to `onScreen`.
  void queueMotion(QPoint onScreen);
  // Pointer button `button` (1 is the left one) goes down or up.
  void queueButton(int button, bool down);
  // What a window manager sends when the user closes `window` from its title
  // bar: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
  void queueCloseRequest(WindowId window);
  // Sends what is queued and returns once the server has handled it.
  void send();

  // From now on notes every top-level window that gets mapped.
  void watchForMappedWindows();
  // Each window mapped since watchForMappedWindows, with its title where it
  // still had one when asked.
  QStringList mappedWindows();

 private:
  QProcess server_;
  QString name_;
  _XDisplay* connection_ = nullptr;
  // Asked for once, at the start, so that queueing needs no round trip to
  // the server, which would send what is queued before it.
  unsigned long protocolsAtom_ = 0;
  unsigned long deleteWindowAtom_ = 0;
  QStringList mapped_;
};
