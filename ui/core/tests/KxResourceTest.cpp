#include "ui/core/tests/GdiplusSession.h"
#include "ui/core/tests/TestGifs.h"

#include "testing/TestSupport.h"
#include "ui/core/paint/KxCanvas.h"
#include "ui/core/paint/KxPainter.h"
#include "ui/core/resource/KxEmbeddedFiles.h"
#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxImageCache.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/resource/KxResourceLib.h"
#include "ui/core/resource/KxResourceMappingDLL.h"
#include "ui/core/resource/KxResourceMappingFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps raw bytes in a KxByteArray of exactly the given size.
KxByteArray bytesOf(const unsigned char* data, int size) {
  return KxByteArray(reinterpret_cast<const char*>(data), size);
}

// A scheme registers only once, as shown below, so each use takes a fresh name from
// zelotest::uniqueName.
std::wstring testName(const wchar_t* base) {
  return zelotest::uniqueName(base);
}

}  // namespace

using KxResourceTest = GdiplusTest;

TEST_F(KxResourceTest, SchemesBindOnceAndOnlyToMappings) {
  KxResourceLib* lib = &KxResourceLib::instance();
  // The built-in dll and file schemes resolve to mappings of their own classes.
  EXPECT_TRUE(kxCast<KxResourceMappingDLL>(lib->mapping(KxString(L"dll"))));
  EXPECT_TRUE(kxCast<KxResourceMappingFile>(lib->mapping(KxString(L"file"))));
  // A bound scheme cannot be rebound, and a class that is not a mapping, here KxResourceLib
  // itself, is refused; so zip stays unbound and loads nothing.
  EXPECT_FALSE(lib->registerScheme(KxString(L"dll"), KxResourceMappingFile::staticClassInfo()));
  EXPECT_FALSE(lib->registerScheme(KxString(L"zip"), KxResourceLib::staticClassInfo()));
  EXPECT_EQ(lib->mapping(KxString(L"zip")), nullptr);
  EXPECT_TRUE(lib->load(KxUrl(L"zip://x/y")).isEmpty());
  const KxString scheme(testName(L"mem").c_str());
  // A fresh scheme binds once, and the second call is refused.
  EXPECT_TRUE(lib->registerScheme(scheme, KxResourceMappingDLL::staticClassInfo()));
  EXPECT_FALSE(lib->registerScheme(scheme, KxResourceMappingDLL::staticClassInfo()));
}

TEST_F(KxResourceTest, EmbeddedFilesAreFoundByTheirDllUrl) {
  const std::wstring a = L"test/" + testName(L"a") + L".bin";
  const std::wstring b = L"test/" + testName(L"b") + L".bin";
  const wchar_t* names[] = {a.c_str(), b.c_str()};
  const unsigned char bytesA[] = {1, 2, 3};
  const unsigned char* data[] = {bytesA, bytesA};
  const int sizes[] = {3, 0};
  // registerEmbedded takes parallel arrays of names, data and sizes; b points at the same bytes
  // but with size 0.
  registerEmbedded(2, names, data, sizes);
  KxResourceLib* lib = &KxResourceLib::instance();
  EXPECT_EQ(lib->load(KxUrl(KxString((L"dll:///" + a).c_str()))), bytesOf(bytesA, 3));
  EXPECT_FALSE(lib->mapping(KxString(L"dll"))->contains(KxUrl(KxString((L"dll:///" + b).c_str()))))
      << "an entry of size 0 is left out";
}

TEST_F(KxResourceTest, FileUrlsReadTheFileOrNothing) {
  zelotest::TempFolder folder(L"res");
  const std::wstring path = folder / L"data.bin";
  ASSERT_TRUE(zelotest::writeTextFile(path, "hello"));
  KxResourceLib* lib = &KxResourceLib::instance();
  EXPECT_EQ(lib->load(KxUrl(KxString(path.c_str()))), KxByteArray("hello"));
  EXPECT_EQ(lib->load(KxUrl(KxString((L"file:///" + path).c_str()))), KxByteArray("hello"));
  EXPECT_TRUE(lib->load(KxUrl(KxString((folder / L"missing.bin").c_str()))).isEmpty());
}

