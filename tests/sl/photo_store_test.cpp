// The album's photos stored once for every slot that holds them, by clicks
// on the save screen, and a file of the previous build (photos inside each
// slot) loading as it was written.
#include <filesystem>
#include <random>

#include "runtime/Jpeg.h"
#include "sl/PhotoStore.h"
#include "sl/SL_data.h"
#include "tests/e2e/SaveHarness.h"

namespace qm::test {
namespace {

using Photos = std::vector<std::vector<uint8_t>>;

// Distinct photos (noise, so the JPEGs are of a real photo's size).
Photos fakePhotos(int n, uint32_t seed, int w = 160, int h = 120) {
  std::mt19937 rng(seed);
  Photos out;
  for (int k = 0; k < n; ++k) {
    Bitmap b(w, h);
    for (auto& px : b.rgba) px = uint8_t(rng());
    out.push_back(encodeJpeg(b, 80));
  }
  return out;
}

int storedPhotos(Ctx& c) {
  int n = 0;
  for (const auto& f : c.sl.s0().fields()) n += PhotoStore::isPhotoField(f);
  return n;
}

// What the slot costs on disk: its fields as the store encodes them.
size_t slotBytes(Store& s) {
  size_t n = 0;
  for (const auto& f : s.fields()) n += f.size() + StoreDb::encode(*s.get(f)).size();
  return n;
}

// On an open save screen: slot i, yes.
void saveInto(SaveHarness& h, int i) {
  h.click("SaveLoad/b" + std::to_string(i));
  h.click("SaveLoad/tips/yes");
  ASSERT_EQ(h.ctx().sl.slot(i).getOr("saved", 0), 1);
}

void loadFromMenu(SaveHarness& h, int i) {
  h.toMenu();
  h.click("t_loadGame");
  ASSERT_TRUE(h.screenOpen());
  h.loadSlot(i);
  ASSERT_FALSE(h.screenOpen());
  ASSERT_TRUE(h.ctx().play);
}

TEST(PhotoStore, TwoSlotsHoldingTheSamePhotosStoreThemOnceAndALoadedSlotShowsItsOwnAlbum) {
  TempDir dir;
  HostOptions o = testHost();
  o.dataDir = dir.path;
  const Photos full = fakePhotos(24, 1);
  Photos later(full.begin() + 12, full.end());
  later.push_back(fakePhotos(1, 2)[0]);
  {
    SaveHarness h(std::move(o));
    h.startPlay();
    Ctx& c = h.ctx();
    c.album.p = full;
    h.saveBySlot(2);
    saveInto(h, 3);
    EXPECT_EQ(storedPhotos(c), 24);
    EXPECT_EQ(c.sl.slot(2).get("p_ref"), c.sl.slot(3).get("p_ref"));
    EXPECT_FALSE(c.sl.slot(2).has("p"));
    for (int i : {2, 3}) EXPECT_LT(slotBytes(c.sl.slot(i)), 40u * 1024) << "slot " << i;
    // The slot list's picture is the view at a quarter, shown at half of that.
    const auto pic = c.sl.slot(2).get("pic");
    ASSERT_TRUE(pic && pic->is_binary());
    int w = 0, ht = 0;
    ASSERT_TRUE(jpegSize(pic->get_binary(), &w, &ht));
    EXPECT_EQ(w, 150);
    EXPECT_EQ(ht, 100);
    DisplayObject* shown = h.screenOpen()->clip()->clip("b2")->child("pic");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getBounds().w, 75);

    // Slot 3 takes another album: slot 2 still holds all 24, so 25 are stored.
    c.album.p = later;
    saveInto(h, 3);
    EXPECT_EQ(storedPhotos(c), 25);
    // A slot saved with an empty album over slot 2: only slot 3's are left.
    c.album.p.clear();
    saveInto(h, 2);
    EXPECT_EQ(storedPhotos(c), int(later.size()));
    c.album.p = full;
    saveInto(h, 4);
    EXPECT_EQ(storedPhotos(c), 25);
  }  // the program ends; the stores reach the file
  for (auto [slot, album] : std::vector<std::pair<int, const Photos*>>{{4, &full}, {3, &later}}) {
    HostOptions again = testHost();
    again.dataDir = dir.path;
    SaveHarness h(std::move(again));
    loadFromMenu(h, slot);
    EXPECT_EQ(h.ctx().album.p, *album) << "slot " << slot;
  }
}

TEST(PhotoStore, ASlotWhosePhotoIsMissingIsDamagedAndChangesNothing) {
  SaveHarness h;
  h.startPlay();
  Ctx& c = h.ctx();
  c.album.p = fakePhotos(3, 3);
  h.saveBySlot(5);
  std::string why;
  ASSERT_TRUE(SL_data::read(c, c.sl.slot(5), &why)) << why;
  const auto refs = c.sl.slot(5).get("p_ref");
  ASSERT_TRUE(refs && refs->size() == 3);
  c.sl.s0().remove((*refs)[1].get<std::string>());
  EXPECT_FALSE(SL_data::read(c, c.sl.slot(5), &why));
  EXPECT_EQ(why, "相册的照片缺失或读不出");
  c.album.p.clear();
  EXPECT_FALSE(SL_data::load(c, c.sl.slot(5)));
  EXPECT_TRUE(c.album.p.empty());
}

TEST(PhotoStore, TheSameBytesHaveOneKeyAndDifferentBytesAnother) {
  SaveHarness h;
  Store& s0 = h.ctx().sl.s0();
  Photos p = fakePhotos(2, 4, 16, 16);
  p.push_back(p[0]);                                                // the same photo twice in one album
  p.push_back(std::vector<uint8_t>(p[1].begin(), p[1].end() - 1));  // one byte shorter
  const Value keys = PhotoStore::put(s0, p);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0], keys[2]);
  EXPECT_NE(keys[0], keys[1]);
  EXPECT_NE(keys[1], keys[3]);
  EXPECT_EQ(PhotoStore::get(s0, keys), p);
  EXPECT_EQ(PhotoStore::put(s0, p), keys) << "stored photos keep their keys";
}

