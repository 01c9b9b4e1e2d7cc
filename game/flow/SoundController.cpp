// Playing the game's sounds, and the sound setting.
#include "game/flow/SoundController.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/container/SceneContainer.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Flow {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// A request to play goes through the on/off check, takes a source, sets clip and volume and starts
// it; with no source to use it is dropped silently. Awake publishes the instance and loads the
// setting, and both LoadSetting and ToggleSound end in SetSoundEnabled, which updates the flag and
// the store together. The destructor and OnDestroy withdraw the instance only while it is still
// this one, so an older controller going away leaves a newer one registered.
SoundController::~SoundController() {
  if (Instance == this) Instance = nullptr;
}

void SoundController::Awake() {
  Instance = this;
  // Taken before LoadSetting, which overwrites _soundEnabled; taken later, the fallback for an
  // empty store would be the last setting instead of the editor's value.
  _defaultSoundEnabled = _soundEnabled;
  LoadSetting();
}

void SoundController::LoadSetting() {
  // Only 1 counts as on: a stored 2 turns sound off and is written back as 0.
  const int stored = PlayerPrefs::GetInt(SAVE_KEY, _defaultSoundEnabled ? 1 : 0);
  SetSoundEnabled(stored == 1);
}

void SoundController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SoundController::SetSoundEnabled(bool on) {
  _soundEnabled = on;
  PlayerPrefs::SetInt(SAVE_KEY, on ? 1 : 0);
  PlayerPrefs::Save();
}

Engine::Audio::AudioSource* SoundController::PickSource() {
  for (const auto& source : _audioSource) {
    if (source && !source->IsPlaying()) return source.Get();
  }
  if (_audioSource.empty()) return nullptr;
  // Reached when no source is free. The draw covers empty entries of the pool too, so the result
  // can be null, and LoadAndPlay then drops the sound.
  const int index = _random.Range(0, static_cast<int>(_audioSource.size()));
  Engine::Audio::AudioSource* cut = _audioSource[static_cast<std::size_t>(index)].Get();
  if (cut != nullptr) cut->Stop();
  return cut;
}

void SoundController::LoadAndPlay(const Sound& sound) {
  if (!_soundEnabled) return;
  Engine::Audio::AudioSource* source = PickSource();
  if (source == nullptr) return;
  source->SetClip(sound.Clip.Get());
  source->SetVolume(sound.Volume);
  source->Play();
}

void SoundController::LoadAndPlayInLevelBonus(const Sound& sound) {
  if (!_soundEnabled) return;
  Engine::Audio::AudioSource* source = _inLevelAudioSource.Get();
  if (source == nullptr) return;
  // A single source serves both strikes, so a new one cuts the one still playing instead of
  // looking for a free source.
  source->Stop();
  source->SetClip(sound.Clip.Get());
  source->SetVolume(sound.Volume);
  source->Play();
}

// Looked up at each use rather than kept: the run state belongs to the game group, which a
// rebuild of the game's world replaces, and the scene container reads as gone with its scene.
Data::PlayerUpgrades* SoundController::Upgrades() {
  // Stays null when there is no scene container, so callers must test the result.
  Data::PlayerUpgrades* upgrades = nullptr;
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) {
    scene->SafeGetComponent<Data::PlayerUpgrades>(upgrades);
  }
  return upgrades;
}

void SoundController::OnShoot() {
  const Data::PlayerUpgrades* upgrades = Upgrades();
  // Without a run state the hero counts as Archer, which has no case below and so gets the default
  // shot.
  const Data::PlayerSkinType skin = upgrades != nullptr ? upgrades->CurrentSkin : Data::PlayerSkinType::Archer;
  switch (skin) {
    case Data::PlayerSkinType::StormTrooper:
      LoadAndPlay(_blasterShoot);
      return;
    case Data::PlayerSkinType::Magician:
      LoadAndPlay(_magicShoot);
      return;
    case Data::PlayerSkinType::Military:
      LoadAndPlay(_rifleShoot);
      return;
    default:
      LoadAndPlay(_shoot);
      return;
  }
}

void SoundController::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_audioSource", _audioSource, Engine::Optional);
  visitor.Field("_click", _click, Engine::Optional);
  visitor.Field("_hit", _hit, Engine::Optional);
  visitor.Field("_playerHit", _playerHit, Engine::Optional);
  visitor.Field("_activeObject", _activeObject, Engine::Optional);
  visitor.Field("_levelWin", _levelWin, Engine::Optional);
  visitor.Field("_levelFail", _levelFail, Engine::Optional);
  visitor.Field("_onLadderFall", _onLadderFall, Engine::Optional);
  visitor.Field("_ladderPut", _ladderPut, Engine::Optional);
  visitor.Field("_barrelExplode", _barrelExplode, Engine::Optional);
  visitor.Field("_onAirStrike", _onAirStrike, Engine::Optional);
  visitor.Field("_onFreezeStrike", _onFreezeStrike, Engine::Optional);
  visitor.Field("_inLevelAudioSource", _inLevelAudioSource, Engine::Optional);
  visitor.Field("_shoot", _shoot, Engine::Optional);
  visitor.Field("_magicShoot", _magicShoot, Engine::Optional);
  visitor.Field("_blasterShoot", _blasterShoot, Engine::Optional);
  visitor.Field("_rifleShoot", _rifleShoot, Engine::Optional);
  visitor.Field("_soundEnabled", _soundEnabled, Engine::Optional);
}

}  // namespace Modules::QX::Flow
