/*
 * Runs external programs synchronously through QProcess and polls conditions, turning what goes
 * wrong into an E2eError. RunTool hands a non-zero exit code back as a result; RunToolOrThrow
 * builds on it and throws for that too.
 */
#include "tools.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace {

int Milliseconds(std::chrono::milliseconds duration) { return static_cast<int>(duration.count()); }

QString CommandLine(const QString& program, const QStringList& arguments) {
  return (QStringList{program} + arguments).join(QLatin1Char(' '));
}

}  // namespace

ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, std::chrono::milliseconds timeout) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  if (!process.waitForStarted(Milliseconds(timeout)))
    throw E2eError(QStringLiteral("could not start %1: %2").arg(program, process.errorString()));
  // Finishing gets the full timeout again after starting had its own, so with the default of 20 s
  // a call can last about 40 s before it throws.
  if (!process.waitForFinished(Milliseconds(timeout))) {
    process.kill();
    // kill() does not wait for the process to go; this does, before the throw destroys the
    // QProcess.
    process.waitForFinished();
    throw E2eError(QStringLiteral("%1 did not finish within %2 ms")
                       .arg(CommandLine(program, arguments))
                       .arg(timeout.count()));
  }
  if (process.exitStatus() != QProcess::NormalExit)
    throw E2eError(QStringLiteral("%1 crashed").arg(CommandLine(program, arguments)));
  return {process.exitCode(), process.readAllStandardOutput()};
}

QByteArray RunToolOrThrow(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment, std::chrono::milliseconds timeout) {
  ToolResult result = RunTool(program, arguments, environment, timeout);
  if (result.exitCode != 0)
    throw E2eError(QStringLiteral("%1 failed with exit code %2")
                       .arg(CommandLine(program, arguments))
                       .arg(result.exitCode));
  return result.output;
}

void WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               const QString& what) {
  const QDeadlineTimer deadline(timeout);
  // The condition is asked before the clock, so one that already holds passes even with a timeout
  // of 0, and it is asked once more after the last sleep.
  while (!condition()) {
    if (deadline.hasExpired())
      throw E2eError(QStringLiteral("gave up after %1 ms waiting for %2").arg(timeout.count()).arg(what));
    QThread::msleep(10);
  }
}
