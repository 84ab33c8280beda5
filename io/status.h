// The outcome of one file operation. A failed operation carries which
// operation failed, on which file, and the system's error number, so that the
// driver can end the run with a console message that names all three.
#ifndef QARO_IO_STATUS_H_
#define QARO_IO_STATUS_H_

#include <string>

namespace qaro {

// The file operations that can fail.
// kReplace puts a complete fresh file in the place of an old one.
enum class FileOp { kOpen, kCreate, kRead, kWrite, kClose, kReplace };

class Status {
 public:
  // Success.
  Status() = default;

  // A failed file operation.
  static Status IoError(FileOp op, std::string file, int error_number);

  // True when the operation succeeded.
  bool ok() const { return !failed_; }

  // The Romanian console line for a failure, without its line end, the file
  // named as Printable shows it. It never contains the word that the solver
  // writes for an impossible cube.
  std::string Message() const;

 private:
  bool failed_ = false;
  FileOp op_ = FileOp::kOpen;
  std::string file_;
  int error_number_ = 0;
};

}  // namespace qaro

#endif  // QARO_IO_STATUS_H_
