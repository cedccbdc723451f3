#pragma once

// Growth of the shared string and byte array blocks: the block size in bytes for a block that
// must hold neededBytes. Below 64 bytes it grows by at most 16 bytes, up to 4,095 by at most 64,
// and from 4,096 on by at most 4,096. The sizes up to 256 bytes are those of the memory pool's
// classes, so a block uses all of the pool block it gets.
int kxGrownBlockBytes(int neededBytes);

// The block size for a block of currentBytes that an append has outgrown: at least twice the
// block, rounded as above. Each unit of a text built by appends is then copied a bounded number
// of times in all, where growing by a fixed step would copy the whole text again every few
// appends.
int kxAppendBlockBytes(int neededBytes, int currentBytes);
