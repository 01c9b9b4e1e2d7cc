// The components through which the systems reach the level content: the level entity's wall
// variants and navigation surface, the two per-world copies of the scenery (the lobby's previews
// and the play scenery), the request to select a world, the markers of a world transition, and
// the play camera's follow object with the cameras the upgrade showcase may borrow.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/WorldType.h"

namespace Engine::Nav {
class NavMeshSurface;
}

namespace Modules::QX::Flow {

class Wall;
class LocalPositionDependOnWall;

// One engine object per world: a world's preview, or its play scenery.
struct WorldPiece : Utils::OrvaneSerializedDictionary<Data::WorldType, Engine::Ref<Engine::GameObject>> {};

// On the level entity: one wall per wall level of the wall upgrade, the objects whose local
// position follows the wall level, and the surface the hero walks on.
struct Level {
  std::vector<Engine::Ref<Wall>> Walls;
  std::vector<Engine::Ref<LocalPositionDependOnWall>> OnWalls;
  Engine::Ref<Engine::Nav::NavMeshSurface> Surface;
};

// On the play scenery's entity.
struct LevelVisuals {
  WorldPiece Visuals;
};

// On the lobby previews' entity: the world whose preview stands shown.
struct LevelsPreview {
  Data::WorldType ActiveWorld = Data::WorldType::Prairies;
  WorldPiece Pieces;
};

enum class ButtonDirection : int { Left = -1, Right = 1 };

// One-frame: select the previous or next world (IsLoad false), or bring the lobby in line with
// the current world (IsLoad true). A signal made without a direction carries 0.
struct ChangeWorldSignal {
  bool IsLoad = false;
  ButtonDirection Direction{};
};

// On its own entity: a preview or scenery move ended while a new world is being opened.
struct WorldTransitionFinishedTag {};

// One-frame, on its own entity: the loading view has just been hidden.
struct LoadingViewHiddenSignal {};

// The entity whose view the play camera follows.
struct CameraFollowTag {};

// On a camera entity that the upgrade showcase may use.
struct ShowingCameraTag {};

}  // namespace Modules::QX::Flow

template <>
struct Engine::EnumNames<Modules::QX::Flow::ButtonDirection> {
  static constexpr EnumValue Values[] = {{"Left", -1}, {"Right", 1}};
};

LF_TYPE_NAME(Modules::QX::Flow::Level, "Modules.QX.Flow.Level");
LF_TYPE_NAME(Modules::QX::Flow::LevelVisuals, "Modules.QX.Flow.LevelVisuals");
LF_TYPE_NAME(Modules::QX::Flow::LevelsPreview, "Modules.QX.Flow.LevelsPreview");
LF_TYPE_NAME(Modules::QX::Flow::ChangeWorldSignal, "Modules.QX.Flow.ChangeWorldSignal");
LF_TYPE_NAME(Modules::QX::Flow::WorldTransitionFinishedTag, "Modules.QX.Flow.WorldTransitionFinishedTag");
LF_TYPE_NAME(Modules::QX::Flow::LoadingViewHiddenSignal, "Modules.QX.Flow.LoadingViewHiddenSignal");
LF_TYPE_NAME(Modules::QX::Flow::CameraFollowTag, "Modules.QX.Flow.CameraFollowTag");
LF_TYPE_NAME(Modules::QX::Flow::ShowingCameraTag, "Modules.QX.Flow.ShowingCameraTag");
