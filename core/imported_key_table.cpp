// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/imported_key_table.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "core/ime_spellings.h"
#include "core/kana_units.h"

namespace vroomtap {

namespace {

constexpr std::string_view kSmallTsu = "っ";

bool Fits(std::string_view text, int at, const std::string& output) {
  return text.substr(static_cast<size_t>(at)).starts_with(output);
}

// Where a key takes the text: at bytes typed, the node of the keys held, and the file
// order of the rule it goes by (-1 for a key typed as itself).
struct Outcome {
  int at;
  int node;
  int rank;
};

// The key as an input method takes it: held keys and the key that still begin a longer
// rule's input wait; a rule whose whole input they are, and that no longer rule
// continues, fires; a key that continues no rule fires the rule the held keys are (n
// before k), and goes on from the keys that rule leaves pending. The rule's kana must be
// the text's next. A key with nothing held may also be the text's next character itself.
void Step(const ImportedKeyTable& table, std::string_view text, int at, int node, char key, int next,
          std::vector<Outcome>& out) {
  const ImportedKeyTable::Node& held = table.NodeAt(node);
  if (next >= 0) {
    const ImportedKeyTable::Node& keys = table.NodeAt(next);
    if (keys.childCount > 0) {
      if (keys.firstKana & ImportedKeyTable::KanaBit(text.substr(static_cast<size_t>(at)))) {
        out.push_back({at, next, keys.firstOrder});
      }
    } else if (const ImportedKeyTable::Rule& rule = table.RuleAt(keys.rule);
               keys.pendingNode >= 0 && Fits(text, at, rule.output)) {
      out.push_back({at + static_cast<int>(rule.output.size()), keys.pendingNode, rule.order});
    }
  } else if (node != 0 && held.rule >= 0) {
    const ImportedKeyTable::Rule& rule = table.RuleAt(held.rule);
    if (held.pendingNode >= 0 && Fits(text, at, rule.output)) {
      const int pending = held.pendingNode;
      Step(table, text, at + static_cast<int>(rule.output.size()), pending, key,
           table.ChildOf(table.NodeAt(pending), key), out);
    }
  }
  if (node == 0 && at < static_cast<int>(text.size()) && text[static_cast<size_t>(at)] == key &&
      static_cast<unsigned char>(key) < 0x80) {
    out.push_back({at + 1, 0, -1});
  }
}

struct RawState {
  int at;
  int node;
};

struct RawEdge {
  int from;
  char key;
  int to;
  int rank;
};

// Every state the keys can reach from the start, with the keys between them (by the
// state they leave, in order). A state tries the keys that continue what it holds, and
// when what it holds is a rule's whole input, every other key too.
void Reachable(const ImportedKeyTable& table, std::string_view text, std::vector<RawState>& states,
               std::vector<RawEdge>& edges) {
  std::string alphabet(table.Keys());
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x80 && alphabet.find(c) == std::string::npos) alphabet += c;
  }
  states.assign(1, {0, 0});
  std::unordered_map<std::int64_t, int> known{{0, 0}};
  std::vector<Outcome> outcomes;
  std::string keys;
  for (size_t s = 0; s < states.size(); ++s) {
    const RawState state = states[s];
    const ImportedKeyTable::Node& held = table.NodeAt(state.node);
    const auto take = [&](char key, int next) {
      outcomes.clear();
      Step(table, text, state.at, state.node, key, next, outcomes);
      for (const Outcome& o : outcomes) {
        const std::int64_t id = (std::int64_t{o.at} << 32) | static_cast<std::uint32_t>(o.node);
        auto [it, added] = known.try_emplace(id, static_cast<int>(states.size()));
        if (added) states.push_back({o.at, o.node});
        edges.push_back({static_cast<int>(s), key, it->second, o.rank});
      }
    };
    for (const ImportedKeyTable::Child& c : table.ChildrenOf(held)) take(c.key, c.node);
    keys.clear();
    if (state.node != 0 && held.rule >= 0) {
      for (char c : alphabet) {
        if (table.ChildOf(held, c) < 0) keys += c;
      }
    } else if (state.node == 0 && state.at < static_cast<int>(text.size())) {
      const char next = text[static_cast<size_t>(state.at)];
      if (static_cast<unsigned char>(next) < 0x80 && table.ChildOf(held, next) < 0) keys += next;
    }
    for (char key : keys) take(key, -1);
  }
}

}  // namespace

