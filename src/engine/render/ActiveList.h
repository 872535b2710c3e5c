#pragma once
/// ActiveList: the running instances of one component type (cameras, renderers, canvases, selectables), for
/// the systems that walk them every frame without searching the scenes.

#include <algorithm>
#include <vector>

namespace sixages {

/// Components add themselves in OnEnable and remove themselves in OnDisable, so the list holds exactly the
/// enabled components on objects active in the hierarchy, in the order they started running. Main thread.
template <class T>
class ActiveList {
public:
    /// The running components, oldest first.
    static const std::vector<T*>& Items() { return Storage(); }
    /// Adds `item` last.
    static void Add(T* item) { Storage().push_back(item); }
    /// Removes `item`, keeping the order of the others.
    static void Remove(T* item) { std::erase(Storage(), item); }

private:
    static std::vector<T*>& Storage() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace sixages
