// Content registration of the audio module.
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"

namespace Engine::Audio {

void RegisterAudioTypes() {
  Content::Registry::RegisterAsset<AudioClip>();
  Content::Registry::RegisterComponent<AudioSource>();
}

}  // namespace Engine::Audio
