// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the table and its dialogs in their fixed boxes. Run twice: with the design's
// metric-compatible faces (Liberation), where nothing may change, and on a font configuration
// that offers DejaVu alone, which is wider, where every caption must still show whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <memory>
#include <vector>

#include "about_dialog.h"
#include "bonus_dialog.h"
#include "design_style.h"
#include "fakes.h"
#include "game_state.h"
#include "options_dialog.h"
#include "scripted_services.h"
#include "table_window.h"
#include "text_fit.h"
#include "view_cards_dialog.h"

namespace tabrill::testing {
namespace {

QString Caption(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
  return {};
}

// Shows the window and paints it, as a screen would; with TABRILL_SHOTS set, keeps a picture.
void Paint(QWidget& window, const QString& name) {
  window.show();
  window.grab();
  const QPixmap shot = window.grab();
  if (const QString dir = qEnvironmentVariable("TABRILL_SHOTS"); !dir.isEmpty()) {
    shot.save(QDir(dir).filePath(name + ".png"));
  }
}

// Every captioned control of the window, with its caption and the point size it is drawn in.
struct Shown {
  QString name;
  QString caption;
  double points;
  bool fits;
};

std::vector<Shown> CaptionsOf(const QWidget& window) {
  std::vector<Shown> shown;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const QString caption = Caption(*control);
    if (caption.isEmpty() || !control->isVisibleTo(&window)) continue;
    shown.push_back({control->objectName(), caption, control->font().pointSizeF(),
                     TextFitsWhole(*control, control->font())});
  }
  return shown;
}

// The windows as a player sees them: the table after a deal, About, Options, View Cards and
// the bonus offer.
struct Windows : ScriptedServices {
  Windows() {
    table = std::make_unique<TableWindow>(state, boxes, random);
    table->resize(1280, 800);
    Paint(*table, "table");
    table->findChild<QPushButton*>("Deal")->click();
    table->findChild<QPushButton*>("Hold2")->click();
    Paint(*table, "table-deal");
    state.MainWidth = 9600;
    state.MainHeight = 7200;
  }
  template <typename Dialog, typename... Args>
  std::vector<Shown> Open(const QString& name, Args&&... args) {
    Dialog dialog(std::forward<Args>(args)...);
    dialog.Load();
    Paint(dialog, name);
    return CaptionsOf(dialog);
  }

  std::vector<Shown> OpenViewCards() {
    QPointer<ViewCardsDialog> open;
    ViewCardsDialog& dialog = ViewCardsDialog::Open(open, table.get(), state, looks, services);
    Paint(dialog, "view-cards");
    std::vector<Shown> shown = CaptionsOf(dialog);
    dialog.close();
    return shown;
  }

