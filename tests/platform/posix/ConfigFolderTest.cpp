/*
 * Calls EnterConfigFolder on folders prepared in different states and checks two results: the
 * problem text it returns and the process's working directory afterwards. Each parameterised case
 * builds its folders below a fresh scratch root and returns the path to enter; the shared test
 * body then expects either a move into the real folder or a refusal that leaves the working
 * directory alone. That directory belongs to the whole process, so it is noted before the call and
 * put back before the scratch root is deleted. A separate test looks at the modes of the folders
 * the function makes itself.
 */
#include "platform/posix/ConfigFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A folder of another user: the system's root folder, or as root a scratch
// folder given to nobody.
std::string ForeignFolder(const std::string& root)
{
    // Without root's rights a folder cannot be given away, so "/" serves, which is root's and thus
    // another user's. For root "/" would be its own folder, hence the chown below.
    if (getuid() != 0)
        return "/";
    const std::string folder = root + "/foreign";
    fs::create_directory(folder);
    // ADD_FAILURE rather than an ASSERT, because an ASSERT returns without a value and this
    // function has to return a string.
    if (chown(folder.c_str(), 65534, 65534) != 0)
        ADD_FAILURE() << "cannot give " << folder << " away";
    return folder;
}

// The mode is set by chmod after creation because the umask would cut it down: under 022 a folder
// asked for with 0777 comes out as 0755. A folder that already exists keeps its contents and just
// gets the new mode, which the cases use to open up a parent after making its child. Parents
// created on the way do not get this mode.
void MakeFolder(const std::string& path, mode_t mode)
{
    fs::create_directories(path);
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

struct FolderCase {
    // Also the suffix of the generated test name, so it must be unique and hold just letters,
    // digits and underscores.
    const char* name;
    // Sets up the scratch root and returns the folder to enter.
    std::function<std::string(const std::string& root)> setUp;
    // Where the program then works, below the root; nullptr when it stays.
    const char* entered;
    // What the refusal says.
    const char* reason = "";
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* out)
{
    *out << c.name;
}

class EnterConfigFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override
    {
        // An array and not a pointer to the literal: mkdtemp writes the generated name over the
        // X's.
        char scratch[] = "/tmp/velmora-config-XXXXXX";
        ASSERT_NE(mkdtemp(scratch), nullptr);
        m_root = scratch;
        m_started = fs::current_path();
    }
    void TearDown() override
    {
        // Leave the scratch root before deleting it: an accepted case ends inside it, and with its
        // working directory gone the process would get an error from the next fs::current_path().
        fs::current_path(m_started);
        // remove_all deletes a symbolic link itself and does not follow it; the case whose link
        // leads to "/" depends on that.
        fs::remove_all(m_root);
    }

    std::string m_root;
    fs::path m_started;
};

TEST_P(EnterConfigFolderTest, EntersOnlyAFolderNobodyElseMayWrite)
{
    const FolderCase& c = GetParam();
    const std::string folder = c.setUp(m_root);
    const std::string problem = EnterConfigFolder(folder);
    if (c.entered) {
        EXPECT_EQ(problem, "");
        // The system reports the working directory with links resolved, so a case entering through
        // a link names the target: "/elsewhere", not "/config/velmora".
        EXPECT_EQ(fs::current_path(), fs::path(m_root + c.entered));
    } else {
        // Only a part of the message is compared, so its remaining wording may change freely.
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        EXPECT_EQ(fs::current_path(), m_started);
    }
}

// Says that other users may write to the folder; the cases expect the same words whether the
// folder itself or the one holding it is open.
const char* const kWritable = "каталог, в который могут писать другие пользователи";

