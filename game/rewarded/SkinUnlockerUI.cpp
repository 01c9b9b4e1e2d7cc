// The skin unlocker's display.
#include "game/rewarded/SkinUnlockerUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Scheduler.h"
#include "framework/container/SceneContainer.h"
#include "framework/utils/CollectionExtensions.h"
#include "game/data/AdsConfig.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Rewarded {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Shows which skin is being won and how far along it is, from an index and a progress kept in
// PlayerPrefs. Init loads both, picks the skin from the config's list and draws it. UpdateProgress
// stores added progress and animates the fill, while SetupNewSkin stores the next index with zero
// progress. SetupNewSkin does not change the skin on display; that happens at the next Init.
void SkinUnlockerUI::Init(const Data::AdsConfig& config) {
  if (_playerUpgrades == nullptr) {
    if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) scene->SafeGetComponent(_playerUpgrades);
  }
  const auto& skins = config.RewardedConfig.SkinToUnlock;
  _skinIndex = PlayerPrefs::GetInt(IndexKey, 0);
  // The hero's own skin is stepped over: with index 1 stored and the hero wearing skin 1, the
  // index becomes 2. The new index stays in memory, as Init stores nothing.
  if (!skins.empty() && CurrentHeroSkin() == Utils::CollectionExtensions::SafeGetAt(skins, _skinIndex)) ++_skinIndex;
  // Catches a step past the end, an index stored when the list was longer, and an empty list.
  if (_skinIndex >= static_cast<int>(skins.size())) _skinIndex = 0;
  _currentSkin = Utils::CollectionExtensions::SafeGetAt(skins, _skinIndex);
  _currentProgress = PlayerPrefs::GetFloat(ProgressKey, 0.0f);
  // A damaged store's NaN would make the percentage an undefined integer conversion.
  if (std::isnan(_currentProgress)) _currentProgress = 0.0f;
  UpdateSkin();
}

void SkinUnlockerUI::UpdateSkin() {
  // Every picture is hidden first, so a skin without an entry leaves none on screen, though the
  // percentage is still written.
  for (auto& [skin, elements] : _skin) {
    if (Engine::GameObject* root = elements.Root.Get()) root->SetActive(false);
  }
  const auto found = _skin.find(_currentSkin);
  if (found != _skin.end()) {
    if (Engine::GameObject* root = found->second.Root.Get()) root->SetActive(true);
    if (Engine::UI::Image* fill = found->second.Fill.Get()) fill->SetFillAmount(_currentProgress);
  }
  UpdateProgressText();
}

void SkinUnlockerUI::UpdateProgressText() {
  Engine::UI::Label* label = _progress.Get();
  if (label == nullptr) return;
  // Progress may be stored above 1, so the text is clamped: 0.456 reads 46% and 1.2 reads 100%.
  const float percent = std::nearbyint(std::clamp(_currentProgress * 100.0f, 0.0f, 100.0f));
  label->SetText("{0}%", static_cast<int>(percent));
  Engine::Transform& transform = label->GetGameObject()->GetTransform();
  // Without this reset a new punch could start from the scale an unfinished one had left.
  transform.SetLocalScale(glm::vec3(1.0f));
  const Engine::Ref<Engine::UI::Label> alive(label);
  Engine::Tween::Default()
      .Punch([&transform] { return transform.GetLocalScale(); },
             [&transform](glm::vec3 scale) { transform.SetLocalScale(scale); }, glm::vec3(0.5f), 0.2f, 10, 1.0f)
      .SetLink([alive] { return alive.Get() != nullptr; });
}

bool SkinUnlockerUI::UpdateProgress(float add) {
  _currentProgress += add;
  // Stored before the animation starts, so leaving the screen midway loses no progress.
  PlayerPrefs::SetFloat(ProgressKey, _currentProgress);
  PlayerPrefs::Save();
  const auto found = _skin.find(_currentSkin);
  Engine::UI::Image* fill = found != _skin.end() ? found->second.Fill.Get() : nullptr;
  if (fill != nullptr) {
    const Engine::Ref<SkinUnlockerUI> alive(this);
    Engine::Tween::Default()
        .To([fill] { return fill->GetFillAmount(); }, [fill](float amount) { fill->SetFillAmount(amount); },
            _currentProgress, 1.0f)
        .OnComplete([alive] {
          // With a picture to fill, the percentage changes only once the fill has arrived; without
          // one it changes at once.
          if (SkinUnlockerUI* widget = alive.Get()) widget->UpdateProgressText();
        })
        .SetLink([alive] { return alive.Get() != nullptr; });
  } else {
    UpdateProgressText();
  }
  // Tells the caller at once, without waiting for the fill: 0.8 plus 0.3 gives 1.1 and true.
  return _currentProgress >= 1.0f;
}

void SkinUnlockerUI::SetupNewSkin(const Data::AdsConfig& config) {
  const auto& skins = config.RewardedConfig.SkinToUnlock;
  ++_skinIndex;
  if (!skins.empty() && CurrentHeroSkin() == Utils::CollectionExtensions::SafeGetAt(skins, _skinIndex)) ++_skinIndex;
  if (_skinIndex >= static_cast<int>(skins.size())) {
    // Past the end the list starts over, again stepping over the hero's skin. With three skins,
    // the hero in the first and the index at 2, it goes to 3 and then wraps to 1.
    _skinIndex = !skins.empty() && CurrentHeroSkin() == skins.front() ? 1 : 0;
  }
  _currentProgress = 0.0f;
  PlayerPrefs::SetFloat(ProgressKey, _currentProgress);
  PlayerPrefs::SetInt(IndexKey, _skinIndex);
  PlayerPrefs::Save();
}

bool SkinUnlockerUI::IsPlayerSkinEqualSkinIndex(const Data::AdsConfig& config) const {
  return CurrentHeroSkin() == Utils::CollectionExtensions::SafeGetAt(config.RewardedConfig.SkinToUnlock, _skinIndex);
}

Data::PlayerSkinType SkinUnlockerUI::CurrentHeroSkin() const {
  // Archer stands in while no upgrades object has been found.
  return _playerUpgrades != nullptr ? _playerUpgrades->CurrentSkin : Data::PlayerSkinType::Archer;
}

void SkinUnlockerUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_progress", _progress, Engine::Optional);
  visitor.Field("_skin", _skin, Engine::Optional);
}

}  // namespace Modules::QX::Rewarded
