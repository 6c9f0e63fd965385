#pragma once

#include <filesystem>
#include <string>

/// A fresh folder under the system temp directory, removed with its contents at the end.
class TestDirectory {
public:
    TestDirectory();
    ~TestDirectory();
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;
    /// The folder's path.
    const std::string& Path() const { return _path; }
    /// A path inside the folder.
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};
