/*
 * Makes a uniquely named temp folder on construction and deletes it with its contents on
 * destruction, ignoring deletion errors.
 */
#include "tests/server/TestDirectory.h"

#include <cstdlib>

TestDirectory::TestDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ringfort-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    _path = made ? made : pattern;
}

TestDirectory::~TestDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