INSTANTIATE_TEST_SUITE_P(
    SetUps, EnterConfigFolderTest,
    ::testing::Values(FolderCase{"made_when_missing",
                                 [](const std::string& root) { return root + "/config/velmora"; }, "/config/velmora"},
                      FolderCase{"own_private_folder",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/config/velmora", 0700);
                                     return root + "/config/velmora";
                                 },
                                 "/config/velmora"},
                      FolderCase{"open_to_everyone",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/config/velmora", 0777);
                                     return root + "/config/velmora";
                                 },
                                 nullptr, kWritable},
                      FolderCase{"open_to_the_group",
                                 [](const std::string& root) {
                                     // Nothing is granted to others here; the group's write bit
                                     // alone has to bring the refusal.
                                     MakeFolder(root + "/config/velmora", 0770);
                                     return root + "/config/velmora";
                                 },
                                 nullptr, kWritable},
                      // Others could still add a "Saved.dat" that is not there yet.
                      FolderCase{"sticky_and_open",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/config/velmora", 01777);
                                     return root + "/config/velmora";
                                 },
                                 nullptr, kWritable},
                      FolderCase{"link_to_own_private_folder",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/elsewhere", 0700);
                                     // The folder holding the link is private in the link cases,
                                     // so a refusal can come only from what the link leads to.
                                     MakeFolder(root + "/config", 0700);
                                     fs::create_directory_symlink(root + "/elsewhere", root + "/config/velmora");
                                     return root + "/config/velmora";
                                 },
                                 "/elsewhere"},
                      FolderCase{"link_to_own_open_folder",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/elsewhere", 0777);
                                     MakeFolder(root + "/config", 0700);
                                     fs::create_directory_symlink(root + "/elsewhere", root + "/config/velmora");
                                     return root + "/config/velmora";
                                 },
                                 nullptr, kWritable},
                      FolderCase{"link_to_a_private_folder_in_an_open_one",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/open", 0777);
                                     // Making the inner folder leaves the existing /open at 0777.
                                     // The target itself is private, so the refusal must come from
                                     // the folder around it.
                                     MakeFolder(root + "/open/elsewhere", 0700);
                                     MakeFolder(root + "/config", 0700);
                                     fs::create_directory_symlink(root + "/open/elsewhere", root + "/config/velmora");
                                     return root + "/config/velmora";
                                 },
                                 nullptr, kWritable},
                      FolderCase{"link_to_another_users_folder",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/config", 0700);
                                     fs::create_directory_symlink(ForeignFolder(root), root + "/config/velmora");
                                     return root + "/config/velmora";
                                 },
                                 nullptr, "каталог другого пользователя"},
                      FolderCase{"dangling_link",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/config", 0700);
                                     // The target is never created. A missing plain path is made,
                                     // as in the first case, but a link to nowhere is refused,
                                     // with the path in the message.
                                     fs::create_directory_symlink(root + "/nowhere", root + "/config/velmora");
                                     return root + "/config/velmora";
                                 },
                                 nullptr, "/config/velmora"},
                      // Others could rename the folder and put their own in its place.
                      FolderCase{"configuration_folder_open_to_everyone",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/config/velmora", 0700);
                                     // The folder exists by now, so this changes just the parent's
                                     // mode and leaves the inner folder at 0700.
                                     MakeFolder(root + "/config", 0777);
                                     return root + "/config/velmora";
                                 },
                                 nullptr, kWritable},
                      FolderCase{"configuration_folder_sticky",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/config/velmora", 0700);
                                     // In a sticky folder other users may add entries but not
                                     // rename or remove those they do not own, so the inner folder
                                     // cannot be swapped. That is why 01777 is accepted on the
                                     // parent and refused on the folder itself.
                                     MakeFolder(root + "/config", 01777);
                                     return root + "/config/velmora";
                                 },
                                 "/config/velmora"},
                      FolderCase{"a_file",
                                 [](const std::string& root) {
                                     MakeFolder(root + "/config", 0700);
                                     std::fclose(std::fopen((root + "/config/velmora").c_str(), "w"));
                                     return root + "/config/velmora";
                                 },
                                 nullptr, "не каталог"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnterConfigFolder, MakesMissingFoldersForTheUserAlone)
{
    char scratch[] = "/tmp/velmora-config-XXXXXX";
    ASSERT_NE(mkdtemp(scratch), nullptr);
    const std::string root = scratch;
    const fs::path started = fs::current_path();
    // With no umask the modes show exactly what the function asked for; under 077 even a request
    // for 0777 would end as 0700 and pass. The old mask returns right after the call, as it
    // applies to the whole process.
    const mode_t mask = umask(0);
    EXPECT_EQ(EnterConfigFolder(root + "/config/velmora"), "");
    umask(mask);
    fs::current_path(started);
    struct stat info {};
    for (const std::string& folder : {root + "/config", root + "/config/velmora"}) {
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        // The mask drops the file type and keeps the permission, set-id and sticky bits: a
        // folder's 040700 becomes 0700.
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace velmora
