// Drawing the UI batch.
#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cstddef>

#include <glm/common.hpp>

#include "engine/render/gl/GlShader.h"

namespace Engine::Render::Gl {

namespace {
// Draws a batch of UI triangles over whatever the framebuffer already holds, taking colour from
// the vertices and coverage from a one-channel atlas texture. Init builds the program, the vertex
// layout and an atlas with no contents yet, and must succeed before Draw. Draw refreshes the atlas
// if the font's version has moved on, streams the vertices into one buffer, then walks the clip
// list and issues a draw call for each non-empty span.
const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

// A name still 0 was never created, as after an Init that stopped at the program. The GL context
// must still be current here.
GlUiPass::~GlUiPass() {
  if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
  if (_vertices != 0) glDeleteBuffers(1, &_vertices);
  if (_atlas != 0) glDeleteTextures(1, &_atlas);
  if (_program != 0) glDeleteProgram(_program);
}

bool GlUiPass::Init(std::string& error) {
  _program = BuildProgram("UI", Sources::UiVertex, Sources::UiFragment, error);
  if (_program == 0) return false;
  _screenSizeLocation = glGetUniformLocation(_program, "uScreenSize");
  _atlasLocation = glGetUniformLocation(_program, "uAtlas");
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertices);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glEnableVertexAttribArray(0);
  // The vertex array records the buffer bound at this moment, so Draw can give that buffer new
  // storage without setting the attributes again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offsetof(UiVertex, Position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offsetof(UiVertex, Uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offsetof(UiVertex, Color)));
  glBindVertexArray(0);

  glGenTextures(1, &_atlas);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::AtlasSize, Font::AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  return true;
}

void GlUiPass::UploadAtlas(const Font& font) {
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::AtlasSize, Font::AtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                  font.Atlas().data());
  _atlasVersion = font.AtlasVersion();
}

void GlUiPass::Draw(const UiBatch& batch, const Font& font, glm::vec2 screenSize, FrameStats& stats) {
  const auto& vertices = batch.Vertices();
  if (vertices.empty()) return;
  if (font.AtlasVersion() != _atlasVersion) UploadAtlas(font);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  // Capacity only grows: after a frame of 600 vertices, one of 90 still allocates room for 600 and
  // fills the first 90.
  _capacity = std::max(vertices.size(), _capacity);
  // A fresh store each frame, so that the driver need not wait for last frame's draw to finish.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data());

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor, ONE, so that an opaque target stays opaque: 0.5 over 1 gives
  // 0.5 + 0.5 = 1, where SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program);
  glUniform2f(_screenSizeLocation, screenSize.x, screenSize.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glUniform1i(_atlasLocation, 0);
  glBindVertexArray(_vertexArray);
  // Clip rectangles are in UI pixels; the scissor wants framebuffer pixels of the viewport.
  GLint view[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, view);
  const glm::vec2 scale(static_cast<float>(view[2]) / std::max(screenSize.x, 1.0f),
                        static_cast<float>(view[3]) / std::max(screenSize.y, 1.0f));
  const auto& clips = batch.Clips();
  std::size_t first = 0;
  bool clipped = false;
  // A clip's First ends the span before it, so one extra pass draws the tail. With 12 vertices and
  // one clip at 6, pass 0 draws 0 to 5 unclipped and pass 1 draws 6 to 11 under that clip.
  for (std::size_t i = 0; i <= clips.size(); ++i) {
    const std::size_t end = i < clips.size() ? clips[i].First : vertices.size();
    if (end > first) {
      if (clipped) glEnable(GL_SCISSOR_TEST);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
      stats.DrawCalls += 1;
      stats.Triangles += static_cast<std::int64_t>((end - first) / 3);
      glDisable(GL_SCISSOR_TEST);
    }
    if (i == clips.size()) break;
    first = end;
    clipped = clips[i].Clipped;
    if (clipped) {
      const glm::vec2 min = glm::floor(clips[i].Min * scale);
      const glm::vec2 max = glm::ceil(clips[i].Max * scale);
      // Rounding outwards keeps partly covered edge pixels: at scale 2, x from 10.3 to 50.2
      // becomes 20 to 101, a width of 81. An inverted rectangle is clamped to size 0, since GL
      // rejects negative sizes and would keep the previous scissor.
      glScissor(view[0] + static_cast<GLint>(min.x), view[1] + static_cast<GLint>(min.y),
                static_cast<GLsizei>(std::max(max.x - min.x, 0.0f)), static_cast<GLsizei>(std::max(max.y - min.y, 0.0f)));
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace Engine::Render::Gl
