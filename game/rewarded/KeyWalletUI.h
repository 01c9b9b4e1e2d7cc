// The chest keys the player holds, one icon per key (at most three).
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Rewarded {

class KeyWalletUI final : public Engine::CloneComponent<KeyWalletUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Shows an icon per key held; with `createTag` the showing may also take a new key.
  void OnShowScreen(bool createTag);
  void RemoveKey();
  void ShowNewKey();

  std::vector<Engine::Ref<Engine::GameObject>> Keys;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::GameObject* KeyAt(int index) const;
  bool FirstKeyHidden() const;

  bool _hideWalletIfEmpty = false;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Entity _entity = Engine::Ecs::NullEntity;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::KeyWalletUI, "Modules.QX.Rewarded.KeyWalletUI");
