// The hero pictures by hero, shown by the chest game and the get-skin offer.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Hero {

struct SkinImage {
  Engine::Ref<Engine::GameObject> Skin;

  void VisitFields(Engine::FieldVisitor& visitor) { visitor.Field("Skin", Skin, Engine::Optional); }
};

struct Skins : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, SkinImage> {};

}  // namespace Modules::QX::Hero
