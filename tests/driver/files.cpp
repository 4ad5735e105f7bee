// The driver's outputs: what is written in place, and which names are
// standard streams.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "files.h"

namespace {

// A private directory for one test, removed with what it holds.
struct Scratch {
    std::string dir;
    Scratch()
    {
        char name[] = "/tmp/c32-files-test-XXXXXX";
        dir = mkdtemp(name) != nullptr ? name : "";
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
    std::string path(const std::string &leaf) const { return dir + "/" + leaf; }
    void write(const std::string &leaf, const std::string &text) const
    {
        std::ofstream(path(leaf)) << text;
    }
    std::string read(const std::string &leaf) const
    {
        std::ostringstream text;
        text << std::ifstream(path(leaf)).rdbuf();
        return text.str();
    }
};

// What is at the destination when it is opened decides: a symbolic link or
// a regular file put where a device was seen is replaced, and the file it
// names (or shares its data with) keeps its contents.
TEST(Files, InPlaceWriteReplacesALinkOrFileFoundAtTheOpen)
{
    struct {
        const char *what;
        int (*make)(const char *target, const char *dest);
    } cases[] = {{"symbolic link", symlink}, {"hard link", link}};
    for (const auto &c : cases) {
        Scratch s;
        ASSERT_FALSE(s.dir.empty());
        s.write("target", "old");
        s.write("from", "new");
        ASSERT_EQ(c.make(s.path("target").c_str(), s.path("dest").c_str()), 0) << c.what;
        EXPECT_TRUE(fl_write_in_place(s.path("from"), s.path("dest"))) << c.what;
        EXPECT_EQ(s.read("target"), "old") << c.what;
        struct stat st;
        ASSERT_EQ(lstat(s.path("dest").c_str(), &st), 0) << c.what;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
        EXPECT_EQ(s.read("dest"), "new") << c.what;
    }
}

TEST(Files, StreamNamesAreRecognisedAsTheKernelSpellsThem)
{
    struct {
        const char *name;
        int fd;
    } cases[] = {
        {"-", 1},
        {"/dev/stdin", 0},
        {"/dev/stdout", 1},
        {"/dev/stderr", 2},
        {"/dev/fd/0", 0},
        {"/dev/fd/12", 12},
        {"/proc/self/fd/2", 2},
        {"/proc/self/fd/999999999", 999999999},
        {"/dev/fd/", -1},
        {"/dev/fd/01", -1},
        {"/dev/fd/-1", -1},
        {"/dev/fd/1x", -1},
        {"/dev/fd/1234567890", -1},
        {"/dev/stdout/", -1},
        {"dev/stdout", -1},
        {"/proc/1/fd/1", -1},
        {"--", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fl_stream_number(c.name), c.fd) << c.name;
}

}  // namespace