TEST_F(KxResourceTest, OneUrlSharesOneImage) {
  KxPixmap first(L"kxgui:close_normal.png");
  ASSERT_FALSE(first.isNull());
  KxPixmap second(KxString(L"dll:///theme/gui/close_normal.png"));
  EXPECT_EQ(first.image(), second.image());
  EXPECT_EQ(first.image()->refCount(), 2);
  EXPECT_EQ(KxImageCache::instance().find(KxString(L"dll:///theme/gui/close_normal.png")),
            first.image());
}

TEST_F(KxResourceTest, TheLastPixmapTakesTheImageOutOfTheCache) {
  const std::wstring name = L"test/" + testName(L"gif") + L".gif";
  const wchar_t* names[] = {name.c_str()};
  const unsigned char* data[] = {kOneFrameGif};
  const int sizes[] = {sizeof(kOneFrameGif)};
  registerEmbedded(1, names, data, sizes);
  const KxString key((L"dll:///" + name).c_str());
  uint32_t serial = 0;
  {
    KxPixmap pixmap(key);
    ASSERT_FALSE(pixmap.isNull());
    // The serial is kept so the image can be looked up after the pixmap is gone.
    serial = pixmap.image()->serial();
    EXPECT_EQ(KxImageCache::instance().findSerial(serial), pixmap.image());
  }
  // Once the only pixmap ends, the image is gone from the cache by both URL and serial.
  EXPECT_EQ(KxImageCache::instance().find(key), nullptr);
  EXPECT_EQ(KxImageCache::instance().findSerial(serial), nullptr);
  KxPixmap again(key);
  // Loading the same URL again makes a new image with a larger serial, so the old serial cannot
  // find it.
  EXPECT_GT(again.image()->serial(), serial) << "a new image takes the next serial";
}

TEST_F(KxResourceTest, MissingOrUndecodableResourcesGiveNullPixmaps) {
  const std::wstring name = L"test/" + testName(L"junk") + L".png";
  const wchar_t* names[] = {name.c_str()};
  const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  const unsigned char* data[] = {junk};
  const int sizes[] = {sizeof(junk)};
  registerEmbedded(1, names, data, sizes);
  // Four ways to a null pixmap: a missing embedded name, bytes that do not decode, an unknown
  // scheme, and a default-constructed pixmap. Each reports 0 x 0.
  const KxPixmap cases[] = {KxPixmap(L"kxgui:no_such_image.png"),
                            KxPixmap(KxString((L"dll:///" + name).c_str())),
                            KxPixmap(L"nowhere://x/y.png"), KxPixmap()};
  for (const KxPixmap& p : cases) {
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(p.width(), 0);
    EXPECT_EQ(p.height(), 0);
  }
  EXPECT_EQ(KxImage::fromBytes(KxByteArray()), nullptr);
}

