#pragma once

namespace backend {

/// Why the storage calls of this thread failed, when the cause was reaching the database rather
/// than the request: the HTTP layer answers those 503 (try again soon) instead of 500.
class DatabaseTrouble {
public:
    enum class Kind {
        None,
        /// Every pooled connection stayed in use for the whole wait.
        Busy,
        /// The database did not answer in time or could not be connected to.
        Unreachable,
    };
    /// Records trouble for the current thread (the first one since Clear is kept).
    static void Note(Kind kind);
    /// The trouble recorded on this thread since the last Clear.
    static Kind Current();
    /// Forgets this thread's trouble (at the start of every request).
    static void Clear();
};

}  // namespace backend
