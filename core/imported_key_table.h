// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An input method's romaji table made ready to type with, built once when the table is
// chosen: its rules by input, for looking keys up, and for each kana unit the rules
// cannot type the romaji table's text of it as one more rule, so that no item is left
// untypable. And every way of typing one text with it, worked out when an item starts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/ime_romaji_table.h"
#include "core/romaji_table.h"

namespace vroomtap {

class ImportedKeyTable {
 public:
  struct Rule {
    std::string input;
    std::string output;
    std::string pending;
    int order;  // its line among the rules: the earlier is shown where spellings tie
  };
  // What keys held so far are to the table: the rule they are the whole input of, and
  // whether they also begin a longer rule's input (then the rule waits for the next key,
  // as an input method holds n for na). firstOrder: the earliest rule they begin.
  struct Found {
    const Rule* exact = nullptr;
    bool longer = false;
    int firstOrder = 0;
  };

  // Rules with no output type nothing and are left out; of rules with the same input the
  // first is kept, as the table is read from the top.
  ImportedKeyTable(std::span<const ImeRule> rules, const KanaKeyTable& romaji);

  Found Find(std::string_view keys) const;
  // The keys any rule's input or pending input holds.
  std::string_view Keys() const { return keys_; }

  // The rules' inputs as a tree of keys: node 0 holds no keys, and each node's children
  // the keys held one key longer, by key. A node is Find's answer for its keys.
  struct Node {
    int rule = -1;       // the rule whose whole input it is; -1 for none
    int firstOrder = 0;  // the earliest rule its keys begin
    int firstChild = 0;  // in children
    int childCount = 0;
    int depth = 0;        // the keys it holds
    int pendingNode = 0;  // with rule: the node of the keys it leaves pending; -1 when no rule begins with them
    // The first characters of the kana its subtree's rules type, as bits of KanaBit: a
    // node whose rules cannot type what comes next is not worth holding.
    std::uint64_t firstKana = 0;
  };
  // The bit of the character text starts with; 0 for no text.
  static std::uint64_t KanaBit(std::string_view text);
  struct Child {
    char key;
    int node;
  };
  const Node& NodeAt(int node) const { return nodes_[static_cast<size_t>(node)]; }
  std::span<const Child> ChildrenOf(const Node& node) const {
    return std::span<const Child>(children_).subspan(static_cast<size_t>(node.firstChild),
                                                     static_cast<size_t>(node.childCount));
  }
  // The child of node for key; -1 when there is none.
  int ChildOf(const Node& node, char key) const;
  const Rule& RuleAt(int rule) const { return rules_[static_cast<size_t>(rule)]; }
  // The kana units (hiragana) the rules cannot type, each typed as the romaji table
  // spells it instead: the entries' in table order, then っ and the other small kana.
  std::span<const std::string> KanaItCannotType() const { return cannotType_; }

 private:
  // inputs: those of the rules added so far, so that a rule whose input is taken is passed over.
  void Add(const ImeRule& rule, int order, std::unordered_set<std::string>& inputs);
  void MakeTree();
  int NodeOf(std::string_view keys) const;  // -1 when no rule begins with them

  std::vector<Rule> rules_;
  std::vector<Node> nodes_;
  std::vector<Child> children_;
  std::string keys_;
  std::vector<std::string> cannotType_;
};

// Every way of typing a text (hiragana, and printable ASCII typed as itself) with the
// table: states of the kana typed so far and the keys held, and the keys between them,
// kept only where they still lead to the whole text. State 0 is the start.
struct ImportedKeyStates {
  struct Edge {
    char key;
    int to;
  };
  struct State {
    int at;         // the text's bytes typed
    int held;       // the keys held: typed since a rule last typed kana, or left pending by it
    int firstEdge;  // its edges, by key
    int edgeCount;
    int distance;  // the fewest keys to the end
    int bestEdge;  // the edge of the shortest spelling from here; -1 at the end
  };
  std::vector<State> states;
  std::vector<Edge> edges;
  int end = -1;  // the state with the whole text typed and nothing held

  bool Typable() const { return end >= 0; }
  // The shortest spelling from a state on.
  std::string ShortestFrom(int state) const;
};

// A kana unit's usual spelling (roma.dat's text), which the shortest spelling follows
// where spellings of the same length tie (ku rather than qu for く).
struct UsualSpelling {
  int at;  // where the unit starts in the text
  std::string_view keys;
};

// false (states emptied) when the table cannot type the text. usual: by where they start.
bool BuildImportedKeyStates(const ImportedKeyTable& table, std::string_view text, ImportedKeyStates& states,
                            std::span<const UsualSpelling> usual = {});

}  // namespace vroomtap
