// Marks a canvas as one that takes the pointer: the event system hit-tests the widgets of a
// canvas only while the canvas's object holds an enabled raycaster. A nested canvas needs its
// own. The hit-testing itself is EventSystem::Raycast.
#pragma once

#include "engine/core/Object.h"

namespace Engine::UI {

class GraphicRaycaster final : public CloneComponent<GraphicRaycaster, Behaviour> {};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::GraphicRaycaster, "Engine.UI.GraphicRaycaster");
