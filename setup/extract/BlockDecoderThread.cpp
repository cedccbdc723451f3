/*
 * Pairs a decoding thread and the caller over one mutex and condition variable. run decodes each
 * block into block_ and advances ready_ through report, while waitFor sets released_ and waits for
 * enough bytes. The thread starts in the last member initialiser, so every field it reads is
 * already set. A failure is latched in result_ and wakes all waiters. stop_, set by the
 * destructor, ends both run's wait and the decoding, through report returning false.
 */
#include "setup/extract/BlockDecoderThread.h"

#include "setup/extract/FolderDecode.h"

#include <7zAlloc.h>

namespace {

ISzAlloc g_alloc = {SzAlloc, SzFree};

}  // namespace

BlockDecoderThread::BlockDecoderThread(const CSzArEx* archive, ILookInStreamPtr input)
    : archive_(archive), input_(input), thread_([this] { run(); }) {}

BlockDecoderThread::~BlockDecoderThread() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
  // Freed only after the join, so the thread can no longer write into it.
  ISzAlloc_Free(&g_alloc, block_);
}

void BlockDecoderThread::run() {
  for (UInt32 folder = 0; folder < archive_->db.NumFolders; ++folder) {
    const UInt64 size = SzAr_GetFolderUnpackSize(&archive_->db, folder);
    Byte* block = nullptr;
    {
      // The previous block goes once the writer is past it; only then is the next one made.
      std::unique_lock<std::mutex> guard(lock_);
      // Block 0 starts at once, since released_ begins at 0. Block n waits until the caller has
      // asked for block n or a later one; for example, block 2 waits for waitFor(2, ...).
      changed_.wait(guard, [&] { return stop_ || released_ >= folder; });
      if (stop_) return;
      ISzAlloc_Free(&g_alloc, block_);
      block_ = nullptr;
      ready_ = 0;
      decoding_ = folder;
      // A block larger than size_t can hold, possible only where size_t is 32-bit, is reported as
      // out of memory.
      if (static_cast<size_t>(size) != size) {
        result_ = SZ_ERROR_MEM;
      } else if (size != 0) {
        block_ = static_cast<Byte*>(ISzAlloc_Alloc(&g_alloc, static_cast<size_t>(size)));
        if (!block_) result_ = SZ_ERROR_MEM;
      }
      block = block_;
      if (result_ != SZ_OK) {
        changed_.notify_all();
        return;
      }
    }
    // Decoding runs outside the lock so that waitFor can read ready_ meanwhile. The caller reads
    // only bytes below ready_, which are final.
    const SRes result = decodeFolderInSteps(
        &archive_->db, folder, input_, archive_->dataPos, block, static_cast<size_t>(size),
        &g_alloc, [this, folder](size_t ready) { return report(folder, ready); });
    if (result != SZ_OK) {
      fail(result);
      return;
    }
  }
}

bool BlockDecoderThread::report(UInt32 folderIndex, size_t ready) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Returning false on stop makes the decode end with SZ_ERROR_FAIL, so the destructor's join
    // does not wait for the rest of the block.
    if (stop_) return false;
    if (decoding_ == folderIndex) ready_ = ready;
  }
  changed_.notify_all();
  return true;
}

void BlockDecoderThread::fail(SRes result) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Only the first failure is kept.
    if (result_ == SZ_OK) result_ = result;
  }
  changed_.notify_all();
}

const Byte* BlockDecoderThread::waitFor(UInt32 folderIndex, size_t end, SRes* result) {
  std::unique_lock<std::mutex> guard(lock_);
  // released_ only grows; asking again for an earlier block releases nothing.
  if (released_ < folderIndex) {
    released_ = folderIndex;
    changed_.notify_all();
  }
  changed_.wait(guard, [&] {
    // The block in decode must be folderIndex itself: just after a release, the thread may still
    // hold the previous block and its ready_.
    return result_ != SZ_OK || (decoding_ == folderIndex && ready_ >= end &&
                                (block_ || end == 0));
  });
  *result = result_;
  return result_ == SZ_OK ? block_ : nullptr;
}
