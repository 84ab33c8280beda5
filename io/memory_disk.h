// A file system and console in memory: files are byte strings by name. The
// page build runs the whole program on it, and tests run many cubes in one
// process. An open file holds its string directly, so writing costs no look-up.
#ifndef QARO_IO_MEMORY_DISK_H_
#define QARO_IO_MEMORY_DISK_H_

#include <map>
#include <string>

#include "io/console.h"
#include "io/disk.h"

namespace qaro {

class MemoryDisk : public Disk {
 public:
  Status Create(const std::string& name, ReadBack read_back,
                std::unique_ptr<WritableFile>* file) override;
  Status OpenRead(const std::string& name,
                  std::unique_ptr<ReadableFile>* file) override;

  // The files by name; callers put the input here and read the outputs. A
  // file's string stays where it is while it is open, as std::map keeps it.
  std::map<std::string, std::string> files;
};

// Collects everything written to the console.
class MemoryConsole : public Console {
 public:
  void Write(std::string_view text) override { output.append(text); }
  std::string output;
};

}  // namespace qaro

#endif  // QARO_IO_MEMORY_DISK_H_
