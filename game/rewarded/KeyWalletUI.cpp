// The key icons.
#include "game/rewarded/KeyWalletUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/rewarded/Components.h"

namespace Modules::QX::Rewarded {

// Keeps a row of icons in step with the saved key count, which is read afresh on each call and
// never stored here. Init registers the view and hides the icons, OnShowScreen redraws the row,
// and RemoveKey and ShowNewKey touch only the last held key. So RemoveKey must run before the
// count drops and ShowNewKey after it has risen.
void KeyWalletUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  _entity = screen;
  world.GetPool<KeyWalletUIView>().GetOrAdd(screen).View = this;
  for (const auto& key : Keys) {
    if (Engine::GameObject* icon = key.Get()) icon->SetActive(false);
  }
}

void KeyWalletUI::OnShowScreen(bool createTag) {
  if (createTag && _world != nullptr) _world->GetPool<KeyWalletUIShownTag>().GetOrAdd(_entity);
  const int keys = Data::PlayerDataSerializer::GetKeys();
  // With 2 keys, icons 0 and 1 show and later ones hide; a count above the icon number shows them
  // all.
  for (std::size_t i = 0; i < Keys.size(); ++i) {
    if (Engine::GameObject* icon = Keys[i].Get()) icon->SetActive(static_cast<int>(i) < keys);
  }
  // Must follow the loop, because the test reads the state just given to the first icon.
  if (_hideWalletIfEmpty && FirstKeyHidden()) GetGameObject()->SetActive(false);
}

void KeyWalletUI::RemoveKey() {
  if (Engine::GameObject* icon = KeyAt(Data::PlayerDataSerializer::GetKeys() - 1)) icon->SetActive(false);
}

void KeyWalletUI::ShowNewKey() {
  if (_hideWalletIfEmpty && FirstKeyHidden()) GetGameObject()->SetActive(true);
  Engine::GameObject* icon = KeyAt(Data::PlayerDataSerializer::GetKeys() - 1);
  if (icon == nullptr) return;
  icon->SetActive(true);
  Engine::Transform& transform = icon->GetTransform();
  // The tween's callbacks hold a plain reference to the transform, so the link ends it once the
  // icon is gone.
  const Engine::Ref<Engine::GameObject> alive(icon);
  Engine::Tween::Default()
      .Shake([&transform] { return transform.GetLocalScale(); },
             [&transform](glm::vec3 scale) { transform.SetLocalScale(scale); }, 1.0f, 1.25f, 10, 90.0f, true)
      .SetLink([alive] { return alive.Get() != nullptr; });
}

Engine::GameObject* KeyWalletUI::KeyAt(int index) const {
  // Clamping maps a count of 0 to the first icon and a surplus to the last.
  if (Keys.empty()) return nullptr;
  return Keys[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(Keys.size()) - 1))].Get();
}

bool KeyWalletUI::FirstKeyHidden() const {
  const Engine::GameObject* first = Keys.empty() ? nullptr : Keys.front().Get();
  return first == nullptr || !first->IsActiveSelf();
}

void KeyWalletUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("Keys", Keys, Engine::Optional);
  visitor.Field("_hideWalletIfEmpty", _hideWalletIfEmpty, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded
