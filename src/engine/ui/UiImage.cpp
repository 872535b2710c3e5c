// Texture rows run top to bottom (v = 0 is the top row), so the bottom edge of the rectangle takes v = 1.
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <array>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace sixages {

void UiImage::SetSpritePath(const AssetPath& path) {
    sprite_ = Sprite::Load(path.path);
}

void UiImage::Populate(UiMesh& mesh, float alpha) const {
    const Color color = VertexColor(alpha);
    // A sliced sprite needs nine quads to keep its corners; any other sprite is one quad stretched
    // over the rectangle, its corners running bottom left, top left, top right, bottom right.
    if (sprite_.Sliced()) {
        AddSliced(mesh, color);
        return;
    }
    const Rect r = GetRectTransform().GetRect();
    mesh.AddQuad(sprite_.Texture(),
                 {Vertex(r.Min(), {0.0f, 1.0f}, color), Vertex({r.x, r.y + r.height}, {0.0f, 0.0f}, color),
                  Vertex(r.Max(), {1.0f, 0.0f}, color), Vertex({r.x + r.width, r.y}, {1.0f, 1.0f}, color)});
}

void UiImage::AddSliced(UiMesh& mesh, Color color) const {
    const Rect r = GetRectTransform().GetRect();
    // Capping at half of each side keeps opposite corners from overlapping, and the outer max
    // turns a negative result into 0. A radius of 16 on a 100 by 20 rectangle becomes 10, so xs
    // are 0, 10, 90 and 100 from the left edge.
    const float corner = std::max(0.0f, std::min({cornerRadius_, r.width * 0.5f, r.height * 0.5f}));
    const std::array<float, 4> xs{r.x, r.x + corner, r.x + r.width - corner, r.x + r.width};
    const std::array<float, 4> ys{r.y, r.y + corner, r.y + r.height - corner, r.y + r.height};
    // The repeated 0.5 makes the middle column and row sample only the texture's centre line, so
    // stretching them distorts nothing.
    const std::array<float, 4> us{0.0f, 0.5f, 0.5f, 1.0f};
    const std::array<float, 4> vs{1.0f, 0.5f, 0.5f, 0.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            mesh.AddQuad(sprite_.Texture(), {Vertex({xs[i], ys[j]}, {us[i], vs[j]}, color),
                                             Vertex({xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, color),
                                             Vertex({xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, color),
                                             Vertex({xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, color)});
        }
    }
}

}  // namespace sixages
