#pragma once

#include <QPushButton>

namespace tabrill {

// A push button whose access key (Alt with the underlined letter) presses it at once. Qt's own
// buttons click a tenth of a second later, on a timer that fires even inside a dialog opened
// meanwhile, so a quick Alt+G, Ctrl+O would draw the cards behind the open options.
class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(const QString& caption, QWidget* parent = nullptr)
      : QPushButton(caption, parent) {}

 protected:
  bool event(QEvent* event) override;
};

}  // namespace tabrill