// A PNG is decoded when its pixels are first needed, its size taken from its header until then;
// one whose data does not decode draws nothing and reads as empty once that shows.
TEST_F(KxResourceTest, PngsAreDecodedWhenFirstNeeded) {
  KxPixmap skin(L"kxgui:edit_normal.png");  // 22 x 22
  const KxByteArray png = KxResourceLib::instance().load(KxUrl(L"kxgui:edit_normal.png"));
  ASSERT_GT(png.size(), 40);
  // The embedded table keeps pointers to the bytes.
  static const std::string whole(png.constData(), png.size());
  // The broken copy keeps the real file's first 33 bytes and replaces the rest with 40 'x's; the
  // test expects its width still to read 22 before decoding.
  static const std::string broken = whole.substr(0, 33) + std::string(40, 'x');
  const std::wstring goodName = L"test/" + testName(L"good") + L".png";
  const std::wstring brokenName = L"test/" + testName(L"broken") + L".png";
  const wchar_t* names[] = {goodName.c_str(), brokenName.c_str()};
  const unsigned char* data[] = {reinterpret_cast<const unsigned char*>(whole.data()),
                                 reinterpret_cast<const unsigned char*>(broken.data())};
  const int sizes[] = {int(whole.size()), int(broken.size())};
  registerEmbedded(2, names, data, sizes);

  KxPixmap good(KxString((L"dll:///" + goodName).c_str()));
  ASSERT_TRUE(good.image());
  EXPECT_EQ(good.width(), 22);
  EXPECT_EQ(good.height(), 22);
  // The order of checks matters: width() and height() use the header, while isNull() decodes, so
  // isDecoded() turns true only after it.
  EXPECT_FALSE(good.image()->isDecoded()) << "the size is the header's";
  EXPECT_FALSE(good.isNull());
  EXPECT_TRUE(good.image()->isDecoded());
  EXPECT_EQ(good.width(), 22);

  KxPixmap bad(KxString((L"dll:///" + brokenName).c_str()));
  ASSERT_TRUE(bad.image());
  EXPECT_EQ(bad.width(), 22) << "as declared, until it is decoded";
  KxCanvas canvas;
  canvas.resize(30, 30);
  ASSERT_TRUE(canvas.begin());
  // Drawing needs the pixels, so it tries to decode, and the broken data draws nothing.
  KxPainter(&canvas).drawPixmap(0, 0, 22, 22, bad);
  EXPECT_EQ(canvas.pixel(5, 5), 0u);
  canvas.end();
  // Once decoding has failed, the pixmap reads as null and 0 x 0.
  EXPECT_TRUE(bad.isNull());
  EXPECT_EQ(bad.width(), 0);
  EXPECT_EQ(bad.height(), 0);
}

TEST_F(KxResourceTest, ImagesLoadFromFilesOnlyWithASize) {
  zelotest::TempFolder folder(L"img");
  const std::wstring gif = folder / L"one.gif";
  const std::wstring junk = folder / L"junk.gif";
  ASSERT_TRUE(zelotest::writeFileBytes(gif, kOneFrameGif, sizeof(kOneFrameGif)));
  ASSERT_TRUE(zelotest::writeTextFile(junk, "GIF89a but no more"));
  // A complete GIF file loads with width 2, while a file that only starts like a GIF and a missing
  // file both give nullptr.
  KxPixmap fromFile(KxImage::fromFile(KxString(gif.c_str())));
  EXPECT_EQ(fromFile.width(), 2);
  EXPECT_EQ(KxImage::fromFile(KxString(junk.c_str())), nullptr);
  EXPECT_EQ(KxImage::fromFile(KxString((folder / L"missing.gif").c_str())), nullptr);
}

TEST_F(KxResourceTest, TwoFrameGifStepsItsFrames) {
  KxPixmap pixmap(KxImage::fromBytes(bytesOf(kTwoFrameGif, sizeof(kTwoFrameGif))));
  ASSERT_FALSE(pixmap.isNull());
  KxImage* image = pixmap.image();
  EXPECT_EQ(image->frameCount(), 2);
  EXPECT_EQ(image->activeFrame(), 0);
  // The delay belongs to the active frame: 100 for frame 0 and 200 for frame 1.
  EXPECT_EQ(image->frameDelay(), 100);
  const struct {
    int select;
    int active;
    int delay;
    uint32_t color;
  } steps[] = {{1, 1, 200, 0xFF0000FF}, {2, 0, 100, 0xFFFF0000}, {-1, 1, 200, 0xFF0000FF},
               {5, 1, 200, 0xFF0000FF}, {0, 0, 100, 0xFFFF0000}};
  // Out-of-range frames wrap by the frame count: 2 gives 0, -1 gives 1 and 5 gives 1.
  for (const auto& s : steps) {
    image->setActiveFrame(s.select);
    EXPECT_EQ(image->activeFrame(), s.active) << s.select;
    EXPECT_EQ(image->frameDelay(), s.delay) << s.select;
    Gdiplus::ARGB argb = 0;
    // The pixel is read from the image's own GDI+ bitmap, so selecting a frame must change the
    // bitmap's pixels, not just the index.
    Gdiplus::DllExports::GdipBitmapGetPixel(image->bitmap(), 1, 1, &argb);
    EXPECT_EQ(argb, s.color) << s.select;
  }
}

