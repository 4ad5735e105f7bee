/* The driver's files: one private temporary directory with every file in
   it registered, all removed at exit and on a fatal signal; inputs opened
   only when they are regular files; outputs first written under a
   registered name and then put in place in one step, so that a
   destination holds either its old contents or the complete new file. */
#ifndef DRIVER_FILES_H
#define DRIVER_FILES_H

#include <cstddef>
#include <string>

#include <sys/stat.h>

/* Descriptors 0-2 that the caller closed are opened on /dev/null, so that
   no file the driver opens takes their number and is handed to a child as
   its standard stream by mistake.  They are remembered: output for one of
   them is an error, not a write to /dev/null. */
void fl_open_standard_streams(void);

/* Flushes what was printed on standard output (the help, the version);
   FALSE after saying why when a write failed or standard output was
   closed at start-up. */
bool fl_flush_standard_output(void);

/* Removes the temporaries at exit and on a fatal signal, which is passed
   on to the running child first. */
void fl_install_cleanup(void);

/* Makes the private temporary directory under $TMPDIR (or /tmp); says why
   when it cannot.  Its path, and so every temporary path, is an operand
   (fl_operand) however $TMPDIR begins. */
bool fl_make_temp_dir(void);

/* Where temporary files are made ($TMPDIR or /tmp), and the private
   directory there: for messages. */
const std::string &fl_temp_base(void);
const std::string &fl_temp_dir(void);

/* A path LEAF in the temporary directory, registered for removal.  Callers
   number their leaves rather than take them from the inputs, so that the
   names never grow too long. */
std::string fl_temp_path(const std::string &leaf);

/* Opens NAME for reading, refusing anything but a regular file, without
   blocking on a FIFO.  Fills ST; returns the descriptor, or -1 after saying
   what is wrong. */
int fl_open_input(const std::string &name, struct stat &st);

/* Standard input copied into an anonymous file, read from its start; -1
   after saying why not. */
int fl_standard_input_copy(void);

/* Writes all of BUF to FD, resuming after interrupted and partial writes;
   FALSE with errno set when a write failed. */
bool fl_write_all(int fd, const char *buf, size_t n);

/* Puts the finished temporary FROM at DEST.  A regular file, a symbolic
   link or nothing there is replaced in one step (across file systems by
   way of a staging copy beside DEST); anything else but a directory, such
   as a device, is written in place; a name of a descriptor
   (fl_stream_number) is written to that descriptor.  Says what failed. */
bool fl_install_output(const std::string &from, const std::string &dest);

/* The descriptor that DEST names: 1 for "-" and /dev/stdout, 0 and 2 for
   /dev/stdin and /dev/stderr, N for /dev/fd/N and /proc/self/fd/N; -1 for
   any other name.  These are links to whatever the stream is, which is
   written, never replaced. */
int fl_stream_number(const std::string &dest);

/* Writes FROM into DEST, found to be neither a regular file, a symbolic
   link nor a directory (a device, a FIFO), in place.  A symbolic link or a
   regular file at DEST when it is opened, put there since it was looked
   at, is replaced instead, never followed or written through. */
bool fl_write_in_place(const std::string &from, const std::string &dest);

/* Appends the contents of the file PATH to TEXT; says what failed. */
bool fl_read_file(const std::string &path, std::string &text);

/* TRUE when PATH is a regular file (after symbolic links). */
bool fl_is_file(const std::string &path);

/* PATH as an operand of another program: a relative path that begins with
   '-' gets "./" in front, so that it is never read as an option; "-"
   itself (standard input) stays. */
std::string fl_operand(const std::string &path);

/* "dir/name" -> "dir"; "name" -> "."; "/name" -> "/". */
std::string fl_dir_name(const std::string &path);

#endif
