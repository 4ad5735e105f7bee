#include "files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "diagnostics.h"
#include "signals.h"

static bool closed_at_start[3];  /* descriptors 0-2 found closed */
static std::string temp_base;  /* $TMPDIR, or /tmp */
static std::string temp_dir;
static std::vector<std::string> temp_files;  /* "" once renamed away */

void fl_open_standard_streams(void)
{
    for (int fd = 0; fd <= 2; fd++) {
        closed_at_start[fd] = fcntl(fd, F_GETFD) < 0;
        if (closed_at_start[fd] && open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd)
            _exit(1);
    }
}

/* TRUE when descriptor FD is one of 0-2 and was closed at start-up: what
   is written there now would go to /dev/null and be lost. */
static bool was_closed(int fd)
{
    return fd >= 0 && fd <= 2 && closed_at_start[fd];
}

bool fl_flush_standard_output(void)
{
    int err = 0;
    errno = 0;
    if (fflush(stdout) != 0 || ferror(stdout))
        err = errno != 0 ? errno : EIO;
    else if (was_closed(STDOUT_FILENO))
        err = EBADF;
    if (err != 0)
        dg_say("cannot write standard output: %s", strerror(err));
    return err == 0;
}

/* Removes every registered file and the directory; safe in a signal
   handler (unlink and rmdir only). */
static void remove_temporaries(void)
{
    for (const std::string &path : temp_files)
        if (!path.empty())
            unlink(path.c_str());
    if (!temp_dir.empty())
        rmdir(temp_dir.c_str());
}

/* At exit the signals stay held: the list is destroyed after this runs. */
static void remove_temporaries_at_exit(void)
{
    sg_hold_for_good();
    remove_temporaries();
}

void fl_install_cleanup(void)
{
    sg_install(remove_temporaries);
    atexit(remove_temporaries_at_exit);
}

/* Registers a path for removal; signals are held so that the handler
   never sees the list half-updated. */
static void register_temp(const std::string &path)
{
    SIGNALS_HELD held;
    temp_files.push_back(path);
}

/* Forgets a path that has been renamed into its final place. */
static void unregister_temp(const std::string &path)
{
    SIGNALS_HELD held;
    for (std::string &registered : temp_files)
        if (registered == path) {
            registered.clear();
            break;
        }
}

/* PATTERN as a writable buffer for mkdtemp and mkostemp. */
static std::vector<char> template_buffer(const std::string &pattern)
{
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return buf;
}

/* The directory is made and recorded with signals held, so that one made
   is always removed. */
bool fl_make_temp_dir(void)
{
    const char *base = getenv("TMPDIR");
    if (base == nullptr || *base == '\0')
        base = "/tmp";
    temp_base = base;
    std::vector<char> buf = template_buffer(fl_operand(temp_base) + "/c32-XXXXXX");
    bool made;
    {
        SIGNALS_HELD held;
        made = mkdtemp(buf.data()) != nullptr;
        if (made)
            temp_dir = buf.data();
    }
    if (!made)
        dg_say("cannot make a temporary directory in %s: %s", base, strerror(errno));
    return made;
}

const std::string &fl_temp_base(void)
{
    return temp_base;
}

const std::string &fl_temp_dir(void)
{
    return temp_dir;
}

std::string fl_temp_path(const std::string &leaf)
{
    std::string path = temp_dir + "/" + leaf;
    register_temp(path);
    return path;
}

/* The kind is checked before opening and again on the descriptor; the
   open cannot block (a FIFO would wait for a writer). */
int fl_open_input(const std::string &name, struct stat &st)
{
    if (stat(name.c_str(), &st) != 0) {
        dg_say("cannot open '%s': %s", name.c_str(), strerror(errno));
        return -1;
    }
    int fd = -1;
    if (S_ISREG(st.st_mode)) {
        fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            dg_say("cannot open '%s': %s", name.c_str(), strerror(errno));
            return -1;
        }
    }
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        dg_say("'%s' is not a regular file", name.c_str());
        if (fd >= 0)
            close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool fl_write_all(int fd, const char *buf, size_t n)
{
    while (n > 0) {
        ssize_t k = write(fd, buf, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            if (k == 0)
                errno = EIO;
            return false;
        }
        buf += k;
        n -= k;
    }
    return true;
}

