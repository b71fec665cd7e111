// An X server of the test's own: Xvfb on a display number nobody else uses,
// so that tests can run side by side, stopped again when the object goes,
// whether the test passed or not.
//
// Besides starting the server it holds one Xlib connection to it for what
// xdotool cannot do or cannot tell: sending a window manager's close
// request, reading the input focus and the pointer buttons, and noticing
// every top-level window that is mapped.
#pragma once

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
  // Whether the server sees pointer button `button` (1 to 5) held down.
  bool isButtonDown(int button) const;

  // What a window manager sends when the user closes `window` from its title
  // bar: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. Returns
  // once the server has delivered it.
  void requestClose(WindowId window) const;

  // From now on notes every top-level window that gets mapped.
  void watchForMappedWindows();
  // Each window mapped since watchForMappedWindows, with its title where it
  // still had one when asked.
  QStringList mappedWindows();

 private:
  QProcess server_;
  QString name_;
  _XDisplay* connection_ = nullptr;
  QStringList mapped_;
};
