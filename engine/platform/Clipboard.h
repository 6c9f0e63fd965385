#pragma once

#include <string>

namespace ringfort {

/// The system clipboard's text. Where SDL offers no clipboard (no video subsystem, as in tests,
/// or a driver that refuses) the text is kept in memory for the calling thread, so a copy and a
/// later paste in the same process still meet.
class Clipboard {
public:
    /// Puts text on the clipboard; true when the system clipboard took it (the memory copy
    /// always does).
    static bool SetText(const std::string& text);
    /// The clipboard's text ("" when empty).
    static std::string GetText();

private:
    static inline thread_local std::string _memory;
};

}  // namespace ringfort
