// The desktop has no file transfers of its own: the player's files are the data directory's.
#include "engine/app/UserFiles.h"

namespace sixages {
namespace {

class NoUserFiles final : public IUserFiles {
public:
    bool Available() const override { return false; }
    void Export(const std::string&, const std::string&) override {}
    void Import(std::size_t, Received) override {}
};

}  // namespace

std::shared_ptr<IUserFiles> PlatformUserFiles() {
    return std::make_shared<NoUserFiles>();
}

}  // namespace sixages
