// The file system as the run sees it: files created anew and kept open for
// the whole run, and files opened for reading. The program uses the real
// one; tests and the page build use the in-memory one, so that many cubes can
// run in one process.
#ifndef QARO_IO_DISK_H_
#define QARO_IO_DISK_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "io/status.h"

namespace qaro {

// A file open for writing; every byte goes to the file before Append returns.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  // Writes all of text at the end of the file.
  virtual Status Append(std::string_view text) = 0;
  // Reads the file again from its start, up to size bytes a call; *got is 0
  // only at the end. Only a file created to be read back can.
  virtual Status ReadBack(char* buffer, std::size_t size, std::size_t* got) = 0;
  // Closes the file; no call may follow.
  virtual Status Close() = 0;
};

// A file open for reading from its start.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  // Reads up to size bytes into buffer; *got is 0 only at the end of the file.
  virtual Status Read(char* buffer, std::size_t size, std::size_t* got) = 0;
  // Closes the file; no call may follow.
  virtual Status Close() = 0;
};

// Whether a created file is also read back through its one descriptor.
enum class ReadBack { kNo, kYes };

// Opens files by name.
class Disk {
 public:
  virtual ~Disk() = default;
  // Creates the file empty, overwriting a file of that name.
  virtual Status Create(const std::string& name, ReadBack read_back,
                        std::unique_ptr<WritableFile>* file) = 0;
  // Opens an existing file for reading only.
  virtual Status OpenRead(const std::string& name,
                          std::unique_ptr<ReadableFile>* file) = 0;
};

}  // namespace qaro

#endif  // QARO_IO_DISK_H_
