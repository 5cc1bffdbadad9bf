// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "how_to_play_text.h"
#include "how_to_play_window.h"

namespace tabrill {
namespace {

TEST(HowToPlayWindowTest, CoversEverySubjectAndKey) {
  HowToPlayWindow window;
  EXPECT_EQ(window.windowTitle(), "How to Play");
  EXPECT_EQ(window.objectName(), "HowToPlayWindow");
  auto* browser = window.findChild<QTextBrowser*>("HowToPlayText");
  ASSERT_NE(browser, nullptr);
  const QString text = browser->toPlainText();
  for (const char* heading :
       {"The aim", "A hand, step by step", "The pay table", "The bonus card",
        "Looking at coming cards", "The cut", "Keys", "The advisor and the statistics"}) {
    EXPECT_TRUE(text.contains(heading)) << heading;
  }
  for (const char* key : {"Alt+N", "Alt+G", "1 to 5", "Return", "F1", "F2", "Ctrl+O", "Ctrl+X"}) {
    EXPECT_TRUE(text.contains(key)) << key;
  }
  // The pay table of the help is the game's own.
  for (const char* line :
       {"Royal flush\twins 1000 \u00d7 your bet", "Full house\twins 8 \u00d7 your bet",
        "Jacks or better\tnothing won, nothing lost", "Lower pair, or nothing\tloses your bet"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(line).replace('\t', '\n')) ||
                text.contains(QString::fromUtf8(line)))
        << line;
  }
}

TEST(HowToPlayWindowTest, ShowsTwoPicturesOfTheTable) {
  HowToPlayWindow window;
  const QTextDocument& document = *window.Text()->document();
  for (const QString& name : {kDealPicture, kBonusPicture}) {
    EXPECT_TRUE(document.toHtml().contains(name)) << name.toStdString();
    const QImage picture =
        document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_EQ(picture.width(), 600) << name.toStdString();
    // Mostly the table's green, so the picture is the table and not an empty frame.
    const QColor middle = picture.pixelColor(picture.width() / 2, 4);
    EXPECT_EQ(middle, QColor(0, 128, 0)) << name.toStdString();
  }
}

TEST(HowToPlayWindowTest, CloseHidesTheWindow) {
  HowToPlayWindow window;
  window.show();
  ASSERT_TRUE(window.isVisible());
  QTest::mouseClick(window.findChild<QPushButton*>("HowToPlayClose"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace tabrill
