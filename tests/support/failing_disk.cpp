#include "tests/support/failing_disk.h"

#include <utility>

namespace qaro::test {

namespace {

// A file of the memory disk whose every call first asks for a planted fault;
// Close is common to both kinds of file.
template <typename File>
class CheckedFile : public File {
 public:
  CheckedFile(const FailingDisk& disk, std::string name, std::unique_ptr<File> file)
      : disk_(disk), name_(std::move(name)), file_(std::move(file)) {}
  Status Close() override {
    return Checked(FileOp::kClose, [&] { return file_->Close(); });
  }

 protected:
  // Makes call on the wrapped file unless op on it is to fail.
  template <typename Call>
  Status Checked(FileOp op, Call call) {
    Status status = disk_.Check(op, name_);
    return status.ok() ? call() : status;
  }

  // The memory disk's file that this one wraps.
  File& file() { return *file_; }

 private:
  const FailingDisk& disk_;
  std::string name_;
  std::unique_ptr<File> file_;
};

// A written file whose appends are checked as writes, and its reading back
// as reads.
class CheckedWritable : public CheckedFile<WritableFile> {
 public:
  using CheckedFile::CheckedFile;
  Status Append(std::string_view text) override {
    return Checked(FileOp::kWrite, [&] { return file().Append(text); });
  }
  Status ReadBack(char* buffer, std::size_t size, std::size_t* got) override {
    return Checked(FileOp::kRead, [&] { return file().ReadBack(buffer, size, got); });
  }
};

// A read file whose reads are checked.
class CheckedReadable : public CheckedFile<ReadableFile> {
 public:
  using CheckedFile::CheckedFile;
  Status Read(char* buffer, std::size_t size, std::size_t* got) override {
    return Checked(FileOp::kRead, [&] { return file().Read(buffer, size, got); });
  }
};

// Opens through open (a MemoryDisk call) unless op on name is to fail, and
// wraps the file in Wrapper so that its own calls are checked too.
template <typename Wrapper, typename File, typename Open>
Status OpenChecked(const FailingDisk& disk, FileOp op, const std::string& name,
                   std::unique_ptr<File>* file, Open open) {
  Status status = disk.Check(op, name);
  std::unique_ptr<File> opened;
  if (status.ok()) status = open(&opened);
  if (status.ok()) *file = std::make_unique<Wrapper>(disk, name, std::move(opened));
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

Status FailingDisk::Create(const std::string& name, ReadBack read_back,
                           std::unique_ptr<WritableFile>* file) {
  return OpenChecked<CheckedWritable>(
      *this, FileOp::kCreate, name, file,
      [&](std::unique_ptr<WritableFile>* f) { return MemoryDisk::Create(name, read_back, f); });
}

Status FailingDisk::OpenRead(const std::string& name, std::unique_ptr<ReadableFile>* file) {
  return OpenChecked<CheckedReadable>(
      *this, FileOp::kOpen, name, file,
      [&](std::unique_ptr<ReadableFile>* f) { return MemoryDisk::OpenRead(name, f); });
}

}  // namespace qaro::test