int fl_standard_input_copy(void)
{
    int fd = memfd_create("c32-stdin", MFD_CLOEXEC);
    char chunk[65536];
    ssize_t n = 0;
    bool ok = fd >= 0;
    while (ok && ((n = read(STDIN_FILENO, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR)))
        ok = n < 0 || fl_write_all(fd, chunk, n);
    if (ok && (n < 0 || lseek(fd, 0, SEEK_SET) != 0))
        ok = false;
    if (!ok) {
        dg_say("cannot read standard input: %s", strerror(errno));
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

bool fl_is_file(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string fl_operand(const std::string &path)
{
    return path.size() > 1 && path[0] == '-' ? "./" + path : path;
}

std::string fl_dir_name(const std::string &path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

/* Says that DEST cannot be written, with the cause ERR; returns FALSE. */
static bool cannot_write(const std::string &dest, int err)
{
    if (dest == "-")
        dg_say("cannot write standard output: %s", strerror(err));
    else
        dg_say("cannot write '%s': %s", dest.c_str(), strerror(err));
    return false;
}

/* Copies the temporary file FROM into the open file OUT, which is DEST as
   the user named it; says what failed, with its cause. */
static bool copy_contents(const std::string &from, int out, const std::string &dest)
{
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        dg_say("cannot read '%s': %s", from.c_str(), strerror(errno));
        return false;
    }
    char chunk[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            break;
        if (n < 0) {
            dg_say("cannot read '%s': %s", from.c_str(), strerror(errno));
            ok = false;
            break;
        }
        if (!fl_write_all(out, chunk, n)) {
            ok = cannot_write(dest, errno);
            break;
        }
    }
    close(in);
    return ok;
}

/* Makes the staging file beside DEST, registered for removal with signals
   held so that it never outlives the driver; -1 when it cannot. */
static int open_staging(const std::string &dest, std::string &staging)
{
    std::vector<char> buf = template_buffer(fl_dir_name(dest) + "/.c32-XXXXXX");
    SIGNALS_HELD held;
    int out = mkostemp(buf.data(), O_CLOEXEC);
    if (out >= 0) {
        staging = buf.data();
        temp_files.push_back(staging);
    }
    return out;
}

/* Fills the open staging file OUT with FROM's contents and mode, and
   closes it; FALSE after saying what failed. */
static bool fill_staging(const std::string &from, int out, const std::string &dest)
{
    struct stat st;
    bool ok = copy_contents(from, out, dest);
    if (ok && (stat(from.c_str(), &st) != 0 || fchmod(out, st.st_mode & 07777) != 0))
        ok = cannot_write(dest, errno);
    if (close(out) != 0 && ok)
        ok = cannot_write(dest, errno);
    return ok;
}

/* For a destination on another file system than the temporary directory:
   copies FROM to a staging file in DEST's directory, then renames it into
   place.  A failed copy is removed and DEST is left as it was. */
static bool copy_into_place(const std::string &from, const std::string &dest)
{
    std::string staging;
    int out = open_staging(dest, staging);
    if (out < 0)
        return cannot_write(dest, errno);
    bool ok = fill_staging(from, out, dest);
    if (ok && rename(staging.c_str(), dest.c_str()) != 0)
        ok = cannot_write(dest, errno);
    if (!ok)
        unlink(staging.c_str());
    unregister_temp(staging);
    return ok;
}

/* Puts FROM at DEST by renaming it there, or by way of a staging copy
   when DEST is on another file system. */
static bool replace_output(const std::string &from, const std::string &dest)
{
    if (rename(from.c_str(), dest.c_str()) == 0) {
        unregister_temp(from);
        return true;
    }
    if (errno == EXDEV)
        return copy_into_place(from, dest);
    return cannot_write(dest, errno);
}

/* What is at DEST when it is opened decides, not what was seen before:
   the open follows no symbolic link, and a link or a regular file found
   there (or nothing) is replaced.  A FIFO waits for its reader. */
bool fl_write_in_place(const std::string &from, const std::string &dest)
{
    int out = open(dest.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (out < 0 && (errno == ELOOP || errno == ENOENT))
        return replace_output(from, dest);
    if (out < 0)
        return cannot_write(dest, errno);
    struct stat st;
    if (fstat(out, &st) == 0 && S_ISREG(st.st_mode)) {
        close(out);
        return replace_output(from, dest);
    }
    bool ok = copy_contents(from, out, dest);
    if (close(out) != 0 && ok)
        ok = cannot_write(dest, errno);
    return ok;
}

/* Reads the decimal descriptor number at the end of NAME after PREFIX,
   written as the kernel names it (no sign, no leading zero); -1 if NAME
   is not PREFIX and such a number. */
static int descriptor_after(const std::string &name, const char *prefix)
{
    size_t k = strlen(prefix);
    if (name.compare(0, k, prefix) != 0 || k == name.size() || name.size() - k > 9 ||
        name.find_first_not_of("0123456789", k) != std::string::npos ||
        (name[k] == '0' && name.size() - k > 1))
        return -1;
    return atoi(name.c_str() + k);
}

int fl_stream_number(const std::string &dest)
{
    static const struct {
        const char *name;
        int fd;
    } streams[] = {{"-", 1}, {"/dev/stdin", 0}, {"/dev/stdout", 1}, {"/dev/stderr", 2}};
    for (const auto &s : streams)
        if (dest == s.name)
            return s.fd;
    int fd = descriptor_after(dest, "/dev/fd/");
    return fd >= 0 ? fd : descriptor_after(dest, "/proc/self/fd/");
}

/* Copies FROM into the open descriptor FD that DEST names.  A standard
   stream that was closed at start-up is an error rather than a write to
   /dev/null; FD must be open before FROM is, or FROM would take its
   number. */
static bool write_stream(const std::string &from, int fd, const std::string &dest)
{
    if (was_closed(fd) || fcntl(fd, F_GETFD) < 0)
        return cannot_write(dest, EBADF);
    return copy_contents(from, fd, dest);
}

bool fl_install_output(const std::string &from, const std::string &dest)
{
    int fd = fl_stream_number(dest);
    if (fd >= 0)
        return write_stream(from, fd, dest);
    struct stat st;
    bool exists = lstat(dest.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return cannot_write(dest, EISDIR);
    if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return fl_write_in_place(from, dest);
    return replace_output(from, dest);
}

bool fl_read_file(const std::string &path, std::string &text)
{
    int in = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char chunk[65536];
    ssize_t n = 0;
    while (in >= 0 && ((n = read(in, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0)
            text.append(chunk, n);
    bool ok = in >= 0 && n == 0;
    if (!ok)
        dg_say("cannot read '%s': %s", path.c_str(), strerror(errno));
    if (in >= 0)
        close(in);
    return ok;
}
