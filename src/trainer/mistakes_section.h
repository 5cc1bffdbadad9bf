// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "trainer.h"

namespace tabrill::trainer {

// The trainer's part of the Statistics: the mistakes and what they cost, the decisions judged
// and the share played best, from which hand on they are judged, the list of mistakes and of
// looks that did not pay, and "Save Hands…", which writes the run's hands as CSV.
class MistakesSection : public QWidget {
  Q_OBJECT

 public:
  MistakesSection(Trainer& trainer, QWidget* parent);

  // Where Save Hands writes; an empty answer saves nothing. The file dialog unless set.
  using PathChooser = std::function<QString()>;
  void SetPathChooser(PathChooser chooser) { choose_path_ = std::move(chooser); }

  // Writes the hands to `path`; a write that fails says so in a box and changes nothing.
  bool SaveTo(const QString& path);

 private:
  void Refresh();
  void SaveClick();
  QLabel* AddFigure(const char* name, const QString& caption);

  Trainer& trainer_;
  QWidget* figures_;
  QLabel* mistakes_;
  QLabel* judged_;
  QLabel* looks_;
  QLabel* judged_from_;
  QTableWidget* list_;
  QPushButton* save_;
  PathChooser choose_path_;
};

}  // namespace tabrill::trainer
