// The dialogue history as data: what a slot keeps and what a damaged or
// older one reads as.
#include <gtest/gtest.h>

#include "runtime/Store.h"
#include "shell/History.h"

namespace qm::test {
namespace {

// Five calls make four entries, because chose(3) fills in the waiting choice instead of adding
// one. The empty options keep their places, so answer 3 means the third string, not the second
// visible one.
History sample() {
  History h;
  h.speech(20, 1, "???", "你也醒了？", 0xFFFFFF);
  h.narration(20, 1, "得到“<font color='#00ff00'>铜钥匙</font>”。");
  h.choice(20, 1, {"推门进去", "", "先等一等", ""});
  h.chose(3);
  h.speech(20, 2, "", "门后一片漆黑。", 0x00FF00);
  return h;
}

TEST(HistoryData, ItsStoredFormReadsBackEntryForEntry) {
  const History h = sample();
  History back;
  // The two encode calls supply the pointer and the length separately. Both temporaries live until
  // the whole statement ends, so the bytes are still there while decode reads them.
  back.fromValue(StoreDb::decode(StoreDb::encode(h.toValue()).data(), StoreDb::encode(h.toValue()).size()).value());
  ASSERT_EQ(back.entries().size(), 4u);
  EXPECT_EQ(back.toValue(), h.toValue());
  const HistoryEntry& c = back.entries()[2];
  EXPECT_EQ(c.kind, HistoryEntry::Kind::Choice);
  EXPECT_EQ(c.options, (std::vector<std::string>{"推门进去", "", "先等一等", ""}));
  EXPECT_EQ(c.taken, 3);
  EXPECT_EQ(back.entries()[0].speaker, "???");
  EXPECT_EQ(back.entries()[3].color, 0x00FF00u);
}

TEST(HistoryData, OnlyTheChoiceStillWaitingTakesTheAnswer) {
  History h;
  h.choice(1, 1, {"甲", "乙"});
  h.chose(2);
  h.chose(1);  // a second answer does not rewrite the first
  h.speech(1, 1, "", "之后", 0xFFFFFF);
  h.chose(1);  // no choice waits: nothing changes
  EXPECT_EQ(h.entries()[0].taken, 2);
  // This is entry 2, after the first choice and the speech. Its taken stays 0, the value of a
  // choice not yet answered.
  h.choice(1, 1, {"丙", "丁"});
  h.chose(5);  // out of range
  EXPECT_EQ(h.entries()[2].taken, 0);
}

TEST(HistoryData, ADamagedStoredHistoryKeepsWhatReadsAndDropsTheRest) {
  struct Case {
    const char* what;
    Value stored;
    size_t entries;
  };
  const Value good = sample().toValue();
  // Nine elements, of which three stay: both good entries and the speech whose t is 5. The numbers
  // and texts, the empty object, the unknown kind, the choice without an option list and the empty
  // narration are dropped.
  Value mixed = Value::array({good[0], 7, "text", Value::object(), Value{{"k", "s"}, {"t", 5}}, Value{{"k", "x"}},
                              Value{{"k", "c"}, {"o", "no list"}}, Value{{"k", "n"}, {"t", ""}}, good[2]});
  Value longChoice{{"k", "c"}, {"o", Value::array({"1", "2", "3", "4", "5", "6"})}, {"a", 99}};
  const Case cases[] = {
      {"absent (an older save)", nullptr, 0},
      {"a number", 12, 0},
      {"a text", "dialogue", 0},
      {"an object", Value{{"k", "s"}}, 0},
      {"a mixed list", mixed, 3},  // the two good ones and a speech whose text was no text
      {"a choice of six", Value::array({longChoice}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts with four entries, so a count of 0 proves that fromValue replaces the old content
    // even when the stored value is no list.
    History h = sample();
    h.fromValue(c.stored);
    EXPECT_EQ(h.entries().size(), c.entries);
  }
  History h;
  h.fromValue(Value::array({longChoice}));
  EXPECT_EQ(h.entries()[0].options.size(), 4u);
  EXPECT_EQ(h.entries()[0].taken, 4);  // clamped into 1..4
  // The name begins with two bytes of a three-byte character. Just those are dropped; the complete
  // character after them stays.
  Value broken = Value::array({Value{{"k", "s"}, {"who", std::string("\xE5\xBC") + "名"}, {"t", "好"}}});
  h.fromValue(broken);
  EXPECT_EQ(h.entries()[0].speaker, "名") << "a broken UTF-8 sequence would reach the font";
}

TEST(HistoryData, ALongPlayKeepsItsNewestLines) {
  History h;
  // The lines are numbered from 0, so the five beyond the limit push out 0 to 4 and leave 5 as the
  // oldest.
  for (size_t i = 0; i < History::kMaxEntries + 5; ++i) h.speech(1, 1, "", std::to_string(i), 0xFFFFFF);
  ASSERT_EQ(h.entries().size(), History::kMaxEntries);
  EXPECT_EQ(h.entries().front().text, "5");
  EXPECT_EQ(h.entries().back().text, std::to_string(History::kMaxEntries + 4));
}

}  // namespace
}  // namespace qm::test
