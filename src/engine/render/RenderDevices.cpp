/*
 * Chooses the concrete device behind IRenderDevice from one flag; when headless, only the width
 * and height of the options count.
 */
#include "engine/render/RenderDevices.h"

#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"

namespace sixages {

std::unique_ptr<IRenderDevice> CreateRenderDevice(bool headless, const WindowOptions& options) {
    if (headless) {
        return std::make_unique<NullRenderDevice>(ScreenSize{options.width, options.height});
    }
    return std::make_unique<GlRenderDevice>(options);
}

}  // namespace sixages
