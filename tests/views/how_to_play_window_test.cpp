// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "how_to_play_text.h"
#include "how_to_play_window.h"

namespace tabrill {
namespace {

// Reads the help as the player sees it, as plain text from the browser, so headings and keys are
// looked for without regard to markup.
TEST(HowToPlayWindowTest, CoversEverySubjectAndKey) {
  HowToPlayWindow window;
  EXPECT_EQ(window.windowTitle(), "How to Play");
  EXPECT_EQ(window.objectName(), "HowToPlayWindow");
  auto* browser = window.findChild<QTextBrowser*>("HowToPlayText");
  // findChild gives null when no child has that name and type, and the text is read through this
  // pointer next.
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
    // Plain text may separate the two cells of a row by a line break or by a tab, so either form
    // is accepted.
    EXPECT_TRUE(text.contains(QString::fromUtf8(line).replace('\t', '\n')) ||
                text.contains(QString::fromUtf8(line)))
        << line;
  }
}

// Every colour in a picture is one of its screenshot's: the pixels are copied, never blended
// by smooth scaling.
bool PixelForPixel(const QImage& picture, const QImage& shot) {
  QSet<QRgb> colours;
  // Both images are brought to the same format first, so that equal colours have equal pixel
  // values whatever format each was stored in.
  const QImage from = shot.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) colours.insert(from.pixel(x, y));
  }
  const QImage to = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < to.height(); ++y) {
    for (int x = 0; x < to.width(); ++x) {
      // A blended pixel would usually have a colour the screenshot lacks. Only colours are
      // compared, not positions, so a cropped picture passes; so would an empty one, which is why
      // the caller checks for null separately.
      if (!colours.contains(to.pixel(x, y))) return false;
    }
  }
  return true;
}

TEST(HowToPlayWindowTest, ShowsTwoPicturesOfTheTablePixelForPixel) {
  HowToPlayWindow window;
  const QTextDocument& document = *window.Text()->document();
  // In the same order as the picture names in the loop below, which steps through this array with
  // its own counter.
  const QImage shots[] = {QImage(":/help/table-deal.png"), QImage(":/help/table-bonus.png")};
  int shot = 0;
  for (const QString& name : {kDealPicture, kBonusPicture}) {
    EXPECT_TRUE(document.toHtml().contains(name)) << name.toStdString();
    // Asks the document for the image under the name its HTML uses; a resource that holds no image
    // comes back as a null QImage.
    const QImage picture =
        document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_EQ(picture.width(), 600) << name.toStdString();
    // Mostly the table's green, so the picture is the table and not an empty frame.
    const QColor middle = picture.pixelColor(picture.width() / 2, 4);
    EXPECT_EQ(middle, QColor(0, 128, 0)) << name.toStdString();
    EXPECT_TRUE(PixelForPixel(picture, shots[shot++])) << name.toStdString();
  }
}

TEST(HowToPlayWindowTest, CloseHidesTheWindow) {
  HowToPlayWindow window;
  window.show();
  // Without this the last check would also pass for a window that had never been shown.
  ASSERT_TRUE(window.isVisible());
  QTest::mouseClick(window.findChild<QPushButton*>("HowToPlayClose"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace tabrill
