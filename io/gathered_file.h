// A file open for writing whose text is gathered in memory and handed to the
// file in one piece per stretch: when the gathered text would pass a bound,
// and when the file is closed. A run writes hundreds of turn tokens; on a
// real disk this makes each stretch one system call instead of one a token.
// A failed write is reported where the file hands its text on, so a file on
// disk after a failure holds a prefix of what the run wrote to it.
#ifndef QARO_IO_GATHERED_FILE_H_
#define QARO_IO_GATHERED_FILE_H_

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "io/disk.h"

namespace qaro {

class GatheredFile {
 public:
  // How much text is gathered before it is handed on.
  static constexpr std::size_t kBound = 1 << 16;

  // Starts a stretch on a newly opened file; the gathering memory is kept
  // from one stretch to the next.
  void Open(std::unique_ptr<WritableFile> file);

  // Adds text; hands the gathered text on first when text would pass the
  // bound.
  Status Append(std::string_view text) {
    if (size_ + text.size() > kBound) return AppendBeyondBound(text);
    std::memcpy(buffer_.get() + size_, text.data(), text.size());
    size_ += text.size();
    return Status();
  }

  // Hands on what is gathered; the file stays open.
  Status Flush();

  // Reads the file back from its start (WritableFile::ReadBack); what is
  // still gathered is not in it yet.
  Status ReadBack(char* buffer, std::size_t size, std::size_t* got) {
    return file_->ReadBack(buffer, size, got);
  }

  // Hands on what is gathered and closes the file.
  Status Close();

  // True from Open to Close.
  bool open() const { return file_ != nullptr; }

 private:
  Status AppendBeyondBound(std::string_view text);

  std::unique_ptr<WritableFile> file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0;
};

}  // namespace qaro

#endif  // QARO_IO_GATHERED_FILE_H_
