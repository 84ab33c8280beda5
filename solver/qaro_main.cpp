// The qaro program: one run on the files of the current directory.
#include "io/real_disk.h"
#include "solver/main.h"

int main() {
  qaro::RealDisk disk;
  qaro::RealConsole console;
  return qaro::Main(disk, console).exit_code();
}
