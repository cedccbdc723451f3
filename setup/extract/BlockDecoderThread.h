#pragma once

#include <7z.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

// Decodes an archive's solid blocks one after the other on a thread of its own, while the
// caller's thread writes the files of the block in progress as soon as their bytes are decoded.
// One block is held at a time: the next one is made only once the caller released the previous
// one, so memory stays within the largest block. The archive's database and input are the
// thread's to read until the object is destroyed; the caller only reads the database.
class BlockDecoderThread {
 public:
  BlockDecoderThread(const CSzArEx* archive, ILookInStreamPtr input);
  // Stops the decoding and waits for the thread.
  ~BlockDecoderThread();
  BlockDecoderThread(const BlockDecoderThread&) = delete;
  BlockDecoderThread& operator=(const BlockDecoderThread&) = delete;

  // Waits until the first end bytes of block folderIndex are decoded and returns the block; null
  // when the decoding failed, with the SDK's result code in *result. Blocks are asked for in
  // increasing order; asking for one releases every block before it.
  const Byte* waitFor(UInt32 folderIndex, size_t end, SRes* result);

 private:
  void run();
  bool report(UInt32 folderIndex, size_t ready);
  void fail(SRes result);

  const CSzArEx* archive_;
  ILookInStreamPtr input_;
  std::mutex lock_;
  std::condition_variable changed_;
  // Guarded by lock_.
  UInt32 decoding_ = 0;  // the block in decode (or decoded), held in block_
  size_t ready_ = 0;     // its leading bytes that are final
  Byte* block_ = nullptr;
  UInt32 released_ = 0;  // blocks before this one are no longer needed
  SRes result_ = SZ_OK;
  bool stop_ = false;
  std::thread thread_;
};
