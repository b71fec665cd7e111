// Running the command-line tools the end-to-end tests drive the program
// with, and waiting for what they bring about. Both throw E2eError when
// something does not happen in time, so that a test stops at the first step
// that went wrong and its displays and processes are still torn down.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <stdexcept>

class E2eError : public std::runtime_error {
 public:
  explicit E2eError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

struct ToolResult {
  int exitCode = 0;
  QByteArray output;
};

// Runs `program` to its end and returns its exit code and standard output.
// Throws when it cannot be started or takes longer than `timeout`.
ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment,
                   std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Like RunTool, but an exit code other than 0 throws as well.
QByteArray RunToolOrThrow(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment,
                          std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Asks `condition` again every few milliseconds until it holds; throws,
// naming `what` was awaited, when it still does not after `timeout`.
void WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               const QString& what);
