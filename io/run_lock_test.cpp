// Turn-taking on a real folder: the lock is really held and really released,
// outlives a rename of the input, a run waits for the holder, and says so
// once only when it waits past its patience. The holder here is a separate
// open of the folder, which flock treats as another run even within one
// process.
#include "io/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "io/memory_disk.h"
#include "io/real_disk.h"
#include "tests/support/e2e_support.h"
#include "tests/support/output_texts.h"

namespace qaro {
namespace {

using std::chrono::milliseconds;

// The lock as another run would see it: true when it could take it now.
bool FreeForAnotherRun(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return free;
}

// Holds the lock from another open of the file until Release.
class OtherRun {
 public:
  explicit OtherRun(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    EXPECT_EQ(flock(fd_, LOCK_EX), 0) << errno;
  }
  ~OtherRun() { if (fd_ >= 0) close(fd_); }

  // Lets go after delay, from a thread of its own.
  std::thread ReleaseAfter(milliseconds delay) {
    return std::thread([this, delay] {
      std::this_thread::sleep_for(delay);
      released_ = true;
      close(fd_);
      fd_ = -1;
    });
  }
  bool released() const { return released_; }

 private:
  int fd_;
  std::atomic<bool> released_{false};
};

class RunLockTest : public testing::Test {
 protected:
  RunLockTest() : folder_(dir_.path()), input_(dir_.File("CUBE_IN.TXT")) {
    e2e::WriteFile(input_, "net");
  }

  e2e::TempDir dir_;
  std::string folder_;
  std::string input_;
  MemoryConsole notices_;
};

TEST_F(RunLockTest, HoldsTheLockUntilItGoes) {
  {
    RunLock lock = RunLock::Take(folder_, notices_);
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(FreeForAnotherRun(folder_));
  }
  EXPECT_TRUE(FreeForAnotherRun(folder_));
  EXPECT_EQ(notices_.output, "");
}

// sed -i and an editor's atomic save put a new file in the input's place;
// the run that holds the turn must still hold it against the next run.
TEST_F(RunLockTest, AnInputReplacedByRenameLeavesTheTurnTaken) {
  RunLock lock = RunLock::Take(folder_, notices_);
  ASSERT_TRUE(lock.held());
  const std::string saved = dir_.File("CUBE_IN.TXT.new");
  e2e::WriteFile(saved, "new net");
  ASSERT_EQ(rename(saved.c_str(), input_.c_str()), 0) << errno;
  EXPECT_FALSE(FreeForAnotherRun(folder_));
}

TEST_F(RunLockTest, AMissingFolderHoldsNothingAndStopsNothing) {
  RunLock lock = RunLock::Take(dir_.File("missing"), notices_);
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(notices_.output, "");
}

// A writer to a FIFO that finds a reader writes and may leave; the run's own
// open would then wait for a writer for ever. Taking the turn opens no file
// of the folder.
TEST_F(RunLockTest, AFifoInputIsLeftWithoutAReader) {
  ASSERT_EQ(unlink(input_.c_str()), 0) << errno;
  ASSERT_EQ(mkfifo(input_.c_str(), 0600), 0) << errno;
  RunLock lock = RunLock::Take(folder_, notices_);
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(open(input_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC), -1);
  EXPECT_EQ(errno, ENXIO);
}

TEST_F(RunLockTest, WaitsPastItsPatienceAndSaysSoOnce) {
  OtherRun other(folder_);
  std::thread release = other.ReleaseAfter(milliseconds(150));
  RunLock lock = RunLock::Take(folder_, notices_, milliseconds(20));
  EXPECT_TRUE(other.released());
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(notices_.output, test::kWaitNotice);
  release.join();
}

TEST_F(RunLockTest, AShortWaitIsSilent) {
  OtherRun other(folder_);
  std::thread release = other.ReleaseAfter(milliseconds(30));
  RunLock lock = RunLock::Take(folder_, notices_, milliseconds(60000));
  EXPECT_TRUE(other.released());
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(notices_.output, "");
  release.join();
}

// Where the folder cannot be read the turn is taken on the report, opened
// ahead with its old bytes kept; the run's Create of it empties it, and the
// turn lasts past the output's close until the lock goes.
TEST_F(RunLockTest, OnTheReportTheTurnOutlastsItsClose) {
  const std::string report = dir_.File("Rezolv.txt");
  e2e::WriteFile(report, "left from an earlier run");
  RealDisk disk;
  Status failed;
  {
    RunLock lock = RunLock::TakeOnOutput(disk, report, notices_, &failed);
    ASSERT_TRUE(failed.ok()) << failed.Message();
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(FreeForAnotherRun(report));
    EXPECT_EQ(e2e::ReadFile(report), "left from an earlier run");
    std::unique_ptr<WritableFile> file;
    ASSERT_TRUE(disk.Create(report, ReadBack::kNo, &file).ok());
    ASSERT_TRUE(file->Append("new").ok());
    ASSERT_TRUE(file->Close().ok());
    EXPECT_EQ(e2e::ReadFile(report), "new");
    EXPECT_FALSE(FreeForAnotherRun(report));
  }
  EXPECT_TRUE(FreeForAnotherRun(report));
  EXPECT_EQ(notices_.output, "");
}

// A report moved away while the run waited for it is no longer the turn:
// the run takes it on the file the name now leads to.
TEST_F(RunLockTest, OnTheReportAFileMovedAwayIsLetGo) {
  const std::string report = dir_.File("Rezolv.txt");
  const std::string moved = dir_.File("moved.txt");
  e2e::WriteFile(report, "");
  OtherRun other(report);
  std::thread mover([&] {
    std::this_thread::sleep_for(milliseconds(30));
    ASSERT_EQ(rename(report.c_str(), moved.c_str()), 0) << errno;
  });
  std::thread release = other.ReleaseAfter(milliseconds(60));
  RealDisk disk;
  Status failed;
  RunLock lock = RunLock::TakeOnOutput(disk, report, notices_, &failed, milliseconds(60000));
  ASSERT_TRUE(failed.ok()) << failed.Message();
  mover.join();
  release.join();
  EXPECT_FALSE(FreeForAnotherRun(report));
  EXPECT_TRUE(FreeForAnotherRun(moved));
}

// A report that is a FIFO nobody reads cannot be opened ahead: the run ends
// with its failure before anything is written.
TEST_F(RunLockTest, OnTheReportAFifoWithoutAReaderFails) {
  const std::string report = dir_.File("Rezolv.txt");
  ASSERT_EQ(mkfifo(report.c_str(), 0600), 0) << errno;
  RealDisk disk;
  Status failed;
  RunLock lock = RunLock::TakeOnOutput(disk, report, notices_, &failed);
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(failed.Message() + "\r\n", test::FileFailureLine(report, "creat", ENXIO));
}

TEST_F(RunLockTest, AFolderThatCannotBeReadSaysSo) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  ASSERT_EQ(chmod(folder_.c_str(), 0300), 0);
  RunLock lock = RunLock::Take(folder_, notices_);
  EXPECT_FALSE(lock.held());
  EXPECT_TRUE(lock.folder_unreadable());
  ASSERT_EQ(chmod(folder_.c_str(), 0700), 0);
}

}  // namespace
}  // namespace qaro