  GameState state;
  std::unique_ptr<TableWindow> table;
  PaidLooks looks;
};

std::vector<std::pair<QString, std::vector<Shown>>> EveryWindow(Windows& w) {
  QWidget& table = *w.table;
  return {
      {"table", CaptionsOf(table)},
      {"about", w.Open<AboutDialog>("about", table, w.state, w.random)},
      {"options", w.Open<OptionsDialog>("options", table, w.state, w.services)},
      {"view cards", w.OpenViewCards()},
      {"bonus", w.Open<BonusDialog>("bonus", table, w.state)},
  };
}

TEST(DesignFonts, EveryCaptionFitsAsDrawnAndKeepsItsFont) {
  ASSERT_TRUE(QFontDatabase::hasFamily("Liberation Serif")) << "run with the Liberation fonts";
  Windows windows;
  for (const auto& [window, captions] : EveryWindow(windows)) {
    for (const Shown& shown : captions) {
      EXPECT_TRUE(shown.fits) << window.toStdString() << ": " << shown.name.toStdString();
    }
  }
  // The design's sizes, untouched where the faces are the design's.
  EXPECT_EQ(windows.table->findChild<QLabel*>("Label1")->font().pointSizeF(), 18.0);
  EXPECT_EQ(windows.table->findChild<QPushButton*>("Deal")->font().pointSizeF(), 8.25);
}

TEST(FallbackFonts, EveryCaptionShowsWholeInTheWiderFace) {
  ASSERT_FALSE(QFontDatabase::hasFamily("Liberation Serif")) << "run on the DejaVu-only fonts";
  ASSERT_TRUE(QFontInfo(SerifFont(18, true)).family().startsWith("DejaVu"));
  Windows windows;
  for (const auto& [window, captions] : EveryWindow(windows)) {
    for (const Shown& shown : captions) {
      EXPECT_TRUE(shown.fits) << window.toStdString() << ": " << shown.name.toStdString() << " \""
                              << shown.caption.toStdString() << "\" at " << shown.points;
      EXPECT_GE(shown.points, 5.0) << shown.name.toStdString();
    }
  }
  // What the fallback face cut off before: the table's "Money :$", About's "Free to play and
  // share", Options' "Cut Cards At Card Number:".
  const QLabel& money = *windows.table->findChild<QLabel*>("Label1");
  EXPECT_LT(money.font().pointSizeF(), 18.0);
  EXPECT_LE(QFontMetrics(money.font()).horizontalAdvance(money.text()), money.width());
}

TEST(TextFit, ShrinksOnlyACaptionTooWideAndGrowsBackWhenItFits) {
  QWidget window;
  auto* label = new QLabel("Money :$", &window);
  label->setFont(SerifFont(18, true));
  const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
  label->setGeometry(0, 0, wide * 2 / 3, 40);
  KeepTextWhole(*label);
  Paint(window, {});
  EXPECT_LT(label->font().pointSizeF(), 18.0);
  EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
  // Shrunk no more than it takes: a point more would not fit.
  QFont larger = label->font();
  larger.setPointSizeF(larger.pointSizeF() + 1);
  EXPECT_GT(QFontMetrics(larger).horizontalAdvance(label->text()), label->width());

  label->setText("$");
  window.grab();
  EXPECT_EQ(label->font().pointSizeF(), 18.0);

  // A font the window sets later is the one the control goes back to.
  label->setFont(SerifFont(12, false));
  label->setText("Money :$ Money :$ Money :$");
  window.grab();
  EXPECT_LT(label->font().pointSizeF(), 12.0);
  EXPECT_FALSE(label->font().bold());
  label->setText("$");
  window.grab();
  EXPECT_EQ(label->font().pointSizeF(), 12.0);
}

TEST(TextFit, AWrappedCaptionShrinksUntilEveryLineIsInTheBox) {
  QWidget window;
  auto* label = new QLabel("Questions, ideas and reports of faults are welcome.", &window);
  label->setWordWrap(true);
  label->setFont(SerifFont(12, false));
  const int line = QFontMetrics(label->font()).height();
  label->setGeometry(0, 0, 120, line * 2);
  KeepTextWhole(*label);
  Paint(window, {});
  const QRect box = label->contentsRect();
  const QRect text = QFontMetrics(label->font()).boundingRect(box, Qt::TextWordWrap, label->text());
  EXPECT_LT(label->font().pointSizeF(), 12.0);
  EXPECT_LE(text.height(), box.height());
}

TEST(TextFit, AButtonCountsItsFrameAndNotTheAccessKeyMark) {
  QWidget window;
  auto* button = new QPushButton("&Take Bonus Card", &window);
  button->setFont(SansFont(8.25, true));
  button->setGeometry(0, 0, 200, 30);
  QStyleOptionButton option;
  option.initFrom(button);
  const int frame =
      200 - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  const int text = QFontMetrics(button->font()).horizontalAdvance("Take Bonus Card");
  KeepTextWhole(*button);
  // Exactly wide enough for the caption within the bevel: the & is not drawn, so it fits.
  button->setGeometry(0, 0, text + frame, 30);
  Paint(window, {});
  EXPECT_EQ(button->font().pointSizeF(), 8.25);
  button->setGeometry(0, 0, text + frame - 3, 30);
  window.grab();
  EXPECT_LT(button->font().pointSizeF(), 8.25);
}

}  // namespace
}  // namespace tabrill::testing
