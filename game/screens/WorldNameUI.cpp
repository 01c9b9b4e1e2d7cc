// The world title.
#include "game/screens/WorldNameUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/ui/Label.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"

namespace Modules::QX::Screens {

// Writes the current world's name and its completion count into two labels, and puts itself on the
// screen's entity as WorldNameView so that others can ask for a refresh. Nothing refreshes by
// itself here: UpdateView reads the progress and the config anew on each call.
void WorldNameUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<WorldNameView>().GetOrAdd(screen).View = this;
}

void WorldNameUI::UpdateView() {
  const auto world = static_cast<Data::WorldType>(PlayerLevel::ProgressionInfo::CurrentWorld);
  const Data::GameConfig* config = _gameConfig.Get();
  std::string name;
  // The name is replaced only when the label, the config and an entry for this world are all
  // there; otherwise the old text stays.
  if (Engine::UI::Label* label = _worldName.Get(); label != nullptr && config != nullptr &&
                                                   config->WorldsNames.TryGetValue(world, name)) {
    label->SetText(name);
  }
  const int completed = Data::PlayerDataSerializer::GetWorldCompletedCount(world);
  if (Engine::UI::Label* mark = _completedMark.Get()) {
    // The mark is hidden for a world never completed, yet its text is still written, so it is
    // right when next shown.
    if (Engine::GameObject* object = mark->GetGameObject()) object->SetActive(completed > 0);
    mark->SetText(fmt::format("{}{}", _completedMarkPrefix, completed));
  }
}

void WorldNameUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_worldName", _worldName, Engine::Optional);
  visitor.Field("_gameConfig", _gameConfig, Engine::Optional);
  visitor.Field("_completedMark", _completedMark, Engine::Optional);
  visitor.Field("_completedMarkPrefix", _completedMarkPrefix, Engine::Optional);
}

}  // namespace Modules::QX::Screens
