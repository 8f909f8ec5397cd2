// The item catalogue's texts: every item's name and description per state,
// and the words of the key handles. Data only (ItemTexts.cpp); the item
// record copies its entry when it is made.
#pragma once
#include <string>
#include <vector>

namespace qm {

struct ItemText {
  int index;
  std::vector<std::string> name;  // per state, from state 1
  std::vector<std::string> info;  // per state, from state 1
};

// The entry of item `index`, or nullptr for an index the catalogue lacks.
const ItemText* itemText(int index);
// Every entry, in index order.
const std::vector<ItemText>& itemTexts();

// The word a key handle gives the keys made with it ("月影" -> "月影之钥"); "" for others.
std::string handleWord(int index);

}  // namespace qm
