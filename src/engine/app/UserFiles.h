#pragma once
/// UserFiles: files the player takes out of the game or brings into it (a download and an upload in the
/// browser), where the platform has them; on the desktop the saves are plain files in the data directory
/// already, so it has none.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace sixages {

/// The player's file transfers. Main thread only.
class IUserFiles {
public:
    /// Receives an uploaded file's bytes, or an empty `bytes` and the reason in `error`.
    using Received = std::function<void(const std::string& bytes, const std::string& error)>;

    virtual ~IUserFiles() = default;
    /// Whether Export and Import do anything here: a screen offers them only then.
    virtual bool Available() const = 0;
    /// Hands `bytes` to the player as a file called `name` (a JSON file) to keep.
    virtual void Export(const std::string& name, const std::string& bytes) = 0;
    /// Lets the player pick a file; `done` gets its bytes on the main thread (or the reason it could not be
    /// read: one over `maxBytes` is not read at all). Nothing is called when the player cancels.
    /// [Units: bytes]
    virtual void Import(std::size_t maxBytes, Received done) = 0;
};

/// The platform's file transfers.
std::shared_ptr<IUserFiles> PlatformUserFiles();

}  // namespace sixages
