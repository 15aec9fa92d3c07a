// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/imported_key_table.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <utility>

#include "core/ime_spellings.h"
#include "core/kana_units.h"

namespace vroomtap {

namespace {

constexpr std::string_view kSmallTsu = "っ";

bool Fits(std::string_view text, int at, const std::string& output) {
  return text.substr(static_cast<size_t>(at)).starts_with(output);
}

// Where a key takes the text: at bytes typed, held keys, and the file order of the rule
// it goes by (-1 for a key typed as itself).
struct Outcome {
  int at;
  std::string held;
  int rank;
};

// The key as an input method takes it: held keys and the key that still begin a rule's
// input wait; a rule whose whole input they are, and that no longer rule continues,
// fires; keys that begin no rule fire the rule the held keys are (n before k), and the
// key goes on from what that rule leaves pending. Its kana must be the text's next.
void Step(const ImportedKeyTable& table, std::string_view text, int at, const std::string& held, char key,
          std::vector<Outcome>& out) {
  const std::string keys = held + key;
  const ImportedKeyTable::Found found = table.Find(keys);
  if (found.longer) {
    out.push_back({at, keys, found.firstOrder});
  } else if (found.exact != nullptr) {
    if (Fits(text, at, found.exact->output)) {
      out.push_back({at + static_cast<int>(found.exact->output.size()), found.exact->pending, found.exact->order});
    }
  } else if (!held.empty()) {
    const ImportedKeyTable::Found waiting = table.Find(held);
    if (waiting.exact != nullptr && Fits(text, at, waiting.exact->output)) {
      Step(table, text, at + static_cast<int>(waiting.exact->output.size()), waiting.exact->pending, key, out);
    }
  }
  if (held.empty() && at < static_cast<int>(text.size()) && text[static_cast<size_t>(at)] == key &&
      static_cast<unsigned char>(key) < 0x80) {
    out.push_back({at + 1, "", -1});
  }
}

struct RawEdge {
  char key;
  int to;
  int rank;
};

struct RawState {
  int at;
  std::string held;
  std::vector<RawEdge> edges;
};

// Every state the keys can reach from the start, with the keys between them.
std::vector<RawState> Reachable(const ImportedKeyTable& table, std::string_view text) {
  std::string alphabet(table.Keys());
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x80 && alphabet.find(c) == std::string::npos) alphabet += c;
  }
  std::sort(alphabet.begin(), alphabet.end());
  std::vector<RawState> states{{0, "", {}}};
  std::map<std::pair<int, std::string>, int> known{{{0, ""}, 0}};
  std::vector<Outcome> outcomes;
  for (size_t s = 0; s < states.size(); ++s) {
    for (char key : alphabet) {
      outcomes.clear();
      Step(table, text, states[s].at, states[s].held, key, outcomes);
      for (Outcome& o : outcomes) {
        auto [it, added] = known.try_emplace({o.at, o.held}, static_cast<int>(states.size()));
        if (added) states.push_back({o.at, std::move(o.held), {}});
        states[s].edges.push_back({key, it->second, o.rank});
      }
    }
  }
  return states;
}

}  // namespace

ImportedKeyTable::ImportedKeyTable(std::span<const ImeRule> rules, const KanaKeyTable& romaji) {
  int order = 0;
  for (const ImeRule& r : rules) Add(r, order++);
  Sort();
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
  for (const ImeRule& r : standIns) Add(r, order++);
  Sort();
}

void ImportedKeyTable::Add(const ImeRule& rule, int order) {
  if (rule.output.empty()) return;
  if (std::any_of(rules_.begin(), rules_.end(), [&rule](const Rule& r) { return r.input == rule.input; })) return;
  rules_.push_back({rule.input, rule.output, rule.pending, order});
  for (char c : rule.input + rule.pending) {
    if (keys_.find(c) == std::string::npos) keys_ += c;
  }
}

void ImportedKeyTable::Sort() {
  std::sort(rules_.begin(), rules_.end(), [](const Rule& a, const Rule& b) { return a.input < b.input; });
}

ImportedKeyTable::Found ImportedKeyTable::Find(std::string_view keys) const {
  Found found;
  auto it = std::lower_bound(rules_.begin(), rules_.end(), keys,
                             [](const Rule& r, std::string_view k) { return std::string_view(r.input) < k; });
  if (it != rules_.end() && it->input == keys) found.exact = &*it++;
  found.firstOrder = found.exact != nullptr ? found.exact->order : INT_MAX;
  for (; it != rules_.end() && it->input.starts_with(keys); ++it) {
    found.longer = true;
    found.firstOrder = std::min(found.firstOrder, it->order);
  }
  return found;
}

namespace {

// The key the usual spelling of the unit starting at `at` goes on with after held; '\0'
// when held is not the start of it, or no unit starts there.
char UsualKey(std::span<const UsualSpelling> usual, int at, const std::string& held) {
  const auto u =
      std::lower_bound(usual.begin(), usual.end(), at, [](const UsualSpelling& s, int a) { return s.at < a; });
  if (u == usual.end() || u->at != at || u->keys.size() <= held.size() || !u->keys.starts_with(held)) return '\0';
  return u->keys[held.size()];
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
  std::vector<RawState> raw = Reachable(table, text);
  const int count = static_cast<int>(raw.size());
  int end = -1;
  for (int s = 0; s < count; ++s) {
    if (raw[s].at == static_cast<int>(text.size()) && raw[s].held.empty()) end = s;
  }
  if (end < 0) return false;
  std::vector<std::vector<int>> into(count);
  for (int s = 0; s < count; ++s) {
    for (const RawEdge& e : raw[s].edges) into[e.to].push_back(s);
  }
  std::vector<int> distance(count, -1);
  distance[end] = 0;
  for (std::deque<int> queue{end}; !queue.empty(); queue.pop_front()) {
    for (int from : into[queue.front()]) {
      if (distance[from] < 0) {
        distance[from] = distance[queue.front()] + 1;
        queue.push_back(from);
      }
    }
  }
  if (distance[0] < 0) return false;
  std::vector<int> renumbered(count, -1);
  for (int s = 0; s < count; ++s) {
    if (distance[s] >= 0) renumbered[s] = static_cast<int>(states.states.size());
    if (distance[s] >= 0) states.states.push_back({raw[s].at, 0, 0, distance[s], -1});
  }
  for (int s = 0; s < count; ++s) {
    if (distance[s] < 0) continue;
    std::vector<RawEdge>& edges = raw[s].edges;
    std::stable_sort(edges.begin(), edges.end(), [](const RawEdge& a, const RawEdge& b) { return a.key < b.key; });
    ImportedKeyStates::State& state = states.states[renumbered[s]];
    state.firstEdge = static_cast<int>(states.edges.size());
    const char usualKey = UsualKey(usual, raw[s].at, raw[s].held);
    long bestRank = LONG_MAX;
    for (const RawEdge& e : edges) {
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
  states.end = renumbered[end];
  return true;
}

std::string ImportedKeyStates::ShortestFrom(int state) const {
  std::string keys;
  for (int s = state; states[s].bestEdge >= 0; s = edges[states[s].bestEdge].to) keys += edges[states[s].bestEdge].key;
  return keys;
}

}  // namespace vroomtap
