#include "io/memory_disk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qaro {

namespace {

// Hands out the bytes of a string from its start, a block a call.
Status ReadOn(const std::string& content, std::size_t& offset, char* buffer, std::size_t size,
              std::size_t* got) {
  *got = std::min(size, content.size() - offset);
  std::memcpy(buffer, content.data() + offset, *got);
  offset += *got;
  return Status();
}

class MemoryWritableFile : public WritableFile {
 public:
  explicit MemoryWritableFile(std::string& content) : content_(content) {}
  Status Append(std::string_view text) override {
    content_.append(text);
    return Status();
  }
  Status ReadBack(char* buffer, std::size_t size, std::size_t* got) override {
    return ReadOn(content_, read_offset_, buffer, size, got);
  }
  Status Close() override { return Status(); }

 private:
  std::string& content_;
  std::size_t read_offset_ = 0;
};

class MemoryReadableFile : public ReadableFile {
 public:
  explicit MemoryReadableFile(const std::string& content) : content_(content) {}
  Status Read(char* buffer, std::size_t size, std::size_t* got) override {
    return ReadOn(content_, offset_, buffer, size, got);
  }
  Status Close() override { return Status(); }

 private:
  const std::string& content_;
  std::size_t offset_ = 0;
};

}  // namespace

Status MemoryDisk::Create(const std::string& name, ReadBack, std::unique_ptr<WritableFile>* file) {
  std::string& content = files[name];
  content.clear();
  *file = std::make_unique<MemoryWritableFile>(content);
  return Status();
}

Status MemoryDisk::OpenRead(const std::string& name, std::unique_ptr<ReadableFile>* file) {
  auto found = files.find(name);
  if (found == files.end()) return Status::IoError(FileOp::kOpen, name, ENOENT);
  *file = std::make_unique<MemoryReadableFile>(found->second);
  return Status();
}

}  // namespace qaro
