// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace {

// Starts the built game as a child process and checks its exit status and both output streams.
// Most tests go through a helper that takes the display settings out of the environment, waits for
// the end and returns an Outcome, whose status stays -1 when the program did not end normally. The
// last test drives its process directly, because there the game is meant to keep running.
struct Outcome {
  int status = -1;
  QString out;
  QString err;
};

// Runs the game with these arguments and no display at all: what answers the command line
// must not need one.
Outcome RunProgram(const QStringList& arguments) {
  QProcess process;
  // The rest of the environment is passed on unchanged; only what could lead Qt to a display or
  // choose its platform is taken out.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // Left in place, a setting such as "offscreen" from the surrounding test run would let the game
  // start, and the tests that expect a missing display would fail.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TABRILL_PROGRAM), arguments);
  // False after thirty seconds, and also when the program could not be started. The outcome is
  // then the default one, whose status -1 matches no expected status.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  // An exit code means something only after a normal exit, so a crash is reported as -1 too.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

// The compiler joins the adjacent literals, so TABRILL_VERSION has to be a string literal.
const QString kVersionLine = QStringLiteral("tabrill " TABRILL_VERSION "\n");

TEST(CommandLine, VersionPrintsTheProjectVersionAndExits) {
  // Qt's own options may stand before the version option. The xcb platform would need a display,
  // and RunProgram leaves none, so that case passes only if the version is answered without
  // opening one.
  for (const QStringList& arguments :
       {QStringList{"--version"}, QStringList{"-v"}, QStringList{"-platform", "xcb", "--version"},
        QStringList{"--style=Fusion", "-reverse", "-v"}}) {
    const Outcome run = RunProgram(arguments);
    EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.out, kVersionLine) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, QString()) << arguments.join(' ').toStdString();
  }
}

TEST(CommandLine, HelpListsTheOptionsAndExits) {
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}}) {
    const Outcome run = RunProgram(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("Usage: tabrill [options]\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--help")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--version")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("widgetcount")) << "Qt's options stay out of the list";
    EXPECT_EQ(run.err, QString());
  }
}

// One wrong argument outweighs a good option beside it, in either order: "--help --bogus" and
// "extra -h" are both refused, and standard output stays empty.
TEST(CommandLine, WhatTheGameDoesNotKnowIsRefusedWithStatusTwo) {
  const struct {
    QStringList arguments;
    const char* says;
  } cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"-x"}, "unknown option \"-x\""},
      {{"--bogus=3"}, "unknown option \"--bogus=3\""},
      // Cut short as the analyzer cuts what it quotes, so the message stays one line.
      {{"--" + QString(100'000, 'K')}, "unknown option \"--KKKKKKKKKKKKKKKKKK...\""},
      {{"Ab\u00e9" + QString(100'000, 'K')}, "unexpected argument \"Ab\u00e9KKKKKKKKKKKKKKKK...\""},
      {{"--version=3"}, "Unexpected value after '--version'"},
      {{"-platform"}, "Missing value after '-platform'"},
      {{"hands.txt"}, "unexpected argument \"hands.txt\""},
      {{"--help", "--bogus"}, "unknown option \"--bogus\""},
      {{"--version", "extra"}, "unexpected argument \"extra\""},
      {{"extra", "-h"}, "unexpected argument \"extra\""},
  };
  for (const auto& c : cases) {
    const Outcome run = RunProgram(c.arguments);
    const std::string what = c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.status, 2) << what;
    EXPECT_EQ(run.out, QString()) << what;
    EXPECT_TRUE(run.err.startsWith("tabrill: ")) << what << ": " << run.err.toStdString();
    // Read as UTF-8, so that the accented letter in one of the cases compares as a single
    // character.
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says)))
        << what << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("tabrill --help")) << what;
    EXPECT_EQ(run.err.count('\n'), 2) << what;
    // Holds for the arguments of over 100,000 characters as well, so the whole message has to stay
    // short and not just its first line.
    EXPECT_LT(run.err.size(), 200) << what;
  }
}

// Without a display the game ends at once with one line that names the display, and status 1,
// not with Qt's abort and its advice to reinstall.
TEST(CommandLine, WithoutADisplayOneLineNamesItAndTheStatusIsOne) {
  // The first case relies on RunProgram having removed DISPLAY. The other two name a display or a
  // platform themselves, and the message must repeat that name.
  const struct {
    QStringList arguments;
    const char* says;
  } cases[] = {
      {{}, "tabrill: cannot open a display: DISPLAY is not set\n"},
      {{"-display", ":999"}, "tabrill: cannot open the display \":999\"\n"},
      {{"-platform", "nosuch"}, "tabrill: cannot open a display with the platform \"nosuch\"\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = RunProgram(c.arguments);
    const std::string what = c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.status, 1) << what;
    // Compared whole, so a further line from Qt on standard error fails the test.
    EXPECT_EQ(run.err, QString::fromUtf8(c.says)) << what;
    EXPECT_EQ(run.out, QString()) << what;
  }
}

// Without options the table opens: under the offscreen platform the game keeps running until
// it is ended.
TEST(CommandLine, WithoutOptionsTheGameStarts) {
  QProcess process;
  process.start(QStringLiteral(TABRILL_PROGRAM), {"-platform", "offscreen"});
  ASSERT_TRUE(process.waitForStarted());
  // Running out of time is the success here: the game must still be alive after a second and a
  // half. If it ended early, the failure shows its exit code and what it wrote.
  EXPECT_FALSE(process.waitForFinished(1500)) << "ended with " << process.exitCode() << ": "
                                              << process.readAllStandardError().toStdString();
  // The game would not end by itself. Waiting after the kill keeps the QProcess from being
  // destroyed while its child still runs.
  process.kill();
  process.waitForFinished();
}

}  // namespace

// A core application opens no window system, so the test program itself can run without a display.
// GoogleTest then takes its own flags out of the arguments.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
