// The card draw.
#include "game/progression/ChooseBonusUIDecider.h"

#include <algorithm>

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/utils/CollectionExtensions.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/UpgradeCategoriesConfig.h"
#include "game/progression/Components.h"
#include "game/screens/ChooseBonusUI.h"

namespace Modules::QX::Progression {

using Data::PlayerUpgradeType;
namespace Collections = Utils::CollectionExtensions;

namespace {

// Cards the way every draw offers them: more than level 2 is maxed out through cards.
constexpr int MaxDrawnLevel = 2;

// Fills a requested upgrade choice with three cards. Run uses up the request tag and ShowUpgrades
// passes the drawn cards to the view's buttons. Draw chooses between the fixed offer, CategoryDraw
// and RandomDraw. CategoryDraw collects exclusions in _removeFromPool, and CategoryPick gathers
// candidates in _toChoose and filters them against it; both vectors are scratch space for a single
// draw. StoredLevel reads through _bonuses, so Draw has to set that pointer before levels are
// tested.
bool Contains(const std::vector<PlayerUpgradeType>& list, PlayerUpgradeType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

void ChooseBonusUIDecider::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonusesAtLevel);
  injector.Fill(_categories);
  injector.Fill(_gameConfig);
  injector.Fill(_heroesConfig);
}

void ChooseBonusUIDecider::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _requests = &_world->Filter<Screens::ChooseBonusUIView, Screens::ChooseBonusTag>().End();
  _experience = &_world->Filter<PlayerExperience>().End();
  _history = &_world->Filter<BonusHistory>().End();
  // Sized up front to spare most draws a reallocation; these are not limits, and the lists may
  // grow past them.
  _toChoose.reserve(Data::PlayerUpgradeTypeCount * 2);
  _removeFromPool.reserve(Data::PlayerUpgradeTypeCount);
}

void ChooseBonusUIDecider::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& views = _world->GetPool<Screens::ChooseBonusUIView>();
  auto& tags = _world->GetPool<Screens::ChooseBonusTag>();
  for (const Engine::Ecs::Entity entity : *_requests) {
    if (Screens::ChooseBonusUI* view = views.Get(entity).View) ShowUpgrades(*view);
    // Removed even when the view is null, so a request is handled once and not retried in each
    // run.
    tags.Del(entity);
  }
}

void ChooseBonusUIDecider::ShowUpgrades(Screens::ChooseBonusUI& view) {
  PlayerUpgradeType cards[3]{};
  Draw(cards);
  const auto& buttons = view.Buttons();
  // Cards and buttons pair up by index. With fewer than three buttons the later cards are not
  // shown, and an empty button slot loses its card rather than passing it on.
  for (std::size_t i = 0; i < 3 && i < buttons.size(); ++i) {
    if (Screens::BonusButtonUI* card = buttons[i].Get()) view.SetupButton(*card, cards[i], StoredLevel(cards[i]));
  }
}

void ChooseBonusUIDecider::Draw(PlayerUpgradeType (&cards)[3]) {
  // Must precede the level tests below: with a null pointer StoredLevel returns 0 and maxed-out
  // upgrades would pass as drawable.
  _bonuses = &Data::PlayerDataSerializer::GetBonuses();
  const int level = CurrentLevel();
  // Without a game config the offers of world 1 are used.
  const int world = _gameConfig != nullptr ? _gameConfig->GetWorldNumber() : 1;
  const Data::BonusesAtLevel* entry = _bonusesAtLevel != nullptr ? _bonusesAtLevel->GetConfig(world, level) : nullptr;
  if (entry == nullptr) {
    RandomDraw(cards);
  } else if (entry->Type == Data::BonusType::Categories) {
    CategoryDraw(*entry, level, cards);
  } else if (entry->Type == Data::BonusType::Classic && StoredLevel(entry->First) <= MaxDrawnLevel &&
             StoredLevel(entry->Second) <= MaxDrawnLevel && StoredLevel(entry->Third) <= MaxDrawnLevel) {
    cards[0] = entry->First;
    cards[1] = entry->Second;
    cards[2] = entry->Third;
  } else {
    // A classic offer is all or nothing: one maxed-out upgrade gives a full random draw.
    RandomDraw(cards);
  }
}

