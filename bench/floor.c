/* The I/O floor of one run: what any program must at least do to leave the
 * files that qaro leaves, with nothing computed. It reads CUBE_IN.TXT and
 * writes Rezolv.txt, Rezolv.htm and QARO.TMP with the sizes given, the report
 * closed and reopened for each picture as a run does it, and the log read
 * back before the page is closed.
 *
 * Usage: floor REPORT_BYTES PAGE_BYTES LOG_BYTES PICTURES
 * (PICTURES counts the report's pictures, the closing one included). */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kPicture = 126, kBlock = 1 << 16 };
static char buffer[kBlock];

static void Fail(void) { _exit(1); }

static int Open(const char* name, int flags) {
  int fd = open(name, flags | O_CLOEXEC, 0666);
  if (fd < 0) Fail();
  return fd;
}

static void WriteAll(int fd, size_t size) {
  while (size > 0) {
    size_t piece = size < kBlock ? size : kBlock;
    ssize_t written = write(fd, buffer, piece);
    if (written <= 0) Fail();
    size -= (size_t)written;
  }
}

static void Close(int fd) {
  if (close(fd) != 0) Fail();
}

static void AppendPicture(void) {
  int fd = Open("Rezolv.txt", O_WRONLY | O_APPEND);
  WriteAll(fd, kPicture);
  Close(fd);
}

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  size_t report = strtoul(argv[1], 0, 10), page = strtoul(argv[2], 0, 10);
  size_t log = strtoul(argv[3], 0, 10), pictures = strtoul(argv[4], 0, 10);
  if (pictures < 2 || report < pictures * kPicture) return 2;
  memset(buffer, 'x', sizeof buffer);

  int input = Open("CUBE_IN.TXT", O_RDONLY);
  while (read(input, buffer, sizeof buffer) > 0) {
  }
  Close(input);

  size_t text = report - pictures * kPicture, stretches = pictures;
  int fd = Open("Rezolv.txt", O_WRONLY | O_CREAT | O_TRUNC);
  WriteAll(fd, text / stretches);
  Close(fd);
  AppendPicture();
  fd = Open("Rezolv.txt", O_WRONLY | O_APPEND);
  int page_fd = Open("Rezolv.htm", O_WRONLY | O_CREAT | O_TRUNC);
  int log_fd = Open("QARO.TMP", O_WRONLY | O_CREAT | O_TRUNC);
  for (size_t i = 1; i + 1 < pictures; ++i) {
    WriteAll(fd, text / stretches);
    Close(fd);
    AppendPicture();
    fd = Open("Rezolv.txt", O_WRONLY | O_APPEND);
  }
  WriteAll(log_fd, log);
  Close(log_fd);
  log_fd = Open("QARO.TMP", O_RDONLY);
  while (read(log_fd, buffer, sizeof buffer) > 0) {
  }
  Close(log_fd);
  memset(buffer, 'x', sizeof buffer);
  WriteAll(page_fd, page);
  Close(page_fd);
  WriteAll(fd, text - (stretches - 1) * (text / stretches));
  Close(fd);
  AppendPicture();
  return 0;
}
