/*
 * Edits one line of UTF-8 text while the field holds the focus and mirrors it in a label. The
 * focus is one slot per engine, which Focus and Blur change together with the text entry's wanted
 * state. Update takes the typed text, then handles the keys, and ends in Refresh, which also makes
 * the caret blink. Type and Backspace raise OnValueChanged; SetText does not.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"

#include <cmath>

namespace ringfort {

namespace {

constexpr double CARET_PERIOD = 1.0;  // seconds of one caret blink

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", two bytes long,
// counts as one.
std::size_t CountCharacters(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

void InputField::SetText(std::string text) {
    _text = std::move(text);
    Refresh();
}

InputField*& InputField::FocusedSlot() { return Engine::Instance().Local<FocusHolder>().Field; }

InputField* InputField::Focused() { return Engine::HasInstance() ? FocusedSlot() : nullptr; }

void InputField::Focus() {
    InputField*& focused = FocusedSlot();
    // Must come before SetWanted(true), because the other field's Blur sets it to false.
    if (focused && focused != this) focused->Blur();
    focused = this;
    TextEntry::SetWanted(true);
    TextEntry::Take();  // what was typed before the focus is not ours
    Refresh();
}

void InputField::Blur() {
    // Keeps a field without focus, for example one being disabled, from ending another field's
    // text entry.
    if (Focused() != this) return;
    FocusedSlot() = nullptr;
    TextEntry::SetWanted(false);
    Refresh();
}

void InputField::Start() {
    if (auto* button = GetNode().GetComponent<Button>()) _click = button->OnClick.Subscribe([this] { Focus(); });
    Refresh();
}

void InputField::OnDisable() { Blur(); }

bool InputField::PointerOutside() const {
    auto* rt = GetNode().GetComponent<RectTransform>();
    return !rt || !rt->CanvasRect().Contains(Canvas::ScreenToCanvas(Input::PointerPosition()));
}

void InputField::Type(const std::string& typed) {
    std::string before = _text;
    for (char32_t code : RichText::DecodeUtf8(typed)) {
        if (code < 0x20 || code == 0x7F) continue;  // control characters are keys, not text
        // Checked before each character, so a long paste is cut at the limit; 0 means no limit.
        if (CharacterLimit > 0 && CountCharacters(_text) >= CharacterLimit) break;
        // Re-encode one character.
        if (code < 0x80) {
            _text += static_cast<char>(code);
        } else if (code < 0x800) {
            // For example, U+00E9 becomes 0xC3 0xA9.
            _text += static_cast<char>(0xC0 | (code >> 6));
            _text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            _text += static_cast<char>(0xE0 | (code >> 12));
            _text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            _text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            _text += static_cast<char>(0xF0 | (code >> 18));
            _text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            _text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            _text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    if (_text != before) OnValueChanged.Raise(_text);
}

void InputField::Backspace() {
    if (_text.empty()) return;
    // Steps back to the lead byte so a whole character goes: in "aé" end moves from 2 to 1,
    // leaving "a".
    std::size_t end = _text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) --end;
    _text.erase(end);
    OnValueChanged.Raise(_text);
}

void InputField::Update() {
    if (!IsFocused()) return;
    // A press elsewhere lets go; the press that focused us is on us.
    if (Input::PointerPressedThisFrame() && PointerOutside()) return Blur();
    std::string typed = TextEntry::Take();
    if (!typed.empty()) Type(typed);
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Return)) {
        // Copied, and the focus released, before the hook: a listener may change this text or
        // focus another field.
        std::string submitted = _text;
        Blur();
        OnSubmit.Raise(submitted);
        return;
    }
    if (Input::GetKeyDown(Key::Escape)) return Blur();
    Refresh();
}

void InputField::Refresh() {
    if (!Label) return;
    std::string shown;
    if (Password) {
        for (std::size_t i = 0, n = CountCharacters(_text); i < n; ++i) shown += "\u2022";
    } else {
        shown = _text;
    }
    // Shown in the first half of each period: visible at 12.3 seconds, hidden at 12.7.
    const bool caret = IsFocused() && std::fmod(Time::RealtimeSinceStartup(), CARET_PERIOD) < CARET_PERIOD * 0.5;
    // Focusing an empty field replaces the placeholder with the caret.
    if (shown.empty() && !IsFocused()) {
        Label->SetText(Placeholder);
        Label->Colour = PlaceholderColour;
        return;
    }
    Label->SetText(shown + (caret ? "|" : ""));
    Label->Colour = TextColour;
}

}  // namespace ringfort