// Builds the exclusions in full before the first pick, then picks category by category, so an
// earlier category has first claim on an upgrade that several of them share.
void ChooseBonusUIDecider::CategoryDraw(const Data::BonusesAtLevel& entry, int level, PlayerUpgradeType (&cards)[3]) {
  // Replaces the list, which drops the exclusions left over from the previous draw.
  _removeFromPool.assign(entry.Banned.begin(), entry.Banned.end());
  if (_heroesConfig != nullptr) {
    const auto& locked = _heroesConfig->GetBannedRankTalentsUpgrades();
    _removeFromPool.insert(_removeFromPool.end(), locked.begin(), locked.end());
  }
  auto& histories = _world->GetPool<BonusHistory>();
  // Counts how many player levels back picks are kept out. At level 5 an interval of 2 covers keys
  // 4 and 3; at level 1 an interval of 3 covers key 0 only; an interval of 0 covers none.
  const int interval = _categories != nullptr ? _categories->CategoryRepeatInterval : 0;
  for (const Engine::Ecs::Entity entity : *_history) {
    const auto& history = histories.Get(entity).History;
    // Picks before the first level-up (key -1) are never kept out here.
    for (int key = level - 1; key >= std::max(0, level - interval); --key) {
      const auto found = history.find(key);
      if (found != history.end()) _removeFromPool.insert(_removeFromPool.end(), found->second.begin(), found->second.end());
    }
  }
  const Data::UpgradeCategories categories[3]{entry.FirstCategory, entry.SecondCategory, entry.ThirdCategory};
  for (int i = 0; i < 3; ++i) {
    cards[i] = CategoryPick(categories[i], entry);
    // Keeps the next categories from offering the same upgrade again.
    _removeFromPool.push_back(cards[i]);
  }
}

// Gathers the candidates, reduces them to one entry per upgrade, filters them and picks one at
// random. Duplicates go first so that an upgrade found in several sources does not gain extra
// chances.
PlayerUpgradeType ChooseBonusUIDecider::CategoryPick(Data::UpgradeCategories category,
                                                     const Data::BonusesAtLevel& entry) {
  _toChoose.clear();
  const auto append = [this](Data::UpgradeCategories c) {
    if (_categories == nullptr) return;
    // A category without an entry in the config adds no candidates.
    const auto found = _categories->Categories.find(c);
    if (found != _categories->Categories.end()) {
      _toChoose.insert(_toChoose.end(), found->second.UpgradeType.begin(), found->second.UpgradeType.end());
    }
  };
  append(category);
  if (category == Data::UpgradeCategories::Random) {
    // Its own list, everything picked earlier in the game scene, and the offer's first two
    // categories.
    auto& histories = _world->GetPool<BonusHistory>();
    for (const Engine::Ecs::Entity entity : *_history) {
      for (const auto& [key, picks] : histories.Get(entity).History) _toChoose.insert(_toChoose.end(), picks.begin(), picks.end());
    }
    append(entry.FirstCategory);
    append(entry.SecondCategory);
  }
  // Duplicates out, keeping the first of each, then whatever may not be offered.
  std::vector<PlayerUpgradeType>::iterator end = _toChoose.begin();
  // Compacts in place: the range before end holds the distinct entries so far, and find returning
  // end means the value is new. From A, B, A, C the third entry is skipped and C moves to index 2,
  // leaving A, B, C and one leftover slot to erase.
  for (auto it = _toChoose.begin(); it != _toChoose.end(); ++it) {
    if (std::find(_toChoose.begin(), end, *it) == end) *end++ = *it;
  }
  _toChoose.erase(end, _toChoose.end());
  // Filters the history's picks too, so a recent pick added for the Random category is taken out
  // again here. An upgrade at level 2 still passes, one at level 3 does not.
  std::erase_if(_toChoose, [this](PlayerUpgradeType type) {
    return StoredLevel(type) > MaxDrawnLevel || Contains(_removeFromPool, type);
  });
  // This fallback does not consult the exclusions, so two categories that both run dry each give
  // Money.
  if (_toChoose.empty()) return PlayerUpgradeType::Money;
  return Collections::GetRandomElement(_toChoose);
}

// Takes the first three drawable types of a shuffled array. Only the level limit applies here; the
// exclusions of the category draw are not consulted.
void ChooseBonusUIDecider::RandomDraw(PlayerUpgradeType (&cards)[3]) const {
  // A reference to the serializer's shared array, so the shuffle changes its order for other
  // readers too.
  auto& types = Data::PlayerDataSerializer::PlayerUpgradeAsArray;
  Collections::InPlaceShuffleArray(types, -1);
  std::size_t skip = 0;
  // j counts the cards and skip the maxed-out types passed so far, so j + skip never goes back to
  // a type already used. If only index 1 is maxed out, the cards come from indices 0, 2 and 3.
  for (std::size_t j = 0; j < 3; ++j) {
    // Stays in place when the array runs out of drawable types.
    cards[j] = PlayerUpgradeType::Heal;
    while (j + skip < types.size() && StoredLevel(types[j + skip]) > MaxDrawnLevel) ++skip;
    if (j + skip < types.size()) cards[j] = types[j + skip];
  }
}

// A type beyond the stored list, or a missing list, counts as level 0 and so remains drawable.
int ChooseBonusUIDecider::StoredLevel(PlayerUpgradeType type) const {
  const auto index = static_cast<std::size_t>(type);
  return _bonuses != nullptr && index < _bonuses->size() ? (*_bonuses)[index] : 0;
}

// Gives 0 when there is no experience entity; with several, the last one visited decides.
int ChooseBonusUIDecider::CurrentLevel() const {
  auto& experiences = _world->GetPool<PlayerExperience>();
  int level = 0;
  for (const Engine::Ecs::Entity entity : *_experience) level = experiences.Get(entity).CurrentLevel;
  return level;
}

}  // namespace Modules::QX::Progression
