// Sliding the lobby's world previews.
#include "game/flow/PreviewChangeProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "game/data/LevelsConfig.h"
#include "game/flow/HeroGreetings.h"
#include "game/flow/WorldComponents.h"
#include "game/screens/StartLevelButtonUI.h"

namespace Modules::QX::Flow {

namespace {

// A world with no entry and an entry whose object is gone both come back as null, so Run slides
// only the pieces it can find and a missing one is simply passed over.
Engine::GameObject* PieceOf(const WorldPiece& pieces, Data::WorldType world) {
  const auto found = pieces.find(world);
  return found != pieces.end() ? found->second.Get() : nullptr;
}

bool IsLive(Engine::Ecs::World* world) {
  // The order matters: the pointer may outlive its world, so Exists looks it up before IsAlive is
  // called on the object itself.
  return world != nullptr && Engine::Ecs::World::Exists(world) && world->IsAlive();
}

// A slide of the piece's local x to `x`, that dies with the piece.
Engine::Tween::TweenHandle SlideLocalX(Engine::GameObject& piece, float x, float duration) {
  Engine::Transform* transform = &piece.GetTransform();
  const Engine::Ref<Engine::GameObject> owner = &piece;
  return Engine::Tween::Default()
      .To([transform] { return transform->GetLocalPosition().x; },
          [transform](float value) {
            glm::vec3 local = transform->GetLocalPosition();
            local.x = value;
            transform->SetLocalPosition(local);
          },
          x, duration)
      .SetTarget(transform)
      .SetLink([owner] { return static_cast<bool>(owner); });
}

}  // namespace

// Both slides accept a null config and then use zero offset and zero duration, which swaps the
// pieces in place.
void PreviewChangeProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_levelsConfig); }

void PreviewChangeProcessing::Init(Engine::Ecs::Systems& systems) {
  // Run works from the world and the two filters cached here, so Init has to come first.
  _world = &systems.GetWorld();
  _signals = &_world->Filter<ChangeWorldSignal>().End();
  _previews = &_world->Filter<LevelsPreview>().End();
}

void PreviewChangeProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& signals = _world->GetPool<ChangeWorldSignal>();
  auto& previews = _world->GetPool<LevelsPreview>();
  for (const Engine::Ecs::Entity signal : *_signals) {
    const float direction = static_cast<float>(static_cast<int>(signals.Get(signal).Direction));
    for (const Engine::Ecs::Entity entity : *_previews) {
      LevelsPreview& preview = previews.Get(entity);
      const Data::WorldType old = preview.ActiveWorld;
      const auto current = static_cast<Data::WorldType>(PlayerLevel::ProgressionInfo::CurrentWorld);
      // Stored before the comparison, so a second signal in the same pass finds old and current
      // equal and starts no second slide; the first signal's direction decides.
      preview.ActiveWorld = current;
      if (old == current) continue;

      SetStartButtonsInteractable(_world, false);
      if (Engine::GameObject* piece = PieceOf(preview.Pieces, old)) SlideOut(*piece, direction);
      if (Engine::GameObject* piece = PieceOf(preview.Pieces, current)) SlideIn(*piece, direction);
    }
  }
}

void PreviewChangeProcessing::SlideOut(Engine::GameObject& piece, float direction) const {
  const float distance = _levelsConfig != nullptr ? _levelsConfig->DistanceOffset : 0.0f;
  const float duration = _levelsConfig != nullptr ? _levelsConfig->AnimationDuration : 0.0f;
  Engine::GameObject* object = &piece;
  SlideLocalX(piece, distance * direction, duration).OnComplete([object] {
    // Hidden first and only then put back to zero, so the return to the centre is not seen.
    object->SetActive(false);
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  });
}

void PreviewChangeProcessing::SlideIn(Engine::GameObject& piece, float direction) const {
  const float distance = _levelsConfig != nullptr ? _levelsConfig->DistanceOffset : 0.0f;
  const float duration = _levelsConfig != nullptr ? _levelsConfig->AnimationDuration : 0.0f;
  piece.SetActive(true);
  glm::vec3 local = piece.GetTransform().GetLocalPosition();
  // With an offset of 10 and direction 1 the old piece leaves towards 10 while this one starts at
  // -10 and slides to 0. Direction 0 starts it at 0 already. Its y and z are kept.
  local.x = distance * -direction;
  piece.GetTransform().SetLocalPosition(local);
  // A plain copy of the pointer, so the completion captures the world and not this system.
  Engine::Ecs::World* world = _world;
  SlideLocalX(piece, 0.0f, duration).OnComplete([world] {
    // The slide ends some time after Run, and the world may have been destroyed by then.
    if (!IsLive(world)) return;
    SetStartButtonsInteractable(world, true);
    HeroGreetings::PlayGameStartLater(*world, GameStartDelay);
  });
}

void PreviewChangeProcessing::SetStartButtonsInteractable(Engine::Ecs::World* world, bool interactable) {
  // Static and checked here because Run and the late completion both call it with nothing but a
  // world pointer.
  if (!IsLive(world)) return;
  auto& buttons = world->GetPool<Screens::StartLevelButtonView>();
  for (const Engine::Ecs::Entity entity : world->Filter<Screens::StartLevelButtonView>().End()) {
    if (Screens::StartLevelButtonUI* button = buttons.Get(entity).View.Get()) {
      button->ChangeButtonInteractableState(interactable);
    }
  }
}

}  // namespace Modules::QX::Flow
