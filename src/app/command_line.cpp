// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace tabrill {
namespace {

// Reads the command line before Qt's application object exists and decides whether the program
// ends at once. ReadCommandLine answers help and version on standard output with status 0, hands
// errors to Refuse for standard error and status 2, and otherwise returns an empty optional so
// that start-up goes on. DescribeApplication belongs to the later stage, when the application
// object is there to be named.
constexpr const char* kProgram = "tabrill";

// The options QGuiApplication and QApplication take for themselves: those with a value, and
// those without. They are accepted here and left in argv for Qt.
const char* const kQtOptionsWithValue[] = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "display",
    "geometry",      "title",
    "name",          "style",
    "stylesheet",    "visual",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "testability",
                                "nograb",  "dograb",      "sync"};

void Print(std::FILE* stream, const QString& text) {
  // Text leaves in the local 8-bit encoding, the same one the arguments are read in.
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

int Refuse(const QString& why) {
  Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                    .arg(QLatin1String(kProgram), why));
  return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv) {
  // The parser works on this copy, so argv keeps Qt's options for QApplication. The program name
  // goes in too, because parse() expects it as the first entry and skips it.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's own options are single-dash words ("-platform offscreen"), not bundled letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtOptionsWithValue) {
    // The value name is what makes the parser take the next word as the option's value: in
    // "-platform offscreen" the second word is consumed and does not turn up as a positional
    // argument.
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    // With no value name the option stands alone, so in "-sync table" the word "table" is left
    // over and refused below.
    QCommandLineOption option{QString::fromLatin1(name)};
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  // Unlike process(), parse() only records what it finds and neither prints nor exits, so the
  // errors and both answers are handled here.
  if (!parser.parse(arguments)) return Refuse(parser.errorText());
  // A word beside --help or --version is as unknown as one alone: nothing is printed for it.
  if (!parser.positionalArguments().isEmpty()) {
    return Refuse(QStringLiteral("unexpected argument '%1'; the game takes no file.")
                      .arg(parser.positionalArguments().first()));
  }
  // Help is tested first, so --help together with --version prints only the help.
  if (parser.isSet(help)) {
    Print(stdout,
          QStringLiteral("Usage: %1 [options]\n"
                         "Tabrill, a video poker game with a bonus card, paid peeks at the deck\n"
                         "and a chosen cut.\n\n"
                         "Options:\n"
                         "  -h, --help     Show this help and exit.\n"
                         "  -v, --version  Show the version and exit.\n\n"
                         "Qt's own options, such as -platform NAME and -style NAME, are accepted "
                         "too.\n")
              .arg(QLatin1String(kProgram)));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout,
          QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QLatin1String(TABRILL_VERSION)));
    return 0;
  }
  return std::nullopt;
}

void DescribeApplication() {
  QCoreApplication::setApplicationName(QLatin1String(kProgram));
  QCoreApplication::setApplicationVersion(QLatin1String(TABRILL_VERSION));
  QGuiApplication::setDesktopFileName(QLatin1String(TABRILL_APP_ID));
}

}  // namespace tabrill
