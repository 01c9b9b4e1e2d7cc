// The debug screen's actions.
#include "game/screens/debug/DebugScreen.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/container/AppContainer.h"
#include "framework/container/SceneContainer.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/StateFactory.h"
#include "framework/vibro/VibroSettings.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"
#include "game/hero/Components.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Debug {

using Data::PlayerDataSerializer;
using PlayerLevel::ProgressionInfo;

// Turns typed numbers and button presses into changes of the saved progress, coins, skin, rank and
// talents. The static pair asks for the screen's layer or hides it, while the other actions work
// on the world and services that Init stored, so Init has to run first. A typical action reads its
// field through ReadNumber, writes the value, then tells the game by putting a signal or a new
// state into the world. With no live world the stored change still happens and only the signal is
// dropped.
void DebugScreen::OpenScreen(Engine::Ecs::World& world) {
  if (!Engine::Ecs::World::Exists(&world) || !world.IsAlive()) return;
  UICore::RequestScreen(world, static_cast<int>(Screens::Layers::DebugLayer), Screens::DebugScreenID);
}

void DebugScreen::CloseScreen(Engine::Ecs::World& world) {
  if (!Engine::Ecs::World::Exists(&world) || !world.IsAlive()) return;
  Screens::HideLayer(world, Screens::Layers::DebugLayer);
}

// from_chars skips no spaces and takes no plus sign, and the whole text must be used up: "12" and
// "-5" are numbers, while "", " 12", "+5" and "12a" give nothing. A value too large for int is
// reported as an error and gives nothing too.
std::optional<int> DebugScreen::ReadNumber(const Engine::UI::InputField* field) {
  if (field == nullptr) return std::nullopt;
  const std::string& text = field->GetText();
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || last != end) return std::nullopt;
  return value;
}

void DebugScreen::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  _world = &world;
  if (Container::AppContainer* app = Container::AppContainer::Instance()) app->SafeGetComponent(_walletsFacade);
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) scene->SafeGetComponent(_playerUpgrades);
}

// The stored pointer can outlast its world, so Exists is asked about the address before IsAlive is
// called on the object. Callers must handle null.
Engine::Ecs::World* DebugScreen::LiveWorld() const {
  return _world != nullptr && Engine::Ecs::World::Exists(_world) && _world->IsAlive() ? _world : nullptr;
}

void DebugScreen::CloseScreen() {
  if (Engine::Ecs::World* world = LiveWorld()) CloseScreen(*world);
}

void DebugScreen::RestartRound() const {
  if (Engine::Ecs::World* world = LiveWorld()) States::StateFactory::CreateState<States::RestartRoundState>(*world);
}

void DebugScreen::MarkRankUpdate() const {
  if (Engine::Ecs::World* world = LiveWorld()) world->GetPool<CheatUIRankUpdateTag>().Add(world->NewEntity());
}

void DebugScreen::ChangeLevel() {
  const std::optional<int> typed = ReadNumber(_level.Get());
  if (!typed || *typed < 1) return;
  // Kept inside the current world: the index of a level past the world's last would name
  // another world's level.
  const int perWorld = std::max(ProgressionInfo::NextWorldEachLevel, 1);
  // Typed levels count from 1 and stored ones from 0. With 10 levels per world, typing 4 in world
  // 3 gives 3 + 10 * 2 = 23, and typing 15 is cut to 10, giving 29.
  const std::int64_t level = std::min(*typed, perWorld) - 1;
  // The sum is made in 64 bits because a large world number times the levels per world could
  // overflow int; the result is capped before it is narrowed.
  const std::int64_t index = level + std::int64_t{perWorld} * (std::max(ProgressionInfo::CurrentWorld, 1) - 1);
  ProgressionInfo::UpdateCurrentLevel(static_cast<int>(std::min<std::int64_t>(index, INT32_MAX)));
  ProgressionInfo::Save();
  RestartRound();
}

void DebugScreen::ChangeWorld() {
  const std::optional<int> typed = ReadNumber(_worldNumber.Get());
  if (!typed || *typed <= 0) return;
  ProgressionInfo::UpdateWorld(*typed);  // clamped to the known worlds
  // The wave goes back to 1 along with the world, and both are saved before the round restarts.
  ProgressionInfo::UpdateWave(1);
  ProgressionInfo::Save();
  RestartRound();
}

void DebugScreen::GiveMoney() {
  const std::optional<int> typed = ReadNumber(_money.Get());
  if (!typed || _walletsFacade == nullptr) return;
  // Replaces the coins with the typed number; it does not add to them.
  _walletsFacade->Player().SetAmount(*typed);
}

void DebugScreen::ChangeSkin(int skinId) {
  // The negative test comes first because a negative id cast to size_t would turn into a huge
  // number.
  if (skinId < 0 || static_cast<std::size_t>(skinId) >= Data::PlayerSkinTypeCount) return;
  PlayerDataSerializer::SaveSkin(static_cast<Data::PlayerSkinType>(skinId), _playerUpgrades);
  // The saved skin alone changes nothing in the running world; this signal announces it there.
  if (Engine::Ecs::World* world = LiveWorld()) world->GetPool<Hero::UpdatePlayerSkinSignal>().Add(world->NewEntity());
}