TEST_F(KxResourceTest, OneFrameGifHasNoDelay) {
  KxPixmap pixmap(KxImage::fromBytes(bytesOf(kOneFrameGif, sizeof(kOneFrameGif))));
  ASSERT_FALSE(pixmap.isNull());
  EXPECT_EQ(pixmap.image()->frameCount(), 1);
  // A single frame has delay 0, and asking for any other frame, here 3, keeps frame 0.
  EXPECT_EQ(pixmap.image()->frameDelay(), 0);
  pixmap.image()->setActiveFrame(3);
  EXPECT_EQ(pixmap.image()->activeFrame(), 0);
}

TEST_F(KxResourceTest, EmptyingTheCacheLeavesHeldPixmapsNull) {
  KxPixmap held(L"kxgui:shadow.png");
  ASSERT_FALSE(held.isNull());
  // Emptying the cache also empties the image a held pixmap refers to, so that pixmap reads as
  // null; a new pixmap decodes again.
  KxImageCache::emptyImageCache();
  EXPECT_TRUE(held.isNull());
  EXPECT_EQ(KxImageCache::instance().size(), 0);
  KxPixmap fresh(L"kxgui:shadow.png");
  EXPECT_FALSE(fresh.isNull()) << "the next load decodes again";
}

TEST_F(KxResourceTest, SkinImagesHaveTheSizesTheLayoutsUse) {
  const struct {
    const wchar_t* names;
    int width, height;
  } groups[] = {
      {L"btn_4word_hover btn_4word_normal btn_4word_pushed", 60, 20},
      {L"button_disable button_focus button_hover button_normal button_pressdown", 15, 22},
      {L"checkbox_default_disable checkbox_default_hover checkbox_default_normal "
       L"checkbox_default_pressdown checkbox_selected_disable checkbox_selected_hover "
       L"checkbox_selected_normal checkbox_selected_pressdown checkbox_normal checkbox_selected",
       14, 14},
      {L"close_down close_hover close_normal", 44, 22},
      {L"max_down max_hover max_normal min_down min_hover min_normal restore_down "
       L"restore_hover restore_normal",
       28, 22},
      {L"edit_disable edit_focus edit_hover edit_normal edit_pressdown", 22, 22},
      {L"head", 40, 40},
      {L"icon_background_hover icon_background_pressdown", 20, 20},
      {L"icon_notice icon", 16, 16},
      {L"mask_dialog", 225, 225},
      {L"mask_mainframe", 210, 510},
      {L"mask_popup", 150, 150},
      {L"shadow", 60, 60},
      {L"slider_hover slider_pressdown slider_normal", 12, 21},
      {L"scroll_bk", 12, 12},
  };
  int count = 0;
  for (const auto& g : groups) {
    // Names in a group are separated by single spaces, and each is read from start up to the next
    // space or the end.
    std::wstring names = g.names;
    size_t start = 0;
    while (start < names.size()) {
      size_t end = names.find(L' ', start);
      if (end == std::wstring::npos) end = names.size();
      const std::wstring url = L"kxgui:" + names.substr(start, end - start) + L".png";
      KxPixmap pixmap(KxString(url.c_str()));
      EXPECT_EQ(pixmap.width(), g.width) << url;
      EXPECT_EQ(pixmap.height(), g.height) << url;
      ++count;
      // This skips the space; after the last name, start passes the end and the loop stops.
      start = end + 1;
    }
  }
  // 48 is the number of names across all groups, so a name lost in splitting fails here.
  EXPECT_EQ(count, 48);
}
