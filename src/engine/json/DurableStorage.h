#pragma once
/// DurableStorage: the platform's last step of a durable file change (see Files).

namespace sixages {

/// Hands the files changed so far to the platform's durable storage: nothing more on the desktop, where
/// fsync already reached the disk; in the browser a flush of the in-memory files to IndexedDB, which a
/// background thread waits for (so its write counts only once IndexedDB has it) and the main thread, which
/// cannot wait for its own event loop, leaves to land after the call. False when the storage refused the
/// change. Any thread.
bool CommitToStorage();

}  // namespace sixages
