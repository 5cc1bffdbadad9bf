// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "how_to_play_text.h"
#include "how_to_play_window.h"

namespace tabrill {
namespace {

// Builds the help window afresh in each test and checks its text, its two pictures and its close
// button. The text is read as plain text from the browser, and the pictures are decoded from the
// resources the document holds. Two helpers do the pixel work: PixelForPixel checks that a picture
// uses no colour its screenshot lacks, and FoundAt searches a drawn page for an exact copy of a
// picture.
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
    // Either separator passes: the two cells of a line may come out of the plain text on separate
    // lines or with a tab between them.
    EXPECT_TRUE(text.contains(QString::fromUtf8(line).replace('\t', '\n')) ||
                text.contains(QString::fromUtf8(line)))
        << line;
  }
}

// Every colour in a picture is one of its screenshot's: the pixels are copied, never blended
// by smooth scaling.
bool PixelForPixel(const QImage& picture, const QImage& shot) {
  // Both images are brought to RGB32 first, so that a difference in format alone does not make
  // equal colours differ. Only membership in the set is tested, not position, so a picture cut
  // from any part of the screenshot passes without its offset being known.
  QSet<QRgb> colours;
  const QImage from = shot.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) colours.insert(from.pixel(x, y));
  }
  const QImage to = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < to.height(); ++y) {
    for (int x = 0; x < to.width(); ++x) {
      if (!colours.contains(to.pixel(x, y))) return false;
    }
  }
  return true;
}

TEST(HowToPlayWindowTest, ShowsTwoPicturesOfTheTablePixelForPixel) {
  HowToPlayWindow window;
  const QTextDocument& document = *window.Text()->document();
  // The index shot moves on once for each name in the loop below, so the screenshots must stand in
  // the same order as the names.
  const QImage shots[] = {QImage(":/help/table-deal.png"), QImage(":/help/table-bonus.png")};
  int shot = 0;
  for (const QString& name : {kDealPicture, kBonusPicture}) {
    EXPECT_TRUE(document.toHtml().contains(name)) << name.toStdString();
    const QImage picture = QImage::fromData(
        document.resource(QTextDocument::ImageResource, QUrl(name)).toByteArray(), "PNG");
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_EQ(picture.width(), 600) << name.toStdString();
    // Mostly the table's green, so the picture is the table and not an empty frame.
    const QColor middle = picture.pixelColor(picture.width() / 2, 4);
    EXPECT_EQ(middle, QColor(0, 128, 0)) << name.toStdString();
    EXPECT_TRUE(PixelForPixel(picture, shots[shot++])) << name.toStdString();
  }
}

// Where the picture lies on the page, every pixel the same; (-1, -1) where it is not found.
QPoint FoundAt(const QImage& page, const QImage& picture) {
  // The middle row is tried first at each place, and the whole picture is compared only where it
  // fits. For a picture 100 high, middle is 50: y starts at 50, where the picture's top would be
  // at 0, and ends 50 short of the page height.
  const int middle = picture.height() / 2;
  // Compares one row and stops at the first pixel that differs. The caller's loop bounds keep x +
  // i and y inside the page.
  const auto matches = [&](int x, int y, int row) {
    for (int i = 0; i < picture.width(); ++i) {
      if (page.pixel(x + i, y) != picture.pixel(i, row)) return false;
    }
    return true;
  };
  for (int y = middle; y + picture.height() - middle <= page.height(); ++y) {
    for (int x = 0; x + picture.width() <= page.width(); ++x) {
      if (!matches(x, y, middle)) continue;
      bool whole = true;
      for (int row = 0; row < picture.height() && whole; ++row) {
        whole = matches(x, y - middle + row, row);
      }
      if (whole) return {x, y - middle};
    }
  }
  return {-1, -1};
}

// The pictures the document keeps are drawn on its page as they were cut.
TEST(HowToPlayWindowTest, DrawsEachPictureOnThePagePixelForPixel) {
  HowToPlayWindow window;
  QTextDocument& document = *window.Text()->document();
  // The width must be set before the page image is made, because the layout decides
  // document.size(). At 660 there is room for pictures 600 wide.
  document.setTextWidth(660);
  QImage page(document.size().toSize(), QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the page is filled before the document is drawn on it.
  page.fill(Qt::black);
  {
    // The inner scope ends the painter before the page's pixels are read.
    QPainter painter(&page);
    document.drawContents(&painter);
  }
  QPoint deal;
  for (const QString& name : {kDealPicture, kBonusPicture}) {
    const QImage picture =
        QImage::fromData(document.resource(QTextDocument::ImageResource, QUrl(name)).toByteArray(),
                         "PNG")
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    const QPoint at = FoundAt(page, picture);
    EXPECT_NE(at, QPoint(-1, -1)) << name.toStdString();
    // The deal picture comes first in the list, so deal is set by the time the bonus picture is
    // compared with it.
    if (name == kDealPicture) {
      deal = at;
    } else {
      EXPECT_GT(at.y(), deal.y()) << "the bonus card comes later";
    }
  }
}

// The window is shown first because one never shown is already invisible, and the last check would
// then pass without the click doing anything.
TEST(HowToPlayWindowTest, CloseHidesTheWindow) {
  HowToPlayWindow window;
  window.show();
  ASSERT_TRUE(window.isVisible());
  QTest::mouseClick(window.findChild<QPushButton*>("HowToPlayClose"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace tabrill
