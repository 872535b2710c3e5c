#pragma once
/// DurableStorage: the platform's last step of a durable file change (see Files).

namespace sixages {

/// Hands the files changed so far to the platform's durable storage: nothing more on the desktop, where
/// fsync already reached the disk; in the browser a flush of the in-memory files to IndexedDB, which
/// completes after the call returns. Any thread.
void CommitToStorage();

}  // namespace sixages
