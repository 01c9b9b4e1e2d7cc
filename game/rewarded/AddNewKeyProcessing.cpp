// Earned keys.
#include "game/rewarded/AddNewKeyProcessing.h"

#include <algorithm>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/Components.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/KeyWalletUI.h"

namespace Modules::QX::Rewarded {

// Turns the death of a key carrier into a saved key. Run first makes a NewKeyTag entity, then lets
// the shown wallets take it, and last removes the tag from all new keys, so a key made in this Run
// can be taken only in this Run.
void AddNewKeyProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _dying = &_world->Filter<WithKeyTag, Flow::DestroySignal>().End();
  _wallets = &_world->Filter<KeyWalletUIView, KeyWalletUIShownTag>().End();
  _newKeys = &_world->Filter<NewKeyTag>().End();
}

void AddNewKeyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_dying->GetEntitiesCount() > 0) {
    const Engine::Ecs::Entity key = _world->NewEntity();
    // These two tags stay on the entity after NewKeyTag is taken off at the end of Run.
    _world->GetPool<LevelSpawner::LevelEntityTag>().Add(key);
    _world->GetPool<Flow::RemoveOnNextLevelTag>().Add(key);
    _world->GetPool<NewKeyTag>().Add(key);
  }
  if (_wallets->GetEntitiesCount() > 0) {
    auto& views = _world->GetPool<KeyWalletUIView>();
    auto& shown = _world->GetPool<KeyWalletUIShownTag>();
    // Deleting the shown tag takes the wallet out of the filter, which moves the loop on; without
    // it the loop would never end.
    while (_wallets->GetEntitiesCount() > 0) {
      const Engine::Ecs::Entity entity = _wallets->At(0);
      if (_newKeys->GetEntitiesCount() > 0) {
        // The cap holds the saved count: 2 becomes 3, and 3 stays 3, though the wallet still shows
        // the new key.
        Data::PlayerDataSerializer::SaveKeys(std::min(Data::PlayerDataSerializer::GetKeys() + 1, MaxKeys));
        if (KeyWalletUI* wallet = views.Get(entity).View.Get()) wallet->ShowNewKey();
      }
      shown.Del(entity);
    }
  }
  auto& keys = _world->GetPool<NewKeyTag>();
  while (_newKeys->GetEntitiesCount() > 0) keys.Del(_newKeys->At(0));
}

}  // namespace Modules::QX::Rewarded
