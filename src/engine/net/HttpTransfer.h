#pragma once
/// HttpTransfer: the platform's half of Http, one file per platform (libcurl on a thread each on the
/// desktop, the browser's fetch on the web); Http checks the address and hands the answer to the dispatcher.

#include <cstddef>
#include <functional>

#include "engine/net/Http.h"

namespace sixages::detail {

/// Called once with a transfer's outcome, from any thread.
using Deliver = std::function<void(HttpResponse)>;

/// Starts the GET of an address that HttpAddress accepts, within the request's limits.
void StartTransfer(HttpRequest request, Deliver deliver);
/// Number of transfers still running.
std::size_t RunningTransfers();
/// Ends every running transfer: waits for them where threads can be waited for, else cancels and answers
/// them at once.
void WaitForTransfers();

}  // namespace sixages::detail
