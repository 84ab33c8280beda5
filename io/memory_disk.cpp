#include "io/memory_disk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qaro {

class MemoryWritableFile : public WritableFile {
 public:
  MemoryWritableFile(MemoryDisk* disk, std::string name)
      : disk_(disk), name_(std::move(name)) {}

  Status Append(std::string_view text) override {
    Status status = disk_->Check(FileOp::kWrite, name_);
    if (status.ok()) disk_->files[name_].append(text);
    return status;
  }
  Status Close() override { return disk_->Check(FileOp::kClose, name_); }

 private:
  MemoryDisk* disk_;
  std::string name_;
};

class MemoryReadableFile : public ReadableFile {
 public:
  MemoryReadableFile(MemoryDisk* disk, std::string name)
      : disk_(disk), name_(std::move(name)) {}

  Status Read(char* buffer, std::size_t size, std::size_t* got) override {
    Status status = disk_->Check(FileOp::kRead, name_);
    if (!status.ok()) return status;
    const std::string& content = disk_->files[name_];
    *got = std::min(size, content.size() - offset_);
    std::memcpy(buffer, content.data() + offset_, *got);
    offset_ += *got;
    return Status();
  }
  Status Close() override { return disk_->Check(FileOp::kClose, name_); }

 private:
  MemoryDisk* disk_;
  std::string name_;
  std::size_t offset_ = 0;
};

Status MemoryDisk::Check(FileOp op, const std::string& name) const {
  for (const Fault& fault : faults_) {
    if (fault.op == op && fault.name == name) {
      return Status::IoError(op, name, fault.error_number);
    }
  }
  return Status();
}

Status MemoryDisk::CheckExisting(const std::string& name) const {
  Status status = Check(FileOp::kOpen, name);
  if (status.ok() && files.count(name) == 0) return Status::IoError(FileOp::kOpen, name, ENOENT);
  return status;
}

void MemoryDisk::Fail(FileOp op, const std::string& name, int error_number) {
  faults_.push_back({op, name, error_number});
}

Status MemoryDisk::Create(const std::string& name,
                          std::unique_ptr<WritableFile>* file) {
  Status status = Check(FileOp::kCreate, name);
  if (!status.ok()) return status;
  files[name].clear();
  *file = std::make_unique<MemoryWritableFile>(this, name);
  return Status();
}

Status MemoryDisk::OpenAppend(const std::string& name,
                              std::unique_ptr<WritableFile>* file) {
  Status status = CheckExisting(name);
  if (!status.ok()) return status;
  *file = std::make_unique<MemoryWritableFile>(this, name);
  return Status();
}

Status MemoryDisk::OpenRead(const std::string& name,
                            std::unique_ptr<ReadableFile>* file) {
  Status status = CheckExisting(name);
  if (!status.ok()) return status;
  *file = std::make_unique<MemoryReadableFile>(this, name);
  return Status();
}

}  // namespace qaro
