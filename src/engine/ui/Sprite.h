#pragma once
/// Sprite: what a UI image draws: a procedural shape (rectangle, rounded rectangle, circle, ring) or the
/// pixels of a PNG file from the assets.

#include <filesystem>
#include <memory>
#include <string>

namespace sixages {

class UiTexture;

/// The procedural shapes.
enum class SpriteShape {
    Rectangle,         ///< the image's whole rectangle
    RoundedRectangle,  ///< the rectangle with quarter-circle corners of the image's corner radius
    Circle,            ///< the ellipse inside the rectangle
    Ring,              ///< that ellipse's outer fifth: a ring whose hole spans 80 % of it
};

/// A value that shares its pixels; shapes are made once per process, files once per path. Main thread only.
class Sprite {
public:
    /// The plain rectangle.
    Sprite() = default;
    /// The sprite of `shape`.
    static Sprite FromShape(SpriteShape shape);
    /// The PNG at `assetPath` below the assets root ("ui/meat.png"), read on first use; std::runtime_error
    /// naming the file when it is missing or not a PNG.
    static Sprite Load(const std::string& assetPath);
    /// Points Load at an assets root ("assets" until set) and forgets the files read so far.
    static void SetAssetsRoot(std::filesystem::path root);

    /// Its pixels; null for the plain rectangle, which draws untextured.
    const UiTexture* Texture() const { return texture_.get(); }
    /// Whether it is drawn in nine slices whose corners keep the image's corner radius; the texture's
    /// quarters are then the corners.
    bool Sliced() const { return sliced_; }

    /// Same pixels drawn the same way.
    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    Sprite(std::shared_ptr<const UiTexture> texture, bool sliced);

    std::shared_ptr<const UiTexture> texture_;
    bool sliced_ = false;
};

}  // namespace sixages
