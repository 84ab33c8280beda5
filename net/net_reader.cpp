#include "net/net_reader.h"

namespace qaro {

Status NetReader::Fill() {
  if (HasByte() || ended_) return Status();
  position_ = 0;
  Status status = file_.Read(buffer_, sizeof buffer_, &size_);
  if (status.ok() && size_ == 0) ended_ = true;
  return status;
}

Status NetReader::ReadChar(char& c) {
  Status status = Fill();
  if (!status.ok()) return status;
  c = HasByte() ? buffer_[position_++] : kCtrlZ;
  return Status();
}

Status NetReader::SkipLine() {
  for (;;) {
    Status status = Fill();
    if (!status.ok() || !HasByte() || buffer_[position_] == kCtrlZ) return status;
    if (buffer_[position_++] != '\r') continue;
    status = Fill();
    if (status.ok() && HasByte() && buffer_[position_] == '\n') ++position_;
    return status;
  }
}

}  // namespace qaro
