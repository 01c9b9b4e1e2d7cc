// The game's one-frame components: the 50 types the root provider removes at the end of every
// frame, in the order it registers them. A component made by a system is therefore seen only by
// the systems after its maker in that frame. Like the root list, it is a table whose rows are
// filled as the components come to exist; a row that is not filled registers nothing.
#pragma once

#include <span>
#include <string_view>

#include "engine/ecs/Fwd.h"

namespace Modules::QX::Flow {

inline constexpr int OneFrameListLength = 50;

struct OneFrameRow {
  int Index;                                  // 1-based registration order
  std::string_view Component;                 // the type's name
  void (*Register)(Engine::Ecs::Systems& endFrame);  // null: the type does not exist yet
};

std::span<const OneFrameRow> OneFrameList();

// Places one removal step per existing type on the end-of-frame group, in table order.
void RegisterOneFrameComponents(Engine::Ecs::Systems& endFrame);

}  // namespace Modules::QX::Flow
