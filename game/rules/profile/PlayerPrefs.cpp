/*
 * Saves the shared preference store, reporting a failed write with its path and error on stderr.
 */
#include "game/rules/profile/PlayerPrefs.h"

#include "engine/io/Prefs.h"

#include <cstdio>

namespace ringfort {

bool PlayerPrefs::Save() {
    if (!_store) return false;
    if (_store->Save()) return true;
    std::fprintf(stderr, "preferences: could not save %s: %s\n", _store->Path().c_str(), _store->LastError().c_str());
    return false;
}

}  // namespace ringfort
