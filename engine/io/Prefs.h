#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ringfort {

/// The key-value preference store: string, int and float values by key, held in memory and
/// written to one JSON file by Save(). A read of the wrong type gives the default.
/// Not synchronised: use it from one thread (the main thread).
class Prefs {
public:
    /// Loads the store from path (a missing file gives an empty store; a damaged one is kept
    /// aside, the previous copy is used, and a line on stderr says so).
    explicit Prefs(std::filesystem::path path);
    ~Prefs();
    Prefs(Prefs&&) noexcept;
    Prefs& operator=(Prefs&&) noexcept;

    /// Sets a text value.
    void SetString(std::string_view key, std::string_view value);
    /// Sets a whole-number value.
    void SetInt(std::string_view key, int value);
    /// Sets a floating value; NaN and infinities cannot be stored in JSON and are refused (false).
    bool SetFloat(std::string_view key, float value);

    /// The text value of key, or fallback when absent or not text.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// The whole-number value of key, or fallback when absent or not a whole number.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// The floating value of key (whole numbers too), or fallback when absent or not a number.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    /// Whether key holds a value.
    bool HasKey(std::string_view key) const;
    /// Removes key.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Writes the store to its file; false when that failed (see LastError).
    bool Save();
    /// Why the last Save failed.
    const std::string& LastError() const;
    /// What loading had to recover from; empty when the file was fine or absent.
    const std::string& LastLoadProblem() const { return _loadProblem; }
    /// Path of the file.
    const std::filesystem::path& Path() const;

private:
    // The file and the parsed values, kept out of this header so its users need no JSON library.
    struct Store;

    std::unique_ptr<Store> _store;
    std::string _loadProblem;
};

}  // namespace ringfort
