/*
 * Holds typed text for the current engine until it is taken, and drops whatever arrives while none
 * is wanted.
 */
#include "engine/ui/TextEntry.h"

#include "engine/core/Engine.h"

namespace ringfort {

TextEntry::Queue& TextEntry::Current() { return Engine::Instance().Local<Queue>(); }

void TextEntry::Feed(const std::string& utf8) {
    Queue& queue = Current();
    if (queue.Wanted) queue.Pending += utf8;
}

std::string TextEntry::Take() {
    std::string taken;
    // Swapping with an empty string hands over the text and clears the queue in one step.
    taken.swap(Current().Pending);
    return taken;
}

bool TextEntry::Wanted() { return Engine::HasInstance() && Current().Wanted; }

void TextEntry::SetWanted(bool wanted) {
    Queue& queue = Current();
    queue.Wanted = wanted;
    // Leftover text must not reach whoever asks next.
    if (!wanted) queue.Pending.clear();
}

}  // namespace ringfort
