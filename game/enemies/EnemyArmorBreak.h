// Armour that comes off an armoured enemy as it loses health: the axe, the helmet and the shield
// pieces fall away at fixed shares of health left, each threshold once. Shield bearers also
// throw their whole shield when they start to climb. The enemy's looks call it through its hit
// and climb events.
#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/data/EnemyTypes.h"

namespace Engine {
class Rigidbody;
}
namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

class EnemyArmorBreak : public Engine::CloneComponent<EnemyArmorBreak> {
 public:
  static constexpr std::string_view RunWithoutShieldBool = "runWithoutShield";
  static constexpr float FirstThreshold = 0.66f;
  static constexpr float HalfThreshold = 0.5f;
  static constexpr float LastThreshold = 0.33f;

  // `share` is the share of health left.
  void TryBreak(float share);
  void OnStartClimb();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  static constexpr int RunWithoutShieldKey = Engine::Anim::Animator::StringToHash(RunWithoutShieldBool);

  void ThrowShield();
  void RunWithoutShield();
  void LoseHold(Engine::Rigidbody* piece) const;

  Data::EnemyTypes _type = Data::EnemyTypes::Armor1;
  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Engine::Anim::Animator> _animator;
  Engine::Ref<Engine::Rigidbody> _axe;
  Engine::Ref<Engine::Rigidbody> _helmet;
  std::vector<Engine::Ref<Engine::Rigidbody>> _shield;
  Engine::Ref<Engine::Rigidbody> _fullShield;
  bool _is66Break = false;
  bool _is50Break = false;
  bool _is33Break = false;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyArmorBreak, "Modules.QX.Enemies.EnemyArmorBreak");
