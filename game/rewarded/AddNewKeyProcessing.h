// Single chest keys earned in play: an enemy carrying a key that dies leaves a new key, which a
// key wallet shown for it takes (up to three keys). No enemy carries a key yet.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Rewarded {

class AddNewKeyProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr int MaxKeys = 3;

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _dying = nullptr;   // WithKeyTag, DestroySignal
  Engine::Ecs::Filter* _wallets = nullptr;  // KeyWalletUIView, KeyWalletUIShownTag
  Engine::Ecs::Filter* _newKeys = nullptr;  // NewKeyTag
};

}  // namespace Modules::QX::Rewarded
