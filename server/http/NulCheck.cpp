/*
 * Walks a parsed JSON value with an explicit stack of pointers and stops at the first text holding
 * a NUL.
 */
#include "server/http/NulCheck.h"

#include <vector>

namespace backend {
namespace {

bool HasNul(const std::string& text) { return text.find('\0') != std::string::npos; }

}  // namespace

bool NulCheck::Anywhere(const nlohmann::json& value) {
    // A stack of its own rather than recursion: the depth is the sender's choice.
    std::vector<const nlohmann::json*> pending{&value};
    while (!pending.empty()) {
        // Numbers, booleans and nulls match no branch below and simply drop off the stack.
        const nlohmann::json* item = pending.back();
        pending.pop_back();
        if (item->is_string() && HasNul(item->get_ref<const std::string&>())) return true;
        if (item->is_object()) {
            for (auto it = item->begin(); it != item->end(); ++it) {
                // Names are tested here because only the member's value goes on the stack.
                if (HasNul(it.key())) return true;
                pending.push_back(&it.value());
            }
        } else if (item->is_array()) {
            for (const auto& element : *item) pending.push_back(&element);
        }
    }
    return false;
}

}  // namespace backend
