// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "bonus_dialog.h"
#include "fakes.h"
#include "quick_loaders.h"
#include "table_window.h"
#include "twips.h"

namespace tabrill::testing {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_connection_t* QtConnection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Runs the event loop until `done` holds or two seconds have passed.
bool Within(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QTest::qWait(20);
  return done();
}

// The test plays the window manager: it reports the frame's margins in the window's
// _NET_FRAME_EXTENTS property after the window has its size, as openbox does after a maximize.
TEST(FrameMargins, MarginsReportedAfterTheResizeLayTheTableOutAgain) {
  xcb_connection_t* connection = QtConnection();
  ASSERT_NE(connection, nullptr) << "not on X11";
  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  TableWindow table(state, boxes, random);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  QTest::qWait(200);
  auto* label = table.findChild<QLabel*>("Label1");
  auto* deal = table.findChild<QPushButton*>("Deal");
  const int label_top = label->y();
  const int deal_top = deal->y();
  const QSize client = table.size();

  // left, right, top, bottom
  const std::array<std::uint32_t, 4> extents = {1, 1, 20, 5};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(table.winId()),
                      Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4,
                      extents.data());
  xcb_flush(connection);

  // The outer height grew by 25 pixels, so the money row, placed from it, moves down by 25.
  EXPECT_TRUE(Within([&] { return label->y() == label_top + 25; }))
      << "the money row stayed at " << label->y() << ", was " << label_top;
  EXPECT_GT(deal->y(), deal_top);
  EXPECT_EQ(table.size(), client);

  // A later activation at the same size moves nothing.
  const int deal_now = deal->y();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&table, &activate);
  EXPECT_EQ(label->y(), label_top + 25);
  EXPECT_EQ(deal->y(), deal_now);

  // The bonus offer takes its top from half the outer height as now reported.
  BonusDialog bonus(table, state);
  bonus.Load();
  EXPECT_FLOAT_EQ(bonus.TopTwips(), PixelsToTwips(client.height() + 25) / 2.0f);
}

// What the window manager is told of a View window: that it belongs to the table (it is
// transient for it), so that it stays in front of the table when the table is clicked.
TEST(ViewWindowsOnX11, EachIsTransientForTheTable) {
  xcb_connection_t* connection = QtConnection();
  ASSERT_NE(connection, nullptr) << "not on X11";
  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  TableWindow table(state, boxes, random);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  UseQuickLoaders(table.Session());
  for (const ViewWindowNames& names : kViewWindows) {
    SCOPED_TRACE(names.command);
    table.findChild<QAction*>(names.command)->trigger();
    QWidget* window = table.Views().Made(names.window);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->parentWidget(), &table);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()),
                                         XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(xcb_get_property_value_length(reply.get()), 4);
    EXPECT_EQ(*static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get())),
              static_cast<xcb_window_t>(table.winId()));
    window->close();
  }
}

// Tells Qt, before it connects, that a window manager reports frame margins, as openbox does.
bool AnnounceFrameExtents() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return false;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen->root,
                      Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1, &extents);
  const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> round_trip(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
  xcb_disconnect(connection);
  return true;
}

}  // namespace
}  // namespace tabrill::testing

// Runs on a real X server with no window manager (see on_xvfb).
int main(int argc, char* argv[]) {
  if (!tabrill::testing::AnnounceFrameExtents()) return 77;
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
