// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_session.h"

namespace tabrill {

PlaySession::PlaySession(GameState& state, MessageBoxes& boxes, RandomSource& random,
                         TableControls& table)
    : state_(state),
      services_{boxes, random, table},
      model_(std::make_unique<play::PlayModel>(state)),
      odds_(std::make_unique<OddsLoader>(*model_)),
      shares_(std::make_unique<SharesCounter>(*model_)),
      charts_(std::make_unique<ChartBook>()),
      record_(*model_, state.Money) {
  services_.listeners.Add(*model_);
  services_.listeners.Add(record_);
}

PlaySession::~PlaySession() {
  services_.listeners.Remove(record_);
  // The loaders stop their work before the model they report to goes.
  charts_.reset();
  shares_.reset();
  odds_.reset();
  services_.listeners.Remove(*model_);
}

}  // namespace tabrill
