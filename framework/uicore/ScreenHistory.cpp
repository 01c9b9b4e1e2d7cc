// The record of shown screens.
#include "framework/uicore/ScreenHistory.h"

namespace Modules::UICore::ScreenHistory {

namespace {
std::vector<ShownScreen>& List() {
  static std::vector<ShownScreen> shown;
  return shown;
}
}  // namespace

void Record(int layer, int id) { List().push_back({layer, id}); }

const std::vector<ShownScreen>& Shown() { return List(); }

void Clear() { List().clear(); }

}  // namespace Modules::UICore::ScreenHistory
