// The 3D pass: the primitives on the GPU, and a frame's draw list drawn as a handful of
// instanced draws (one per primitive, detail and winding among the opaque items, then the outline rims
// alike, flat in their colour, then one per run of equal ones among the see-through items,
// farthest first).
#pragma once

#include <array>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace Engine::Render::Gl {

class GlScenePass {
 public:
  GlScenePass() = default;
  ~GlScenePass();
  GlScenePass(const GlScenePass&) = delete;
  GlScenePass& operator=(const GlScenePass&) = delete;

  bool Init(std::string& error);
  // Sorts the list's items in place; adds its draws to `stats`.
  void Draw(DrawList& list, const glm::mat4& view, const glm::mat4& projection, const RenderSettingsValues& settings,
            FrameStats& stats);

 private:
  struct Instance {
    glm::mat4 World;
    glm::vec4 Color;
  };
  struct GpuMesh {
    GLuint VertexArray = 0;
    GLuint Vertices = 0;
    GLuint Indices = 0;
    GLsizei IndexCount = 0;
  };

  void Upload(GpuMesh& mesh, const MeshData& data);
  const GpuMesh& MeshOf(const DrawItem& item) const;
  // Draws items [first, first + count) of the instance buffer as one primitive.
  void DrawRun(const DrawItem& item, std::size_t first, std::size_t count);
  void DrawRuns(const std::vector<DrawItem>& items, std::size_t offset);

  FrameStats* _stats = nullptr;
  GLuint _program = 0;
  GLuint _instances = 0;
  std::size_t _instanceCapacity = 0;
  std::array<GpuMesh, PrimitiveTypeCount * MeshDetailCount> _meshes{};
  std::vector<Instance> _staging;
  GLint _viewLocation = -1;
  GLint _projectionLocation = -1;
  GLint _lightDirectionLocation = -1;
  GLint _lightColorLocation = -1;
  GLint _ambientLocation = -1;
  GLint _fogLocation = -1;
  GLint _fogColorLocation = -1;
  GLint _fogRangeLocation = -1;
  GLint _unlitLocation = -1;
};

}  // namespace Engine::Render::Gl
