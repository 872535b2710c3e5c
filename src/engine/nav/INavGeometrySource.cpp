// Sources leave the list by swapping the last one into their place, so a level's teardown of thousands of
// objects stays linear.
#include "engine/nav/INavGeometrySource.h"

namespace sixages {
namespace {

std::vector<INavGeometrySource*>& Sources() {
    static std::vector<INavGeometrySource*> sources;
    return sources;
}

}  // namespace

INavGeometrySource::INavGeometrySource() : listed_(Sources().size()) {
    Sources().push_back(this);
}

INavGeometrySource::~INavGeometrySource() {
    std::vector<INavGeometrySource*>& sources = Sources();
    sources.back()->listed_ = listed_;
    sources[listed_] = sources.back();
    sources.pop_back();
}

const std::vector<INavGeometrySource*>& INavGeometrySource::All() {
    return Sources();
}

}  // namespace sixages
