// Shader sources and building them.
#include "engine/render/gl/GlShader.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

namespace Engine::Render::Gl {

namespace {

GLuint Compile(GLenum stage, std::string_view body, std::string& error) {
  const std::string_view header = ShaderHeader();
  const std::array<const GLchar*, 2> parts{header.data(), body.data()};
  const std::array<GLint, 2> lengths{static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts.data(), lengths.data());
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<GLchar> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::string_view ShaderHeader() {
  static constexpr std::string_view Desktop = "#version 330 core\n";
  static constexpr std::string_view Embedded = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  return epoxy_is_desktop_gl() ? Desktop : Embedded;
}

GLuint BuildProgram(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                    std::string& error) {
  std::string stageError;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, stageError);
  const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentBody, stageError) : 0;
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    error = fmt::format("the {} program: {}", name, stageError);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<GLchar> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = fmt::format("the {} program does not link: {}", name, log.data());
  glDeleteProgram(program);
  return 0;
}

namespace Sources {

// Instanced: each instance brings its world matrix (four columns) and colour. Lighting is one
// directional light plus ambient; fog is linear in the distance along the view. Both are worked
// out per vertex: the shapes are a few dozen pixels across and lit by one far light, so the
// picture hardly changes, while a software rasteriser shades each pixel with the fragment stage
// alone and pays for every value passed down to it.
const std::string_view SceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aWorld0;
layout(location = 3) in vec4 aWorld1;
layout(location = 4) in vec4 aWorld2;
layout(location = 5) in vec4 aWorld3;
layout(location = 6) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uUnlit;
out vec4 vColor;
void main() {
  mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
  vec4 position = world * vec4(aPosition, 1.0);
  vec4 viewPosition = uView * position;
  // The cofactors of the world matrix turn normals as its inverse transpose does, up to a scale
  // that normalising takes away, for a few cross products instead of an inverse per vertex.
  mat3 basis = mat3(world);
  vec3 normal = normalize(mat3(cross(basis[1], basis[2]), cross(basis[2], basis[0]), cross(basis[0], basis[1])) * aNormal);
  float diffuse = max(dot(normal, -uLightDirection), 0.0);
  vec3 color = uUnlit != 0 ? aColor.rgb : aColor.rgb * (uAmbient + uLightColor * diffuse);
  if (uFog != 0) {
    float visible = clamp((uFogRange.y - viewPosition.z) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
    color = mix(uFogColor, color, visible);
  }
  vColor = vec4(color, aColor.a);
  gl_Position = uProjection * viewPosition;
}
)";

const std::string_view SceneFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 FragColor;
void main() { FragColor = vColor; }
)";

// Screen pixels with the origin at the bottom-left, as the UI has them.
const std::string_view UiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The atlas holds distance fields: 0.5 is a glyph's outline, and the white patch reads as fully
// inside, so plain quads come out solid.
const std::string_view UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 FragColor;
void main() {
  float field = texture(uAtlas, vUv).r;
  float soft = max(fwidth(field) * 0.75, 0.001);
  float coverage = smoothstep(0.5 - soft, 0.5 + soft, field);
  FragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace Sources

}  // namespace Engine::Render::Gl
