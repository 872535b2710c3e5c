// Light and fog are computed per vertex: the software rasteriser spreads pixels over every core but its
// per-pixel work still dominates a frame, and the game's flat-shaded shapes lose nothing by it (the ground is
// a 10 x 10 grid, fine enough for the fog's smooth falloff). Normals go through the cofactor of the model
// matrix, which is the inverse transpose up to the determinant, so non-uniform scale keeps them
// perpendicular; the determinant's sign undoes mirroring. A rim light brightens the surfaces that turn away
// from the camera, by the strength the instance colour's alpha carries.
#include "engine/render/gl/Shaders.h"

namespace sixages::gl {

const char* const kMeshVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform int uUnlit;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
out vec4 vColor;
out float vVisibility;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vVisibility = exp(-uFogDensity * distance(world.xyz, uCameraPosition));
    gl_Position = uViewProjection * world;
    vec3 across = cross(aModel1.xyz, aModel2.xyz);
    mat3 cofactor = mat3(across, cross(aModel2.xyz, aModel0.xyz), cross(aModel0.xyz, aModel1.xyz));
    vec3 normal = normalize(cofactor * aNormal) * sign(dot(aModel0.xyz, across));
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    float facing = max(dot(normal, normalize(uCameraPosition - world.xyz)), 0.0);
    vec3 rim = vec3(aColor.a * pow(1.0 - facing, 3.0));
    vColor = vec4(uUnlit != 0 ? aColor.rgb : aColor.rgb * (uAmbient.rgb + uLightColor.rgb * diffuse) + rim, aColor.a);
}
)";

const char* const kMeshFragmentShader = R"(in vec4 vColor;
in float vVisibility;
uniform vec4 uFogColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uFogColor.rgb, vColor.rgb, vVisibility), 1.0);
}
)";

// With the mesh vertex shader drawing unlit: the instance colour with its alpha, no fog.
const char* const kSilhouetteFragmentShader = R"(in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

const char* const kSpriteVertexShader = R"(layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 aCenter;
layout(location = 2) in vec3 aAxisX;
layout(location = 3) in vec3 aAxisY;
layout(location = 4) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCenter + aAxisX * aCorner.x + aAxisY * aCorner.y;
    vCorner = aCorner;
    vColor = vec4(aColor.rgb, aColor.a * exp(-uFogDensity * distance(world, uCameraPosition)));
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kSpriteFragmentShader = R"(in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.35, 1.0, length(vCorner)));
    if (alpha <= 0.002) {
        discard;
    }
    fragColor = vec4(vColor.rgb, alpha);
}
)";

const char* const kFullScreenVertexShader = R"(out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kPostFragmentShader = R"(in vec2 vUv;
uniform sampler2D uScene;
uniform vec4 uTint;
uniform float uSaturation;
uniform float uContrast;
uniform float uExposure;
uniform float uVignette;
out vec4 fragColor;
void main() {
    vec3 color = texture(uScene, vUv).rgb * exp2(uExposure) * uTint.rgb;
    float luma = dot(color, vec3(0.2126, 0.7152, 0.0722));
    color = mix(vec3(luma), color, 1.0 + uSaturation);
    color = (color - 0.5) * (1.0 + uContrast) + 0.5;
    color *= 1.0 - uVignette * smoothstep(0.2, 0.75, length(vUv - 0.5));
    fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
)";

const char* const kCopyFragmentShader = R"(uniform sampler2D uImage;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uImage, ivec2(gl_FragCoord.xy), 0);
}
)";

const char* const kScreenVertexShader = R"(layout(location = 0) in vec2 aPosition;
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

const char* const kScreenFragmentShader = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace sixages::gl
