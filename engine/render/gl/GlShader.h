// GLSL programs for the renderer. The sources are written once in the subset that GLSL 3.30
// core and GLSL ES 3.00 share; the version line (and the ES precision defaults) is chosen at
// run time from the context, so the same shaders serve desktop GL and GLES on Android.
#pragma once

#include <string>
#include <string_view>

#include <epoxy/gl.h>

namespace Engine::Render::Gl {

// The header that opens every shader for the current context.
std::string_view ShaderHeader();

// Compiles and links; 0, with the compiler's or linker's log in `error`, on failure.
GLuint BuildProgram(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                    std::string& error);

namespace Sources {
extern const std::string_view SceneVertex;
extern const std::string_view SceneFragment;
extern const std::string_view UiVertex;
extern const std::string_view UiFragment;
}  // namespace Sources

}  // namespace Engine::Render::Gl
