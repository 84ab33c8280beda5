#include "io/whole_file.h"

#include <memory>

namespace qaro {

Status ReadWholeFile(Disk& disk, const std::string& name, std::size_t limit, std::string* text) {
  std::unique_ptr<ReadableFile> file;
  Status status = disk.OpenRead(name, &file);
  if (!status.ok()) return status;
  return ReadAll(*file, limit, text);
}

Status ReadAll(ReadableFile& file, std::size_t limit, std::string* text) {
  Status status;
  // On the heap: a run must fit a small stack.
  constexpr std::size_t kBlock = 4096;
  std::unique_ptr<char[]> block(new char[kBlock]);
  while (status.ok() && text->size() <= limit) {
    std::size_t got = 0;
    status = file.Read(block.get(), kBlock, &got);
    if (got == 0) break;
    text->append(block.get(), got);
  }
  if (status.ok()) status = file.Close();
  return status;
}

}  // namespace qaro
