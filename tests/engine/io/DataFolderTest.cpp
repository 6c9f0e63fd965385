/*
 * Tests how the game's data folder is chosen and then made on disk. The choice is checked by
 * passing the three candidate paths to the constructor, and once through the real environment.
 * Create() is checked in a temporary folder for permissions, for folders that already exist and
 * for files in the way.
 */
#include "engine/io/DataFolder.h"

#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

using namespace ringfort;

namespace {

using testing::HasSubstr;

struct ResolveCase {
    std::string Name;
    std::string Explicit;
    std::string XdgDataHome;
    std::string Home;
    std::string Expected;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const ResolveCase& c, std::ostream* out) { *out << c.Name; }

class DataFolderResolution : public testing::TestWithParam<ResolveCase> {};

// An empty string stands for a value that isn't set. The explicit path is used as it is, while the
// other two get the "ringfort" part appended.
TEST_P(DataFolderResolution, PrefersExplicitThenXdgThenHome) {
    const auto& c = GetParam();
    DataFolder folder(c.Explicit, c.XdgDataHome, c.Home);
    EXPECT_EQ(folder.Path().string(), c.Expected);
}

// The last argument turns each Name into part of the test's name, so names must be unique and free
// of blanks.
INSTANTIATE_TEST_SUITE_P(DataFolder, DataFolderResolution,
                         testing::Values(ResolveCase{"Explicit", "/srv/game", "/xdg", "/home/p", "/srv/game"},
                                         ResolveCase{"Xdg", "", "/xdg", "/home/p", "/xdg/ringfort"},
                                         ResolveCase{"Home", "", "", "/home/p", "/home/p/.local/share/ringfort"},
                                         ResolveCase{"RelativeXdgIsIgnored", "", "rel/xdg", "/home/p",
                                                     "/home/p/.local/share/ringfort"},
                                         ResolveCase{"Nothing", "", "", "", ""}),
                         [](const testing::TestParamInfo<ResolveCase>& info) { return info.param.Name; });

TEST(DataFolder, NothingResolvedIsExplainedAndNotCreated) {
    DataFolder folder("", "", "");
    EXPECT_FALSE(folder.Create());
    EXPECT_THAT(folder.LastError(), HasSubstr("no data folder"));
}

TEST(DataFolder, ReadsTheProcessEnvironment) {
    TempFolder temp;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid after setenv changes the
    // variable.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", temp.Path().c_str(), 1);
    DataFolder folder;
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    // The variable is already restored at this point, so the path must have been settled in the
    // constructor.
    EXPECT_EQ(folder.Path(), temp.Path() / "ringfort");
    EXPECT_EQ(folder.File("prefs.json"), temp.Path() / "ringfort" / "prefs.json");
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    // A failed stat gives 0, which matches none of the expected modes, so a missing folder fails
    // the comparison.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(DataFolder, CreatesMissingFoldersOwnerOnly) {
    TempFolder temp;
    DataFolder folder("", (temp.Path() / "share").string(), "");
    mode_t oldMask = ::umask(0);  // even a permissive umask must not widen the folder
    bool created = folder.Create();
    ::umask(oldMask);
    ASSERT_TRUE(created) << folder.LastError();
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "share" / "ringfort"));
    EXPECT_EQ(ModeOf(temp.Path() / "share" / "ringfort"), 0700u);
    // The parent was missing too and must be just as private as the folder itself.
    EXPECT_EQ(ModeOf(temp.Path() / "share"), 0700u);
    EXPECT_TRUE(folder.Create()) << "creating again is fine";
}

TEST(DataFolder, LeavesAnExistingFolderAsItIs) {
    TempFolder temp;
    std::filesystem::create_directory(temp / "mine");
    ::chmod((temp / "mine").c_str(), 0750);
    DataFolder folder(temp / "mine");
    ASSERT_TRUE(folder.Create());
    // The group rights of 0750 stay: owner-only mode applies to folders that Create() makes, not
    // to one the user has set up.
    EXPECT_EQ(ModeOf(temp / "mine"), 0750u);
}

TEST(DataFolder, AFileInTheWayIsAnError) {
    TempFolder temp;
    temp.Put("blocker", "x");
    DataFolder onFile(temp / "blocker");
    EXPECT_FALSE(onFile.Create());
    EXPECT_THAT(onFile.LastError(), HasSubstr("not a folder"));
    // Here a parent of the wanted folder is a file, so making the folder itself fails.
    DataFolder under(temp / "blocker" / "inside");
    EXPECT_FALSE(under.Create());
    EXPECT_THAT(under.LastError(), HasSubstr("blocker"));
}

}  // namespace
