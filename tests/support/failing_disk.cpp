#include "tests/support/failing_disk.h"

#include <utility>

namespace qaro::test {

namespace {

// A file of the memory disk whose every call first asks for a planted fault.
template <typename File>
class Checked;

template <>
class Checked<WritableFile> : public WritableFile {
 public:
  Checked(const FailingDisk& disk, std::string name, std::unique_ptr<WritableFile> file)
      : disk_(disk), name_(std::move(name)), file_(std::move(file)) {}
  Status Append(std::string_view text) override {
    Status status = disk_.Check(FileOp::kWrite, name_);
    return status.ok() ? file_->Append(text) : status;
  }
  Status Close() override {
    Status status = disk_.Check(FileOp::kClose, name_);
    return status.ok() ? file_->Close() : status;
  }

 private:
  const FailingDisk& disk_;
  std::string name_;
  std::unique_ptr<WritableFile> file_;
};

template <>
class Checked<ReadableFile> : public ReadableFile {
 public:
  Checked(const FailingDisk& disk, std::string name, std::unique_ptr<ReadableFile> file)
      : disk_(disk), name_(std::move(name)), file_(std::move(file)) {}
  Status Read(char* buffer, std::size_t size, std::size_t* got) override {
    Status status = disk_.Check(FileOp::kRead, name_);
    return status.ok() ? file_->Read(buffer, size, got) : status;
  }
  Status Close() override {
    Status status = disk_.Check(FileOp::kClose, name_);
    return status.ok() ? file_->Close() : status;
  }

 private:
  const FailingDisk& disk_;
  std::string name_;
  std::unique_ptr<ReadableFile> file_;
};

// Opens through open (a MemoryDisk call) unless op on name is to fail, and
// wraps the file so that its own calls are checked too.
template <typename File, typename Open>
Status OpenChecked(const FailingDisk& disk, FileOp op, const std::string& name,
                   std::unique_ptr<File>* file, Open open) {
  Status status = disk.Check(op, name);
  std::unique_ptr<File> opened;
  if (status.ok()) status = open(&opened);
  if (status.ok()) *file = std::make_unique<Checked<File>>(disk, name, std::move(opened));
  return status;
}

}  // namespace

Status FailingDisk::Check(FileOp op, const std::string& name) const {
  for (const Fault& fault : faults_) {
    if (fault.op == op && fault.name == name) return Status::IoError(op, name, fault.error_number);
  }
  return Status();
}

void FailingDisk::Fail(FileOp op, const std::string& name, int error_number) {
  faults_.push_back({op, name, error_number});
}

Status FailingDisk::Create(const std::string& name, std::unique_ptr<WritableFile>* file) {
  return OpenChecked(*this, FileOp::kCreate, name, file,
                     [&](std::unique_ptr<WritableFile>* f) { return MemoryDisk::Create(name, f); });
}

Status FailingDisk::OpenAppend(const std::string& name, std::unique_ptr<WritableFile>* file) {
  return OpenChecked(*this, FileOp::kOpen, name, file,
                     [&](std::unique_ptr<WritableFile>* f) { return MemoryDisk::OpenAppend(name, f); });
}

Status FailingDisk::OpenRead(const std::string& name, std::unique_ptr<ReadableFile>* file) {
  return OpenChecked(*this, FileOp::kOpen, name, file,
                     [&](std::unique_ptr<ReadableFile>* f) { return MemoryDisk::OpenRead(name, f); });
}

}  // namespace qaro::test