void DebugScreen::ChangeRank() {
  if (const std::optional<int> rank = ReadNumber(_rank.Get())) UnlockRank(*rank);
}

// RankExps starts at rank 2, since rank 1 needs no experience: rank 2 reads entry 0 and rank 5
// reads entry 3. With three entries only ranks 2 to 4 can be set, and any other rank is ignored.
// If the entry is 200, the stored experience becomes 200 + 50 = 250.
void DebugScreen::UnlockRank(int rank) {
  const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get();
  if (heroes == nullptr || rank < 2) return;
  const auto index = static_cast<std::size_t>(rank - 2);
  if (index >= heroes->RankExps.size()) return;
  MarkRankUpdate();
  PlayerDataSerializer::SavePlayerRankExp(heroes->RankExps[index] + RankExpMargin);
}

void DebugScreen::UnlockTalents() {
  if (const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get()) {
    // The store keeps only the index of the last bought talent, so saving the final index counts
    // the whole list as bought. An empty list saves -1.
    PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(static_cast<int>(heroes->Talents.Upgrades.size()) - 1);
  }
  MarkRankUpdate();
}

void DebugScreen::UnlockRankTalents() {
  if (const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get()) {
    PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(static_cast<int>(heroes->RankTalents.Upgrades.size()) - 1);
  }
  MarkRankUpdate();
}

void DebugScreen::UnlockAllTalents() {
  // AllRanks is 50, which reads entry 48 of RankExps; a shorter table leaves the rank as it was,
  // and the talents are still unlocked.
  UnlockRank(AllRanks);
  UnlockTalents();
  UnlockRankTalents();
}

void DebugScreen::UnlockTalentsToRank() {
  const std::optional<int> rank = ReadNumber(_unlockTalentsRank.Get());
  const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get();
  if (!rank || heroes == nullptr) return;
  UnlockRank(*rank);
  // Gives the highest index whose required rank is within the typed one. It scans the whole list,
  // so the order of ranks does not matter: for required ranks 1, 2, 4 and a typed 3 it gives 1,
  // and -1 when none fits.
  const auto lastWithin = [&](const std::vector<PlayerHeroes::LevelUpgrade>& talents) {
    int last = -1;
    for (std::size_t i = 0; i < talents.size(); ++i) {
      if (talents[i].RankToUpgrade <= *rank) last = static_cast<int>(i);
    }
    return last;
  };
  // When no talent fits, the stored index is kept and not overwritten with -1.
  if (const int last = lastWithin(heroes->Talents.Upgrades); last >= 0) {
    PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(last);
  }
  if (const int last = lastWithin(heroes->RankTalents.Upgrades); last >= 0) {
    PlayerDataSerializer::SavePlayerLastBoughtRankTalentIndex(last);
  }
}

// The order matters: the store is emptied and saved first, then the values held in memory are
// loaded from it, and only then is the player data reset, because that cache's save writes the
// progress as well. Reloading later would put the old progress back into the store.
void DebugScreen::ResetAll() {
  Engine::Prefs::PlayerPrefs::DeleteAll();
  Engine::Prefs::PlayerPrefs::Save();
  ReloadEverythingStored();
  PlayerDataSerializer::Reset();
  // The upgrades object keeps its own copy of the skin, which has to follow the reset before the
  // signal below is raised.
  if (_playerUpgrades != nullptr) _playerUpgrades->CurrentSkin = PlayerDataSerializer::GetSkin();
  Engine::Ecs::World* world = LiveWorld();
  if (world == nullptr) return;
  world->GetPool<Hero::UpdatePlayerSkinSignal>().Add(world->NewEntity());
  // The world gets both a next level state and a start tag, so play begins again from the reset
  // progress.
  States::StateFactory::CreateState<States::NextLevelState>(*world);
  world->GetPool<Flow::NextLevelStartTag>().Add(world->NewEntity());
}

// What memory held from the store would otherwise be written back over the emptied store (the
// cache's save writes the progress too) or live on until the next start.
void DebugScreen::ReloadEverythingStored() {
  ProgressionInfo::Load();
  // Runs after Load, so the waves are set up on the reloaded progress.
  ProgressionInfo::InitWorldWaves(ProgressionInfo::WorldsArrayLength);
  if (_walletsFacade != nullptr) {
    _walletsFacade->Load();
    _walletsFacade->Player().SetAmount(_walletsFacade->Player().Amount());  // the coins shown follow
  }
  if (Container::AppContainer* app = Container::AppContainer::Instance()) {
    Vibro::VibroSettings* vibro = nullptr;
    // Vibration and sound keep their settings in memory too, so each is told to read the emptied
    // store.
    if (app->SafeGetComponent(vibro)) vibro->Load();
  }
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->LoadSetting();
}

void DebugScreen::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_level", _level, Engine::Optional);
  visitor.Field("_worldNumber", _worldNumber, Engine::Optional);
  visitor.Field("_money", _money, Engine::Optional);
  visitor.Field("_rank", _rank, Engine::Optional);
  visitor.Field("_unlockTalentsRank", _unlockTalentsRank, Engine::Optional);
  visitor.Field("_playerHeroesConfig", _playerHeroesConfig, Engine::Optional);
}

}  // namespace Modules::QX::Debug