// tests/sl/fixtures/previous-build-album.sqlite3 was written by the build
// before photos were shared, headless with previous-build-album.txt: a new
// game, three photos, saved into slots 2 and 3 (slot 1 is the opening's
// automatic save).
TEST(PhotoStore, AFileOfThePreviousBuildLoadsUnchanged) {
  TempDir dir;
  std::filesystem::copy_file(std::string(QM_SOURCE_DIR) + "/tests/sl/fixtures/previous-build-album.sqlite3",
                             dir.path + "/quillmere.sqlite3");
  Photos inSlot2;
  {
    StoreDb db(dir.path + "/quillmere.sqlite3");
    const auto p = db.store(2).get("p");
    ASSERT_TRUE(p && p->is_array() && p->size() == 3);
    for (const Value& ph : *p) inSlot2.push_back(ph.get_binary());
  }
  HostOptions o = testHost();
  o.dataDir = dir.path;
  SaveHarness h(std::move(o));
  h.toMenu();
  h.click("t_loadGame");
  ASSERT_TRUE(h.screenOpen());
  h.dismissHelp();
  for (int i = 1; i <= 3; ++i) {
    std::string why;
    EXPECT_TRUE(SL_data::read(h.ctx(), h.ctx().sl.slot(i), &why)) << "slot " << i << ": " << why;
    DisplayObject* shown = h.screenOpen()->clip()->clip("b" + std::to_string(i))->child("pic");
    ASSERT_TRUE(shown) << "slot " << i;
    EXPECT_EQ(shown->getBounds().w, 75) << "the old 600-pixel picture shown at 1/8";
  }
  h.loadSlot(2);
  ASSERT_TRUE(h.ctx().play);
  EXPECT_EQ(h.ctx().album.p, inSlot2);
  for (const auto& ph : h.ctx().album.p) EXPECT_TRUE(decodeJpeg(ph, 8)) << "a real photo of that play";
  EXPECT_EQ(storedPhotos(h.ctx()), 0) << "loading writes no photo";
  // Saved again by this build: the slot lists the photos; the other old slot keeps its own.
  ASSERT_TRUE(h.until([&] { return h.ctx().main.begin && h.ctx().main.zt == 1; }, 300));
  h.saveBySlot(3);
  EXPECT_EQ(storedPhotos(h.ctx()), 3);
  EXPECT_TRUE(h.ctx().sl.slot(2).has("p"));
  h.ctx().album.p.clear();
  std::string why;
  ASSERT_TRUE(SL_data::load(h.ctx(), h.ctx().sl.slot(2), &why)) << why;
  EXPECT_EQ(h.ctx().album.p, inSlot2);
}

}  // namespace
}  // namespace qm::test
