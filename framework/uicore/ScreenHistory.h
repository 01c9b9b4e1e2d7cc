// The screens that requests showed, {layer, id} in the order shown, re-shows included: what a
// run's summary reports. Process-wide, like the run itself; a new run clears it.
#pragma once

#include <vector>

namespace Modules::UICore::ScreenHistory {

struct ShownScreen {
  int Layer = 0;
  int ID = 0;
  friend bool operator==(const ShownScreen&, const ShownScreen&) = default;
};

void Record(int layer, int id);
const std::vector<ShownScreen>& Shown();
void Clear();

}  // namespace Modules::UICore::ScreenHistory
