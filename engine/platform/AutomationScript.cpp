/*
 * Reads a text script into a list of commands and plays it against the running game, frame by
 * frame. Load and Parse check every line up to the first bad one, so a malformed script fails
 * before anything runs. Step then works through the list from _next, sending waits to StepWait and
 * the rest to Execute. Checks and screenshots let the next command run in the same frame, while
 * input ends the frame so the game can react. The first failure is kept in _error, and each later
 * Step reports it again.
 */
#include "engine/platform/AutomationScript.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/KeyMap.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/UiQuery.h"

#include <charconv>
#include <regex>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ringfort {

namespace {

// The white space a script line may hold between and around words: the same set the word
// splitting below skips, so a line trimmed to nothing also has no words.
constexpr const char* BLANKS = " \t\n\v\f\r";

// Quotes have no special meaning. The words serve to recognise a command; names and texts with
// spaces are cut from the line itself by RestAfter.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A finite number: "inf" and "nan" are no time or position.
bool ToNumber(const std::string& s, double& out) {
    // from_chars stops at the first character it cannot use, so reaching the end is what rejects
    // "5s".
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

std::string Trim(const std::string& s) {
    // For a blank string both searches find nothing, and the test of b alone covers that.
    std::size_t b = s.find_first_not_of(BLANKS), e = s.find_last_not_of(BLANKS);
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The rest of the line after the first n words.
std::string RestAfter(const std::string& line, int n) {
    // From "at 2 tap Play Button" with n = 3 this gives "Play Button". Spaces inside the rest are
    // kept, and a line with no more than n words gives an empty string.
    std::size_t pos = line.find_first_not_of(BLANKS);
    for (int i = 0; i < n && pos != std::string::npos; ++i) {
        pos = line.find_first_of(BLANKS, pos);
        if (pos != std::string::npos) pos = line.find_first_not_of(BLANKS, pos);
    }
    return pos == std::string::npos ? std::string() : Trim(line.substr(pos));
}

std::string LinePrefix(int number) { return "line " + std::to_string(number) + ": "; }

// wait NODE TIMEOUT and waitgone NODE TIMEOUT: the name is everything between the command and
// the last word.
bool ParseWait(const std::vector<std::string>& w, const std::string& line, ScriptCommand& out, std::string& why) {
    out.Type = w[0] == "wait"       ? ScriptCommand::Kind::Wait
               : w[0] == "waitgone" ? ScriptCommand::Kind::WaitGone
                                    : ScriptCommand::Kind::WaitFile;
    // The word count is tested first, so that the timeout cannot be the command or the only name.
    // A timeout of 0 is allowed: the condition is tested once and fails at once if not met.
    if (w.size() < 3 || !ToNumber(w.back(), out.Timeout) || out.Timeout < 0.0) {
        why = "'" + w[0] + "' needs a " + (w[0] == "waitfile" ? "file" : "node name") + " and a timeout in seconds";
        return false;
    }
    std::string rest = RestAfter(line, 1);
    // For "wait Main Menu 5" the rest is "Main Menu 5"; dropping the last word's one character and
    // trimming leaves "Main Menu".
    out.Name = Trim(rest.substr(0, rest.size() - w.back().size()));
    return true;
}

// waittext NODE TIMEOUT TEXT
bool ParseWaitText(const std::vector<std::string>& w, const std::string& line, ScriptCommand& out, std::string& why) {
    out.Type = ScriptCommand::Kind::WaitText;
    if (w.size() < 4 || !ToNumber(w[2], out.Timeout) || out.Timeout < 0.0) {
        why = "'waittext' needs a node name, a timeout in seconds and a text";
        return false;
    }
    // The timeout stands between name and text here, so the name has to be a single word.
    out.Name = w[1];
    out.Argument = RestAfter(line, 3);
    return true;
}

// expectscale NODE MIN MAX: the name is everything between the command and the two bounds.
bool ParseExpectScale(const std::vector<std::string>& w, const std::string& line, ScriptCommand& out,
                      std::string& why) {
    out.Type = ScriptCommand::Kind::ExpectScale;
    if (w.size() < 4 || !ToNumber(w[w.size() - 2], out.Low) || !ToNumber(w.back(), out.High) || out.Low > out.High) {
        why = "'expectscale' needs a node name and a lowest and highest scale";
        return false;
    }
    std::string rest = RestAfter(line, 1);
    // Cuts the bounds off from the end, one after the other: "Big Logo 0.9 1.1" becomes "Big Logo
    // 0.9" and then "Big Logo". Equal bounds are allowed and ask for an exact scale.
    rest = Trim(rest.substr(0, rest.size() - w.back().size()));
    out.Name = Trim(rest.substr(0, rest.size() - w[w.size() - 2].size()));
    return true;
}

// The text a node (or the first text below it) shows, tags removed; false when there is none.
bool ShownText(SceneManager& scenes, const std::string& name, std::string& shown, std::string& why) {
    // A shown node is preferred when several share the name. The fallback also finds a hidden one,
    // so callers that need it visible must check that themselves, as WaitMet does.
    Node* node = UiQuery::FindShown(scenes, name);
    if (!node) node = UiQuery::Find(scenes, name);
    Text* text = node ? node->GetComponent<Text>() : nullptr;
    if (node && !text) text = node->GetComponentInChildren<Text>(true);
    if (!text) {
        why = node ? "the node has no text" : "no node of that name";
        return false;
    }
    // Inline icons leave spaces at the ends once removed: compare the words only.
    shown = Trim(RichText::StripRichTags(text->GetText()));
    return true;
}

bool ParseAt(const std::vector<std::string>& w, const std::string& line, ScriptCommand& out, std::string& why) {
    // "after" counts from the moment the previous command was done, "at" from the zero of the
    // clock handed to Step.
    out.Relative = w[0] == "after";
    if (w.size() < 3 || !ToNumber(w[1], out.Time) || out.Time < 0.0) {
        why = "'" + w[0] + "' needs a time in seconds and an action";
        return false;
    }
    const std::string& action = w[2];
    double x = 0.0, y = 0.0;
    // Exactly two numbers mean a point, and this is tried first. "tap Level 2" falls through to
    // the next branch, as "Level" is no number, and taps the node "Level 2"; a node whose name is
    // two numbers cannot be tapped by name.
    if (action == "tap" && w.size() == 5 && ToNumber(w[3], x) && ToNumber(w[4], y)) {
        out.Type = ScriptCommand::Kind::TapPoint;
        out.Point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (action == "tap" && w.size() >= 4) {
        out.Type = ScriptCommand::Kind::TapNode;
        out.Name = RestAfter(line, 3);
    } else if (action == "key" && w.size() == 4) {
        out.Type = ScriptCommand::Kind::Key;
        out.KeyValue = KeyMap::FromName(w[3]);
        if (out.KeyValue == Key::None) {
            why = "unknown key '" + w[3] + "'";
            return false;
        }
    } else if (action == "typefile" && w.size() >= 4) {
        out.Type = ScriptCommand::Kind::TypeFile;
        out.Argument = RestAfter(line, 3);
    } else if (action == "clipboardfile" && w.size() >= 4) {
        out.Type = ScriptCommand::Kind::ClipboardFile;
        out.Argument = RestAfter(line, 3);
    } else if (action == "type" && w.size() >= 4) {
        out.Type = ScriptCommand::Kind::Type;
        out.Argument = RestAfter(line, 3);
    } else if (action == "screenshot" && w.size() >= 4) {
        out.Type = ScriptCommand::Kind::Screenshot;
        out.Argument = RestAfter(line, 3);
    } else if (action == "quit" && w.size() == 3) {
        out.Type = ScriptCommand::Kind::Quit;
    } else if (action == "kill" && w.size() == 3) {
        out.Type = ScriptCommand::Kind::Kill;
    } else {
        why =
            "unknown or incomplete action '" + action +
            "' (tap NODE, tap X Y, key KEY, type TEXT, typefile FILE, clipboardfile FILE, screenshot FILE, quit, kill)";
        return false;
    }
    return true;
}

// Whether text is a regular expression the matcher takes.
bool IsPattern(const std::string& text) {
    // Compiling the pattern is the test. Execute compiles it again without a catch, so it relies
    // on this check at load time.
    try {
        std::regex pattern(text);
        return true;
    } catch (const std::regex_error&) {
        return false;
    }
}

}  // namespace

// On failure out may be partly filled; Parse then drops it.
bool AutomationScript::ParseLine(const std::string& line, int number, ScriptCommand& out, std::string& error) {
    std::vector<std::string> w = Split(line);
    // Fail uses this number to name the script line when the command goes wrong while running.
    out.Line = number;
    std::string why;
    bool ok = true;
    if (w.empty()) {
        ok = false;
        why = "the line holds no command";
    } else if (w[0] == "at" || w[0] == "after") {
        ok = ParseAt(w, line, out, why);
    } else if (w[0] == "wait" || w[0] == "waitgone" || w[0] == "waitfile") {
        ok = ParseWait(w, line, out, why);
    } else if (w[0] == "waittext") {
        ok = ParseWaitText(w, line, out, why);
    } else if (w[0] == "absent") {
        out.Type = ScriptCommand::Kind::Absent;
        ok = w.size() >= 2;
        out.Name = RestAfter(line, 1);
        if (!ok) why = "'absent' needs a node name";
    } else if (w[0] == "expect") {
        out.Type = ScriptCommand::Kind::Expect;
        // A name without a text passes too. Argument is then empty, and the check holds when the
        // node's text is empty after trimming.
        ok = w.size() >= 2;
        if (ok) {
            out.Name = w[1];
            out.Argument = RestAfter(line, 2);
        }
        if (!ok) why = "'expect' needs a node name and a text";
    } else if (w[0] == "expectmatch") {
        out.Type = ScriptCommand::Kind::ExpectMatch;
        // The pattern must compile here, so a bad one is reported with its line number on loading.
        ok = w.size() >= 3 && IsPattern(RestAfter(line, 2));
        if (ok) {
            out.Name = w[1];
            out.Argument = RestAfter(line, 2);
        }
        if (!ok) why = "'expectmatch' needs a node name and a regular expression";
    } else if (w[0] == "expectscale") {
        ok = ParseExpectScale(w, line, out, why);
    } else {
        ok = false;
        why = "unknown command '" + w[0] + "'";
    }
    if (!ok) error = LinePrefix(number) + why;
    return ok;
}

bool AutomationScript::Parse(const std::string& text, AutomationScript& out, std::string& error) {
    // Clears everything, OnScreenshot included, so the handler has to be set after parsing.
    out = AutomationScript{};
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so that the number in a message matches the
        // file.
        ++number;
        std::string trimmed = Trim(line);
        // A # starts a comment at the beginning of a line only; further on it belongs to the
        // command's text.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        ScriptCommand command;
        if (!ParseLine(trimmed, number, command, error)) return false;
        out._commands.push_back(std::move(command));
    }
    return true;
}

bool AutomationScript::Load(const std::string& path, AutomationScript& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read script " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!Parse(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

AutomationScript::Status AutomationScript::Fail(const ScriptCommand& command, const std::string& message) {
    _error = LinePrefix(command.Line) + message;
    // With _next at the end no command is current any more, so IsWaitingForFile turns false as
    // well.
    _next = _commands.size();
    return Status::Failed;
}

// Returns true when the next command may run in the same frame and false when the frame should
// end. The status is changed only by a failure or a quit; after input it stays Running, and Step
// ends the frame because of the false.
bool AutomationScript::Execute(SceneManager& scenes, const ScriptCommand& c, Status& status) {
    switch (c.Type) {
        case ScriptCommand::Kind::TapNode: {
            Node* node = UiQuery::FindShown(scenes, c.Name);
            if (!node) {
                // Only a shown node can be tapped. The second search merely tells a hidden node
                // from a missing one for the message.
                status =
                    Fail(c, "tap " + c.Name + ": " +
                                (UiQuery::Find(scenes, c.Name) ? "the node is not shown" : "no node of that name"));
                return false;
            }
            UiQuery::Tap(*node);
            return false;
        }
        case ScriptCommand::Kind::TapPoint:
            UiQuery::TapAt(Canvas::CanvasToScreen(c.Point));
            return false;
        case ScriptCommand::Kind::Key:
            Input::FeedKey(c.KeyValue, true);
            // Step releases the key at the start of the next frame, so the game sees it held
            // during the ticks of this one.
            _heldKey = c.KeyValue;
            return false;
        case ScriptCommand::Kind::Type:
            // Typing without a focused field fails the script, so the text is not lost unnoticed.
            if (!TextEntry::Wanted()) {
                status = Fail(c, "type: no input field has the focus");
                return false;
            }
            TextEntry::Feed(c.Argument);
            return false;
        case ScriptCommand::Kind::TypeFile: {
            std::ifstream file(c.Argument);
            std::string first;
            // Only the first line is used. An empty file has none, so it fails like one that
            // cannot be opened.
            if (!file || !std::getline(file, first)) {
                status = Fail(c, "typefile: cannot read " + c.Argument);
                return false;
            }
            if (!TextEntry::Wanted()) {
                status = Fail(c, "typefile: no input field has the focus");
                return false;
            }
            TextEntry::Feed(Trim(first));
            return false;
        }
        case ScriptCommand::Kind::ClipboardFile: {
            std::ifstream file(c.Argument);
            std::string first;
            if (!file || !std::getline(file, first)) {
                status = Fail(c, "clipboardfile: cannot read " + c.Argument);
                return false;
            }
            Clipboard::SetText(Trim(first));
            return false;
        }
        case ScriptCommand::Kind::Screenshot:
            // Application only queues the path here and draws after the tick, so later commands
            // that run in this frame still affect the picture.
            if (OnScreenshot) OnScreenshot(c.Argument);
            return true;
        case ScriptCommand::Kind::Quit:
            status = Status::Quit;
            return false;
        case ScriptCommand::Kind::Kill:
            // Flush what the log has so far; nothing else of the program gets to run.
            std::fflush(nullptr);
            raise(SIGKILL);
            return false;
        case ScriptCommand::Kind::Expect: {
            std::string shown, why;
            if (!ShownText(scenes, c.Name, shown, why)) {
                status = Fail(c, "expect " + c.Name + ": " + why);
                return false;
            }
            // The whole text must be equal, case included. Both sides have been trimmed, and the
            // shown one has lost its tags.
            if (shown != c.Argument) {
                status =
                    Fail(c, "expect " + c.Name + ": expected \"" + c.Argument + "\" but it shows \"" + shown + "\"");
                return false;
            }
            return true;
        }
        case ScriptCommand::Kind::ExpectMatch: {
            std::string shown, why;
            if (!ShownText(scenes, c.Name, shown, why)) {
                status = Fail(c, "expectmatch " + c.Name + ": " + why);
                return false;
            }
            // The pattern has to cover the whole text: "Score" does not match "Score 10", but
            // "Score [0-9]+" does.
            if (!std::regex_match(shown, std::regex(c.Argument))) {
                status = Fail(c, "expectmatch " + c.Name + ": \"" + shown + "\" does not match " + c.Argument);
                return false;
            }
            return true;
        }
        case ScriptCommand::Kind::ExpectScale: {
            Node* node = UiQuery::FindShown(scenes, c.Name);
            if (!node) node = UiQuery::Find(scenes, c.Name);
            if (!node) {
                status = Fail(c, "expectscale " + c.Name + ": no node of that name");
                return false;
            }
            const Vec2 scale = node->LocalScale();
            // The bounds themselves count as inside, and x and y must both fit. This is the node's
            // local scale, so a parent's scale plays no part.
            auto inside = [&c](float v) { return v >= c.Low && v <= c.High; };
            if (!inside(scale.x) || !inside(scale.y)) {
                char message[160];
                std::snprintf(message, sizeof(message), ": the scale is %.4g x %.4g, outside %g..%g", scale.x, scale.y,
                              c.Low, c.High);
                status = Fail(c, "expectscale " + c.Name + message);
                return false;
            }
            return true;
        }
        case ScriptCommand::Kind::Absent:
            // A node that exists but is not shown counts as absent.
            if (UiQuery::FindShown(scenes, c.Name)) {
                status = Fail(c, "absent " + c.Name + ": the node is shown");
                return false;
            }
            return true;
        case ScriptCommand::Kind::Wait:
        case ScriptCommand::Kind::WaitText:
        case ScriptCommand::Kind::WaitGone:
        case ScriptCommand::Kind::WaitFile:
            // Step hands waits to StepWait, so these cases just complete the switch.
            return true;
    }
    return true;
}

bool AutomationScript::WaitMet(SceneManager& scenes, const ScriptCommand& c) {
    switch (c.Type) {
        case ScriptCommand::Kind::Wait:
            return UiQuery::FindShown(scenes, c.Name) != nullptr;
        case ScriptCommand::Kind::WaitGone:
            return UiQuery::FindShown(scenes, c.Name) == nullptr;
        case ScriptCommand::Kind::WaitFile: {
            std::error_code ignored;
            // With an error code exists does not throw; a path that cannot be examined counts as
            // not there yet.
            return std::filesystem::exists(c.Name, ignored);
        }
        case ScriptCommand::Kind::WaitText: {
            std::string shown, why;
            // The first search is needed because ShownText falls back to hidden nodes.
            return UiQuery::FindShown(scenes, c.Name) && ShownText(scenes, c.Name, shown, why) && shown == c.Argument;
        }
        default:
            return true;
    }
}

bool AutomationScript::IsWaitingForFile() const {
    return _next < _commands.size() && _commands[_next].Type == ScriptCommand::Kind::WaitFile;
}

// Returns true once the wait is met. False with a Running status means try again next frame; false
// with Failed means the time ran out.
bool AutomationScript::StepWait(SceneManager& scenes, const ScriptCommand& c, double now, Status& status) {
    const auto realNow = std::chrono::steady_clock::now();
    // A negative _waitStart marks that no wait is under way. It is set back when a wait is met, so
    // the next one starts its own time-out.
    if (_waitStart < 0.0) {
        _waitStart = now;
        _fileWaitStart = realNow;
    }
    // Tested before the time-out, so a condition that comes true in the very last frame still
    // counts.
    if (WaitMet(scenes, c)) {
        _waitStart = -1.0;
        return true;
    }
    // A file comes from outside the game, in real time; everything else in game time.
    double waited = c.Type == ScriptCommand::Kind::WaitFile
                        ? std::chrono::duration<double>(realNow - _fileWaitStart).count()
                        : now - _waitStart;
    // With a timeout of 2 and a start at 5.0, the wait fails in the first frame where now is 7.0
    // or more.
    if (waited < c.Timeout) return false;
    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%g", c.Timeout);
    std::string what = c.Type == ScriptCommand::Kind::WaitGone   ? "still shown after "
                       : c.Type == ScriptCommand::Kind::WaitFile ? "no such file after "
                                                                 : "not shown within ";
    if (c.Type == ScriptCommand::Kind::WaitText) {
        std::string shown, why;
        // Adds what the node shows at this moment, or why it has no text, so the message explains
        // the mismatch.
        what = (ShownText(scenes, c.Name, shown, why) ? "still shows \"" + shown + "\"" : why) + " after ";
        what = "\"" + c.Argument + "\" not shown, " + what;
    }
    const char* word = c.Type == ScriptCommand::Kind::Wait       ? "wait "
                       : c.Type == ScriptCommand::Kind::WaitGone ? "waitgone "
                       : c.Type == ScriptCommand::Kind::WaitFile ? "waitfile "
                                                                 : "waittext ";
    status = Fail(c, word + c.Name + ": " + what + seconds + " s");
    return false;
}

AutomationScript::Status AutomationScript::Step(SceneManager& scenes, double now) {
    if (!_error.empty()) return Status::Failed;
    // Comes before any new command, so the same key can be pressed again this frame. A script that
    // ends in a key press takes one more Step, which releases the key and then reports Finished.
    if (_heldKey != Key::None) {
        Input::FeedKey(_heldKey, false);
        _heldKey = Key::None;
    }
    while (_next < _commands.size()) {
        const ScriptCommand& c = _commands[_next];
        if (c.Type == ScriptCommand::Kind::Wait || c.Type == ScriptCommand::Kind::WaitText ||
            c.Type == ScriptCommand::Kind::WaitGone || c.Type == ScriptCommand::Kind::WaitFile) {
            Status status = Status::Running;
            if (!StepWait(scenes, c, now, status)) return status;
            // An "after" that follows is measured from the end of the wait, not from its start.
            _lastDone = now;
            ++_next;
            continue;
        }
        // Checks have no time of their own and run as soon as they are reached.
        bool timed = c.Type != ScriptCommand::Kind::Expect && c.Type != ScriptCommand::Kind::ExpectMatch &&
                     c.Type != ScriptCommand::Kind::ExpectScale && c.Type != ScriptCommand::Kind::Absent;
        // If the last command was done at 3.0, "after 0.5" is due at 3.5. The list's order is
        // kept: an "at 2" reached at 3.0 is overdue and runs at once.
        double due = c.Relative ? _lastDone + c.Time : c.Time;
        // The small tolerance keeps a rounding error in the sums from putting a command off by a
        // frame.
        if (timed && now + 1e-9 < due) return Status::Running;
        Status status = Status::Running;
        bool keepGoing = Execute(scenes, c, status);
        if (status != Status::Running) return status;
        _lastDone = now;
        ++_next;
        // _next has already moved on, so the next Step begins with the following command, after
        // the game has had a tick to respond.
        if (!keepGoing) return Status::Running;
    }
    return Status::Finished;
}

}  // namespace ringfort
