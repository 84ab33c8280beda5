#include "io/status.h"

#include "io/printable.h"
#include "text/console.h"
#include "text/fill.h"

namespace qaro {

Status Status::IoError(FileOp op, std::string file, int error_number) {
  Status status;
  status.failed_ = true;
  status.op_ = op;
  status.file_ = std::move(file);
  status.error_number_ = error_number;
  return status;
}

std::string Status::Message() const {
  if (ok()) return {};
  std::string_view action;
  switch (op_) {
    case FileOp::kOpen: action = text::kFileOpened; break;
    case FileOp::kCreate: action = text::kFileCreated; break;
    case FileOp::kRead: action = text::kFileRead; break;
    case FileOp::kWrite: action = text::kFileWritten; break;
    case FileOp::kClose: action = text::kFileClosed; break;
    case FileOp::kReplace: action = text::kFileReplaced; break;
  }
  return text::Fill(text::kFileFailed, {Printable(file_), action, std::to_string(error_number_)});
}

}  // namespace qaro
