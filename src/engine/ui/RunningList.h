#pragma once
/// RunningList: the process-wide list of the running instances of a UI behaviour type (canvases,
/// raycasters, selectables), kept by their OnEnable and OnDisable.

#include <vector>

namespace sixages {

/// The running instances of T, in the order they started running.
template <class T>
std::vector<T*>& RunningList() {
    static std::vector<T*> running;
    return running;
}

}  // namespace sixages
