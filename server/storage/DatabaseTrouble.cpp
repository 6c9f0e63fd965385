/*
 * Holds one trouble kind per thread; the first one noted stays until Clear, so later failures
 * cannot hide the original cause.
 */
#include "server/storage/DatabaseTrouble.h"

namespace backend {
namespace {

thread_local DatabaseTrouble::Kind current = DatabaseTrouble::Kind::None;

}  // namespace

void DatabaseTrouble::Note(Kind kind) {
    if (current == Kind::None) current = kind;
}

DatabaseTrouble::Kind DatabaseTrouble::Current() { return current; }

void DatabaseTrouble::Clear() { current = Kind::None; }

}  // namespace backend
