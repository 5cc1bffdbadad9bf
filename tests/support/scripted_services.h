// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakes.h"
#include "recording_listener.h"
#include "run_time_services.h"

namespace tabrill::testing {

// The run-time services of a rule step, scripted, with a listener that writes the steps down.
struct ScriptedServices {
  ScriptedServices() { services.listeners.Add(listener); }
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;

  ScriptedBoxes boxes;
  ScriptedRandom random;
  FakeTable table;
  RunTimeServices services{boxes, random, table};
  RecordingListener listener;
};

}  // namespace tabrill::testing
