// One chest of the chest game: a press on a closed chest asks the game to open it with a key;
// once opened it plays its opening and then shows the money it paid.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"


namespace Modules::QX::Rewarded {

class ChestMiniGameUI;

class ChestButton final : public Engine::CloneComponent<ChestButton, Engine::Behaviour>,
                          public Engine::UI::IPointerDownHandler {
 public:
  static constexpr float OpenSeconds = 1.6f;

  struct SkinPictures : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, Engine::Ref<Engine::GameObject>> {};

  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  // Closed again, ready for a key.
  void ResetState();
  // Taken by a key: further presses are ignored until the chest is reset.
  void Take() { _isActive = false; }
  // Plays the opening, then shows `value` and hands it to the game's wallet text.
  void OpenMoney(int value);

  bool IsActive() const { return _isActive; }
  void SetParent(ChestMiniGameUI* parent);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Anim::Animator> _chestAnimator;
  Engine::Ref<Engine::GameObject> _chest;
  Engine::Ref<Engine::GameObject> _money;
  SkinPictures _skin;
  Engine::Ref<Engine::UI::Label> _moneyValue;
  Engine::Ref<ChestMiniGameUI> _parent;
  bool _isActive = true;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::ChestButton, "Modules.QX.Rewarded.ChestButton");
