#pragma once

namespace ringfort {

class Prefs;

/// The process's one preference store, opened by the program in the data folder and shared by
/// everything that keeps preferences.
class PlayerPrefs {
public:
    /// Makes store the shared one (the program keeps ownership); nullptr clears it.
    static void Set(Prefs* store) { _store = store; }
    /// The shared store, or nullptr when the program opened none (some tests).
    static Prefs* Get() { return _store; }
    /// Writes the shared store to disk; false when there is none or the write failed.
    static bool Save();

private:
    static inline thread_local Prefs* _store = nullptr;
};

}  // namespace ringfort
