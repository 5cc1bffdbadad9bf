// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMessageLogger>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "card_text.h"

namespace tabrill {
namespace {

// Reads the command line before the game starts and turns a failure to open the display into one
// plain line. ReadCommandLine either gives the status to exit with, after printing help, version
// or an error, or gives nothing, and the game goes on. DisplayWatch takes over Qt's message
// handler while the display is opened, keeps what Qt says and hands it on afterwards. The handler
// and the watch share one static state, because Qt's handler is a plain function with no object of
// its own.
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
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

// What the user typed, between double quotes and cut short: the analyzer's quoting.
QString Quoted(const QString& typed) {
  return QString::fromStdString(strategy::QuotedShort(typed.toStdString()));
}

// Errors go to stderr with status 2, which keeps a bad command line apart from the status 1 of a
// display that does not open.
int Refuse(const QString& why) {
  Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                    .arg(QLatin1String(kProgram), why));
  return 2;
}

// The value of one of Qt's options in argv ("-display :1", "--display=:1"), or empty.
QString QtOptionValue(int argc, char** argv, const char* name) {
  // Both spellings are brought to one dash before comparing: "--display=:1" becomes "-display=:1",
  // and cutting the 8 characters of "-display" and the equals sign leaves ":1". The first match
  // wins, and an option standing last without a value is passed over.
  const QString single = QLatin1Char('-') + QLatin1String(name);
  for (int i = 1; i < argc; ++i) {
    QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument.startsWith(QLatin1String("--"))) argument.remove(0, 1);
    if (argument == single && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
    if (argument.startsWith(single + QLatin1Char('='))) return argument.mid(single.size() + 1);
  }
  return {};
}

// What DisplayWatch holds while QApplication opens the display.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
struct DisplayWatchState {
  QtMessageHandler previous = nullptr;
  QByteArray failure_line;
  std::vector<HeldMessage> held;
  bool watching = false;
};
// One state for the whole program, made on first use, so two watches at once would overwrite each
// other.
DisplayWatchState& WatchState() {
  static DisplayWatchState state;
  return state;
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  DisplayWatchState& state = WatchState();
  if (type == QtFatalMsg) {
    // Qt found no way to open the display and would abort next.
    std::fputs(state.failure_line.constData(), stderr);
    std::fflush(stderr);
    // Ends at once, without exit handlers or static destructors, as the application is only half
    // built. It need not flush streams either, hence the flush before it. The messages held so far
    // are dropped.
    std::_Exit(1);
  }
  // The context is only lent for the length of this call, so the category is copied. A null
  // category is kept as empty bytes and turned back into the default one in Opened.
  state.held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

// To be made before QApplication: Qt takes its own options out of argv as it reads them, and the
// failure line needs -platform and -display. The state is filled before the handler is installed,
// so the first message already finds it ready.
DisplayWatch::DisplayWatch(int argc, char** argv) {
  DisplayWatchState& state = WatchState();
  state.failure_line = (FailureLine(argc, argv) + QLatin1Char('\n')).toLocal8Bit();
  state.held.clear();
  state.watching = true;
  state.previous = qInstallMessageHandler(HoldWhileOpening);
}

DisplayWatch::~DisplayWatch() {
  // Covers the case where nobody called Opened; after a call the `watching` flag is down and this
  // does nothing.
  Opened();
}

void DisplayWatch::Opened() const {
  DisplayWatchState& state = WatchState();
  if (!state.watching) return;
  state.watching = false;
  // The former handler must be back before the messages are sent again, or they would be pushed
  // onto the very list being walked and never shown.
  qInstallMessageHandler(state.previous);
  for (const HeldMessage& message : state.held) {
    const char* category = message.category.isEmpty() ? nullptr : message.category.constData();
    const QMessageLogger logger(nullptr, 0, nullptr, category ? category : "default");
    switch (message.type) {
      case QtDebugMsg:
        // Without noquote, QDebug would put quotes around the text.
        logger.debug().noquote() << message.text;
        break;
      case QtInfoMsg:
        logger.info().noquote() << message.text;
        break;
      case QtWarningMsg:
        logger.warning().noquote() << message.text;
        break;
      // Critical messages come here; a fatal one is never held, since the handler ends the program
      // on it.
      default:
        logger.critical().noquote() << message.text;
        break;
    }
  }
  state.held.clear();
}

// An option on the command line goes before the environment variable. A platform other than xcb is
// named itself, even if DISPLAY is set; with xcb or none given, the display is what the line is
// about.
QString DisplayWatch::FailureLine(int argc, char** argv) {
  QString platform = QtOptionValue(argc, argv, "platform");
  if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != QLatin1String("xcb")) {
    return QStringLiteral("%1: cannot open a display with the platform %2")
        .arg(QLatin1String(kProgram), Quoted(platform));
  }
  QString display = QtOptionValue(argc, argv, "display");
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) {
    return QStringLiteral("%1: cannot open a display: DISPLAY is not set")
        .arg(QLatin1String(kProgram));
  }
  return QStringLiteral("%1: cannot open the display %2")
      .arg(QLatin1String(kProgram), Quoted(display));
}

// The order of the checks decides the answer: parse errors first, then stray words, then help,
// then version. With both --help and --version only the help is printed.
std::optional<int> ReadCommandLine(int argc, char** argv) {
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
    // The value name makes the parser take the next word as the option's value. Without it,
    // "offscreen" in "-platform offscreen" would count as a stray word and be refused.
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option{QString::fromLatin1(name)};
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  // `parse` only reports, whereas QCommandLineParser's `process` would print and exit by itself,
  // leaving no say over text and status.
  if (!parser.parse(arguments)) {
    // An unknown option is quoted as typed and cut short, as the analyzer quotes it, so that a
    // long one leaves the message one line; Qt's own text would quote it whole.
    if (!parser.unknownOptionNames().isEmpty()) {
      const QString name = parser.unknownOptionNames().first();
      QString typed = name;
      // The parser gives the name without its dashes, so the word as typed is looked up again:
      // "--foo=3" is cut to "foo" for the comparison and quoted whole. If no word matches, the
      // bare name is quoted.
      for (const QString& argument : arguments.mid(1)) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && bare == name) {
          typed = argument;
          break;
        }
      }
      return Refuse(QStringLiteral("unknown option %1").arg(Quoted(typed)));
    }
    // Other parse failures, such as a known option lacking its value, keep Qt's own wording.
    return Refuse(parser.errorText());
  }
  // A word beside --help or --version is as unknown as one alone: nothing is printed for it.
  if (!parser.positionalArguments().isEmpty()) {
    return Refuse(QStringLiteral("unexpected argument %1; the game takes no file.")
                      .arg(Quoted(parser.positionalArguments().first())));
  }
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

// These are static setters, so they can be called before an application object exists.
void DescribeApplication() {
  QCoreApplication::setApplicationName(QLatin1String(kProgram));
  QCoreApplication::setApplicationVersion(QLatin1String(TABRILL_VERSION));
  QGuiApplication::setDesktopFileName(QLatin1String(TABRILL_APP_ID));
}

}  // namespace tabrill
