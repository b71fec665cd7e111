// The committed files provably come from the generator: a fresh run draws
// the same pictures and writes the same icon bytes.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "committed_files.h"

namespace {

// Runs the generator into a temporary directory, so the committed files are never overwritten, and
// compares its output with them.
TEST(Generator, ReproducesTheCommittedFiles) {
  const QTemporaryDir output;
  ASSERT_TRUE(output.isValid());
  QProcess run;
  run.setProcessChannelMode(QProcess::ForwardedChannels);
  run.start(GENERATE_RESOURCES, {output.path()});
  // Waits without a timeout; a generator that cannot be started makes this return false.
  ASSERT_TRUE(run.waitForFinished(-1));
  // Checked before the exit code, which means nothing after a crash.
  ASSERT_EQ(run.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(run.exitCode(), 0) << GENERATE_RESOURCES " failed";

  for (const char* picture : {"map.bmp", "icons/32x32/dijkstra-demo.png", "icons/16x16/dijkstra-demo.png"}) {
    SCOPED_TRACE(picture);
    const QImage committed(CommittedFile(picture));
    const QImage generated(output.filePath(picture));
    // Two pictures that both failed to load would compare equal, so each must load first.
    ASSERT_FALSE(committed.isNull());
    ASSERT_FALSE(generated.isNull());
    EXPECT_EQ(generated.format(), committed.format());
    EXPECT_TRUE(generated == committed) << "the committed picture is not what the generator draws";
  }
  // The PNG files are compared by pixels alone; the map must match in its bytes as well.
  EXPECT_TRUE(FileBytes(output.filePath("map.bmp")) == FileBytes(CommittedFile("map.bmp")))
      << "the committed map is not what the generator writes";
  const QByteArray icon = FileBytes(output.filePath("icon.ico"));
  // FileBytes gives an empty array for a file it cannot open, and two of those would match.
  ASSERT_FALSE(icon.isEmpty());
  EXPECT_TRUE(icon == FileBytes(CommittedFile("icon.ico")))
      << "the committed icon is not what the generator writes";
}

}  // namespace
