#pragma once

#include <windows.h>

#include <memory>

// Heap data that travels in the second parameter of a posted private message (WM_USER and
// above), for example from a worker thread to a window. Exactly one side frees it: the poster
// when the post fails, the receiver when the message arrives, and the window itself for
// messages still queued when it is destroyed.
class KxPostedData {
 public:
  virtual ~KxPostedData() = default;
};

// Posts message with data as its second parameter; false (and the data freed) when the post
// fails. Any thread.
bool kxPostData(HWND window, UINT message, WPARAM wParam, std::unique_ptr<KxPostedData> data);

// The data a received message carries, now the caller's; null when lParam is not data in
// flight (a message posted without data, or data already taken).
std::unique_ptr<KxPostedData> kxTakePostedData(LPARAM lParam);

// Removes the window's queued private messages and frees the data they carry. Called by the
// window as it is destroyed, on its own thread.
void kxDrainPostedData(HWND window);

// How many posted data objects are in flight (tests).
size_t kxPostedDataInFlight();
