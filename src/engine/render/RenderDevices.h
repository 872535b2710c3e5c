#pragma once
/// RenderDevices: picks the render device at start-up: the null one headless, the GL one otherwise.

#include <memory>

#include "engine/render/WindowOptions.h"

namespace sixages {

class IRenderDevice;

/// A NullRenderDevice of the options' size when `headless`, else a GlRenderDevice with a window made from
/// `options` (std::runtime_error naming what failed when that cannot be had).
std::unique_ptr<IRenderDevice> CreateRenderDevice(bool headless, const WindowOptions& options = {});

}  // namespace sixages
