// The particle templates' lookup and fields.
#include "game/hero/PoolParticlesPrefabs.h"

#include "engine/core/Fields.h"
#include "game/hero/PoolParticleTemplate.h"

namespace Modules::QX::Hero {

// Looks up a kind's template in the inherited dictionary; the result is also null when an entry
// exists but its handle does not resolve.
PoolParticleTemplate* PoolParticlesPrefabs::Find(ParticleType type) const {
  const auto found = find(type);
  return found == end() ? nullptr : found->second.Get();
}

// Both bases have their own fields, so both must be visited or part of the content is skipped.
void PoolParticlesPrefabs::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  OrvaneSerializedDictionary::VisitFields(visitor);
}

std::string_view PoolParticlesPrefabs::GetTypeName() const { return Engine::TypeName<PoolParticlesPrefabs>(); }

}  // namespace Modules::QX::Hero
