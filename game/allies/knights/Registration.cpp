// The catapult's and knights' content types.
#include "game/allies/knights/Registration.h"

#include <string>
#include <string_view>

#include "engine/content/Registry.h"
#include "engine/physics/Layers.h"
#include "game/allies/knights/CatapultTemplate.h"
#include "game/allies/knights/KnightTriggerListeners.h"
#include "game/allies/knights/PlayerKnightAnimation.h"
#include "game/allies/knights/PlayerKnightTemplate.h"
#include "game/data/UsefulConst.h"

namespace Modules::QX::PlayerAssistants {

namespace {

constexpr std::string_view KnightTriggerLayerName = "KnightTrigger";

void NameKnightTriggerLayer() {
  if (Engine::Physics::NameToLayer(KnightTriggerLayerName) >= 0) return;
  Engine::Physics::SetLayerName(KnightTriggerLayerIndex, std::string(KnightTriggerLayerName));
  const int enemies = Engine::Physics::NameToLayer(Data::UsefulConst::EnemyLayerName);
  for (int layer = 0; layer < Engine::Physics::LayerCount; ++layer)
    if (layer != enemies) Engine::Physics::IgnoreLayerCollision(KnightTriggerLayerIndex, layer);
}

}  // namespace

void RegisterKnightTypes() {
  using Engine::Content::Registry;
  Registry::RegisterComponent<CatapultTemplate>();
  Registry::RegisterComponent<PlayerKnightAnimation>();
  Registry::RegisterComponent<PlayerKnightTemplate>();
  Registry::RegisterComponent<DieFromSnowballTriggerListener>();
  Registry::RegisterComponent<PlayerKnightAttackInRange>();
  NameKnightTriggerLayer();
}

}  // namespace Modules::QX::PlayerAssistants
