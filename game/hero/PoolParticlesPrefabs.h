// The hit-particle templates by kind: an editor asset that the root provider hands to the
// constructor of the particle player. Content stores it as the dictionary's two lists,
// "keyData" (kinds) and "valueData" (templates).
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

class PoolParticleTemplate;

class PoolParticlesPrefabs : public Engine::Asset,
                             public Utils::OrvaneSerializedDictionary<ParticleType, Engine::Ref<PoolParticleTemplate>> {
 public:
  // The template of a kind; null for a kind without one (or one outside the enumeration).
  PoolParticleTemplate* Find(ParticleType type) const;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::PoolParticlesPrefabs, "Modules.QX.Hero.PoolParticlesPrefabs");
