// The files of the current directory and the process's standard output.
#ifndef QARO_IO_REAL_DISK_H_
#define QARO_IO_REAL_DISK_H_

#include <map>
#include <string>

#include "io/console.h"
#include "io/disk.h"

namespace qaro {

// Unbuffered POSIX files: every Append reaches the system at once, so that a
// failing write is seen at that write and never lost in a buffer. A file is
// opened without waiting, so that a FIFO nobody reads is a failure of that
// file (ENXIO) instead of a run that waits for ever.
class RealDisk : public Disk {
 public:
  RealDisk() = default;
  RealDisk(const RealDisk&) = delete;
  RealDisk& operator=(const RealDisk&) = delete;
  // Closes the files opened ahead that the run never created, and removes
  // those that the opening ahead made, so that a run that ends before its
  // report (no input, a refusal) leaves no empty one. The disk goes while
  // the run still holds its turn: a run waiting on a removed file looks
  // again.
  ~RealDisk() override;

  Status Create(const std::string& name, ReadBack read_back,
                std::unique_ptr<WritableFile>* file) override;
  Status OpenRead(const std::string& name,
                  std::unique_ptr<ReadableFile>* file) override;

  // Opens the named file for writing as Create would, but keeps its bytes,
  // and keeps the descriptor for the Create of that name, which then empties
  // the file instead of opening it again. *fd is the descriptor, still the
  // disk's; a file never created by the run is let go when the disk goes.
  Status OpenAhead(const std::string& name, int* fd);

 private:
  struct Ahead {
    int fd;
    bool made;  // the opening ahead created the file
  };
  std::map<std::string, Ahead> ahead_;
};

// Standard output, or the open file descriptor given, such as 2 for standard
// error.
class RealConsole : public Console {
 public:
  explicit RealConsole(int fd = 1) : fd_(fd) {}
  void Write(std::string_view text) override;

 private:
  int fd_;
};

// Writes all of text to the open descriptor fd, again after an interrupted
// write; a failure names name.
Status WriteAll(int fd, const std::string& name, std::string_view text);

// Writes all of text to standard output; unlike the console, a failure is
// reported, named "<iesirea standard>".
Status WriteStandardOutput(std::string_view text);

// Standard input as a file to read, named "<intrarea standard>"; its close
// leaves descriptor 0 open.
std::unique_ptr<ReadableFile> StandardInput();

}  // namespace qaro

#endif  // QARO_IO_REAL_DISK_H_
