/* POSIX through the C library's headers: files, stat, directories,
   processes, getopt, time of day, threads. */
#include <dirent.h>
#include <fcntl.h>
#include <getopt.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/* Works through a temporary directory, a child process, an option list and a thread, printing what
   each leaves behind. The thread gets a pointer to main's value, triples it in place and returns
   the same pointer, so main reads 42 only after the join. */
static void *worker(void *arg)
{
    int *n = arg;
    *n *= 3;
    return n;
}

int main(void)
{
    /* mkdtemp writes the chosen name over the X's, so dir must be a writable array. */
    char dir[] = "/tmp/c32-posix-XXXXXX", path[64];
    struct stat st;
    struct timeval tv;
    DIR *d;
    struct dirent *e;
    int fd, status, entries = 0, opt, seen = 0, value = 14;
    pid_t child;
    pthread_t thread;
    void *result;
    char *argv[] = { "prog", "-a", "-b", "arg", "rest", NULL };

    if (mkdtemp(dir) == NULL)
        return 1;
    snprintf(path, sizeof path, "%s/file", dir);
    fd = open(path, O_CREAT | O_WRONLY | O_TRUNC, 0644);
    printf("%d\n", (int) write(fd, "hello, posix\n", 13));
    close(fd);
    stat(path, &st);
    printf("%ld %d %d\n", (long) st.st_size, S_ISREG(st.st_mode) != 0, (int) (st.st_mode & 0777));
    d = opendir(dir);
    /* readdir also reports "." and "..", so only the entry named "file" is counted. */
    while ((e = readdir(d)) != NULL)
        entries += strcmp(e->d_name, "file") == 0;
    closedir(d);
    printf("%d\n", entries);
    child = fork();
    /* _exit skips the flush of stdio buffers; exit would print the parent's pending output a
       second time. */
    if (child == 0)
        _exit(7);
    waitpid(child, &status, 0);
    printf("%d %d\n", WIFEXITED(status) != 0, WEXITSTATUS(status));
    while ((opt = getopt(5, argv, "ab:")) != -1)
        seen = seen * 10 + (opt == 'a' ? 1 : opt == 'b' ? 2 : 9);
    printf("%d %s %s\n", seen, optarg, argv[optind]);
    gettimeofday(&tv, NULL);
    printf("%d %d\n", tv.tv_sec > 0, strcasecmp("PoSiX", "posix"));
    pthread_create(&thread, NULL, worker, &value);
    pthread_join(thread, &result);
    printf("%d %d\n", value, result == &value);
    /* rmdir removes only an empty directory, so the file goes first. */
    unlink(path);
    rmdir(dir);
    printf("%d\n", access(dir, F_OK));
    return 0;
}
