#include "io/gathered_file.h"

#include <utility>

namespace qaro {

void GatheredFile::Open(std::unique_ptr<WritableFile> file) {
  file_ = std::move(file);
  size_ = 0;
  if (buffer_ == nullptr) buffer_.reset(new char[kBound]);  // not cleared: only written bytes are read
}

Status GatheredFile::Flush() {
  if (size_ == 0) return Status();
  const std::string_view text(buffer_.get(), size_);
  size_ = 0;
  return file_->Append(text);
}

Status GatheredFile::AppendBeyondBound(std::string_view text) {
  Status status = Flush();
  if (!status.ok()) return status;
  if (text.size() > kBound) return file_->Append(text);
  return Append(text);
}

Status GatheredFile::Close() {
  Status status = Flush();
  if (status.ok()) status = file_->Close();
  file_.reset();
  return status;
}

}  // namespace qaro
