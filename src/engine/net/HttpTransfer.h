#pragma once
/// HttpTransfer: the platform's HTTP back end: one GET, start to end, on the calling (transfer) thread.

#include "engine/net/Http.h"

namespace sixages {

/// Runs `request` (an address HttpAddress allows) to its end and returns what it came to; never throws.
/// Blocks the calling thread, which is never the main thread.
HttpResponse RunTransfer(const HttpRequest& request);

}  // namespace sixages
