// The files of the current directory and the process's standard output.
#ifndef QARO_IO_REAL_DISK_H_
#define QARO_IO_REAL_DISK_H_

#include "io/console.h"
#include "io/disk.h"

namespace qaro {

// Unbuffered POSIX files: every Append reaches the system at once, so that a
// failing write is seen at that write and never lost in a buffer.
class RealDisk : public Disk {
 public:
  Status Create(const std::string& name,
                std::unique_ptr<WritableFile>* file) override;
  Status OpenAppend(const std::string& name,
                    std::unique_ptr<WritableFile>* file) override;
  Status OpenRead(const std::string& name,
                  std::unique_ptr<ReadableFile>* file) override;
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
