// The triangle's corners come from gl_VertexID, so the pass needs no vertex buffer; a core context still
// wants some vertex array bound, hence the empty one.
#include "engine/render/gl/PostPass.h"

#include "engine/render/PostProcessProfile.h"
#include "engine/render/gl/Shaders.h"

namespace sixages::gl {

PostPass::PostPass()
    : program_(kFullScreenVertexShader, kPostFragmentShader),
      copy_(kFullScreenVertexShader, kCopyFragmentShader),
      empty_(VertexArray::Make()),
      tint_(program_.Uniform("uTint")),
      saturation_(program_.Uniform("uSaturation")),
      contrast_(program_.Uniform("uContrast")),
      exposure_(program_.Uniform("uExposure")),
      vignette_(program_.Uniform("uVignette")) {
    // A program keeps its uniform values, so the samplers are set once here. Their 0 is the
    // texture unit that DrawFrom binds the image to.
    program_.Use();
    SetUniform(program_.Uniform("uScene"), 0);
    copy_.Use();
    SetUniform(copy_.Uniform("uImage"), 0);
}

// The caller binds the target first; the grading values are sent on every call, so a changed
// profile shows at once.
void PostPass::Apply(GLuint sceneColor, const PostProcessProfile& profile) {
    program_.Use();
    SetUniform(tint_, profile.tint);
    SetUniform(saturation_, profile.saturation);
    SetUniform(contrast_, profile.contrast);
    SetUniform(exposure_, profile.exposure);
    SetUniform(vignette_, profile.vignette);
    DrawFrom(sceneColor);
}

void PostPass::Copy(GLuint image) {
    copy_.Use();
    DrawFrom(image);
}

// Draws with whichever program the caller has put in use. Depth test, culling and blending are
// left off afterwards, so a later pass must enable what it needs, as MeshPass::Draw does for depth
// and culling.
void PostPass::DrawFrom(GLuint image) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(empty_.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace sixages::gl
