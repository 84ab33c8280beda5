#include "io/status.h"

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
  const char* action = "";
  switch (op_) {
    case FileOp::kOpen: action = "deschis"; break;
    case FileOp::kCreate: action = "creat"; break;
    case FileOp::kRead: action = "citit"; break;
    case FileOp::kWrite: action = "scris"; break;
    case FileOp::kClose: action = "inchis"; break;
  }
  return "Fisierul \"" + file_ + "\" nu a putut fi " + action +
         " (numarul erorii: " + std::to_string(error_number_) + ")";
}

}  // namespace qaro
