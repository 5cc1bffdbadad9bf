// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "session_record.h"

namespace tabrill::trainer {

// The trainer's part of the Statistics: the mistakes and what they cost, the decisions judged
// and the share played best, from which hand on they are judged, the list of mistakes and of
// looks that did not pay, and "Save Hands…", which writes the run's hands as CSV. It reads the
// hands as played in the session's record of the run, and watches it.
class MistakesSection : public QWidget, public RecordWatcher {
  Q_OBJECT

 public:
  // `record` must outlive the section.
  MistakesSection(const SessionRecord& record, QWidget* parent);
  ~MistakesSection() override;

  void RecordChanged(const SessionRecord& record) override;

  // Where Save Hands writes; an empty answer saves nothing. The file dialog unless set.
  using PathChooser = std::function<QString()>;
  void SetPathChooser(PathChooser chooser) { choose_path_ = std::move(chooser); }

  // Writes the hands to `path`; a write that fails says so in a box and changes nothing.
  bool SaveTo(const QString& path);

 private:
  void Refresh();
  void SaveClick();
  QLabel* AddFigure(const char* name, const QString& caption);

  const SessionRecord& record_;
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
