// Drawing the 3D scene.
#include "engine/render/gl/GlScenePass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/GlShader.h"

namespace Engine::Render::Gl {

namespace {

// Draws the gathered items with instancing: one mesh per primitive and detail is uploaded at Init,
// and each frame the world matrices and colours of all items go into one shared instance buffer.
// Draw sorts the three lists, copies them to that buffer and hands each to DrawRuns, which cuts it
// into stretches of the same mesh for DrawRun. The lists must not be reordered once copied, since
// a run finds its instances by position alone. Opaque items come first, then outlines, then
// transparent ones, which rely on the depths already written.
constexpr GLuint PositionAttribute = 0;
constexpr GLuint NormalAttribute = 1;
constexpr GLuint WorldAttribute = 2;  // four columns: 2 to 5
constexpr GLuint ColorAttribute = 6;

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Mirrored counts as part of the mesh because the winding is GL state set once per draw call, so
// one call cannot mix both kinds.
bool SameMesh(const DrawItem& a, const DrawItem& b) {
  return a.Primitive == b.Primitive && a.Detail == b.Detail && a.Mirrored == b.Mirrored;
}

// Items that one instanced draw can take lie side by side.
bool MeshBefore(const DrawItem& a, const DrawItem& b) {
  if (a.Primitive != b.Primitive) return a.Primitive < b.Primitive;
  if (a.Detail != b.Detail) return a.Detail < b.Detail;
  return a.Mirrored < b.Mirrored;
}

}  // namespace

// The context has to be current here if anything was made.
GlScenePass::~GlScenePass() {
  for (GpuMesh& mesh : _meshes) {
    if (mesh.VertexArray != 0) glDeleteVertexArrays(1, &mesh.VertexArray);
    if (mesh.Vertices != 0) glDeleteBuffers(1, &mesh.Vertices);
    if (mesh.Indices != 0) glDeleteBuffers(1, &mesh.Indices);
  }
  if (_instances != 0) glDeleteBuffers(1, &_instances);
  if (_program != 0) glDeleteProgram(_program);
}

bool GlScenePass::Init(std::string& error) {
  _program = BuildProgram("scene", Sources::SceneVertex, Sources::SceneFragment, error);
  if (_program == 0) return false;
  _viewLocation = glGetUniformLocation(_program, "uView");
  _projectionLocation = glGetUniformLocation(_program, "uProjection");
  _lightDirectionLocation = glGetUniformLocation(_program, "uLightDirection");
  _lightColorLocation = glGetUniformLocation(_program, "uLightColor");
  _ambientLocation = glGetUniformLocation(_program, "uAmbient");
  _fogLocation = glGetUniformLocation(_program, "uFog");
  _fogColorLocation = glGetUniformLocation(_program, "uFogColor");
  _fogRangeLocation = glGetUniformLocation(_program, "uFogRange");
  _unlitLocation = glGetUniformLocation(_program, "uUnlit");
  // Made before the meshes, since Upload binds it.
  glGenBuffers(1, &_instances);
  for (int type = 0; type < PrimitiveTypeCount; ++type) {
    for (int detail = 0; detail < MeshDetailCount; ++detail) {
      // MeshOf must use this same index. With three details, for example, type 2 at detail 1 would
      // sit in slot 2 * 3 + 1 = 7.
      Upload(_meshes[static_cast<std::size_t>(type * MeshDetailCount + detail)],
             BuildPrimitive(static_cast<PrimitiveType>(type), static_cast<MeshDetail>(detail)));
    }
  }
  return true;
}

const GlScenePass::GpuMesh& GlScenePass::MeshOf(const DrawItem& item) const {
  return _meshes[static_cast<std::size_t>(static_cast<int>(item.Primitive) * MeshDetailCount +
                                          static_cast<int>(item.Detail))];
}

void GlScenePass::Upload(GpuMesh& mesh, const MeshData& data) {
  glGenVertexArrays(1, &mesh.VertexArray);
  glGenBuffers(1, &mesh.Vertices);
  glGenBuffers(1, &mesh.Indices);
  glBindVertexArray(mesh.VertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.Vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Vertices.size() * sizeof(MeshVertex)),
               data.Vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(PositionAttribute);
  glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        ByteOffset(offsetof(MeshVertex, Position)));
  glEnableVertexAttribArray(NormalAttribute);
  glVertexAttribPointer(NormalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        ByteOffset(offsetof(MeshVertex, Normal)));
  // The vertex array records the index buffer binding, so this has to happen while it is bound;
  // DrawRun then binds the vertex array alone to get its indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Indices.size() * sizeof(std::uint16_t)),
               data.Indices.data(), GL_STATIC_DRAW);
  mesh.IndexCount = static_cast<GLsizei>(data.Indices.size());
  // The per-instance attributes read the shared instance buffer; DrawRun points them at a run.
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  // Five attributes: the four matrix columns and, right after them at location 6, the colour. A
  // divisor of 1 moves them on once per instance instead of once per vertex.
  for (GLuint column = 0; column < 5; ++column) {
    glEnableVertexAttribArray(WorldAttribute + column);
    glVertexAttribDivisor(WorldAttribute + column, 1);
  }
  glBindVertexArray(0);
}

