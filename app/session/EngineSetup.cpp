// The engine modules' settings and frame hooks for a session.
#include "app/session/EngineSetup.h"

#include "engine/anim/Animators.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Runtime.h"
#include "engine/fx/Effects.h"
#include "engine/ui/UiTypes.h"

namespace Lanternfold {

void SetContentRoot(const std::filesystem::path& contentRoot) {
  // Clips name their files relative to the content root, which a session may move.
  Engine::Audio::SetClipRoot(contentRoot);
}

void InstallEngineHooks(Engine::Runtime& runtime, bool audioDevice) {
  Engine::Anim::InstallAnimators(runtime);
  Engine::Fx::InstallEffects(runtime);
  Engine::UI::InstallUi(runtime);
  // Headless sessions still advance playback so that sources finish on time.
  if (!audioDevice) Engine::Audio::InstallNullAudio(runtime);
}

}  // namespace Lanternfold