ImportedKeyTable::ImportedKeyTable(std::span<const ImeRule> rules, const KanaKeyTable& romaji) {
  int order = 0;
  std::unordered_set<std::string> inputs;
  for (const ImeRule& r : rules) Add(r, order++, inputs);
  MakeTree();
  std::vector<ImeRule> standIns;
  ImportedKeyStates states;
  const auto cannot = [&](std::string_view kana, std::string_view spelling) {
    if (spelling.empty() || BuildImportedKeyStates(*this, kana, states)) return;
    cannotType_.emplace_back(kana);
    standIns.push_back({std::string(spelling), std::string(kana), ""});
  };
  for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
    const std::string_view kana = KanaOfEntry(entry);
    if (std::find(cannotType_.begin(), cannotType_.end(), kana) == cannotType_.end()) cannot(kana, romaji[entry]);
  }
  // っ is often typed only by doubling the next letter, never alone.
  if (!BuildImportedKeyStates(*this, "っか", states)) cannot(kSmallTsu, SmallTsuSpellings()[0]);
  for (const ExtraUnit& unit : ExtraUnits()) cannot(unit.kana, unit.spellings[0]);
  for (const ImeRule& r : standIns) Add(r, order++, inputs);
  MakeTree();
}

void ImportedKeyTable::Add(const ImeRule& rule, int order, std::unordered_set<std::string>& inputs) {
  if (rule.output.empty() || !inputs.insert(rule.input).second) return;
  rules_.push_back({rule.input, rule.output, rule.pending, order});
  for (char c : rule.input + rule.pending) {
    if (keys_.find(c) == std::string::npos) keys_ += c;
  }
}

// The rules by input, and a node for every run of keys some input begins with: the
// rules of a node's subtree lie together, so each node is built from its range.
void ImportedKeyTable::MakeTree() {
  std::sort(rules_.begin(), rules_.end(), [](const Rule& a, const Rule& b) { return a.input < b.input; });
  nodes_.clear();
  children_.clear();
  const auto build = [this](auto& self, size_t depth, size_t lo, size_t hi) -> int {
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    nodes_[index].depth = static_cast<int>(depth);
    int firstOrder = INT_MAX;
    for (size_t i = lo; i < hi; ++i) firstOrder = std::min(firstOrder, rules_[i].order);
    nodes_[index].firstOrder = firstOrder;
    if (lo < hi && rules_[lo].input.size() == depth) nodes_[index].rule = static_cast<int>(lo++);
    std::vector<std::pair<size_t, size_t>> groups;
    for (size_t i = lo; i < hi;) {
      size_t j = i;
      while (j < hi && rules_[j].input[depth] == rules_[i].input[depth]) ++j;
      groups.emplace_back(i, j);
      i = j;
    }
    nodes_[index].firstChild = static_cast<int>(children_.size());
    nodes_[index].childCount = static_cast<int>(groups.size());
    for (const auto& g : groups) children_.push_back({rules_[g.first].input[depth], 0});
    std::uint64_t firstKana = 0;
    if (nodes_[index].rule >= 0) firstKana = KanaBit(rules_[static_cast<size_t>(nodes_[index].rule)].output);
    for (size_t c = 0; c < groups.size(); ++c) {
      const int child = self(self, depth + 1, groups[c].first, groups[c].second);
      children_[static_cast<size_t>(nodes_[index].firstChild) + c].node = child;
      firstKana |= nodes_[static_cast<size_t>(child)].firstKana;
    }
    nodes_[index].firstKana = firstKana;
    return index;
  };
  build(build, 0, 0, rules_.size());
  for (Node& node : nodes_) {
    if (node.rule >= 0) node.pendingNode = NodeOf(rules_[static_cast<size_t>(node.rule)].pending);
  }
}

std::uint64_t ImportedKeyTable::KanaBit(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = std::min(text.size(), size_t{lead < 0x80 ? 1u : lead < 0xE0 ? 2u : lead < 0xF0 ? 3u : 4u});
  std::uint32_t hash = 2166136261u;
  for (size_t i = 0; i < length; ++i) hash = (hash ^ static_cast<unsigned char>(text[i])) * 16777619u;
  return std::uint64_t{1} << (hash % 64);
}

int ImportedKeyTable::ChildOf(const Node& node, char key) const {
  for (const Child& c : ChildrenOf(node)) {
    if (c.key == key) return c.node;
  }
  return -1;
}

int ImportedKeyTable::NodeOf(std::string_view keys) const {
  int node = 0;
  for (char key : keys) {
    node = ChildOf(nodes_[static_cast<size_t>(node)], key);
    if (node < 0) return -1;
  }
  return node;
}

ImportedKeyTable::Found ImportedKeyTable::Find(std::string_view keys) const {
  const int node = NodeOf(keys);
  if (node < 0) return {nullptr, false, INT_MAX};
  const Node& n = nodes_[static_cast<size_t>(node)];
  return {n.rule >= 0 ? &rules_[static_cast<size_t>(n.rule)] : nullptr, n.childCount > 0, n.firstOrder};
}