// Draws `count` instances starting at `first` in the instance buffer. `item` stands for the whole
// run: just its mesh and mirroring are read, while matrices and colours come from the buffer,
// which must be filled before.
void GlScenePass::DrawRun(const DrawItem& item, std::size_t first, std::size_t count) {
  const GpuMesh& mesh = MeshOf(item);
  glBindVertexArray(mesh.VertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  // The draw call takes no first instance, so the start of the run goes into the attribute
  // offsets, set again for each run.
  const std::size_t base = first * sizeof(Instance);
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(WorldAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          ByteOffset(base + offsetof(Instance, World) + column * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(ColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        ByteOffset(base + offsetof(Instance, Color)));
  // Our triangles are clockwise seen from outside; a mirrored object turns them round.
  glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  _stats->DrawCalls += 1;
  // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120 triangles.
  _stats->Triangles += static_cast<std::int64_t>(mesh.IndexCount / 3) * static_cast<std::int64_t>(count);
}

// `offset` is where this list starts in the instance buffer.
void GlScenePass::DrawRuns(const std::vector<DrawItem>& items, std::size_t offset) {
  std::size_t begin = 0;
  // Goes one past the end so that the last run is drawn too. Meshes A, A, B give a run of two at i
  // = 2 and a run of one at i = 3; an empty list never enters the loop.
  for (std::size_t i = 1; i <= items.size(); ++i) {
    if (i == items.size() || !SameMesh(items[i], items[begin])) {
      DrawRun(items[begin], offset + begin, i - begin);
      begin = i;
    }
  }
}

void GlScenePass::Draw(DrawList& list, const glm::mat4& view, const glm::mat4& projection,
                       const RenderSettingsValues& settings, FrameStats& stats) {
  _stats = &stats;
  auto& opaque = list.Opaque();
  auto& transparent = list.Transparent();
  auto& outlines = list.Outlines();
  if (opaque.empty() && transparent.empty()) return;
  // Nearest first within each run, so that the depth test spares the fragments hidden behind.
  std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    return SameMesh(a, b) ? a.Distance < b.Distance : MeshBefore(a, b);
  });
  // Blending needs the farthest first, whatever the mesh, so a run forms here just where
  // neighbours happen to share one. The stable sort keeps items at equal distance in their
  // gathered order, which stops them from swapping between frames.
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.Distance > b.Distance; });

  // Grouped by mesh alone: outlines are opaque and the depth test settles which is in front.
  std::sort(outlines.begin(), outlines.end(), MeshBefore);

  _staging.clear();
  // This order sets the offsets given to DrawRuns below. With 5 opaque, 2 transparent and 3
  // outline items, the lists start at 0, 5 and 7, though outlines are drawn before transparent
  // items.
  for (const auto* items : {&opaque, &transparent, &outlines}) {
    for (const DrawItem& item : *items) _staging.push_back({item.World, item.Color});
  }
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  // The capacity grows but does not shrink: after a frame of 300 items, one of 100 still asks for
  // room for 300.
  _instanceCapacity = std::max(_staging.size(), _instanceCapacity);
  // A fresh store each frame, so that the driver need not wait for last frame's draws to finish.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_staging.size() * sizeof(Instance)), _staging.data());

  glUseProgram(_program);
  glUniformMatrix4fv(_viewLocation, 1, GL_FALSE, glm::value_ptr(view));
  glUniformMatrix4fv(_projectionLocation, 1, GL_FALSE, glm::value_ptr(projection));
  // Normalising a zero vector would divide by zero, so without a direction the light falls
  // straight down.
  const glm::vec3 light = glm::length(settings.LightDirection) > 0.0f ? glm::normalize(settings.LightDirection)
                                                                       : glm::vec3{0.0f, -1.0f, 0.0f};
  glUniform3fv(_lightDirectionLocation, 1, glm::value_ptr(light));
  glUniform3fv(_lightColorLocation, 1, glm::value_ptr(glm::vec3(settings.LightColor)));
  glUniform3fv(_ambientLocation, 1, glm::value_ptr(glm::vec3(settings.AmbientLight)));
  glUniform1i(_fogLocation, settings.Fog ? 1 : 0);
  glUniform3fv(_fogColorLocation, 1, glm::value_ptr(glm::vec3(settings.FogColor)));
  glUniform2f(_fogRangeLocation, settings.FogStartDistance, settings.FogEndDistance);
  glUniform1i(_unlitLocation, 0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawRuns(opaque, 0);
  if (!outlines.empty()) {
    // The grown hulls' far sides only: the object in front hides the rest, leaving the rim.
    glUniform1i(_unlitLocation, 1);
    glCullFace(GL_FRONT);
    DrawRuns(outlines, opaque.size() + transparent.size());
    glCullFace(GL_BACK);
    glUniform1i(_unlitLocation, 0);
  }
  if (!transparent.empty()) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: 0.5 over 1.0 gives 0.5 + 0.5 =
    // 1.0, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still tested against the opaque depths but write none, so one cannot
    // cut away another that is drawn after it.
    glDepthMask(GL_FALSE);
    DrawRuns(transparent, opaque.size());
    glDepthMask(GL_TRUE);
  }
  // The last run may have been a mirrored one and left the winding turned round.
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

}  // namespace Engine::Render::Gl
