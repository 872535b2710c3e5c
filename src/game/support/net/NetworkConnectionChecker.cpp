// An unset probe address fails through the same asynchronous path as a refused one, so a caller sees one
// behaviour whatever the reason.
#include "game/support/net/NetworkConnectionChecker.h"

#include <utility>

#include "engine/net/Http.h"

namespace sixages::game {

namespace {
constexpr std::int64_t kOk = 200;
}  // namespace

void NetworkConnectionChecker::Check(const std::string& probeUrl, std::function<void()> success,
                                     std::function<void()> fail) {
    Http::Get(HttpRequest{probeUrl},
              [success = std::move(success), fail = std::move(fail)](const HttpResponse& response) {
                  const auto& call = !response.IsError() && response.StatusCode == kOk ? success : fail;
                  if (call)
                      call();
              });
}

}  // namespace sixages::game
