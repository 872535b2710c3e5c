#pragma once
/// gl::PostPass: the full-screen passes: post-processing from the 3D image into the finished frame, and the
/// copy of the finished frame to the window. Internal to the GL device.

#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Program.h"

namespace sixages {
struct PostProcessProfile;
}

namespace sixages::gl {

/// One triangle covering the bound target, sampling the source image once per pixel.
class PostPass {
public:
    PostPass();

    /// Grades `sceneColor` by `profile` into the bound target.
    void Apply(GLuint sceneColor, const PostProcessProfile& profile);
    /// Copies `image`, of the bound target's size, into the bound target unchanged.
    void Copy(GLuint image);

private:
    void DrawFrom(GLuint image);

    Program program_;
    Program copy_;
    VertexArray empty_;
    GLint tint_;
    GLint saturation_;
    GLint contrast_;
    GLint exposure_;
    GLint vignette_;
};

}  // namespace sixages::gl