namespace {

// The key the usual spelling of the unit starting at `at` goes on with after the keys of
// node; '\0' when they are not the start of it, or no unit starts there.
char UsualKey(const ImportedKeyTable& table, std::span<const UsualSpelling> usual, int at, int node) {
  const auto u =
      std::lower_bound(usual.begin(), usual.end(), at, [](const UsualSpelling& s, int a) { return s.at < a; });
  if (u == usual.end() || u->at != at) return '\0';
  int held = 0;
  for (char key : u->keys) {
    if (held == node) return key;
    held = table.ChildOf(table.NodeAt(held), key);
    if (held < 0) break;
  }
  return '\0';
}

}  // namespace

// The states that lead to the end are kept, renumbered in the order they were reached;
// each keeps the edge of its shortest spelling: where spellings tie, the one that goes
// on as the unit's usual spelling, else the one of the earlier rule.
bool BuildImportedKeyStates(const ImportedKeyTable& table, std::string_view text, ImportedKeyStates& states,
                            std::span<const UsualSpelling> usual) {
  states.states.clear();
  states.edges.clear();
  states.end = -1;
  std::vector<RawState> raw;
  std::vector<RawEdge> edges;
  Reachable(table, text, raw, edges);
  const int count = static_cast<int>(raw.size());
  int end = -1;
  for (int s = 0; s < count; ++s) {
    if (raw[s].at == static_cast<int>(text.size()) && raw[s].node == 0) end = s;
  }
  if (end < 0) return false;
  // The edges into each state, for the distances back from the end.
  std::vector<int> intoStart(count + 1, 0), into(edges.size());
  for (const RawEdge& e : edges) ++intoStart[e.to + 1];
  for (int s = 0; s < count; ++s) intoStart[s + 1] += intoStart[s];
  std::vector<int> filled(intoStart.begin(), intoStart.end() - 1);
  for (const RawEdge& e : edges) into[filled[e.to]++] = e.from;
  std::vector<int> distance(count, -1), queue{end};
  distance[end] = 0;
  for (size_t q = 0; q < queue.size(); ++q) {
    const int to = queue[q];
    for (int i = intoStart[to]; i < intoStart[to + 1]; ++i) {
      if (distance[into[i]] < 0) {
        distance[into[i]] = distance[to] + 1;
        queue.push_back(into[i]);
      }
    }
  }
  if (distance[0] < 0) return false;
  std::vector<int> renumbered(count, -1);
  for (int s = 0; s < count; ++s) {
    if (distance[s] < 0) continue;
    renumbered[s] = static_cast<int>(states.states.size());
    states.states.push_back({raw[s].at, table.NodeAt(raw[s].node).depth, 0, 0, distance[s], -1});
  }
  // The edges come by the state they leave; each state's are put in key order.
  for (size_t first = 0; first < edges.size();) {
    const int s = edges[first].from;
    size_t last = first;
    while (last < edges.size() && edges[last].from == s) ++last;
    if (distance[s] >= 0) {
      std::stable_sort(edges.begin() + static_cast<std::ptrdiff_t>(first),
                       edges.begin() + static_cast<std::ptrdiff_t>(last),
                       [](const RawEdge& a, const RawEdge& b) { return a.key < b.key; });
      ImportedKeyStates::State& state = states.states[static_cast<size_t>(renumbered[s])];
      state.firstEdge = static_cast<int>(states.edges.size());
      const char usualKey = UsualKey(table, usual, raw[s].at, raw[s].node);
      long bestRank = LONG_MAX;
      for (size_t i = first; i < last; ++i) {
        const RawEdge& e = edges[i];
        if (distance[e.to] < 0) continue;
        const long rank = e.rank + (e.key == usualKey ? 0L : long{INT_MAX});
        if (distance[e.to] == distance[s] - 1 && rank < bestRank) {
          bestRank = rank;
          state.bestEdge = static_cast<int>(states.edges.size());
        }
        states.edges.push_back({e.key, renumbered[e.to]});
      }
      state.edgeCount = static_cast<int>(states.edges.size()) - state.firstEdge;
    }
    first = last;
  }
  states.end = renumbered[end];
  return true;
}

std::string ImportedKeyStates::ShortestFrom(int state) const {
  std::string keys;
  for (int s = state; states[s].bestEdge >= 0; s = edges[states[s].bestEdge].to) keys += edges[states[s].bestEdge].key;
  return keys;
}

}  // namespace vroomtap
