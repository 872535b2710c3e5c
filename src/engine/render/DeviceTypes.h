#pragma once
/// DeviceTypes: the plain data the render system hands to a render device: camera passes, mesh and sprite
/// instances, screen-space vertices and texture handles.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace sixages {

/// Size of a drawable area. [Units: pixels] [Limit: >= 0 each]
struct ScreenSize {
    int width = 0;
    int height = 0;

    /// Exact equality.
    friend constexpr bool operator==(ScreenSize, ScreenSize) = default;
};

/// How far in from each edge of a drawable area something starts, as a notch or a rounded corner needs.
/// [Units: pixels] [Limit: >= 0 each]
struct EdgeInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    /// Exact equality.
    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

/// What a camera clears before it draws.
enum class CameraClearFlags {
    SolidColor,  ///< colour and depth: the camera's background colour fills the screen
    DepthOnly,   ///< depth only: the camera draws over what earlier cameras drew
    Nothing,     ///< neither: colour and depth of earlier cameras stay
};

/// The one directional light, the ambient light and the fog, as the shaders take them.
struct Lighting {
    /// Direction the light travels, unit length (the light's forward).
    Vector3 lightDirection = Vector3::Down();
    /// Light colour already multiplied by its intensity; black when the scene has no light.
    Color lightColor = Color::Black();
    /// Light that reaches every surface from everywhere.
    Color ambientColor{0.4f, 0.4f, 0.4f, 1.0f};
    /// Colour that distant surfaces fade into.
    Color fogColor = Color::Gray();
    /// Exponential fog density; 0 no fog. [Units: 1/world unit] [Limit: >= 0]
    float fogDensity = 0.0f;
};

/// Everything one camera's 3D pass needs.
struct CameraPass {
    /// World space to clip space (projection times view).
    Matrix4x4 viewProjection;
    /// Camera position, for fog distances. [Units: world]
    Vector3 position;
    /// What to clear before drawing.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// Colour of a SolidColor clear.
    Color backgroundColor = Color::Black();
    /// Light and fog of the frame.
    Lighting lighting;
};

/// One drawn copy of a mesh: where it is and its material colour.
struct MeshInstance {
    /// Mesh space to world space.
    Matrix4x4 localToWorld;
    /// Base colour of the material; alpha is the strength of its rim light (a silhouette's: its opacity).
    Color color = Color::White();
};

/// A soft round disc in world space (a particle or a blob shadow): centre plus two half-axes.
struct SpriteInstance {
    /// Centre of the disc. [Units: world]
    Vector3 center;
    /// Half of the disc along its first axis. [Units: world]
    Vector3 axisX;
    /// Half of the disc along its second axis. [Units: world]
    Vector3 axisY;
    /// Colour; alpha is the opacity at the centre, fading to 0 at the rim.
    Color color = Color::White();
};

/// A corner of a screen-space quad, as the UI draws them.
struct ScreenVertex {
    /// Position with the origin at the bottom-left, Y up. [Units: pixels]
    Vector2 position;
    /// Texture coordinate; (0, 0) is the first pixel of the texture data, u along its rows.
    Vector2 uv;
    /// Colour multiplied into the texture sample.
    Color color = Color::White();
};

/// A rectangle of the screen, origin at the bottom-left. [Units: pixels]
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A texture made by a render device; the default handle (id 0) samples plain white.
struct TextureHandle {
    std::uint32_t id = 0;

    /// Same texture.
    friend constexpr bool operator==(TextureHandle, TextureHandle) = default;
};

}  // namespace sixages
