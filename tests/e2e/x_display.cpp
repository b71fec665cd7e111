#include "x_display.h"

#include <QDeadlineTimer>

#include "tools.h"

// Last: Xlib's macros (None, KeyPress, Bool, ...) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace std::chrono_literals;

namespace {

// A window the program destroys between an event and our question about it
// makes the server answer with an error; Xlib's default handler would end
// the test for that.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

QString TitleOf(Display* display, Window window) {
  char* title = nullptr;
  if (XFetchName(display, window, &title) == 0 || title == nullptr)
    return QStringLiteral("(gone before its title could be read)");
  const QString text = QString::fromLocal8Bit(title);
  XFree(title);
  return text;
}

}  // namespace

XDisplay::XDisplay(QSize screenSize) {
  // -displayfd makes Xvfb pick a free display number itself and write it to
  // standard output once it accepts connections.
  server_.start(
      QStringLiteral("Xvfb"),
      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
       QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
       QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
  if (!server_.waitForStarted(10000))
    throw E2eError(QStringLiteral("could not start Xvfb: %1").arg(server_.errorString()));
  const QDeadlineTimer deadline(30s);
  while (!server_.canReadLine()) {
    if (server_.state() != QProcess::Running || deadline.hasExpired() ||
        !server_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
      throw E2eError(QStringLiteral("Xvfb did not report a display: %1")
                         .arg(QString::fromLocal8Bit(server_.readAllStandardError())));
  }
  name_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());
  XSetErrorHandler(IgnoreErrors);
  connection_ = XOpenDisplay(name_.toLocal8Bit().constData());
  if (connection_ == nullptr) throw E2eError(QStringLiteral("could not connect to Xvfb on %1").arg(name_));
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(connection_, &event, &error, &major, &minor)) {
    XCloseDisplay(connection_);
    throw E2eError(QStringLiteral("Xvfb on %1 has no XTEST extension").arg(name_));
  }
  protocolsAtom_ = XInternAtom(connection_, "WM_PROTOCOLS", False);
  deleteWindowAtom_ = XInternAtom(connection_, "WM_DELETE_WINDOW", False);
}

XDisplay::~XDisplay() {
  if (connection_ != nullptr) XCloseDisplay(connection_);
  server_.terminate();
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

QProcessEnvironment XDisplay::environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), name_);
  return environment;
}

WindowId XDisplay::inputFocus() const {
  Window focus = None;
  int revertTo = 0;
  XGetInputFocus(connection_, &focus, &revertTo);
  return focus == PointerRoot ? None : focus;
}

void XDisplay::queueMotion(QPoint onScreen) {
  XTestFakeMotionEvent(connection_, DefaultScreen(connection_), onScreen.x(), onScreen.y(), CurrentTime);
}

void XDisplay::queueButton(int button, bool down) {
  XTestFakeButtonEvent(connection_, static_cast<unsigned int>(button), down ? True : False, CurrentTime);
}

void XDisplay::queueCloseRequest(WindowId window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocolsAtom_;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(deleteWindowAtom_);
  event.xclient.data.l[1] = CurrentTime;
  // An empty event mask sends the message to the client that created the
  // window, which is how a window manager delivers it.
  XSendEvent(connection_, window, False, NoEventMask, &event);
}

void XDisplay::send() { XSync(connection_, False); }

void XDisplay::watchForMappedWindows() {
  XSelectInput(connection_, DefaultRootWindow(connection_), SubstructureNotifyMask);
  XSync(connection_, False);
  mapped_.clear();
}

QStringList XDisplay::mappedWindows() {
  XSync(connection_, False);
  while (XPending(connection_) > 0) {
    XEvent event;
    XNextEvent(connection_, &event);
    if (event.type != MapNotify) continue;
    mapped_ << QStringLiteral("0x%1 \"%2\"")
                   .arg(event.xmap.window, 0, 16)
                   .arg(TitleOf(connection_, event.xmap.window));
  }
  return mapped_;
}
