// A file system and console in memory, for tests: files are strings by name,
// and any operation on a named file can be made to fail.
#ifndef QARO_IO_MEMORY_DISK_H_
#define QARO_IO_MEMORY_DISK_H_

#include <map>
#include <string>
#include <vector>

#include "io/console.h"
#include "io/disk.h"

namespace qaro {

class MemoryDisk : public Disk {
 public:
  Status Create(const std::string& name,
                std::unique_ptr<WritableFile>* file) override;
  Status OpenAppend(const std::string& name,
                    std::unique_ptr<WritableFile>* file) override;
  Status OpenRead(const std::string& name,
                  std::unique_ptr<ReadableFile>* file) override;

  // Makes every later op on the named file fail with error_number.
  void Fail(FileOp op, const std::string& name, int error_number);

  // The files by name; tests put the input here and read the outputs.
  std::map<std::string, std::string> files;

 private:
  struct Fault {
    FileOp op;
    std::string name;
    int error_number;
  };
  Status Check(FileOp op, const std::string& name) const;
  // An open of a file that must already exist.
  Status CheckExisting(const std::string& name) const;

  std::vector<Fault> faults_;
  friend class MemoryWritableFile;
  friend class MemoryReadableFile;
};

// Collects everything written to the console.
class MemoryConsole : public Console {
 public:
  void Write(std::string_view text) override { output.append(text); }
  std::string output;
};

}  // namespace qaro

#endif  // QARO_IO_MEMORY_DISK_H_
