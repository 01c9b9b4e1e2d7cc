// The game's one sound player and the owner of the sound setting. The instance registers
// itself as SoundController::Instance when created; every other part plays a sound through one
// of its operations there. Effects play on a small pool of audio sources (the first one free,
// else a random one is cut), the two in-level bonus sounds on a source of their own.
//
// The setting is stored as "zd_qx_sound_enabled" (1 on, anything else off; absent: the editor
// default) and written back when the controller is created and on every change. Switching
// sound off does not stop what is already playing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::Flow {

class SoundController : public Engine::CloneComponent<SoundController> {
 public:
  struct Sound {
    Engine::Ref<Engine::Audio::AudioClip> Clip;
    float Volume = 1.0f;

    void VisitFields(Engine::FieldVisitor& visitor) {
      visitor.Field("Clip", Clip, Engine::Optional);
      visitor.Field("Volume", Volume, Engine::Optional);
    }
  };

  static constexpr std::string_view SAVE_KEY = "zd_qx_sound_enabled";
  // The controller created last, until it is destroyed.
  static inline SoundController* Instance = nullptr;

  ~SoundController() override;

  void Awake() override;
  void OnDestroy() override;

  // The stored setting again (the editor default when none is stored), written back.
  void LoadSetting();
  void SetSoundEnabled(bool on);
  void ToggleSound() { SetSoundEnabled(!_soundEnabled); }
  bool IsSoundEnabled() const { return _soundEnabled; }

  void LoadAndPlay(const Sound& sound);
  void LoadAndPlayInLevelBonus(const Sound& sound);

  void OnClick() { LoadAndPlay(_click); }
  void OnEnemyHit() { LoadAndPlay(_hit); }
  void OnPlayerHit() { LoadAndPlay(_playerHit); }
  void OnInteractiveObjectActivate() { LoadAndPlay(_activeObject); }
  void OnLevelWin() { LoadAndPlay(_levelWin); }
  void OnLevelFail() { LoadAndPlay(_levelFail); }
  void OnLadderFall() { LoadAndPlay(_onLadderFall); }
  void OnLadderPut() { LoadAndPlay(_ladderPut); }
  void OnBarrelExplode() { LoadAndPlay(_barrelExplode); }
  // The current hero's shot: StormTrooper, Magician and Military have their own.
  void OnShoot();
  void OnAirStrike() { LoadAndPlayInLevelBonus(_onAirStrike); }
  void OnFreezeStrike() { LoadAndPlayInLevelBonus(_onFreezeStrike); }

  const Sound& LevelWinSound() const { return _levelWin; }
  const Sound& LevelFailSound() const { return _levelFail; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Audio::AudioSource* PickSource();
  Data::PlayerUpgrades* Upgrades();

  std::vector<Engine::Ref<Engine::Audio::AudioSource>> _audioSource;
  // Which busy sound to cut is drawn here, never from the gameplay source: whether a source is
  // still playing follows the audio device's clock, so drawing from the gameplay source would
  // make two runs with one seed play differently.
  Engine::Random _random;
  Sound _click;
  Sound _hit;
  Sound _playerHit;
  Sound _activeObject;
  Sound _levelWin;
  Sound _levelFail;
  Sound _onLadderFall;
  Sound _ladderPut;
  Sound _barrelExplode;
  Sound _onAirStrike;
  Sound _onFreezeStrike;
  Engine::Ref<Engine::Audio::AudioSource> _inLevelAudioSource;
  Sound _shoot;
  Sound _magicShoot;
  Sound _blasterShoot;
  Sound _rifleShoot;
  bool _soundEnabled = true;
  bool _defaultSoundEnabled = true;  // the editor's value, for a store that holds none
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::SoundController, "Modules.QX.Flow.SoundController");
