// Registers the audio types that content may name ("Engine.AudioClip", "Engine.AudioSource")
// with the content registry; call before loading content.
#pragma once

namespace Engine::Audio {

void RegisterAudioTypes();

}  // namespace Engine::Audio
