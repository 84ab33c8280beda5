// An in-memory disk on which any operation on a named file can be made to
// fail with a chosen error number, so that tests can walk every failure path
// of the run without touching the real file system.
#ifndef QARO_TESTS_SUPPORT_FAILING_DISK_H_
#define QARO_TESTS_SUPPORT_FAILING_DISK_H_

#include <string>
#include <vector>

#include "io/memory_disk.h"

namespace qaro::test {

class FailingDisk : public MemoryDisk {
 public:
  Status Create(const std::string& name, ReadBack read_back,
                std::unique_ptr<WritableFile>* file) override;
  Status OpenRead(const std::string& name, std::unique_ptr<ReadableFile>* file) override;

  // Makes every later op on the named file fail with error_number.
  void Fail(FileOp op, const std::string& name, int error_number);

  // The planted failure of op on name, or success.
  Status Check(FileOp op, const std::string& name) const;

 private:
  struct Fault {
    FileOp op;
    std::string name;
    int error_number;
  };
  std::vector<Fault> faults_;
};

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_FAILING_DISK_H_
