// The input net file as a stream of bytes with the two operations of its
// reading rule. A read at the end of the file yields Ctrl-Z (26) and stays
// there; a lone LF does not end a line.
#ifndef QARO_NET_NET_READER_H_
#define QARO_NET_NET_READER_H_

#include <cstddef>

#include "io/disk.h"

namespace qaro {

inline constexpr char kCtrlZ = 26;

class NetReader {
 public:
  explicit NetReader(ReadableFile& file) : file_(file) {}

  // The next byte unchanged, or Ctrl-Z at the end of the file.
  Status ReadChar(char& c);

  // Consumes bytes up to and including the next CR, and an LF right after
  // it. Stops in front of a Ctrl-Z byte, and at the end of the file.
  Status SkipLine();

 private:
  // Makes the next byte available in the buffer unless the file has ended.
  Status Fill();
  bool HasByte() const { return position_ < size_; }

  ReadableFile& file_;
  char buffer_[1 << 16];
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
};

}  // namespace qaro

#endif  // QARO_NET_NET_READER_H_
