// The ladder's push bar: shown while the ladder stands, at the height of the wall level's top.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

void Ladder::SetActiveProgressBar(bool value, int wallLevel) {
  Engine::GameObject* bar = ProgressBar.Get();
  if (bar == nullptr) return;
  bar->SetActive(value);
  // A ladder without heights (broken content) keeps its bar where the template put it.
  if (BarYOnWallLevel.empty()) return;
  Engine::Transform& transform = bar->GetTransform();
  glm::vec3 position = transform.GetPosition();
  position.y = Data::PlayerUpgradesExtension::GetUpgrade(BarYOnWallLevel, wallLevel);
  transform.SetPosition(position);
}

}  // namespace Modules::QX::Enemies
