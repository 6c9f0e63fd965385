#include "engine/ui/TextEntry.h"

namespace ringfort {

void TextEntry::Feed(const std::string& utf8) {
    if (_wanted) _pending += utf8;
}

std::string TextEntry::Take() {
    std::string taken;
    taken.swap(_pending);
    return taken;
}

void TextEntry::SetWanted(bool wanted) {
    _wanted = wanted;
    if (!wanted) _pending.clear();
}

}  // namespace ringfort
